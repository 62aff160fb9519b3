/*
 * Builds the four bytes of an SDI payload identifier from a picture configuration and, if given,
 * the transport that carries it. ConfigurePayload writes the bytes in order: the standard, then
 * rate, scan and transfer, then sampling, width, aspect and colorimetry, then bit depth and stream
 * number. Byte 1 has to be ready before byte 4, since GetPayloadLinkID looks the standard up by
 * that code to decide what the number counts. The transport map steers most choices, because the
 * identifier announces what the link can carry rather than what the picture holds.
 */
#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/common/video/sdi_payload.h"
#include "vexa/common/video/sdi_payload_codes.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/common/video/video_format_run.h"
#include "vexa/common/video/video_standard_info.h"

using vexa::FindRow;
using vexa::IsOneOf;
using namespace vexa::payload;

namespace {

// The byte-1 codes of a format on each family of transports; 0 where it has none.
struct FormatCodes {
  uint8_t idTable;  // Single link.
  // Read only for formats that isSID accepts; others take the fixed code of
  // VEXA_VPIDStandard_1080_3Ga.
  uint8_t idTable3GLevelA;
  // Read for any format on the two-stream level B map, and on the other level B maps for isSID
  // formats that are not RGB.
  uint8_t idTable3GLevelB;
  uint8_t idTable3GLevelARGB;
  uint8_t idTable3GLevelBRGB;
};

// clang-format off
constexpr vexa::FormatRun<FormatCodes> kFormatCodes[] = {
    {VEXA_VideoFormat_720x486psf_2398,        VEXA_VideoFormat_720x486i_2997,        {0x81, 0,    0,    0,    0}},
    {VEXA_VideoFormat_720x486p_4795,          VEXA_VideoFormat_720x486p_5994,        {0x82, 0,    0,    0,    0}},
    {VEXA_VideoFormat_720x576psf_2500,        VEXA_VideoFormat_720x576i_2500,        {0x81, 0,    0,    0,    0}},
    {VEXA_VideoFormat_720x576p_5000,          VEXA_VideoFormat_720x576p_5000,        {0x82, 0,    0,    0,    0}},
    {VEXA_VideoFormat_1280x720p_2398,         VEXA_VideoFormat_1280x720p_6000,       {0x84, 0x88, 0x8B, 0,    0}},
    {VEXA_VideoFormat_1920x1080i_2500,        VEXA_VideoFormat_1920x1080p_3000,      {0x85, 0x89, 0x8C, 0,    0}},
    {VEXA_VideoFormat_1920x1080p_4795,        VEXA_VideoFormat_1920x1080p_6000,      {0x87, 0x89, 0x8A, 0,    0}},
    {VEXA_VideoFormat_2048x1080i_2500,        VEXA_VideoFormat_2048x1080p_3000,      {0x85, 0x89, 0x8C, 0,    0}},
    {VEXA_VideoFormat_2048x1080p_4795,        VEXA_VideoFormat_2048x1080p_6000,      {0x87, 0x89, 0x8A, 0,    0}},
    {VEXA_VideoFormat_3840x2160psf_2398_Quad, VEXA_VideoFormat_3840x2160p_3000_Quad, {0x85, 0x89, 0x8C, 0,    0}},
    {VEXA_VideoFormat_3840x2160p_4795_Quad,   VEXA_VideoFormat_3840x2160p_6000_Quad, {0,    0x89, 0x8A, 0,    0}},
    {VEXA_VideoFormat_4096x2160psf_2398_Quad, VEXA_VideoFormat_4096x2160p_3000_Quad, {0x85, 0x89, 0x8C, 0,    0}},
    {VEXA_VideoFormat_4096x2160p_4795_Quad,   VEXA_VideoFormat_4096x2160p_6000_Quad, {0,    0x89, 0x8A, 0,    0}},
    {VEXA_VideoFormat_3840x2160p_2398_SID,    VEXA_VideoFormat_3840x2160p_3000_SID,  {0x85, 0x89, 0x96, 0x97, 0x98}},
    {VEXA_VideoFormat_3840x2160p_4795_SID,    VEXA_VideoFormat_3840x2160p_6000_SID,  {0,    0x97, 0x98, 0,    0x98}},
    {VEXA_VideoFormat_4096x2160p_2398_SID,    VEXA_VideoFormat_4096x2160p_3000_SID,  {0x85, 0x89, 0x96, 0x97, 0x98}},
    {VEXA_VideoFormat_4096x2160p_4795_SID,    VEXA_VideoFormat_4096x2160p_6000_SID,  {0,    0x97, 0x98, 0,    0}},
};
// clang-format on

FormatCodes CodesOf(VexaVideoFormat format) {
  // A format outside every run gets zeros in all columns. The runs name their first and last
  // format, so they depend on the order of the format enumerators.
  const auto* run = vexa::FindRun(kFormatCodes, format);
  return run ? run->value : FormatCodes{};
}

// The code of a value, or 0 if the table lacks it.
template <typename Row, size_t N>
uint8_t CodeOf(const Row (&table)[N], decltype(Row::id) id) {
  // A result of 0 does not prove a missing row, as 4:2:2 sampling and 8-bit depth have the code 0
  // too.
  const Row* row = FindRow(table, &Row::id, id);
  return row ? row->code : 0;
}

// The map decides first, and the format and color matter only where one map can carry several
// standards. VEXA_VideoFormat_1920x1080p_5994 gives 0x89 on level A and 0x8A on the level B
// high-rate map; VEXA_VideoFormat_3840x2160p_2398_SID gives 0x96 on the two-stream level B map,
// and 0x97 in RGB on level A.
uint8_t StandardCode(VexaVideoFormat format, VexaTransportMap map, bool rgb) {
  const FormatCodes codes = CodesOf(format);
  const bool sid = VexaVideoFormatInfo::isSID(format);
  switch (map) {
    case VEXA_TransportMap_DualLink_HighRate:
    case VEXA_TransportMap_DualLink_4444_10Bit:
    case VEXA_TransportMap_DualLink_444_12Bit:
    case VEXA_TransportMap_DualLink_4224_12Bit:
      return CodeOf(kStandards, VEXA_VPIDStandard_1080_DualLink);
    case VEXA_TransportMap_3Ga_HighRate:
    case VEXA_TransportMap_3Ga_4444_10Bit:
    case VEXA_TransportMap_3Ga_444_12Bit:
    case VEXA_TransportMap_3Ga_4224_12Bit:
      if (!sid) return CodeOf(kStandards, VEXA_VPIDStandard_1080_3Ga);
      return rgb ? codes.idTable3GLevelARGB : codes.idTable3GLevelA;
    case VEXA_TransportMap_3Gb_2xLowRate:
      return codes.idTable3GLevelB;
    case VEXA_TransportMap_3Gb_HighRate:
    case VEXA_TransportMap_3Gb_4444_10Bit:
    case VEXA_TransportMap_3Gb_444_12Bit:
    case VEXA_TransportMap_3Gb_4224_12Bit:
      if (!sid) return CodeOf(kStandards, VEXA_VPIDStandard_1080_3Gb);
      return rgb ? codes.idTable3GLevelBRGB : codes.idTable3GLevelB;
    case VEXA_TransportMap_6G_Mode1:
      return CodeOf(kStandards, VEXA_VPIDStandard_6G_Mode1);
    case VEXA_TransportMap_6G_Mode2:
      return CodeOf(kStandards, VEXA_VPIDStandard_6G_Mode2);
    case VEXA_TransportMap_12G_Mode1:
      return CodeOf(kStandards, VEXA_VPIDStandard_12G_Mode1);
    default:
      // Serves single links and any map without a case, the unknown one included. The code then
      // follows from the format alone: VEXA_VideoFormat_1920x1080p_5994 gives 0x87.
      return codes.idTable;
  }
}

// A rate that has no code is announced as 29.97.
uint8_t RateCode(VexaVideoRate rate) {
  // Searches by picture rate because stream rates repeat: 29.97 stands in the rows for both 29.97
  // and 59.94.
  const Rate* row = FindRow(kRates, &Rate::pictureRate, rate);
  return row ? row->code : CodeOf(kRates, VEXA_VPIDFrameRate_2997);
}

// XYZ has no variant with alpha, so the alpha argument has no effect there.
VexaVPIDSampling FullSampling(const VexaVideoConfiguration& picture, bool alpha) {
  if (picture.IsColorSpaceRGB()) return alpha ? VEXA_VPIDSampling_4444_GBRA : VEXA_VPIDSampling_444_GBR;
  if (picture.IsColorSpaceXYZ()) return VEXA_VPIDSampling_444_XYZ;
  return alpha ? VEXA_VPIDSampling_4444_YCbCrA : VEXA_VPIDSampling_444_YCbCr;
}

// The map limits what is announced: a 4:4:4 picture on a single low-rate link still goes out as
// 4:2:2. Only where a map can carry several structures does the picture choose among them.
VexaVPIDSampling SamplingOn(VexaTransportMap map, const VexaVideoConfiguration& picture) {
  switch (map) {
    case VEXA_TransportMap_DualLink_4444_10Bit:
    case VEXA_TransportMap_3Ga_4444_10Bit:
    case VEXA_TransportMap_3Gb_4444_10Bit:
      return FullSampling(picture, picture.IsSampling4444());
    case VEXA_TransportMap_DualLink_444_12Bit:
    case VEXA_TransportMap_3Ga_444_12Bit:
    case VEXA_TransportMap_3Gb_444_12Bit:
      // This structure has no room for a key at 12 bits, so alpha is left out even for a 4:4:4:4
      // picture.
      return FullSampling(picture, false);
    case VEXA_TransportMap_DualLink_4224_12Bit:
    case VEXA_TransportMap_3Ga_4224_12Bit:
    case VEXA_TransportMap_3Gb_4224_12Bit:
      return picture.IsSampling4224() ? VEXA_VPIDSampling_4224_YCbCrA : VEXA_VPIDSampling_422_YCbCr;
    case VEXA_TransportMap_6G_Mode2: {
      // This map does not tell the sample structure, so it is worked out from the picture. RGB and
      // XYZ count as full sampling whatever sampling is set, since the 4:2:2 code announces YCbCr.
      const bool full =
          picture.IsColorSpaceRGB() || picture.IsColorSpaceXYZ() || picture.IsSampling444() || picture.IsSampling4444();
      return full ? FullSampling(picture, picture.IsSampling4444()) : VEXA_VPIDSampling_422_YCbCr;
    }
    default:
      return VEXA_VPIDSampling_422_YCbCr;
  }
}

bool Is6GOr12G(VexaTransportMap map) {
  return IsOneOf(map, VEXA_TransportMap_6G_Mode1, VEXA_TransportMap_6G_Mode2, VEXA_TransportMap_12G_Mode1);
}

bool Is12BitMap(VexaTransportMap map) {
  return IsOneOf(map, VEXA_TransportMap_DualLink_444_12Bit, VEXA_TransportMap_DualLink_4224_12Bit,
                 VEXA_TransportMap_3Ga_444_12Bit, VEXA_TransportMap_3Ga_4224_12Bit, VEXA_TransportMap_3Gb_444_12Bit,
                 VEXA_TransportMap_3Gb_4224_12Bit);
}

// The 16x9 flag and the colorimetry code share bits 7, 5 and 4, in a way that depends on the interface.
uint8_t AspectAndColorimetry(const VexaSDITransport& wire, VexaTransportMap map, VexaVideoStandard standard, bool wide,
                             uint32_t colorimetry) {
  // The low colorimetry bit goes to bit 4 either way; the layouts differ in where the high bit
  // goes. Colorimetry 3 gives 0x90 split and 0x30 joined. Higher bits of the value are ignored.
  const uint8_t split = (colorimetry & 1 ? kColorimetryLow : 0) | (colorimetry & 2 ? kSplitColorimetryHigh : 0);
  const uint8_t joined = (colorimetry & 1 ? kColorimetryLow : 0) | (colorimetry & 2 ? kColorimetryHigh : 0);
  const uint8_t groupA = joined | (wide ? kAspectGroupA : 0);

  if (wire.IsVideoPixelRateSD()) return wide ? groupA : split;
  if (Is6GOr12G(map)) return groupA;
  // Has to precede the level A test, or a wide 720p picture on level A would get a 16x9 bit that
  // its standard does not have.
  if (standard == VEXA_VideoStandard_720p) return split;
  // A raster 2048 wide takes the joined layout even when the picture is not flagged 16x9.
  if (wire.IsTransport3Ga()) return wide || VexaVideoStandardInfo::GetActiveWidth(standard) == 2048 ? groupA : split;
  // Bit 7 already holds the high colorimetry bit, so the 16x9 flag takes bit 5: wide with
  // colorimetry 2 gives 0x80 | 0x20 = 0xA0.
  return split | (wide ? kAspectGroupB : 0);
}

// Number 5 of 8 gives 0xA0 and number 3 of 4 gives 0xC0. With two or three to tell apart, just the
// lowest bit is kept, so bit 7 stays clear. A count below 2 needs no number and leaves the field
// zero.
uint8_t NumberField(uint32_t number, uint8_t count) {
  if (count >= 8) return static_cast<uint8_t>(number << kWideNumberShift);
  if (count >= 4) return static_cast<uint8_t>(number << kNumberShift);
  if (count >= 2) return static_cast<uint8_t>((number & 1) << kNumberShift);
  return 0;
}

}  // namespace

// Returns before touching any byte if the configuration is null, whereas the transport may be
// null. The bytes are written as the work proceeds, so a failure further on leaves the earlier
// ones already replaced.
QazStatus VexaSDIPayload::ConfigurePayload(const VexaVideoConfiguration* configuration,
                                           const VexaSDITransport* transport, bool multichannel) {
  if (!configuration) return QAZ_STATUS_FAIL;
  const VexaVideoConfiguration& picture = *configuration;

  VexaVideoFormat format{};
  VEXA_TRY(picture.GetVideoFormat(format));
  // Stands in when no transport is given. It is a named local because wire is a reference and has
  // to stay valid to the end of the method.
  const VexaSDITransport plain(format, VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown);
  const VexaSDITransport& wire = transport ? *transport : plain;
  VexaTransportMap map{};
  VEXA_TRY(wire.GetTransportMap(map));
  mByte1 = StandardCode(format, map, picture.IsColorSpaceRGB());

  mByte2 = 0;
  VexaVideoRate rate{};
  VexaVideoStandard standard{};
  VEXA_HDR_TransferCharacteristic transfer{};
  VEXA_TRY(picture.GetVideoFrameRate(rate));
  VEXA_TRY(wire.GetVideoStandard(standard));
  mByte2 = RateCode(rate);
  if (picture.IsProgressive()) mByte2 |= kProgressivePicture;
  // 720p leaves this flag clear although its transport is progressive. 1080p at 59.94 on a
  // progressive transport gives 0x80 | 0x40 | 0x0A = 0xCA, while on an interlaced one it gives
  // 0x4A.
  if (wire.IsProgressive() && standard != VEXA_VideoStandard_720p) mByte2 |= kProgressiveTransport;
  VEXA_TRY(picture.GetHDRTransferCharacteristic(transfer));
  // The shift binds before the mask, so a value above 3 loses its upper bits instead of spilling
  // into the scan flags.
  mByte2 |= static_cast<uint32_t>(transfer) << kTransferShift & kTransferMask;

  // Sampling codes stay within the low four bits, so the flags added below do not disturb them.
  mByte3 = CodeOf(kSamplings, SamplingOn(map, picture));
  // The raster on the wire is tested, not that of the picture, so a larger picture carried in
  // 2048x1080 rasters sets the flag too.
  if (VexaVideoStandardInfo::GetActiveWidth(standard) == 2048 &&
      VexaVideoStandardInfo::GetActiveHeight(standard) == 1080) {
    mByte3 |= kHorizontal2048;
  }
  VEXA_HDR_SDIPayLoadID colorimetry{};
  VEXA_TRY(picture.GetHDR_SDIPayLoadID(colorimetry));
  mByte3 |= AspectAndColorimetry(wire, map, standard, picture.IsAspect16x9(), colorimetry);

  // Up to 3G the map fixes the depth; above, the picture does.
  mByte4 = 0;
  VexaVideoBitDepth depth = Is12BitMap(map) ? VEXA_VideoBitDepth_12Bit : VEXA_VideoBitDepth_10Bit;
  if (Is6GOr12G(map)) VEXA_TRY(picture.GetVideoBitDepth(depth));
  // Any depth other than 12 bits is announced as 10, so an 8-bit picture goes out as 10-bit.
  mByte4 = CodeOf(kBitDepths, depth == VEXA_VideoBitDepth_12Bit ? VEXA_VPIDBitDepth_12Bit : VEXA_VPIDBitDepth_10Bit);

  uint32_t channels = 0;
  VexaVideoChannel channel{};
  uint32_t links = 0;
  VexaTransportLink link{};
  VEXA_TRY(picture.GetNumberOfVideoChannels(channels));
  VEXA_TRY(picture.GetVideoChannel(channel));
  VEXA_TRY(wire.GetNumberOfTransportLinks(links));
  VEXA_TRY(wire.GetTransportLink(link));
  uint32_t number = 0xFF;
  uint8_t count = 0;
  // The status can be dropped because every path returns success and sets both outputs; a number
  // that does not apply shows as a count of 0.
  std::ignore = GetPayloadLinkID(mByte1, channels, channel, links, link, multichannel, number, count);
  mByte4 |= NumberField(number, count);
  return QAZ_STATUS_SUCCESS;
}

// Finds the zero-based stream number and how many streams it is counted among. Depending on the
// standard it comes from the channel, the link or both.
QazStatus VexaSDIPayload::GetPayloadLinkID(uint8_t code, uint32_t channels, VexaVideoChannel channel,
                                           uint32_t /*links*/, VexaTransportLink link, bool multichannel,
                                           uint32_t& number, uint8_t& count) const {
  // Returns a status so that each case can end in one return. An invalid number clears the count
  // as well, which makes NumberField leave the bits at zero.
  const auto numberIf = [&](bool valid, uint32_t value, uint32_t among) {
    number = valid ? value : 0;
    count = valid ? static_cast<uint8_t>(among) : 0;
    return QAZ_STATUS_SUCCESS;
  };
  // Unsigned on purpose: a channel value of 0 wraps to the largest number and then fails the range
  // test below, as an unset link does in its own tests.
  const uint32_t channelIndex = static_cast<uint32_t>(channel) - 1;
  const uint32_t linkIndex = static_cast<uint32_t>(link) - 1;
  const uint32_t secondStream = link == VEXA_TransportLink_2 ? 1 : 0;
  const bool isChannel = channelIndex < 4;
  const bool byChannel = multichannel && channels != 0;

  const Standard* standard = FindRow(kStandards, &Standard::code, code);
  switch (standard ? standard->id : VEXA_VPIDStandard_Unknown) {
    case VEXA_VPIDStandard_720:
    case VEXA_VPIDStandard_1080:
    case VEXA_VPIDStandard_720_3Ga:
    case VEXA_VPIDStandard_1080_3Ga:
      // The count is the number of channels in the configuration, so channel 3 of 4 gives number 2
      // and the bits 0x80. Without multichannel there is no number.
      return numberIf(byChannel && isChannel, channelIndex, channels);
    case VEXA_VPIDStandard_1080_DualLink:
    case VEXA_VPIDStandard_1080_Dual3Ga:
      return numberIf(linkIndex < 2, linkIndex, 2);
    case VEXA_VPIDStandard_1080_3Gb:
      // With a single picture the two streams are the halves of one signal, so the link is the
      // number. With several, channel and link are combined as in the cases below.
      if (!byChannel) return numberIf(linkIndex < 2, linkIndex, 2);
      [[fallthrough]];
    case VEXA_VPIDStandard_2x720_3Gb:
    case VEXA_VPIDStandard_2x1080_3Gb:
      // Each channel takes two consecutive numbers, one per link: channel 2 on link 2 gives 2 * 1
      // + 1 = 3.
      return numberIf(byChannel && isChannel, 2 * channelIndex + secondStream, channels);
    case VEXA_VPIDStandard_1080_Dual3Gb:
      return numberIf(linkIndex < 4, linkIndex, 4);
    case VEXA_VPIDStandard_2160_Dual3Gb:
      // The integer division pairs the channels: 1 and 2 share numbers 0 and 1, and 3 and 4 share
      // 2 and 3, with the link choosing within the pair. Channel 4 on link 2 gives 2 * 1 + 1 = 3.
      return numberIf(isChannel, 2 * (channelIndex / 2) + secondStream, 4);
    case VEXA_VPIDStandard_2160_Quad3Ga:
      return numberIf(isChannel, channelIndex, 4);
    case VEXA_VPIDStandard_2160_Quad3Gb:
      // Four channels with two streams each make eight numbers, which need the three-bit field:
      // channel 3 on link 2 gives 5, stored as 0xA0.
      return numberIf(isChannel, 2 * channelIndex + secondStream, 8);
    default:
      // SD, the 6G and 12G modes and unrecognized codes carry no number.
      return numberIf(false, 0, 0);
  }
}
