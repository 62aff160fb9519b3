/*
 * Turns source and output configurations into table rows, AVI content, HDR metadata and report
 * texts. ReadSource and ReadOutput fill a Link from the configurations. Avi also needs the Link's
 * raster, which neither of them sets, and ReadHdrMetadata needs the configuration pointer that
 * ReadOutput leaves behind. Generation's two lookups return pointers into the tables it refers to,
 * or null for what it does not list.
 */
#include "vexa/widgets/hdmi/hdmi_out_v4_link.h"

#include "vexa/common/format.h"
#include "vexa/common/video/video_format_info.h"

namespace vexa::hdmi_out_v4 {

using hdmi::AviContent;
using hdmi::VideoCoding;

namespace {

// The CTA-861 codes of one SD format, which differ by picture aspect: 576i is 21 as 4:3 and 22 as
// 16:9.
struct SdVideoCodes {
  VexaVideoFormat format;
  uint8_t narrow;
  uint8_t wide;
};

constexpr SdVideoCodes kSdVideoCodes[] = {
    {VEXA_VideoFormat_720x486i_2997, 6, 7},
    {VEXA_VideoFormat_720x576i_2500, 21, 22},
};

// The primaries stay zero until one of the functions below adds them. Coordinates count in steps
// of 0.00002, so white is 0.3127, 0.3290.
constexpr VexaHDRInfoFrameData kHdr10Mastering{.eotf = VEXA_VideoEOTF_HDR10,
                                               .white = {15634, 16450},
                                               .maxLuminance = 1000,
                                               .minLuminance = 50,
                                               .maxCLL = 1000,
                                               .maxFALL = 400};

void setHDRDefaultsForSDR(VexaHDRInfoFrameData& data) { data = {}; }

void setHDRDefaultsForBT2020(VexaHDRInfoFrameData& data) {
  // Comes first, because it replaces the whole struct and would wipe the primaries.
  data = kHdr10Mastering;
  data.green = {8500, 39850};
  data.blue = {6550, 2300};
  data.red = {35399, 14599};
}

void setHDRDefaultsForDCIP3(VexaHDRInfoFrameData& data) {
  data = kHdr10Mastering;
  data.green = {13250, 34499};
  data.blue = {7499, 2999};
  data.red = {34000, 15999};
}

// `sampling` and `depth` are the words for a coding that is not 4:4:4 or not 12-bit; the caller
// picks them.
std::string CodingText(const VideoCoding& coding, const char* sampling, const char* depth) {
  return Format("color: %s(%d)  range: %s(%d)  sample: %s(%d)  depth: %s(%d)", coding.IsRgb() ? "RGB" : "YUV",
                coding.colorSpace, coding.range == VEXA_VideoColorRange_Full ? "Full" : "SMPTE", coding.range,
                coding.Is444() ? "444" : sampling, coding.sampling, coding.Is12Bit() ? "12" : depth, coding.depth);
}

}  // namespace

const hdmi::RasterRow* Generation::GetFormatData(VexaVideoFormat format, int n) const {
  const VexaVideoFormat counterpart = VexaVideoFormatInfo::Get4KHDMIFormat(format);
  if (counterpart != VEXA_VideoFormat_Unknown) format = counterpart;
  for (const auto& row : rasters) {
    // `n` falls only on rows of this format: with 1, the first match is passed over and the second
    // returned.
    if (row.format == format && n-- == 0) return &row;
  }
  return nullptr;
}

const ClockRow* Generation::GetClockData(VexaHDMIClockType clock, const VideoCoding& coding) const {
  const Encoding encoding{coding.colorSpace, coding.sampling};
  for (const auto& row : clocks) {
    if (row.clock == clock && row.encoding == encoding && row.depth == coding.depth) return &row;
  }
  return nullptr;
}

// Stops at the first getter that fails, with the earlier fields already changed, so use the source
// fields only after success.
QazStatus Link::ReadSource(const VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY(configuration->GetVideoFormat(source.format));
  VEXA_TRY(configuration->GetVideoColorSpace(source.colorSpace));
  VEXA_TRY(configuration->GetVideoSampling(source.sampling));
  VEXA_TRY(configuration->GetVideoBitDepth(source.depth));
  VEXA_TRY(configuration->GetVideoAspectRatio(sourceAspect));
  VEXA_TRY(configuration->GetVideoColorRange(source.range));
  VEXA_TRY(configuration->GetVideoColoremitry(sourceColorimetry));
  return configuration->GetVideoEOTF(sourceEotf);
}

QazStatus Link::ReadOutput(const VexaHDMIConfiguration* configuration, bool withDolbyVision) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY(configuration->GetVideoFormat(output.format));
  VEXA_TRY(configuration->GetVideoColorSpace(output.colorSpace));
  VEXA_TRY(configuration->GetVideoSampling(output.sampling));
  VEXA_TRY(configuration->GetVideoBitDepth(output.depth));
  VEXA_TRY(configuration->GetVideoColorRange(output.range));
  VEXA_TRY(configuration->GetDVIMode(dvi));
  VEXA_TRY(configuration->GetVideoColoremitry(colorimetry));
  VEXA_TRY(configuration->GetVideoEOTF(eotf));
  VEXA_TRY(configuration->GetHDRMode(hdr));
  if (withDolbyVision) VEXA_TRY(configuration->GetDolbyVision(dolbyVision));
  // Kept as a pointer, so the configuration must still exist when ReadHdrMetadata is called.
  outputConfiguration = configuration;
  return QAZ_STATUS_SUCCESS;
}

AviContent Link::Avi(bool wideSd) const {
  AviContent avi{.colorimetry = AviContent::kBt709, .vic = raster.vic};
  if (!output.IsRgb()) {
    avi.encoding =
        output.Is420() ? AviContent::kYCbCr420 : (output.Is444() ? AviContent::kYCbCr444 : AviContent::kYCbCr422);
  }
  // Comes after the general values, because SD replaces both the raster's code and BT.709, for RGB
  // output too.
  if (const auto* codes = FindRow(kSdVideoCodes, &SdVideoCodes::format, output.format)) {
    avi.colorimetry = AviContent::kBt601;
    avi.aspect = wideSd ? AviContent::k16x9 : AviContent::k4x3;
    avi.vic = wideSd ? codes->wide : codes->narrow;
    avi.pixelsTwice = true;
  }
  return avi;
}

QazStatus Link::ReadHdrMetadata(VexaVideoColoremitry gamut, VexaHDRInfoFrameData& data) const {
  if (outputConfiguration == nullptr) return QAZ_STATUS_NULL;
  if (IsOneOf(gamut, VEXA_VideoColoremitry_BT2020, VEXA_VideoColoremitry_BT2020CL)) {
    setHDRDefaultsForBT2020(data);
  } else if (gamut == VEXA_VideoColoremitry_DCIP3) {
    setHDRDefaultsForDCIP3(data);
  } else {
    setHDRDefaultsForSDR(data);
  }
  // Follows the defaults, which overwrite the whole struct. The getters below then replace the
  // luminances, so on success only white and primaries remain from the defaults.
  data.eotf = static_cast<uint8_t>(eotf);
  VEXA_TRY(outputConfiguration->GetHDRMinLuminosity(data.minLuminance));
  VEXA_TRY(outputConfiguration->GetHDRMaxLuminosity(data.maxLuminance));
  VEXA_TRY(outputConfiguration->GetHDRMaxCLL(data.maxCLL));
  return outputConfiguration->GetHDRMaxFALL(data.maxFALL);
}

std::string OutputText(const VideoCoding& output) {
  return CodingText(output, output.Is422() ? "422" : "420", output.Is10Bit() ? "10" : "8");
}

std::string SourceText(const Link& link) {
  // A 12-bit source passes "10" here, but CodingText prints 12 for it.
  return CodingText(link.source, "422", link.source.depth == VEXA_VideoBitDepth_8Bit ? "8" : "10") +
         Format("  aspect: %s(%d)", link.sourceAspect == VEXA_VideoAspectRatio_4x3 ? "4x3" : "16x9", link.sourceAspect);
}

}  // namespace vexa::hdmi_out_v4
