/*
 * Converts between a delay in lines, pixels and clocks and the single clock offset that a
 * generator's register holds. Both directions start from a raster derived from the picture's
 * transport, and a picture without width, height or frame duration fails before anything is
 * calculated. Offsets going out are wrapped into one frame; delays read back are split into lines
 * and pixels, borrowing where a part is negative. The cadence functions reduce a picture to rate,
 * scan and clock family and compare that with the registers.
 */
#include "vexa/widgets/sync/output_timing.h"

#include "vexa/common/video/internal_transport.h"

namespace vexa::sync {
namespace {

constexpr uint32_t kClocksPerSecond = 148'500'000;

struct Raster {
  // Kept fractional because a frame need not divide evenly: 4,950,000 clocks over 525 lines are
  // 9428.57 a line, and a truncated value would drift further with each line.
  double ClocksPerLine() const { return static_cast<double>(clocksPerFrame) / height; }

  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t clocksPerFrame = 0;
};

QazStatus RasterOf(const VexaVideoTransport& transport, Raster& raster) {
  VEXA_TRY(transport.GetVideoWidth(raster.width));
  VEXA_TRY(transport.GetVideoHeight(raster.height));
  const uint32_t duration = transport.GetVideoFrameRateDuration();
  if (raster.width == 0 || raster.height == 0 || duration == 0) return QAZ_STATUS_FAIL;
  // Rounds the rate to whole frames first, so 30000/1001 becomes 30500 / 1001 = 30 and the frame
  // has 4,950,000 clocks, the same as at 30/1.
  raster.clocksPerFrame = kClocksPerSecond / ((transport.GetVideoFrameRateScale() + duration / 2) / duration);
  return QAZ_STATUS_SUCCESS;
}

}  // namespace

Cadence CadenceOf(const VexaVideoConfiguration* configuration) {
  const VexaInternalTransport transport(configuration);
  // A duration of exactly 1 marks an integer rate; a fraction over 1001 does not.
  Cadence cadence{.progressive = transport.IsProgressive(), .integerRate = transport.GetVideoFrameRateDuration() == 1};
  std::ignore = transport.GetVideoFrameRate(cadence.rate);
  return cadence;
}

QazStatus VerifyCadence(const RegisterBank& bank, const Field& rate, const Field& scan, const Field& clock,
                        const Cadence& cadence, bool& matches) {
  uint32_t rateCode = 0;
  bool progressive = false;
  bool integerRate = false;
  QazStatus status = bank.Read(rate, rateCode);
  if (!bank.Accepts(status)) return status;
  if (status = bank.Read(scan, progressive); !bank.Accepts(status)) return status;
  if (status = bank.Read(clock, integerRate); !bank.Accepts(status)) return status;
  // A rate that has no code is compared as 0, so it matches a field that holds 0.
  matches = rateCode == kOutputRateCodes.Encode(cadence.rate).value_or(0) && progressive == cadence.progressive &&
            integerRate == cadence.integerRate;
  return status;
}

QazStatus DelayToOffset(const VexaVideoTransport& transport, int lines, int pixels, int64_t clocks, uint32_t& offset) {
  Raster raster;
  VEXA_TRY(RasterOf(transport, raster));

  // Borrows enough whole lines to make the pixels non-negative. With 2200 pixels a line, -1
  // borrows one line and leaves 2199. Widening before the negation keeps the lowest int from
  // overflowing.
  const int64_t borrowed = pixels < 0 ? -int64_t{pixels} / raster.width + 1 : 0;
  const int64_t wholePixels = pixels + borrowed * raster.width;
  int64_t wholeLines = lines - borrowed;
  // Adding one frame's height does not change the position within the frame. One frame may not be
  // enough for a large negative delay; the remainder below takes care of the rest.
  if (wholeLines < 0) wholeLines += raster.height;

  // Truncation is toward zero, so a total that is still negative comes out one clock late.
  const double perLine = raster.ClocksPerLine();
  const auto total =
      SaturatingCast<int64_t>(clocks + wholeLines * perLine + wholePixels * perLine / raster.width + 0.5);
  const int64_t frame = raster.clocksPerFrame;
  // The remainder takes the sign of the total, so a frame is added and the remainder taken again:
  // in a frame of 4,950,000 clocks, -9 becomes 4,949,991.
  offset = static_cast<uint32_t>((total % frame + frame) % frame);
  return QAZ_STATUS_SUCCESS;
}

QazStatus MoveOffset(const VexaVideoTransport& transport, int current, int lines, int clocks, int& moved,
                     uint32_t& offset) {
  Raster raster;
  VEXA_TRY(RasterOf(transport, raster));
  // Uses whole clocks per line, unlike DelayToOffset: a line of 9428.57 clocks moves by 9428.
  const int64_t sum = int64_t{current} + int64_t{raster.clocksPerFrame / raster.height} * lines + clocks;
  moved = static_cast<int>(sum);
  return DelayToOffset(transport, 0, 0, sum, offset);
}

QazStatus ReadDelay(const RegisterBank& bank, const Field& field, const VexaVideoConfiguration* configuration,
                    int clocks, int& lines, int& pixels) {
  int64_t offset = 0;
  const QazStatus read = bank.Read(field, offset);
  VEXA_TRY(read);

  const VexaInternalTransport transport(configuration);
  Raster raster;
  uint32_t internalWidth = 0;
  VEXA_TRY(RasterOf(transport, raster));
  VEXA_TRY(transport.GetInternalWidth(internalWidth));
  if (internalWidth == 0) return QAZ_STATUS_FAIL;

  // Takes off the clocks that were added on top of the lines and pixels, which can make the delay
  // negative.
  const int64_t delay = offset - clocks;
  lines = static_cast<int>(delay / internalWidth);
  // Scales the rest of the line from clocks to pixels, rounding by half a line width: 4398 of 4400
  // clocks are pixel 2199 of 2200.
  pixels = static_cast<int>((delay % internalWidth * raster.width + internalWidth / 2) / internalWidth);
  if (pixels < 0) {
    --lines;
    pixels += static_cast<int>(raster.width);
  }
  if (lines < 0) lines += static_cast<int>(raster.height);
  return read;
}

}  // namespace vexa::sync
