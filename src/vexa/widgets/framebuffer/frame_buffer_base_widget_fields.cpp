// The operations that are one or two register fields, and the register description.

#include "vexa/widgets/framebuffer/frame_buffer_base_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_registers.h"

using namespace vexa::frame_buffer;

// Gives access to the block's registers field by field through mBank, leaving mConfiguration
// untouched. Plain numbers are written as given, while enumerated settings pass through a code
// table in each direction. Settings made of two values go through ReadPair and WritePair, which
// stop at the first failure, so an earlier value may already have been changed when the call
// fails. BuildRegisterIndex sets out which fields share a register, which matters because several
// setters work on the same one.
QazStatus VexaFrameBufferBaseWidget::ReadPair(const vexa::Field& firstField, uint32_t& first,
                                              const vexa::Field& secondField, uint32_t& second) {
  VEXA_TRY(mBank.Read(firstField, first));
  return mBank.Read(secondField, second);
}

// The first value stays written when the second write fails; nothing restores it. A caller that
// needs both has to repeat the whole call.
QazStatus VexaFrameBufferBaseWidget::WritePair(const vexa::Field& firstField, uint32_t first,
                                               const vexa::Field& secondField, uint32_t second) {
  VEXA_TRY(mBank.Write(firstField, first));
  return mBank.Write(secondField, second);
}

// Goes through the virtual SetVideoSourceA, so a derived class that overrides input A changes this
// call as well. GetVideoSource follows the same rule.
QazStatus VexaFrameBufferBaseWidget::SetVideoSource(VexaVideoSource source) { return SetVideoSourceA(source); }
QazStatus VexaFrameBufferBaseWidget::SetVideoSourceA(VexaVideoSource source) { return WriteSource(kSourceA, source); }
// Inputs A and B are two fields of the one kInputSelect register, so a write to either must leave
// the bits of the other alone.
QazStatus VexaFrameBufferBaseWidget::SetVideoSourceB(VexaVideoSource source) { return WriteSource(kSourceB, source); }
QazStatus VexaFrameBufferBaseWidget::GetVideoSource(VexaVideoSource& source) { return GetVideoSourceA(source); }
QazStatus VexaFrameBufferBaseWidget::GetVideoSourceA(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kSourceA, source);
}
QazStatus VexaFrameBufferBaseWidget::GetVideoSourceB(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kSourceB, source);
}

QazStatus VexaFrameBufferBaseWidget::SetPixelSkipCount(uint32_t count) { return mBank.Write(kSkipCount, count); }

QazStatus VexaFrameBufferBaseWidget::GetPixelSkipCount(uint32_t& count) { return mBank.Read(kSkipCount, count); }

// Writes the same kConvert field as SetPixelDisplayConvert, so the later of the two calls decides
// for both directions. A client that needs different conversions for capture and display cannot
// have them at once.
QazStatus VexaFrameBufferBaseWidget::SetPixelCaptureConvert(VexaFrameBufferPixelCaptureConvert convert) {
  return mBank.WriteCode(kConvert, kCaptureConvertCodes, convert, QAZ_STATUS_UNSUPPORTED);
}

QazStatus VexaFrameBufferBaseWidget::GetPixelCaptureConvert(VexaFrameBufferPixelCaptureConvert& convert) {
  return mBank.ReadCode(kConvert, kCaptureConvertCodes, convert, QAZ_STATUS_UNSUPPORTED);
}

QazStatus VexaFrameBufferBaseWidget::SetPixelDisplayConvert(VexaFrameBufferPixelDisplayConvert convert) {
  return mBank.WriteCode(kConvert, kDisplayConvertCodes, convert, QAZ_STATUS_UNSUPPORTED);
}

// Translates the shared field with the display table, so it reports the last conversion written
// even if that came from SetPixelCaptureConvert.
QazStatus VexaFrameBufferBaseWidget::GetPixelDisplayConvert(VexaFrameBufferPixelDisplayConvert& convert) {
  return mBank.ReadCode(kConvert, kDisplayConvertCodes, convert, QAZ_STATUS_UNSUPPORTED);
}

QazStatus VexaFrameBufferBaseWidget::SetPixelDisplayDither(VexaFrameBufferPixelDisplayDither dither) {
  return mBank.WriteCode(kDither, kDitherCodes, dither, QAZ_STATUS_UNSUPPORTED);
}

QazStatus VexaFrameBufferBaseWidget::GetPixelDisplayDither(VexaFrameBufferPixelDisplayDither& dither) {
  return mBank.ReadCode(kDither, kDitherCodes, dither, QAZ_STATUS_UNSUPPORTED);
}

QazStatus VexaFrameBufferBaseWidget::SetPixelDisplayDouble(VexaFrameBufferPixelDisplayDouble doubling) {
  return mBank.WriteCode(kDouble, kDoubleCodes, doubling, QAZ_STATUS_UNSUPPORTED);
}

QazStatus VexaFrameBufferBaseWidget::GetPixelDisplayDouble(VexaFrameBufferPixelDisplayDouble& doubling) {
  return mBank.ReadCode(kDouble, kDoubleCodes, doubling, QAZ_STATUS_UNSUPPORTED);
}

// The components are paired as they lie in the registers: blue and green in kVideoFillA, red and
// alpha in kVideoFillB. If the first pair fails, red and alpha keep their old values.
QazStatus VexaFrameBufferBaseWidget::SetVideoFill(uint32_t blue, uint32_t green, uint32_t red, uint32_t alpha) {
  VEXA_TRY(WritePair(kFillBlue, blue, kFillGreen, green));
  return WritePair(kFillRed, red, kFillAlpha, alpha);
}

// The outputs are filled in the order blue, green, red, alpha. After a failure the earlier ones
// may hold new values, so none should be used unless the call succeeds.
QazStatus VexaFrameBufferBaseWidget::GetVideoFill(uint32_t& blue, uint32_t& green, uint32_t& red, uint32_t& alpha) {
  VEXA_TRY(ReadPair(kFillBlue, blue, kFillGreen, green));
  return ReadPair(kFillRed, red, kFillAlpha, alpha);
}

QazStatus VexaFrameBufferBaseWidget::SetROIAlpha(uint32_t alpha) { return mBank.Write(kRegionAlpha, alpha); }

QazStatus VexaFrameBufferBaseWidget::GetROIAlpha(uint32_t& alpha) { return mBank.Read(kRegionAlpha, alpha); }

QazStatus VexaFrameBufferBaseWidget::SetPixelCaptureFill(uint32_t bit) { return mBank.Write(kFillBit, bit); }

QazStatus VexaFrameBufferBaseWidget::GetPixelCaptureFill(uint32_t& bit) { return mBank.Read(kFillBit, bit); }

QazStatus VexaFrameBufferBaseWidget::SetRegisterSync(VexaRegisterSync sync) {
  // Evaluated at compile time, so removing the Frame row from the code table breaks the build here
  // instead of leaving the fallback without a code.
  constexpr uint32_t kFrameCode = *vexa::kRegisterSyncCodes.Encode(VEXA_RegisterSync_Frame);
  // A value missing from the table becomes Frame without an error, so a caller that has to know
  // which sync is in force must read it back.
  return mBank.Write(kSync, vexa::kRegisterSyncCodes.Encode(sync).value_or(kFrameCode));
}

QazStatus VexaFrameBufferBaseWidget::GetRegisterSync(VexaRegisterSync& sync) {
  // Set before the read, so that the output is defined even when the register cannot be read. A
  // code missing from the table also gives None, whereas the setter falls back to Frame.
  sync = VEXA_RegisterSync_None;
  return mBank.ReadCodeOr(kSync, vexa::kRegisterSyncCodes, sync, VEXA_RegisterSync_None);
}

QazStatus VexaFrameBufferBaseWidget::SetTotalLines(uint32_t lines) { return mBank.Write(kTotalLines, lines); }

QazStatus VexaFrameBufferBaseWidget::GetTotalLines(uint32_t& lines) { return mBank.Read(kTotalLines, lines); }

// Changes only the format code in the control register. Line length and pitch stay as they were,
// and SetFrameWidth works from the configuration's format and not from this one, so the caller has
// to keep them consistent.
QazStatus VexaFrameBufferBaseWidget::SetPixelType(VexaPixelFormat format) {
  return mBank.WriteCode(kPixelFormat, kPixelFormatCodes, format, QAZ_STATUS_UNSUPPORTED);
}

// Gives what the block is programmed with, which differs from GetPixelFormat while a format has
// been kept but not yet written.
QazStatus VexaFrameBufferBaseWidget::GetPixelType(VexaPixelFormat& format) {
  return mBank.ReadCode(kPixelFormat, kPixelFormatCodes, format, QAZ_STATUS_UNSUPPORTED);
}

QazStatus VexaFrameBufferBaseWidget::SetTwoSampleInterleaveMode(bool enable) {
  return mBank.Write(kTwoSampleInterleave, enable);
}

QazStatus VexaFrameBufferBaseWidget::GetTwoSampleInterleaveMode(bool& enable) {
  return mBank.Read(kTwoSampleInterleave, enable);
}

QazStatus VexaFrameBufferBaseWidget::SetProgressive(bool progressive) { return mBank.Write(kProgressive, progressive); }

// Reads the whole control register and takes the bit out itself. The output is written only after
// a successful read, and a status that is not a failure is returned unchanged.
QazStatus VexaFrameBufferBaseWidget::IsProgressive(bool& progressive) {
  uint32_t control = 0;
  const QazStatus status = mBank.Read(kControl, control);
  if (QazFailed(status)) return status;
  progressive = kProgressive.Unpack(control) != 0;
  return status;
}

// Moves one field only and leaves the kept and the published frame number alone.
// UpdateFrameBufferNumber is the call that keeps both fields and the number in step.
QazStatus VexaFrameBufferBaseWidget::SetFrameField1Address(uint32_t address) {
  return mBank.Write(kField1Address, address);
}

QazStatus VexaFrameBufferBaseWidget::GetFrameField1Address(uint32_t& address) {
  return mBank.Read(kField1Address, address);
}

QazStatus VexaFrameBufferBaseWidget::SetFrameField2Address(uint32_t address) {
  return mBank.Write(kField2Address, address);
}

QazStatus VexaFrameBufferBaseWidget::GetFrameField2Address(uint32_t& address) {
  return mBank.Read(kField2Address, address);
}

// Nothing is rounded or compared here, so the caller must pass a width and a byte count that
// belong together. They lie in different registers, kRegionSize and kLinePitch, and so cannot
// change in a single write.
QazStatus VexaFrameBufferBaseWidget::SetFrameWidth(uint32_t width, uint32_t lineBytes) {
  return WritePair(kRegionWidth, width, kLineLength, lineBytes);
}

QazStatus VexaFrameBufferBaseWidget::GetFrameWidth(uint32_t& width) { return mBank.Read(kRegionWidth, width); }

// This is the number of bytes moved for a line, not the distance between lines. The latter is the
// pitch, which lies in the same register.
QazStatus VexaFrameBufferBaseWidget::GetFrameWidthSize(uint32_t& lineBytes) {
  return mBank.Read(kLineLength, lineBytes);
}

QazStatus VexaFrameBufferBaseWidget::SetFrameHeight(uint32_t lines) { return mBank.Write(kRegionHeight, lines); }

QazStatus VexaFrameBufferBaseWidget::GetFrameHeight(uint32_t& lines) { return mBank.Read(kRegionHeight, lines); }

// The doubling for SID formats is not undone here. A pitch set as 5120 then reads back as 10240,
// and passing that to SetFramePitch would double it again to 20480, so do not write back a value
// read here.
QazStatus VexaFrameBufferBaseWidget::GetFramePitch(int32_t& pitch) { return mBank.Read(kPitch, pitch); }

QazStatus VexaFrameBufferBaseWidget::SetTransportWidth(uint32_t active, uint32_t total) {
  return WritePair(kActiveSamples, active, kTotalSamples, total);
}

QazStatus VexaFrameBufferBaseWidget::GetTransportWidth(uint32_t& active, uint32_t& total) {
  return ReadPair(kActiveSamples, active, kTotalSamples, total);
}

// The lines are written as given, without the mode-dependent offset that applies to the field
// positions and the field ID transition. The lines of these two groups must therefore not be
// compared as raw register values.
QazStatus VexaFrameBufferBaseWidget::SetTransportField1Active(uint32_t startLine, uint32_t endLine) {
  return WritePair(kField1Start, startLine, kField1End, endLine);
}

QazStatus VexaFrameBufferBaseWidget::GetTransportField1Active(uint32_t& startLine, uint32_t& endLine) {
  return ReadPair(kField1Start, startLine, kField1End, endLine);
}

QazStatus VexaFrameBufferBaseWidget::SetTransportField2Active(uint32_t startLine, uint32_t endLine) {
  return WritePair(kField2Start, startLine, kField2End, endLine);
}

QazStatus VexaFrameBufferBaseWidget::GetTransportField2Active(uint32_t& startLine, uint32_t& endLine) {
  return ReadPair(kField2Start, startLine, kField2End, endLine);
}

// Changes the clock alone. It fits a raster when it equals total samples x total lines x frames
// per second: 2200 x 1125 x 60 gives 148.5 MHz, and 30 frames of the same raster need 74.25 MHz.
QazStatus VexaFrameBufferBaseWidget::SetTransportPixelRate(VexaPixelRate rate) {
  return mBank.WriteCode(kPixelClock, kPixelClockCodes, rate, QAZ_STATUS_UNSUPPORTED);
}

QazStatus VexaFrameBufferBaseWidget::GetTransportPixelRate(VexaPixelRate& rate) {
  return mBank.ReadCode(kPixelClock, kPixelClockCodes, rate, QAZ_STATUS_UNSUPPORTED);
}

QazStatus VexaFrameBufferBaseWidget::SetTimingOffset(uint32_t offset) { return mBank.Write(kTimingOffset, offset); }

QazStatus VexaFrameBufferBaseWidget::GetTimingOffset(uint32_t& offset) { return mBank.Read(kTimingOffset, offset); }

// The line comes first in the arguments, although the register description lists the pixel first.
// The field constants decide where each value goes, so the two orders need not match.
QazStatus VexaFrameBufferBaseWidget::SetSMPTEFramePulse(uint32_t line, uint32_t pixel) {
  return WritePair(kPulseLine, line, kPulsePixel, pixel);
}

QazStatus VexaFrameBufferBaseWidget::GetSMPTEFramePulse(uint32_t& line, uint32_t& pixel) {
  return ReadPair(kPulseLine, line, kPulsePixel, pixel);
}

// Lists each register with the fields packed into it; one named without fields is described as a
// whole. A field added to the block needs an entry under its register here, because the index is
// not derived from the accessors.
QazStatus VexaFrameBufferBaseWidget::BuildRegisterIndex() {
  Describe(kLinePitch, {kPitch, kLineLength});
  Describe(kRegionSize, {kRegionWidth, kRegionHeight});
  Describe(kField1Address);
  Describe(kField2Address);
  Describe(kField1Position, {kField1Pixel, kField1Line});
  Describe(kField2Position, {kField2Pixel, kField2Line});
  Describe(kVideoH, {kActiveSamples, kTotalSamples});
  Describe(kVideoFid, {kFidHigh, kFidLow});
  Describe(kField1Active, {kField1Start, kField1End});
  Describe(kField2Active, {kField2Start, kField2End});
  // Ten settings share this register, so a setter for any of them must change its own bits only.
  // Overwriting the full word would also reset the mode, the clock and the sync.
  Describe(kControl, {kMode, kDouble, kFillBit, kDither, kConvert, kProgressive, kTwoSampleInterleave, kPixelFormat,
                      kPixelClock, kSync});
  Describe(kPixelSkip, {kSkipCount});
  Describe(kVideoFillA, {kFillBlue, kFillGreen});
  Describe(kVideoFillB, {kFillRed, kFillAlpha});
  Describe(kRegionFill, {kRegionAlpha});
  Describe(kStatus, {kFieldId, kLineCount});
  Describe(kTimingPreset, {kTimingOffset});
  Describe(kTotalLines);
  Describe(kFramePulse, {kPulsePixel, kPulseLine});
  Describe(kOffsetGreen);
  Describe(kOffsetBlue);
  Describe(kOffsetRed);
  Describe(kOffsetAlpha);
  // `kInputSelect` is more than a plain register, so its `reg` member is passed, with the
  // selectors of both inputs as its fields.
  Describe(kInputSelect.reg, {kSourceA, kSourceB});
  Describe(kConfiguration);
  return QAZ_STATUS_SUCCESS;
}
