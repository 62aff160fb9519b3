/*
 * Gives access to the banked byte registers of the C763 by parameter identifier. SetParameter and
 * GetParameter look up the parameter, select its bank and move its bytes one register at a time;
 * the state, gamma and filter downloads are ordered sequences of such accesses. The selected bank
 * lives in the chip and is not remembered here, so it is written again for each parameter that is
 * not global. An access from elsewhere between the bank write and the byte accesses would send the
 * bytes to the wrong bank.
 */
#include "vexa/widgets/scaling/c763_widget.h"

#include <array>

#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/common/scaling/c763_state.h"
#include "vexa/common/scaling/c763_writes.h"
#include "vexa/common/table.h"
#include "vexa/widgets/scaling/c763_registers.h"

using namespace vexa::c763;

namespace {

constexpr uint8_t kResetEverything = 0xFF;
constexpr uint32_t kCoefficientStrobe = 0xFF;
constexpr uint32_t kGammaLevels = 1024;

template <size_t kEntries>
constexpr std::array<uint16_t, kEntries> Ramp() {
  std::array<uint16_t, kEntries> ramp = {};
  // Multiplies before it divides, so that the fraction is not lost early. With 256 entries the
  // step is 4 and the last entry is 1020; with 32 entries the step is 32 and the last is 992.
  for (size_t i = 0; i < kEntries; ++i) ramp[i] = static_cast<uint16_t>(i * kGammaLevels / kEntries);
  return ramp;
}

constexpr auto kFullRamp = Ramp<VEXA_C763FullGammaEntries>();
constexpr auto kInterpolatedRamp = Ramp<VEXA_C763InterpolatedGammaEntries>();

// Returns a copy, so an unknown identifier can yield a default row and the static getters need no
// check of their own.
Parameter ParameterOf(VEXA_C763ParamID id) {
  const Parameter* row = vexa::RowAt(gRegTable, id);
  return row ? *row : Parameter{};
}

bool IsFullTable(VEXA_C763VidProcGammaMode mode) {
  return vexa::IsOneOf(mode, VEXA_C763VidProcGammaMode_Full1, VEXA_C763VidProcGammaMode_Full2);
}

// The least number of entries a table must have for the mode. A mode without a table gives 0,
// which no length can fall short of.
uint32_t EntriesOf(VEXA_C763VidProcGammaMode mode) {
  if (IsFullTable(mode)) return VEXA_C763FullGammaEntries;
  return mode == VEXA_C763VidProcGammaMode_Interpolated ? VEXA_C763InterpolatedGammaEntries : 0;
}

}  // namespace

uint8_t VexaC763Widget::GetParamBank(VEXA_C763ParamID id) { return ParameterOf(id).bank; }
uint8_t VexaC763Widget::GetParamOffset(VEXA_C763ParamID id) { return ParameterOf(id).offset; }
uint8_t VexaC763Widget::GetParamSize(VEXA_C763ParamID id) { return ParameterOf(id).size; }
bool VexaC763Widget::GetParamGlobal(VEXA_C763ParamID id) { return ParameterOf(id).global; }
const char* VexaC763Widget::GetParamString(VEXA_C763ParamID id) { return ParameterOf(id).name; }
uint8_t VexaC763Widget::GetBankSize(uint8_t bank) { return bank < VEXA_C763NumBanks ? gC763SizeTable[bank] : 0; }

QazStatus VexaC763Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_C763Widget);
}

// The null pointer selects the default coefficients. A failed step ends the sequence, so the later
// tables are then not loaded.
QazStatus VexaC763Widget::InitializeHardware() {
  VEXA_TRY(LoadBank6FilterCoefs(nullptr));
  VEXA_TRY(ClearFullGammaTables(VEXA_C763VidProcGammaMode_Full1));
  return ClearFullGammaTables(VEXA_C763VidProcGammaMode_Full2);
}

// Raises and then lowers the reset bits. It writes the register directly and selects no bank, so
// it relies on RSTCT being global.
QazStatus VexaC763Widget::Reset() {
  const uint8_t reg = GetParamOffset(VEXA_C763Param_RSTCT);
  VEXA_TRY(SetC763Register(reg, kResetEverything));
  return SetC763Register(reg, 0);
}

QazStatus VexaC763Widget::SetState(VexaC763State* state) {
  if (!state) return QAZ_STATUS_NULL;

  VEXA_C763VidProcGammaMode mode = VEXA_C763VidProcGammaMode_None;
  uint32_t entries = 0;
  uint16_t* table = nullptr;
  VEXA_TRY(state->GetGammaLutInfo(mode, entries, table));
  // For a full table of 256 entries, 100 entries are refused, while 300 pass and the first 256 are
  // used. A count of 0 means that there is no table to load, and the parameters still go out.
  if (entries != 0 && entries < EntriesOf(mode)) return QAZ_STATUS_RANGE;

  QazStatus status = QAZ_STATUS_SUCCESS;
  if (table && entries != 0) {
    if (IsFullTable(mode)) status = DownloadFullGammaTable(mode, table, false);
    // A state carries one interpolated table, and it goes to table 0.
    if (mode == VEXA_C763VidProcGammaMode_Interpolated) status = DownloadInterpolatedGammaTable(0, table, false);
  }
  // The parameters are downloaded even if the gamma table failed, and the gamma failure is then
  // the one reported.
  return vexa::FirstFailure({status, DownloadParameters(*state)});
}

QazStatus VexaC763Widget::DownloadParameters(VexaC763State& state) {
  uint32_t count = 0;
  VEXA_TRY(state.GetNumDownloadParameters(count));
  QazStatus status = QAZ_STATUS_SUCCESS;
  for (uint32_t i = 0; i < count; ++i) {
    VEXA_C763ParamID id = {};
    uint32_t value = 0;
    const QazStatus next = state.GetNextDownloadParameter(id, value);
    // Without an identifier and a value there is nothing to write, so this ends the loop. A failed
    // write below does not.
    if (QazFailed(next)) return vexa::FirstFailure({status, next});
    status = vexa::FirstFailure({status, SetWhole(id, value)});
  }
  return status;
}

// Walks the identifiers by number from 0. A failed read ends the copy and leaves the parameters
// read so far in the state; a refusal by the state is noted and the copy goes on.
QazStatus VexaC763Widget::GetState(VexaC763State* state) {
  if (!state) return QAZ_STATUS_NULL;
  QazStatus status = QAZ_STATUS_SUCCESS;
  for (int32_t number = 0; number < VEXA_C763NumParams; ++number) {
    const VEXA_C763ParamID id{number};
    uint32_t value = 0;
    VEXA_TRY(GetParameter(id, value, kAllBits, 0));
    status = vexa::FirstFailure({status, state->SetParameter(id, value, kAllBits, 0)});
  }
  return status;
}

QazStatus VexaC763Widget::DownloadFullGammaTable(VEXA_C763VidProcGammaMode mode, const uint16_t* table, bool flag) {
  if (!table || !IsFullTable(mode)) return QAZ_STATUS_FAIL;
  return DownloadGamma(mode == VEXA_C763VidProcGammaMode_Full1 ? kGammaFullTable1 : kGammaFullTable2, flag, 0,
                       {table, VEXA_C763FullGammaEntries});
}

QazStatus VexaC763Widget::ClearFullGammaTables(VEXA_C763VidProcGammaMode mode) {
  return DownloadFullGammaTable(mode, kFullRamp.data(), true);
}

QazStatus VexaC763Widget::DownloadInterpolatedGammaTable(uint8_t index, const uint16_t* table, bool flag) {
  if (index >= VEXA_C763NumInterpolatedGammaTables) return QAZ_STATUS_RANGE;
  if (!table) return QAZ_STATUS_FAIL;
  // The tables lie one after another in the gamma memory: table 3 starts at address 3 * 32 = 96.
  return DownloadGamma(kGammaInterpolatedTables, flag, index * VEXA_C763InterpolatedGammaEntries,
                       {table, VEXA_C763InterpolatedGammaEntries});
}

QazStatus VexaC763Widget::ClearInterpolatedGammaTables(uint8_t index) {
  return DownloadInterpolatedGammaTable(index, kInterpolatedRamp.data(), true);
}

// Takes the table over, writes the entries and hands it back. The braced list is evaluated from
// left to right, so the entries are written before the transfer bits are cleared.
QazStatus VexaC763Widget::DownloadGamma(uint32_t table, bool flag, uint32_t address,
                                        std::span<const uint16_t> entries) {
  // The mask keeps the other bits of GMCT. Full table 1 with the flag gives 0x0400 | 0x0800 |
  // 0x2000 = 0x2C00.
  VEXA_TRY(
      SetParameter(VEXA_C763Param_GMCT, kGammaHostAccess | (flag ? kGammaFlag : 0) | table, kGammaTransferBits, 0));
  // The chip gets its table back even if the transfer breaks off.
  return vexa::FirstFailure(
      {WriteGammaEntries(address, entries), SetParameter(VEXA_C763Param_GMCT, 0, kGammaTransferBits, 0)});
}

// The address is written once, for the first entry, so the chip itself has to step on. Each entry
// therefore needs both of its writes, low byte first: 0x2A5 goes out as 0xA5 and then 0x02.
QazStatus VexaC763Widget::WriteGammaEntries(uint32_t address, std::span<const uint16_t> entries) {
  VEXA_TRY(SetWhole(VEXA_C763Param_GMAD, address));
  for (const uint16_t entry : entries) {
    // Wraps a value that is too large and does not clamp it: 1030 becomes 6.
    const uint32_t level = entry % kGammaLevels;
    VEXA_TRY(SetWhole(VEXA_C763Param_GMDT, level & 0xFF));
    VEXA_TRY(SetWhole(VEXA_C763Param_GMDT, level >> 8));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763Widget::SetParameter(VEXA_C763ParamID id, uint32_t value, uint32_t mask, uint32_t shift) {
  const Bits bits{id, mask, shift};
  if (!bits.IsValid()) return QAZ_STATUS_RANGE;
  VEXA_TRY(SetBank(id));
  uint32_t current = 0;
  // A partial write needs the old value, so that the bits outside the mask survive. A whole write
  // saves these reads.
  if (!bits.IsWhole()) VEXA_TRY(GetParameter(id, current, kAllBits, 0));

  const uint32_t whole = bits.Merge(current, value);
  // SetBank has refused an identifier outside the table, so it can serve as an index here.
  const Parameter& parameter = gRegTable[id];
  for (uint8_t i = 0; i < parameter.size; ++i) {
    // The lowest byte goes to the lowest offset: 0x1234 in two bytes puts 0x34 at the offset and
    // 0x12 after it. If a write fails, the bytes before it stay written.
    VEXA_TRY(SetC763Register(parameter.offset + i, static_cast<uint8_t>(whole >> (8 * i))));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763Widget::GetParameter(VEXA_C763ParamID id, uint32_t& value, uint32_t mask, uint32_t shift) {
  const Bits bits{id, mask, shift};
  if (!bits.IsValid()) return QAZ_STATUS_RANGE;
  VEXA_TRY(SetBank(id));

  uint32_t whole = 0;
  const Parameter& parameter = gRegTable[id];
  // Counts down from the highest byte, so that each shift makes room for the next lower one: 0x12
  // and then 0x34 give 0x1234. The test comes before the decrement, which keeps the unsigned
  // counter from wrapping inside the loop.
  for (uint8_t i = parameter.size; i-- > 0;) {
    uint8_t byte = 0;
    VEXA_TRY(GetC763Register(parameter.offset + i, byte));
    whole = whole << 8 | byte;
  }
  // Reached only when every byte was read, so a failed read leaves the caller's value as it was.
  return vexa::Assign(value, bits.Extract(whole));
}

QazStatus VexaC763Widget::SetWhole(VEXA_C763ParamID id, uint32_t value) { return SetParameter(id, value, kAllBits, 0); }

QazStatus VexaC763Widget::SetC763Register(uint8_t reg, uint8_t value) {
  return reg < VEXA_C763MaxBankRegs ? mBank.Write(vexa::Unlisted(reg), value) : QAZ_STATUS_RANGE;
}

QazStatus VexaC763Widget::GetC763Register(uint8_t reg, uint8_t& value) {
  return reg < VEXA_C763MaxBankRegs ? mBank.Read(vexa::Unlisted(reg), value) : QAZ_STATUS_RANGE;
}

// For a global parameter the bank selected earlier stays selected, so a caller must not take
// success to mean that the parameter's own bank is now showing.
QazStatus VexaC763Widget::SetBank(VEXA_C763ParamID id) {
  const Parameter* parameter = vexa::RowAt(gRegTable, id);
  if (!parameter) return QAZ_STATUS_RANGE;
  return parameter->global ? QAZ_STATUS_SUCCESS : SetBank(parameter->bank);
}

QazStatus VexaC763Widget::SetBank(uint8_t bank) {
  return bank < VEXA_C763NumBanks ? mBank.Write(kBankRegister, bank) : QAZ_STATUS_RANGE;
}

QazStatus VexaC763Widget::GetBank(uint8_t& bank) { return mBank.Read(kBankRegister, bank); }

// The caller's array must hold as many words as gBank6LUTCoefs, since the loop takes its length
// from there.
QazStatus VexaC763Widget::LoadBank6FilterCoefs(const uint32_t* coefs) {
  VEXA_TRY(SetBank(VEXA_C763Param_LUTWAD));
  if (!coefs) coefs = gBank6LUTCoefs;
  for (uint8_t index = 0; index < std::size(gBank6LUTCoefs); ++index) {
    VEXA_TRY(LoadBank6FilterCoef(index, coefs[index]));
  }
  // Lowers the strobe that the last coefficient left set.
  return SetWhole(VEXA_C763Param_LUTWR, 0);
}

// The strobe comes last, when the address and the coefficient are both in place. The index is not
// checked here.
QazStatus VexaC763Widget::LoadBank6FilterCoef(uint8_t index, uint32_t coef) {
  VEXA_TRY(SetWhole(VEXA_C763Param_LUTWAD, index));
  VEXA_TRY(SetWhole(VEXA_C763Param_LUTCOEF, coef));
  return SetWhole(VEXA_C763Param_LUTWR, kCoefficientStrobe);
}

// Describes the registers without reading the chip. Word 1, for example, is named "C763Widget:
// Regs0x4-0x7" and has the offset 4 in its description.
QazStatus VexaC763Widget::BuildRegisterIndex() {
  for (uint32_t word = 0; word < VEXA_C763MaxBankRegs / kRegistersPerWord; ++word) {
    const uint32_t first = word * kRegistersPerWord;
    const std::string name = vexa::Format("%.48s: Regs0x%x-0x%x", "C763Widget", first, first + kRegistersPerWord - 1);
    const std::string description = vexa::Format("Register offset %d  size 1", static_cast<int>(first));
    Describe({word, name.c_str(), description.c_str()});
    // Gives null for a word past the end of the table, which then gets a name but no fields.
    if (const auto* fields = vexa::RowAt(kFieldsByWord, word)) {
      for (const vexa::Field& field : *fields) DescribeField(field);
    }
  }
  return QAZ_STATUS_SUCCESS;
}
