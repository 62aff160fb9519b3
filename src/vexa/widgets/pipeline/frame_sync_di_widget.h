#pragma once

#include "vexa/common/video/video_format.h"
#include "vexa/device/widget.h"

enum VexaFrameSyncDIFreezeMode : int32_t {
  VEXA_FrameSyncDIFreezeMode_Off = 0,
  VEXA_FrameSyncDIFreezeMode_On = 1,
  VEXA_FrameSyncDIFreezeMode_Invalid = 2,
};

enum VexaFrameSyncDITransport : int32_t {
  VEXA_FrameSyncDITransport_Progressive = 0,
  VEXA_FrameSyncDITransport_Interlace = 1,
  VEXA_FrameSyncDITransport_Invalid = 2,
};

/// The frame synchroniser before a deinterlacer. It writes its input into card memory field by field, and reads it back
/// through three ports at the timing of a sync generator of its own.
///
/// A number too large for its field is limited to the largest that fits. An enumerated setter refuses Invalid and
/// anything unlisted with QAZ_STATUS_RANGE; its getter gives Invalid after a failed read.
class VexaFrameSyncDIWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetFreezeMode(VexaFrameSyncDIFreezeMode mode);
  virtual QazStatus GetFreezeMode(VexaFrameSyncDIFreezeMode& mode);

  /// 0 to 15.
  virtual QazStatus SetBadfieldReleaseDelay(uint32_t delay);
  virtual QazStatus GetBadfieldReleaseDelay(uint32_t& delay);
  /// 0 to 63.
  virtual QazStatus SetReadPrefetchLines(uint32_t lines);
  virtual QazStatus GetReadPrefetchLines(uint32_t& lines);

  virtual QazStatus SetMemoryWriteEnable(bool enable);
  virtual QazStatus GetMemoryWriteEnable(bool& enable);
  virtual QazStatus SetMemoryRead0Enable(bool enable);
  virtual QazStatus GetMemoryRead0Enable(bool& enable);
  virtual QazStatus SetMemoryRead1Enable(bool enable);
  virtual QazStatus GetMemoryRead1Enable(bool& enable);
  virtual QazStatus SetMemoryRead2Enable(bool enable);
  virtual QazStatus GetMemoryRead2Enable(bool& enable);

  /// The block stays in reset until this is cleared.
  virtual QazStatus SetSoftwareReset(bool reset);
  virtual QazStatus GetSoftwareReset(bool& reset);

  virtual QazStatus GetBadFieldStatus(bool& bad);

  /// The frames in card memory. The block decides their size and number.
  virtual QazStatus SetMemoryBaseAddress(uint32_t address);
  virtual QazStatus GetMemoryBaseAddress(uint32_t& address);
  virtual QazStatus GetMemoryFrameSize(uint32_t& size);
  virtual QazStatus GetMemoryNumFrames(uint32_t& count);

  virtual QazStatus SetForceBlackOutput(bool black);
  virtual QazStatus GetForceBlackOutput(bool& black);

  /// The sync generator counts clocks of the internal pixel rate, 148.5 MHz or 148.5/1.001 MHz, in 16 bits. The cadence
  /// adds 0 to 7 sevenths of a clock to each line.
  virtual QazStatus SetSyncGenHCadence(uint8_t cadence);
  virtual QazStatus GetSyncGenHCadence(uint8_t& cadence);
  virtual QazStatus SetSyncGenHPhase(uint32_t clocks);
  virtual QazStatus GetSyncGenHPhase(uint32_t& clocks);
  virtual QazStatus SetSyncGenHTotal(uint32_t clocks);
  virtual QazStatus GetSyncGenHTotal(uint32_t& clocks);
  virtual QazStatus SetSyncGenHBlankingStart(uint32_t clock);
  virtual QazStatus GetSyncGenHBlankingStart(uint32_t& clock);
  virtual QazStatus SetSyncGenHBlankingEnd(uint32_t clock);
  virtual QazStatus GetSyncGenHBlankingEnd(uint32_t& clock);

  /// Lines are numbered from 1.
  virtual QazStatus SetSyncGenVideoTransport(VexaFrameSyncDITransport transport);
  virtual QazStatus GetSyncGenVideoTransport(VexaFrameSyncDITransport& transport);
  virtual QazStatus SetSyncGenVPhase(uint32_t lines);
  virtual QazStatus GetSyncGenVPhase(uint32_t& lines);
  virtual QazStatus SetSyncGenVTotal(uint32_t lines);
  virtual QazStatus GetSyncGenVTotal(uint32_t& lines);
  virtual QazStatus SetSyncGenVBlankingField1Start(uint32_t line);
  virtual QazStatus GetSyncGenVBlankingField1Start(uint32_t& line);
  virtual QazStatus SetSyncGenVBlankingField1End(uint32_t line);
  virtual QazStatus GetSyncGenVBlankingField1End(uint32_t& line);
  virtual QazStatus SetSyncGenVBlankingField2Start(uint32_t line);
  virtual QazStatus GetSyncGenVBlankingField2Start(uint32_t& line);
  virtual QazStatus SetSyncGenVBlankingField2End(uint32_t line);
  virtual QazStatus GetSyncGenVBlankingField2End(uint32_t& line);
  virtual QazStatus SetSyncGenFieldIDStart(uint32_t line);
  virtual QazStatus GetSyncGenFieldIDStart(uint32_t& line);
  virtual QazStatus SetSyncGenFieldIDEnd(uint32_t line);
  virtual QazStatus GetSyncGenFieldIDEnd(uint32_t& line);

  /// The field in memory at which each port stands.
  virtual QazStatus GetCurrentWriteFieldIndex(uint32_t& index);
  virtual QazStatus GetCurrentRead0FieldIndex(uint32_t& index);
  virtual QazStatus GetCurrentRead1FieldIndex(uint32_t& index);
  virtual QazStatus GetCurrentRead2FieldIndex(uint32_t& index);

  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);
  /// The same by crosspoint code.
  virtual QazStatus SetFrameSyncDIInputSelect(uint8_t code);
  virtual QazStatus GetFrameSyncDIInputSelect(uint8_t& code);

  /// Programs the whole sync generator but its phases. The format is not checked.
  virtual QazStatus SetVideoFormat(VexaVideoFormat format);
  /// The format of the programmed raster. Formats that share one read back as the 1001 rate, and where both
  /// exist, as interlaced if 1920 wide and PsF if 2048. Any other raster gives Unknown, and so does a failure.
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format);
};
