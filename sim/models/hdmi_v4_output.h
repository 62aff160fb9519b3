#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "sim/board.h"
#include "sim/models/hdmi_sink.h"

namespace vexa::sim {

/// The FPGA HDMI output of either generation, with a sink. Its clock is locked while it has a line rate, and a reset
/// or a transfer on the display data channel ends at once. The EDID reads as it was last fetched.
class HdmiV4Output : public Model {
 public:
  HdmiV4Output(Board& board, uint32_t base);

  HdmiSink& Sink() { return mSink; }

  /// The infoframes in the packet memory's enabled slots, by type, each with its header and checksum.
  std::map<uint8_t, std::vector<uint8_t>> InfoFrames() const;

  uint32_t EdidFetches() const;

  /// Faults, which last until they are taken back.
  void SetClockFails(bool fails);
  void SetResetHangs(bool hangs);
  void SetTransferHangs(bool hangs);

  uint32_t OnRead(const RegisterRead& read) override;
  void OnWrite(const RegisterWrite& write) override;

 private:
  void RunTransfer(uint32_t request);
  void FetchEdid();

  const uint32_t mBase;
  HdmiSink mSink;
  Edid mEdid{};
  uint32_t mEdidFetches = 0;
  std::array<uint8_t, 2048> mPackets{};
  bool mClockFails = false;
  bool mResetHangs = false;
  bool mTransferHangs = false;
};

}  // namespace vexa::sim
