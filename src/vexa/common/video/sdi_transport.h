#pragma once

#include <cstdint>

#include "vexa/common/video/transport_map.h"
#include "vexa/common/video/video_transport.h"

/// The timing of one link of an SDI signal, with the way in which the picture is mapped onto the links.
class VexaSDITransport : public VexaVideoTransport {
 public:
  VexaSDITransport() = default;
  VexaSDITransport(VexaVideoFormat format, VexaTransportMap map, VexaTransportLink link);
  /// Stores the five values as they are.
  VexaSDITransport(VexaVideoStandard standard, VexaVideoRate frameRate, VexaPixelRate pixelRate, VexaTransportMap map,
                   VexaTransportLink link);
  /// From the configuration's format. A null configuration leaves everything unknown, map and link included.
  VexaSDITransport(const VexaVideoConfiguration* configuration, VexaTransportMap map, VexaTransportLink link);

  bool operator==(const VexaSDITransport& other) const;
  bool operator!=(const VexaSDITransport& other) const { return !(*this == other); }

  uint32_t GetStateSize() const override;
  uint32_t SaveState(uint32_t index) const override;
  void RestoreState(uint32_t index, uint32_t value) override;

  /// Equal but for the link, as the links of one signal are.
  virtual bool isSameTransport(const VexaSDITransport& other) const;

  /// The form with a format alone leaves map and link as they are.
  using VexaVideoTransport::SetDefaultFormat;

  /// Takes the timing that the format has on the map: the level A maps other than high rate double the clock, and the
  /// dual-link and level B high-rate maps carry interlaced streams at half the rate. An unknown map, or a single-link
  /// or high-rate one that cannot carry the format, becomes 3G level A at a 3G clock and single link otherwise. An
  /// unknown link becomes link 1.
  virtual void SetDefaultFormat(VexaVideoFormat format, VexaTransportMap map, VexaTransportLink link);

  virtual QazStatus SetTransportMap(VexaTransportMap map);
  virtual QazStatus GetTransportMap(VexaTransportMap& map) const;
  virtual QazStatus SetTransportLink(VexaTransportLink link);
  virtual QazStatus GetTransportLink(VexaTransportLink& link) const;

  /// The streams within a level B, 6G or 12G signal count as links. An unknown map gives 0 and `QAZ_STATUS_FAIL`.
  virtual QazStatus GetNumberOfTransportLinks(uint32_t& count) const;

  virtual bool IsTransportSingleLink() const;
  virtual bool IsTransportDualLink() const;
  virtual bool IsTransportSD() const;
  virtual bool IsTransportHD() const;
  virtual bool IsTransport3G() const;
  virtual bool IsTransport3Ga() const;
  virtual bool IsTransport3Gb() const;
  virtual bool IsTransport6G() const;
  virtual bool IsTransport6Ga() const;
  virtual bool IsTransport6Gb() const;
  virtual bool IsTransport12G() const;
  virtual bool IsTransport12Ga() const;
  virtual bool IsTransport12Gb() const;
  virtual bool IsTransport12Bit() const;

  /// What a picture's standard or rate becomes on level B (interlaced, halved) or on level A (doubled); unknown where
  /// there is no counterpart.
  virtual VexaVideoStandard Standard3Gb(VexaVideoStandard standard) const;
  virtual VexaVideoRate FrameRate3Gb(VexaVideoRate rate) const;
  virtual VexaPixelRate PixelRate3Gb(VexaPixelRate rate) const;
  virtual VexaPixelRate PixelRate3Ga(VexaPixelRate rate) const;

 private:
  static constexpr uint32_t kOwnWords = 4;

  static auto Words(auto& self);

  /// Changes the timing to what `map` makes of it. False, with the timing untouched, if the map cannot carry it.
  bool AdaptTimingTo(VexaTransportMap map);

  VexaTransportMap mTransportMap = VEXA_TransportMap_Unknown;
  VexaTransportLink mTransportLink = VEXA_TransportLink_Unknown;
};
