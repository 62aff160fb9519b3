/*
 * Stands in for video input and output with numbered pictures that can be recognised byte by byte.
 * At each matching interrupt the mode bits decide whether a picture is drawn into card memory or
 * read from it and identified. DrawPicture and PictureNumber share one formula, so a picture that
 * was moved intact gives back its number.
 */
#include "sim/models/frame_buffer.h"

#include <utility>

#include "sim/board.h"
#include "vexa/common/big_endian.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kField1StartAddress = 2, kControl = 10;
constexpr uint32_t kModeMask = 0x3, kDisplay = 0, kCapture = 1;

constexpr size_t kWordSize = sizeof(uint32_t);

// The first word is the number. The odd step keeps all words of a picture apart, and blank memory from being one.
constexpr uint8_t PictureByte(uint32_t number, size_t index) {
  constexpr uint32_t kStep = 0x9E3779B1;
  const uint32_t word = number + static_cast<uint32_t>(index / kWordSize) * kStep;
  // Words are stored most significant byte first. In picture 5 the second word is 5 + 0x9E3779B1 =
  // 0x9E3779B6, so the byte at index 4 is 0x9E.
  return static_cast<uint8_t>(word >> 8 * (kWordSize - 1 - index % kWordSize));
}

}  // namespace

void DrawPicture(uint32_t number, std::span<uint8_t> bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = PictureByte(number, i);
}

std::optional<uint32_t> PictureNumber(std::span<const uint8_t> bytes) {
  // The first word matches whatever it holds, since the number is taken from it. It takes a second
  // word to tell a picture from other data.
  if (bytes.size() < 2 * kWordSize) return std::nullopt;
  const auto number = LoadBigEndian<uint32_t>(bytes.data());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != PictureByte(number, i)) return std::nullopt;
  }
  return number;
}

FrameBuffer::FrameBuffer(Board& board, uint32_t base, uint64_t interruptBits)
    : Model(board), mBase(base), mBits(interruptBits) {}

void FrameBuffer::SetPictureSize(size_t bytes) {
  const auto lock = mBoard.Lock();
  mPictureSize = bytes;
}

uint32_t FrameBuffer::NextInputPicture() const {
  const auto lock = mBoard.Lock();
  return mNextInputPicture;
}

std::vector<std::optional<uint32_t>> FrameBuffer::TakePlayed() {
  const auto lock = mBoard.Lock();
  return std::exchange(mPlayed, {});
}

void FrameBuffer::OnInterrupt(uint64_t bits) {
  if ((bits & mBits) == 0) return;
  // Counting comes before the checks, so the input runs on during playback, in the other modes and
  // without a picture size.
  const uint32_t number = mNextInputPicture++;
  if (mPictureSize == 0) return;

  const uint32_t address = mBoard.Register(mBase + kField1StartAddress);
  const uint32_t mode = mBoard.Register(mBase + kControl) & kModeMask;
  // An unrecognised picture still adds an empty entry, which keeps the list in step with the
  // interrupts.
  if (mode == kDisplay) mPlayed.push_back(PictureNumber(mBoard.ReadMemory(address, mPictureSize)));
  if (mode == kCapture) {
    std::vector<uint8_t> picture(mPictureSize);
    DrawPicture(number, picture);
    mBoard.WriteMemory(address, picture);
  }
}

}  // namespace vexa::sim
