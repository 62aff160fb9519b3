#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "vexa/widgets/codec/dnx_registers.h"

// A table file is big-endian throughout:
//
//     16 bytes      a header, in which one byte counts the entries
//     8 bytes each  the directory: a compression id and its parameter word
//     the rest      one table for each entry, in the same order and all of one size
namespace vexa::dnx {

inline constexpr int kHandshakeAttempts = 10;

/// The decoder or the encoder, as a table load sees it.
struct TableTarget {
  const char* className = "";
  size_t countByte = 0;
  size_t tableWords = 0;

  RegisterBank bank;
  ParameterRam ram;
  Register tablePort;
  /// With one, a load of a single id ends at its first entry, and selects the id here.
  std::optional<Register> vcidSelect = {};

  std::function<bool(bool on)> enableLoad;
  std::function<bool(bool waitForClear)> waitForDone;
  std::function<void(const char* registerName)> reportRamFailure = {};
  std::atomic<bool>& loaded;
};

/// Copies the tables of `vcid`, or of every supported id for kVCID_All, to the parameter RAM from location 0 on.
bool LoadTableFile(const TableTarget& target, const std::string& fileName, uint32_t vcid);

}  // namespace vexa::dnx
