#pragma once

#include <cstdint>

#include "vexa/device/registers/field.h"
#include "vexa/device/registers/register_bank.h"
#include "vexa/device/tracks/sequence_task.h"

// How a block fills its run of a slot:
//
//     tasks[0] = WriteTask(advance + 1, mBank, kFrameAddress, address);
//     tasks[1] = ReadTask(advance - 1, mBank, kStatus);
//     ...
//     bytes = kByteCount.Unpack(tasks[1].taskResult);
namespace vexa {

inline constexpr uint32_t kWholeRegister = 0xFFFFFFFF;

/// A write, in any state, to the register with this board-wide number.
constexpr _VexaRegSequenceTask WriteTask(uint32_t frame, uint32_t number, uint32_t value,
                                         uint32_t mask = kWholeRegister) {
  return {.taskType = VEXA_RegSequenceTaskType_Write,
          .taskSelectA = VEXA_RegSequenceSelect_Any,
          .taskSelectB = VEXA_RegSequenceSelect_Any,
          .taskFrame = frame,
          .taskRegister = number,
          .taskValue = value,
          .taskMask = mask};
}

constexpr _VexaRegSequenceTask WriteTask(uint32_t frame, const RegisterBank& bank, const Register& reg, uint32_t value,
                                         uint32_t mask = kWholeRegister) {
  return WriteTask(frame, bank.Number(reg), value, mask);
}

constexpr _VexaRegSequenceTask WriteTask(uint32_t frame, const RegisterBank& bank, const Field& field, uint32_t value) {
  return WriteTask(frame, bank.Number(field), field.Pack(value), field.Mask());
}

/// A read of the whole register, in any state. The mask is only passed on to the driver.
constexpr _VexaRegSequenceTask ReadTask(uint32_t frame, uint32_t number, uint32_t mask = 0) {
  _VexaRegSequenceTask task = WriteTask(frame, number, 0, mask);
  task.taskType = VEXA_RegSequenceTaskType_Read;
  return task;
}

constexpr _VexaRegSequenceTask ReadTask(uint32_t frame, const RegisterBank& bank, const Register& reg,
                                        uint32_t mask = 0) {
  return ReadTask(frame, bank.Number(reg), mask);
}

/// The write as one of an effect.
constexpr _VexaRegSequenceTask AsEffect(_VexaRegSequenceTask write) {
  write.taskType = VEXA_RegSequenceTaskType_EffectWrite;
  return write;
}

/// The task, applied only when the sequence goes from one of the states `before` to one of the states `now`.
constexpr _VexaRegSequenceTask OnlyWhen(VexaRegSequenceSelect before, VexaRegSequenceSelect now,
                                        _VexaRegSequenceTask task) {
  task.taskSelectA = before;
  task.taskSelectB = now;
  return task;
}

/// Assigns all but the result word, which stays as the caller or the driver left it.
constexpr void StoreKeepingResult(_VexaRegSequenceTask& entry, _VexaRegSequenceTask task) {
  task.taskResult = entry.taskResult;
  entry = task;
}

}  // namespace vexa
