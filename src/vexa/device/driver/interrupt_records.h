#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The bits of an interrupt message's command.
enum _VexaInterruptCommand : uint64_t {
  VEXA_InterruptCommand_Open = 0x01,
  VEXA_InterruptCommand_Close = 0x02,
  VEXA_InterruptCommand_Wait = 0x04,
  VEXA_InterruptCommand_Config = 0x08,
  VEXA_InterruptCommand_Signal = 0x20,
  VEXA_InterruptCommand_Clear = 0x40,
  VEXA_InterruptCommand_HistoryMask = 0x80,
  VEXA_InterruptCommand_ClearAndWait = VEXA_InterruptCommand_Clear | VEXA_InterruptCommand_Wait,
};

/// The outcome of an interrupt wait. Only the driver gives a meaning to the members after `firedMask`.
struct _VexaInterruptStatus {
  uint64_t firedMask = 0;
  std::array<uint8_t, 512> data{};
  uint64_t value1 = 0;
  uint64_t value2 = 0;
};
static_assert(sizeof(_VexaInterruptStatus) == 536 && offsetof(_VexaInterruptStatus, value1) == 520);

/// The driver's record of past interrupts, opaque to the library.
struct _VexaInterruptHistory {
  std::array<uint8_t, 1536> data{};
  uint64_t value1 = 0;
  uint64_t value2 = 0;
};
static_assert(sizeof(_VexaInterruptHistory) == 1552 && offsetof(_VexaInterruptHistory, value1) == 1536);
