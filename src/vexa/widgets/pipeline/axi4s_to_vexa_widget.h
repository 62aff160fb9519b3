#pragma once

#include "vexa/common/video/video_format.h"
#include "vexa/widgets/pipeline/axi4s_bridge.h"

enum VexaAxi4sToVexaPixelFormat : int32_t {
  VEXA_Axi4sToVexaPixelFormat_YUV422 = 0,
  VEXA_Axi4sToVexaPixelFormat_YUV444 = 1,
  VEXA_Axi4sToVexaPixelFormat_RGB = 2,
  VEXA_Axi4sToVexaPixelFormat_YUV420 = 3,
  VEXA_Axi4sToVexaPixelFormat_YUVA422 = 4,
  VEXA_Axi4sToVexaPixelFormat_YUVA444 = 5,
  VEXA_Axi4sToVexaPixelFormat_RGBA = 6,
  VEXA_Axi4sToVexaPixelFormat_YUVA420 = 7,
  VEXA_Axi4sToVexaPixelFormat_YUVD422 = 8,
  VEXA_Axi4sToVexaPixelFormat_YUVD444 = 9,
  VEXA_Axi4sToVexaPixelFormat_RGBD = 10,
  VEXA_Axi4sToVexaPixelFormat_YUVD420 = 11,
  VEXA_Axi4sToVexaPixelFormat_MONO = 12,
  VEXA_Axi4sToVexaPixelFormat_Invalid = 13,
};

enum VexaAxi4sToVexaBitDepth : int32_t {
  VEXA_Axi4sToVexaBitDepth_8 = 0,
  VEXA_Axi4sToVexaBitDepth_10 = 1,
  VEXA_Axi4sToVexaBitDepth_12 = 2,
  VEXA_Axi4sToVexaBitDepth_16 = 3,
  VEXA_Axi4sToVexaBitDepth_Invalid = 4,
};

enum VexaAxi4sToVexaVideoFill : int32_t {
  VEXA_Axi4sToVexaVideoFill_Off = 0,
  VEXA_Axi4sToVexaVideoFill_On = 1,
  VEXA_Axi4sToVexaVideoFill_Invalid = 2,
};

enum VexaAxi4sToVexaVideoTransport : int32_t {
  VEXA_Axi4sToVexaVideoTransport_Progressive = 0,
  VEXA_Axi4sToVexaVideoTransport_Interlace = 1,
  VEXA_Axi4sToVexaVideoTransport_Invalid = 2,
};

enum VexaAxi4sToVexa420VInterpolator : int32_t {
  VEXA_Axi4sToVexa420VInterpolator_Bilinear = 0,
  VEXA_Axi4sToVexa420VInterpolator_SampleHold = 1,
};

/// Puts an AXI4-Stream of video on the internal video bus, at the timing of a sync generator of its own.
///
/// A number too large for its field is limited to the largest that fits. An enumerated setter refuses Invalid and
/// anything unlisted with QAZ_STATUS_RANGE; its getter gives Invalid after a failed read.
/// The switch and flag getters take what the register cache read, whatever the status: the driver's answer once the
/// message was delivered, and the caller's own value when it was not.
class VexaAxi4sToVexaWidget
    : public vexa::Axi4sBridge<VexaAxi4sToVexaVideoTransport, VEXA_Axi4sToVexaVideoTransport_Invalid,
                               VexaAxi4sToVexa420VInterpolator, VEXA_Axi4sToVexa420VInterpolator_SampleHold> {
 public:
  VexaAxi4sToVexaWidget();
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// What the stream carries.
  virtual QazStatus SetPixelFormat(VexaAxi4sToVexaPixelFormat format);
  virtual QazStatus GetPixelFormat(VexaAxi4sToVexaPixelFormat& format);
  virtual QazStatus SetBitDepth(VexaAxi4sToVexaBitDepth depth);
  virtual QazStatus GetBitDepth(VexaAxi4sToVexaBitDepth& depth);

  /// Replaces the picture with the fill values.
  virtual QazStatus SetVideoFill(VexaAxi4sToVexaVideoFill fill);
  virtual QazStatus GetVideoFill(VexaAxi4sToVexaVideoFill& fill);

  /// Reading does not clear the error.
  virtual QazStatus GetAxiVideoUnlockedError(bool& error);

  /// The sync generator counts clocks of the internal pixel rate, 148.5 MHz or 148.5/1.001 MHz, in 16 bits. The cadence
  /// adds 0 to 7 sevenths of a clock to each line.
  virtual QazStatus SetSyncGenHCadence(uint8_t cadence);
  virtual QazStatus GetSyncGenHCadence(uint8_t& cadence);
  virtual QazStatus SetSyncGenHPhase(uint32_t clocks);
  virtual QazStatus GetSyncGenHPhase(uint32_t& clocks);
  virtual QazStatus SetSyncGenHTotal(uint32_t clocks);
  virtual QazStatus GetSyncGenHTotal(uint32_t& clocks);
  virtual QazStatus SetSyncGenHBlanking1Start(uint32_t clock);
  virtual QazStatus GetSyncGenHBlanking1Start(uint32_t& clock);
  virtual QazStatus SetSyncGenHBlanking1End(uint32_t clock);
  virtual QazStatus GetSyncGenHBlanking1End(uint32_t& clock);
  virtual QazStatus SetSyncGenHBlanking2Start(uint32_t clock);
  virtual QazStatus GetSyncGenHBlanking2Start(uint32_t& clock);
  virtual QazStatus SetSyncGenHBlanking2End(uint32_t clock);
  virtual QazStatus GetSyncGenHBlanking2End(uint32_t& clock);
  virtual QazStatus SetSyncGenHSyncStart(uint32_t clock);
  virtual QazStatus GetSyncGenHSyncStart(uint32_t& clock);
  virtual QazStatus SetSyncGenHSyncEnd(uint32_t clock);
  virtual QazStatus GetSyncGenHSyncEnd(uint32_t& clock);

  /// Lines are numbered from 1.
  virtual QazStatus SetSyncGenVideoTransport(VexaAxi4sToVexaVideoTransport transport);
  virtual QazStatus GetSyncGenVideoTransport(VexaAxi4sToVexaVideoTransport& transport);
  virtual QazStatus SetSyncGenVPhase(uint32_t lines);
  virtual QazStatus GetSyncGenVPhase(uint32_t& lines);
  virtual QazStatus SetSyncGenVTotal(uint32_t lines);
  virtual QazStatus GetSyncGenVTotal(uint32_t& lines);
  virtual QazStatus SetSyncGenVBlanking1Field1Start(uint32_t line);
  virtual QazStatus GetSyncGenVBlanking1Field1Start(uint32_t& line);
  virtual QazStatus SetSyncGenVBlanking1Field1End(uint32_t line);
  virtual QazStatus GetSyncGenVBlanking1Field1End(uint32_t& line);
  virtual QazStatus SetSyncGenVBlanking1Field2Start(uint32_t line);
  virtual QazStatus GetSyncGenVBlanking1Field2Start(uint32_t& line);
  virtual QazStatus SetSyncGenVBlanking1Field2End(uint32_t line);
  virtual QazStatus GetSyncGenVBlanking1Field2End(uint32_t& line);
  virtual QazStatus SetSyncGenVBlanking2Field1Start(uint32_t line);
  virtual QazStatus GetSyncGenVBlanking2Field1Start(uint32_t& line);
  virtual QazStatus SetSyncGenVBlanking2Field1End(uint32_t line);
  virtual QazStatus GetSyncGenVBlanking2Field1End(uint32_t& line);
  virtual QazStatus SetSyncGenVBlanking2Field2Start(uint32_t line);
  virtual QazStatus GetSyncGenVBlanking2Field2Start(uint32_t& line);
  virtual QazStatus SetSyncGenVBlanking2Field2End(uint32_t line);
  virtual QazStatus GetSyncGenVBlanking2Field2End(uint32_t& line);
  virtual QazStatus SetSyncGenVSyncField1Start(uint32_t line);
  virtual QazStatus GetSyncGenVSyncField1Start(uint32_t& line);
  virtual QazStatus SetSyncGenVSyncField1End(uint32_t line);
  virtual QazStatus GetSyncGenVSyncField1End(uint32_t& line);
  virtual QazStatus SetSyncGenVSyncField2Start(uint32_t line);
  virtual QazStatus GetSyncGenVSyncField2Start(uint32_t& line);
  virtual QazStatus SetSyncGenVSyncField2End(uint32_t line);
  virtual QazStatus GetSyncGenVSyncField2End(uint32_t& line);
  virtual QazStatus SetSyncGenFieldIDStart(uint32_t line);
  virtual QazStatus GetSyncGenFieldIDStart(uint32_t& line);
  virtual QazStatus SetSyncGenFieldIDEnd(uint32_t line);
  virtual QazStatus GetSyncGenFieldIDEnd(uint32_t& line);

  /// Each channel's value during blanking.
  virtual QazStatus SetBlankingVideoCh1(uint16_t value);
  virtual QazStatus GetBlankingVideoCh1(uint16_t& value);
  virtual QazStatus SetBlankingVideoCh2(uint16_t value);
  virtual QazStatus GetBlankingVideoCh2(uint16_t& value);
  virtual QazStatus SetBlankingVideoCh3(uint16_t value);
  virtual QazStatus GetBlankingVideoCh3(uint16_t& value);
  virtual QazStatus SetBlankingVideoCh4(uint16_t value);
  virtual QazStatus GetBlankingVideoCh4(uint16_t& value);

  /// Each channel's value in a filled picture.
  virtual QazStatus SetFillVideoCh1(uint16_t value);
  virtual QazStatus GetFillVideoCh1(uint16_t& value);
  virtual QazStatus SetFillVideoCh2(uint16_t value);
  virtual QazStatus GetFillVideoCh2(uint16_t& value);
  virtual QazStatus SetFillVideoCh3(uint16_t value);
  virtual QazStatus GetFillVideoCh3(uint16_t& value);
  virtual QazStatus SetFillVideoCh4(uint16_t value);
  virtual QazStatus GetFillVideoCh4(uint16_t& value);

  /// Programs the whole sync generator but its phases. The format is not checked.
  virtual QazStatus SetVideoFormat(VexaVideoFormat format);
  /// The format of the programmed raster. Formats that share one read back as the 1001 rate, and where both
  /// exist, as interlaced if 1920 wide and PsF if 2048. Any other raster gives Unknown, and so does a failure.
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format);

  /// How far the block has come in aligning the stream to its raster: bit 0 idle, 1-2 coarse, 3-6 fine, 7 fine
  /// alignment active, 8 locked, 9-11 lost.
  virtual QazStatus GetModuleState(uint32_t& state);

  /// Where SetVideoFormat puts the sync pulses, in samples and lines. Touches no register.
  virtual QazStatus GetHVSyncValues(VexaVideoFormat format, uint32_t& hStart, uint32_t& hEnd, uint32_t& field1Start,
                                    uint32_t& field1End, uint32_t& field2Start, uint32_t& field2End);
};
