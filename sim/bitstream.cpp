/*
 * Builds bitstream files in memory and writes them to disk. Each is a fixed start, four text
 * fields and a last field that holds only filler and the synchronisation word.
 */
#include "sim/bitstream.h"

#include <concepts>
#include <fstream>

#include "vexa/common/big_endian.h"

namespace vexa::sim {
namespace {

template <std::unsigned_integral T>
void Append(std::vector<uint8_t>& bytes, T value) {
  bytes.resize(bytes.size() + sizeof(T));
  StoreBigEndian(&bytes[bytes.size() - sizeof(T)], value);
}

void AppendText(std::vector<uint8_t>& bytes, uint8_t key, const std::string& text) {
  Append(bytes, key);
  // The length counts the closing zero stored with the text: "6slx45" has six characters and gets
  // length 7.
  Append(bytes, static_cast<uint16_t>(text.size() + 1));
  bytes.insert(bytes.end(), text.c_str(), text.c_str() + text.size() + 1);
}

}  // namespace

std::vector<uint8_t> MakeBitstream(const BitstreamContents& contents) {
  std::vector<uint8_t> bytes = {0x00, 0x09, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x00, 0x00, 0x01};
  AppendText(bytes, 'a', "simulated");
  AppendText(bytes, 'b', contents.partName);
  AppendText(bytes, 'c', contents.date);
  AppendText(bytes, 'd', contents.time);

  const size_t ones = contents.padding + sizeof(uint32_t);
  Append(bytes, uint8_t{'e'});
  // With the default padding of 12 there are 12 + 4 = 16 bytes of 0xFF, and the length is 16 + 4 =
  // 20.
  Append(bytes, static_cast<uint32_t>(ones + sizeof(contents.syncWord)));
  bytes.insert(bytes.end(), ones, 0xFF);
  Append(bytes, contents.syncWord);
  return bytes;
}

bool WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  // The flush pushes buffered bytes out, so a failed write shows here; a failed open has already
  // left the stream bad.
  return file.flush().good();
}

bool WriteTamselBitstreams(const std::string& directory) {
  return WriteFile(directory + "/pettle4audioexp.bit", MakeBitstream({.date = "2020/02/03", .time = "04:05:06"})) &&
         WriteFile(directory + "/pettle4videoexp.bit", MakeBitstream({.date = "2020/07/08", .time = "09:10:11"})) &&
         WriteFile(directory + "/pettle4scaler.bit", MakeBitstream({.partName = "6vlx240t", .padding = 44}));
}

}  // namespace vexa::sim
