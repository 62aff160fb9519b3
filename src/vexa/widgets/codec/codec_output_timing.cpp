/*
 * Programs a raster into a timing generator whose registers are described by a table, so the same
 * code can serve blocks with different layouts. Plain numbers such as widths and phases go
 * directly to their fields, while line numbers pass through mLines, which converts between the
 * transport's numbering and the generator's. That conversion needs the height and the start of
 * field 1's blanking, so ProgramTiming sets these two before any other line.
 */
#include "vexa/widgets/codec/codec_output_timing.h"

#include "vexa/common/assign.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/widgets/codec/output_timing_registers.h"

namespace {

// The same for every raster.
constexpr uint32_t kHCadence = 0;
constexpr uint32_t kVPhase = 3;
constexpr uint32_t kHPhase = 1;

}  // namespace

// The raster sizes are all fetched before the first write, so a transport that cannot give them
// leaves the block untouched. The lines after that are fetched and written in turn, and a failure
// among them leaves the raster partly programmed.
QazStatus VexaCodecOutputTiming::ProgramTiming(const VexaInternalTransport& transport,
                                               const std::function<QazStatus(uint32_t line)>& setField2BlankLineEnd) {
  uint32_t height = 0;
  uint32_t width = 0;
  uint32_t activeWidth = 0;
  VEXA_TRY(transport.GetVideoHeight(height));
  VEXA_TRY(transport.GetInternalWidth(width));
  VEXA_TRY(transport.GetActiveWidth(activeWidth));
  VEXA_TRY(SetVideoHeight(height));
  VEXA_TRY(SetVideoWidth(width));
  VEXA_TRY(SetActiveWidth(activeWidth));

  uint32_t line = 0;
  VEXA_TRY(transport.GetField1BlankLineStart(line));
  VEXA_TRY(SetField1BlankLineStart(line));
  VEXA_TRY(transport.GetField2BlankLineStart(line));
  VEXA_TRY(SetField2BlankLineStart(line));
  VEXA_TRY(transport.GetField1BlankLineEnd(line));
  VEXA_TRY(SetField1BlankLineEnd(line));
  VEXA_TRY(transport.GetField2BlankLineEnd(line));
  // The caller supplies this setter because it differs from block to block; the matching getter is
  // shared.
  VEXA_TRY(setField2BlankLineEnd(line));
  VEXA_TRY(transport.GetFIDTransitionLineLow(line));
  VEXA_TRY(SetFIDTransitionLineLow(line));
  VEXA_TRY(transport.GetFIDTransitionLineHigh(line));
  VEXA_TRY(SetFIDTransitionLineHigh(line));

  VEXA_TRY(SetVideoHCadence(kHCadence));
  VEXA_TRY(SetVideoTimingVPhase(kVPhase));
  return SetVideoTimingHPhase(kHPhase);
}

QazStatus VexaCodecOutputTiming::WriteLine(const vexa::Field& field, uint32_t line) {
  return mLines.Write(mTimingBank, field, line);
}

// The choice is fixed at construction and affects plain numbers only; lines are read through
// mLines in either case.
QazStatus VexaCodecOutputTiming::ReadNumber(const vexa::Field& field, uint32_t& value) const {
  return mNumbersStraight ? mTimingBank.Straight().Read(field, value) : mTimingBank.Read(field, value);
}

QazStatus VexaCodecOutputTiming::ReadLine(const vexa::Field& field, uint32_t& line) {
  return mLines.Read(mTimingBank, field, line);
}

// The height is also the modulus for line numbers, so it is remembered here before the write and
// takes effect for them even if the write fails. Lines already in the block are not converted
// again, so they need setting anew after a change.
QazStatus VexaCodecOutputTiming::SetVideoHeight(uint32_t lines) {
  mLines.totalLines = lines;
  return mTimingBank.Write(mTiming.totalHeight, lines);
}

QazStatus VexaCodecOutputTiming::GetVideoHeight(uint32_t& lines) { return ReadNumber(mTiming.totalHeight, lines); }

QazStatus VexaCodecOutputTiming::SetVideoWidth(uint32_t samples) {
  return mTimingBank.Write(mTiming.totalWidth, samples);
}
QazStatus VexaCodecOutputTiming::GetVideoWidth(uint32_t& samples) { return ReadNumber(mTiming.totalWidth, samples); }

QazStatus VexaCodecOutputTiming::SetActiveWidth(uint32_t samples) {
  return mTimingBank.Write(mTiming.activeWidth, samples);
}
QazStatus VexaCodecOutputTiming::GetActiveWidth(uint32_t& samples) { return ReadNumber(mTiming.activeWidth, samples); }

// Has no register: the line is only kept as the origin for the others. Moving it does not rewrite
// lines set earlier, which stay counted from the old origin.
QazStatus VexaCodecOutputTiming::SetField1BlankLineStart(uint32_t line) {
  return vexa::Assign(mLines.field1BlankStart, line);
}
// Answers from this object and not from the block, so it cannot show what another object
// programmed.
QazStatus VexaCodecOutputTiming::GetField1BlankLineStart(uint32_t& line) {
  return vexa::Assign(line, mLines.field1BlankStart);
}

QazStatus VexaCodecOutputTiming::SetField2BlankLineStart(uint32_t line) {
  return WriteLine(mTiming.field2BlankStart, line);
}
// The register holds a count from field 1's blanking, so the answer is right only if this object
// was given the same height and origin that were used for writing.
QazStatus VexaCodecOutputTiming::GetField2BlankLineStart(uint32_t& line) {
  return ReadLine(mTiming.field2BlankStart, line);
}

QazStatus VexaCodecOutputTiming::SetField1BlankLineEnd(uint32_t line) {
  return WriteLine(mTiming.field1BlankEnd, line);
}
QazStatus VexaCodecOutputTiming::GetField1BlankLineEnd(uint32_t& line) {
  return ReadLine(mTiming.field1BlankEnd, line);
}

QazStatus VexaCodecOutputTiming::GetField2BlankLineEnd(uint32_t& line) {
  return ReadLine(mTiming.field2BlankEnd, line);
}

QazStatus VexaCodecOutputTiming::SetFIDTransitionLineLow(uint32_t line) { return WriteLine(mTiming.fieldIdLow, line); }
QazStatus VexaCodecOutputTiming::GetFIDTransitionLineLow(uint32_t& line) { return ReadLine(mTiming.fieldIdLow, line); }

QazStatus VexaCodecOutputTiming::SetFIDTransitionLineHigh(uint32_t line) {
  return WriteLine(mTiming.fieldIdHigh, line);
}
QazStatus VexaCodecOutputTiming::GetFIDTransitionLineHigh(uint32_t& line) {
  return ReadLine(mTiming.fieldIdHigh, line);
}

QazStatus VexaCodecOutputTiming::SetVideoHCadence(uint32_t cadence) {
  return mTimingBank.Write(mTiming.hCadence, cadence);
}
QazStatus VexaCodecOutputTiming::GetVideoHCadence(uint32_t& cadence) { return ReadNumber(mTiming.hCadence, cadence); }

QazStatus VexaCodecOutputTiming::SetVideoTimingVPhase(uint32_t phase) {
  return mTimingBank.Write(mTiming.vPhase, phase);
}
QazStatus VexaCodecOutputTiming::GetVideoTimingVPhase(uint32_t& phase) { return ReadNumber(mTiming.vPhase, phase); }

QazStatus VexaCodecOutputTiming::SetVideoTimingHPhase(uint32_t phase) {
  return mTimingBank.Write(mTiming.hPhase, phase);
}
QazStatus VexaCodecOutputTiming::GetVideoTimingHPhase(uint32_t& phase) { return ReadNumber(mTiming.hPhase, phase); }

// Lists each register with the fields it holds. The start of field 1's blanking is absent because
// it exists only in mLines.
void VexaCodecOutputTiming::DescribeTiming(const Describer& describe) const {
  describe(mTiming.phase, {mTiming.hPhase, mTiming.vPhase});
  describe(mTiming.mode, {mTiming.hCadence});
  describe(mTiming.horizontal, {mTiming.totalWidth, mTiming.activeWidth});
  describe(mTiming.vertical, {mTiming.totalHeight});
  describe(mTiming.blankStart, {mTiming.field2BlankStart});
  describe(mTiming.blankEnd, {mTiming.field2BlankEnd, mTiming.field1BlankEnd});
  describe(mTiming.fieldId, {mTiming.fieldIdHigh, mTiming.fieldIdLow});
}
