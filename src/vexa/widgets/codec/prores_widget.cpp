/*
 * Reads and writes the registers that ProRes codec blocks have in common: capabilities, revisions,
 * memory enables and the slice layout of the DCT engines. The per-engine setters and getters name
 * a field and leave the rest to WriteEngine and ReadEngine, which check the engine against
 * mEngineCount and move the field to that engine's registers. ProgramEngines uses the same setters
 * to load the layout of a standard from VexaProResStandardInfo. Initialize sets mEngineCount, so
 * before it ProgramEngines writes nothing and per-engine calls give QAZ_STATUS_RANGE.
 */
#include "vexa/widgets/codec/prores_widget.h"

#include <type_traits>

#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/widgets/codec/prores_registers.h"

using namespace vexa::prores;
using Info = VexaProResStandardInfo;

QazStatus VexaProResWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  // The base class goes first: if it fails, mEngineCount keeps its old value, 0 on a first
  // attempt.
  VEXA_TRY(VexaCodecWidget::Initialize(control, instance));
  mEngineCount = Info::GetNumDCTEngines();
  return QAZ_STATUS_SUCCESS;
}

bool VexaProResWidget::Is444(VexaProResQuality quality) {
  return vexa::IsOneOf(quality, VEXA_ProResQuality_444, VEXA_ProResQuality_XQ);
}

bool VexaProResWidget::HasCapability(const vexa::Field& capability) {
  uint32_t word = 0;
  // The word is unpacked only after a successful read, so a failed read counts as a missing
  // capability.
  return QazSucceeded(mBank.Read(kCapabilities, word)) && capability.Unpack(word) != 0;
}

// Answers without reading a register, unlike the two capabilities below.
bool VexaProResWidget::CanDoHD() { return true; }
bool VexaProResWidget::CanDoHighFrameRate() { return HasCapability(kCanDoHighRate); }
bool VexaProResWidget::CanDoQuadHD() { return HasCapability(kCanDoQuad); }

QazStatus VexaProResWidget::GetWidgetRevision(uint32_t& revision) {
  return GetterAnswer(NumberBank().Read(kWidgetRevision, revision));
}
QazStatus VexaProResWidget::GetAPIRevision(uint32_t& revision) {
  return GetterAnswer(NumberBank().Read(kApiRevision, revision));
}

QazStatus VexaProResWidget::SetBitstreamMemoryEnable(bool enabled) { return mBank.Write(kBitstreamMemory, enabled); }
QazStatus VexaProResWidget::GetBitstreamMemoryEnable(bool& enabled) {
  return GetterAnswer(mBank.Read(kBitstreamMemory, enabled));
}

QazStatus VexaProResWidget::WriteEnable(bool enabled) {
  // Both enables go out in one call. SetBitstreamMemoryEnable changes the first alone, and
  // ReadEnable then answers by the two together.
  return mBank.WriteTogether({{kBitstreamMemory, enabled}, {kEngineMemory, enabled}});
}

QazStatus VexaProResWidget::ReadEnable(bool& enabled) {
  uint32_t word = 0;
  const QazStatus status = mBank.Read(kControl, word);
  // On means both are on: bitstream 1 with engines 0 reads as false. After a failed read `enabled`
  // keeps the caller's value.
  if (QazSucceeded(status)) enabled = kBitstreamMemory.Unpack(word) != 0 && kEngineMemory.Unpack(word) != 0;
  return GetterAnswer(status);
}

uint32_t VexaProResWidget::GetNumDCTEngines() { return mEngineCount; }

// Stops at the first write that fails, leaving the engines before it programmed. An engine's
// memory enable comes last, so it is not touched unless the engine's whole slice layout was
// written.
QazStatus VexaProResWidget::ProgramEngines(VexaProResStandard standard) {
  for (uint32_t engine = 0; engine < mEngineCount; ++engine) {
    VEXA_TRY(SetDCTStartSlice(engine, Info::GetStartSliceNumber(engine, standard)));
    VEXA_TRY(SetDCTEndSlice(engine, Info::GetEndSliceNumber(engine, standard)));
    VEXA_TRY(SetDCTSliceLineIncrement(engine, Info::GetSliceLineIncrement(engine, standard)));
    VEXA_TRY(SetDCTSliceLinePitch(engine, Info::GetSliceLinePitch(engine, standard)));
    VEXA_TRY(SetDCTField1Repeats(engine, Info::GetField1Repeats(engine, standard)));
    VEXA_TRY(SetDCTStartHalfSlice(engine, Info::GetStartOnHalfSlice(engine, standard) != 0));
    VEXA_TRY(SetDCTEndHalfSlice(engine, Info::GetEndOnHalfSlice(engine, standard) != 0));
    VEXA_TRY(SetDCTMemoryEnable(engine, Info::GetMemoryEnable(engine, standard) != 0));
  }
  return QAZ_STATUS_SUCCESS;
}

void VexaProResWidget::DescribeEngines() {
  // Takes the count from Info and not from mEngineCount, so the description does not depend on
  // Initialize.
  for (uint32_t engine = 0; engine < Info::GetNumDCTEngines(); ++engine) {
    const uint32_t offset = engine * kEngineStride;
    // Names count from 1 although engines count from 0: engine 0 is "DCT1Slice" at offset 0,
    // engine 1 is "DCT2Slice" at one kEngineStride.
    Describe(kDctSlice.Moved(offset).Named(vexa::Format("DCT%uSlice", engine + 1).c_str()), {kStartSlice, kEndSlice});
    Describe(kDctControl.Moved(offset).Named(vexa::Format("DCT%uControl", engine + 1).c_str()),
             {kDctMemory, kStartHalfSlice, kEndHalfSlice, kField1Repeats, kLinePitch, kLineIncrement});
  }
}

QazStatus VexaProResWidget::WriteEngine(uint32_t engine, const vexa::Field& field, uint32_t value) {
  // The check comes before the move, so a wrong engine cannot reach registers beyond the last one.
  // With four engines, 3 is written and 4 is refused.
  return engine < mEngineCount ? mBank.Write(field.Moved(engine * kEngineStride), value) : QAZ_STATUS_RANGE;
}

template <typename Value>
QazStatus VexaProResWidget::ReadEngine(uint32_t engine, const vexa::Field& field, Value& value) {
  if (engine >= mEngineCount) return QAZ_STATUS_RANGE;
  // The type of the caller's variable picks the bank: a bool is read through mBank and a number
  // through NumberBank(), as the revisions are.
  const vexa::RegisterBank bank = std::is_same_v<Value, bool> ? mBank : NumberBank();
  return GetterAnswer(bank.Read(field.Moved(engine * kEngineStride), value));
}

QazStatus VexaProResWidget::SetDCTStartSlice(uint32_t engine, uint32_t slice) {
  return WriteEngine(engine, kStartSlice, slice);
}

QazStatus VexaProResWidget::GetDCTStartSlice(uint32_t engine, uint32_t& slice) {
  return ReadEngine(engine, kStartSlice, slice);
}

QazStatus VexaProResWidget::SetDCTEndSlice(uint32_t engine, uint32_t slice) {
  return WriteEngine(engine, kEndSlice, slice);
}

QazStatus VexaProResWidget::GetDCTEndSlice(uint32_t engine, uint32_t& slice) {
  return ReadEngine(engine, kEndSlice, slice);
}

QazStatus VexaProResWidget::SetDCTSliceLineIncrement(uint32_t engine, uint32_t slices) {
  return WriteEngine(engine, kLineIncrement, slices);
}

QazStatus VexaProResWidget::GetDCTSliceLineIncrement(uint32_t engine, uint32_t& slices) {
  return ReadEngine(engine, kLineIncrement, slices);
}

QazStatus VexaProResWidget::SetDCTSliceLinePitch(uint32_t engine, uint32_t slices) {
  return WriteEngine(engine, kLinePitch, slices);
}

QazStatus VexaProResWidget::GetDCTSliceLinePitch(uint32_t engine, uint32_t& slices) {
  return ReadEngine(engine, kLinePitch, slices);
}

QazStatus VexaProResWidget::SetDCTField1Repeats(uint32_t engine, uint32_t repeats) {
  return WriteEngine(engine, kField1Repeats, repeats);
}

QazStatus VexaProResWidget::GetDCTField1Repeats(uint32_t engine, uint32_t& repeats) {
  return ReadEngine(engine, kField1Repeats, repeats);
}

QazStatus VexaProResWidget::SetDCTStartHalfSlice(uint32_t engine, bool half) {
  // The flag widens to 0 or 1 for WriteEngine. The getter must keep its bool reference, since that
  // type decides which bank ReadEngine uses.
  return WriteEngine(engine, kStartHalfSlice, half);
}

QazStatus VexaProResWidget::GetDCTStartHalfSlice(uint32_t engine, bool& half) {
  return ReadEngine(engine, kStartHalfSlice, half);
}

QazStatus VexaProResWidget::SetDCTEndHalfSlice(uint32_t engine, bool half) {
  return WriteEngine(engine, kEndHalfSlice, half);
}

QazStatus VexaProResWidget::GetDCTEndHalfSlice(uint32_t engine, bool& half) {
  return ReadEngine(engine, kEndHalfSlice, half);
}

QazStatus VexaProResWidget::SetDCTMemoryEnable(uint32_t engine, bool enabled) {
  return WriteEngine(engine, kDctMemory, enabled);
}

QazStatus VexaProResWidget::GetDCTMemoryEnable(uint32_t engine, bool& enabled) {
  return ReadEngine(engine, kDctMemory, enabled);
}
