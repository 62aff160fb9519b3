/*
 * Controls a frame synchroniser whose state lives in its registers: the methods keep no copy, and
 * each getter reads the hardware. Single-field accessors do the work, and the larger calls are
 * built on them. SetVideoFormat looks up a raster and passes its numbers to the sync generator
 * setters one by one, while GetVideoFormat reads four of them back and searches for the format
 * that fits. The source calls translate between a video source and the crosspoint code in the same
 * way. Initialize must come first, as it binds the registers.
 */
#include "vexa/widgets/pipeline/frame_sync_di_widget.h"

#include "vexa/widgets/active_low.h"
#include "vexa/widgets/limited_write.h"
#include "vexa/widgets/pipeline/frame_sync_di_registers.h"
#include "vexa/widgets/pipeline/listed_field.h"
#include "vexa/widgets/pipeline/sync_gen_raster.h"

using namespace vexa::frame_sync_di;

QazStatus VexaFrameSyncDIWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  // The base class takes the control and the instance first; binding is not tried if that fails.
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_FrameSyncDIWidget);
}

QazStatus VexaFrameSyncDIWidget::SetFreezeMode(VexaFrameSyncDIFreezeMode mode) {
  // Invalid is passed as the value that marks the end of the usable ones, so it is refused and
  // never reaches the one-bit field.
  return WriteListed(mBank, kFreeze, mode, VEXA_FrameSyncDIFreezeMode_Invalid);
}

QazStatus VexaFrameSyncDIWidget::GetFreezeMode(VexaFrameSyncDIFreezeMode& mode) {
  return ReadListed(mBank, kFreeze, mode, VEXA_FrameSyncDIFreezeMode_Invalid);
}

// The field has four bits, so a delay of 20 is written as 15.
QazStatus VexaFrameSyncDIWidget::SetBadfieldReleaseDelay(uint32_t delay) {
  return WriteLimited(mBank, kBadFieldDelay, delay);
}

QazStatus VexaFrameSyncDIWidget::GetBadfieldReleaseDelay(uint32_t& delay) { return mBank.Read(kBadFieldDelay, delay); }

// The field has six bits, so 100 lines are written as 63.
QazStatus VexaFrameSyncDIWidget::SetReadPrefetchLines(uint32_t lines) {
  return WriteLimited(mBank, kPrefetchLines, lines);
}

QazStatus VexaFrameSyncDIWidget::GetReadPrefetchLines(uint32_t& lines) { return mBank.Read(kPrefetchLines, lines); }
// The bit disables the port, hence the inversion: enabling writes 0 and disabling writes 1. The
// three read ports work alike.
QazStatus VexaFrameSyncDIWidget::SetMemoryWriteEnable(bool enable) { return mBank.Write(kWriteDisable, !enable); }

// Undoes the inversion of the setter, so a bit of 0 comes back as true.
QazStatus VexaFrameSyncDIWidget::GetMemoryWriteEnable(bool& enable) {
  return ReadActiveLow(mBank, kWriteDisable, enable);
}

QazStatus VexaFrameSyncDIWidget::SetMemoryRead0Enable(bool enable) { return mBank.Write(kRead0Disable, !enable); }

QazStatus VexaFrameSyncDIWidget::GetMemoryRead0Enable(bool& enable) {
  return ReadActiveLow(mBank, kRead0Disable, enable);
}

QazStatus VexaFrameSyncDIWidget::SetMemoryRead1Enable(bool enable) { return mBank.Write(kRead1Disable, !enable); }

QazStatus VexaFrameSyncDIWidget::GetMemoryRead1Enable(bool& enable) {
  return ReadActiveLow(mBank, kRead1Disable, enable);
}

QazStatus VexaFrameSyncDIWidget::SetMemoryRead2Enable(bool enable) { return mBank.Write(kRead2Disable, !enable); }

QazStatus VexaFrameSyncDIWidget::GetMemoryRead2Enable(bool& enable) {
  return ReadActiveLow(mBank, kRead2Disable, enable);
}

QazStatus VexaFrameSyncDIWidget::SetSoftwareReset(bool reset) { return mBank.Write(kHostReset, reset); }
QazStatus VexaFrameSyncDIWidget::GetSoftwareReset(bool& reset) { return mBank.Read(kHostReset, reset); }
QazStatus VexaFrameSyncDIWidget::GetBadFieldStatus(bool& bad) { return mBank.Read(kBadField, bad); }
// The address takes the whole 32-bit register, so every uint32_t fits and no limit is applied,
// unlike the narrower fields.
QazStatus VexaFrameSyncDIWidget::SetMemoryBaseAddress(uint32_t address) { return mBank.Write(kBaseAddress, address); }
QazStatus VexaFrameSyncDIWidget::GetMemoryBaseAddress(uint32_t& address) { return mBank.Read(kBaseAddress, address); }
QazStatus VexaFrameSyncDIWidget::GetMemoryFrameSize(uint32_t& size) { return mBank.Read(kFrameSize, size); }
QazStatus VexaFrameSyncDIWidget::GetMemoryNumFrames(uint32_t& count) { return mBank.Read(kFrameCount, count); }

QazStatus VexaFrameSyncDIWidget::SetForceBlackOutput(bool black) {
  return mBank.Write(kOutputSelect, black ? kOutputBlack : kOutputNormal);
}

// Only code 4 counts as black; any other code, even an unnamed one, reads as false. After a failed
// read the caller's value is left alone.
QazStatus VexaFrameSyncDIWidget::GetForceBlackOutput(bool& black) {
  int32_t output = 0;
  const QazStatus status = mBank.Read(kOutputSelect, output);
  if (QazFailed(status)) return status;
  black = output == kOutputBlack;
  return status;
}

QazStatus VexaFrameSyncDIWidget::SetSyncGenHCadence(uint8_t cadence) {
  return WriteLimited(mBank, kHorizontal.cadence, cadence);
}

QazStatus VexaFrameSyncDIWidget::GetSyncGenHCadence(uint8_t& cadence) {
  return mBank.Read(kHorizontal.cadence, cadence);
}

// SetVideoFormat leaves the phase alone, so an offset set here survives a change of format.
QazStatus VexaFrameSyncDIWidget::SetSyncGenHPhase(uint32_t clocks) {
  return WriteLimited(mBank, kHorizontal.phase, clocks);
}

QazStatus VexaFrameSyncDIWidget::GetSyncGenHPhase(uint32_t& clocks) { return mBank.Read(kHorizontal.phase, clocks); }

QazStatus VexaFrameSyncDIWidget::SetSyncGenHTotal(uint32_t clocks) {
  return WriteLimited(mBank, kHorizontal.total, clocks);
}

QazStatus VexaFrameSyncDIWidget::GetSyncGenHTotal(uint32_t& clocks) { return mBank.Read(kHorizontal.total, clocks); }

// Blanking starts where the active picture ends, so GetVideoFormat takes this number as the active
// width.
QazStatus VexaFrameSyncDIWidget::SetSyncGenHBlankingStart(uint32_t clock) {
  return WriteLimited(mBank, kHBlanking.start, clock);
}

QazStatus VexaFrameSyncDIWidget::GetSyncGenHBlankingStart(uint32_t& clock) {
  return mBank.Read(kHBlanking.start, clock);
}

QazStatus VexaFrameSyncDIWidget::SetSyncGenHBlankingEnd(uint32_t clock) {
  return WriteLimited(mBank, kHBlanking.end, clock);
}

QazStatus VexaFrameSyncDIWidget::GetSyncGenHBlankingEnd(uint32_t& clock) { return mBank.Read(kHBlanking.end, clock); }

QazStatus VexaFrameSyncDIWidget::SetSyncGenVideoTransport(VexaFrameSyncDITransport transport) {
  return WriteListed(mBank, kVertical.transport, transport, VEXA_FrameSyncDITransport_Invalid);
}

QazStatus VexaFrameSyncDIWidget::GetSyncGenVideoTransport(VexaFrameSyncDITransport& transport) {
  return ReadListed(mBank, kVertical.transport, transport, VEXA_FrameSyncDITransport_Invalid);
}

// Like the horizontal phase, this is not part of what SetVideoFormat programs.
QazStatus VexaFrameSyncDIWidget::SetSyncGenVPhase(uint32_t lines) {
  return WriteLimited(mBank, kVertical.phase, lines);
}

QazStatus VexaFrameSyncDIWidget::GetSyncGenVPhase(uint32_t& lines) { return mBank.Read(kVertical.phase, lines); }

QazStatus VexaFrameSyncDIWidget::SetSyncGenVTotal(uint32_t lines) {
  return WriteLimited(mBank, kVertical.total, lines);
}

QazStatus VexaFrameSyncDIWidget::GetSyncGenVTotal(uint32_t& lines) { return mBank.Read(kVertical.total, lines); }

QazStatus VexaFrameSyncDIWidget::SetSyncGenVBlankingField1Start(uint32_t line) {
  return WriteLimited(mBank, kVBlankingF1.start, line);
}

QazStatus VexaFrameSyncDIWidget::GetSyncGenVBlankingField1Start(uint32_t& line) {
  return mBank.Read(kVBlankingF1.start, line);
}

QazStatus VexaFrameSyncDIWidget::SetSyncGenVBlankingField1End(uint32_t line) {
  return WriteLimited(mBank, kVBlankingF1.end, line);
}

QazStatus VexaFrameSyncDIWidget::GetSyncGenVBlankingField1End(uint32_t& line) {
  return mBank.Read(kVBlankingF1.end, line);
}

QazStatus VexaFrameSyncDIWidget::SetSyncGenVBlankingField2Start(uint32_t line) {
  return WriteLimited(mBank, kVBlankingF2.start, line);
}

QazStatus VexaFrameSyncDIWidget::GetSyncGenVBlankingField2Start(uint32_t& line) {
  return mBank.Read(kVBlankingF2.start, line);
}

QazStatus VexaFrameSyncDIWidget::SetSyncGenVBlankingField2End(uint32_t line) {
  return WriteLimited(mBank, kVBlankingF2.end, line);
}

QazStatus VexaFrameSyncDIWidget::GetSyncGenVBlankingField2End(uint32_t& line) {
  return mBank.Read(kVBlankingF2.end, line);
}

QazStatus VexaFrameSyncDIWidget::SetSyncGenFieldIDStart(uint32_t line) {
  return WriteLimited(mBank, kFieldId.start, line);
}

QazStatus VexaFrameSyncDIWidget::GetSyncGenFieldIDStart(uint32_t& line) { return mBank.Read(kFieldId.start, line); }

QazStatus VexaFrameSyncDIWidget::SetSyncGenFieldIDEnd(uint32_t line) { return WriteLimited(mBank, kFieldId.end, line); }

QazStatus VexaFrameSyncDIWidget::GetSyncGenFieldIDEnd(uint32_t& line) { return mBank.Read(kFieldId.end, line); }
// The four indices share a register, but each getter reads it anew, so values from two calls can
// belong to different moments.
QazStatus VexaFrameSyncDIWidget::GetCurrentWriteFieldIndex(uint32_t& index) { return mBank.Read(kWriteIndex, index); }
QazStatus VexaFrameSyncDIWidget::GetCurrentRead0FieldIndex(uint32_t& index) { return mBank.Read(kRead0Index, index); }
QazStatus VexaFrameSyncDIWidget::GetCurrentRead1FieldIndex(uint32_t& index) { return mBank.Read(kRead1Index, index); }
QazStatus VexaFrameSyncDIWidget::GetCurrentRead2FieldIndex(uint32_t& index) { return mBank.Read(kRead2Index, index); }

// The source is first turned into its crosspoint code; if that does not succeed, the register is
// not written. The code is narrowed to the eight bits of the select field.
QazStatus VexaFrameSyncDIWidget::SetVideoSource(VexaVideoSource source) {
  uint32_t code = 0;
  VEXA_TRY_EXACT(EncodeSource(source, code));
  return SetFrameSyncDIInputSelect(static_cast<uint8_t>(code));
}

// If the register cannot be read, nothing is decoded and the caller's source stays as it was.
QazStatus VexaFrameSyncDIWidget::GetVideoSource(VexaVideoSource& source) {
  uint8_t code = 0;
  VEXA_TRY(GetFrameSyncDIInputSelect(code));
  return DecodeSource(code, source);
}

QazStatus VexaFrameSyncDIWidget::SetFrameSyncDIInputSelect(uint8_t code) { return mBank.Write(kSource, code); }
QazStatus VexaFrameSyncDIWidget::GetFrameSyncDIInputSelect(uint8_t& code) { return mBank.Read(kSource, code); }

// Writes field by field and stops at the first failure, so the fields before it already hold the
// new format and those after it still hold the old one. Calling it again with a valid format
// writes them all afresh.
QazStatus VexaFrameSyncDIWidget::SetVideoFormat(VexaVideoFormat format) {
  const vexa::sync_gen::Raster raster = vexa::sync_gen::RasterOf(format);
  VEXA_TRY(SetSyncGenHTotal(raster.totalClocks));
  VEXA_TRY(SetSyncGenHCadence(raster.cadence));
  VEXA_TRY(SetSyncGenHBlankingStart(raster.lineBlanking.start));
  VEXA_TRY(SetSyncGenHBlankingEnd(raster.lineBlanking.end));

  VEXA_TRY(SetSyncGenVideoTransport(raster.progressive ? VEXA_FrameSyncDITransport_Progressive
                                                       : VEXA_FrameSyncDITransport_Interlace));
  VEXA_TRY(SetSyncGenVTotal(raster.totalLines));
  VEXA_TRY(SetSyncGenVBlankingField1Start(raster.field1Blanking.start));
  VEXA_TRY(SetSyncGenVBlankingField1End(raster.field1Blanking.end));
  VEXA_TRY(SetSyncGenVBlankingField2Start(raster.field2Blanking.start));
  VEXA_TRY(SetSyncGenVBlankingField2End(raster.field2Blanking.end));
  VEXA_TRY(SetSyncGenFieldIDStart(raster.fieldId.start));
  return vexa::SuccessUnlessFailed(SetSyncGenFieldIDEnd(raster.fieldId.end));
}

// Four numbers identify the format: clocks a line, active width, lines a frame and transport. The
// cadence, the blanking ends and the field lines are not compared. The width is needed because
// 1920 and 2048 wide pictures can share their totals, such as 2200 by 1125 at 60 frames a second.
QazStatus VexaFrameSyncDIWidget::GetVideoFormat(VexaVideoFormat& format) {
  // Set first, so that each early return below leaves Unknown.
  format = VEXA_VideoFormat_Unknown;
  uint32_t clocks = 0;
  uint32_t activeWidth = 0;
  uint32_t lines = 0;
  VexaFrameSyncDITransport transport = {};
  VEXA_TRY(GetSyncGenHTotal(clocks));
  VEXA_TRY(GetSyncGenHBlankingStart(activeWidth));
  VEXA_TRY(GetSyncGenVTotal(lines));
  const QazStatus status = GetSyncGenVideoTransport(transport);
  if (QazFailed(status)) return status;
  format = vexa::sync_gen::FormatOf(clocks, activeWidth, lines, transport == VEXA_FrameSyncDITransport_Progressive);
  return status;
}

// Tells the register index which fields belong to which register. A field added to the register
// map has to be listed here too if the index is to show it.
QazStatus VexaFrameSyncDIWidget::BuildRegisterIndex() {
  Describe(kMode, {kFreeze, kBadFieldDelay, kPrefetchLines, kRead2Disable, kRead1Disable, kRead0Disable, kWriteDisable,
                   kHostReset});
  Describe(kStatus, {kBadField});
  Describe(kMemoryBase, {kBaseAddress});
  Describe(kMemorySize, {kFrameSize, kFrameCount});
  Describe(kHorizontal.mode, {kHorizontal.cadence});
  Describe(kHorizontal.count, {kHorizontal.phase, kHorizontal.total});
  Describe(kHBlanking.reg, {kHBlanking.end, kHBlanking.start});
  Describe(kVertical.mode, {kVertical.transport});
  Describe(kVertical.count, {kVertical.phase, kVertical.total});
  // These three intervals have the same shape, a start and an end in one register, so one loop
  // describes them all.
  for (const Interval& interval : {kVBlankingF1, kVBlankingF2, kFieldId}) {
    Describe(interval.reg, {interval.end, interval.start});
  }
  Describe(kDebug, {kOutputSelect});
  Describe(kDebugStatus, {kWriteIndex, kRead0Index, kRead1Index, kRead2Index});
  Describe(kInputSelect, {kSource});
  return QAZ_STATUS_SUCCESS;
}
