#include "vexa/widgets/sdi/sdi_detection.h"

#include <optional>

#include "vexa/common/table.h"
#include "vexa/common/video/sdi_payload.h"
#include "vexa/common/video/video_standard_info.h"

namespace vexa::sdi {
namespace {

VexaPixelRate PixelRateOf(const HardwareFormat& found, const Conventions& conventions) {
  const VexaPixelRate single = found.fractional ? VEXA_PixelRate_7417 : VEXA_PixelRate_7425;
  const VexaPixelRate doubled = found.fractional ? VEXA_PixelRate_14835 : VEXA_PixelRate_14850;
  switch (found.mode) {
    case VEXA_SDIIOMode_SD:
      return conventions.sdPixelRate;
    case VEXA_SDIIOMode_HD:
      return single;
    case VEXA_SDIIOMode_3G:
    case VEXA_SDIIOMode_6G:
    case VEXA_SDIIOMode_12G:
      return found.levelA ? doubled : single;
    default:
      return VEXA_PixelRate_Unknown;
  }
}

struct Coding {
  VexaVideoColorSpace colorSpace = VEXA_VideoColorSpace_Unknown;
  VexaVideoColorRange range = VEXA_VideoColorRange_Unknown;
  VexaVideoSampling sampling = VEXA_VideoSampling_Unknown;
};

// Without a payload identifier, the map is all that tells how the samples are coded.
Coding CodingOf(VexaTransportMap map, bool sd, const Conventions& conventions) {
  const VexaVideoColorSpace yuv = sd ? VEXA_VideoColorSpace_YUV601 : VEXA_VideoColorSpace_YUV709;
  switch (map) {
    case VEXA_TransportMap_6G_Mode1:
    case VEXA_TransportMap_12G_Mode1:
      if (!conventions.knows4K) return {};
      [[fallthrough]];
    case VEXA_TransportMap_SingleLink_LowRate:
    case VEXA_TransportMap_3Ga_HighRate:
    case VEXA_TransportMap_3Gb_2xLowRate:
    case VEXA_TransportMap_3Gb_HighRate:
      return {yuv, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422};
    case VEXA_TransportMap_3Gb_4224_12Bit:
      return {yuv, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_4224};
    case VEXA_TransportMap_3Ga_4444_10Bit:
    case VEXA_TransportMap_3Gb_4444_10Bit:
      return {VEXA_VideoColorSpace_RGB, conventions.rgbRange, VEXA_VideoSampling_4444};
    case VEXA_TransportMap_3Ga_444_12Bit:
    case VEXA_TransportMap_3Gb_444_12Bit:
      return {VEXA_VideoColorSpace_RGB, conventions.rgbRange, VEXA_VideoSampling_444};
    default:
      return {};
  }
}

VexaVideoAspectRatio AspectOf(VexaVideoStandard standard, bool sd, const Conventions& conventions) {
  if (conventions.knows4K && IsOneOf(VexaVideoStandardInfo::GetActiveWidth(standard), 2048u, 4096u)) {
    return VEXA_VideoAspectRatio_Unknown;
  }
  return sd ? VEXA_VideoAspectRatio_4x3 : VEXA_VideoAspectRatio_16x9;
}

struct Announced {
  VexaVideoConfiguration configuration;
  VexaSDITransport transport;
};

// What decodes at all has a format, a standard and a frame rate.
std::optional<Announced> Decode(uint32_t id) {
  VexaSDIPayload payload;
  Announced signal;
  payload.SetPayloadID(id);
  if (QazFailed(payload.GetVideoConfiguration(&signal.configuration))) return std::nullopt;
  if (QazFailed(payload.GetSDITransport(&signal.transport))) return std::nullopt;
  return signal;
}

void Refine(PayloadIDs ids, VexaSDIInputStatus& status, auto fitsTable, auto samePicture) {
  if (ids.linkA == 0) return;
  status.vpidPresent = true;

  const auto a = Decode(ids.linkA);
  if (!a || !fitsTable(a->transport)) return;
  if (ids.linkB != 0) {
    const auto b = Decode(ids.linkB);
    if (!b || !samePicture(a->configuration, b->configuration) || MapOf(a->transport) != MapOf(b->transport)) return;
  }
  status.videoConfiguration = a->configuration;
  status.sdiTransport = a->transport;
  status.vpidUsed = true;
}

}  // namespace

void ClearDetection(VexaSDIInputStatus& status) {
  status.videoConfiguration.SetVideoFormat(VEXA_VideoFormat_Unknown);
  status.sdiTransport.SetVideoStandard(VEXA_VideoStandard_Unknown);
  status.locked = false;
  status.hardwareFormatFound = false;
  status.vpidPresent = false;
  status.vpidUsed = false;
}

void ReportHardwareFormat(const HardwareFormat& found, const Conventions& conventions, VexaSDIInputStatus& status) {
  VexaVideoConfiguration configuration;
  VexaSDITransport transport;
  if (found.format != VEXA_VideoFormat_Unknown) {
    transport = {found.standard, found.rate, PixelRateOf(found, conventions), found.map, VEXA_TransportLink_1};
    const bool sd = transport.IsVideoPixelRateSD();
    const Coding coding = CodingOf(found.map, sd, conventions);
    configuration.SetVideoFormat(found.format);
    configuration.SetVideoAspectRatio(AspectOf(found.standard, sd, conventions));
    configuration.SetVideoColorSpace(coding.colorSpace);
    configuration.SetVideoColorRange(coding.range);
    configuration.SetVideoSampling(coding.sampling);
    configuration.SetVideoChannel(VEXA_VideoChannel_1);
  }
  status.videoConfiguration = configuration;
  status.sdiTransport = transport;
  status.hardwareFormatFound = true;
}

void RefineWithinTiming(PayloadIDs ids, VexaSDIInputStatus& status) {
  const auto fitsTable = [&](const VexaSDITransport& link) {
    return StandardOf(link) == StandardOf(status.sdiTransport) && RateOf(link) == RateOf(status.sdiTransport);
  };
  Refine(ids, status, fitsTable, [](const auto& a, const auto& b) { return a == b; });
}

void RefineWithinStandard(PayloadIDs ids, VexaVideoStandard standard, VexaSDIInputStatus& status) {
  const auto fitsTable = [&](const VexaSDITransport& link) {
    return IsOneOf(standard, VEXA_VideoStandard_Unknown, StandardOf(link));
  };
  Refine(ids, status, fitsTable, [](const auto& a, const auto& b) { return FormatOf(a) == FormatOf(b); });
}

void CopySignal(const VexaSDIInputStatus& status, VexaVideoConfiguration* configuration, VexaSDITransport* transport) {
  if (configuration != nullptr) *configuration = status.videoConfiguration;
  if (transport != nullptr) *transport = status.sdiTransport;
}

}  // namespace vexa::sdi
