/*
 * Answers questions about a display timing from two sources. An object holds its own copy of a
 * table row's timing, which setters may alter field by field, while the static overloads take a
 * format and read the table directly. Both use the same helpers for what is not stored: blanking,
 * back porch, clocks and whole-frame line counts are worked out at each call. Setters therefore
 * recompute nothing, and a caller who changes a total must also change the frequencies that depend
 * on it.
 */
#include "vexa/common/display/vesa_configuration.h"

#include "vexa/common/assign.h"
#include "vexa/common/display/vesa_format_table.h"
#include "vexa/common/numeric.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

using vexa::Assign;
using vexa::VesaAxis;
using vexa::VesaTiming;
using vexa::vesa::kFormats;

namespace {

// Gives a row for any format, so the callers need no test of their own. Methods that must refuse a
// format without a row ask RowAt first.
const vexa::vesa::Row& RowOf(VexaVesaFormat format) { return vexa::RowOrFirst(kFormats, format); }

const VesaTiming& TimingOf(VexaVesaFormat format) { return RowOf(format).timing; }

// Rounds to the nearest whole number: 59.94 becomes 60, 74.25 becomes 74 and 148.5 becomes 149.
// The saturating cast matters because a plain conversion of a double outside the range of uint32_t
// is undefined.
uint32_t Quantize(double frequency) { return vexa::SaturatingCast<uint32_t>(frequency + 0.5); }

// Pixel and line counts must match exactly, but frequencies only after rounding, so 59.94 and 60
// count as the same.
bool SameAxis(const VesaAxis& a, const VesaAxis& b) {
  return a.total == b.total && a.active == b.active && a.frontPorch == b.frontPorch && a.sync == b.sync &&
         a.polarity == b.polarity && Quantize(a.frequency) == Quantize(b.frequency);
}

// Either field order means two fields per frame. Any other scan value is handled as a single
// field.
bool IsInterlaced(const VesaTiming& timing) {
  return vexa::IsOneOf(timing.scan, VEXA_VideoScan_TopFieldFirst, VEXA_VideoScan_BottomFieldFirst);
}

uint32_t FieldCount(const VesaTiming& timing) { return IsInterlaced(timing) ? 2 : 1; }

// The stored vertical total is that of the first field, and the second is one line longer. A
// stored 562 gives fields of 562 and 563 lines, 1125 in all. For a progressive timing
// `secondField` has no effect.
uint32_t ExtraLine(const VesaTiming& timing, bool secondField) { return secondField && IsInterlaced(timing) ? 1 : 0; }

// Either can be negative, though never for a format of the table.
int64_t Blanking(const VesaAxis& axis) { return int64_t{axis.total} - axis.active; }
// With 2200 pixels in total, 1920 active, a front porch of 88 and a sync of 44, blanking is 280
// and the back porch 148. The signed 64-bit type keeps a negative result visible, where unsigned
// arithmetic would wrap to a huge width.
int64_t BackPorch(const VesaAxis& axis) { return Blanking(axis) - axis.frontPorch - axis.sync; }

// A negative width gives 0 and a failure, and `extra` is then ignored. Otherwise the extra line is
// added after the test, so it cannot hide a width of -1.
QazStatus AssignWidth(uint32_t& result, int64_t width, uint32_t extra = 0) {
  result = width < 0 ? 0 : static_cast<uint32_t>(width) + extra;
  return width < 0 ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS;
}

// `getField(lines, secondField)` gives the lines of one field.
template <typename Getter>
QazStatus SumOfFields(const VesaTiming& timing, uint32_t& lines, Getter getField) {
  // Both start at 0 so that a progressive timing, whose second field is never asked for, adds
  // nothing to the sum.
  uint32_t first = 0;
  uint32_t second = 0;
  QazStatus status = getField(first, false);
  // If the first field fails, `lines` is left unwritten. After a failure in the second field the
  // sum is still written, together with the failing status.
  VEXA_TRY(status);
  if (IsInterlaced(timing)) status = getField(second, true);
  lines = first + second;
  return status;
}

}  // namespace

// Takes a copy of the timing, so later setters change this object and not the table.
VexaVesaConfiguration::VexaVesaConfiguration(VexaVesaFormat format) : mTiming(TimingOf(format)) {}

VexaVesaConfiguration::~VexaVesaConfiguration() = default;

// Equal after rounding, not bit for bit: pixel clocks of 148.35 and 148.5 differ (148 and 149),
// while 74.18 and 74.25 are the same (74). The pixel aspect ratio is not rounded and must match
// exactly.
bool VexaVesaConfiguration::operator==(const VexaVesaConfiguration& other) const {
  const VesaTiming& a = mTiming;
  const VesaTiming& b = other.mTiming;
  return a.format == b.format && SameAxis(a.h, b.h) && SameAxis(a.v, b.v) && a.scan == b.scan &&
         Quantize(a.pixelFrequency) == Quantize(b.pixelFrequency) && a.clocksPerPixel == b.clocksPerPixel &&
         a.protocol == b.protocol && a.pixelAspectRatio == b.pixelAspectRatio && a.colorimetry == b.colorimetry &&
         a.quantization == b.quantization;
}

// Replaces the whole timing, so earlier changes by setters are lost. A format without a row gives
// QAZ_STATUS_RANGE and leaves the timing as it was.
QazStatus VexaVesaConfiguration::SetDefaultVesaFormat(VexaVesaFormat format) {
  return vexa::RowAt(kFormats, format) ? Assign(mTiming, TimingOf(format)) : QAZ_STATUS_RANGE;
}

// Changes only the format recorded in the timing. Sizes and frequencies stay, so the recorded
// format and the numbers may disagree afterwards; SetDefaultVesaFormat is the one that loads them
// together.
QazStatus VexaVesaConfiguration::SetVesaFormat(VexaVesaFormat format) {
  return vexa::RowAt(kFormats, format) ? Assign(mTiming.format, format) : QAZ_STATUS_RANGE;
}

QazStatus VexaVesaConfiguration::GetVesaFormat(VexaVesaFormat& format) const { return Assign(format, mTiming.format); }

// Goes by the numbers and ignores the format recorded in the timing. Finding no match is still a
// success, with the format Unknown.
QazStatus VexaVesaConfiguration::GetBestMatchingVesaFormat(VexaVesaFormat& format) const {
  format = VEXA_VesaFormat_Unknown;
  uint32_t hertz = 0;
  VEXA_TRY(GetQuantizedVFrequency(hertz));
  // The first matching row wins, so the order of the table decides between rows that share active
  // size and rounded rate. Totals, porches, polarity and scan are not compared.
  for (const auto& row : kFormats) {
    const VesaTiming& timing = row.timing;
    if (timing.h.active == mTiming.h.active && timing.v.active == mTiming.v.active &&
        Quantize(timing.v.frequency) == hertz) {
      // A timing of 59.94 Hz can end here with a row of 60 Hz, as both round to 60.
      return Assign(format, timing.format);
    }
  }
  return QAZ_STATUS_SUCCESS;
}

// Blanking and back porch follow from this total at the next call. The stored frequencies do not
// change with it.
QazStatus VexaVesaConfiguration::SetHTotalPixels(uint32_t pixels) { return Assign(mTiming.h.total, pixels); }

QazStatus VexaVesaConfiguration::GetHTotalPixels(uint32_t& pixels) const { return Assign(pixels, mTiming.h.total); }

// One pixel may take several clocks: 2200 pixels at 2 clocks each make 4400. The other clock
// getters scale their widths in the same way.
QazStatus VexaVesaConfiguration::GetHTotalClocks(uint32_t& clocks) const {
  return Assign(clocks, mTiming.h.total * mTiming.clocksPerPixel);
}

QazStatus VexaVesaConfiguration::SetHActivePixels(uint32_t pixels) { return Assign(mTiming.h.active, pixels); }

QazStatus VexaVesaConfiguration::GetHActivePixels(uint32_t& pixels) const { return Assign(pixels, mTiming.h.active); }

QazStatus VexaVesaConfiguration::GetHActiveClocks(uint32_t& clocks) const {
  return Assign(clocks, mTiming.h.active * mTiming.clocksPerPixel);
}

QazStatus VexaVesaConfiguration::SetHFrontPorchPixels(uint32_t pixels) { return Assign(mTiming.h.frontPorch, pixels); }

QazStatus VexaVesaConfiguration::GetHFrontPorchPixels(uint32_t& pixels) const {
  return Assign(pixels, mTiming.h.frontPorch);
}

QazStatus VexaVesaConfiguration::GetHFrontPorchClocks(uint32_t& clocks) const {
  return Assign(clocks, mTiming.h.frontPorch * mTiming.clocksPerPixel);
}

QazStatus VexaVesaConfiguration::SetHSyncPixels(uint32_t pixels) { return Assign(mTiming.h.sync, pixels); }

QazStatus VexaVesaConfiguration::GetHSyncPixels(uint32_t& pixels) const { return Assign(pixels, mTiming.h.sync); }

QazStatus VexaVesaConfiguration::GetHSyncClocks(uint32_t& clocks) const {
  return Assign(clocks, mTiming.h.sync * mTiming.clocksPerPixel);
}

// There is no setter for the back porch; it is what total, active, front porch and sync leave
// over. While setters are called one after another these may not fit together yet, and the result
// is then 0 with a failure.
QazStatus VexaVesaConfiguration::GetHBackPorchPixels(uint32_t& pixels) const {
  return AssignWidth(pixels, BackPorch(mTiming.h));
}

// `clocks` first receives the number of pixels. Scaling it without looking at the status does no
// harm, because a failure has already made it 0.
QazStatus VexaVesaConfiguration::GetHBackPorchClocks(uint32_t& clocks) const {
  const QazStatus status = GetHBackPorchPixels(clocks);
  clocks *= mTiming.clocksPerPixel;
  return status;
}

// Fails, with 0, when the active width exceeds the total.
QazStatus VexaVesaConfiguration::GetHBlankingPixels(uint32_t& pixels) const {
  return AssignWidth(pixels, Blanking(mTiming.h));
}

QazStatus VexaVesaConfiguration::GetHBlankingClocks(uint32_t& clocks) const {
  const QazStatus status = GetHBlankingPixels(clocks);
  clocks *= mTiming.clocksPerPixel;
  return status;
}

QazStatus VexaVesaConfiguration::SetHSyncPolarity(VexaVesaSyncPolarity polarity) {
  return Assign(mTiming.h.polarity, polarity);
}

QazStatus VexaVesaConfiguration::GetHSyncPolarity(VexaVesaSyncPolarity& polarity) const {
  return Assign(polarity, mTiming.h.polarity);
}

// The line rate is stored as given and is not checked against the pixel frequency and the
// horizontal total.
QazStatus VexaVesaConfiguration::SetHFrequency(double kilohertz) { return Assign(mTiming.h.frequency, kilohertz); }

QazStatus VexaVesaConfiguration::GetHFrequency(double& kilohertz) const {
  return Assign(kilohertz, mTiming.h.frequency);
}

QazStatus VexaVesaConfiguration::GetQuantizedHFrequency(uint32_t& kilohertz) const {
  return Assign(kilohertz, Quantize(mTiming.h.frequency));
}

// For an interlaced timing this is the total of the first field, not of the frame. Pass 562, not
// 1125.
QazStatus VexaVesaConfiguration::SetVTotalLines(uint32_t lines) { return Assign(mTiming.v.total, lines); }

QazStatus VexaVesaConfiguration::GetVTotalLines(uint32_t& lines, bool secondField) const {
  return Assign(lines, mTiming.v.total + ExtraLine(mTiming, secondField));
}

// Adds the two fields of an interlaced timing, 562 + 563 = 1125, or takes the only field of a
// progressive one.
QazStatus VexaVesaConfiguration::GetFrameTotalLines(uint32_t& lines) const {
  return SumOfFields(mTiming, lines, [this](uint32_t& field, bool second) { return GetVTotalLines(field, second); });
}

// Also a count per field: an interlaced picture of 1080 lines has 540 here.
QazStatus VexaVesaConfiguration::SetVActiveLines(uint32_t lines) { return Assign(mTiming.v.active, lines); }

// The field makes no difference, because the extra line of a second field lies in the blanking.
QazStatus VexaVesaConfiguration::GetVActiveLines(uint32_t& lines, bool) const {
  return Assign(lines, mTiming.v.active);
}

// Fields are equally high, so multiplying is enough: 540 lines in each of two fields make 1080.
QazStatus VexaVesaConfiguration::GetFrameActiveLines(uint32_t& lines) const {
  return Assign(lines, mTiming.v.active * FieldCount(mTiming));
}

QazStatus VexaVesaConfiguration::SetVFrontPorchLines(uint32_t lines) { return Assign(mTiming.v.frontPorch, lines); }

// Front porch and sync are the same in both fields; the extra line goes to the back porch.
QazStatus VexaVesaConfiguration::GetVFrontPorchLines(uint32_t& lines, bool) const {
  return Assign(lines, mTiming.v.frontPorch);
}

QazStatus VexaVesaConfiguration::SetVSyncLines(uint32_t lines) { return Assign(mTiming.v.sync, lines); }

QazStatus VexaVesaConfiguration::GetVSyncLines(uint32_t& lines, bool) const { return Assign(lines, mTiming.v.sync); }

// With a total of 562, 540 active, a front porch of 2 and a sync of 5, the first field has 15
// lines and the second 16.
QazStatus VexaVesaConfiguration::GetVBackPorchLines(uint32_t& lines, bool secondField) const {
  return AssignWidth(lines, BackPorch(mTiming.v), ExtraLine(mTiming, secondField));
}

// Grows by the same line as the back porch, so the parts still add up: 562 - 540 = 22 in the first
// field and 23 in the second.
QazStatus VexaVesaConfiguration::GetVBlankingLines(uint32_t& lines, bool secondField) const {
  return AssignWidth(lines, Blanking(mTiming.v), ExtraLine(mTiming, secondField));
}

// In the same example the frame has 22 + 23 = 45 blanking lines, which equals 1125 - 1080. If the
// active lines exceed the total, the first field fails and `lines` is not written.
QazStatus VexaVesaConfiguration::GetFrameBlankingLines(uint32_t& lines) const {
  return SumOfFields(mTiming, lines, [this](uint32_t& field, bool second) { return GetVBlankingLines(field, second); });
}

QazStatus VexaVesaConfiguration::SetVSyncPolarity(VexaVesaSyncPolarity polarity) {
  return Assign(mTiming.v.polarity, polarity);
}

QazStatus VexaVesaConfiguration::GetVSyncPolarity(VexaVesaSyncPolarity& polarity) const {
  return Assign(polarity, mTiming.v.polarity);
}

// The scan decides how the stored line counts are read. Switching from progressive to interlaced
// doubles the active lines of the frame unless the caller also sets the counts per field.
QazStatus VexaVesaConfiguration::SetVideoScan(VexaVideoScan scan) { return Assign(mTiming.scan, scan); }

QazStatus VexaVesaConfiguration::GetVideoScan(VexaVideoScan& scan) const { return Assign(scan, mTiming.scan); }

QazStatus VexaVesaConfiguration::SetVFrequency(double hertz) { return Assign(mTiming.v.frequency, hertz); }

QazStatus VexaVesaConfiguration::GetVFrequency(double& hertz) const { return Assign(hertz, mTiming.v.frequency); }

// GetBestMatchingVesaFormat compares this rounded rate with the rounded rates of the table.
QazStatus VexaVesaConfiguration::GetQuantizedVFrequency(uint32_t& hertz) const {
  return Assign(hertz, Quantize(mTiming.v.frequency));
}

QazStatus VexaVesaConfiguration::SetPixelFrequency(double megahertz) {
  return Assign(mTiming.pixelFrequency, megahertz);
}

QazStatus VexaVesaConfiguration::GetPixelFrequency(double& megahertz) const {
  return Assign(megahertz, mTiming.pixelFrequency);
}

QazStatus VexaVesaConfiguration::GetQuantizedPixelFrequency(uint32_t& megahertz) const {
  return Assign(megahertz, Quantize(mTiming.pixelFrequency));
}

// Affects each of the clock getters at once, since they multiply when called. The pixel counts
// stay the same.
QazStatus VexaVesaConfiguration::SetClocksPerPixel(uint32_t clocks) { return Assign(mTiming.clocksPerPixel, clocks); }

QazStatus VexaVesaConfiguration::GetClocksPerPixel(uint32_t& clocks) const {
  return Assign(clocks, mTiming.clocksPerPixel);
}

QazStatus VexaVesaConfiguration::SetProtocol(VexaVesaProtocol protocol) { return Assign(mTiming.protocol, protocol); }

QazStatus VexaVesaConfiguration::GetProtocol(VexaVesaProtocol& protocol) const {
  return Assign(protocol, mTiming.protocol);
}

// Give the same double as the table does if the result is to compare equal to a table timing; this
// ratio is not rounded by operator==.
QazStatus VexaVesaConfiguration::SetPixelAspectRatio(double ratio) { return Assign(mTiming.pixelAspectRatio, ratio); }

QazStatus VexaVesaConfiguration::GetPixelAspectRatio(double& ratio) const {
  return Assign(ratio, mTiming.pixelAspectRatio);
}

QazStatus VexaVesaConfiguration::SetColorimetry(VexaVesaColorimetry colorimetry) {
  return Assign(mTiming.colorimetry, colorimetry);
}

QazStatus VexaVesaConfiguration::GetColorimetry(VexaVesaColorimetry& colorimetry) const {
  return Assign(colorimetry, mTiming.colorimetry);
}

QazStatus VexaVesaConfiguration::SetRGBQuantization(VexaVesaRGBQuantization quantization) {
  return Assign(mTiming.quantization, quantization);
}

QazStatus VexaVesaConfiguration::GetRGBQuantization(VexaVesaRGBQuantization& quantization) const {
  return Assign(quantization, mTiming.quantization);
}

// From here on the methods read the table row of the given format, so changes made to an object do
// not show. They return the value itself and have no status to report a format without a row.
uint32_t VexaVesaConfiguration::GetHTotalPixels(VexaVesaFormat format) { return TimingOf(format).h.total; }

uint32_t VexaVesaConfiguration::GetHTotalClocks(VexaVesaFormat format) {
  return GetHTotalPixels(format) * GetClocksPerPixel(format);
}

uint32_t VexaVesaConfiguration::GetHActivePixels(VexaVesaFormat format) { return TimingOf(format).h.active; }

uint32_t VexaVesaConfiguration::GetHActiveClocks(VexaVesaFormat format) {
  return GetHActivePixels(format) * GetClocksPerPixel(format);
}

uint32_t VexaVesaConfiguration::GetHFrontPorchPixels(VexaVesaFormat format) { return TimingOf(format).h.frontPorch; }

uint32_t VexaVesaConfiguration::GetHFrontPorchClocks(VexaVesaFormat format) {
  return GetHFrontPorchPixels(format) * GetClocksPerPixel(format);
}

uint32_t VexaVesaConfiguration::GetHSyncPixels(VexaVesaFormat format) { return TimingOf(format).h.sync; }

uint32_t VexaVesaConfiguration::GetHSyncClocks(VexaVesaFormat format) {
  return GetHSyncPixels(format) * GetClocksPerPixel(format);
}

// The cast needs no test for a negative value, because the rows of the table have none. The getter
// for an object cannot assume that and goes through AssignWidth.
uint32_t VexaVesaConfiguration::GetHBackPorchPixels(VexaVesaFormat format) {
  return static_cast<uint32_t>(BackPorch(TimingOf(format).h));
}

uint32_t VexaVesaConfiguration::GetHBackPorchClocks(VexaVesaFormat format) {
  return GetHBackPorchPixels(format) * GetClocksPerPixel(format);
}

VexaVesaSyncPolarity VexaVesaConfiguration::GetHSyncPolarity(VexaVesaFormat format) {
  return TimingOf(format).h.polarity;
}

double VexaVesaConfiguration::GetHFrequency(VexaVesaFormat format) { return TimingOf(format).h.frequency; }

uint32_t VexaVesaConfiguration::GetQuantizedHFrequency(VexaVesaFormat format) {
  return Quantize(TimingOf(format).h.frequency);
}

uint32_t VexaVesaConfiguration::GetVTotalLines(VexaVesaFormat format, bool secondField) {
  return TimingOf(format).v.total + ExtraLine(TimingOf(format), secondField);
}

// The second field may be added only for an interlaced format. A progressive one ignores the flag
// and would return its full total again, turning 1125 into 2250.
uint32_t VexaVesaConfiguration::GetFrameTotalLines(VexaVesaFormat format) {
  return GetVTotalLines(format, false) + (IsInterlaced(TimingOf(format)) ? GetVTotalLines(format, true) : 0);
}

uint32_t VexaVesaConfiguration::GetVActiveLines(VexaVesaFormat format, bool) { return TimingOf(format).v.active; }

uint32_t VexaVesaConfiguration::GetFrameActiveLines(VexaVesaFormat format) {
  return TimingOf(format).v.active * FieldCount(TimingOf(format));
}

uint32_t VexaVesaConfiguration::GetVFrontPorchLines(VexaVesaFormat format, bool) {
  return TimingOf(format).v.frontPorch;
}

uint32_t VexaVesaConfiguration::GetVSyncLines(VexaVesaFormat format, bool) { return TimingOf(format).v.sync; }

// The extra line is added after the cast, as in the getter for an object, so both give the same
// number for an unchanged timing.
uint32_t VexaVesaConfiguration::GetVBackPorchLines(VexaVesaFormat format, bool secondField) {
  return static_cast<uint32_t>(BackPorch(TimingOf(format).v)) + ExtraLine(TimingOf(format), secondField);
}

// The extra line arrives through the total, while the active count is the same for both fields:
// 563 - 540 = 23 for the second.
uint32_t VexaVesaConfiguration::GetVBlankingLines(VexaVesaFormat format, bool secondField) {
  return GetVTotalLines(format, secondField) - GetVActiveLines(format, secondField);
}

// Subtracts whole frames instead of adding fields, with the same result: 1125 - 1080 = 45.
uint32_t VexaVesaConfiguration::GetFrameBlankingLines(VexaVesaFormat format) {
  return GetFrameTotalLines(format) - GetFrameActiveLines(format);
}

VexaVesaSyncPolarity VexaVesaConfiguration::GetVSyncPolarity(VexaVesaFormat format) {
  return TimingOf(format).v.polarity;
}

VexaVideoScan VexaVesaConfiguration::GetVideoScan(VexaVesaFormat format) { return TimingOf(format).scan; }

double VexaVesaConfiguration::GetVFrequency(VexaVesaFormat format) { return TimingOf(format).v.frequency; }

uint32_t VexaVesaConfiguration::GetQuantizedVFrequency(VexaVesaFormat format) {
  return Quantize(TimingOf(format).v.frequency);
}

double VexaVesaConfiguration::GetPixelFrequency(VexaVesaFormat format) { return TimingOf(format).pixelFrequency; }

uint32_t VexaVesaConfiguration::GetQuantizedPixelFrequency(VexaVesaFormat format) {
  return Quantize(TimingOf(format).pixelFrequency);
}

uint32_t VexaVesaConfiguration::GetClocksPerPixel(VexaVesaFormat format) { return TimingOf(format).clocksPerPixel; }

VexaVesaProtocol VexaVesaConfiguration::GetProtocol(VexaVesaFormat format) { return TimingOf(format).protocol; }

double VexaVesaConfiguration::GetPixelAspectRatio(VexaVesaFormat format) { return TimingOf(format).pixelAspectRatio; }

VexaVesaColorimetry VexaVesaConfiguration::GetColorimetry(VexaVesaFormat format) {
  return TimingOf(format).colorimetry;
}

VexaVesaRGBQuantization VexaVesaConfiguration::GetRGBQuantization(VexaVesaFormat format) {
  return TimingOf(format).quantization;
}

// The codes stand beside the timing in the row and are not copied into an object. A caller who
// holds a configuration passes the format from GetVesaFormat, which names the right row only as
// long as the timing still belongs to it.
uint8_t VexaVesaConfiguration::GetDMTCode(VexaVesaFormat format) { return RowOf(format).codes.dmt; }

uint16_t VexaVesaConfiguration::GetSTDCode(VexaVesaFormat format) { return RowOf(format).codes.standard; }

uint32_t VexaVesaConfiguration::GetCVTCode(VexaVesaFormat format) { return RowOf(format).codes.cvt; }

uint8_t VexaVesaConfiguration::GetVICCode(VexaVesaFormat format) { return RowOf(format).codes.vic; }

bool VexaVesaConfiguration::UsesReducedBlanking(VexaVesaFormat format) { return RowOf(format).codes.reducedBlanking; }

// The text belongs to the table, so the caller must not free it.
const char* VexaVesaConfiguration::GetLabelString(VexaVesaFormat format) { return RowOf(format).label; }
