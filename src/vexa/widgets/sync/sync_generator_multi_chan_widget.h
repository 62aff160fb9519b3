#pragma once

#include "vexa/common/video/video_configuration.h"
#include "vexa/device/widget.h"

enum VexaSyncGeneratorMultiChanOutput : int32_t {
  VEXA_SyncGeneratorMultiChanOutput_1 = 0,
  VEXA_SyncGeneratorMultiChanOutput_2 = 1,
  VEXA_SyncGeneratorMultiChanOutput_3 = 2,
  VEXA_SyncGeneratorMultiChanOutput_4 = 3,
  VEXA_SyncGeneratorMultiChanOutput_5 = 4,
  VEXA_SyncGeneratorMultiChanOutput_6 = 5,
  VEXA_SyncGeneratorMultiChanOutput_7 = 6,
  VEXA_SyncGeneratorMultiChanOutput_8 = 7,
};

enum VexaSyncGeneratorMultiChanReferenceSource : int32_t {
  VEXA_SyncGeneratorMultiChanReferenceSource_None = 0,
  VEXA_SyncGeneratorMultiChanReferenceSource_External = 1,
  VEXA_SyncGeneratorMultiChanReferenceSource_FreeRun = 2,
  VEXA_SyncGeneratorMultiChanReferenceSource_VideoIn1 = 3,
  VEXA_SyncGeneratorMultiChanReferenceSource_VideoIn2 = 4,
  VEXA_SyncGeneratorMultiChanReferenceSource_VideoIn3 = 5,
  VEXA_SyncGeneratorMultiChanReferenceSource_VideoIn4 = 6,
  VEXA_SyncGeneratorMultiChanReferenceSource_VideoIn5 = 7,
  VEXA_SyncGeneratorMultiChanReferenceSource_VideoIn6 = 8,
  VEXA_SyncGeneratorMultiChanReferenceSource_VideoIn7 = 9,
  VEXA_SyncGeneratorMultiChanReferenceSource_VideoIn8 = 10,
};

enum VexaSyncGeneratorMultiChanProgressiveMode : int32_t {
  VEXA_SyncGeneratorMultiChanProgressiveMode_Interlaced = 0,
  VEXA_SyncGeneratorMultiChanProgressiveMode_Progressive = 1,
  VEXA_SyncGeneratorMultiChanProgressiveMode_Invalid = 2,  ///< The read failed.
};

enum VexaSyncGeneratorMultiChanSystemSourceClock : int32_t {
  VEXA_SyncGeneratorMultiChanSystemSourceClock_148p35 = 0,  ///< 148.5/1.001 MHz.
  VEXA_SyncGeneratorMultiChanSystemSourceClock_148p5 = 1,
  VEXA_SyncGeneratorMultiChanSystemSourceClock_Invalid = 2,  ///< The read failed.
};

enum VexaSyncGeneratorMultiChanTwoFrameCadenceDetectSelect : int32_t {
  VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_Off = 0,
  VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_VP1 = 1,
  VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_VP2 = 2,
  VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_VP3 = 3,
  VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_VP4 = 4,
  VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_VP5 = 5,
  VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_VP6 = 6,
  VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_VP7 = 7,
  VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_VP8 = 8,
  VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_Invalid = 9,  ///< Only read back.
};

/// Times up to eight outputs from one reference. An output out of range gives QAZ_STATUS_RANGE.
class VexaSyncGeneratorMultiChanWidget : public VexaWidget {
 public:
  using Output = VexaSyncGeneratorMultiChanOutput;

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// QAZ_STATUS_NO_FEATURE for a source that the board lacks.
  virtual QazStatus SetReferenceSource(VexaSyncGeneratorMultiChanReferenceSource source);
  virtual QazStatus GetReferenceSource(VexaSyncGeneratorMultiChanReferenceSource& source);

  /// Sets the output's rate and scan, and the system clock, which all outputs share. Verify only compares them.
  virtual QazStatus SetDestinationConfiguration(Output output, const VexaVideoConfiguration* configuration);
  virtual QazStatus VerifyForDestinationConfiguration(Output output, const VexaVideoConfiguration* configuration,
                                                      bool& matches);
  virtual QazStatus SetDestinationFormat(Output output, VexaVideoFormat format);
  virtual QazStatus VerifyForDestinationFormat(Output output, VexaVideoFormat format, bool& matches);

  /// 14.98 to 60, but not 47.95 or 48. Any other gives QAZ_STATUS_RANGE.
  virtual QazStatus SetFrameRate(Output output, VexaVideoRate rate);
  virtual QazStatus GetFrameRate(Output output, VexaVideoRate& rate);
  virtual QazStatus SetProgressiveMode(Output output, VexaSyncGeneratorMultiChanProgressiveMode mode);
  virtual QazStatus GetProgressiveMode(Output output, VexaSyncGeneratorMultiChanProgressiveMode& mode);
  virtual QazStatus SetSystemSourceClock(VexaSyncGeneratorMultiChanSystemSourceClock clock);
  virtual QazStatus GetSystemSourceClock(VexaSyncGeneratorMultiChanSystemSourceClock& clock);

  /// The delay against the reference within one frame: lines and pixels of the configuration's raster plus system
  /// clocks, any of them negative. The getter is told the clocks, and may be some pixels off at 525 lines.
  virtual QazStatus SetOutputPixelOffset(Output output, const VexaVideoConfiguration* configuration, int lines,
                                         int pixels, int clocks);
  /// Sets the delay to `current`, in system clocks, moved by lines and clocks. `moved` is that sum, not yet wrapped.
  virtual QazStatus AdjustOutputPixelOffset(Output output, const VexaVideoConfiguration* configuration, int lines,
                                            int clocks, int& moved, int current);
  virtual QazStatus GetOutputPixelOffset(Output output, const VexaVideoConfiguration* configuration, int& lines,
                                         int& pixels, int clocks);
  /// A further delay of 0 to 15 frames.
  virtual QazStatus SetOutputFrameOffset(Output output, uint32_t frames);
  virtual QazStatus GetOutputFrameOffset(Output output, uint32_t& frames);

  /// The first format with the reference's height, rate and scan; none if there is no reference.
  virtual QazStatus GetExternalReferenceConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetExternalReferenceFormat(VexaVideoFormat& format);
  virtual QazStatus GetSelectedReferenceConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetSelectedReferenceFormat(VexaVideoFormat& format);

  virtual QazStatus SetTwoFrameCadenceDetectSelect(VexaSyncGeneratorMultiChanTwoFrameCadenceDetectSelect select);
  virtual QazStatus GetTwoFrameCadenceDetectSelect(VexaSyncGeneratorMultiChanTwoFrameCadenceDetectSelect& select);

  virtual QazStatus GetExtRefFieldId(uint32_t& field);

  /// Where an output's fields lie, counted from the block's base. The operations above ask these.
  virtual QazStatus GetOutputFrameRateRegisterFields(Output output, uint32_t& offset, uint32_t& mask, uint32_t& shift);
  virtual QazStatus GetOutputScanRegisterFields(Output output, uint32_t& offset, uint32_t& mask, uint32_t& shift);
  virtual QazStatus GetOutputPixelClockOffsetRegisterFields(Output output, uint32_t& offset, uint32_t& mask,
                                                            uint32_t& shift);
  virtual QazStatus GetOutputFrameOffsetRegisterFields(Output output, uint32_t& offset, uint32_t& mask,
                                                       uint32_t& shift);

 private:
  using Lookup = QazStatus (VexaSyncGeneratorMultiChanWidget::*)(Output, uint32_t&, uint32_t&, uint32_t&);

  QazStatus Find(Lookup lookup, Output output, vexa::Field& field);
  QazStatus WriteOutput(Lookup lookup, Output output, uint32_t value);
};
