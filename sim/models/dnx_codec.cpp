/*
 * Records the table words sent to a decoder and an encoder and reports when a load is done.
 * Raising the enable bit in a coder's control register starts an empty table, words at its port
 * are kept while the bit is set, and clearing it marks the load as done. The tables stay available
 * until the next load starts.
 */
#include "sim/models/dnx_codec.h"

#include "sim/board.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kControl = 4, kDebugStatus2 = 10;
constexpr uint32_t kEncoderControl = 0x10001, kEncoderTablePort = 0x10008;
constexpr uint32_t kDecoderControl = 0x14001, kDecoderTablePort = 0x14005;
constexpr uint32_t kResetDone = 1, kLoadEnable = 1, kLoadDone = 2;
constexpr uint32_t kReadbackShift = 12, kChannelCount = 4;

}  // namespace

DnxCodec::DnxCodec(Board& board, uint32_t base)
    : Model(board),
      mBase(base),
      mDecoder{base + kDecoderControl, base + kDecoderTablePort},
      mEncoder{base + kEncoderControl, base + kEncoderTablePort} {
  board.SetBits(base + kDebugStatus2, kResetDone, kResetDone);
  for (const uint32_t reg : {mDecoder.control, mDecoder.tablePort, mEncoder.control, mEncoder.tablePort}) Watch(reg);
}

std::vector<uint32_t> DnxCodec::DecoderTableWords() const {
  const auto lock = mBoard.Lock();
  return mDecoder.tableWords;
}

std::vector<uint32_t> DnxCodec::EncoderTableWords() const {
  const auto lock = mBoard.Lock();
  return mEncoder.tableWords;
}

uint32_t DnxCodec::OnRead(const RegisterRead& read) {
  const bool decoder = read.reg == mDecoder.control;
  if (!decoder && read.reg != mEncoder.control) return read.value;

  uint32_t& doneChannels = (decoder ? mDecoder : mEncoder).doneChannels;
  // The decoder reports one channel at a time, picked by the block's control register: 0x2000
  // there selects channel 2. The encoder reports channel 0.
  const uint32_t channel = decoder ? (mBoard.Register(mBase + kControl) >> kReadbackShift) % kChannelCount : 0;
  const bool done = (doneChannels >> channel & 1) != 0;
  // Reading uses up the done bit of this channel and leaves those of the others.
  doneChannels &= ~(1u << channel);
  // The stored done bit is masked out, so a value that software wrote there can't pass for a
  // finished load.
  return (read.value & ~kLoadDone) | (done ? kLoadDone : 0);
}

void DnxCodec::OnWrite(const RegisterWrite& write) {
  for (Coder* coder : {&mDecoder, &mEncoder}) {
    if (write.reg == coder->control) {
      if (write.Rose() & kLoadEnable) coder->tableWords.clear();
      // The falling edge sets all four channel bits, 0xF. Any other control write, even one that
      // changes nothing, clears them.
      coder->doneChannels = write.Fell() & kLoadEnable ? (1u << kChannelCount) - 1 : 0;
    } else if (write.reg == coder->tablePort && (mBoard.Register(coder->control) & kLoadEnable)) {
      coder->tableWords.push_back(write.value);
    }
  }
}

}  // namespace vexa::sim
