#pragma once

#include <span>

#include "vexa/common/scaling/c763_defines.h"
#include "vexa/device/widget.h"

class VexaC763State;

/// The registers of an external C763 video processor: ten banks of bytes, of which the FPGA shows the selected one.
///
/// The selected bank is state of the chip, so callers serialise all access to one chip, through whichever widget. Its
/// registers must not be cached: the register cache knows nothing of banks.
class VexaC763Widget : public VexaWidget {
 public:
  /// Where a parameter lies. An unknown identifier gives 0, false or an empty text.
  static uint8_t GetParamBank(VEXA_C763ParamID id);
  static uint8_t GetParamOffset(VEXA_C763ParamID id);
  static uint8_t GetParamSize(VEXA_C763ParamID id);
  /// Whether every bank shows it.
  static bool GetParamGlobal(VEXA_C763ParamID id);
  static const char* GetParamString(VEXA_C763ParamID id);
  /// The number of registers; 0 for an unknown bank.
  static uint8_t GetBankSize(uint8_t bank);

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Loads the default filter coefficients, and a straight ramp into both full gamma tables.
  QazStatus InitializeHardware() override;
  /// Lists the chip's registers four to a word, though the block holds one to a word.
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus Reset();

  /// Downloads the state's gamma table and then its parameters. Goes on after a failed access and gives the first
  /// failure. A gamma table that is too short for its mode gives QAZ_STATUS_RANGE before any access.
  virtual QazStatus SetState(VexaC763State* state);
  /// Copies every parameter of the chip into the state, up to the first failure. The state's settings do not change.
  virtual QazStatus GetState(VexaC763State* state);

  /// 256 entries of 10 bits. `flag` goes to bit 11 of GMCT during the transfer. QAZ_STATUS_FAIL for a null table or a
  /// mode that is no full table.
  virtual QazStatus DownloadFullGammaTable(VEXA_C763VidProcGammaMode mode, const uint16_t* table, bool flag);
  /// Loads a straight ramp.
  virtual QazStatus ClearFullGammaTables(VEXA_C763VidProcGammaMode mode);
  /// The same with 32 entries, for table 0 to 7.
  virtual QazStatus DownloadInterpolatedGammaTable(uint8_t index, const uint16_t* table, bool flag);
  virtual QazStatus ClearInterpolatedGammaTables(uint8_t index);

  /// These select the parameter's bank. `mask` is in the parameter's own bit positions, and bits beyond its size fall
  /// away. An unknown identifier or a shift above 31 gives QAZ_STATUS_RANGE.
  virtual QazStatus SetParameter(VEXA_C763ParamID id, uint32_t value, uint32_t mask, uint32_t shift);
  virtual QazStatus GetParameter(VEXA_C763ParamID id, uint32_t& value, uint32_t mask, uint32_t shift);

  /// Register 0 to 127 of the selected bank.
  virtual QazStatus SetC763Register(uint8_t reg, uint8_t value);
  virtual QazStatus GetC763Register(uint8_t reg, uint8_t& value);

  /// A global parameter needs no bank, and causes no access.
  virtual QazStatus SetBank(VEXA_C763ParamID id);
  virtual QazStatus SetBank(uint8_t bank);
  virtual QazStatus GetBank(uint8_t& bank);

  /// 64 words, or null for the defaults.
  virtual QazStatus LoadBank6FilterCoefs(const uint32_t* coefs);
  /// Leaves the write strobe LUTWR set.
  virtual QazStatus LoadBank6FilterCoef(uint8_t index, uint32_t coef);

 private:
  QazStatus SetWhole(VEXA_C763ParamID id, uint32_t value);
  QazStatus DownloadParameters(VexaC763State& state);
  QazStatus DownloadGamma(uint32_t table, bool flag, uint32_t address, std::span<const uint16_t> entries);
  QazStatus WriteGammaEntries(uint32_t address, std::span<const uint16_t> entries);
};
