#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::jp2k {

// The bridge to the core's bus.

inline constexpr Register kOpbControl{0, "OPBControl"};
inline constexpr Field kOpbRead = kOpbControl.Bit(0, "RNW");
inline constexpr Field kOpbRequest = kOpbControl.Bits(0, 1);
inline constexpr uint32_t kReadRequest = 1;
inline constexpr uint32_t kWriteRequest = 2;
inline constexpr Field kNoContinuousRead = kOpbControl.Bit(2);
inline constexpr Field kCoreReset = kOpbControl.Bit(31, "Reset");

inline constexpr Register kOpbAddress{1, "OPBAddress"};
inline constexpr Register kOpbWriteData{2, "OPBWriteData"};
inline constexpr Register kOpbReadData{3, "OPBReadData"};
inline constexpr Register kOpbStatus{4, "OPBStatus"};
inline constexpr Field kOpbBusy = kOpbStatus.Bit(0, "Busy");

// The input and output state machines.

inline constexpr Register kInputControl{16, "StreamInputControl"};
inline constexpr Register kInputAddress{17, "StreamInputAddress"};
inline constexpr Register kInputSize{18, "StreamInputSize"};
inline constexpr Register kInputFrame{19, "CurrentInputFrame"};
inline constexpr Register kOutputFrame{20, "CurrentOutputFrame"};

inline constexpr NamedValue kSyncImmediate{2, "Immediate"};
inline constexpr NamedValue kSyncs[] = {{1, "Frame"}, kSyncImmediate, {3, "FramePulse"}};
inline constexpr uint32_t kPlayerIdle = 0;
inline constexpr uint32_t kPlayerWaiting = 3;

inline constexpr Register kVideoControl{32, "VideoOutputControl"};
inline constexpr Field kInitMemRead = kVideoControl.Bit(0, "InitMemRead");
inline constexpr Field kPrerollMemRead = kVideoControl.Bit(1, "PrerollMemRead");
inline constexpr Field kRegSync = kVideoControl.Bits(12, 13, "RegSync", kSyncs);
inline constexpr Field kStartPlay = kVideoControl.Bit(17, "StartPlay");
inline constexpr Field kVpm3Reset = kVideoControl.Bit(18, "Vpm3Reset");
inline constexpr Field kPlayerState = kVideoControl.Bits(28, 31, "PlayerState");
inline constexpr Field kVideoControlFields[] = {
    kInitMemRead,
    kPrerollMemRead,
    kVideoControl.Bit(2, "PlayMemRead"),
    kVideoControl.Bit(3, "PauseMemRead"),
    kVideoControl.Bit(4, "FirstLineReady"),
    kVideoControl.Bit(5, "StartPlayAck"),
    kVideoControl.Bit(6, "CsDataReady"),
    kVideoControl.Bit(7, "InFifoEmpty"),
    kVideoControl.Bit(8, "InFifoRe"),
    kVideoControl.Bit(9, "VoutAf"),
    kVideoControl.Bit(10, "IifcReady"),
    kVideoControl.Bit(11, "IifcStreamDone"),
    kRegSync,
    kVideoControl.Bit(14, "InitIpx2Video"),
    kVideoControl.Bit(15, "InitInputFifo"),
    kVideoControl.Bit(16, "CsDataRequest"),
    kStartPlay,
    kVpm3Reset,
    kVideoControl.Bits(24, 27, "NextState"),
    kPlayerState,
};

inline constexpr NamedValue kModes[] = {{0, "2kMono"}, {1, "2kStereo"}, {2, "4kMono"}};
inline constexpr Register kVideoMode{33, "VideoOutputMode"};
inline constexpr Field kModeSelect = kVideoMode.Bits(0, 1, "ModeSelect", kModes);
inline constexpr Field kOutputEnable = kVideoMode.Bit(12);

inline constexpr NamedValue kClocks[] = {{0, "27MHz"}, {1, "74MHz"}, {3, "148MHz"}};
inline constexpr Register kPixelClock{34, "VideoOutputPixelClock"};
inline constexpr Field kClockSelect = kPixelClock.Bits(0, 2, "ClockSelect", kClocks);

inline constexpr Register kHActive{35, "VideoOutputDispHActive"};
inline constexpr Register kHTotal{36, "VideoOutputDispHTotal"};
inline constexpr Register kF1ActiveStart{37, "VideoOutputDispF1ActiveStart"};
inline constexpr Register kF1ActiveEnd{38, "VideoOutputDispF1ActiveEnd"};
inline constexpr Register kVideoOutputPitch = Unlisted(39);
inline constexpr Register kOutputFrameAddress = Unlisted(40);

inline constexpr Register kOutputWriteControl = Unlisted(43);
inline constexpr Field kOutputFailed = kOutputWriteControl.Bit(0);
inline constexpr Field kOutputGo = kOutputWriteControl.Bit(1);
inline constexpr Field kOutputReset = kOutputWriteControl.Bit(4);

// Input slot 0. The other 31 follow each of these.

inline constexpr Register kFrameLengthBase{48, "FrameLengthBase"};
inline constexpr Field kSlotGo = kFrameLengthBase.Bit(31);
inline constexpr Register kFrameAddressBase = Unlisted(80);
inline constexpr Register kFrameChecksumBase = Unlisted(112);
inline constexpr Register kOutputFrameSizeBase = Unlisted(144);  ///< In words.

/// The core's own registers, by byte address on its bus.
namespace opb {

// From the address of either engine.

inline constexpr Register kMain = Unlisted(0x00);
inline constexpr Field kMode = kMain.Bits(0, 7);
inline constexpr Field kOutputBufferIndex = kMain.Bits(8, 14);
inline constexpr int32_t kStopped = 0x00;
inline constexpr int32_t kStarted = 0x10;
inline constexpr int32_t kPlayOnce = 0x12;

inline constexpr Register kStatus = Unlisted(0x04);
inline constexpr Field kCommandsPending = kStatus.Bit(6);
inline constexpr Field kCommandsEmpty = kStatus.Bit(7);
inline constexpr Field kRepliesEmpty = kStatus.Bit(11);

inline constexpr Register kCommand = Unlisted(0x10);
inline constexpr Field kCode = kCommand.Bits(24, 31);
inline constexpr Field kFrameNumber = kCommand.Bits(16, 23);
inline constexpr Field kArgument = kCommand.Bits(0, 15);

inline constexpr Register kReply = Unlisted(0x18);
inline constexpr int32_t kMaxReplies = 64;

enum Command : uint32_t {
  kQueueFrame = 0x10,
  kDecodeFrame = 0x12,
  kClearInput = 0x71,
  kSetOptions = 0x73,
  kSetFrameRate = 0x74,
};

constexpr uint32_t CommandWord(Command code, uint32_t argument = 0) {
  return kCode.Pack(code) | kArgument.Pack(argument);
}
/// A command for one frame. The core counts frames modulo 254.
constexpr uint32_t FrameCommand(Command code, uint32_t frame) {
  return CommandWord(code, 1) | kFrameNumber.Pack(frame % 254);
}
/// The code field of the reply to a command that succeeded.
constexpr uint32_t Acknowledgement(Command code) { return kCode.Pack(code | 0x80); }

// From address 0.

inline constexpr Register kOutputSetup = Unlisted(0x14C);
inline constexpr uint32_t kOutputSetupValue = 2;

inline constexpr Register kInputBuffer = Unlisted(0x200);
inline constexpr Field kInputBufferCount = kInputBuffer.Bits(0, 7);
inline constexpr Field kInputBufferEmpty = kInputBuffer.Bit(8);
inline constexpr Field kInputBufferFull = kInputBuffer.Bit(9);

/// The four words that describe an output buffer.
constexpr uint32_t OutputBuffer(uint32_t index) { return 0x280 + 16 * index; }
inline constexpr uint32_t kOutputBufferCount = 4;
inline constexpr uint32_t kTimeCodeOffset = 0x8;
inline constexpr uint32_t kUserBitsOffset = 0xC;

}  // namespace opb
}  // namespace vexa::jp2k
