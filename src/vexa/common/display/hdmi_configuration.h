/*
 * Describes the settings of an HDMI link as a value that can be copied, compared and saved word by
 * word. Callers change it through virtual setters and read it through virtual getters that fill a
 * reference and return a status. All of it lives in one private struct, so a derived class also
 * reaches the stored values through these methods.
 */
#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/common/state_register_object.h"
#include "vexa/common/video/picture_coding.h"
#include "vexa/common/video/video_format.h"

/// What an HDMI link carries, or is to carry. Setters take any value. The colour range is not among the state words.
class VexaHDMIConfiguration : public VexaStateRegisterObject {
 public:
  // Starts with the enumerations Unknown, the flags off and the luminance values at the defaults
  // given in Settings.
  VexaHDMIConfiguration() = default;
  /// Takes the values from the getters of `other`.
  VexaHDMIConfiguration(const VexaHDMIConfiguration& other);
  // Copies the stored fields directly, unlike the copy constructor, so overridden getters of the
  // source play no part.
  VexaHDMIConfiguration& operator=(const VexaHDMIConfiguration&) = default;

  bool operator==(const VexaHDMIConfiguration& other) const;
  bool operator!=(const VexaHDMIConfiguration& other) const { return !(*this == other); }

  // These three serve the saving of state: the size is what a caller is told to expect, and the
  // index passed to the other two selects the word.
  uint32_t GetStateSize() const override;
  uint32_t SaveState(uint32_t index) const override;
  void RestoreState(uint32_t index, uint32_t value) override;

  virtual QazStatus SetVideoFormat(VexaVideoFormat format);
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format) const;
  virtual QazStatus SetVideoColorSpace(VexaVideoColorSpace space);
  virtual QazStatus GetVideoColorSpace(VexaVideoColorSpace& space) const;
  virtual QazStatus SetVideoColorRange(VexaVideoColorRange range);
  virtual QazStatus GetVideoColorRange(VexaVideoColorRange& range) const;
  virtual QazStatus SetVideoSampling(VexaVideoSampling sampling);
  virtual QazStatus GetVideoSampling(VexaVideoSampling& sampling) const;
  virtual QazStatus SetVideoBitDepth(VexaVideoBitDepth depth);
  virtual QazStatus GetVideoBitDepth(VexaVideoBitDepth& depth) const;
  virtual QazStatus SetDVIMode(bool enable);
  virtual QazStatus GetDVIMode(bool& enable) const;
  virtual QazStatus SetVideoColoremitry(VexaVideoColoremitry colorimetry);
  virtual QazStatus GetVideoColoremitry(VexaVideoColoremitry& colorimetry) const;
  virtual QazStatus SetVideoEOTF(VexaVideoEOTF eotf);
  virtual QazStatus GetVideoEOTF(VexaVideoEOTF& eotf) const;

  /// The luminance values of the HDR metadata, carried unscaled. CLL is the content light level, FALL the
  /// frame-average light level.
  virtual QazStatus SetHDRMinLuminosity(uint16_t level);
  virtual QazStatus GetHDRMinLuminosity(uint16_t& level) const;
  virtual QazStatus SetHDRMaxLuminosity(uint16_t level);
  virtual QazStatus GetHDRMaxLuminosity(uint16_t& level) const;
  virtual QazStatus SetHDRMaxCLL(uint16_t level);
  virtual QazStatus GetHDRMaxCLL(uint16_t& level) const;
  virtual QazStatus SetHDRMaxFALL(uint16_t level);
  virtual QazStatus GetHDRMaxFALL(uint16_t& level) const;

  virtual QazStatus SetHDRMode(bool enable);
  virtual QazStatus GetHDRMode(bool& enable) const;
  virtual QazStatus SetDolbyVision(bool enable);
  virtual QazStatus GetDolbyVision(bool& enable) const;

  /// Lists the settings on standard error.
  virtual void ShowState() const;

 private:
  // A field added here joins the comparison by itself, but the copy constructor, StateWords and
  // ShowState each name their fields and must be extended by hand.
  struct Settings {
    // Defaulted, so it compares the members one by one and all must be equal.
    bool operator==(const Settings&) const = default;

    VexaVideoFormat format = VEXA_VideoFormat_Unknown;
    VexaVideoColorSpace colorSpace = VEXA_VideoColorSpace_Unknown;
    VexaVideoColorRange colorRange = VEXA_VideoColorRange_Unknown;
    VexaVideoSampling sampling = VEXA_VideoSampling_Unknown;
    VexaVideoBitDepth bitDepth = VEXA_VideoBitDepth_Unknown;
    bool dviMode = false;
    bool hdrMode = false;
    bool dolbyVision = false;
    VexaVideoColoremitry colorimetry = VEXA_VideoColoremitry_Unknown;
    VexaVideoEOTF eotf = VEXA_VideoEOTF_Unknown;
    // The luminance defaults are not 0, so they do not show whether anyone has set them. hdrMode
    // is the flag that tells whether HDR is on.
    uint16_t minLuminosity = 50;
    uint16_t maxLuminosity = 1000;
    uint16_t maxCLL = 1000;
    uint16_t maxFALL = 400;
  };

  Settings mSettings;
};
