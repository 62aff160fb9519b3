#pragma once

#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/device/widget.h"

enum VexaSyncGeneratorReferenceSource : int32_t {
  VEXA_SyncGeneratorReferenceSource_None = 0,
  VEXA_SyncGeneratorReferenceSource_External = 1,
  VEXA_SyncGeneratorReferenceSource_FreeRun = 2,
  VEXA_SyncGeneratorReferenceSource_SDIIn1 = 3,
  VEXA_SyncGeneratorReferenceSource_SDIIn2 = 4,
  VEXA_SyncGeneratorReferenceSource_SDIIn3 = 5,
  VEXA_SyncGeneratorReferenceSource_SDIIn4 = 6,
  VEXA_SyncGeneratorReferenceSource_FiberIn1 = 7,
  VEXA_SyncGeneratorReferenceSource_FiberIn2 = 8,
  VEXA_SyncGeneratorReferenceSource_FiberIn3 = 9,
  VEXA_SyncGeneratorReferenceSource_FiberIn4 = 10,
  VEXA_SyncGeneratorReferenceSource_HDMIIn1 = 11,
  VEXA_SyncGeneratorReferenceSource_HDMIIn2 = 12,
  VEXA_SyncGeneratorReferenceSource_HDMIIn3 = 13,
  VEXA_SyncGeneratorReferenceSource_HDMIIn4 = 14,
  VEXA_SyncGeneratorReferenceSource_CompositeIn1 = 15,
  VEXA_SyncGeneratorReferenceSource_ComponentIn1 = 16,
};

enum VexaSyncGeneratorSystemSourceClock : int32_t {
  VEXA_SyncGeneratorSystemSourceClock_148p35 = 0,  ///< 148.5/1.001 MHz.
  VEXA_SyncGeneratorSystemSourceClock_148p5 = 1,
  VEXA_SyncGeneratorSystemSourceClock_Invalid = 2,  ///< The read failed.
};

/// The timing master of a board's outputs: which reference they lock to, and at which rate they run.
class VexaSyncGeneratorWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// QAZ_STATUS_NO_FEATURE for a source that the board lacks. Of two with one code the lower is read back.
  virtual QazStatus SetReferenceSource(VexaSyncGeneratorReferenceSource source);
  virtual QazStatus GetReferenceSource(VexaSyncGeneratorReferenceSource& source);

  /// Times the input side and the clock by the configuration, and the output side by the transport (if null, the
  /// configuration's usual one), and stores both for every client. Only later generations use `etoe`.
  virtual QazStatus SetConfiguration(const VexaVideoConfiguration* configuration, const VexaSDITransport* transport,
                                     bool etoe);
  virtual QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus SetVideoFormat(VexaVideoFormat format);
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format);

  /// The input side, then the output side. A rate that the block lacks is set as none.
  virtual QazStatus SetFrameRate(VexaVideoRate rate);
  virtual QazStatus GetFrameRate(VexaVideoRate& rate);
  virtual QazStatus SetProgressiveMode(bool progressive);
  virtual QazStatus GetProgressiveMode(bool& progressive);
  virtual QazStatus SetOutputFrameRate(VexaVideoRate rate);
  virtual QazStatus GetOutputFrameRate(VexaVideoRate& rate);
  virtual QazStatus SetOutputProgressiveMode(bool progressive);
  virtual QazStatus GetOutputProgressiveMode(bool& progressive);

  /// The block's two delay words, as they are.
  virtual QazStatus SetFrameBufferOutputDelay(uint32_t delay);
  virtual QazStatus GetFrameBufferOutputDelay(uint32_t& delay);
  virtual QazStatus SetVideoOutputDelay(uint32_t delay);
  virtual QazStatus GetFrameVideoOutputDelay(uint32_t& delay);

  virtual QazStatus SetSystemSourceClock(VexaSyncGeneratorSystemSourceClock clock);
  virtual QazStatus GetSystemSourceClock(VexaSyncGeneratorSystemSourceClock& clock);

  /// Whether all four clocks are locked; false if that cannot be read.
  virtual bool IsLocked();

  /// What the clocks are locked to, and what is on the external reference input: no format if it is not recognised.
  /// The configuration forms set the format alone.
  virtual QazStatus GetLockConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetLockFormat(VexaVideoFormat& format);
  virtual QazStatus GetReferenceInputConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetReferenceInputFormat(VexaVideoFormat& format);

  /// This generation has no such timing: all four give QAZ_STATUS_FAIL.
  virtual QazStatus SetEtoEModeTiming(bool etoe);
  virtual QazStatus GetEtoEModeTiming(bool& etoe);
  virtual QazStatus SetOutputDelay(int lines, int pixels);
  virtual QazStatus GetOutputDelay(int& lines, int& pixels);

  virtual QazStatus DisableI2C();

 protected:
  QazStatus StoreConfiguration(const VexaVideoConfiguration& configuration, const VexaSDITransport& transport);
  QazStatus LoadConfiguration(VexaVideoConfiguration& configuration, VexaSDITransport& transport);
};
