#pragma once

#include <map>
#include <string>

#include "vexa/common/video/picture_coding.h"
#include "vexa/common/video/pixel_format.h"
#include "vexa/common/video/transport_map.h"
#include "vexa/common/video/video_format.h"
#include "vexa/common/video/video_rate.h"
#include "vexa/common/video/video_standard.h"

/// A map whose subscript only reads, so that threads can share it: an absent key gives the empty text.
template <typename Key>
class VexaTextMap : public std::map<Key, std::string> {
 public:
  const std::string& operator[](Key key) const {
    static const std::string kEmpty;
    const auto entry = this->find(key);
    return entry != this->end() ? entry->second : kEmpty;
  }
};

/// Short display texts for the main enumerations. Not every value has one.
///
///     VexaText::GetInstance()->mVideoFormatText[VEXA_VideoFormat_1920x1080i_2997]  // "1080i2997"
class VexaText {
 public:
  VexaText();
  virtual ~VexaText();

  /// The instance that the process shares, made on first use. Any thread may call this and read the texts.
  static VexaText* GetInstance();
  /// Destroys the shared instance, which nobody may be using.
  static void ReleaseInstance();

  /// Fills the maps that are empty.
  virtual void initializeEnumToStringMappings();

  /// Replaces every `from` in `text` by `to`, without searching what it has put in.
  void Replace(std::string& text, const std::string& from, const std::string& to);

  VexaTextMap<VexaVideoFormat> mVideoFormatText;
  VexaTextMap<VexaVideoStandard> mVideoStandardText;
  VexaTextMap<VexaVideoRate> mVideoRateText;
  VexaTextMap<VexaVideoColorSpace> mVideoColorSpaceText;
  VexaTextMap<VexaPixelFormat> mPixelFormatText;
  VexaTextMap<VexaTransportMap> mTransportMapText;
  VexaTextMap<VexaSDIIOMode> mSDIIOModeText;
  VexaTextMap<VexaVideoColoremitry> mVideoColoremitryText;
  VexaTextMap<VexaVideoEOTF> mVideoEOTFText;

 private:
  static VexaText* mpThis;
};
