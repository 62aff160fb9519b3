/*
 * Holds the register map of the C763 chip as compile-time tables. One table, expanded from a
 * parameter list, says in which bank, at which offset and over how many bytes a parameter lies,
 * and the widget turns parameter identifiers into register accesses through it. The gamma
 * constants are bit patterns for GMCT. The remaining tables name the bits of the first eight
 * registers for the register index, which sees them as two words.
 */
#pragma once

#include <cstdint>

#include "vexa/common/scaling/c763_parameters.h"
#include "vexa/device/registers/field.h"

namespace vexa::c763 {

// The bytes of a parameter lie at ascending offsets, lowest byte first, and `size` counts them.
// The widget assembles them in 32 bits, so a size above 4 would not fit. The defaults double as
// the answer for an unknown identifier.
struct Parameter {
  uint8_t bank = 0;
  uint8_t offset = 0;
  uint8_t size = 0;
  // When true, the widget leaves the selected bank alone, and `bank` has no effect on the access.
  bool global = false;
  const char* name = "";
};

/// Every bank begins with the same registers.
inline constexpr uint8_t kGlobalRegisters = 8;

// Indexed by VEXA_C763ParamID, so the rows must keep the order of the enumerators. `global`
// follows from the offset: a parameter at offset 7 is global, one at offset 8 is not.
inline constexpr Parameter gRegTable[VEXA_C763NumParams] = {
#define VEXA_C763_ROW(mnemonic, bank, offset, size) {bank, offset, size, offset < kGlobalRegisters, #mnemonic},
    VEXA_C763_PARAMETERS(VEXA_C763_ROW)
#undef VEXA_C763_ROW
};

// Indexed by bank number. Bank 9 has 63 registers, so its last one is register 62. Register
// accesses are checked against VEXA_C763MaxBankRegs, not against these counts.
inline constexpr uint8_t gC763SizeTable[VEXA_C763NumBanks] = {122, 108, 128, 128, 128, 121, 79, 114, 128, 63};

// Written without choosing a bank first, which needs a register that every bank shows.
inline constexpr Register kBankRegister = Unlisted(gRegTable[VEXA_C763Param_RGBNK].offset);

// The bits of GMCT that hand a gamma table to the host.
inline constexpr uint32_t kGammaTransferBits = 0x3C00;
inline constexpr uint32_t kGammaHostAccess = 0x0400;
inline constexpr uint32_t kGammaFlag = 0x0800;
// The choice of table takes bits 12 and 13. A full table sets one of them and the interpolated
// tables set both, so a new choice must replace both bits and not be ORed onto the old ones.
inline constexpr uint32_t kGammaFullTable1 = 0x2000;
inline constexpr uint32_t kGammaFullTable2 = 0x1000;
inline constexpr uint32_t kGammaInterpolatedTables = 0x3000;

// clang-format off
inline constexpr uint32_t gBank6LUTCoefs[64] = {
    0x042000, 0x139C01, 0x139C01, 0x231802, 0x231802, 0x329403, 0x329403, 0x329403,
    0x421004, 0x421004, 0x421004, 0x421004, 0x518C05, 0x518C05, 0x518C05, 0x518C05,
    0x610806, 0x610806, 0x610806, 0x610806, 0x708407, 0x708407, 0x708407, 0x708407,
    0x800008, 0x800008, 0x800008, 0x800008, 0x800008, 0x800008, 0x800008, 0x800008,
    0x004000, 0x004000, 0x004000, 0x004000, 0x004000, 0x004000, 0x004000, 0x004000,
    0x004000, 0x004000, 0x004000, 0x004000, 0x004000, 0x004000, 0x004000, 0x004000,
    0x004000, 0x004000, 0x004000, 0x004000, 0x004000, 0x004000, 0x004000, 0x004000,
    0x004000, 0x004000, 0x004000, 0x004000, 0x004000, 0x004000, 0x004000, 0x004000,
};
// clang-format on

// The description packs four chip registers into a word, the first in bits 0 to 7.
inline constexpr uint32_t kRegistersPerWord = 4;

inline constexpr NamedValue kOutputCommands[] = {{0, "Scaler block image output port idle"},
                                                 {1, "Scaler block image output port active"}};
// One two-bit code covers both input ports; it is not a bit for each port.
inline constexpr NamedValue kInputCommands[] = {{0, "Image input 1 port idle"},
                                                {1, "Image input 1 port active"},
                                                {2, "Image input 2 port idle"},
                                                {3, "Image input 2 port active"}};
inline constexpr NamedValue kIpOutputCommands[] = {{0, "IP conversion block image output port idle"},
                                                   {1, "IP conversion block image output port active"}};
inline constexpr NamedValue kIpInputCommands[] = {{0, "IP conversion block image input port idle"},
                                                  {1, "IP conversion block image input port active"}};
// Both 0 and 2 mean no conversion, so a test for 0 alone misses a case.
inline constexpr NamedValue kIpConversions[] = {{0, "No IP conversion"},
                                                {1, "SDIP conversion (Internal IPCLK divided by 2)"},
                                                {2, "No IP conversion"},
                                                {3, "HDIP conversion"}};
inline constexpr NamedValue kIpThroughModes[] = {{0, "Normal operation"}, {1, "IP conversion through"}};
inline constexpr NamedValue kTransferModes[] = {
    {0, "Through"}, {1, "Xfer in sync with POVS"}, {2, "Xfer in sync with PIVS"}, {3, "Don't transfer"}};
inline constexpr NamedValue kHoldModes[] = {{0, "Normal operation"}, {1, "Hold value of read-only register"}};
inline constexpr NamedValue kMemoryFormats[] = {{0, "Disable"}, {1, "Memory access by YUV422"}};

// Chip registers 0 to 3. A bit number divided by 8 gives the register, and the remainder gives the
// bit in it: OCmd at bit 8 is bit 0 of register 1, and ROHold at bit 24 is bit 0 of register 3.
inline constexpr Register kWord0 = Unlisted(0).Decimal();
inline constexpr Field kWord0Fields[] = {
    kWord0.Bits(0, 3, "Bank Select"),
    kWord0.Bit(8, "OCmd", kOutputCommands),
    kWord0.Bits(9, 10, "ICmd", kInputCommands),
    kWord0.Bit(11, "IPOCmd", kIpOutputCommands),
    kWord0.Bit(12, "IPICmd", kIpInputCommands),
    kWord0.Bits(13, 14, "IPEn", kIpConversions),
    kWord0.Bit(15, "IPThrough", kIpThroughModes),
    kWord0.Bits(16, 17, "Reg value xfer control 0", kTransferModes),
    kWord0.Bits(18, 19, "Reg value xfer control 1", kTransferModes),
    kWord0.Bits(20, 21, "Reg value xfer control 2", kTransferModes),
    kWord0.Bits(22, 23, "Reg value xfer control 3", kTransferModes),
    kWord0.Bit(24, "ROHold", kHoldModes),
    kWord0.Bit(25, "ZS422", kMemoryFormats),
};

inline constexpr NamedValue kBusWidths[] = {{0, "64-bit mode"}, {1, "32-bit mode"}};
// The value 0 stands for Enable here, while in kResets it is 1 that means reset.
inline constexpr NamedValue kInterfaceResets[] = {{0, "Enable"}, {1, "Disable"}};
inline constexpr NamedValue kTimingAdjustments[] = {{0, "Not Set"}, {5, "Set to required value (5)"}};
inline constexpr NamedValue kInitializations[] = {{0, "Initialization wait"}, {1, "Start Initialization"}};
inline constexpr NamedValue kModeSettings[] = {{0, "Normal operation"}, {1, "Set mode at every V sync"}};
inline constexpr NamedValue kReinitializations[] = {{0, "Normal Operation"}, {1, "Active"}};
inline constexpr NamedValue kRefreshModes[] = {{0, "Decentralized refresh"},
                                               {1, "Centralized refresh with output port V blanking"}};
inline constexpr NamedValue kRefreshCounts[] = {{0, "Refresh every 1024 clocks"},
                                                {1, "Refresh every 1536 clocks"},
                                                {2, "Refresh every 2048 clocks"},
                                                {3, "Don't use (test mode)"}};
inline constexpr NamedValue kPrechargeModes[] = {{0, "Uses 32-bit DDR-SDRAM"}, {1, "Uses 16-bit DDR-SDRAM"}};
inline constexpr NamedValue kResets[] = {{0, "Normal"}, {1, "Reset"}};

// Chip registers 4 to 7, the last of the global ones. The software reset at bit 24 is therefore
// bit 0 of register 7.
inline constexpr Register kWord1 = Unlisted(1).Decimal();
inline constexpr Field kWord1Fields[] = {
    kWord1.Bit(3, "DDR self-refresh", kDisableEnable).Described("SELFRF"),
    kWord1.Bit(4, "DDR operation", kBusWidths).Described("MBUS32"),
    kWord1.Bit(5, "SSTL2 suspend", kDisableEnable).Described("IOSUSP"),
    kWord1.Bit(7, "DDR interface reset", kInterfaceResets).Described("IReset"),
    kWord1.Bits(8, 11, "DDR timing adjustment", kTimingAdjustments).Described("CPVAL"),
    kWord1.Bit(16, "DDR-SDRAM enable", kInitializations).Described("SDACT"),
    kWord1.Bit(17, "Mode register set", kModeSettings).Described("MDST"),
    kWord1.Bit(18, "Initialization upon mode register set", kReinitializations).Described("REINITEN"),
    kWord1.Bit(19, "Refresh mode", kRefreshModes).Described("RFMD"),
    kWord1.Bits(20, 21, "Refresh count", kRefreshCounts).Described("RFCNT"),
    kWord1.Bit(22, "Auto precharge mode", kPrechargeModes).Described("APMD"),
    kWord1.Bit(23, "Driver strength select").Described("DS"),
    kWord1.Bit(24, "Software Reset", kResets).Described("SR"),
    kWord1.Bit(26, "Input Reset", kResets).Described("PIR"),
    kWord1.Bit(28, "Output Reset", kResets).Described("POR"),
};

// Indexed by word number, so the order matters. Later words have no entry and are listed without
// fields; from register 8 on, the meaning of a register depends on the bank.
inline constexpr std::span<const Field> kFieldsByWord[] = {kWord0Fields, kWord1Fields};

}  // namespace vexa::c763
