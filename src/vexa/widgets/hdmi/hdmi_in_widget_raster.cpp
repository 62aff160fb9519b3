#include "vexa/common/assign.h"
#include "vexa/common/table.h"
#include "vexa/widgets/hdmi/hdmi_in_registers.h"
#include "vexa/widgets/hdmi/hdmi_in_widget.h"

using namespace vexa::hdmi_in_chip;
using namespace vexa::hdmi_in_chip::first;
using vexa::Assign;
using vexa::FindRow;
using vexa::IsOneOf;

namespace {

constexpr double kHzPerDviClockCount = 51.4984131;
constexpr double kPixelClockCountHz = 1'728'000'000;
constexpr double kHzPerMHz = 1e6;
constexpr double kKHzPerMHz = 1e3;
constexpr uint32_t kMostClocksPerPixel = 10;

// Horizontal sync and back porch, which are the same at every frame rate.
constexpr uint32_t kSyncAndBackPorch1080 = 192;
constexpr uint32_t kSyncAndBackPorch720 = 260;
constexpr uint32_t kLongestFast720Line = 2000;

// The chip measures whichever field is passing. These are the first; the second has one more line of back porch.
struct FirstField {
  uint32_t active;
  uint32_t total;
  uint32_t frontPorch;
  uint32_t syncPlusBackPorch;
};
constexpr FirstField kFirstFields[] = {{240, 262, 4, 18}, {288, 312, 2, 22}, {540, 562, 2, 20}};

QazStatus ReadPair(VexaI2cIo& bus, const vexa::Field& field, uint32_t& value) {
  uint8_t low = 0;
  uint8_t high = 0;
  VEXA_TRY(bus.RegisterRead(static_cast<uint8_t>(field.offset), low));
  VEXA_TRY(bus.RegisterRead(static_cast<uint8_t>(field.offset + 1), high));
  return Assign(value, field.Unpack(high << 8 | low));
}

}  // namespace

QazStatus VexaHDMIInWidget::GetDVIvsHDMI(VexaHDMIInDVIvsHDMI& mode) {
  if (!mInputPresent) return Assign(mode, VEXA_HDMIInDVIvsHDMI_NoInput);
  bool hdmi = false;
  VEXA_TRY(ReadChip(mMainBus, kHdmiSignalling, hdmi));
  return Assign(mode, hdmi ? VEXA_HDMIInDVIvsHDMI_HDMI : VEXA_HDMIInDVIvsHDMI_DVI);
}

QazStatus VexaHDMIInWidget::IsProgressiveTransport(bool& progressive) {
  bool interlaced = false;
  VEXA_TRY(ReadChip(mMainBus, kInterlaced, interlaced));
  return Assign(progressive, !interlaced);
}

QazStatus VexaHDMIInWidget::GetDetectedSyncPolarity(VexaVesaSyncPolarity& horizontal, VexaVesaSyncPolarity& vertical) {
  uint8_t flags = 0;
  VEXA_TRY(mMainBus.RegisterRead(kFirstDetectRegister, flags));
  horizontal = kHSyncPositive.Unpack(flags) ? VEXA_VesaSyncPolarity_Positive : VEXA_VesaSyncPolarity_Negative;
  vertical = kVSyncPositive.Unpack(flags) ? VEXA_VesaSyncPolarity_Positive : VEXA_VesaSyncPolarity_Negative;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInWidget::GetDetectedHTiming(uint32_t& total, uint32_t& active, uint32_t& frontPorch,
                                               uint32_t& syncWidth, uint32_t& backPorch) {
  VEXA_TRY(GetDetectedHTotalPixels(total));
  VEXA_TRY(GetDetectedHActivePixels(active));
  VEXA_TRY(GetDetectedHFrontPorchPixels(frontPorch));
  VEXA_TRY(GetDetectedHSyncWidthPixels(syncWidth));
  return Assign(backPorch, total - active - frontPorch - syncWidth);
}

QazStatus VexaHDMIInWidget::GetDetectedVTiming(uint32_t& total, uint32_t& active, uint32_t& frontPorch,
                                               uint32_t& syncPlusBackPorch) {
  VEXA_TRY(GetDetectedVTotalLines(total, false));
  VEXA_TRY(GetDetectedVActiveLines(active));
  VEXA_TRY(GetDetectedVFrontPorchLines(frontPorch, false));
  return GetDetectedVSyncPlusBackPorchLines(syncPlusBackPorch, false);
}

QazStatus VexaHDMIInWidget::GetDetectedHTotalPixels(uint32_t& pixels) {
  return ReadPair(mMainBus, kHTotalPixels, pixels);
}
QazStatus VexaHDMIInWidget::GetDetectedHActivePixels(uint32_t& pixels) {
  return ReadPair(mMainBus, kHActivePixels, pixels);
}
QazStatus VexaHDMIInWidget::GetDetectedHSyncWidthPixels(uint32_t& pixels) {
  return ReadPair(mMainBus, kHSyncPixels, pixels);
}
QazStatus VexaHDMIInWidget::GetDetectedVActiveLines(uint32_t& lines) {
  return ReadPair(mMainBus, kVActiveLines, lines);
}

// The chip has only the low byte. In the HD rasters the rest follows from the length of the line.
QazStatus VexaHDMIInWidget::GetDetectedHFrontPorchPixels(uint32_t& pixels) {
  VEXA_TRY(ReadChip(mMainBus, kHFrontPorchLowByte, pixels));

  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t lines = 0;
  VEXA_TRY(GetDetectedHActivePixels(width));
  VEXA_TRY(GetDetectedVActiveLines(height));
  VEXA_TRY(GetDetectedVTotalLines(lines, false));
  const bool is1080 = width == 1920 && ((height == 1080 && lines == 1125) || height == 540);
  const bool is720 = width == 1280 && height == 720 && lines == 750;
  if (!is1080 && !is720) return QAZ_STATUS_SUCCESS;

  uint32_t total = 0;
  VEXA_TRY(GetDetectedHTotalPixels(total));
  const uint32_t expected = total - width - (is720 ? kSyncAndBackPorch720 : kSyncAndBackPorch1080);
  if (is720 && total > kLongestFast720Line) return Assign(pixels, expected);
  return Assign(pixels, pixels + (expected & ~kHFrontPorchLowByte.Mask()));
}

QazStatus VexaHDMIInWidget::GetDetectedVTotalLines(uint32_t& lines, bool field2) {
  VEXA_TRY(ReadPair(mMainBus, kVTotalLines, lines));
  bool progressive = false;
  VEXA_TRY(IsProgressiveTransport(progressive));
  for (const FirstField& field : kFirstFields) {
    if (!progressive && IsOneOf(lines, field.total, field.total + 1)) return Assign(lines, field.total + field2);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInWidget::GetDetectedVFrontPorchLines(uint32_t& lines, bool /*field2*/) {
  VEXA_TRY(ReadChip(mMainBus, kVFrontPorchLines, lines));
  uint32_t active = 0;
  VEXA_TRY(DetectInterlacedLines(active));
  if (const FirstField* field = FindRow(kFirstFields, &FirstField::active, active)) lines = field->frontPorch;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInWidget::GetDetectedVSyncPlusBackPorchLines(uint32_t& lines, bool field2) {
  VEXA_TRY(ReadChip(mMainBus, kVSyncPlusBackPorchLines, lines));
  uint32_t active = 0;
  VEXA_TRY(DetectInterlacedLines(active));
  if (const FirstField* field = FindRow(kFirstFields, &FirstField::active, active))
    lines = field->syncPlusBackPorch + field2;
  return QAZ_STATUS_SUCCESS;
}

// Gives 0 for a progressive raster.
QazStatus VexaHDMIInWidget::DetectInterlacedLines(uint32_t& activeLines) {
  bool progressive = false;
  VEXA_TRY(IsProgressiveTransport(progressive));
  return progressive ? Assign(activeLines, 0) : GetDetectedVActiveLines(activeLines);
}

QazStatus VexaHDMIInWidget::GetDetectedPixelRepetition(uint32_t& repetition) {
  repetition = 1;
  VexaHDMIInDVIvsHDMI mode{};
  VEXA_TRY(GetDVIvsHDMI(mode));

  // DVI announces nothing, so there it is what the chip has been told.
  uint32_t extraClocks = 0;
  if (mode == VEXA_HDMIInDVIvsHDMI_HDMI) {
    VEXA_TRY(ReadChip(mRGBSetupBus, kAviPixelRepetition, extraClocks));
    if (extraClocks < kMostClocksPerPixel) repetition += extraClocks;
  } else {
    VEXA_TRY(ReadChip(mMainBus, kPixelRepetition, extraClocks));
    if (extraClocks == 1) repetition += extraClocks;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInWidget::GetDetectedPixelFrequency(double& megahertz) {
  uint32_t count = 0;
  VEXA_TRY(ReadChip(mMainBus, kPixelClockCount, count));
  megahertz = DivideOrZero(kPixelClockCountHz, count) / kHzPerMHz;
  return DivideByRepetition(megahertz);
}

QazStatus VexaHDMIInWidget::GetFPGADetectedPixelFrequency(double& megahertz) {
  uint32_t count = 0;
  VEXA_TRY(mBank.Read(kDviClockCount, count));
  return Assign(megahertz, count * kHzPerDviClockCount / kHzPerMHz);
}

QazStatus VexaHDMIInWidget::GetDetectedHFrequency(double& kilohertz) {
  double megahertz = 0;
  uint32_t pixels = 0;
  VEXA_TRY(GetFPGADetectedPixelFrequency(megahertz));
  VEXA_TRY(GetDetectedHTotalPixels(pixels));
  kilohertz = DivideOrZero(megahertz * kKHzPerMHz, pixels);
  return DivideByRepetition(kilohertz);
}

QazStatus VexaHDMIInWidget::GetDetectedVFrequency(double& hertz) {
  double megahertz = 0;
  uint32_t pixels = 0;
  uint32_t lines = 0;
  VEXA_TRY(GetFPGADetectedPixelFrequency(megahertz));
  VEXA_TRY(GetDetectedHTotalPixels(pixels));
  VEXA_TRY(GetDetectedVTotalLines(lines, false));
  hertz = DivideOrZero(megahertz * kHzPerMHz, pixels * lines);
  return DivideByRepetition(hertz);
}

QazStatus VexaHDMIInWidget::DivideByRepetition(double& frequency) {
  uint32_t repetition = 1;
  VEXA_TRY(GetDetectedPixelRepetition(repetition));
  return Assign(frequency, DivideOrZero(frequency, repetition));
}
