#pragma once

#include <array>
#include <cstdint>

#include "qaz/lock.h"
#include "vexa/device/widget.h"

class QazTimer;

/// Drives a JPEG 2000 decoder core, whose own registers lie on an OPB bus behind a bridge. Its input engine (PRP) takes
/// coded frames from card memory, and its output engine (POP) decodes them.
///
/// After ResetDecoder, StartDecoder and the start of both engines, each frame passes through QueueFrame,
/// DecodeNextFrame and WriteDecodedFrame. Only a bus transaction is locked: use all else from one thread at a time.
/// Failures are explained on standard error and in a report. A negative time-out never passes.
class VexaIntopixJP2KDecWidget : public VexaWidget {
 public:
  /// The bus addresses of the engines.
  static constexpr int32_t kPRP = 0x000;
  static constexpr int32_t kPOP = 0x100;

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Empties the queue, stops both engines and the output, and sets up for pictures of that width. The rate is 24, 25,
  /// 30, 48, 50, 60, 96, 100 or 120; the height is not used.
  QazStatus ResetDecoder(int32_t width, int32_t height, int32_t framesPerSecond);
  /// These switch the writing of decoded frames.
  QazStatus StartDecoder();
  QazStatus StopDecoder();

  QazStatus StartPRP();
  QazStatus StopPRP();
  QazStatus PlayOncePOP();
  QazStatus StopPOP();

  /// Hands the core a frame of `size` bytes, a multiple of 4, once more than three of the 32 slots are free. A time-out
  /// of 0 has passed at once, except that the wait for the frame's own slot then has no limit.
  ///
  /// It also reports if the core saw another size or checksum in the slot's previous frame. That is no failure.
  QazStatus QueueFrame(uint32_t address, uint32_t size, int32_t timeoutMs, uint32_t checksum);
  /// 0 after a failed read.
  int32_t AvailableInputQueueSlots();
  /// Off at first. A frame's checksum is the one that the core computes, plus 0xD9FF.
  QazStatus SetChecksumCheckEnabled(bool enabled);
  QazStatus DecodeNextFrame();
  /// Blocks until the decoded frame is in card memory. QAZ_STATUS_FAIL if the block flags the write as failed.
  QazStatus WriteDecodedFrame(uint32_t address, int32_t timeoutMs);
  /// Of the current output buffer. Either pointer may be null.
  QazStatus ReadDecodedFrameInfo(uint32_t* timeCode, uint32_t* userBits);

  /// Prints the state of block and core to standard output, which drains both reply FIFOs.
  void dump();

  /// Commands of the input engine. A reply other than the acknowledgement gives QAZ_STATUS_FAIL.
  QazStatus ClearInputBuffer();
  QazStatus SetFrameRate(int32_t framesPerSecond);
  QazStatus SetOptions(uint16_t options);

  /// The steps of ResetDecoder. ResetInputStateMachine(false) does nothing.
  QazStatus ClearInputGoBits();
  QazStatus ResetInputStateMachine(bool reset);
  QazStatus ResetIntopix();
  QazStatus ResetOutputStateMachine();

  QazStatus SetOutputEnable(bool enable);
  QazStatus SetOutputGoBit();
  /// A time-out of 0 sets no limit.
  QazStatus WaitForOutputIdle(int32_t timeoutMs);

  /// Both wait up to 50 ms for the engine to show the mode.
  QazStatus SetMode(int32_t engine, int32_t mode);
  QazStatus WaitForMode(int32_t engine, int32_t mode);
  /// Takes up to `max` words from the engine's reply FIFO. Either pointer may be null.
  QazStatus ReadStatus(int32_t engine, int32_t max, uint32_t* replies, int32_t* count);
  QazStatus ReadPRPStatus(int32_t max, uint32_t* replies, int32_t* count);
  QazStatus ReadPOPStatus(int32_t max, uint32_t* replies, int32_t* count);
  /// Takes up to 64 words and gives the newest. False if there was none. `reply` may be null.
  bool LastStatus(int32_t engine, uint32_t* reply);
  /// Gives up silently after 10 ms.
  void WaitForEmptyCmdFifo(int32_t engine);

  /// One transaction on the core's bus, by byte address. Any thread may call these two.
  QazStatus OpbWrite(uint32_t address, uint32_t data);
  QazStatus OpbRead(uint32_t address, uint32_t* data);
  QazStatus OpbBusyWait();

  /// By offset in the block.
  QazStatus RegisterWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift);
  QazStatus RegisterRead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift);
  /// Polls until the field holds the value. A time-out of 0 sets no limit.
  QazStatus RegisterWait(int32_t timeoutMs, uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift);

 private:
  static constexpr uint32_t kSlotCount = 32;

  struct QueuedFrame {
    uint32_t size = 0;
    uint32_t checksum = 0;
  };

  [[nodiscard]] QazStatus WaitForField(const vexa::Field& field, uint32_t value);
  [[nodiscard]] QazStatus AwaitReply(int32_t timeoutMs, uint32_t& reply);
  [[nodiscard]] QazStatus AwaitSlot(uint32_t slot, const QazTimer& timer, int32_t timeoutMs);
  [[nodiscard]] QazStatus CheckPreviousFrame(uint32_t slot);
  [[nodiscard]] QazStatus FillSlot(uint32_t slot, uint32_t address, const QueuedFrame& frame);
  [[nodiscard]] QazStatus AwaitCommandFifo(const QazTimer& timer, int32_t timeoutMs);
  [[nodiscard]] QazStatus AwaitFrameDone(int32_t timeoutMs);
  uint32_t InputPosition() const { return mInputCount % kSlotCount; }

  uint64_t mFrameDoneMask = 0;
  uint32_t mInputCount = 0;
  uint32_t mOutputCount = 0;
  bool mChecksumCheck = false;
  std::array<QueuedFrame, kSlotCount> mQueued{};
  QazLock mOpbLock;
};
