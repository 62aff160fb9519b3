#include <algorithm>

#include "vexa/common/assign.h"
#include "vexa/common/display/vesa_configuration.h"
#include "vexa/widgets/hdmi/hdmi_in_registers.h"
#include "vexa/widgets/hdmi/hdmi_in_tables.h"
#include "vexa/widgets/hdmi/hdmi_in_widget.h"
#include "vexa/widgets/hdmi/infoframe.h"
#include "vexa/widgets/hdmi/video_codes.h"

using namespace vexa::hdmi;
using namespace vexa::hdmi_in_chip;
using namespace vexa::hdmi_in_chip::first;
using vexa::Assign;
using vexa::IsOneOf;
using vexa::MakeCodeTable;

namespace {

constexpr uint32_t kSdVideoWidth = 720;
constexpr double kSdAspectRatio = 4.0 / 3.0;

// Type, version and length.
constexpr std::array<uint8_t, 3> kValidSpdHeader = {static_cast<uint8_t>(InfoFrameType::kProductDescription), 1,
                                                    cVendorNameSize + cProductNameSize + 1};

constexpr auto kAudioModeCodes = MakeCodeTable<VexaHDMIInAudioMode>({
    {VEXA_HDMIInAudioMode_Code0, 0},
    {VEXA_HDMIInAudioMode_Code1, 1},
    {VEXA_HDMIInAudioMode_Code2, 2},
});

constexpr auto kColorDepthCodes = MakeCodeTable<VexaHDMIInColorDepth>({
    {VEXA_HDMIInColorDepth_8Bit, 0},
    {VEXA_HDMIInColorDepth_8Bit, 4},
    {VEXA_HDMIInColorDepth_10Bit, 5},
    {VEXA_HDMIInColorDepth_12Bit, 6},
});

constexpr auto kExtendedColorimetryCodes = MakeCodeTable<VexaVesaColorimetry>({
    {VEXA_VesaColorimetry_xvYCC601, 0},
    {VEXA_VesaColorimetry_xvYCC709, 1},
    {VEXA_VesaColorimetry_sYCC601, 2},
    {VEXA_VesaColorimetry_AdobeYCC601, 3},
    {VEXA_VesaColorimetry_AdobeRGB, 4},
});

// Part of a record of `size` bytes, of which `registerOf` gives the place in the chip. A count that takes the last
// index round past the largest number reads nothing.
QazStatus ReadPart(VexaI2cIo& bus, uint32_t size, uint32_t (*registerOf)(uint32_t index), uint8_t* buffer,
                   uint32_t first, uint32_t count) {
  if (buffer == nullptr) return QAZ_STATUS_NULL;
  if (count == 0) return QAZ_STATUS_SUCCESS;
  first = std::min(first, size - 1);
  const uint32_t last = std::min(first + count - 1, size - 1);
  for (uint32_t i = first; i <= last; ++i) {
    VEXA_TRY(bus.RegisterRead(static_cast<uint8_t>(registerOf(i)), buffer[i - first]));
  }
  return QAZ_STATUS_SUCCESS;
}

VexaVesaFormat FindComputerTiming(uint32_t width, uint32_t height, double hertz, VexaVesaSyncPolarity hSync) {
  for (const ComputerTiming& row : kComputerTimings) {
    if (row.width == width && row.height == height && hertz > row.aboveHz && hertz < row.belowHz &&
        (!row.positiveHSyncOnly || hSync == VEXA_VesaSyncPolarity_Positive)) {
      return row.format;
    }
  }
  return VEXA_VesaFormat_Unknown;
}

}  // namespace

QazStatus VexaHDMIInWidget::GetAudioMode(VexaHDMIInAudioMode& mode) {
  uint32_t code = 0;
  VEXA_TRY(ReadChip(mMainBus, kAudioMode, code));
  mode = kAudioModeCodes.Decode(code).value_or(VEXA_HDMIInAudioMode_Unknown);
  return mode != VEXA_HDMIInAudioMode_Unknown ? QAZ_STATUS_SUCCESS : QAZ_STATUS_RANGE;
}

QazStatus VexaHDMIInWidget::GetAudioLayout(VexaHDMIInAudioLayout& layout) {
  bool multichannel = false;
  VEXA_TRY(ReadChip(mMainBus, kAudioLayout, multichannel));
  return Assign(layout, multichannel ? VEXA_HDMIInAudioLayout_Multichannel : VEXA_HDMIInAudioLayout_2Channel);
}

QazStatus VexaHDMIInWidget::GetDetectedDeepColor(VexaHDMIInDeepColorStatus& status) {
  if (!mInputPresent) return Assign(status, VEXA_HDMIInDeepColorStatus_NoInput);
  bool deep = false;
  VEXA_TRY(ReadChip(mMainBus, kDeepColor, deep));
  return Assign(status, deep ? VEXA_HDMIInDeepColorStatus_On : VEXA_HDMIInDeepColorStatus_Off);
}

QazStatus VexaHDMIInWidget::GetDetectedColorDepth(VexaHDMIInColorDepth& depth) {
  VexaHDMIInColorspace colorspace = VEXA_HDMIInColorspace_Unknown;
  if (mInputPresent) VEXA_TRY(GetDetectedColorspace(colorspace));
  if (colorspace == VEXA_HDMIInColorspace_Unknown) return Assign(depth, VEXA_HDMIInColorDepth_Unknown);
  if (colorspace == VEXA_HDMIInColorspace_YCbCr422) return Assign(depth, VEXA_HDMIInColorDepth_8Bit);

  uint32_t code = 0;
  VEXA_TRY(ReadChip(mMainBus, kColorDepth, code));
  return Assign(depth, kColorDepthCodes.Decode(code).value_or(VEXA_HDMIInColorDepth_Unknown));
}

QazStatus VexaHDMIInWidget::GetDetectedColorspace(VexaHDMIInColorspace& colorspace) {
  AviContent::Encoding encoding{};
  VEXA_TRY(ReadChip(mRGBSetupBus, kAviEncoding, encoding));
  if (encoding == AviContent::kYCbCr422) return Assign(colorspace, VEXA_HDMIInColorspace_YCbCr422);
  if (encoding == AviContent::kYCbCr444) return Assign(colorspace, VEXA_HDMIInColorspace_YCbCr444);
  if (encoding != AviContent::kRgb) return Assign(colorspace, VEXA_HDMIInColorspace_Unknown);

  VexaVesaRGBQuantization quantization{};
  VEXA_TRY(GetDetectedRGBQuantization(quantization, true));
  return Assign(colorspace, quantization == VEXA_VesaRGBQuantization_Full ? VEXA_HDMIInColorspace_RGBFull
                                                                          : VEXA_HDMIInColorspace_RGB);
}

QazStatus VexaHDMIInWidget::GetDetectedRGBQuantization(VexaVesaRGBQuantization& quantization, bool useDefault) {
  VexaHDMIInDVIvsHDMI mode{};
  VexaHDMIInVideoFormatType type{};
  VEXA_TRY(GetDVIvsHDMI(mode));
  VEXA_TRY(GetDetectedVideoFormatType(type));

  AviContent::RgbRange range = AviContent::kFullRange;
  if (mode == VEXA_HDMIInDVIvsHDMI_HDMI) VEXA_TRY(ReadChip(mRGBSetupBus, kAviRgbRange, range));
  if (range == AviContent::kLimitedRange) return Assign(quantization, VEXA_VesaRGBQuantization_Limited);
  if (range == AviContent::kFullRange) return Assign(quantization, VEXA_VesaRGBQuantization_Full);
  if (!useDefault) return Assign(quantization, VEXA_VesaRGBQuantization_None);
  return Assign(quantization, type == VEXA_HDMIInVideoFormatType_Video ? VEXA_VesaRGBQuantization_Limited
                                                                       : VEXA_VesaRGBQuantization_Full);
}

QazStatus VexaHDMIInWidget::GetDetectedColorimetry(VexaVesaColorimetry& colorimetry, bool useDefault) {
  AviContent::Colorimetry announced{};
  VEXA_TRY(ReadChip(mRGBSetupBus, kAviColorimetry, announced));
  if (announced == AviContent::kBt601) return Assign(colorimetry, VEXA_VesaColorimetry_ITU601);
  if (announced == AviContent::kBt709) return Assign(colorimetry, VEXA_VesaColorimetry_ITU709);
  if (announced == AviContent::kExtendedColorimetry) {
    uint32_t code = 0;
    VEXA_TRY(ReadChip(mRGBSetupBus, kAviExtendedColorimetry, code));
    return Assign(colorimetry, kExtendedColorimetryCodes.Decode(code).value_or(VEXA_VesaColorimetry_Unknown));
  }
  if (!useDefault) return Assign(colorimetry, VEXA_VesaColorimetry_None);

  uint32_t width = 0;
  VEXA_TRY(GetDetectedHActivePixels(width));
  return Assign(colorimetry, IsSdWidth(width) ? VEXA_VesaColorimetry_ITU601 : VEXA_VesaColorimetry_ITU709);
}

QazStatus VexaHDMIInWidget::GetDetectedVideoFormatType(VexaHDMIInVideoFormatType& type) {
  bool detected = false;
  VEXA_TRY(GetInputDetected(detected));
  if (!detected) return Assign(type, VEXA_HDMIInVideoFormatType_NoInput);

  uint32_t width = 0;
  uint32_t height = 0;
  VEXA_TRY(GetDetectedHActivePixels(width));
  VEXA_TRY(GetDetectedVActiveLines(height));
  bool video = width == kSdVideoWidth || (width == 1280 && height == 720);
  if (width == 1920 && IsOneOf(height, 540u, 1080u)) {
    // Computers send this size too, with other blanking.
    uint32_t total = 0;
    VEXA_TRY(GetDetectedHTotalPixels(total));
    video = IsOneOf(total, 2200u, 2640u, 2750u);
  }
  return Assign(type, video ? VEXA_HDMIInVideoFormatType_Video : VEXA_HDMIInVideoFormatType_Computer);
}

QazStatus VexaHDMIInWidget::GetDetectedHdmiVICCode(uint8_t& vic) {
  vic = 0;
  VexaHDMIInDVIvsHDMI mode{};
  VEXA_TRY(GetDVIvsHDMI(mode));
  return mode == VEXA_HDMIInDVIvsHDMI_HDMI ? ReadChip(mRGBSetupBus, kAviVic, vic) : QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInWidget::ReadAVIInfoFrameData(uint8_t* buffer, uint32_t first, uint32_t count) {
  const auto registerOf = [](uint32_t index) {
    const uint32_t reg = kAviHeader + index;
    return reg < kAviChecksum ? reg : reg + 1;
  };
  return ReadPart(mRGBSetupBus, kAviByteCount, registerOf, buffer, first, count);
}

QazStatus VexaHDMIInWidget::ReadInputVideoDetectRegisters(uint8_t* buffer, uint32_t first, uint32_t count) {
  const auto registerOf = [](uint32_t index) { return kFirstDetectRegister + index; };
  return ReadPart(mMainBus, kDetectRegisterCount, registerOf, buffer, first, count);
}

QazStatus VexaHDMIInWidget::ReadSPDInfoFrameData(uint8_t* vendorName, uint8_t* productDescription,
                                                 uint8_t& sourceInformation) {
  if (vendorName == nullptr || productDescription == nullptr) return QAZ_STATUS_NULL;
  std::fill_n(vendorName, cVendorNameSize + 1, 0);
  std::fill_n(productDescription, cProductNameSize + 1, 0);

  std::array<uint8_t, kValidSpdHeader.size()> header{};
  VEXA_TRY(ReadRun(mRGBSetupBus, kSpdHeader, header));
  if (header != kValidSpdHeader) return QAZ_STATUS_SUCCESS;

  // Every name is read in any case, and a failure of any read is reported; else what the last read answered.
  const QazStatus vendor = ReadRun(mRGBSetupBus, kSpdVendorName, {vendorName, cVendorNameSize});
  const QazStatus product = ReadRun(mRGBSetupBus, kSpdProductDescription, {productDescription, cProductNameSize});
  const QazStatus source = mRGBSetupBus.RegisterRead(kSpdSourceInformation, sourceInformation);
  VEXA_TRY(vexa::FirstFailure({vendor, product, source}));
  return source;
}

QazStatus VexaHDMIInWidget::GetDetectedStandardizedVFrequency(double& hertz) {
  VexaHDMIInDVIvsHDMI mode{};
  double measured = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  VexaVesaSyncPolarity hSync{};
  VexaVesaSyncPolarity vSync{};
  bool progressive = false;
  uint32_t total = 0;
  VEXA_TRY(GetDVIvsHDMI(mode));
  VEXA_TRY(GetDetectedVFrequency(measured));
  VEXA_TRY(GetDetectedHActivePixels(width));
  VEXA_TRY(GetDetectedVActiveLines(height));
  VEXA_TRY(GetDetectedSyncPolarity(hSync, vSync));
  VEXA_TRY(IsProgressiveTransport(progressive));
  VEXA_TRY(GetDetectedHTotalPixels(total));

  VexaVesaFormat format = VEXA_VesaFormat_Unknown;
  if (mode == VEXA_HDMIInDVIvsHDMI_DVI) {
    format = FindComputerTiming(width, height, measured, hSync);
  } else if (mode == VEXA_HDMIInDVIvsHDMI_HDMI) {
    uint8_t vic = 0;
    VEXA_TRY(GetDetectedHdmiVICCode(vic));
    format = TelevisionTimingOfVic(vic);
  }
  return Assign(hertz, format != VEXA_VesaFormat_Unknown ? VexaVesaConfiguration::GetVFrequency(format) : measured);
}

QazStatus VexaHDMIInWidget::GetDetectedVesaConfig(VexaVesaConfiguration& configuration) {
  uint32_t width = 0;
  VEXA_TRY(DetectVesaRaster(configuration, width));
  VEXA_TRY(DetectVesaFrequencies(configuration));
  const QazStatus last = DetectVesaPicture(configuration, width);
  VEXA_TRY(last);

  VexaVesaFormat format = VEXA_VesaFormat_Unknown;
  configuration.GetBestMatchingVesaFormat(format);
  configuration.SetVesaFormat(format);
  return last;
}

QazStatus VexaHDMIInWidget::DetectVesaRaster(VexaVesaConfiguration& configuration, uint32_t& width) {
  uint32_t total = 0;
  uint32_t frontPorch = 0;
  uint32_t sync = 0;
  uint32_t backPorch = 0;
  VEXA_TRY(GetDetectedHTiming(total, width, frontPorch, sync, backPorch));
  configuration.SetHTotalPixels(total);
  configuration.SetHActivePixels(width);
  configuration.SetHFrontPorchPixels(frontPorch);
  configuration.SetHSyncPixels(sync);

  uint32_t active = 0;
  VEXA_TRY(GetDetectedVTiming(total, active, frontPorch, sync));
  configuration.SetVTotalLines(total);
  configuration.SetVActiveLines(active);
  configuration.SetVFrontPorchLines(frontPorch);
  configuration.SetVSyncLines(std::min(sync, 1u));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInWidget::DetectVesaFrequencies(VexaVesaConfiguration& configuration) {
  double frequency = 0;
  VEXA_TRY(GetDetectedHFrequency(frequency));
  configuration.SetHFrequency(frequency);
  VEXA_TRY(GetDetectedVFrequency(frequency));
  configuration.SetVFrequency(frequency);
  VEXA_TRY(GetFPGADetectedPixelFrequency(frequency));
  configuration.SetPixelFrequency(frequency);

  uint32_t repetition = 1;
  VEXA_TRY(GetDetectedPixelRepetition(repetition));
  configuration.SetClocksPerPixel(repetition);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInWidget::DetectVesaPicture(VexaVesaConfiguration& configuration, uint32_t width) {
  VexaVesaSyncPolarity hSync{};
  VexaVesaSyncPolarity vSync{};
  VEXA_TRY(GetDetectedSyncPolarity(hSync, vSync));
  configuration.SetHSyncPolarity(hSync);
  configuration.SetVSyncPolarity(vSync);

  bool progressive = false;
  VEXA_TRY(IsProgressiveTransport(progressive));
  configuration.SetVideoScan(progressive ? VEXA_VideoScan_Progressive : VEXA_VideoScan_TopFieldFirst);

  VexaHDMIInDVIvsHDMI mode{};
  const QazStatus linked = GetDVIvsHDMI(mode);
  VEXA_TRY(linked);
  if (mode != VEXA_HDMIInDVIvsHDMI_HDMI) {
    configuration.SetProtocol(VEXA_VesaProtocol_DVI);
    configuration.SetPixelAspectRatio(1.0);
    configuration.SetColorimetry(VEXA_VesaColorimetry_ITU709);
    configuration.SetRGBQuantization(VEXA_VesaRGBQuantization_Full);
    return linked;
  }
  configuration.SetProtocol(VEXA_VesaProtocol_HDMI);

  VexaVesaColorimetry colorimetry{};
  VEXA_TRY(GetDetectedColorimetry(colorimetry, true));
  configuration.SetColorimetry(colorimetry);
  VexaVesaRGBQuantization quantization{};
  const QazStatus quantized = GetDetectedRGBQuantization(quantization, true);
  VEXA_TRY(quantized);
  configuration.SetRGBQuantization(quantization);

  // A standard-definition source has the pixels of its frame height on a 4:3 picture.
  double aspectRatio = 1.0;
  if (width == kSdVideoWidth) {
    uint32_t height = 0;
    configuration.GetFrameActiveLines(height);
    if (height != 0) aspectRatio = kSdAspectRatio / (static_cast<double>(width) / height);
  }
  configuration.SetPixelAspectRatio(aspectRatio);
  return quantized;
}
