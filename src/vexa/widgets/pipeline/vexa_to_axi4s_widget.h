#pragma once

#include "vexa/widgets/pipeline/axi4s_bridge.h"

enum VexaVexaToAxi4sPixelFormat : int32_t {
  VEXA_VexaToAxi4sPixelFormat_YUV422 = 0,
  VEXA_VexaToAxi4sPixelFormat_YUV444 = 1,
  VEXA_VexaToAxi4sPixelFormat_RGB = 2,
  VEXA_VexaToAxi4sPixelFormat_YUV420 = 3,
  VEXA_VexaToAxi4sPixelFormat_YUVA422 = 4,
  VEXA_VexaToAxi4sPixelFormat_YUVA444 = 5,
  VEXA_VexaToAxi4sPixelFormat_RGBA = 6,
  VEXA_VexaToAxi4sPixelFormat_YUVA420 = 7,
  VEXA_VexaToAxi4sPixelFormat_YUVD422 = 8,
  VEXA_VexaToAxi4sPixelFormat_YUVD444 = 9,
  VEXA_VexaToAxi4sPixelFormat_RGBD = 10,
  VEXA_VexaToAxi4sPixelFormat_YUVD420 = 11,
  VEXA_VexaToAxi4sPixelFormat_MONO = 12,
  VEXA_VexaToAxi4sPixelFormat_Invalid = 13,
};

enum VexaVexaToAxi4sBitDepth : int32_t {
  VEXA_VexaToAxi4sBitDepth_8 = 0,
  VEXA_VexaToAxi4sBitDepth_10 = 1,
  VEXA_VexaToAxi4sBitDepth_12 = 2,
  VEXA_VexaToAxi4sBitDepth_16 = 3,
  VEXA_VexaToAxi4sBitDepth_Invalid = 4,
};

enum VexaVexaToAxi4sVideoTransport : int32_t {
  VEXA_VexaToAxi4sVideoTransport_Progressive = 0,
  VEXA_VexaToAxi4sVideoTransport_Interlace = 1,
  VEXA_VexaToAxi4sVideoTransport_Invalid = 2,
};

enum VexaVexaToAxi4s420VInterpolator : int32_t {
  VEXA_VexaToAxi4s420VInterpolator_Bilinear = 0,
  VEXA_VexaToAxi4s420VInterpolator_SampleHold = 1,
};

/// Sends a picture of the internal video bus out as an AXI4-Stream.
///
/// A number too large for its field is limited to the largest that fits. An enumerated setter refuses Invalid and
/// anything unlisted with QAZ_STATUS_RANGE; its getter gives Invalid after a failed read.
/// The switch and flag getters take what the register cache read, whatever the status: the driver's answer once the
/// message was delivered, and the caller's own value when it was not.
class VexaVexaToAxi4sWidget
    : public vexa::Axi4sBridge<VexaVexaToAxi4sVideoTransport, VEXA_VexaToAxi4sVideoTransport_Invalid,
                               VexaVexaToAxi4s420VInterpolator, VEXA_VexaToAxi4s420VInterpolator_SampleHold> {
 public:
  VexaVexaToAxi4sWidget();
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// What the stream carries.
  virtual QazStatus SetPixelFormat(VexaVexaToAxi4sPixelFormat format);
  virtual QazStatus GetPixelFormat(VexaVexaToAxi4sPixelFormat& format);
  virtual QazStatus SetBitDepth(VexaVexaToAxi4sBitDepth depth);
  virtual QazStatus GetBitDepth(VexaVexaToAxi4sBitDepth& depth);

  virtual QazStatus SetAxiOutEnable(bool enable);
  virtual QazStatus GetAxiOutEnable(bool& enable);

  /// The blanking regenerator: up to 4095 active lines, and 255 of blanking in each field.
  virtual QazStatus SetBlankingRegeneratorEnable(bool enable);
  virtual QazStatus GetBlankingRegeneratorEnable(bool& enable);
  virtual QazStatus SetBlkgRegenVideoTransport(VexaVexaToAxi4sVideoTransport transport);
  virtual QazStatus GetBlkgRegenVideoTransport(VexaVexaToAxi4sVideoTransport& transport);
  virtual QazStatus SetBlkgRegenActiveLines(uint32_t lines);
  virtual QazStatus GetBlkgRegenActiveLines(uint32_t& lines);
  virtual QazStatus SetBlkgRegenField1BlkgLines(uint32_t lines);
  virtual QazStatus GetBlkgRegenField1BlkgLines(uint32_t& lines);
  virtual QazStatus SetBlkgRegenField2BlkgLines(uint32_t lines);
  virtual QazStatus GetBlkgRegenField2BlkgLines(uint32_t& lines);

  /// Dropped frames, counted in 8 bits. A reset also clears the diagnostics that share the counter's register.
  virtual QazStatus GetIrqLatencyDropFrameCount(uint32_t& count);
  virtual QazStatus ResetIrqLatencyDropFrameCount();
  virtual QazStatus GetAxiStreamGapDropFrameCount(uint32_t& count);
  virtual QazStatus ResetAxiStreamGapDropFrameCount();

  virtual QazStatus GetInputVideoFrameCount(uint32_t& count);

  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);
  /// The same by crosspoint code.
  virtual QazStatus SetVexaToAxi4sInputSelect(uint8_t code);
  virtual QazStatus GetVexaToAxi4sInputSelect(uint8_t& code);
};
