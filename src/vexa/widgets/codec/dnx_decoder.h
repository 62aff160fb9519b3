#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "vexa/common/video/video_format.h"
#include "vexa/device/registers/register_bank.h"

// Each record is the image of one register.

struct DNXDecoderBlockControl {
  static constexpr uint32_t kCodeTableLoadEnable = 1u << 0;
  static constexpr uint32_t kCodeTableLoadDone = 1u << 1;  ///< Of the channel that is selected for readback.
  static constexpr uint32_t kInputPortEnable = 1u << 2;
  static constexpr uint32_t kPSFMode = 1u << 3;
  static constexpr uint32_t kHaltOnError = 1u << 4;
  static constexpr uint32_t kVCIDMode = 1u << 5;  ///< Take the id from each frame's header, not from SetVCID.
  static constexpr uint32_t kIgnoreCRCErrors = 1u << 6;
  static constexpr uint32_t kAutoRestart = 1u << 7;

  uint32_t word = 0;
};

struct DNXDecoderBlockInterrupt {
  uint32_t word = 0;
};

struct DNXDecoderBlockInterruptEnable {
  uint32_t word = 0;
};

struct DNXDecoderBlockDecodeTime {
  uint32_t word = 0;
};

struct DNXDecoderBlockFrameCount {
  uint32_t word = 0;
};

struct DNXDecoderBlockDebug {
  uint32_t word = 0;
};

struct DNXDecoderBlockPipe1StallStatus1Reg {
  uint32_t word = 0;
};

struct DNXDecoderBlockPipe1StallStatus2Reg {
  uint32_t word = 0;
};

struct DNXDecoderBlockPipe2StallStatus1Reg {
  uint32_t word = 0;
};

struct DNXDecoderBlockPipe2StallStatus2Reg {
  uint32_t word = 0;
};

/// The decoder section of the DNx block, with its four channels. A flag is false for a failure.
class CDNXDecoder {
 public:
  virtual ~CDNXDecoder() = default;

  /// Borrows the cache. `base` is the first register of the whole block.
  virtual QazStatus Initialize(uint32_t base, VexaRegisterCache* cache);

  bool SetControl(const DNXDecoderBlockControl& control);
  bool GetControl(DNXDecoderBlockControl& control);
  bool SetVCID(uint32_t vcid);
  bool ClearInterrupts(const DNXDecoderBlockInterrupt& bits);
  bool GetInterrupts(DNXDecoderBlockInterrupt& bits);
  bool EnableInterrupts(const DNXDecoderBlockInterruptEnable& bits);
  bool GetEnableInterrupts(DNXDecoderBlockInterruptEnable& bits);
  bool GetDebugRegister(DNXDecoderBlockDebug& debug);
  bool GetDecodeTime(DNXDecoderBlockDecodeTime& time);
  bool GetFrameCount(DNXDecoderBlockFrameCount& count);
  bool GetPipe1StallStatus1(DNXDecoderBlockPipe1StallStatus1Reg& status);
  bool GetPipe1StallStatus2(DNXDecoderBlockPipe1StallStatus2Reg& status);
  bool GetPipe2StallStatus1(DNXDecoderBlockPipe2StallStatus1Reg& status);
  bool GetPipe2StallStatus2(DNXDecoderBlockPipe2StallStatus2Reg& status);

  /// Tells the block whether the format needs a 3 Gb/s link.
  bool Set3GBit(VexaVideoFormat format);
  /// Gives a DNxHR id, whose table must be loaded, the picture size of the format.
  bool SetDNXHRRasterSize(uint32_t vcid, VexaVideoFormat format);

  /// Loads the table of every supported id in the file.
  bool LoadTables(const std::string& fileName);
  /// The same for kVCID_All. Any other id is loaded alone and selected; the file must have it.
  bool ManualVCIDLoad(const std::string& fileName, uint32_t vcid);
  /// Looks ten times, without a pause, for the load-done bit of every channel to be clear, or else set.
  bool WaitForTableLoadDone(bool waitForClear);
  /// One flag serves every decoder of the process.
  bool AreVCIDTablesLoaded() { return mAreVCIDTablesLoaded; }

 private:
  static std::atomic<bool> mAreVCIDTablesLoaded;

  vexa::RegisterBank mBank;
};
