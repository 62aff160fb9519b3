/*
 * Answers questions about a video format from constant tables. The plain getters read a field of
 * the format's row, which holds the rates itself and leaves the other properties to a family
 * record. The GetVideoFormat searches go the other way, from properties to the lowest matching
 * number. Counterparts such as the Quad or HDMI version of a format come from lists of pairs. The
 * yes-or-no tests combine row fields, pairs and ranges of enumerators, so some of them depend on
 * the order in which the enumerations are declared.
 */
#include "vexa/common/video/video_format_info.h"

#include "vexa/common/table.h"
#include "vexa/common/video/video_format_pairs.h"
#include "vexa/common/video/video_format_table.h"
#include "vexa/common/vocabulary_table.h"

using namespace vexa;
using namespace vexa::format_table;

namespace {

// The getters index this table without checking the format first, so the zeros they give for a bad
// one come from the table itself.
constexpr VocabularyTable kFormats{cFormatData, "VexaVideoFormatInfo::CheckVideoFormat - bad video format"};

VexaVideoFormat SecondOf(std::span<const FormatPair> pairs, VexaVideoFormat first,
                         VexaVideoFormat otherwise = VEXA_VideoFormat_Unknown) {
  const FormatPair* pair = FindRow(pairs, &FormatPair::first, first);
  return pair ? pair->second : otherwise;
}

// PsF formats use the same standards as interlaced ones, so the standard alone cannot separate
// them. isPsF and isInterlaced add the scan to decide.
bool HasTwoFieldHdStandard(const Family& family) {
  return IsOneOf(family.standard, VEXA_VideoStandard_1080i, VEXA_VideoStandard_2k1080i, VEXA_VideoStandard_2k1556i);
}

}  // namespace

bool CheckVideoFormat(VexaVideoFormat format) { return kFormats.Has(format); }

// The image starts at sample 1 in every valid format, so no column is read and validity alone
// decides.
uint32_t VexaVideoFormatInfo::GetImagePixelStart(VexaVideoFormat format) { return kFormats.Has(format) ? 1 : 0; }

uint32_t VexaVideoFormatInfo::GetImageWidth(VexaVideoFormat format) { return kFormats[format].family.width; }

uint32_t VexaVideoFormatInfo::GetImageHeight(VexaVideoFormat format) { return kFormats[format].family.height; }

uint32_t VexaVideoFormatInfo::GetTallHeight(VexaVideoFormat format) { return kFormats[format].family.tallHeight; }

uint32_t VexaVideoFormatInfo::GetImageField1LineStart(VexaVideoFormat format) {
  return kFormats[format].family.field1Start;
}

uint32_t VexaVideoFormatInfo::GetImageField2LineStart(VexaVideoFormat format) {
  return kFormats[format].family.field2Start;
}

uint32_t VexaVideoFormatInfo::GetTallField1LineStart(VexaVideoFormat format) {
  return kFormats[format].family.tallField1Start;
}

uint32_t VexaVideoFormatInfo::GetTallField2LineStart(VexaVideoFormat format) {
  return kFormats[format].family.tallField2Start;
}

uint32_t VexaVideoFormatInfo::GetNumberOfChannels(VexaVideoFormat format) { return kFormats[format].family.channels; }

bool VexaVideoFormatInfo::IsSDIFormat(VexaVideoFormat format) { return kFormats[format].family.sdi; }

VexaVideoStandard VexaVideoFormatInfo::GetVideoStandard(VexaVideoFormat format) {
  return kFormats[format].family.standard;
}

VexaVideoRate VexaVideoFormatInfo::GetFrameRate(VexaVideoFormat format) { return kFormats[format].rate; }

VexaPixelRate VexaVideoFormatInfo::GetPixelRate(VexaVideoFormat format) { return kFormats[format].pixelRate; }

VexaVideoScan VexaVideoFormatInfo::GetVideoScan(VexaVideoFormat format) { return kFormats[format].family.scan; }

VexaVideoChannelMap VexaVideoFormatInfo::GetVideoChannelMap(VexaVideoFormat format) {
  return kFormats[format].family.channelMap;
}

VexaVideoFormat VexaVideoFormatInfo::GetVideoFormat(uint32_t width, uint32_t height, VexaVideoRate rate,
                                                    VexaVideoScan scan) {
  return kFormats.FirstId([&](const FormatRow& row) {
    const Family& family = row.family;
    // The sdi test keeps non-SDI formats out of the result even where size, rate and scan match.
    return family.sdi && family.width == width && family.height == height && row.rate == rate && family.scan == scan;
  });
}

VexaVideoFormat VexaVideoFormatInfo::GetVideoFormat(VexaVideoStandard standard, VexaVideoRate rate, uint32_t channels) {
  return kFormats.FirstId([&](const FormatRow& row) {
    // Neither the scan nor the SDI flag is tested here: for the 1080i standard at 29.97 with one
    // channel, 1920x1080i_2997 (19) wins over 1920x1080psf_2997 (24).
    return row.family.standard == standard && row.rate == rate && row.family.channels == channels;
  });
}

VexaVideoFormat VexaVideoFormatInfo::GetVideoFormat(uint32_t height, uint32_t width, uint32_t channels,
                                                    VexaVideoRate rate, VexaVideoScan scan, VexaVideoStandard standard,
                                                    VexaVideoChannelMap map) {
  return kFormats.FirstId([&](const FormatRow& row) {
    const Family& family = row.family;
    return family.height == height && family.width == width && family.channels == channels && row.rate == rate &&
           family.scan == scan && family.standard == standard && family.channelMap == map;
  });
}

VexaVideoFormat VexaVideoFormatInfo::GetQuadFormat(VexaVideoFormat format) {
  return SecondOf(cVideoFormatPairs, format, format);
}

VexaVideoFormat VexaVideoFormatInfo::GetSingleFormat(VexaVideoFormat format) {
  // The pairs of GetQuadFormat are read backwards here, by their second column, which holds both
  // Quad and SID formats.
  const FormatPair* pair = FindRow(cVideoFormatPairs, &FormatPair::second, format);
  return pair ? pair->first : format;
}

VexaVideoFormat VexaVideoFormatInfo::GetCropFormat(VexaVideoFormat format) {
  return SecondOf(cVideoFormatCrop, format);
}

VexaVideoFormat VexaVideoFormatInfo::Get4KHDMIFormat(VexaVideoFormat format) {
  return SecondOf(cVideoFormat4KHDMI, format);
}

VexaVideoFormat VexaVideoFormatInfo::Get4KHDMIHalfFormat(VexaVideoFormat format) {
  return SecondOf(cVideoFormat4KHDMIHalf, format);
}

VexaVideoFormat VexaVideoFormatInfo::Get4KSIDFormat(VexaVideoFormat format) {
  return SecondOf(cVideoFormat4KSID, format);
}

VexaVideoFormat VexaVideoFormatInfo::Get4KQuadFormat(VexaVideoFormat format) {
  return SecondOf(cVideoFormat4KQuad, format);
}

bool VexaVideoFormatInfo::isSD(VexaVideoFormat format) {
  // The test relies on the SD standards being adjacent in VexaVideoStandard. A bad format has the
  // standard Unknown, which lies outside them.
  return IsBetween(GetVideoStandard(format), VEXA_VideoStandard_486i, VEXA_VideoStandard_576p);
}

bool VexaVideoFormatInfo::isPsF(VexaVideoFormat format) {
  const Family& family = kFormats[format].family;
  return HasTwoFieldHdStandard(family) && family.scan == VEXA_VideoScan_Progressive;
}

bool VexaVideoFormatInfo::isInterlaced(VexaVideoFormat format) {
  const Family& family = kFormats[format].family;
  // A bad format has an Unknown scan, which is not Progressive; the standard test is what makes
  // the result false.
  return HasTwoFieldHdStandard(family) && family.scan != VEXA_VideoScan_Progressive;
}

bool VexaVideoFormatInfo::isQuad(VexaVideoFormat format) {
  return FindRow(cVideoFormatPairs, &FormatPair::second, format) != nullptr;
}

bool VexaVideoFormatInfo::isSID(VexaVideoFormat format) {
  return GetVideoChannelMap(format) == VEXA_VideoChannelMap_SID;
}

bool VexaVideoFormatInfo::isSIDDualLink(VexaVideoFormat format) {
  // Rates compare by their order in VexaVideoRate, so they must rise there. A bad format has the
  // rate Unknown, which would pass as 0, but isSID has already ruled it out.
  return isSID(format) && GetFrameRate(format) <= VEXA_VideoRate_3000;
}

bool VexaVideoFormatInfo::is4KInterleave(VexaVideoFormat format) {
  return IsBetween(format, VEXA_VideoFormat_3840x2160p_2398_Int, VEXA_VideoFormat_4096x2160p_3000_Int);
}

bool VexaVideoFormatInfo::is1080p3G(VexaVideoFormat format) {
  return IsBetween(format, VEXA_VideoFormat_1920x1080p_4800, VEXA_VideoFormat_1920x1080p_6000);
}

bool VexaVideoFormatInfo::isHD(VexaVideoFormat format) {
  return IsBetween(format, VEXA_VideoFormat_1280x720p_2398, VEXA_VideoFormat_1920x1080p_6000);
}

bool VexaVideoFormatInfo::is2K(VexaVideoFormat format) {
  // Covers 36 to 58; the LVDS formats, 165 and 166, are 2048x1080 too but lie outside.
  return IsBetween(format, VEXA_VideoFormat_2048x1080i_2500, VEXA_VideoFormat_2048x1556psf_2500);
}

bool VexaVideoFormatInfo::is2K3G(VexaVideoFormat format) {
  // Covers 49 to 53, so 47.95 counts here although is1080p3G leaves it out.
  return IsBetween(format, VEXA_VideoFormat_2048x1080p_4795, VEXA_VideoFormat_2048x1080p_6000);
}
