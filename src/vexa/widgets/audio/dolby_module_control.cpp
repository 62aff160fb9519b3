/*
 * Works the control and status bits of the Dolby modules through one shared bank. Nothing here
 * sets mModuleBank up, so the deriving class has to do that before the first call.
 */
#include "vexa/widgets/audio/dolby_module_control.h"

#include "vexa/widgets/audio/dolby_module_registers.h"
#include "vexa/widgets/audio/field_access.h"

namespace vexa {

using namespace dolby_module;

// Ends with the modules out of reset, whereas SetModuleResetState writes just the one state it is
// given.
QazStatus DolbyModuleControl::ModuleReset() { return audio::Pulse(mModuleBank, kReset); }

QazStatus DolbyModuleControl::SetModuleResetState(bool reset) { return mModuleBank.Write(kReset, reset); }
QazStatus DolbyModuleControl::GetModuleResetState(bool& reset) { return mModuleBank.Read(kReset, reset); }

QazStatus DolbyModuleControl::SetModuleEnable(bool enable) { return mModuleBank.Write(kEnable, enable); }
QazStatus DolbyModuleControl::GetModuleEnable(bool& enable) { return mModuleBank.Read(kEnable, enable); }

QazStatus DolbyModuleControl::SetModuleSyncEnable(bool enable) { return mModuleBank.Write(kSyncEnable, enable); }
QazStatus DolbyModuleControl::GetModuleSyncEnable(bool& enable) { return mModuleBank.Read(kSyncEnable, enable); }

QazStatus DolbyModuleControl::GetModuleERRStatus(bool& error) { return mModuleBank.Read(kError, error); }

QazStatus DolbyModuleControl::GetModuleVFSStatus(bool& valid) {
  // The register bit marks the bad state, so a set kVfsNotValid gives valid as false.
  return audio::ReadInverted(mModuleBank, kVfsNotValid, valid);
}

}  // namespace vexa
