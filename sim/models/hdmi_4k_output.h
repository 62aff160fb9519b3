#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "sim/board.h"
#include "sim/models/hdmi_sink.h"

namespace vexa::sim {

/// The 4K HDMI output of either generation: the block's I2C queue and EDID buffer, the transmitter chip and a sink.
/// A command is carried out as soon as it is queued. The buffer holds the EDID as it was last fetched.
class Hdmi4kOutput : public Model {
 public:
  Hdmi4kOutput(Board& board, uint32_t base);

  HdmiSink& Sink() { return mSink; }

  /// What was last written to a register of the transmitter. Its reset clears them all.
  uint8_t ChipRegister(uint8_t reg) const;

  /// The infoframes that the transmitter sends, by type, each with its header and checksum.
  std::map<uint8_t, std::vector<uint8_t>> InfoFrames() const;

  /// Every write to the transmitter, in order: the register in the high byte and the value in the low one.
  std::vector<uint16_t> ChipWrites() const;
  void ClearLog();

  /// What the block reports from now on. At first the queue is empty, no fetch runs and the clock is valid (0xC0).
  void SetQueueDepth(uint8_t depth);
  void SetFetchActive(bool active);
  void SetClockStatus(uint8_t status);

  uint32_t OnRead(const RegisterRead& read) override;
  void OnWrite(const RegisterWrite& write) override;

 private:
  void FetchEdid();
  void WriteChip(uint8_t reg, uint8_t value);
  std::vector<uint8_t> ChipRegisters(uint8_t first, size_t count) const;

  const uint32_t mBase;
  HdmiSink mSink;
  Edid mEdidBuffer{};
  uint8_t mQueueDepth = 0;
  bool mFetchActive = false;

  std::array<uint8_t, 256> mChip{};
  uint8_t mClockStatus = 0xC0;
  std::map<uint8_t, std::vector<uint8_t>> mInfoFrames;  // By slot.
  std::vector<uint16_t> mChipWrites;
};

}  // namespace vexa::sim
