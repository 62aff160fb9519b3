// Any DNx table file, loaded whole and for one id. The first three bytes of an input give the file its length and
// the others its beginning, so that a short input can stand for megabytes of tables.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "qaz/clock.h"
#include "sim/board.h"
#include "sim/models/dnx_codec.h"
#include "vexa/common/codec/dnx_vcid.h"
#include "vexa/device/registers/register_cache.h"
#include "vexa/widgets/codec/dnx_decoder.h"
#include "vexa/widgets/codec/dnx_encoder.h"

namespace {

constexpr uint32_t kEncoderRam = 0x10800;
constexpr uint32_t kDecoderRam = 0x14800;
constexpr uint32_t kRamSize = 128;
constexpr size_t kLengthBytes = 3;

class SleeplessClock : public QazClock {
  void Sleep(Duration) override {}
};

// Goes straight to the board: a driver message for each table word would leave no time for other inputs.
class DirectRegisters : public VexaRegisterCache {
 public:
  DirectRegisters() { board.SetLogging(false); }

  QazStatus RegisterRead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift) override {
    *value = board.DriverRead(reg, mask, shift);
    return QAZ_STATUS_SUCCESS;
  }

  QazStatus RegisterWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift) override {
    if (reg == kEncoderRam + kRamSize || reg == kDecoderRam + kRamSize) std::abort();
    board.DriverWrite(reg, value, mask, shift);
    return QAZ_STATUS_SUCCESS;
  }

  vexa::sim::Board board{VEXA_DeviceType_Dunmo};
};

// Whatever the result, the block has a whole table for each location in use, and none for an id that it lacks.
template <typename Coder>
void Load(const std::string& path, uint32_t vcid, uint32_t ram, size_t tableWords) {
  DirectRegisters registers;
  const auto& block = registers.board.Attach<vexa::sim::DnxCodec>(0);
  Coder coder;
  coder.Initialize(0, &registers);
  const bool loaded = coder.ManualVCIDLoad(path, vcid);
  if (vcid == kVCID_All && loaded != coder.AreVCIDTablesLoaded()) std::abort();

  size_t locations = 0;
  for (; registers.board.Register(ram + 2 * locations) != 0; ++locations) {
    const uint32_t held = registers.board.Register(ram + 2 * locations);
    if (std::count(std::begin(sSupportedVCID), std::end(sSupportedVCID), held) == 0) std::abort();
  }
  if (block.DecoderTableWords().size() + block.EncoderTableWords().size() != locations * tableWords) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SleeplessClock clock;
  static const int file = memfd_create("tables", 0);
  if (size < kLengthBytes) return 0;
  QazClock::Install(&clock);

  const off_t length = (data[0] << 16 | data[1] << 8 | data[2]) / 4;
  if (ftruncate(file, 0) != 0 || pwrite(file, data + kLengthBytes, size - kLengthBytes, 0) < 0 ||
      ftruncate(file, length) != 0) {
    std::abort();
  }

  const std::string path = "/proc/self/fd/" + std::to_string(file);
  for (const uint32_t vcid : {kVCID_All, kVCID_1080p_145_8bit}) {
    Load<CDNXDecoder>(path, vcid, kDecoderRam, 3072);
    Load<CDNXEncoder>(path, vcid, kEncoderRam, 2048);
  }
  return 0;
}
