#include "sim/models/multi_chan_sync_generator.h"

#include "vexa/common/code_table.h"
#include "vexa/common/status.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/common/video/video_transport.h"
#include "vexa/widgets/frame_rate_codes.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kSelectedStatus = 11;
constexpr uint32_t kSourceSelect = 63;
constexpr uint32_t kSourceBits = 0xFF;
constexpr uint32_t kExternalSource = 1;

// In the first register for the external reference, and alike for the selected one.
constexpr uint32_t kReferenceBits = 0x117F;
constexpr uint32_t kProgressive = 0x100;
constexpr uint32_t kLocked = 0x1000;
constexpr auto kHeightBits = MakeCodeTable<uint32_t>({{486, 0x10}, {576, 0x20}, {720, 0x30}, {1080, 0x40}});

}  // namespace

MultiChanSyncGenerator::MultiChanSyncGenerator(Board& board, uint32_t base) : Model(board), mBase(base) {
  Watch(base + kSelectedStatus);
}

void MultiChanSyncGenerator::SetReference(VexaVideoFormat format) {
  uint32_t lines = 0;
  std::ignore = VexaVideoConfiguration(format).GetPictureHeight(lines);
  const auto height = kHeightBits.Encode(lines);
  const auto rate = kCommonRateCodes.Encode(VexaVideoFormatInfo::GetFrameRate(format));
  if (!height || !rate) return RemoveReference();

  const uint32_t scan = VexaVideoTransport(format).IsProgressive() ? kProgressive : 0;
  mBoard.SetBits(mBase, kReferenceBits, kLocked | scan | *height | *rate);
}

void MultiChanSyncGenerator::RemoveReference() { mBoard.SetBits(mBase, kReferenceBits, 0); }

uint32_t MultiChanSyncGenerator::OnRead(const RegisterRead& read) {
  const bool external = (mBoard.Register(mBase + kSourceSelect) & kSourceBits) == kExternalSource;
  return external ? mBoard.Register(mBase) & kReferenceBits : read.value;
}

}  // namespace vexa::sim
