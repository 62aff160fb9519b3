#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "sim/model.h"

namespace vexa::sim {

/// The JPEG 2000 block with its core behind the bus bridge. The core takes a frame from its slot at the queue command,
/// with the sum of its bytes as the checksum. It decodes nothing: what it writes out is the coded frame.
///
/// An output write ends once the client has read the frame counter and then waits for the interrupt or reads it again.
class Jpeg2000Decoder : public Model {
 public:
  Jpeg2000Decoder(Board& board, uint32_t base, uint64_t frameDoneBits);

  /// A back door to the words on the core's bus, by byte address. They start as 0.
  uint32_t BusWord(uint32_t address) const;
  void SetBusWord(uint32_t address, uint32_t value);

  /// Adds to the reply FIFO of the engine at address 0 or 0x100.
  void Reply(uint32_t engine, const std::vector<uint32_t>& words);
  /// The commands that either engine has been sent.
  std::vector<uint32_t> Commands() const;

  /// A core that has stalled takes no mode, carries out no command and ends no write. The bridge still works.
  void SetStalled(bool stalled);

  uint32_t OnRead(const RegisterRead& read) override;
  void OnWrite(const RegisterWrite& write) override;
  void OnInterruptWait(uint64_t mask) override;

 private:
  using Frame = std::vector<uint8_t>;

  uint32_t ReadBus(uint32_t address);
  void WriteBus(uint32_t address, uint32_t value);
  void Execute(uint32_t engine, uint32_t command);
  void TakeFrame();
  void DecodeFrame();
  void EndOutputWrite();

  const uint32_t mBase;
  const uint64_t mFrameDoneBits;
  std::map<uint32_t, uint32_t> mBus;
  std::map<uint32_t, std::deque<uint32_t>> mReplies;
  std::vector<uint32_t> mCommands;
  std::deque<Frame> mQueued;
  std::deque<Frame> mDecoded;
  uint32_t mDecodeCount = 0;
  bool mCounterRead = false;
  bool mStalled = false;
};

}  // namespace vexa::sim
