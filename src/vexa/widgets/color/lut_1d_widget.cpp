/*
 * Loads look-up tables into the block entry by entry and chooses which bank the picture passes
 * through. Initialize reads the block's sizes once, and the later range checks and entry addresses
 * rely on them, so it must succeed first. A load goes through BeginLoad, which checks the channel
 * and selects the write bank, and then through WriteEntry for each value. A whole table is also
 * scaled to the block's size on the way. VexaLUTConfiguration::WriteLUT puts these steps together
 * to replace three tables out of sight and then show them.
 */
#include "vexa/widgets/color/lut_1d_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/color/lut_configuration.h"
#include "vexa/widgets/color/lut_1d_registers.h"

using namespace vexa::lut_1d;

namespace {

// A table has 2^down times, or one 2^up-th of, the levels of the block. One of the two is 0.
struct Scaling {
  uint32_t down = 0;
  uint32_t up = 0;
};

// Finds the shift that turns the table's number of levels into the block's number of entries. With
// 1024 entries, 4096 levels give down = 2, 256 levels give up = 2, and 1024 levels give 0 for
// both. Without a match the result is empty, and LoadLUT refuses the table.
std::optional<Scaling> ScalingOf(int32_t levels, int32_t entries) {
  for (uint32_t shift = 0; shift < 32; ++shift) {
    if (levels >> shift == entries) return Scaling{.down = shift};
    if (levels << shift == entries) return Scaling{.up = shift};
  }
  return std::nullopt;
}

}  // namespace

QazStatus VexaLUT1DWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  for (const _VexaFeature feature :
       {VEXA_Feature_LUT1DWidget, VEXA_Feature_LUT1DTable, VEXA_Feature_LUT1DWidget_NumLUTs,
        VEXA_Feature_LUT1DWidget_NumChannels, VEXA_Feature_LUT1DWidget_NumEntries}) {
    // Checked before the sizes below are read, so that a device without one of these features
    // fails here and not with a size that means nothing.
    if (!HasInstance(feature)) return QAZ_STATUS_NO_FEATURE;
  }

  // Control registers and table entries are reached through separate register banks, so an entry's
  // address starts from 0 in mTable.
  mBank = BankOf(VEXA_Feature_LUT1DWidget);
  mTable = BankOf(VEXA_Feature_LUT1DTable);
  mBanks = FeatureValue(VEXA_Feature_LUT1DWidget_NumLUTs, instance);
  mChannels = FeatureValue(VEXA_Feature_LUT1DWidget_NumChannels, instance);
  mEntries = FeatureValue(VEXA_Feature_LUT1DWidget_NumEntries, instance);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLUT1DWidget::GetNumberOfBanks(uint32_t& count) { return vexa::Assign(count, mBanks); }
QazStatus VexaLUT1DWidget::GetNumberOfChannels(uint32_t& count) { return vexa::Assign(count, mChannels); }
QazStatus VexaLUT1DWidget::GetNumberOfEntries(uint32_t& count) { return vexa::Assign(count, mEntries); }

QazStatus VexaLUT1DWidget::SetOutputBank(uint32_t bank) {
  return bank < mBanks ? vexa::SuccessUnlessFailed(mBank.WriteTogether({{kOutputBank, bank}})) : QAZ_STATUS_RANGE;
}

QazStatus VexaLUT1DWidget::GetOutputBank(uint32_t& bank) {
  uint32_t control = 0;
  VEXA_TRY(mBank.Read(kControl, control));
  return vexa::Assign(bank, kOutputBank.Unpack(control));
}

QazStatus VexaLUT1DWidget::SetWriteBank(uint32_t bank) {
  return bank < mBanks ? vexa::SuccessUnlessFailed(mBank.WriteTogether({{kWriteBank, bank}})) : QAZ_STATUS_RANGE;
}

// Must precede WriteEntry, which checks neither bank nor channel. The channel is tested first, so
// a bad one leaves the write bank as it was.
QazStatus VexaLUT1DWidget::BeginLoad(uint32_t bank, uint32_t channel) {
  return channel < mChannels ? SetWriteBank(bank) : QAZ_STATUS_RANGE;
}

// Channels lie one after another in the table: with 1024 entries, entry 5 of channel 2 is at 2 *
// 1024 + 5 = 2053. The bank is no part of the address; the write bank selected beforehand decides
// it.
QazStatus VexaLUT1DWidget::WriteEntry(uint32_t channel, uint32_t index, int32_t value) {
  return mTable.Write(vexa::Unlisted(channel * mEntries + index), value);
}

QazStatus VexaLUT1DWidget::LoadUnityLUT(uint32_t bank, uint32_t channel) {
  VEXA_TRY(BeginLoad(bank, channel));
  // Each entry holds its own index, so a level comes out unchanged. A failed write ends the loop
  // and leaves the earlier entries in place.
  for (uint32_t i = 0; i < mEntries; ++i) VEXA_TRY(WriteEntry(channel, i, static_cast<int32_t>(i)));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLUT1DWidget::LoadLUT(uint32_t bank, uint32_t channel, uint32_t index, int16_t value) {
  // The qualified name keeps this call on the version below even where a derived class overrides
  // it.
  return VexaLUT1DWidget::LoadLUT(bank, channel, index, 1, &value);
}

QazStatus VexaLUT1DWidget::LoadLUT(uint32_t bank, uint32_t channel, uint32_t start, uint32_t count, int16_t* values) {
  if (values == nullptr) return QAZ_STATUS_NULL;
  // Added in 64 bits because start + count could wrap in 32: 4294967295 + 2 would become 1 and
  // pass. A count of 0 passes if start is at most mEntries, and then only selects the write bank.
  if (uint64_t{start} + count > mEntries) return QAZ_STATUS_RANGE;
  VEXA_TRY(BeginLoad(bank, channel));
  for (uint32_t i = 0; i < count; ++i) VEXA_TRY(WriteEntry(channel, start + i, values[i]));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLUT1DWidget::LoadLUT(uint32_t bank, uint32_t channel, VexaVideoLut* lut) {
  if (lut == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY(BeginLoad(bank, channel));

  int32_t max = 0;
  int32_t min = 0;
  VEXA_TRY(lut->GetMaxMinInputLevel(max, min));
  // The highest level is one less than the number of levels, and the 64-bit sum keeps the addition
  // itself from overflowing.
  const auto scaling = ScalingOf(static_cast<int32_t>(int64_t{max} + 1), static_cast<int32_t>(mEntries));
  if (min != 0 || !scaling) return QAZ_STATUS_RANGE;

  for (uint32_t i = 0; i < mEntries; ++i) {
    int32_t value = 0;
    // One of the two shifts is 0, so the index is either spread out or repeated. With down = 2,
    // entry 3 takes level 12; with up = 2, entries 4 to 7 all take level 1.
    VEXA_TRY(lut->GetLUTValueForInputLevel(static_cast<int32_t>(i << scaling->down >> scaling->up), value));
    // Values are scaled the same way as levels: with down = 2, 4095 becomes 1023; with up = 2, 255
    // becomes 1020.
    VEXA_TRY(WriteEntry(channel, i, value >> scaling->down << scaling->up));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLUT1DWidget::SetVideoSource(VexaVideoSource source) { return WriteSource(kInput.source, source); }
QazStatus VexaLUT1DWidget::GetVideoSource(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kInput.source, source);
}

QazStatus VexaLUT1DWidget::BuildRegisterIndex() {
  Describe(kControl, {kOutputBank, kWriteBank});
  Describe(kInput.reg, {kInput.source});
  for (const vexa::Register& state : kChannelStates) Describe(state);
  return QAZ_STATUS_SUCCESS;
}

// Defined here because the layer of VexaLUTConfiguration includes no widget.
QazStatus VexaLUTConfiguration::WriteLUT(VexaLUT1DWidget* block, VexaVideoLut& table0, VexaVideoLut& table1,
                                         VexaVideoLut& table2) {
  if (block == nullptr) return QAZ_STATUS_NULL;
  uint32_t shown = 0;
  VEXA_TRY(block->GetOutputBank(shown));

  // Picks the bank that is not on output. On a block with a single bank this gives 1, which the
  // first load refuses with QAZ_STATUS_RANGE before it writes an entry.
  const uint32_t idle = shown == 0 ? 1 : 0;
  VEXA_TRY(block->LoadLUT(idle, 0, &table0));
  VEXA_TRY(block->LoadLUT(idle, 1, &table1));
  VEXA_TRY(block->LoadLUT(idle, 2, &table2));
  // Comes last, so that the picture moves to the new tables only once all three are loaded. If a
  // load fails, the old bank stays on output.
  VEXA_TRY(block->SetOutputBank(idle));
  return QAZ_STATUS_SUCCESS;
}
