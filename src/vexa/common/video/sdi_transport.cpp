#include "vexa/common/video/sdi_transport.h"

#include "vexa/common/assign.h"
#include "vexa/common/state_words.h"
#include "vexa/common/table.h"
#include "vexa/common/video/video_configuration.h"

using vexa::Assign;
using vexa::IsOneOf;

VexaSDITransport::VexaSDITransport(VexaVideoFormat format, VexaTransportMap map, VexaTransportLink link) {
  VexaSDITransport::SetDefaultFormat(format, map, link);
}

VexaSDITransport::VexaSDITransport(VexaVideoStandard standard, VexaVideoRate frameRate, VexaPixelRate pixelRate,
                                   VexaTransportMap map, VexaTransportLink link)
    : VexaVideoTransport(standard, frameRate, pixelRate), mTransportMap(map), mTransportLink(link) {}

VexaSDITransport::VexaSDITransport(const VexaVideoConfiguration* configuration, VexaTransportMap map,
                                   VexaTransportLink link) {
  VexaVideoFormat format{};
  if (configuration && QazSucceeded(configuration->GetVideoFormat(format))) {
    VexaSDITransport::SetDefaultFormat(format, map, link);
  }
}

bool VexaSDITransport::operator==(const VexaSDITransport& other) const {
  return VexaSDITransport::isSameTransport(other) && mTransportLink == other.mTransportLink;
}

bool VexaSDITransport::isSameTransport(const VexaSDITransport& other) const {
  return VexaVideoTransport::operator==(other) && mTransportMap == other.mTransportMap;
}

auto VexaSDITransport::Words(auto& self) { return std::tie(self.mTransportMap, self.mTransportLink); }

uint32_t VexaSDITransport::GetStateSize() const { return kStateSize + kOwnWords; }

uint32_t VexaSDITransport::SaveState(uint32_t index) const {
  if (index < kStateSize) return VexaVideoTransport::SaveState(index);
  return vexa::SaveWord(Words(*this), index - kStateSize);
}

void VexaSDITransport::RestoreState(uint32_t index, uint32_t value) {
  if (index < kStateSize) return VexaVideoTransport::RestoreState(index, value);
  vexa::RestoreWord(Words(*this), index - kStateSize, value);
}

void VexaSDITransport::SetDefaultFormat(VexaVideoFormat format, VexaTransportMap map, VexaTransportLink link) {
  VexaVideoTransport::SetDefaultFormat(format);
  if (!AdaptTimingTo(map))
    map = IsVideoPixelRate3G() ? VEXA_TransportMap_3Ga_HighRate : VEXA_TransportMap_SingleLink_LowRate;
  mTransportMap = map;
  mTransportLink = link == VEXA_TransportLink_Unknown ? VEXA_TransportLink_1 : link;
}

bool VexaSDITransport::AdaptTimingTo(VexaTransportMap map) {
  switch (map) {
    case VEXA_TransportMap_Unknown:
      return false;
    case VEXA_TransportMap_SingleLink_LowRate:
      return !IsOneOf(mVideoPixelRate, VEXA_PixelRate_14835, VEXA_PixelRate_14850);
    case VEXA_TransportMap_3Ga_4444_10Bit:
    case VEXA_TransportMap_3Ga_444_12Bit:
    case VEXA_TransportMap_3Ga_4224_12Bit:
      if (const VexaPixelRate doubled = PixelRate3Ga(mVideoPixelRate); doubled != VEXA_PixelRate_Unknown) {
        mVideoPixelRate = doubled;
      }
      return true;
    case VEXA_TransportMap_DualLink_HighRate:
    case VEXA_TransportMap_3Gb_HighRate: {
      const VexaVideoStandard standard = Standard3Gb(mVideoStandard);
      const VexaVideoRate frameRate = FrameRate3Gb(mVideoFrameRate);
      const VexaPixelRate pixelRate = PixelRate3Gb(mVideoPixelRate);
      if (standard == VEXA_VideoStandard_Unknown || frameRate == VEXA_VideoRate_Unknown ||
          pixelRate == VEXA_PixelRate_Unknown) {
        return false;
      }
      mVideoStandard = standard;
      mVideoFrameRate = frameRate;
      mVideoPixelRate = pixelRate;
      return true;
    }
    default:
      return true;
  }
}

QazStatus VexaSDITransport::SetTransportMap(VexaTransportMap map) { return Assign(mTransportMap, map); }

QazStatus VexaSDITransport::GetTransportMap(VexaTransportMap& map) const { return Assign(map, mTransportMap); }

QazStatus VexaSDITransport::SetTransportLink(VexaTransportLink link) { return Assign(mTransportLink, link); }

QazStatus VexaSDITransport::GetTransportLink(VexaTransportLink& link) const { return Assign(link, mTransportLink); }

QazStatus VexaSDITransport::GetNumberOfTransportLinks(uint32_t& count) const {
  if (IsTransportSingleLink() || IsTransport3Ga()) return Assign(count, 1);
  if (IsTransportDualLink() || IsTransport3Gb() || IsTransport6Ga()) return Assign(count, 2);
  if (IsTransport6Gb() || IsTransport12Ga()) return Assign(count, 4);
  count = 0;
  return QAZ_STATUS_FAIL;
}

bool VexaSDITransport::IsTransportSingleLink() const { return mTransportMap == VEXA_TransportMap_SingleLink_LowRate; }

bool VexaSDITransport::IsTransportDualLink() const {
  return mTransportMap >= VEXA_TransportMap_DualLink_HighRate && mTransportMap <= VEXA_TransportMap_DualLink_4224_12Bit;
}

bool VexaSDITransport::IsTransportSD() const { return !IsTransport3G() && IsVideoPixelRateSD(); }

bool VexaSDITransport::IsTransportHD() const {
  return mTransportMap >= VEXA_TransportMap_SingleLink_LowRate &&
         mTransportMap <= VEXA_TransportMap_DualLink_4224_12Bit && IsVideoPixelRateHD();
}

bool VexaSDITransport::IsTransport3G() const { return IsTransport3Ga() || IsTransport3Gb(); }

bool VexaSDITransport::IsTransport3Ga() const {
  return mTransportMap >= VEXA_TransportMap_3Ga_HighRate && mTransportMap <= VEXA_TransportMap_3Ga_4224_12Bit;
}

bool VexaSDITransport::IsTransport3Gb() const {
  return mTransportMap >= VEXA_TransportMap_3Gb_2xLowRate && mTransportMap <= VEXA_TransportMap_3Gb_4224_12Bit;
}

bool VexaSDITransport::IsTransport6G() const { return IsTransport6Ga() || IsTransport6Gb(); }

bool VexaSDITransport::IsTransport6Ga() const { return mTransportMap == VEXA_TransportMap_6G_Mode2; }

bool VexaSDITransport::IsTransport6Gb() const { return mTransportMap == VEXA_TransportMap_6G_Mode1; }

bool VexaSDITransport::IsTransport12G() const { return IsTransport12Ga() || IsTransport12Gb(); }

bool VexaSDITransport::IsTransport12Ga() const { return mTransportMap == VEXA_TransportMap_12G_Mode1; }

bool VexaSDITransport::IsTransport12Gb() const { return false; }

bool VexaSDITransport::IsTransport12Bit() const {
  return IsOneOf(mTransportMap, VEXA_TransportMap_DualLink_444_12Bit, VEXA_TransportMap_DualLink_4224_12Bit,
                 VEXA_TransportMap_3Ga_444_12Bit, VEXA_TransportMap_3Ga_4224_12Bit, VEXA_TransportMap_3Gb_444_12Bit,
                 VEXA_TransportMap_3Gb_4224_12Bit);
}

VexaVideoStandard VexaSDITransport::Standard3Gb(VexaVideoStandard standard) const {
  switch (standard) {
    case VEXA_VideoStandard_1080p:
      return VEXA_VideoStandard_1080i;
    case VEXA_VideoStandard_2k1080p:
      return VEXA_VideoStandard_2k1080i;
    default:
      return VEXA_VideoStandard_Unknown;
  }
}

VexaVideoRate VexaSDITransport::FrameRate3Gb(VexaVideoRate rate) const {
  switch (rate) {
    case VEXA_VideoRate_4795:
      return VEXA_VideoRate_2398;
    case VEXA_VideoRate_4800:
      return VEXA_VideoRate_2400;
    case VEXA_VideoRate_5000:
      return VEXA_VideoRate_2500;
    case VEXA_VideoRate_5994:
      return VEXA_VideoRate_2997;
    case VEXA_VideoRate_6000:
      return VEXA_VideoRate_3000;
    default:
      return VEXA_VideoRate_Unknown;
  }
}

VexaPixelRate VexaSDITransport::PixelRate3Gb(VexaPixelRate rate) const {
  switch (rate) {
    case VEXA_PixelRate_14835:
      return VEXA_PixelRate_7417;
    case VEXA_PixelRate_14850:
      return VEXA_PixelRate_7425;
    default:
      return VEXA_PixelRate_Unknown;
  }
}

VexaPixelRate VexaSDITransport::PixelRate3Ga(VexaPixelRate rate) const {
  switch (rate) {
    case VEXA_PixelRate_7417:
      return VEXA_PixelRate_14835;
    case VEXA_PixelRate_7425:
      return VEXA_PixelRate_14850;
    default:
      return VEXA_PixelRate_Unknown;
  }
}
