// Drawing a line into the selected line buffer.

#include <algorithm>

#include "vexa/widgets/pipeline/test_signal_colors.h"
#include "vexa/widgets/pipeline/test_signal_widget.h"

using namespace vexa::test_signal;

namespace {

// Each bar fades in from its left neighbour over this many pixels.
constexpr uint32_t cBlendPixels = 8;

Pixel BarPixel(const Bars& bars, const Level& leading, uint32_t barWidth, uint32_t x) {
  const uint32_t bar = x / barWidth;
  if (bar >= cNumBars) return bars.back();

  const uint32_t* previous = bar == 0 ? leading : bars[bar - 1].data();
  const uint32_t weight = std::min(x % barWidth, cBlendPixels);
  Pixel pixel = {};
  for (size_t k = 0; k < pixel.size(); ++k) {
    pixel[k] = (bars[bar][k] * weight + previous[k] * (cBlendPixels - weight)) / cBlendPixels;
  }
  return pixel;
}

}  // namespace

bool VexaTestSignalWidget::Is444() const { return mConfiguration.IsSampling444() || mConfiguration.IsSampling4444(); }

QazStatus VexaTestSignalWidget::WriteLinePixel(bool is444, uint32_t c1, uint32_t c2, uint32_t c3) {
  QazStatus status = QAZ_STATUS_SUCCESS;
  if (is444) {
    status = SetLineData(c1, c2, c3);
  } else if (mPixelCount % 2 == 0) {
    mHeldChroma = c3;
    status = SetLineData(c1, c2, 0);
  } else {
    status = SetLineData(c1, mHeldChroma, 0);
  }
  if (QazSucceeded(status)) ++mPixelCount;
  return status;
}

QazStatus VexaTestSignalWidget::WriteBlackMatte() {
  const auto& [c1, c2, c3] = PaletteOf(mConfiguration).black;
  return WriteColorMatte(c1, c2, c3);
}

QazStatus VexaTestSignalWidget::WriteColorMatte(uint32_t c1, uint32_t c2, uint32_t c3) {
  uint32_t width = 0;
  VEXA_TRY(mConfiguration.GetVideoWidth(width));
  VEXA_TRY(ResetLineAddress());
  for (uint32_t x = 0; x < width; ++x) VEXA_TRY(WriteLinePixel(Is444(), c1, c2, c3));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTestSignalWidget::WriteColorBars(uint32_t segment, bool bars75) {
  uint32_t pictureWidth = 0;
  uint32_t channelWidth = 0;
  VEXA_TRY(mConfiguration.GetPictureWidth(pictureWidth));
  VEXA_TRY(mConfiguration.GetVideoWidth(channelWidth));
  VEXA_TRY(ResetLineAddress());

  const Palette palette = PaletteOf(mConfiguration);
  const Bars& bars = bars75 ? palette.bars75 : palette.bars100;
  const uint64_t first = uint64_t{segment} * channelWidth;
  const uint64_t end = std::min<uint64_t>(first + channelWidth, pictureWidth);
  for (uint64_t x = first; x < end; ++x) {
    const auto [c1, c2, c3] = BarPixel(bars, palette.black, pictureWidth / cNumBars, static_cast<uint32_t>(x));
    VEXA_TRY(WriteLinePixel(Is444(), c1, c2, c3));
  }
  return QAZ_STATUS_SUCCESS;
}

template <typename Component>
QazStatus VexaTestSignalWidget::LoadPixels(const Component* c1, const Component* c2, const Component* c3,
                                           uint32_t count, bool force444) {
  if (count > 0 && (c1 == nullptr || c2 == nullptr || c3 == nullptr)) return QAZ_STATUS_NULL;
  uint32_t pictureWidth = 0;
  uint32_t bufferWidth = 0;
  VEXA_TRY(mConfiguration.GetPictureWidth(pictureWidth));
  VEXA_TRY(GetHWBufferSize(bufferWidth));
  if (count > pictureWidth || count > bufferWidth) return QAZ_STATUS_RANGE;

  VEXA_TRY(ResetLineAddress());
  for (uint32_t x = 0; x < count; ++x) VEXA_TRY(WriteLinePixel(force444 || Is444(), c1[x], c2[x], c3[x]));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTestSignalWidget::LoadBuffers(const uint32_t* c1, const uint32_t* c2, const uint32_t* c3, uint32_t count,
                                            bool force444) {
  return LoadPixels(c1, c2, c3, count, force444);
}

QazStatus VexaTestSignalWidget::LoadBuffers(const uint16_t* c1, const uint16_t* c2, const uint16_t* c3, uint32_t count,
                                            bool force444) {
  return LoadPixels(c1, c2, c3, count, force444);
}
