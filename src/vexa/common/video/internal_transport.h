#pragma once

#include <cstdint>

#include "vexa/common/video/video_transport.h"

class VexaSDITransport;

/// A wire timing together with the sample clock at which the device's own pipeline carries the same raster.
class VexaInternalTransport : public VexaVideoTransport {
 public:
  VexaInternalTransport() = default;
  VexaInternalTransport(VexaVideoFormat format);
  VexaInternalTransport(VexaVideoStandard standard, VexaVideoRate frameRate, VexaPixelRate pixelRate,
                        VexaPixelRate internalPixelRate);
  /// The timing of the configuration's format. A null configuration leaves everything unknown.
  VexaInternalTransport(const VexaVideoConfiguration* configuration);
  /// The internal clock of the format with the wire timing of the transport, or of the format if that is null.
  VexaInternalTransport(VexaVideoFormat format, const VexaSDITransport* transport);

  bool operator==(const VexaInternalTransport& other) const;
  bool operator!=(const VexaInternalTransport& other) const { return !(*this == other); }

  uint32_t GetStateSize() const override;
  uint32_t SaveState(uint32_t index) const override;
  void RestoreState(uint32_t index, uint32_t value) override;

  /// The internal clock becomes 148.5 MHz, or 148.5/1.001 MHz for a fractional frame rate.
  void SetDefaultFormat(VexaVideoFormat format) override;

  /// `QAZ_STATUS_FAIL` for a value outside the enumeration.
  virtual QazStatus SetInternalPixelRate(VexaPixelRate rate);
  virtual QazStatus GetInternalPixelRate(VexaPixelRate& rate) const;

  /// Samples per line inside the pipeline. `QAZ_STATUS_FAIL` unless standard, frame rate and internal clock are known.
  virtual QazStatus GetInternalWidth(uint32_t& width) const;

  virtual uint64_t GetInternalPixelRateScale() const;
  virtual uint64_t GetInternalPixelRateDuration() const;

 private:
  static constexpr uint32_t kOwnWords = 4;

  static auto Words(auto& self);

  VexaPixelRate mInternalPixelRate = VEXA_PixelRate_Unknown;
};
