#include "sim/models/sdi_input.h"

#include "vexa/common/code_table.h"

namespace vexa::sim {
namespace {

enum Offset : uint32_t { kStatus = 3, kVpidA = 4, kVpidB = 5 };

constexpr uint32_t kAllLocks = 0xE0000;  // The receiver, its mode and its PLL.

constexpr auto kRasterCodes = MakeCodeTable<VexaVideoStandard>({
    {VEXA_VideoStandard_1080i, 0},
    {VEXA_VideoStandard_720p, 1},
    {VEXA_VideoStandard_486i, 2},
    {VEXA_VideoStandard_576i, 3},
    {VEXA_VideoStandard_1080p, 4},
    {VEXA_VideoStandard_2k1556i, 5},
    {VEXA_VideoStandard_2k1080p, 6},
    {VEXA_VideoStandard_2k1080i, 7},
});

}  // namespace

void SdiInput::Present(const Measurement& signal) {
  // Every raster code names a raster, so the block tells of any other by a frame rate of 0.
  const auto raster = kRasterCodes.Encode(signal.standard);
  const uint32_t timing = raster ? signal.rateCode | *raster << 8 : 0;
  mBoard.SetRegister(mBase + kStatus, timing | Bit(signal.fractional, 16) | (signal.locked ? kAllLocks : 0) |
                                          signal.modeCode << 20 | Bit(signal.levelB, 22) |
                                          Bit(signal.payloadA != 0, 24) | Bit(signal.payloadB != 0, 25) |
                                          Bit(signal.badField, 27));
  mBoard.SetRegister(mBase + kVpidA, signal.payloadA);
  mBoard.SetRegister(mBase + kVpidB, signal.payloadB);
}

}  // namespace vexa::sim
