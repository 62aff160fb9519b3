#include "vexa/widgets/codec/dnx_table_loader.h"

#include <fstream>
#include <vector>

#include "qaz/time.h"
#include "vexa/common/big_endian.h"
#include "vexa/widgets/codec/dnx_codec_widget.h"
#include "vexa/widgets/codec/dnx_diagnostics.h"

namespace vexa::dnx {
namespace {

constexpr size_t kHeaderSize = 16;
constexpr size_t kEntrySize = 8;
constexpr size_t kWordSize = 4;
constexpr uint32_t kSettleMicroseconds = 1000;

enum class Outcome { kLoaded, kNotListed, kWriteFailed, kTruncated, kTooManyEntries };

bool ReadAt(std::ifstream& file, size_t offset, std::span<uint8_t> bytes) {
  file.seekg(static_cast<std::streamoff>(offset));
  return file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())).good();
}

// Makes every write, so that the tables that follow keep their places.
bool WriteEntry(const TableTarget& target, uint32_t location, uint32_t vcid, uint32_t parameter,
                std::span<const uint8_t> table) {
  const auto writeRam = [&target](const Register& reg, uint32_t value, const char* name) {
    const bool written = QazSucceeded(target.bank.Write(reg, value));
    if (!written && target.reportRamFailure) target.reportRamFailure(name);
    return written;
  };

  bool written = writeRam(target.ram.Vcid(location), vcid, target.ram.vcidName);
  written &= writeRam(target.ram.Parameter(location), parameter, target.ram.parameterName);
  for (size_t i = 0; i < table.size(); i += kWordSize) {
    written &= QazSucceeded(target.bank.Write(target.tablePort, LoadBigEndian<uint32_t>(&table[i])));
  }
  return written;
}

Outcome CopyTables(const TableTarget& target, std::ifstream& file, uint32_t wanted) {
  std::array<uint8_t, kHeaderSize> header{};
  if (!ReadAt(file, 0, header)) return Outcome::kTruncated;
  const size_t entries = header[target.countByte];
  const bool all = wanted == kVCID_All;

  std::vector<uint8_t> table(target.tableWords * kWordSize);
  uint32_t locations = 0;
  bool written = true;
  for (size_t i = 0; i < entries; ++i) {
    std::array<uint8_t, kEntrySize> entry{};
    if (!ReadAt(file, kHeaderSize + i * kEntrySize, entry)) return Outcome::kTruncated;
    const auto vcid = LoadBigEndian<uint32_t>(&entry[0]);
    if (!VexaDNxcodecWidget::IsVCIDSupported(vcid) || (!all && vcid != wanted)) continue;

    if (locations == ParameterRam::kLocations) return Outcome::kTooManyEntries;
    if (!ReadAt(file, kHeaderSize + entries * kEntrySize + i * table.size(), table)) return Outcome::kTruncated;
    written &= WriteEntry(target, locations++, vcid, LoadBigEndian<uint32_t>(&entry[kWordSize]), table);
    if (!all && target.vcidSelect) {
      written &= QazSucceeded(target.bank.Write(*target.vcidSelect, vcid));
      break;
    }
  }
  if (!written) return Outcome::kWriteFailed;
  return all || locations > 0 ? Outcome::kLoaded : Outcome::kNotListed;
}

}  // namespace

bool LoadTableFile(const TableTarget& target, const std::string& fileName, uint32_t vcid) {
  const auto fail = [&](const char* complaint) {
    return Fail(stderr, "%sManualVCIDLoad%s%s\n", target.className, complaint, fileName.c_str());
  };
  const auto endLoad = [&target](bool waitForClear) {
    return target.enableLoad(false) && target.waitForDone(waitForClear);
  };

  if (fileName.empty()) return fail(": No Table File Name was specified");
  if (!endLoad(true) || !target.enableLoad(true)) return false;
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return fail(": Unable to open ");

  const bool wasLoaded = target.loaded.exchange(false);
  const Outcome outcome = CopyTables(target, file, vcid);
  if (outcome == Outcome::kTruncated) return fail(": Unexpected end of ");
  if (outcome == Outcome::kTooManyEntries) return fail(": Too many tables in ");

  // The block answers the end of the load with its done bit, which the next write takes back.
  QazTime::SleepInMicroseconds(kSettleMicroseconds);
  if (!endLoad(false) || !endLoad(true)) return false;

  // A load that found nothing to write has left the earlier tables intact.
  target.loaded = outcome == Outcome::kLoaded || (outcome == Outcome::kNotListed && wasLoaded);
  return outcome == Outcome::kLoaded;
}

}  // namespace vexa::dnx
