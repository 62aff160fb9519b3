#pragma once

#include "vexa/device/registers/register_bank.h"

namespace vexa {

/// The control and status lines of the Dolby modules on Pelsk's expansion FPGA. Its input block has those of the
/// decoders, and its output block those of the encoders.
class DolbyModuleControl {
 public:
  /// Takes the modules into reset and out again.
  virtual QazStatus ModuleReset();
  virtual QazStatus SetModuleResetState(bool reset);
  virtual QazStatus GetModuleResetState(bool& reset);
  virtual QazStatus SetModuleEnable(bool enable);
  virtual QazStatus GetModuleEnable(bool& enable);
  virtual QazStatus SetModuleSyncEnable(bool enable);
  virtual QazStatus GetModuleSyncEnable(bool& enable);

  virtual QazStatus GetModuleERRStatus(bool& error);
  virtual QazStatus GetModuleVFSStatus(bool& valid);

 protected:
  ~DolbyModuleControl() = default;

  RegisterBank mModuleBank;  ///< Starts at the control register.
};

}  // namespace vexa
