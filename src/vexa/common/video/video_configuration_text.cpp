/*
 * Prints a video configuration as labelled lines of text for diagnostics. The stream operator
 * hands LineWriter one label and getter after another, and the writer reads the value and prints
 * it at once, so the order of the calls is the order of the output. A failed getter ends the
 * output early without marking the stream as failed.
 */
#include <ostream>
#include <string>

#include "vexa/common/video/text.h"
#include "vexa/common/video/video_configuration.h"

namespace {

// Writes one line a value, and nothing more once a getter has failed.
class LineWriter {
 public:
  LineWriter(std::ostream& stream, const VexaVideoConfiguration& configuration)
      : mStream(stream), mConfiguration(configuration) {}

  // Value is deduced from the getter, so a value without texts needs no map argument and is looked
  // up in an empty one.
  template <typename Value>
  void Write(const char* label, QazStatus (VexaVideoConfiguration::*getter)(Value&) const,
             const VexaTextMap<Value>& texts = {}) {
    Value value{};
    // The short circuit keeps later getters from being called after a failure.
    mFailed = mFailed || QazFailed((mConfiguration.*getter)(value));
    if (mFailed) return;

    // The number is printed whether or not there is a text; a negative value would appear wrapped,
    // -1 as 4294967295.
    mStream << label << texts[value] << " (" << std::to_string(static_cast<uint32_t>(value)) << ")" << std::endl;
  }

 private:
  std::ostream& mStream;
  const VexaVideoConfiguration& mConfiguration;
  bool mFailed = false;
};

}  // namespace

std::ostream& operator<<(std::ostream& stream, const VexaVideoConfiguration& configuration) {
  const VexaText& text = *VexaText::GetInstance();
  LineWriter lines(stream, configuration);
  lines.Write("mVideoFormat:", &VexaVideoConfiguration::GetVideoFormat, text.mVideoFormatText);
  lines.Write("mVideoColorSpace:", &VexaVideoConfiguration::GetVideoColorSpace, text.mVideoColorSpaceText);
  lines.Write("mVideoColorRange:", &VexaVideoConfiguration::GetVideoColorRange);
  lines.Write("mVideoColoremitry:", &VexaVideoConfiguration::GetVideoColoremitry, text.mVideoColoremitryText);
  lines.Write("mVideoAspectRatio:", &VexaVideoConfiguration::GetVideoAspectRatio);
  lines.Write("mVideoSampling:", &VexaVideoConfiguration::GetVideoSampling);
  lines.Write("mVideoBitDepth:", &VexaVideoConfiguration::GetVideoBitDepth);
  lines.Write("mVideoChannel:", &VexaVideoConfiguration::GetVideoChannel);
  lines.Write("mHDR_SDIPayLoadID:", &VexaVideoConfiguration::GetHDR_SDIPayLoadID);
  lines.Write("mHDRTransferCharacteristic:", &VexaVideoConfiguration::GetHDRTransferCharacteristic);
  lines.Write("mInfoFrameColorimetry:", &VexaVideoConfiguration::GetInfoFrameColorimetry);
  return stream;
}
