/*
 * Writes a frame's ancillary packets to card memory at each matching interrupt and holds back
 * their byte counts until the next one. The source supplies the packets, the control register
 * decides which fields are stored, and Store filters them and fits them into the buffer that the
 * start and end registers describe.
 */
#include "sim/models/anc_extractor.h"

#include <algorithm>
#include <utility>

#include "sim/board.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kControl = 0, kField1Start = 1, kField2Start = 3, kField1Count = 7, kField2Count = 8;
constexpr uint32_t kIgnoreList = 12, kIgnoreRegisters = 5;
constexpr uint32_t kProgressive = 1u << 16, kMemoryOff = 1u << 28;
constexpr uint32_t kMaxCount = 0xFFFF, kOverflow = 1u << 28;

}  // namespace

AncExtractor::AncExtractor(Board& board, uint32_t base, uint64_t interruptBits)
    : Model(board), mBase(base), mBits(interruptBits) {}

void AncExtractor::SetPackets(AncFrame frame) {
  SetSource([frame = std::move(frame)] { return frame; });
}

void AncExtractor::SetSource(std::function<AncFrame()> source) {
  const auto lock = mBoard.Lock();
  mSource = std::move(source);
}

void AncExtractor::OnInterrupt(uint64_t bits) {
  if ((bits & mBits) == 0) return;
  // Leaves zero behind, so a frame that stores nothing, or no second field, reports zero at the
  // next interrupt.
  mBoard.SetRegister(mBase + kField1Count, std::exchange(mField1Count, 0));
  mBoard.SetRegister(mBase + kField2Count, std::exchange(mField2Count, 0));
  if (!mSource) return;

  const AncFrame frame = mSource();
  const uint32_t control = mBoard.Register(mBase + kControl);
  if (control & kMemoryOff) return;
  mField1Count = Store(frame.field1, kField1Start, control);
  if (!(control & kProgressive)) mField2Count = Store(frame.field2, kField2Start, control);
}

std::vector<uint8_t> AncExtractor::IgnoredDIDs() const {
  std::vector<uint8_t> dids;
  for (uint32_t word : mBoard.Registers(mBase + kIgnoreList, kIgnoreRegisters)) {
    // Four DIDs to a register, lowest byte first; zero bytes are empty places, so 0x00610060 gives
    // 0x60 and 0x61.
    for (; word != 0; word >>= 8) dids.push_back(static_cast<uint8_t>(word));
  }
  std::erase(dids, 0);
  return dids;
}

// The end register follows the start register and names the last byte that may be written.
uint32_t AncExtractor::Store(std::span<const uint8_t> field, uint32_t startRegister, uint32_t control) {
  const uint32_t start = mBoard.Register(mBase + startRegister);
  const uint32_t end = mBoard.Register(mBase + startRegister + 1);
  // The end is inclusive: 0x100 to 0x1FF leaves room for 256 bytes. The cap keeps the count clear
  // of the overflow flag.
  const size_t room = start > end ? 0 : std::min(end - start + 1, kMaxCount);

  const std::vector<uint8_t> packets = PassPackets(field, control, IgnoredDIDs());
  const size_t size = std::min(packets.size(), room);
  mBoard.WriteMemory(start, std::span(packets).first(size));
  return static_cast<uint32_t>(size) | (size < packets.size() ? kOverflow : 0);
}

}  // namespace vexa::sim
