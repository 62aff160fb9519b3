#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::morv2_boot {

enum FlashCommand : int32_t {
  kWriteStatus = 0x01,
  kPageProgram = 0x02,
  kWriteDisable = 0x04,
  kWriteEnable = 0x06,
  kBulkErase = 0xC7,
  kSectorErase = 0xD8,
};

inline constexpr NamedValue kBoardNames[] = {{0, "Morv2"}, {1, "Morv21"}};
inline constexpr NamedValue kChipEnableStates[] = {{0, "nCE On"}, {1, "nCE Off"}};
inline constexpr NamedValue kConfigStates[] = {{0, "nConfig On"}, {1, "nConfig Off"}};
inline constexpr NamedValue kCommandNames[] = {
    {kWriteEnable, "Enable"},
    {kWriteDisable, "Disable"},
    {kBulkErase, "Bulk Erase"},
    {kWriteStatus, "SPI Write Status"},
    {kSectorErase, "SPI Write Sector Erase"},
    {kPageProgram, "SPI Write Data"},
};

inline constexpr Register kVersion{0, "Version"};
inline constexpr Field kActelVersion{.offset = kVersion.offset, .shift = 4, .width = 0, .name = "ActelVersion"};
inline constexpr Field kBoardId = kVersion.Bits(1, 4, "BoardID", kBoardNames);

inline constexpr Register kSpiControl{16, "SPI Control"};
inline constexpr Field kChipDisabled = kSpiControl.Bit(0, "VCP nCE", kChipEnableStates);
inline constexpr Field kConfigReleased = kSpiControl.Bit(1, "VCP nConfig", kConfigStates);
inline constexpr Field kInitDone = kSpiControl.Bit(2, "VCP InitDone");
inline constexpr Field kAbsent = kSpiControl.Bit(3, "VCP nPresent");
inline constexpr Field kPowerOn = kSpiControl.Bit(4, "VCP PwrOn");
inline constexpr Field kFifoFull = kSpiControl.Bit(14, "VCP WRITE FIFO FULL");
inline constexpr Field kFifoEmpty = kSpiControl.Bit(15, "VCP WRITE FIFO EMPTY");

inline constexpr Register kAddressHigh{17, "SPI Write Address MSBytes"};
inline constexpr Field kAddressByte2 = kAddressHigh.Bits(0, 7, "SPI Write Address A16 A23");

inline constexpr Register kAddressLow{18, "SPI Write Address LSBytes"};
inline constexpr Field kAddressByte0 = kAddressLow.Bits(0, 7, "SPI Write Address A0 A7");
inline constexpr Field kAddressByte1 = kAddressLow.Bits(8, 15, "SPI Write Address A8 A15");

inline constexpr Register kCommand{19, "SPI Write Command"};
inline constexpr Register kPageData{20, "SPI Page Program Write Data"};

}  // namespace vexa::morv2_boot
