/*
 * Drives an HDMI receiver chip over I2C and keeps the video registers in step with what is
 * detected. PeriodicUpdate is meant to be called again and again: a call looks at the standard,
 * then the format, then the colours, and reprograms what has changed. What was last set is
 * remembered in mStandard, mVideoFormat, mColorspace and mSdColorimetry, and is stored after the
 * hardware has accepted it, so a failed set-up comes up again on a later call. Writes to the chip
 * go over the main bus while the read cycle of the second bus is disabled.
 */
#include "vexa/widgets/hdmi/hdmi_in_widget.h"

#include <algorithm>

#include "vexa/common/assign.h"
#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/widgets/hdmi/hdmi_in_registers.h"
#include "vexa/widgets/hdmi/hdmi_in_tables.h"

using namespace vexa::hdmi_in_chip;
using namespace vexa::hdmi_in_chip::first;
using vexa::Assign;
using vexa::FirstFailure;
using vexa::IsOneOf;

namespace {

constexpr double kReferenceHz = 27e6;

using StandardReading = decltype(StandardBytes::bytes);

template <size_t N>
QazStatus ReadEach(VexaI2cIo& bus, const std::array<uint8_t, N>& registers, std::array<uint8_t, N>& bytes) {
  for (size_t i = 0; i < N; ++i) VEXA_TRY(bus.RegisterRead(registers[i], bytes[i]));
  return QAZ_STATUS_SUCCESS;
}

// Any active size, or more than 255 lines in all.
bool ShowsRaster(const StandardReading& bytes) {
  return std::ranges::any_of(std::span(bytes).subspan(1, 5), [](uint8_t byte) { return byte != 0; });
}

bool ShowsStandard(const StandardReading& bytes, VexaVideoStandard standard) {
  // A byte is looked up by itself among the rows of the standard, so the bytes may come from
  // different rows: with rows {1, 5} and {2, 6} a reading of {1, 6} matches as well. A standard
  // without rows never matches.
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto hasByte = [&](const StandardBytes& row) { return row.standard == standard && row.bytes[i] == bytes[i]; };
    if (std::ranges::none_of(stdItems, hasByte)) return false;
  }
  return true;
}

const VEXA_I2cIoRegisterLoadItem* ConversionFrom(VexaHDMIInColorspace colorspace, bool sd) {
  // For RGB alone sd chooses between the 601 and 709 tables; a YCbCr source has one table for
  // both. Null tells SetInputColorspace that there is no conversion, which it answers with
  // QAZ_STATUS_RANGE.
  switch (colorspace) {
    case VEXA_HDMIInColorspace_RGB:
      return (sd ? loadColorspaceRGBLtd_to_YCbCr422_601 : loadColorspaceRGBLtd_to_YCbCr422_709).data();
    case VEXA_HDMIInColorspace_RGBFull:
      return (sd ? loadColorspaceRGBFull_to_YCbCr422_601 : loadColorspaceRGBFull_to_YCbCr422_709).data();
    case VEXA_HDMIInColorspace_YCbCr422:
      return loadColorspaceYCbCr422_to_YCbCr422.data();
    case VEXA_HDMIInColorspace_YCbCr444:
      return loadColorspaceYCbCr444_to_YCbCr422.data();
    default:
      return nullptr;
  }
}

}  // namespace

QazStatus VexaHDMIInWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_HDMIInWidget));
  // The buses take their addresses from mBank, so the registers have to be bound first.
  VEXA_TRY(mMainBus.Initialize(mRegisterCache, mBank.Base(), kMainMap));
  return mRGBSetupBus.Initialize(mRegisterCache, mBank.Base() + kSecondI2cMaster, kRGBSetupMap);
}

QazStatus VexaHDMIInWidget::InitializeHardware() {
  VEXA_TRY(mRGBSetupBus.DisableReadCycle());
  VEXA_TRY(mMainBus.MultiRegisterWrite(init.data()));
  return mRGBSetupBus.EnableReadCycle();
}

QazStatus VexaHDMIInWidget::GetVideoConfiguration(VexaVideoConfiguration* configuration) {
  return VexaHDMIInChipBase::GetVideoConfiguration(configuration);
}

QazStatus VexaHDMIInWidget::GetVideoFormat(VexaVideoFormat& format) { return FormatThrough(*this, format); }

QazStatus VexaHDMIInWidget::PeriodicUpdate(bool& changed) {
  changed = false;

  bool progressive = false;
  VEXA_TRY(IsProgressiveTransport(progressive));
  VEXA_TRY(SetProgressiveDetected(progressive));

  bool spdifError = false;
  VEXA_TRY(GetAudioSpdifError(spdifError));
  // A failed reset does not end the pass; the error is read anew on the next one.
  if (spdifError) ResetAudioSpdifError();

  // Pixel repetition changes what the chip measures, so a new standard has the pass to itself. The standard counts as
  // set only once the repetition is, so that a failed set-up is tried again.
  VexaVideoStandard standard{};
  VEXA_TRY(GetVideoStandard(standard));
  // An unknown standard leaves mStandard alone, so a source that comes back with the same standard
  // is not set up again.
  if (standard != mStandard && standard != VEXA_VideoStandard_Unknown) {
    VEXA_TRY(SetInputPixelDuplication(standard));
    mStandard = standard;
    changed = true;
    return QAZ_STATUS_SUCCESS;
  }

  // A pass answers what its last step answered.
  VexaVideoFormat format{};
  bool present = false;
  bool clock = false;
  VEXA_TRY(PollForVideoFormat(format, present));
  QazStatus last = GetInputClockPresent(clock);
  VEXA_TRY(last);
  // A known format is programmed when it is new, a raster without a known format gets kSdMode, and
  // a clock without a raster restarts the detection. A failure in the first two returns before
  // mVideoFormat is stored, so a new format is tried again on the next pass.
  if (format != VEXA_VideoFormat_Unknown) {
    if (format != mVideoFormat) VEXA_TRY(last = VideoFormatChanged(format));
  } else if (present) {
    VEXA_TRY(last = mBank.Write(kVideoMode, kSdMode));
  } else if (clock) {
    ResetInputDetection();
  }
  mVideoFormat = format;
  mInputPresent = present;

  return clock ? FollowColorspace() : last;
}

QazStatus VexaHDMIInWidget::FollowColorspace() {
  VexaHDMIInDVIvsHDMI mode{};
  VEXA_TRY(GetDVIvsHDMI(mode));

  // Starts from the present setting, so a mode that is neither DVI nor HDMI keeps it.
  VexaHDMIInColorspace colorspace = mColorspace;
  // DVI carries no colour description, so the type of the raster decides: computer formats are
  // taken as full-range RGB and the others as limited-range.
  if (mode == VEXA_HDMIInDVIvsHDMI_DVI) {
    VexaHDMIInVideoFormatType type{};
    VEXA_TRY(GetDetectedVideoFormatType(type));
    colorspace =
        type == VEXA_HDMIInVideoFormatType_Computer ? VEXA_HDMIInColorspace_RGBFull : VEXA_HDMIInColorspace_RGB;
  } else if (mode == VEXA_HDMIInDVIvsHDMI_HDMI) {
    VEXA_TRY(GetDetectedColorspace(colorspace));
  }

  uint32_t width = 0;
  const QazStatus measured = GetDetectedHActivePixels(width);
  VEXA_TRY(measured);
  const bool sd = IsSdWidth(width);
  // The width counts too, since RGB needs the other matrix when the source crosses the SD limit,
  // even if its colour space stays.
  return colorspace != mColorspace || sd != mSdColorimetry ? SetInputColorspace(colorspace, sd) : measured;
}

QazStatus VexaHDMIInWidget::GetInputDetected(bool& detected) { return Assign(detected, mInputPresent); }

QazStatus VexaHDMIInWidget::PollForVideoFormat(VexaVideoFormat& format, bool& present) {
  format = VEXA_VideoFormat_Unknown;

  StandardReading standardBytes{};
  VEXA_TRY(ReadEach(mMainBus, stdRegAddrs, standardBytes));
  // Answered before the remaining reads and the search, so a raster counts as present even where
  // no format is found.
  present = ShowsRaster(standardBytes);
  decltype(FormatBytes::bytes) formatBytes{};
  VEXA_TRY(ReadEach(mMainBus, formatRegAddrs, formatBytes));
  VexaVideoRate measuredRate{};
  VEXA_TRY(GetFrameRate(measuredRate));

  for (const FormatBytes& row : formatItems) {
    const VexaInternalTransport transport(row.format);
    VexaVideoStandard standard{};
    VexaVideoRate rate{};
    VEXA_TRY(transport.GetVideoStandard(standard));
    VEXA_TRY(transport.GetVideoFrameRate(rate));
    // Rate, raster bytes and format bytes must all agree, and the first such row wins. Without one
    // the answer is success with an unknown format.
    if (rate == measuredRate && ShowsStandard(standardBytes, standard) && formatBytes == row.bytes)
      return Assign(format, row.format);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInWidget::VideoFormatChanged(VexaVideoFormat format) {
  return ProgramFormat(mBank, format, videoStdToParams, videoFormatToParams);
}

QazStatus VexaHDMIInWidget::SetProgressiveDetected(bool progressive) { return mBank.Write(kFrameType, !progressive); }

QazStatus VexaHDMIInWidget::SetInputColorspace(VexaHDMIInColorspace colorspace, bool sd) {
  VEXA_TRY(mRGBSetupBus.DisableReadCycle());
  const VEXA_I2cIoRegisterLoadItem* conversion = ConversionFrom(colorspace, sd);
  const QazStatus loaded = conversion ? mMainBus.MultiRegisterWrite(conversion) : QAZ_STATUS_RANGE;
  // The read cycle is enabled again even after a failed load, as the results are judged
  // afterwards.
  VEXA_TRY(FirstFailure({mRGBSetupBus.EnableReadCycle(), loaded}));

  const QazStatus corrected = mBank.Write(kChromaFilterCorrectionEnable, colorspace != VEXA_HDMIInColorspace_YCbCr422);
  VEXA_TRY(corrected);
  mColorspace = colorspace;
  mSdColorimetry = sd;
  return corrected;
}

// Asks the chip's registers and not mColorspace, so it tells which conversion is loaded. RGB is
// tested first; the 4:4:4 flag then parts the two YCbCr cases.
QazStatus VexaHDMIInWidget::GetInputColorspace(VexaHDMIInColorspace& colorspace) {
  uint8_t conversion = 0;
  VEXA_TRY(mMainBus.RegisterRead(kConversion, conversion));
  if (kConvertsRgb.Unpack(conversion)) {
    return Assign(colorspace,
                  kConvertsFullRange.Unpack(conversion) ? VEXA_HDMIInColorspace_RGBFull : VEXA_HDMIInColorspace_RGB);
  }

  bool is444 = false;
  VEXA_TRY(ReadChip(mMainBus, kConverts444, is444));
  return Assign(colorspace, is444 ? VEXA_HDMIInColorspace_YCbCr444 : VEXA_HDMIInColorspace_YCbCr422);
}

QazStatus VexaHDMIInWidget::SetInputPixelDuplication(VexaVideoStandard& standard) {
  const bool repeated = IsOneOf(standard, VEXA_VideoStandard_486i, VEXA_VideoStandard_576i);
  VEXA_TRY(mRGBSetupBus.DisableReadCycle());
  // The chip's mode and the clock rate are both attempted, and the read cycle is resumed before a
  // failure of either is returned. PeriodicUpdate takes the standard as set only on success.
  const QazStatus loaded = mMainBus.MultiRegisterWrite((repeated ? loadRepeatedPixelMode : loadNormalPixelMode).data());
  const QazStatus clocked = mBank.Write(kHDMIClockRate, repeated);
  VEXA_TRY(mRGBSetupBus.EnableReadCycle());
  VEXA_TRY(clocked);
  return loaded;
}

QazStatus VexaHDMIInWidget::GetAudioSpdifError(bool& error) { return ReadChip(mMainBus, kSpdifError, error); }
QazStatus VexaHDMIInWidget::GetInputClockPresent(bool& present) { return ReadChip(mMainBus, kClockPresent, present); }

QazStatus VexaHDMIInWidget::ResetAudioSpdifError() { return PulseReset(kResetSpdif); }
QazStatus VexaHDMIInWidget::ResetInputDetection() { return PulseReset(kResetDetection); }

// Writes the command and then kResetNothing, so that the reset does not stay applied. The read
// cycle is held off across both writes.
QazStatus VexaHDMIInWidget::PulseReset(uint8_t command) {
  VEXA_TRY(mRGBSetupBus.DisableReadCycle());
  VEXA_TRY(mMainBus.RegisterWrite(kResetControl, command));
  VEXA_TRY(mMainBus.RegisterWrite(kResetControl, kResetNothing));
  return mRGBSetupBus.EnableReadCycle();
}

QazStatus VexaHDMIInWidget::GetFrameRate(VexaVideoRate& rate) {
  rate = VEXA_VideoRate_Unknown;
  uint32_t status = 0;
  VEXA_TRY(mBank.Read(kVideoStatus, status));
  if (kIdentValid.Unpack(status)) rate = DetectedRate(status);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInWidget::GetVideoStandard(VexaVideoStandard& standard) {
  standard = VEXA_VideoStandard_Unknown;
  uint32_t status = 0;
  VEXA_TRY(mBank.Read(kVideoStatus, status));
  // Fails here, unlike GetFrameRate, which answers an unknown rate with success. PeriodicUpdate
  // therefore ends its pass at the standard when there is no valid identification.
  if (!kIdentValid.Unpack(status)) return QAZ_STATUS_FAIL;
  return Assign(standard, kDetectedStandardCodes.Decode(kDetectedStandard.Unpack(status)).value_or(standard));
}

QazStatus VexaHDMIInWidget::GetHVLocked(bool& locked) {
  uint32_t status = 0;
  VEXA_TRY(mBank.Read(kVideoStatus, status));
  return Assign(locked, kHVLocked.Unpack(status) != 0);
}

QazStatus VexaHDMIInWidget::GetHD74vs27Mhz(VexaHDMIInHD74vs27Mhz& family) {
  family = VEXA_HDMIInHD74vs27Mhz_Unknown;
  uint32_t status = 0;
  VEXA_TRY(mBank.Read(kVideoStatus, status));
  return Assign(family, kHD74vs27Mhz.Unpack(status) ? VEXA_HDMIInHD74vs27Mhz_74Mhz : VEXA_HDMIInHD74vs27Mhz_27Mhz);
}

QazStatus VexaHDMIInWidget::GetDetectedFrameRate(VexaVideoRate& rate) {
  rate = VEXA_VideoRate_Unknown;
  double framesPerSecond = 0;
  VEXA_TRY(GetDetectedFrameRate(framesPerSecond));
  return Assign(rate, VexaVideoFormatInfo::ConvertTicksPerSecondToVideoRate(framesPerSecond));
}

QazStatus VexaHDMIInWidget::GetDetectedFrameRate(double& framesPerSecond) {
  uint32_t count = 0;
  VEXA_TRY(mBank.Read(kFPSClockCount, count));
  // The count is taken as 27 MHz ticks in a frame: 27,000,000 / 450,000 = 60, and 27,000,000 /
  // 450,450 = 59.94.
  return Assign(framesPerSecond, DivideOrZero(kReferenceHz, count));
}

QazStatus VexaHDMIInWidget::BuildRegisterIndex() {
  DescribeI2cMaster(1, kMainDevices);
  Describe(kVideoSetup, {kVideoMode, kVideoStandard.Values(kStandardsUpTo1080p), kFrameRate, kFrameType});
  DescribeRaster();
  DescribeStatus({kDetected525p, kDetected625p});
  DescribeCounts({kDviClockCount, kFPSClockCount});
  Describe(kChromaFilterCorrection, {kChromaFilterCorrectionEnable, kHDMIClockRate, kChromaFilterCorrectionHWDetect});
  DescribeI2cMaster(2, kRGBSetupDevices);
  return QAZ_STATUS_SUCCESS;
}
