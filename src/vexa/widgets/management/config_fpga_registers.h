#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::config_fpga {

inline constexpr Register kConfigControl{0, "ConfigControl"};
inline constexpr Field kRelease = kConfigControl.Bit(0);  // 0 holds the FPGA in its program state.
inline constexpr Field kConfigPort = kConfigControl.Bits(28, 31);

inline constexpr Register kConfigWriteData{1, "ConfigWriteData"};
inline constexpr Register kConfigReadData{2, "ConfigReadData"};

// A byte for each of the first four ports.
inline constexpr Register kConfigStatus{3, "ConfigStatus"};
inline constexpr uint32_t kPortsWithStatus = 4;
inline constexpr uint32_t kStatusBitsPerPort = 8;
inline constexpr Field kInitLine = kConfigStatus.Bit(1);
inline constexpr Field kDoneLine = kConfigStatus.Bit(2);

inline constexpr Register kFlashByteCount{4, "FlashByteCount"};
inline constexpr Field kByteCount = kFlashByteCount.Bits(0, 27);
inline constexpr Field kFlashPort = kFlashByteCount.Bits(28, 31);

inline constexpr Register kFlashCommand{5, "FlashCommand"};
inline constexpr uint32_t kCommandBytes = 4;
inline constexpr Field kAddress = kFlashCommand.Bits(0, 23);
inline constexpr Field kOpcode = kFlashCommand.Bits(24, 31);

inline constexpr Register kFlashWriteData{6, "FlashWriteData"};

inline constexpr Register kFlashReadData{7, "FlashReadData"};
inline constexpr Field kStatusByte = kFlashReadData.Bits(24, 31);
inline constexpr Field kExtendedId = kFlashReadData.Bits(16, 31);

inline constexpr Register kDeviceDna1{11, "DeviceDNA1"};
inline constexpr Register kDeviceDna0{12, "DeviceDNA0"};
inline constexpr Register kFirmwareVersion{13, "FirmwareVersion"};

}  // namespace vexa::config_fpga
