#pragma once

#include <cstddef>
#include <cstdint>

/// The state of a register sequence in the driver, which reports one of these bits.
enum VexaRegSequenceState : uint32_t {
  VEXA_RegSequenceState_Open = 0x01,
  VEXA_RegSequenceState_Start = 0x02,
  VEXA_RegSequenceState_Fill = 0x04,
  VEXA_RegSequenceState_Run = 0x08,
  VEXA_RegSequenceState_Flush = 0x10,
  VEXA_RegSequenceState_Stop = 0x20,
  VEXA_RegSequenceState_Drop = 0x40,
};

/// The states in which a task applies.
enum VexaRegSequenceSelect : uint32_t {
  VEXA_RegSequenceSelect_Streaming = VEXA_RegSequenceState_Fill | VEXA_RegSequenceState_Run,
  VEXA_RegSequenceSelect_NotStreaming = VEXA_RegSequenceState_Open | VEXA_RegSequenceState_Start |
                                        VEXA_RegSequenceState_Flush | VEXA_RegSequenceState_Stop |
                                        VEXA_RegSequenceState_Drop,
  VEXA_RegSequenceSelect_Any = 0xFFFFFFFF,
};

enum VexaRegSequenceTaskType : uint32_t {
  VEXA_RegSequenceTaskType_None = 0,  ///< An entry that no widget wrote.
  VEXA_RegSequenceTaskType_Write = 1,
  VEXA_RegSequenceTaskType_Read = 2,
  VEXA_RegSequenceTaskType_EffectWrite = 5,  ///< The write that the 4K scaler's effects use.
};

/// One register access that the driver makes at a clock interrupt. The driver reads arrays of these in place.
struct _VexaRegSequenceTask {
  bool operator==(const _VexaRegSequenceTask&) const = default;

  uint32_t taskType = VEXA_RegSequenceTaskType_None;
  uint32_t taskSelectA = 0;   ///< A VexaRegSequenceSelect for the state before the interrupt.
  uint32_t taskSelectB = 0;   ///< A VexaRegSequenceSelect for the state at the interrupt.
  uint32_t taskFrame = 0;     ///< Interrupts ahead of the slot's own frame; 0xFFFFFFFF is the one after it.
  uint32_t taskRegister = 0;  ///< The board-wide number of a hardware or virtual register.
  uint32_t taskValue = 0;     ///< In place under the mask: the driver does not shift it.
  uint32_t taskMask = 0;
  uint32_t taskResult = 0;  ///< Where the driver stores the value that a read found.
};

static_assert(sizeof(_VexaRegSequenceTask) == 32);
static_assert(offsetof(_VexaRegSequenceTask, taskType) == 0);
static_assert(offsetof(_VexaRegSequenceTask, taskSelectA) == 4);
static_assert(offsetof(_VexaRegSequenceTask, taskSelectB) == 8);
static_assert(offsetof(_VexaRegSequenceTask, taskFrame) == 12);
static_assert(offsetof(_VexaRegSequenceTask, taskRegister) == 16);
static_assert(offsetof(_VexaRegSequenceTask, taskValue) == 20);
static_assert(offsetof(_VexaRegSequenceTask, taskMask) == 24);
static_assert(offsetof(_VexaRegSequenceTask, taskResult) == 28);
