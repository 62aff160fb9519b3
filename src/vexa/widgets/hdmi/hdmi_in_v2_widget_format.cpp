/*
 * Turns the measured raster into a frame rate and a video format, and programs the block with
 * them. GetFrameRate divides the TMDS clock by the pixels in a frame and looks up the nearest
 * standard rate. PollForVideoFormat combines that rate with the VESA timing, 3D format, 4K status
 * and line width, and VideoFormatChanged writes the outcome and the timing to the block. All of
 * them work on mLine and mFields, which must hold a complete measurement before they are called.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "vexa/common/assign.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/text.h"
#include "vexa/widgets/hdmi/hdmi_in_multi_map_registers.h"
#include "vexa/widgets/hdmi/hdmi_in_v2_widget.h"
#include "vexa/widgets/hdmi/video_codes.h"

using namespace vexa::hdmi_in_chip;
using namespace vexa::hdmi_in_chip::multi_map;
using namespace vexa::hdmi_in_chip::multi_map::v2;
using vexa::Assign;
using vexa::FindRow;
using vexa::FirstFailure;
using vexa::IsOneOf;

namespace {

// Relative to the standard rate. It is wider than the 0.1 % between 23.976 and 24, so the nearest
// row decides between such neighbours.
constexpr double kRateTolerance = 0.006;
constexpr uint32_t k2KWidth = 2048;
constexpr uint32_t kUhdWidth = 3840;

// The default row stands for no match: 0 Hz and an unknown rate.
struct RateRow {
  double hertz = 0;
  VexaVideoRate rate = VEXA_VideoRate_Unknown;
};

// The rasters that have no VESA timing.
struct WideFormats {
  VexaVideoRate rate;
  VexaVideoFormat dci2K;
  VexaVideoFormat uhd;
  VexaVideoFormat dci4K;
};

// clang-format off
constexpr RateRow freqToRate[] = {
    {23.976, VEXA_VideoRate_2398},
    {24.0,   VEXA_VideoRate_2400},
    {25.0,   VEXA_VideoRate_2500},
    {29.97,  VEXA_VideoRate_2997},
    {30.0,   VEXA_VideoRate_3000},
    {50.0,   VEXA_VideoRate_5000},
    {59.94,  VEXA_VideoRate_5994},
    {60.0,   VEXA_VideoRate_6000},
};

// Has a row for each rate in freqToRate, so a lookup by a matched rate succeeds and only an
// unknown rate finds nothing.
constexpr WideFormats kWideFormats[] = {
    {VEXA_VideoRate_2398, VEXA_VideoFormat_2048x1080p_2398, VEXA_VideoFormat_3840x2160p_2398_HDMI, VEXA_VideoFormat_4096x2160p_2398_HDMI},
    {VEXA_VideoRate_2400, VEXA_VideoFormat_2048x1080p_2400, VEXA_VideoFormat_3840x2160p_2400_HDMI, VEXA_VideoFormat_4096x2160p_2400_HDMI},
    {VEXA_VideoRate_2500, VEXA_VideoFormat_2048x1080p_2500, VEXA_VideoFormat_3840x2160p_2500_HDMI, VEXA_VideoFormat_4096x2160p_2500_HDMI},
    {VEXA_VideoRate_2997, VEXA_VideoFormat_2048x1080p_2997, VEXA_VideoFormat_3840x2160p_2997_HDMI, VEXA_VideoFormat_4096x2160p_2997_HDMI},
    {VEXA_VideoRate_3000, VEXA_VideoFormat_2048x1080p_3000, VEXA_VideoFormat_3840x2160p_3000_HDMI, VEXA_VideoFormat_4096x2160p_3000_HDMI},
    {VEXA_VideoRate_5000, VEXA_VideoFormat_2048x1080p_5000, VEXA_VideoFormat_3840x2160p_5000_HDMI, VEXA_VideoFormat_4096x2160p_5000_HDMI},
    {VEXA_VideoRate_5994, VEXA_VideoFormat_2048x1080p_5994, VEXA_VideoFormat_3840x2160p_5994_HDMI, VEXA_VideoFormat_4096x2160p_5994_HDMI},
    {VEXA_VideoRate_6000, VEXA_VideoFormat_2048x1080p_6000, VEXA_VideoFormat_3840x2160p_6000_HDMI, VEXA_VideoFormat_4096x2160p_6000_HDMI},
};
// clang-format on

constexpr auto videoStdToRegVal = vexa::MakeCodeTable<VexaVideoStandard>({
    {VEXA_VideoStandard_486i, k525i},
    {VEXA_VideoStandard_486p, k525i},
    {VEXA_VideoStandard_576i, k625i},
    {VEXA_VideoStandard_576p, k625i},
    {VEXA_VideoStandard_720p, k720p},
    {VEXA_VideoStandard_1080i, k1080i},
    {VEXA_VideoStandard_1080p, k1080p},
    {VEXA_VideoStandard_4k_Dual1125, k4K},
});

// For example, 24.1 Hz is 0.1 from 24, within the 0.144 allowed, and matches. 27 Hz is 2 from 25,
// where 0.15 is allowed, and gives the empty row, as does 0 Hz.
RateRow MatchRate(double hertz) {
  const auto error = [hertz](const RateRow& row) { return std::abs(hertz - row.hertz); };
  const RateRow& nearest = *std::ranges::min_element(freqToRate, {}, error);
  return error(nearest) <= nearest.hertz * kRateTolerance ? nearest : RateRow{};
}

// No frame-packed source has a video format. These are the ones that are also complained of.
bool IsUnsupported3DTiming(VexaVesaFormat vesa, VexaVideoRate rate) {
  return IsOneOf(vesa, VEXA_VesaFormat_HDMI_1280x720p_50, VEXA_VesaFormat_HDMI_1280x720p_60) ||
         (vesa == VEXA_VesaFormat_HDMI_1920x1080p_24 &&
          !IsOneOf(rate, VEXA_VideoRate_2398, VEXA_VideoRate_2400, VEXA_VideoRate_2500));
}

}  // namespace

QazStatus VexaHDMIInV2Widget::GetFrameRate(VexaVideoRate& rate) {
  // 74.25 MHz over 2200 pixels and 1125 lines gives 30 Hz. For an interlaced source the two field
  // totals add up to the frame.
  double hertz = DivideOrZero(mTmdsMHz * 1e6, (mFields[0].total + mFields[1].total) * mLine.total);
  // Each pixel is sent twice but counted once in the line: 27 MHz over 858 by 525 gives 59.94,
  // which is halved to 29.97.
  if (mInterlaced && mPixelRepetition) hertz /= 2;
  // Deep colour raises the TMDS clock in step with the bits per component. At 12 bits, 111.375 MHz
  // over a 2200 by 1125 frame gives 45 Hz, and 45 * 8 / 12 is 30.
  if (mDeepColor != 0) hertz = hertz * 8 / (mDeepColor == 1 ? 10 : 12);

  const RateRow match = MatchRate(hertz);
  if (Take(kLogFrameRate))
    Log(__LINE__, __FILE__, 0, "Vertical frequency %8.4f => frame rate %6.2f\n", hertz, match.hertz);
  return Assign(rate, match.rate);
}

QazStatus VexaHDMIInV2Widget::PollForVideoFormat(VexaVideoFormat& format, VexaVideoRate rate, VexaVesaFormat& vesa,
                                                 VexaHDMI_3D_FORMAT& format3D, VexaHDMI4KStatus& status4K) {
  format = VEXA_VideoFormat_Unknown;
  const WideFormats* wide = FindRow(kWideFormats, &WideFormats::rate, rate);

  if (format3D == VEXA_HDMI_3D_FORMAT_FramePacked) {
    if (IsUnsupported3DTiming(vesa, rate))
      std::fprintf(stderr, "VexaHDMIInV2Widget::%s: Unsupported Vesa Format\n", __func__);
  } else if (status4K == VEXA_HDMI4KStatus_4K) {
    // A 4K source with an unmatched rate is treated as 24 Hz, which also keeps `wide` from being
    // null below.
    if (wide == nullptr) wide = FindRow(kWideFormats, &WideFormats::rate, VEXA_VideoRate_2400);
    const bool is420 = mColorspace == VEXA_HDMIInColorspace_YCbCr420;
    // In 4:2:0 the measured line has half the pixels: 1920 stands for 3840 and 2048 for 4096. The
    // latter equals k2KWidth, so the 4K test must come before the 2K one.
    const uint32_t width = is420 ? 2 * mLine.active : mLine.active;
    format = width == kUhdWidth ? wide->uhd : wide->dci4K;
    Log(__LINE__, __FILE__, 0, "HorzActivePixels:%d CalculatedActive:%d Is420:%d Format:%s\n", mLine.active, width,
        is420, VexaText::GetInstance()->mVideoFormatText[format].c_str());
  } else if (mLine.active == k2KWidth) {
    // Unlike 4K there is no fallback rate here: without a match the format stays unknown.
    if (wide != nullptr) format = wide->dci2K;
  } else if (const auto* row = FindRow(vexa::hdmi::vesaToVideo, &vexa::hdmi::TimingFormats::timing, vesa)) {
    // Any other rate, an unknown one included, takes the integer-rate format.
    format = IsOneOf(rate, VEXA_VideoRate_2398, VEXA_VideoRate_2997, VEXA_VideoRate_5994) ? row->fractionalRate
                                                                                          : row->integerRate;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInV2Widget::VideoFormatChanged(VexaVideoFormat format) {
  const VexaInternalTransport transport(format);
  VexaVideoRate rate{};
  VexaVideoStandard standard{};
  // A format whose rate or standard cannot be found returns here, before anything is written to
  // the block.
  VEXA_TRY(transport.GetVideoFrameRate(rate));
  VEXA_TRY(transport.GetVideoStandard(standard));
  VEXA_TRY(mBank.Write(kFrameRate, frameRateToRegister.Encode(rate).value_or(0)));
  // 486i and 486p share a code, as do 576i and 576p. SetProgressiveDetected writes the scan
  // separately.
  VEXA_TRY(mBank.Write(kVideoStandard, videoStdToRegVal.Encode(standard).value_or(0)));
  // The timing writes all run; the answer is the first failure, else what the last write answered.
  const QazStatus measured = WriteMeasurements();
  const QazStatus programmed = WriteRaster(format, VideoModeOf(transport));
  VEXA_TRY(measured);
  return programmed;
}

// Blanking is the sum of its three parts: for a 1080p line, 88 + 44 + 148 = 280, which is 2200
// less 1920.
QazStatus VexaHDMIInV2Widget::WriteMeasurements() {
  return FirstFailure({
      mBank.Write(kVTotalLinesField0, mFields[0].total),
      mBank.Write(kVActiveLinesField0, mFields[0].active),
      mBank.Write(kVTotalLinesField1, mFields[1].total),
      mBank.Write(kVActiveLinesField1, mFields[1].active),
      mBank.Write(kHTotalPixelsPerLine, mLine.total),
      mBank.Write(kHActivePixelsPerLine, mLine.active),
      mBank.Write(kHFrontPorchPixels, mLine.frontPorch),
      mBank.Write(kHSyncPixels, mLine.sync),
      mBank.Write(kHBackPorchPixels, mLine.backPorch),
      mBank.Write(kHBlankingPixels, mLine.frontPorch + mLine.sync + mLine.backPorch),
      mBank.Write(kRetimerDelay, 0),
  });
}

QazStatus VexaHDMIInV2Widget::WriteRaster(VexaVideoFormat format, uint32_t videoMode) {
  const uint32_t clocks = mPixelRepetition ? 2 : 1;
  // In pixels, less the horizontal front porch. For 1080p with 5 sync and 36 back porch lines:
  // 2200 * 41 - 88 = 90112.
  const auto untilPicture = [this](const Axis& field) {
    return mLine.total * (field.sync + field.backPorch) - mLine.frontPorch;
  };

  const uint32_t hSync = (mLine.sync + mLine.backPorch) * clocks;
  const uint32_t hActive = mLine.active * clocks;
  // The second field starts half a line later. In a progressive raster its counts are zero, so the
  // unsigned subtraction wraps and the half line brings it back: 1100 - 88 = 1012 for 1080p.
  const uint32_t vSync1 = untilPicture(mFields[0]) * clocks;
  const uint32_t vSync2 =
      (untilPicture(mFields[1]) + mLine.total / 2) * clocks - (format == VEXA_VideoFormat_720x576p_5000 ? 1 : 0);
  const uint32_t vActive1 = mFields[0].active * mLine.total * clocks;
  const uint32_t vActive2 = mFields[1].active * mLine.total * clocks;

  VEXA_TRY(mBank.WriteEach({
      {kHSyncDurationAndBackPorch, hSync},
      {kHActive, hActive},
      {kVideoMode, videoMode},
      {kVSyncDurationAndBackPorchField1, vSync1},
      {kVSyncDurationAndBackPorchField2, vSync2},
      {kVActiveField1, vActive1},
  }));
  Log(__LINE__, __FILE__, 0, "hSync+BP %d, hActive %d, vSync+BP %d / %d, vActive %d / %d\n", hSync, hActive, vSync1,
      vSync2, vActive1, vActive2);
  return mBank.Write(kVActiveField2, vActive2);
}

// The register holds 1 for interlaced, hence the negation.
QazStatus VexaHDMIInV2Widget::SetProgressiveDetected(bool& progressive) {
  return mBank.Write(kFrameType, !progressive);
}
