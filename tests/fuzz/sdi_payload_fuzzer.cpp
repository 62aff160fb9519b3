// Any four bytes as an SDI payload identifier.

#include <cstddef>
#include <initializer_list>

#include "tests/fuzz/query.h"
#include "vexa/common/video/sdi_payload.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An identifier is exactly four bytes, so a shorter input is skipped and further bytes are
  // ignored.
  if (size < 4) return 0;

  using P = VexaSDIPayload;
  P payload;
  payload.SetPayloadID(data[0], data[1], data[2], data[3]);
  vexa::fuzz::Query(payload, &P::GetVPIDStandard, &P::GetVPIDFrameRate, &P::GetVPIDSampling, &P::GetVPIDBitDepth,
                    &P::GetVPIDChannel, &P::GetVPIDProgressivePicture, &P::GetVPIDProgressiveTransport,
                    &P::GetVPIDHorizontal2048, &P::GetVPIDAspect16x9, &P::GetNumberOfVPIDChannels);

  // What an input decodes, an output may be asked to send.
  VexaVideoConfiguration picture;
  VexaSDITransport transport;
  // Both statuses are dropped: if a conversion fails, the picture or transport goes on to
  // ConfigurePayload in whatever state it was left.
  payload.GetVideoConfiguration(&picture);
  payload.GetSDITransport(&transport);
  // The same payload is configured twice, so the second call starts from what the first one wrote.
  for (const bool multichannel : {false, true}) payload.ConfigurePayload(&picture, &transport, multichannel);
  return 0;
}
