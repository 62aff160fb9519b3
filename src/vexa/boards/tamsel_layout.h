#pragma once

#include <cstdint>

// What hangs where on the Tamsel board's three configuration blocks. The first two are those of the slots' cards.
namespace vexa::tamsel {

/// What the board's reports name as their source.
inline constexpr char kReportSource[] = "device/tamseldevice";

inline constexpr uint32_t kSlots = 2;
inline constexpr uint32_t kFpgasPerCard = 2;

inline constexpr uint32_t kMainConfiguration = 2;
inline constexpr uint32_t kAudioExpansionPort = 1;
inline constexpr uint32_t kVideoExpansionPort = 2;
inline constexpr uint32_t kFirmwareFlashPort = 1;

}  // namespace vexa::tamsel
