#pragma once

#include <cstdint>

#include "vexa/common/video/video_format.h"
#include "vexa/device/registers/register_bank.h"

enum CodecEnableType : int32_t {
  eCodecEnable_Encoder = 0,
  eCodecEnable_Decoder = 1,
  eCodecEnable_EncoderUHD = 2,  ///< Pictures of 2160 lines.
  eCodecEnable_DecoderUHD = 3,
  eCodecEnable_Disabled = 4,
};

/// The bits of CDNXCodec::ResetCodecSections.
enum CodecSection : uint32_t {
  eCodecSection_Encoder = 1u << 0,
  eCodecSection_Encoder2 = 1u << 1,
  eCodecSection_SMPTEDeformatter = 1u << 2,
  eCodecSection_Decoder = 1u << 4,
  eCodecSection_SMPTEFormatter = 1u << 5,
  eCodecSection_CompressedToRV = 1u << 6,
  eCodecSection_Memory = 1u << 8,
  eCodecSection_TimeoutValue = 1u << 9,
};

/// The rasters of the SMPTE formatter and deformatter. No video format has one of the modes 15 to 24.
enum FormatterMode : uint32_t {
  eFormatter_1080i60 = 0,
  eFormatter_1080i50 = 1,
  eFormatter_1080psf25 = 2,
  eFormatter_1080psf30 = 3,
  eFormatter_1080psf2398 = 4,
  eFormatter_1080psf24 = 5,
  eFormatter_720p60 = 6,
  eFormatter_720p50 = 7,
  eFormatter_1080p2398 = 8,
  eFormatter_1080p24 = 9,
  eFormatter_1080p25 = 10,
  eFormatter_1080p2997 = 11,
  eFormatter_1080p30 = 12,
  eFormatter_1080p50 = 13,
  eFormatter_1080p60 = 14,
  eFormatter_720Lines1650A = 15,
  eFormatter_720Lines1980A = 16,
  eFormatter_720Lines1650B = 17,
  eFormatter_720Lines1980B = 18,
  eFormatter_720Lines1650C = 19,
  eFormatter_525Lines = 20,
  eFormatter_525LinesTall = 21,
  eFormatter_625Lines = 22,
  eFormatter_625LinesTall = 23,
  eFormatter_525LinesB = 24,
  eFormatter_2Kp24 = 25,
  eFormatter_2Kp25 = 26,
  eFormatter_2Kp30 = 27,
  eFormatter_2Kp50 = 28,
  eFormatter_2Kp60 = 29,
  eFormatter_4Kp24 = 30,
  eFormatter_4Kp25 = 31,
  eFormatter_4Kp30 = 32,
};

struct FormatterModeType {
  uint32_t mode = eFormatter_1080i60;
  bool psf = false;  ///< Carried as progressive segmented frames.
};

/// The section of the DNx block that its encoder and decoder share: resets, enables, interrupts, and the formatter and
/// deformatter between SMPTE rasters and the coder.
///
/// An operation that gives a flag gives false for a failure, which most also explain on standard error or output.
class CDNXCodec {
 public:
  virtual ~CDNXCodec() = default;

  /// Borrows the cache. `base` is the block's first register.
  virtual QazStatus Initialize(uint32_t base, VexaRegisterCache* cache);
  /// Disables the codec and its interrupts. The flags have no effect.
  bool Initialize(bool, bool);

  /// Holds the sections in reset for a millisecond.
  bool ResetCodecSections(uint32_t sections);
  bool ResetDecoder();

  /// Switches the codec off, then to `type`, and sleeps a millisecond. The flags go to bits 3 and 4 of the control
  /// register.
  bool SetCodecConfiguration(CodecEnableType type, bool option3, bool option4);
  /// Runs as many of the four decoders as the format needs; none for the unknown format.
  bool SetActiveDecoders(VexaVideoFormat format);
  bool SetEncoderFrameValid(bool valid);
  bool EnableDiagnosticLoopback(bool enable);
  /// Takes a select code of the crosspoint.
  QazStatus SetVideoSource(uint32_t code);

  bool SetupSMPTEFormatterDeformatters(VexaVideoFormat format, bool& psf);
  bool SetSMPTEFormatter(const FormatterModeType& entry);
  bool SetSMPTEDeformatter(const FormatterModeType& entry);
  /// In 10-bit code values.
  bool SetChromaClipping(uint32_t min, uint32_t max);
  bool SetLumaClipping(uint32_t min, uint32_t max);

  bool GetStatus(uint32_t& status);
  bool GetInterruptEnable(uint32_t& bits);
  bool SetInterruptEnable(uint32_t bits);
  bool GetInterruptBits(uint32_t& bits);
  bool ClearInterruptBits(uint32_t bits);
  bool ReadDeviceID(uint32_t& id);
  bool ReadRevision(uint16_t& major, uint16_t& minor);

  /// In bytes and in Mbit/s, of a DNxHD id. Any other id, DNxHR included, gives 0.
  static uint32_t GetDNXFrameSize(uint32_t vcid);
  static uint32_t GetDNXBitRate(uint32_t vcid);

 private:
  vexa::RegisterBank mBank;
};
