/*
 * Follows up to four FPGAs through a bitstream load. The control register picks a port and
 * releases or resets its FPGA, data writes add to that port's bitstream, and the status register
 * derives INIT and DONE from what has arrived. A data write also leaves an interrupt pending,
 * which is raised when a wait for it begins.
 */
#include "sim/models/fpga_configuration.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kControl = 0;
constexpr uint32_t kWriteData = 1;
constexpr uint32_t kStatus = 3;

}  // namespace

FpgaConfiguration::FpgaConfiguration(Board& board, uint32_t base, uint64_t interrupt)
    : Model(board), mBase(base), mInterrupt(interrupt) {
  Watch(base, kStatus + 1);
}

std::vector<uint8_t> FpgaConfiguration::Bitstream(uint32_t port) const {
  const auto lock = mBoard.Lock();
  return mFpgas.at(port).bitstream;
}

bool FpgaConfiguration::IsConfigured(uint32_t port) const {
  const auto lock = mBoard.Lock();
  return mFpgas.at(port).Done();
}

void FpgaConfiguration::SetBitstreamSize(uint32_t port, size_t bytes) {
  const auto lock = mBoard.Lock();
  mFpgas.at(port).size = bytes;
}

void FpgaConfiguration::RejectAfter(uint32_t port, size_t bytes) {
  const auto lock = mBoard.Lock();
  mFpgas.at(port).rejectAfter = bytes;
}

uint32_t FpgaConfiguration::OnRead(const RegisterRead& read) {
  if (read.reg != mBase + kStatus) return read.value;
  uint32_t lines = 0;
  for (size_t port = 0; port < mFpgas.size(); ++port) {
    // Each port has a byte of its own: port 1 shows INIT in bit 9 and DONE in bit 10. A rejected
    // load drops both, as Done() needs Init().
    lines |= (mFpgas[port].Init() << 1 | mFpgas[port].Done() << 2) << 8 * port;
  }
  return lines;
}

void FpgaConfiguration::OnWrite(const RegisterWrite& write) {
  // Data writes go by the port in the control register too. Ports 4 to 15 have no FPGA, and writes
  // for them raise no interrupt.
  const uint32_t port = mBoard.Register(mBase + kControl) >> 28;
  if (port >= mFpgas.size()) return;
  Fpga& fpga = mFpgas[port];
  if (write.reg == mBase + kControl) {
    fpga.released = write.value & 1;
    if (!fpga.released) fpga.bitstream.clear();
  } else if (write.reg == mBase + kWriteData) {
    mInterruptPending = true;
    if (!fpga.released) return;
    // A write carries two bytes, the low one first: 0xAA99 adds 0x99 and then 0xAA.
    fpga.bitstream.push_back(static_cast<uint8_t>(write.value));
    fpga.bitstream.push_back(static_cast<uint8_t>(write.value >> 8));
  }
}

void FpgaConfiguration::OnInterruptWait(uint64_t mask) {
  // The mask is tested first, so a wait for other interrupts leaves this one pending.
  if ((mask & mInterrupt) != 0 && std::exchange(mInterruptPending, false)) mBoard.RaiseInterrupt(mInterrupt);
}

}  // namespace vexa::sim
