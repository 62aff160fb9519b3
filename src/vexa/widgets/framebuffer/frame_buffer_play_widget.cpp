#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/table.h"
#include "vexa/common/video/bayer_format_info.h"
#include "vexa/common/video/pixel_format_info.h"
#include "vexa/widgets/framebuffer/frame_buffer_registers.h"

using namespace vexa::frame_buffer;

namespace {

// In 4K 10-bit mode the halves of a line meet inside a cadence of six pixels. The right channel starts with that
// cadence and skips the two pixels of the left.
constexpr uint32_t kRightHalfOffset = 5456;
constexpr uint32_t kRightHalfSkip = 0x8002;

// The pixel of the frame pulse at each frame rate.
struct PulsePixels {
  constexpr uint32_t At(VexaVideoRate rate) const {
    switch (rate) {
      case VEXA_VideoRate_2398:
      case VEXA_VideoRate_2400:
        return at24;
      case VEXA_VideoRate_2500:
        return at25;
      case VEXA_VideoRate_2997:
      case VEXA_VideoRate_3000:
        return at30;
      case VEXA_VideoRate_4795:
      case VEXA_VideoRate_4800:
        return at48;
      case VEXA_VideoRate_5000:
        return at50;
      default:
        return otherwise;
    }
  }

  uint32_t at24;
  uint32_t at25;
  uint32_t at30;
  uint32_t at48;
  uint32_t at50;
  uint32_t otherwise;
};

struct FramePulse {
  VexaVideoStandard standard;
  uint32_t line;
  bool delayed;  // Whether the board's output line delay is added.
  PulsePixels pixels;
};

// The first row stands for every standard that has none.
// clang-format off
constexpr FramePulse kFramePulses[] = {
  // standard                      line  delayed   24    25    30    48    50 otherwise
    {VEXA_VideoStandard_Unknown,      1, false, {   1,    1,    1,    1,    1,    1}},
    {VEXA_VideoStandard_486i,         4, true,  { 170,  170,  170,  170,  170,  170}},
    {VEXA_VideoStandard_576i,         1, true,  { 162,  162,  162,  162,  162,  162}},
    {VEXA_VideoStandard_720p,         1, true,  {1500, 1500, 1500, 1500, 2160, 1500}},
    {VEXA_VideoStandard_1080i,        1, true,  {3196, 2976, 2096, 2096, 2096, 2096}},
    {VEXA_VideoStandard_1080p,        1, true,  {3196, 2976, 2096, 2558, 2448, 2008}},
    {VEXA_VideoStandard_2k1080i,      1, true,  {3324, 3104, 2224, 2224, 2224, 2224}},
    {VEXA_VideoStandard_2k1080p,      1, true,  {3324, 3104, 2224, 2686, 2576, 2136}},
    {VEXA_VideoStandard_4k1080p,      1, true,  {3324, 3104, 2224, 2686, 2576, 2136}},
    {VEXA_VideoStandard_UHD_ZvDeb,    1, true,  {3324, 3104, 2224, 2686, 2576, 2136}},
    {VEXA_VideoStandard_4k_ZvDeb,     1, true,  {3324, 3104, 2224, 2686, 2576, 2136}},
    {VEXA_VideoStandard_UHD_CbDeb, 1122, false, {3324, 3104, 2224, 2686, 2576, 2136}},
    {VEXA_VideoStandard_4k_CbDeb,  1122, false, {3324, 3104, 2224, 2686, 2576, 2136}},
};
// clang-format on

const FramePulse& FramePulseOf(VexaVideoStandard standard) {
  const FramePulse* row = vexa::FindRow(kFramePulses, &FramePulse::standard, standard);
  return row != nullptr ? *row : kFramePulses[0];
}

struct Edges {
  uint32_t left = 0;
  uint32_t right = 0;
  uint32_t top = 0;
  uint32_t bottom = 0;
};

constexpr uint32_t RoundUp(uint32_t pixels, uint32_t cadence) { return (pixels + cadence - 1) / cadence * cadence; }

}  // namespace

QazStatus VexaFrameBufferPlayWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(Place(control, instance, VEXA_Feature_FrameBufferPlayWidget, VEXA_Feature_FrameBufferPlayVirtual));
  return vexa::Assign(mLineDelay, FeatureValue(VEXA_Feature_OuputLineDelays));
}

QazStatus VexaFrameBufferPlayWidget::InitializeHardware() {
  VEXA_TRY(SetRegisterSync(VEXA_RegisterSync_External));
  return mBank.Write(kPulseLine, mLineDelay + 1);
}

QazStatus VexaFrameBufferPlayWidget::SetEnable(bool enable) {
  return SetVideoMode(enable ? VEXA_FrameBufferVideoMode_Playback : VEXA_FrameBufferVideoMode_Off);
}

QazStatus VexaFrameBufferPlayWidget::GetEnable(bool& enable) {
  return IsInMode(VEXA_FrameBufferVideoMode_Playback, enable);
}

QazStatus VexaFrameBufferPlayWidget::GetOutputVideoConfiguration(VexaVideoConfiguration* video) {
  return GetVideoConfiguration(video);
}

QazStatus VexaFrameBufferPlayWidget::WritePreset() {
  VEXA_TRY(VexaFrameBufferBaseWidget::WritePreset());

  bool levelB = false;
  VEXA_TRY(mConfiguration.GetLevelBOutputEnable(levelB));
  const FramePulse& pulse = FramePulseOf(mVideoStandard);
  const uint32_t line = pulse.line + (pulse.delayed ? mLineDelay : 0) + (levelB ? 1 : 0);
  VEXA_TRY(SetSMPTEFramePulse(line, pulse.pixels.At(mVideoRate)));

  if (Edges edges; RequiresBayerPreload(edges.left, edges.right, edges.top, edges.bottom)) {
    uint32_t width = 0;
    uint32_t height = 0;
    VEXA_TRY(mConfiguration.GetChannelWidth(width));
    VEXA_TRY(mConfiguration.GetChannelHeight(height));
    VEXA_TRY(SetFrameWidth(edges.left + width + edges.right));
    VEXA_TRY(SetFrameHeight(edges.top + height + edges.bottom));
  } else if (Is4k10BitMode() && vexa::IsOneOf(KeptChannel(), VEXA_VideoChannel_2, VEXA_VideoChannel_4)) {
    VEXA_TRY(SetPixelSkipCount(kRightHalfSkip));
  }
  return QAZ_STATUS_SUCCESS;
}

bool VexaFrameBufferPlayWidget::RequiresBayerPreload(uint32_t& left, uint32_t& right, uint32_t& top,
                                                     uint32_t& bottom) const {
  const VexaBayerFormat bayer = VexaBayerFormatInfo::GetBayerFormat(KeptVideoFormat());
  if (bayer == VEXA_BayerFormat_None) return false;
  const uint32_t edgeWidth = VexaBayerFormatInfo::GetMinEdgeWidth(bayer);
  const uint32_t edgeHeight = VexaBayerFormatInfo::GetMinEdgeHeight(bayer);
  const uint32_t cadence = VexaPixelFormatInfo::GetPixelsPerCadencePitch(KeptPixelFormat());
  uint32_t fill = 0;
  if ((edgeWidth == 0 && edgeHeight == 0) || cadence == 0 || QazFailed(mConfiguration.GetChannelLeftFill(fill))) {
    return false;
  }

  left = right = 0;
  if (edgeWidth != 0) {
    left = fill >= edgeWidth ? fill : RoundUp(edgeWidth - fill, cadence);
    const uint32_t imageEnd = left + VexaBayerFormatInfo::GetImageWidth(bayer);
    right = RoundUp(imageEnd + edgeWidth, cadence) - imageEnd;
  }
  top = bottom = edgeHeight;
  return true;
}

QazStatus VexaFrameBufferPlayWidget::LocateFields(uint32_t address, FieldAddresses& fields) const {
  if (Is4k10BitMode()) return vexa::Assign(fields, Locate4k10BitFields(address, kRightHalfOffset));

  if (Edges edges; RequiresBayerPreload(edges.left, edges.right, edges.top, edges.bottom)) {
    int32_t pitch = 0;
    VEXA_TRY(mConfiguration.GetChannelPitch(pitch));
    const uint32_t preload = edges.top * static_cast<uint32_t>(pitch) +
                             VexaPixelFormatInfo::ConvertPixelsToBytesPitch(KeptPixelFormat(), edges.left);
    if (address >= preload) address -= preload;
  }
  return VexaFrameBufferBaseWidget::LocateFields(address, fields);
}
