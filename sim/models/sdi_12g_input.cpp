#include "sim/models/sdi_12g_input.h"

#include "vexa/common/code_table.h"

namespace vexa::sim {
namespace {

enum Offset : uint32_t { kStatus1 = 1, kStatus2 = 2, kBadFields = 3, kVpidStatus = 4, kVpid = 5 };

constexpr uint32_t kStreams = 8;
constexpr uint32_t kStatus2Bits = 0xFFFF;  // The filter count in the upper half is the client's.
constexpr uint32_t kAllLocks = 0x322;      // The receiver, its clock recovery and both PLLs.

constexpr auto kRasterCodes = MakeCodeTable<VexaVideoStandard>({
    {VEXA_VideoStandard_486i, 1},
    {VEXA_VideoStandard_576i, 1},
    {VEXA_VideoStandard_720p, 2},
    {VEXA_VideoStandard_1080i, 3},
    {VEXA_VideoStandard_1080p, 4},
    {VEXA_VideoStandard_2k1080p, 5},
    {VEXA_VideoStandard_2k1080i, 6},
});

struct Interface {
  uint32_t lanes;
  uint32_t bitRateCode;
  uint32_t fractionalBitRateCode;
};

// By mode code: HD, SD, 3G, 6G, 12G.
constexpr Interface kInterfaces[] = {{1, 2, 2}, {1, 1, 1}, {1, 3, 3}, {2, 4, 4}, {4, 5, 6}};

}  // namespace

void Sdi12gInput::Present(const Measurement& signal) {
  const Interface& interface = kInterfaces[signal.modeCode];
  const uint32_t bitRate = signal.fractional ? interface.fractionalBitRateCode : interface.bitRateCode;
  mBoard.SetRegister(mBase + kStatus1, kRasterCodes.Encode(signal.standard).value_or(0) | signal.rateCode << 8 |
                                           signal.modeCode << 16 | Bit(signal.levelB, 19) |
                                           (signal.locked ? bitRate << 24 : 0));
  mBoard.SetBits(mBase + kStatus2, kStatus2Bits,
                 Bit(signal.fractional, 0) | Bit(signal.fractional, 4) | (signal.locked ? kAllLocks : 0));

  uint32_t bad = 0;
  uint32_t identified = 0;
  for (uint32_t stream = 0; stream < kStreams; ++stream) {
    const bool laneInUse = stream / 2 < interface.lanes;
    const bool linkA = stream % 2 == 0;
    const uint32_t id = !laneInUse ? 0 : linkA ? signal.payloadA : signal.payloadB;
    mBoard.SetRegister(mBase + kVpid + stream, id);
    identified |= Bit(id != 0, stream);
    bad |= Bit(signal.badField && laneInUse && (linkA || signal.levelB), stream);
  }
  mBoard.SetRegister(mBase + kBadFields, bad);
  mBoard.SetRegister(mBase + kVpidStatus, identified);
}

}  // namespace vexa::sim
