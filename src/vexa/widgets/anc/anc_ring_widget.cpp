/*
 * Keeps a ring of equal buffers in card memory for an extractor or an inserter, and the
 * configurations that go with it. A buffer is chosen by way of UpdateBufferNumber: BufferAt does
 * the address arithmetic, the block's own SelectBuffer programs the result, and then the number is
 * stored. A sequence uses the same arithmetic through GetSequenceFrameBuffer, with the slot as the
 * buffer number, but selects nothing.
 */
#include "vexa/widgets/anc/anc_ring_widget.h"

#include "vexa/common/assign.h"
#include "vexa/widgets/anc/anc_extractor_base_widget.h"
#include "vexa/widgets/anc/anc_inserter_base_widget.h"
#include "vexa/widgets/anc/anc_registers.h"

using namespace vexa::anc;
using vexa::Assign;

template <typename Block>
QazStatus VexaAncRingWidget<Block>::BindBothBanks(_VexaFeature registers, _VexaFeature virtualRegisters) {
  VEXA_TRY(this->RequireRegisterBases());
  // The virtual registers are checked before the first bank is bound, because binding them
  // afterwards reports no status that could still undo it.
  if (!this->HasInstance(virtualRegisters)) return QAZ_STATUS_NO_FEATURE;
  VEXA_TRY(this->BindRegisters(registers));
  this->BindVirtualRegisters(virtualRegisters);
  return QAZ_STATUS_SUCCESS;
}

template <typename Block>
auto VexaAncRingWidget<Block>::BufferAt(uint32_t number) const -> Buffer {
  Buffer buffer;
  mAncConfiguration.GetBufferBaseAddress(buffer.whole.address);
  mAncConfiguration.GetBufferSize(buffer.whole.size);
  mAncConfiguration.GetField1Offset(buffer.field1.address);
  mAncConfiguration.GetField1Size(buffer.field1.size);
  mAncConfiguration.GetField2Offset(buffer.field2.address);
  mAncConfiguration.GetField2Size(buffer.field2.size);

  // The field addresses hold offsets until this point, so the whole buffer has to be placed first.
  // With base 0x100000, size 0x2000 and a field 2 offset of 0x1000, buffer 3 starts at 0x106000
  // and its field 2 at 0x107000. The number is not compared with a buffer count here, so it must
  // lie within the ring.
  buffer.whole.address += number * buffer.whole.size;
  buffer.field1.address += buffer.whole.address;
  buffer.field2.address += buffer.whole.address;
  return buffer;
}

template <typename Block>
QazStatus VexaAncRingWidget<Block>::SetConfiguration(const VexaAncBufferConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // The copy has to come first, since BufferAt works from the member. The call below is virtual,
  // so a derived class's UpdateBufferNumber takes over.
  mAncConfiguration = *configuration;
  uint32_t number = 0;
  VEXA_TRY(mAncConfiguration.GetBufferNumber(number));
  return UpdateBufferNumber(number);
}

template <typename Block>
QazStatus VexaAncRingWidget<Block>::GetConfiguration(VexaAncBufferConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY(this->LoadState(&mAncConfiguration, kAncConfiguration));
  return Assign(*configuration, mAncConfiguration);
}

template <typename Block>
QazStatus VexaAncRingWidget<Block>::UpdateBufferNumber(uint32_t number) {
  // The number is recorded and stored only once the block has accepted the buffer, so a failed
  // selection leaves the stored one alone.
  VEXA_TRY(SelectBuffer(BufferAt(number)));
  VEXA_TRY(mAncConfiguration.SetBufferNumber(number));
  return this->StoreState(&mAncConfiguration, kAncConfiguration);
}

template <typename Block>
QazStatus VexaAncRingWidget<Block>::StoreSourceConfiguration() {
  VEXA_TRY(this->StoreState(&mVideoConfiguration, kVideoConfiguration));
  return this->StoreState(&mSDITransport, kSDITransport);
}

template <typename Block>
VexaSDITransport VexaAncRingWidget<Block>::SourceTransport(const VexaVideoConfiguration& configuration,
                                                           const VexaSDITransport* transport) const {
  if (transport != nullptr) return *transport;
  VexaSDITransport source = mSDITransport;
  if (VexaVideoFormat format{}; QazSucceeded(configuration.GetVideoFormat(format))) {
    source.SetDefaultFormat(format, VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown);
  }
  return source;
}

template <typename Block>
QazStatus VexaAncRingWidget<Block>::GetSourceConfiguration(VexaVideoConfiguration* configuration,
                                                           VexaSDITransport* transport) {
  // Both are loaded even if an argument is null, so a call with two nulls still refreshes what
  // this object holds.
  VEXA_TRY(this->LoadState(&mVideoConfiguration, kVideoConfiguration));
  VEXA_TRY(this->LoadState(&mSDITransport, kSDITransport));
  if (configuration != nullptr) *configuration = mVideoConfiguration;
  if (transport != nullptr) *transport = mSDITransport;
  return QAZ_STATUS_SUCCESS;
}

template <typename Block>
QazStatus VexaAncRingWidget<Block>::PrepareSequence(bool capture, bool, uint32_t slotCount) {
  // The slot count is kept only if the direction fits, so a refused sequence does not disturb it.
  return capture == mCaptures ? Assign(mSequenceSlots, slotCount) : QAZ_STATUS_FAIL;
}

template <typename Block>
QazStatus VexaAncRingWidget<Block>::ReleaseSequence(bool capture, bool, uint32_t) {
  return capture == mCaptures ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

template <typename Block>
QazStatus VexaAncRingWidget<Block>::GetSequencePipelineDepth(uint32_t advance, uint32_t& depth) {
  return Assign(depth, advance + 1);
}

template <typename Block>
QazStatus VexaAncRingWidget<Block>::GetSequenceFrameBuffer(uint32_t slot, uint32_t index, uint32_t& address,
                                                           uint32_t& size) {
  if (index != 0) return QAZ_STATUS_BAD_PARAM;
  const CardRange buffer = BufferAt(slot).whole;
  size = buffer.size;
  address = buffer.address;
  return QAZ_STATUS_SUCCESS;
}

// The member bodies are visible only here, so a further kind of block needs its own instantiation
// in this place.
template class VexaAncRingWidget<VexaAncExtractorBaseWidget>;
template class VexaAncRingWidget<VexaAncInserterBaseWidget>;
