/*
 * Keeps a codec block's configuration as a working copy in the object and a stored copy in virtual
 * registers, and derives from it the card address of a coded frame. Getting the configuration
 * refreshes the working copy from the stored one. Choosing a buffer edits the working copy, writes
 * the buffer's address to the block and then stores the result. Sequence calls use the working
 * copy without loading the stored one, and here make one address write per slot.
 */
#include "vexa/widgets/codec/codec_widget.h"

#include "vexa/device/tracks/task_builder.h"

namespace {

constexpr vexa::Register kConfiguration = vexa::Register{0, "CodecConfiguration"}.Virtual();
constexpr uint32_t kDefaultBufferSize = 4 * 1024 * 1024;

}  // namespace

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(RequireRegisterBases());
  // Without the virtual registers there is nowhere to store the configuration, so the widget gives
  // up before it binds the block's own registers.
  if (!HasInstance(mBlock.virtualRegisters)) return QAZ_STATUS_NO_FEATURE;
  VEXA_TRY(BindRegisters(mBlock.registers));
  BindVirtualRegisters(mBlock.virtualRegisters);
  return QAZ_STATUS_SUCCESS;
}

template <typename Configuration>
Configuration VexaCodecWidget<Configuration>::WorkingCopy() {
  const QazAutoLock lock(&mConfigurationLock);
  return mConfiguration;
}

template <typename Configuration>
void VexaCodecWidget<Configuration>::SetWorkingCopy(const Configuration& configuration) {
  const QazAutoLock lock(&mConfigurationLock);
  mConfiguration = configuration;
}

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::LoadWorkingCopy(Configuration& loaded) {
  // Loads into a local first, so a failed load leaves both the working copy and `loaded` as they
  // were, and the lock is not held during the register access.
  Configuration stored;
  VEXA_TRY(LoadState(&stored, kConfiguration));
  SetWorkingCopy(stored);
  loaded = stored;
  return QAZ_STATUS_SUCCESS;
}

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::GetConfiguration(Configuration* configuration) {
  return configuration != nullptr ? LoadWorkingCopy(*configuration) : QAZ_STATUS_NULL;
}

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::LoadVideoFormat(VexaVideoFormat& format) {
  Configuration stored;
  VEXA_TRY(LoadWorkingCopy(stored));
  return stored.GetVideoFormat(format);
}

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::SelectConfiguredBuffer() {
  uint32_t number = 0;
  // UpdateFrameBufferNumber writes the address and stores the configuration, so the working copy
  // must be set before this call.
  VEXA_TRY(WorkingCopy().GetFrameBufferNumber(number));
  return UpdateFrameBufferNumber(number);
}

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::UpdateFrameBufferNumber(uint32_t number) {
  Configuration configuration = WorkingCopy();
  VEXA_TRY(configuration.SetFrameBufferNumber(number));
  SetWorkingCopy(configuration);

  uint32_t base = 0;
  uint32_t size = 0;
  VEXA_TRY(configuration.GetFrameBufferBaseAddress(base));
  VEXA_TRY(configuration.GetFrameBufferSize(size));
  // With base 0x10000000, size 0 and number 3 the address is 0x10000000 + 3 * 0x400000 =
  // 0x10C00000. Storing comes after this write, so if it fails the stored configuration stays as
  // it was.
  VEXA_TRY(SetFrameBufferAddress(base + number * (size != 0 ? size : kDefaultBufferSize)));
  VEXA_TRY(StoreState(&configuration, kConfiguration));
  return QAZ_STATUS_SUCCESS;
}

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::SetFrameBufferAddress(uint32_t address) {
  return mBank.Write(mBlock.frameAddress, address);
}

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::GetFrameBufferAddress(uint32_t& address) {
  return GetterAnswer(NumberBank().Read(mBlock.frameAddress, address));
}

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::PrepareSequence(bool capture, bool, uint32_t slotCount) {
  return capture == mBlock.captures ? vexa::Assign(mSequenceSlots, slotCount) : QAZ_STATUS_FAIL;
}

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::ReleaseSequence(bool capture, bool, uint32_t) {
  return capture == mBlock.captures ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::GetSequenceNumTasks(uint32_t& count) {
  return vexa::Assign(count, 1);
}

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::GetSequencePipelineDepth(uint32_t advance, uint32_t& depth) {
  // The same `advance + 1` goes into the task that WriteAddressTask builds, so the two must change
  // together: an advance of 2 gives a depth of 3.
  return vexa::Assign(depth, advance + 1);
}

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::InitializeSequenceTasks(uint32_t slot, uint32_t advance,
                                                                  _VexaRegSequenceTask* tasks) {
  return WriteAddressTask(slot, advance, 0, tasks);
}

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::WriteAddressTask(uint32_t slot, uint32_t advance, uint32_t offset,
                                                           _VexaRegSequenceTask* task) {
  if (task == nullptr) return QAZ_STATUS_NULL;
  uint32_t address = 0;
  uint32_t size = 0;
  VEXA_TRY(GetSequenceFrameBuffer(slot, 0, address, size));
  vexa::StoreKeepingResult(*task, vexa::WriteTask(advance + 1, mBank, mBlock.frameAddress, address + offset));
  return QAZ_STATUS_SUCCESS;
}

template <typename Configuration>
QazStatus VexaCodecWidget<Configuration>::GetSequenceFrameBuffer(uint32_t slot, uint32_t index, uint32_t& address,
                                                                 uint32_t& size) {
  if (index != 0) return QAZ_STATUS_BAD_PARAM;
  // One copy serves both reads, so size and base belong together even if another thread replaces
  // the configuration meanwhile. Base 0x8000000, size 0x200000 and slot 3 give 0x8600000.
  Configuration configuration = WorkingCopy();
  uint32_t base = 0;
  VEXA_TRY(configuration.GetFrameBufferSize(size));
  VEXA_TRY(configuration.GetFrameBufferBaseAddress(base));
  return vexa::Assign(address, base + slot * size);
}

template <typename Configuration>
void VexaCodecWidget<Configuration>::DescribeConfiguration() {
  Describe(kConfiguration);
}

// The member bodies are visible here alone and the header declares these instances extern, so a
// further configuration type needs a line in both places.
template class VexaCodecWidget<VexaDNxcodecConfiguration>;
template class VexaCodecWidget<VexaProResCodecConfiguration>;
