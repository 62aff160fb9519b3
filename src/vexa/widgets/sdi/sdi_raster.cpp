/*
 * Loads the raster registers from a transport in one pass, or reads and writes them one value at a
 * time. Sizes, cadence and phases go straight to their register fields, while line numbers are
 * converted on the way by mLines. That object holds the height and the start of field 1's blanking
 * as last set here, so both have to be in place before another line is written or read, and
 * ProgramRaster keeps to that order.
 */
#include "vexa/widgets/sdi/sdi_raster.h"

#include "vexa/common/assign.h"
#include "vexa/widgets/sdi/sdi_raster_registers.h"

using vexa::Assign;
using vexa::Field;

// The sizes are fetched and widened before the first write, so a failure up to that point leaves
// the registers as they were. A later failure returns at once and leaves the raster partly
// programmed.
QazStatus VexaSDIRaster::ProgramRaster(const VexaVideoTransport& transport, const Widen& widen) {
  uint32_t height = 0;
  uint32_t totalWidth = 0;
  uint32_t activeWidth = 0;
  VEXA_TRY(transport.GetVideoHeight(height));
  VEXA_TRY(transport.GetVideoWidth(totalWidth));
  VEXA_TRY(transport.GetActiveWidth(activeWidth));
  // An empty function tests false, which leaves the transport's widths unchanged. For two clocks
  // to a sample, a total of 2200 would be written as 4400.
  if (widen) VEXA_TRY(widen(totalWidth, activeWidth));
  // Comes before the lines because it also stores the height that their conversion uses.
  VEXA_TRY(SetVideoHeight(height));
  VEXA_TRY(SetVideoWidth(totalWidth));
  VEXA_TRY(SetActiveWidth(activeWidth));

  // The order matters: field 1's blanking start comes first because the five lines after it are
  // converted relative to it. Moved further down, it would leave the earlier entries converted
  // with the previous raster's start.
  static constexpr struct {
    QazStatus (VexaVideoTransport::*get)(uint32_t&) const;
    QazStatus (VexaSDIRaster::*set)(uint32_t);
  } kLines[] = {
      {&VexaVideoTransport::GetField1BlankLineStart, &VexaSDIRaster::SetField1BlankLineStart},
      {&VexaVideoTransport::GetField2BlankLineStart, &VexaSDIRaster::SetField2BlankLineStart},
      {&VexaVideoTransport::GetField1BlankLineEnd, &VexaSDIRaster::SetField1BlankLineEnd},
      {&VexaVideoTransport::GetField2BlankLineEnd, &VexaSDIRaster::SetField2BlankLineEnd},
      {&VexaVideoTransport::GetFIDTransitionLineLow, &VexaSDIRaster::SetFIDTransitionLineLow},
      {&VexaVideoTransport::GetFIDTransitionLineHigh, &VexaSDIRaster::SetFIDTransitionLineHigh},
  };
  for (const auto& [get, set] : kLines) {
    uint32_t line = 0;
    VEXA_TRY((transport.*get)(line));
    // The setters are virtual, so a call through the member pointer still reaches an override in a
    // derived class.
    VEXA_TRY((this->*set)(line));
  }
  // A caller that needs another cadence has to set it after this call, which resets it to zero.
  return SetVideoHCadence(0);
}

QazStatus VexaSDIRaster::WriteLine(const Field& field, uint32_t line) { return mLines.Write(mRasterBank, field, line); }

QazStatus VexaSDIRaster::ReadLine(const Field& field, uint32_t& line) { return mLines.Read(mRasterBank, field, line); }

QazStatus VexaSDIRaster::SetVideoHeight(uint32_t lines) {
  // Stored before the write and kept even if that fails. Lines that are already in the registers
  // are not converted again for the new height.
  mLines.totalLines = lines;
  return vexa::SuccessUnlessFailed(mRasterBank.Write(mRaster.totalHeight, lines));
}

// Reads the register only; the height used for converting lines stays as last set, even if the
// register differs.
QazStatus VexaSDIRaster::GetVideoHeight(uint32_t& lines) {
  return vexa::SuccessUnlessFailed(mRasterBank.Read(mRaster.totalHeight, lines));
}

QazStatus VexaSDIRaster::SetVideoWidth(uint32_t samples) {
  return vexa::SuccessUnlessFailed(mRasterBank.Write(mRaster.totalWidth, samples));
}
QazStatus VexaSDIRaster::GetVideoWidth(uint32_t& samples) {
  return vexa::SuccessUnlessFailed(mRasterBank.Read(mRaster.totalWidth, samples));
}

QazStatus VexaSDIRaster::SetActiveWidth(uint32_t samples) {
  return vexa::SuccessUnlessFailed(mRasterBank.Write(mRaster.activeWidth, samples));
}
QazStatus VexaSDIRaster::GetActiveWidth(uint32_t& samples) {
  return vexa::SuccessUnlessFailed(mRasterBank.Read(mRaster.activeWidth, samples));
}

QazStatus VexaSDIRaster::SetField1BlankLineStart(uint32_t line) { return Assign(mLines.field1BlankStart, line); }
// Returns what this object last stored, not anything read from the block.
QazStatus VexaSDIRaster::GetField1BlankLineStart(uint32_t& line) { return Assign(line, mLines.field1BlankStart); }

QazStatus VexaSDIRaster::SetField2BlankLineStart(uint32_t line) {
  return vexa::SuccessUnlessFailed(WriteLine(mRaster.field2BlankStart, line));
}
QazStatus VexaSDIRaster::GetField2BlankLineStart(uint32_t& line) {
  return vexa::SuccessUnlessFailed(ReadLine(mRaster.field2BlankStart, line));
}

QazStatus VexaSDIRaster::SetField1BlankLineEnd(uint32_t line) {
  return vexa::SuccessUnlessFailed(WriteLine(mRaster.field1BlankEnd, line));
}
QazStatus VexaSDIRaster::GetField1BlankLineEnd(uint32_t& line) {
  return vexa::SuccessUnlessFailed(ReadLine(mRaster.field1BlankEnd, line));
}

QazStatus VexaSDIRaster::SetField2BlankLineEnd(uint32_t line) {
  return vexa::SuccessUnlessFailed(WriteLine(mRaster.field2BlankEnd, line));
}
QazStatus VexaSDIRaster::GetField2BlankLineEnd(uint32_t& line) {
  return vexa::SuccessUnlessFailed(ReadLine(mRaster.field2BlankEnd, line));
}

QazStatus VexaSDIRaster::SetFIDTransitionLineLow(uint32_t line) {
  return vexa::SuccessUnlessFailed(WriteLine(mRaster.fieldIDLow, line));
}
QazStatus VexaSDIRaster::GetFIDTransitionLineLow(uint32_t& line) {
  return vexa::SuccessUnlessFailed(ReadLine(mRaster.fieldIDLow, line));
}

QazStatus VexaSDIRaster::SetFIDTransitionLineHigh(uint32_t line) {
  return vexa::SuccessUnlessFailed(WriteLine(mRaster.fieldIDHigh, line));
}
QazStatus VexaSDIRaster::GetFIDTransitionLineHigh(uint32_t& line) {
  return vexa::SuccessUnlessFailed(ReadLine(mRaster.fieldIDHigh, line));
}

QazStatus VexaSDIRaster::SetVideoHCadence(uint32_t cadence) {
  return vexa::SuccessUnlessFailed(mRasterBank.Write(mRaster.hCadence, cadence));
}
QazStatus VexaSDIRaster::GetVideoHCadence(uint32_t& cadence) {
  return vexa::SuccessUnlessFailed(mRasterBank.Read(mRaster.hCadence, cadence));
}

// ProgramRaster leaves both phases alone, so they keep their values when the raster changes.
QazStatus VexaSDIRaster::SetVideoTimingVPhase(uint32_t phase) {
  return vexa::SuccessUnlessFailed(mRasterBank.Write(mRaster.vPhase, phase));
}
QazStatus VexaSDIRaster::GetVideoTimingVPhase(uint32_t& phase) {
  return vexa::SuccessUnlessFailed(mRasterBank.Read(mRaster.vPhase, phase));
}

QazStatus VexaSDIRaster::SetVideoTimingHPhase(uint32_t phase) {
  return vexa::SuccessUnlessFailed(mRasterBank.Write(mRaster.hPhase, phase));
}
QazStatus VexaSDIRaster::GetVideoTimingHPhase(uint32_t& phase) {
  return vexa::SuccessUnlessFailed(mRasterBank.Read(mRaster.hPhase, phase));
}
