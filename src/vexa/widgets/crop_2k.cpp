/*
 * Works out the window that cuts 2048 samples to 1920, and the format and standard that describe
 * the result. WindowWord and ModeOf deal with the mode alone. Narrow and Crop look up the format's
 * partner through PartnersOf and then change configuration and transport together. The partner
 * tables depend on the order of the format enumeration, so renumbering formats affects the results
 * here.
 */
#include "vexa/widgets/crop_2k.h"

#include "vexa/common/code_table.h"
#include "vexa/common/status.h"
#include "vexa/common/video/video_format_run.h"

namespace vexa::crop_2k {
namespace {

constexpr uint32_t kCroppedWidth = 1920;

// The window's first sample for each mode. The 2048 - 1920 = 128 spare samples are all cut on the
// right for Left, on the left for Right, and 64 on each side for Center. A mode missing here
// counts as having no window.
constexpr auto kFirstSamples = MakeCodeTable<VexaVideoCropMode>({
    {VEXA_VideoCropMode_Left, 0},
    {VEXA_VideoCropMode_Center, 64},
    {VEXA_VideoCropMode_Right, 128},
});

// Each run of formats has a run of partners in the same order, of which the row names the first.
// clang-format off
constexpr FormatRun<VexaVideoFormat> kPartners[] = {
    {VEXA_VideoFormat_2048x1080i_2500,     VEXA_VideoFormat_2048x1080p_3000,     VEXA_VideoFormat_1920x1080i_2500},
    {VEXA_VideoFormat_2048x1080p_5000,     VEXA_VideoFormat_2048x1080p_6000,     VEXA_VideoFormat_1920x1080p_5000},
    {VEXA_VideoFormat_4096x2160p_2398_SID, VEXA_VideoFormat_4096x2160p_3000_SID, VEXA_VideoFormat_3840x2160p_2398_SID},
    {VEXA_VideoFormat_4096x2160p_5000_SID, VEXA_VideoFormat_4096x2160p_6000_SID, VEXA_VideoFormat_3840x2160p_5000_SID},
};

// Used only for blocks that can crop quadrants. Each quadrant goes from 2048 to 1920 samples,
// which takes the whole picture from 4096 to 3840.
constexpr FormatRun<VexaVideoFormat> kQuadrantPartners[] = {
    {VEXA_VideoFormat_4096x2160psf_2398_Quad, VEXA_VideoFormat_4096x2160p_3000_Quad, VEXA_VideoFormat_3840x2160psf_2398_Quad},
    {VEXA_VideoFormat_4096x2160p_5000_Quad,   VEXA_VideoFormat_4096x2160p_6000_Quad, VEXA_VideoFormat_3840x2160p_5000_Quad},
};
// clang-format on

}  // namespace

bool HasWindow(VexaVideoCropMode mode) { return kFirstSamples.Encode(mode).has_value(); }

// The word may hold anything, so the cast is trusted only if the result names a window.
VexaVideoCropMode ModeOf(uint32_t word) {
  const auto mode = static_cast<VexaVideoCropMode>(word);
  return HasWindow(mode) ? mode : VEXA_VideoCropMode_NoCrop;
}

uint32_t WindowWord(VexaVideoCropMode mode) {
  // Only the positions of the fields within the register matter here, so the default offset of 0
  // serves every block.
  constexpr Window kWindow;
  const auto first = kFirstSamples.Encode(mode);
  // The stop is the last sample kept, hence the - 1. Center gives start 64 and stop 64 + 1920 - 1
  // = 1983, which with the enable bit makes 0x804007BF.
  return first ? kWindow.enable.Mask() | kWindow.start.Pack(*first) | kWindow.stop.Pack(*first + kCroppedWidth - 1) : 0;
}

// Gives the run that holds the format, or null. The standard is tested first, so a listed format
// on any other standard has no partner. The quadrant table is searched only if the first table has
// no match and the block can crop quadrants.
const FormatRun<VexaVideoFormat>* PartnersOf(VexaVideoFormat format, VexaVideoStandard standard, Quadrants quadrants) {
  if (!IsOneOf(standard, VEXA_VideoStandard_2k1080i, VEXA_VideoStandard_2k1080p)) return nullptr;
  const auto* run = FindRun(kPartners, format);
  return run == nullptr && quadrants == Quadrants::kCropped ? FindRun(kQuadrantPartners, format) : run;
}

bool HasPartner(VexaVideoFormat format, VexaVideoStandard standard, Quadrants quadrants) {
  return PartnersOf(format, standard, quadrants) != nullptr;
}

QazStatus Narrow(Quadrants quadrants, VexaVideoConfiguration& configuration, VexaVideoTransport& transport) {
  auto format = VEXA_VideoFormat_Unknown;
  auto standard = VEXA_VideoStandard_Unknown;
  VEXA_TRY(configuration.GetVideoFormat(format));
  VEXA_TRY(transport.GetVideoStandard(standard));
  const auto* run = PartnersOf(format, standard, quadrants);
  // Having nothing to narrow counts as success, so a caller cannot tell from the status whether
  // anything changed.
  if (run == nullptr) return QAZ_STATUS_SUCCESS;
  // Keeps the format's place within its run: the format two places after 2048x1080p_5000 becomes
  // the one two places after 1920x1080p_5000.
  VEXA_TRY(configuration.SetVideoFormat(static_cast<VexaVideoFormat>(run->value + (format - run->first))));
  // Interlaced stays interlaced and progressive stays progressive. If this step fails, the format
  // has already been changed.
  VEXA_TRY(transport.SetVideoStandard(standard == VEXA_VideoStandard_2k1080i ? VEXA_VideoStandard_1080i
                                                                             : VEXA_VideoStandard_1080p));
  return QAZ_STATUS_SUCCESS;
}

bool Crop(VexaVideoCropMode mode, Quadrants quadrants, VexaVideoConfiguration& configuration,
          VexaVideoTransport& transport) {
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  VexaVideoStandard standard = VEXA_VideoStandard_Unknown;
  configuration.GetVideoFormat(format);
  transport.GetVideoStandard(standard);

  const auto* run = PartnersOf(format, standard, quadrants);
  // Both conditions are settled before either setter runs, which is why a false result leaves
  // format and standard untouched. Narrow, by contrast, takes no mode and reports a missing
  // partner as success.
  if (!HasWindow(mode) || run == nullptr) return false;

  configuration.SetVideoFormat(static_cast<VexaVideoFormat>(run->value + (format - run->first)));
  transport.SetVideoStandard(standard == VEXA_VideoStandard_2k1080i ? VEXA_VideoStandard_1080i
                                                                    : VEXA_VideoStandard_1080p);
  return true;
}

}  // namespace vexa::crop_2k
