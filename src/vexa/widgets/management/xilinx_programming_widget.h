#pragma once

#include "vexa/device/widget.h"

/// Programs a further FPGA of the board serially, from a FIFO of 32-bit words. The client runs the loop that fills it.
class VexaXilinxProgrammingWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Pulses the programmer's reset and clears the host's done flag.
  QazStatus Reset();
  QazStatus BeginProgramming();
  QazStatus WriteProgrammingData(uint32_t word);

  /// The flag tells the block that the last word has been written.
  QazStatus SetHostProgrammingDone();
  QazStatus ClearHostProgrammingDone();
  QazStatus GetHostProgrammingDone(bool& done);

  QazStatus GetProgrammingControlRegister(uint32_t& value);
  QazStatus GetFIFOFull(bool& full);
  QazStatus GetFIFOUnderflow(bool& underflow);
  /// Room in the FIFO, 0 to 511 words.
  QazStatus GetNumFifoWordsOpen(uint32_t& words);
  /// True while the programmer waits, false while it programs.
  QazStatus GetProgrammerReady(bool& ready);

  QazStatus GetInitFail(bool& failed);
  /// The levels of the target's INIT_B and DONE lines.
  QazStatus GetInitBStatus(bool& high);
  QazStatus GetConfigDoneStatus(bool& high);
};
