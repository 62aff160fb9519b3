#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vexa::sim {

/// What goes into a bitstream file. It holds no design: the simulated FPGAs take any bytes.
struct BitstreamContents {
  std::string partName = "6slx45";
  std::string date = "2020/01/31";
  std::string time = "12:34:56";
  /// What comes before the synchronisation word, and the word itself, are those of the part's family.
  size_t padding = 12;
  uint32_t syncWord = 0xAA995566;
};

std::vector<uint8_t> MakeBitstream(const BitstreamContents& contents = {});

/// False if the file cannot be written.
[[nodiscard]] bool WriteFile(const std::string& path, std::span<const uint8_t> bytes);

/// Puts the three files that a Tamsel board loads into an existing directory.
[[nodiscard]] bool WriteTamselBitstreams(const std::string& directory);

}  // namespace vexa::sim
