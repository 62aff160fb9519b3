// Describes a video format, the SDI signal that carries it, and that signal's payload identifier.

#include <cstdio>
#include <cstdlib>

#include "vexa/vexa.h"

namespace {

void Check(QazStatus status, const char* action) {
  if (QazSucceeded(status)) return;
  std::fprintf(stderr, "Could not %s: status %d\n", action, status);
  std::exit(EXIT_FAILURE);
}

void DescribeSignal(VexaVideoFormat format, VexaTransportMap map) {
  const VexaText& text = *VexaText::GetInstance();

  const VexaVideoConfiguration picture(format);
  uint32_t width = 0;
  uint32_t height = 0;
  Check(picture.GetPictureWidth(width), "get the picture's width");
  Check(picture.GetPictureHeight(height), "get the picture's height");
  std::printf("Format     %s: %u x %u pixels, %u/%u frames a second\n", text.mVideoFormatText[format].c_str(), width,
              height, picture.GetVideoFrameRateScale(), picture.GetVideoFrameRateDuration());

  const VexaSDITransport transport(&picture, map, VEXA_TransportLink_1);
  uint32_t samples = 0;
  uint32_t lines = 0;
  Check(transport.GetVideoWidth(samples), "get the transport's line length");
  Check(transport.GetVideoHeight(lines), "get the transport's line count");
  std::printf("Transport  %s: %u lines of %u samples\n", text.mTransportMapText[map].c_str(), lines, samples);

  VexaSDIPayload payload;
  uint8_t id[4] = {};
  Check(payload.ConfigurePayload(&picture, &transport, false), "build the payload identifier");
  Check(payload.GetPayloadID(id[0], id[1], id[2], id[3]), "get the payload identifier");
  std::printf("Payload    %02X %02X %02X %02X\n", id[0], id[1], id[2], id[3]);
}

}  // namespace

int main() { DescribeSignal(VEXA_VideoFormat_1920x1080p_5994, VEXA_TransportMap_3Ga_HighRate); }
