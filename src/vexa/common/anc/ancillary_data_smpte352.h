#pragma once

#include <cstdint>

#include "vexa/common/anc/ancillary_kind.h"

inline constexpr uint8_t VexaAncillaryData_SMPTE352_DID = 0x41;
inline constexpr uint8_t VexaAncillaryData_SMPTE352_SID = 0x01;
inline constexpr uint32_t VexaAncillaryData_SMPTE352_PayloadSize = 4;

/// The picture and the interface that carries it. Any other byte may be set and received too.
enum VexaAncillaryData_Smpte352_PayloadID : int32_t {
  VEXA_AncillaryData_Smpte352_PayloadID_SD = 0x81,
  VEXA_AncillaryData_Smpte352_PayloadID_SDDualLink = 0x82,
  VEXA_AncillaryData_Smpte352_PayloadID_SD540Mb = 0x83,
  VEXA_AncillaryData_Smpte352_PayloadID_720 = 0x84,
  VEXA_AncillaryData_Smpte352_PayloadID_1080 = 0x85,
  VEXA_AncillaryData_Smpte352_PayloadID_SD1485Mb = 0x86,
  VEXA_AncillaryData_Smpte352_PayloadID_1080DualLink = 0x87,
  VEXA_AncillaryData_Smpte352_PayloadID_720LevelA = 0x88,
  VEXA_AncillaryData_Smpte352_PayloadID_1080LevelA = 0x89,
  VEXA_AncillaryData_Smpte352_PayloadID_1080DualLinkLevelB = 0x8A,
  VEXA_AncillaryData_Smpte352_PayloadID_720DualStreamLevelB = 0x8B,
  VEXA_AncillaryData_Smpte352_PayloadID_1080DualStreamLevelB = 0x8C,
  VEXA_AncillaryData_Smpte352_PayloadID_SDDualStreamLevelB = 0x8D,
};

enum VexaAncillaryData_Smpte352_FrameRate : int32_t {
  VEXA_AncillaryData_Smpte352_FrameRate_Undefined = 0x0,
  VEXA_AncillaryData_Smpte352_FrameRate_2398 = 0x2,
  VEXA_AncillaryData_Smpte352_FrameRate_2400 = 0x3,
  VEXA_AncillaryData_Smpte352_FrameRate_4795 = 0x4,
  VEXA_AncillaryData_Smpte352_FrameRate_2500 = 0x5,
  VEXA_AncillaryData_Smpte352_FrameRate_2997 = 0x6,
  VEXA_AncillaryData_Smpte352_FrameRate_3000 = 0x7,
  VEXA_AncillaryData_Smpte352_FrameRate_4800 = 0x8,
  VEXA_AncillaryData_Smpte352_FrameRate_5000 = 0x9,
  VEXA_AncillaryData_Smpte352_FrameRate_5994 = 0xA,
  VEXA_AncillaryData_Smpte352_FrameRate_6000 = 0xB,
};

enum VexaAncillaryData_Smpte352_Aspect : int32_t {
  VEXA_AncillaryData_Smpte352_Aspect_4x3 = 0,
  VEXA_AncillaryData_Smpte352_Aspect_16x9 = 1,
};

enum VexaAncillaryData_Smpte352_H2kFlag : int32_t {
  VEXA_AncillaryData_Smpte352_H2kFlag_1920 = 0,
  VEXA_AncillaryData_Smpte352_H2kFlag_2048 = 1,
};

/// A is an alpha channel and D a data channel.
enum VexaAncillaryData_Smpte352_Sampling : int32_t {
  VEXA_AncillaryData_Smpte352_Sampling_YCbCr422 = 0x0,
  VEXA_AncillaryData_Smpte352_Sampling_YCbCr444 = 0x1,
  VEXA_AncillaryData_Smpte352_Sampling_GBR444 = 0x2,
  VEXA_AncillaryData_Smpte352_Sampling_YCbCr420 = 0x3,
  VEXA_AncillaryData_Smpte352_Sampling_YCbCrA4224 = 0x4,
  VEXA_AncillaryData_Smpte352_Sampling_YCbCrA4444 = 0x5,
  VEXA_AncillaryData_Smpte352_Sampling_GBRA4444 = 0x6,
  VEXA_AncillaryData_Smpte352_Sampling_YCbCrD4224 = 0x8,
  VEXA_AncillaryData_Smpte352_Sampling_YCbCrD4444 = 0x9,
  VEXA_AncillaryData_Smpte352_Sampling_GBRD4444 = 0xA,
  VEXA_AncillaryData_Smpte352_Sampling_XYZ444 = 0xE,
};

enum VexaAncillaryData_Smpte352_BitDepth : int32_t {
  VEXA_AncillaryData_Smpte352_BitDepth_8 = 0,
  VEXA_AncillaryData_Smpte352_BitDepth_10 = 1,
  VEXA_AncillaryData_Smpte352_BitDepth_12 = 2,
};

namespace vexa::ancillary {

struct Smpte352Content {
  static constexpr auto kType = VEXA_AncillaryDataType_Smpte352;
  static constexpr Identity kIdentity{.did = VexaAncillaryData_SMPTE352_DID,
                                      .sid = VexaAncillaryData_SMPTE352_SID,
                                      .payloadSize = VexaAncillaryData_SMPTE352_PayloadSize};

  uint8_t payloadID = VEXA_AncillaryData_Smpte352_PayloadID_1080;
  bool transportProgressive = false;
  bool contentProgressive = false;
  VexaAncillaryData_Smpte352_FrameRate frameRate = VEXA_AncillaryData_Smpte352_FrameRate_2997;
  VexaAncillaryData_Smpte352_Aspect aspect = VEXA_AncillaryData_Smpte352_Aspect_16x9;
  VexaAncillaryData_Smpte352_H2kFlag h2kFlag = VEXA_AncillaryData_Smpte352_H2kFlag_1920;
  VexaAncillaryData_Smpte352_Sampling sampling = VEXA_AncillaryData_Smpte352_Sampling_YCbCr422;
  uint8_t channelID = 0;
  VexaAncillaryData_Smpte352_BitDepth bitDepth = VEXA_AncillaryData_Smpte352_BitDepth_10;
};

}  // namespace vexa::ancillary

/// The video payload identifier packet of SMPTE ST 352. It maps the four bytes to fields and back; VexaSDIPayload
/// derives them from a video configuration.
///
/// The aspect ratio, the H2k flag and the channel are checked (QAZ_STATUS_RANGE). The other setters store what they are
/// given, and the payload gets as many of its low bits as fit.
class VexaAncillaryData_Smpte352
    : public vexa::ancillary::Kind<VexaAncillaryData_Smpte352, vexa::ancillary::Smpte352Content> {
 public:
  using Kind::Kind;

  QazStatus ParsePayloadData() override;
  QazStatus GeneratePayloadData() override;

  virtual QazStatus SetVideoPayloadID(VexaAncillaryData_Smpte352_PayloadID id);
  virtual QazStatus SetVideoPayloadID(uint8_t id);
  virtual QazStatus GetVideoPayloadID(VexaAncillaryData_Smpte352_PayloadID& id) const;
  virtual QazStatus GetVideoPayloadID(uint8_t& id) const;
  virtual QazStatus SetVideoTransportProgressive(bool progressive);
  virtual bool GetVideoTransportProgressive() const;
  virtual QazStatus SetVideoContentProgressive(bool progressive);
  virtual bool GetVideoContentProgressive() const;
  virtual QazStatus SetVideoFrameRate(VexaAncillaryData_Smpte352_FrameRate rate);
  virtual VexaAncillaryData_Smpte352_FrameRate GetVideoFrameRate() const;
  virtual QazStatus SetVideoAspectRatio(VexaAncillaryData_Smpte352_Aspect aspect);
  virtual VexaAncillaryData_Smpte352_Aspect GetVideoAspectRatio() const;
  virtual QazStatus SetH2kFlag(VexaAncillaryData_Smpte352_H2kFlag flag);
  virtual VexaAncillaryData_Smpte352_H2kFlag GetH2kFlag() const;
  virtual QazStatus SetVideoSampling(VexaAncillaryData_Smpte352_Sampling sampling);
  virtual VexaAncillaryData_Smpte352_Sampling GetVideoSampling() const;
  virtual QazStatus SetVideoBitDepth(VexaAncillaryData_Smpte352_BitDepth depth);
  virtual VexaAncillaryData_Smpte352_BitDepth GetVideoBitDepth() const;
  /// 0 to 3.
  virtual QazStatus SetChannelID(uint8_t id);
  virtual uint8_t GetChannelID() const;
};
