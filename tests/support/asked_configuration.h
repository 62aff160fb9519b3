#pragma once

#include <string>
#include <vector>

#include "vexa/common/video/video_configuration.h"

namespace vexa::test {

/// A caller's own configuration, which notes in `asked` each time the library asks it for its format. A test that
/// follows more getters derives from it and notes them too.
class AskedConfiguration : public VexaVideoConfiguration {
 public:
  using VexaVideoConfiguration::VexaVideoConfiguration;
  QazStatus GetVideoFormat(VexaVideoFormat& format) const override {
    asked.push_back("format");
    return VexaVideoConfiguration::GetVideoFormat(format);
  }
  mutable std::vector<std::string> asked;
};

}  // namespace vexa::test
