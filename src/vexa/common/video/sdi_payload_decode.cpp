/*
 * Turns a payload identifier into a picture configuration or into a description of the transport
 * that carries it. Both public methods first gather the identifier's fields into one Fields value,
 * then hand it to small functions that derive format, channel, map, link and rates from it, mostly
 * by a switch on the standard. Those functions keep no state, so they can be called in any order,
 * except that the pixel rate needs the wire rate first. The output object is written to only after
 * the derived values have been checked, so an identifier that fits nothing leaves it as it was.
 */
#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/common/video/sdi_payload.h"
#include "vexa/common/video/sdi_payload_codes.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_format_info.h"

using vexa::FindRow;
using vexa::IsOneOf;
using namespace vexa::payload;

namespace {

// Both public methods fill all eight fields, so a helper may read any of them whichever method
// called it. The initializers keep a field from being indeterminate before its getter has run.
struct Fields {
  VexaVPIDStandard standard{};
  VexaVPIDFrameRate rate{};
  VexaVPIDSampling sampling{};
  VexaVPIDBitDepth bitDepth{};
  VexaVPIDChannel channel{};
  bool progressivePicture = false;
  bool progressiveTransport = false;
  bool is2048 = false;
};

// The formats of one raster and scan, indexed by VexaVPIDFrameRate.
using FormatsByRate = VexaVideoFormat[VEXA_VPIDFrameRate_6000 + 1];

// Entries stand in the order of the VexaVPIDFrameRate enumerators, with index 0 for the unknown
// rate. 47.95 and 48 are unknown because 720p has no format here at those rates.
constexpr FormatsByRate stTable720p = {
    VEXA_VideoFormat_Unknown,        VEXA_VideoFormat_1280x720p_2398, VEXA_VideoFormat_1280x720p_2400,
    VEXA_VideoFormat_1280x720p_2500, VEXA_VideoFormat_1280x720p_2997, VEXA_VideoFormat_1280x720p_3000,
    VEXA_VideoFormat_Unknown,        VEXA_VideoFormat_Unknown,        VEXA_VideoFormat_1280x720p_5000,
    VEXA_VideoFormat_1280x720p_5994, VEXA_VideoFormat_1280x720p_6000,
};

// Ends at 30, as interlaced formats go no higher here. The other five entries are zero-initialized
// and count as unknown only as long as VEXA_VideoFormat_Unknown is zero.
constexpr FormatsByRate stTable1920i = {
    VEXA_VideoFormat_Unknown,         VEXA_VideoFormat_Unknown,         VEXA_VideoFormat_Unknown,
    VEXA_VideoFormat_1920x1080i_2500, VEXA_VideoFormat_1920x1080i_2997, VEXA_VideoFormat_1920x1080i_3000,
};

// From 47.95 up the entries are the plain progressive formats: there a progressive picture on an
// interlaced transport is one picture shared by two streams, not a segmented frame.
constexpr FormatsByRate stTable1920psf = {
    VEXA_VideoFormat_Unknown,           VEXA_VideoFormat_1920x1080psf_2398, VEXA_VideoFormat_1920x1080psf_2400,
    VEXA_VideoFormat_1920x1080psf_2500, VEXA_VideoFormat_1920x1080psf_2997, VEXA_VideoFormat_1920x1080psf_3000,
    VEXA_VideoFormat_1920x1080p_4795,   VEXA_VideoFormat_1920x1080p_4800,   VEXA_VideoFormat_1920x1080p_5000,
    VEXA_VideoFormat_1920x1080p_5994,   VEXA_VideoFormat_1920x1080p_6000,
};

constexpr FormatsByRate stTable1920p = {
    VEXA_VideoFormat_Unknown,         VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_1920x1080p_2400,
    VEXA_VideoFormat_1920x1080p_2500, VEXA_VideoFormat_1920x1080p_2997, VEXA_VideoFormat_1920x1080p_3000,
    VEXA_VideoFormat_1920x1080p_4795, VEXA_VideoFormat_1920x1080p_4800, VEXA_VideoFormat_1920x1080p_5000,
    VEXA_VideoFormat_1920x1080p_5994, VEXA_VideoFormat_1920x1080p_6000,
};

constexpr FormatsByRate stTable2048i = {
    VEXA_VideoFormat_Unknown,         VEXA_VideoFormat_Unknown,         VEXA_VideoFormat_Unknown,
    VEXA_VideoFormat_2048x1080i_2500, VEXA_VideoFormat_2048x1080i_2997, VEXA_VideoFormat_2048x1080i_3000,
};

constexpr FormatsByRate stTable2048psf = {
    VEXA_VideoFormat_Unknown,           VEXA_VideoFormat_2048x1080psf_2398, VEXA_VideoFormat_2048x1080psf_2400,
    VEXA_VideoFormat_2048x1080psf_2500, VEXA_VideoFormat_2048x1080psf_2997, VEXA_VideoFormat_2048x1080psf_3000,
    VEXA_VideoFormat_2048x1080p_4795,   VEXA_VideoFormat_2048x1080p_4800,   VEXA_VideoFormat_2048x1080p_5000,
    VEXA_VideoFormat_2048x1080p_5994,   VEXA_VideoFormat_2048x1080p_6000,
};

constexpr FormatsByRate stTable2048p = {
    VEXA_VideoFormat_Unknown,         VEXA_VideoFormat_2048x1080p_2398, VEXA_VideoFormat_2048x1080p_2400,
    VEXA_VideoFormat_2048x1080p_2500, VEXA_VideoFormat_2048x1080p_2997, VEXA_VideoFormat_2048x1080p_3000,
    VEXA_VideoFormat_2048x1080p_4795, VEXA_VideoFormat_2048x1080p_4800, VEXA_VideoFormat_2048x1080p_5000,
    VEXA_VideoFormat_2048x1080p_5994, VEXA_VideoFormat_2048x1080p_6000,
};

constexpr FormatsByRate stTable3840pSID = {
    VEXA_VideoFormat_Unknown,
    VEXA_VideoFormat_3840x2160p_2398_SID,
    VEXA_VideoFormat_3840x2160p_2400_SID,
    VEXA_VideoFormat_3840x2160p_2500_SID,
    VEXA_VideoFormat_3840x2160p_2997_SID,
    VEXA_VideoFormat_3840x2160p_3000_SID,
    VEXA_VideoFormat_3840x2160p_4795_SID,
    VEXA_VideoFormat_3840x2160p_4800_SID,
    VEXA_VideoFormat_3840x2160p_5000_SID,
    VEXA_VideoFormat_3840x2160p_5994_SID,
    VEXA_VideoFormat_3840x2160p_6000_SID,
};

constexpr FormatsByRate stTable4096pSID = {
    VEXA_VideoFormat_Unknown,
    VEXA_VideoFormat_4096x2160p_2398_SID,
    VEXA_VideoFormat_4096x2160p_2400_SID,
    VEXA_VideoFormat_4096x2160p_2500_SID,
    VEXA_VideoFormat_4096x2160p_2997_SID,
    VEXA_VideoFormat_4096x2160p_3000_SID,
    VEXA_VideoFormat_4096x2160p_4795_SID,
    VEXA_VideoFormat_4096x2160p_4800_SID,
    VEXA_VideoFormat_4096x2160p_5000_SID,
    VEXA_VideoFormat_4096x2160p_5994_SID,
    VEXA_VideoFormat_4096x2160p_6000_SID,
};

// A rate without a row becomes the unknown format, which makes GetVideoConfiguration fail instead
// of reading past the table.
VexaVideoFormat AtRate(const FormatsByRate& formats, VexaVPIDFrameRate rate) {
  const VexaVideoFormat* format = vexa::RowAt(formats, rate);
  return format ? *format : VEXA_VideoFormat_Unknown;
}

// Picks a table by standard, raster width and scan, then indexes it by rate. A standard without a
// case, such as VEXA_VPIDStandard_FourLinks, has no picture format even though MappingOf knows a
// transport for it, so GetVideoConfiguration can fail where GetSDITransport succeeds.
VexaVideoFormat FormatOf(const Fields& id) {
  switch (id.standard) {
    case VEXA_VPIDStandard_SD:
      // The rate alone tells the two SD rasters apart, so any other rate is refused.
      if (id.rate == VEXA_VPIDFrameRate_2500) return VEXA_VideoFormat_720x576i_2500;
      if (id.rate == VEXA_VPIDFrameRate_2997) return VEXA_VideoFormat_720x486i_2997;
      return VEXA_VideoFormat_Unknown;
    case VEXA_VPIDStandard_720:
      // The comparison relies on the rate enumerators rising with the rate. 720p at 25 is refused
      // on this standard, while the two-stream level B standard below accepts it.
      return id.rate >= VEXA_VPIDFrameRate_5000 ? AtRate(stTable720p, id.rate) : VEXA_VideoFormat_Unknown;
    case VEXA_VPIDStandard_2x720_3Gb:
      return AtRate(stTable720p, id.rate);
    case VEXA_VPIDStandard_1080:
    case VEXA_VPIDStandard_1080_DualLink:
    case VEXA_VPIDStandard_1080_3Ga:
    case VEXA_VPIDStandard_1080_3Gb:
    case VEXA_VPIDStandard_2x1080_3Gb:
      // An interlaced picture settles the scan whatever the transport flag says. For 1920 at 25,
      // neither flag gives 1080i, the picture flag alone gives psf, and both flags give 1080p.
      if (!id.progressivePicture) return AtRate(id.is2048 ? stTable2048i : stTable1920i, id.rate);
      if (!id.progressiveTransport) return AtRate(id.is2048 ? stTable2048psf : stTable1920psf, id.rate);
      return AtRate(id.is2048 ? stTable2048p : stTable1920p, id.rate);
    case VEXA_VPIDStandard_2160_Dual3Gb:
    case VEXA_VPIDStandard_2160_Quad3Ga:
    case VEXA_VPIDStandard_2160_Quad3Gb:
    case VEXA_VPIDStandard_6G_Mode1:
    case VEXA_VPIDStandard_6G_Mode2:
    case VEXA_VPIDStandard_12G_Mode1:
      // The scan flags are not consulted, as both tables hold progressive formats alone. The 2048
      // flag describes the width on the wire and here stands for a 4096 picture.
      return AtRate(id.is2048 ? stTable4096pSID : stTable3840pSID, id.rate);
    default:
      return VEXA_VideoFormat_Unknown;
  }
}

// An id without a row is taken for 4:2:2 YCbCr. The reference points into a constant table, so it
// stays valid after the call.
const Sampling& SamplingOf(const Fields& id) {
  const Sampling* row = FindRow(kSamplings, &Sampling::id, id.sampling);
  return row ? *row : kSamplings[0];
}

// Streams 2 to 4 by their number, any other as the first.
int32_t OneOfFour(VexaVPIDChannel channel) {
  // Callers cast the result straight to a video channel or a transport link, so the numbering of
  // those enumerations has to match that of VexaVPIDChannel.
  return IsOneOf(channel, VEXA_VPIDChannel_2, VEXA_VPIDChannel_3, VEXA_VPIDChannel_4) ? channel : VEXA_VPIDChannel_1;
}

// Quad standards number the video channels directly. Dual level B numbers two streams per channel,
// so 1 and 2 mean channel 1, and 3 and 4 mean channel 2. Elsewhere the channel is reported as 1,
// and MappingOf may use the number to choose the link instead.
VexaVideoChannel ChannelOf(const Fields& id) {
  switch (id.standard) {
    case VEXA_VPIDStandard_2160_Quad3Ga:
    case VEXA_VPIDStandard_2160_Quad3Gb:
      return static_cast<VexaVideoChannel>(OneOfFour(id.channel));
    case VEXA_VPIDStandard_2160_Dual3Gb:
      return IsOneOf(id.channel, VEXA_VPIDChannel_3, VEXA_VPIDChannel_4) ? VEXA_VideoChannel_2 : VEXA_VideoChannel_1;
    default:
      return VEXA_VideoChannel_1;
  }
}

// Describes what runs on the wire, not the picture, so the picture's own scan flag plays no part
// outside SD: a psf picture comes out as 1080i. The 2160 standards also take the default branch
// and are described by 1080-line rasters.
VexaVideoStandard WireStandardOf(const Fields& id) {
  switch (id.standard) {
    case VEXA_VPIDStandard_SD:
      return VexaVideoFormatInfo::GetVideoStandard(FormatOf(id));
    case VEXA_VPIDStandard_720:
    case VEXA_VPIDStandard_2x720_3Gb:
      return VEXA_VideoStandard_720p;
    default:
      if (id.progressiveTransport) return id.is2048 ? VEXA_VideoStandard_2k1080p : VEXA_VideoStandard_1080p;
      return id.is2048 ? VEXA_VideoStandard_2k1080i : VEXA_VideoStandard_1080i;
  }
}

// On the three standards listed, two streams share each picture and each runs at half the rate:
// 59.94 on VEXA_VPIDStandard_1080_3Gb gives 29.97, but on VEXA_VPIDStandard_1080_3Ga it stays
// 59.94. An unmatched rate gives the unknown rate, which GetSDITransport refuses.
VexaVideoRate WireRateOf(const Fields& id) {
  const Rate* row = FindRow(kRates, &Rate::id, id.rate);
  if (!row) return VEXA_VideoRate_Unknown;
  const bool dualStream =
      IsOneOf(id.standard, VEXA_VPIDStandard_1080_DualLink, VEXA_VPIDStandard_1080_3Gb, VEXA_VPIDStandard_2160_Quad3Gb);
  return dualStream ? row->dualStreamRate : row->pictureRate;
}

// Takes the rate from WireRateOf. A duration above 1 marks a fractional rate, which needs the
// slightly lower clock of each pair. Level B interfaces and 6G mode 1 fall to the default branch
// and get the 74 MHz pair, while level A gets the 148 MHz pair.
VexaPixelRate PixelRateOf(const Fields& id, VexaVideoRate rate) {
  const bool fractional = VexaVideoFormatInfo::GetVideoRateDuration(rate) > 1;
  switch (id.standard) {
    case VEXA_VPIDStandard_SD:
      return VEXA_PixelRate_1350;
    case VEXA_VPIDStandard_1080_3Ga:
    case VEXA_VPIDStandard_2160_Quad3Ga:
    case VEXA_VPIDStandard_6G_Mode2:
    case VEXA_VPIDStandard_12G_Mode1:
      return fractional ? VEXA_PixelRate_14835 : VEXA_PixelRate_14850;
    default:
      return fractional ? VEXA_PixelRate_7417 : VEXA_PixelRate_7425;
  }
}

// Dual link, level A and level B each have the same four sample structures.
struct MapFamily {
  VexaTransportMap highRate;
  // Also serves 4:4:4 without a key, at any depth other than 12 bits.
  VexaTransportMap full10Bit;
  VexaTransportMap full12Bit;
  VexaTransportMap keyed12Bit;
};

constexpr MapFamily kDualLink{VEXA_TransportMap_DualLink_HighRate, VEXA_TransportMap_DualLink_4444_10Bit,
                              VEXA_TransportMap_DualLink_444_12Bit, VEXA_TransportMap_DualLink_4224_12Bit};
constexpr MapFamily kLevelA{VEXA_TransportMap_3Ga_HighRate, VEXA_TransportMap_3Ga_4444_10Bit,
                            VEXA_TransportMap_3Ga_444_12Bit, VEXA_TransportMap_3Ga_4224_12Bit};
constexpr MapFamily kLevelB{VEXA_TransportMap_3Gb_HighRate, VEXA_TransportMap_3Gb_4444_10Bit,
                            VEXA_TransportMap_3Gb_444_12Bit, VEXA_TransportMap_3Gb_4224_12Bit};

// Depth matters for 4:4:4 alone: 12 bits selects full12Bit, anything else full10Bit. With a key
// the sampling decides by itself, so 4:4:4:4 maps to 10 bits and 4:2:2:4 to 12 whatever depth was
// announced. 4:2:0 arrives as 4:2:2 and takes highRate.
VexaTransportMap MapIn(const MapFamily& family, const Fields& id) {
  switch (SamplingOf(id).sampling) {
    case VEXA_VideoSampling_4444:
      return family.full10Bit;
    case VEXA_VideoSampling_4224:
      return family.keyed12Bit;
    case VEXA_VideoSampling_444:
      return id.bitDepth == VEXA_VPIDBitDepth_12Bit ? family.full12Bit : family.full10Bit;
    default:
      return family.highRate;
  }
}

// An unknown link beside a known map is a legitimate result, which quad level A gives;
// GetSDITransport therefore tests the map and not the link.
struct Mapping {
  VexaTransportMap map = VEXA_TransportMap_Unknown;
  VexaTransportLink link = VEXA_TransportLink_Unknown;
};

// The map is unknown for an interface that the library has no transport for.
Mapping MappingOf(const Fields& id) {
  const auto secondIf = [](bool second) { return second ? VEXA_TransportLink_2 : VEXA_TransportLink_1; };
  // Any number other than 1 counts as the second link, including those above 2.
  const VexaTransportLink oneOfTwo = secondIf(id.channel != VEXA_VPIDChannel_1);
  // Odd numbers fall on link 1 and even ones on link 2, so 7 gives link 1 and 8 gives link 2. This
  // relies on the enumerators having the value of their number.
  const VexaTransportLink alternating = secondIf(id.channel % 2 == 0);
  switch (id.standard) {
    case VEXA_VPIDStandard_SD:
    case VEXA_VPIDStandard_720:
    case VEXA_VPIDStandard_1080:
    // Each of the four links is described by itself as a single low-rate link, so its number does
    // not show in the result.
    case VEXA_VPIDStandard_FourLinks:
      return {VEXA_TransportMap_SingleLink_LowRate, VEXA_TransportLink_1};
    case VEXA_VPIDStandard_1080_DualLink:
      return {MapIn(kDualLink, id), oneOfTwo};
    case VEXA_VPIDStandard_1080_3Ga:
      return {MapIn(kLevelA, id), VEXA_TransportLink_1};
    case VEXA_VPIDStandard_1080_3Gb:
      return {MapIn(kLevelB, id), oneOfTwo};
    case VEXA_VPIDStandard_2x720_3Gb:
    case VEXA_VPIDStandard_2x1080_3Gb:
      return {VEXA_TransportMap_3Gb_2xLowRate, oneOfTwo};
    case VEXA_VPIDStandard_2160_Dual3Gb:
      // Together with ChannelOf this splits the number in two: 3 is channel 2 on link 1, and 4 is
      // channel 2 on link 2.
      return {VEXA_TransportMap_3Gb_2xLowRate, secondIf(IsOneOf(id.channel, VEXA_VPIDChannel_2, VEXA_VPIDChannel_4))};
    case VEXA_VPIDStandard_2160_Quad3Ga:
      // GBR 4:4:4 goes through MapIn, so 12 bits gives the 12-bit map and other depths the 10-bit
      // one. Every other sampling, 4:4:4 YCbCr included, is taken as high rate. The link stays
      // unknown because the number is used as the video channel.
      return {id.sampling == VEXA_VPIDSampling_444_GBR ? MapIn(kLevelA, id) : VEXA_TransportMap_3Ga_HighRate,
              VEXA_TransportLink_Unknown};
    case VEXA_VPIDStandard_2160_Quad3Gb:
      // The number passes through as link 1 to 4 here, not folded onto two links.
      return {VEXA_TransportMap_3Gb_HighRate, static_cast<VexaTransportLink>(OneOfFour(id.channel))};
    case VEXA_VPIDStandard_EightLinks:
      return {MapIn(kLevelB, id), alternating};
    case VEXA_VPIDStandard_6G_Mode1:
      return {VEXA_TransportMap_6G_Mode1, VEXA_TransportLink_1};
    case VEXA_VPIDStandard_6G_Mode2:
      // Unlike oneOfTwo, a number above 2 counts as link 1.
      return {VEXA_TransportMap_6G_Mode2, secondIf(id.channel == VEXA_VPIDChannel_2)};
    case VEXA_VPIDStandard_12G_Mode1:
      return {VEXA_TransportMap_12G_Mode1, VEXA_TransportLink_1};
    default:
      return {};
  }
}

}  // namespace

// Describes the picture that the identifier announces. The scan, raster and rate come from the
// format, and the color, aspect and channel from the other fields.
QazStatus VexaSDIPayload::GetVideoConfiguration(VexaVideoConfiguration* configuration) const {
  if (!configuration) return QAZ_STATUS_NULL;

  Fields id;
  bool wide = false;
  uint32_t channels = 0;
  VEXA_TRY(GetVPIDStandard(id.standard));
  VEXA_TRY(GetVPIDFrameRate(id.rate));
  VEXA_TRY(GetVPIDSampling(id.sampling));
  VEXA_TRY(GetVPIDBitDepth(id.bitDepth));
  VEXA_TRY(GetVPIDChannel(id.channel));
  VEXA_TRY(GetVPIDProgressivePicture(id.progressivePicture));
  VEXA_TRY(GetVPIDProgressiveTransport(id.progressiveTransport));
  VEXA_TRY(GetVPIDHorizontal2048(id.is2048));
  VEXA_TRY(GetVPIDAspect16x9(wide));
  VEXA_TRY(GetNumberOfVPIDChannels(channels));

  const VexaVideoFormat format = FormatOf(id);
  // Has to come before the first setter, so that a refusal leaves the caller's configuration
  // unchanged.
  if (format == VEXA_VideoFormat_Unknown) return QAZ_STATUS_FAIL;

  const bool sd = VexaVideoTransport(format).IsVideoPixelRateSD();
  const Sampling& coding = SamplingOf(id);
  // The sampling table names YUV709 for YCbCr at every raster, so SD 4:2:2 is changed to YUV601
  // here. SD in RGB keeps its own color space.
  const bool rec601 = sd && coding.sampling == VEXA_VideoSampling_422;
  const bool rgb = coding.colorSpace == VEXA_VideoColorSpace_RGB;
  // A clear 16x9 flag means 4:3 in SD alone; for larger rasters it proves nothing, so the ratio is
  // left unknown.
  const VexaVideoAspectRatio notWide = sd ? VEXA_VideoAspectRatio_4x3 : VEXA_VideoAspectRatio_Unknown;

  // Goes first so that the values read from the identifier have the last word over the defaults of
  // the format.
  configuration->SetDefaultFormat(format);
  configuration->SetVideoColorSpace(rec601 ? VEXA_VideoColorSpace_YUV601 : coding.colorSpace);
  configuration->SetVideoColorRange(rgb ? VEXA_VideoColorRange_Full : VEXA_VideoColorRange_SMPTE);
  configuration->SetVideoSampling(coding.sampling);
  configuration->SetVideoAspectRatio(wide ? VEXA_VideoAspectRatio_16x9 : notWide);
  configuration->SetVideoChannel(ChannelOf(id));
  return QAZ_STATUS_SUCCESS;
}

// Describes the signal on the wire. It does not depend on FormatOf outside SD, so it can answer
// for interfaces whose picture format cannot be told.
QazStatus VexaSDIPayload::GetSDITransport(VexaSDITransport* transport) const {
  if (!transport) return QAZ_STATUS_NULL;

  Fields id;
  VEXA_TRY(GetVPIDStandard(id.standard));
  VEXA_TRY(GetVPIDFrameRate(id.rate));
  VEXA_TRY(GetVPIDSampling(id.sampling));
  VEXA_TRY(GetVPIDChannel(id.channel));
  VEXA_TRY(GetVPIDProgressivePicture(id.progressivePicture));
  VEXA_TRY(GetVPIDProgressiveTransport(id.progressiveTransport));
  VEXA_TRY(GetVPIDHorizontal2048(id.is2048));
  VEXA_TRY(GetVPIDBitDepth(id.bitDepth));

  const auto [map, link] = MappingOf(id);
  const VexaVideoStandard standard = WireStandardOf(id);
  const VexaVideoRate rate = WireRateOf(id);
  // All three are checked before anything is set, so a failure does not leave the transport half
  // updated.
  if (map == VEXA_TransportMap_Unknown || standard == VEXA_VideoStandard_Unknown || rate == VEXA_VideoRate_Unknown) {
    return QAZ_STATUS_FAIL;
  }

  transport->SetVideoStandard(standard);
  transport->SetVideoFrameRate(rate);
  // Uses the rate of the wire, already halved where two streams share a picture, so that it fits
  // the rate set above.
  transport->SetVideoPixelRate(PixelRateOf(id, rate));
  transport->SetTransportMap(map);
  transport->SetTransportLink(link);
  return QAZ_STATUS_SUCCESS;
}
