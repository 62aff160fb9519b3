#include <algorithm>
#include <span>
#include <utility>

#include "vexa/device/tracks/task_builder.h"
#include "vexa/widgets/scaling/scaler_4k_registers.h"
#include "vexa/widgets/scaling/scaler_4k_widget.h"

using namespace vexa::scaler_4k;
using vexa::AsEffect;
using vexa::WriteTask;

namespace {

using Task = _VexaRegSequenceTask;

// In frames before the effect's own. The picture passes the vertical scalers a frame before the horizontal ones.
constexpr uint32_t kVerticalLead = 2;
constexpr uint32_t kHorizontalLead = 1;

constexpr uint32_t kRasterTasks = kFpgaCount * std::tuple_size_v<ScalerElementDvr::Registers>;
constexpr uint32_t kCropTasks = std::tuple_size_v<VexaScaler4KConfiguration::VirtualRegs>;
constexpr uint32_t kBankTasks = 2;

Task* AppendWrites(Task* tasks, uint32_t frame, std::span<const ScalerRegisterPair> pairs) {
  for (const auto& [reg, value] : pairs) *tasks++ = AsEffect(WriteTask(frame, reg, value));
  return tasks;
}

// Fills the bank that is not `playing`, and switches to it.
Task* AppendLoad(Task* tasks, uint32_t frame, VexaScaler1DCT& scaler, uint32_t playing, uint32_t tableBase,
                 std::span<const tblElement> table) {
  uint32_t base = 0;
  uint32_t control = 0;
  uint32_t unused = 0;
  scaler.GetRegisterOffsets(base, control, unused, unused, unused, unused, unused);

  const uint32_t spare = OtherBank(playing);
  const auto play = [&](uint32_t bank) {
    return AsEffect(WriteTask(frame, base + control + kGlobalControl.offset,
                              kWriteBank.Pack(spare) | kPlayoutBank.Pack(bank),
                              kWriteBank.Mask() | kPlayoutBank.Mask()));
  };
  *tasks++ = play(playing);
  for (const auto& [offset, value] : table) *tasks++ = AsEffect(WriteTask(frame, tableBase + offset, value));
  *tasks++ = play(spare);
  return tasks;
}

}  // namespace

QazStatus VexaScaler4kWidget::PrepareSequence(bool /*widgetSetup*/, uint32_t /*slotCount*/) {
  const QazAutoLock lock(&mLock);
  VEXA_TRY(mScalers[kLH].GetCoeffPlayoutBank(mSequenceBank));
  ++mSequenceCount;
  for (VexaScaler1DCT& scaler : mScalers) scaler.useSequencer(true);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler4kWidget::ReleaseSequence(bool /*widgetSetup*/, uint32_t /*slotCount*/) {
  const QazAutoLock lock(&mLock);
  if (InSequence()) --mSequenceCount;
  if (InSequence()) return QAZ_STATUS_SUCCESS;
  for (VexaScaler1DCT& scaler : mScalers) scaler.useSequencer(false);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler4kWidget::GetSequencePipelineDepth(uint32_t advance, uint32_t& depth) {
  depth = advance + kVerticalLead;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler4kWidget::GetSequenceNumTasks(uint32_t& count) {
  const QazAutoLock lock(&mLock);
  tblElement* table = nullptr;
  uint32_t tableSize = 0;
  VEXA_TRY(mCoeffGen.getVCoefficients(table, tableSize));
  mNumTasks = kRasterTasks + kCropTasks + 2 * (tableSize + kBankTasks);
  count = mNumTasks;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler4kWidget::InitializeSequenceTasks(uint32_t /*slot*/, uint32_t /*advance*/, Task* /*tasks*/) {
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler4kWidget::WriteSequenceTasks(uint32_t /*slot*/, uint32_t advance, Task* tasks) {
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  const QazAutoLock lock(&mLock);
  std::fill_n(tasks, mNumTasks, Task{});
  tasks = WriteScalerTasks(advance, tasks);
  tasks = WriteVirtualTasks(advance, tasks);
  if (std::exchange(mCoeffsPending, false)) WriteCoeffTasks(advance, tasks);
  return QAZ_STATUS_SUCCESS;
}

Task* VexaScaler4kWidget::WriteScalerTasks(uint32_t advance, Task* tasks) {
  if (tasks == nullptr) return nullptr;
  if (!mConfigurationKept) return tasks + kRasterTasks;
  for (const Fpga fpga : {kLH, kRH, kTH, kBH}) {
    const uint32_t lead = fpga < kTH ? kVerticalLead : kHorizontalLead;
    tasks = AppendWrites(tasks, advance + lead, mScalers[fpga].GetPairTable());
  }
  return tasks;
}

Task* VexaScaler4kWidget::WriteVirtualTasks(uint32_t advance, Task* tasks) {
  if (tasks == nullptr) return nullptr;
  return mConfigurationKept ? AppendWrites(tasks, advance + kVerticalLead, mVirtualShadow) : tasks + kCropTasks;
}

Task* VexaScaler4kWidget::WriteCoeffTasks(uint32_t advance, Task* tasks) {
  tblElement* vertical = nullptr;
  tblElement* horizontal = nullptr;
  uint32_t size = 0;
  if (tasks == nullptr || QazFailed(mCoeffGen.getVCoefficients(vertical, size)) ||
      QazFailed(mCoeffGen.getHCoefficients(horizontal, size))) {
    return tasks;
  }

  const uint32_t playing = std::exchange(mSequenceBank, OtherBank(mSequenceBank));
  tasks =
      AppendLoad(tasks, advance + kVerticalLead, mScalers[kLH], playing, mCoeffGen.getVTableBase(), {vertical, size});
  return AppendLoad(tasks, advance + kHorizontalLead, mScalers[kTH], playing, mCoeffGen.getHTableBase(),
                    {horizontal, size});
}
