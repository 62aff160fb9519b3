#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "vexa/device/registers/register_bank.h"

// Each record is the image of one register.

struct DNXEncoderBlockControl {
  static constexpr uint32_t kCodeTableLoadEnable = 1u << 0;
  static constexpr uint32_t kCodeTableLoadDone = 1u << 1;
  static constexpr uint32_t kEncode = 1u << 2 | 1u << 4;  ///< Both are set for encoding.
  static constexpr uint32_t kPSFMode = 1u << 3;

  uint32_t word = 0;
};

struct DNXEncoderBlockInterrupt {
  uint32_t word = 0;
};

struct DNXEncoderBlockInterruptEnable {
  uint32_t word = 0;
};

struct DNXEncoderBlockDebug {
  uint32_t word = 0;
};

/// The encoder section of the DNx block. A flag is false for a failure.
class CDNXEncoder {
 public:
  /// Borrows the cache. `base` is the first register of the whole block.
  QazStatus Initialize(uint32_t base, VexaRegisterCache* cache);

  bool SetControl(const DNXEncoderBlockControl& control);
  bool GetControl(DNXEncoderBlockControl& control);
  bool SetVCID(uint32_t vcid);
  bool ClearInterrupts(const DNXEncoderBlockInterrupt& bits);
  bool GetInterrupts(DNXEncoderBlockInterrupt& bits);
  bool EnableInterrupts(const DNXEncoderBlockInterruptEnable& bits);
  bool GetEnableInterrupts(DNXEncoderBlockInterruptEnable& bits);
  bool GetDebugRegister(DNXEncoderBlockDebug& debug);

  /// Both load the tables of one id, which the file must have, or for kVCID_All those of every supported id. Neither
  /// selects an id.
  bool LoadTables(const std::string& fileName, uint32_t vcid);
  bool ManualVCIDLoad(const std::string& fileName, uint32_t vcid);
  /// Looks ten times, without a pause, for the load-enable bit to be clear, or else for the load-done bit to be set.
  bool WaitForTableLoadDone(bool waitForClear);
  /// One flag serves every encoder of the process.
  bool AreVCIDTablesLoaded() { return mAreVCIDTablesLoaded; }

 private:
  static std::atomic<bool> mAreVCIDTablesLoaded;

  vexa::RegisterBank mBank;
};
