/*
 * Recognises the header at the start of an FPGA bit file and takes the build date and time from
 * it. parseBitfileHeader gives the buffer to ReadHeader, which moves a HeaderReader through the
 * fields in file order and then wants the sync bytes of the part's family behind the padding. The
 * stamp goes back to the caller as readable text and as two words with one decimal digit to a
 * nibble.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include "vexa/boards/tamsel_device.h"
#include "vexa/common/big_endian.h"
#include "vexa/common/table.h"

namespace {

constexpr uint8_t kPreamble[] = {0x00, 0x09, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x00, 0x00, 0x01};

/// How the configuration data of a family of FPGAs begins.
struct Family {
  std::string_view prefix;
  // Bytes between the data length and the sync bytes, skipped without a look at their values.
  size_t padding;
  std::array<uint8_t, 8> sync;
};

constexpr std::array<uint8_t, 8> kUsualSync = {0xFF, 0xFF, 0xFF, 0xFF, 0xAA, 0x99, 0x55, 0x66};
constexpr Family kOtherFamily = {"", 0, kUsualSync};
constexpr Family kFamilies[] = {
    {"5v", 44, kUsualSync},
    {"6v", 44, kUsualSync},
    {"6s", 12, kUsualSync},
    {"3s", 28, {0xFF, 0xFF, 0xFF, 0xFF, 0xAA, 0x99, 0x30, 0xA1}},
};

const Family& FamilyOf(std::string_view partName) {
  const Family* family = vexa::FindRow(kFamilies, &Family::prefix, partName.substr(0, 2));
  return family != nullptr ? *family : kOtherFamily;
}

/// Each step is false if the bytes are not what it expects, or end too soon.
class HeaderReader {
 public:
  explicit HeaderReader(std::span<const uint8_t> bytes) : mRest(bytes) {}

  bool Skip(size_t count) {
    if (count > mRest.size()) return false;
    mRest = mRest.subspan(count);
    return true;
  }

  bool Match(std::span<const uint8_t> bytes) {
    // The size test must come first, since first() beyond the end is undefined. A mismatch
    // consumes nothing.
    return bytes.size() <= mRest.size() && std::ranges::equal(bytes, mRest.first(bytes.size())) && Skip(bytes.size());
  }

  bool Key(uint8_t key) { return Match({&key, 1}); }

  /// The text ends at its first zero; the field's length only leads to the next field.
  bool TextField(uint8_t key, std::string& text) {
    if (!Key(key)) return false;
    // Points at the length before Skip moves past it; it is read at the end, once Skip has shown
    // that both bytes exist.
    const uint8_t* length = mRest.data();
    if (!Skip(sizeof(uint16_t))) return false;
    const auto end = std::ranges::find(mRest, 0);
    if (end == mRest.end()) return false;
    text.assign(mRest.begin(), end);
    return Skip(vexa::LoadBigEndian<uint16_t>(length));
  }

 private:
  std::span<const uint8_t> mRest;
};

struct BuildStamp {
  std::string date;
  std::string time;
};

std::optional<BuildStamp> ReadHeader(std::span<const uint8_t> bytes) {
  HeaderReader reader(bytes);
  std::string designName;
  std::string partName;
  BuildStamp stamp;
  const bool complete = reader.Match(kPreamble) && reader.TextField('a', designName) &&
                        reader.TextField('b', partName) && reader.TextField('c', stamp.date) &&
                        reader.TextField('d', stamp.time) && reader.Key('e') && reader.Skip(sizeof(uint32_t));
  // If a step above failed, partName may be empty; the row found is then not used, because
  // complete is tested first.
  const Family& family = FamilyOf(partName);
  if (complete && reader.Skip(family.padding) && reader.Match(family.sync)) return stamp;
  return std::nullopt;
}

/// 0 unless every digit was scanned.
uint32_t PackDigits(std::span<const int> digits, int scanned) {
  // sscanf gives -1 on empty text and a smaller count when the form breaks off, so both end here.
  if (scanned != std::ssize(digits)) return 0;
  uint32_t word = 0;
  // 2014/03/07 becomes 0x20140307 and 12:34:56 becomes 0x123456.
  for (const int digit : digits) word = word << 4 | (static_cast<uint32_t>(digit) & 0xF);
  return word;
}

uint32_t DateWord(const std::string& text) {
  int d[8] = {};
  return PackDigits(d, std::sscanf(text.c_str(), "%1d%1d%1d%1d/%1d%1d/%1d%1d", &d[0], &d[1], &d[2], &d[3], &d[4], &d[5],
                                   &d[6], &d[7]));
}

uint32_t TimeWord(const std::string& text) {
  int d[6] = {};
  return PackDigits(d, std::sscanf(text.c_str(), "%1d%1d:%1d%1d:%1d%1d", &d[0], &d[1], &d[2], &d[3], &d[4], &d[5]));
}

}  // namespace

QazStatus VexaTamselDevice::parseBitfileHeader(const signed char* data, size_t size, std::string& text, uint32_t& date,
                                               uint32_t& time) {
  // Set before the checks, so a caller that ignores the status still gets defined values.
  text = "  unknown";
  date = 0;
  time = 0;
  if (data == nullptr) return QAZ_STATUS_NULL;
  const std::optional<BuildStamp> stamp = ReadHeader({reinterpret_cast<const uint8_t*>(data), size});
  if (!stamp) return QAZ_STATUS_FAIL;

  text = " Date: " + stamp->date + " Time: " + stamp->time;
  // A date of another form gives 0 here, while the text keeps it and the call still succeeds.
  date = DateWord(stamp->date);
  time = TimeWord(stamp->time);
  return QAZ_STATUS_SUCCESS;
}
