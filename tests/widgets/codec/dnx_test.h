#pragma once

#include <fstream>

#include "sim/models/dnx_codec.h"
#include "tests/support/temporary_directory.h"
#include "tests/widgets/codec/codec_test.h"
#include "vexa/common/codec/codec_configuration.h"

namespace vexa::test {

inline constexpr uint32_t kDnx = 0x40000;

struct TableFormat {
  size_t countByte;
  uint32_t tableWords;
};

inline constexpr TableFormat kDecoderFile{5, 3072};
inline constexpr TableFormat kEncoderFile{4, 2048};

/// The tables of these directory entries, one after the other. No word is the same in the other byte order.
inline Words TablesOf(const TableFormat& format, const Words& entries) {
  Words words;
  for (const uint32_t entry : entries) {
    for (uint32_t i = 0; i < format.tableWords; ++i) words.push_back(0xF0000000 | entry << 16 | i << 4 | 1);
  }
  return words;
}

/// Entry i has the parameter word 0xA0B0C000 + i.
inline Bytes TableFile(const TableFormat& format, const Words& vcids) {
  Bytes file(16, 0xEE);
  file[format.countByte] = static_cast<uint8_t>(vcids.size());
  const auto append = [&file](const Words& words) {
    for (const uint32_t word : words) {
      for (const int shift : {24, 16, 8, 0}) file.push_back(static_cast<uint8_t>(word >> shift));
    }
  };
  for (uint32_t i = 0; i < vcids.size(); ++i) append({vcids[i], 0xA0B0C000 + i});
  for (uint32_t i = 0; i < vcids.size(); ++i) append(TablesOf(format, {i}));
  return file;
}

class DnxTest : public BoardTest<kDunmo> {
 protected:
  std::string Save(const Bytes& bytes, const char* name = "tables.vcid") const {
    const std::string path = directory.Path() / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    return path;
  }

  /// Expects the operation to give false when any one of its messages fails, except those in `harmless`.
  void ExpectFalseForEveryFailure(const std::function<bool()>& operation, const std::vector<size_t>& harmless = {}) {
    const size_t before = board.MessageCount();
    ASSERT_TRUE(operation());
    const size_t messages = board.MessageCount() - before;
    std::vector<size_t> unreported;
    for (size_t failed = 0; failed < messages; ++failed) {
      board.FailMessage(failed, kBroken);
      if (operation()) unreported.push_back(failed);
      board.ClearFailures();
    }
    EXPECT_EQ(unreported, harmless);
  }

  Console console;
  TemporaryDirectory directory;
  sim::DnxCodec& block = board.Attach<sim::DnxCodec>(kDnx);
};

}  // namespace vexa::test
