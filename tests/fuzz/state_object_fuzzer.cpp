// Any words restored into a state object, as another client of the device may have left them, and then everything that
// the object derives from them.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <sstream>

#include "tests/fuzz/query.h"
#include "vexa/common/audio/audio_configuration.h"
#include "vexa/common/audio/ring_buffer_configuration.h"
#include "vexa/common/buffer/anc_buffer_configuration.h"
#include "vexa/common/buffer/frame_buffer_configuration.h"
#include "vexa/common/buffer/histogram_buffer_configuration.h"
#include "vexa/common/codec/codec_configuration.h"
#include "vexa/common/color/lut_channel.h"
#include "vexa/common/display/display_id.h"
#include "vexa/common/display/hdmi_configuration.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/sdi_payload.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"

namespace {

using vexa::fuzz::Query;

// Half the words are small, since few large ones are members of an enumeration.
uint32_t NextWord(FuzzedDataProvider& input) {
  // An exhausted provider returns false and then 0, so a short input still fills each remaining
  // word, with zeros.
  return input.ConsumeBool() ? input.ConsumeIntegral<uint32_t>() : input.ConsumeIntegral<uint8_t>();
}

// Builds an object from input words, checks that its saved state survives a round trip, and
// returns it for the queries. The object needs a default constructor and the three state methods.
template <typename Object>
Object Restored(FuzzedDataProvider& input) {
  Object object;
  for (uint32_t word = 0; word < object.GetStateSize(); ++word) object.RestoreState(word, NextWord(input));
  // The index is arbitrary and mostly beyond the state, so the object must tolerate one that it
  // doesn't have. If it does exist, that word becomes 0 before the round trip.
  object.RestoreState(NextWord(input), 0);
  // The same for reading; the result doesn't matter.
  object.SaveState(NextWord(input));

  // Whatever the object made of the words, another client must rebuild the same from what it saves.
  Object copy;
  // Copies the saved words, not those of the input, since the object may have replaced a value
  // that it can't hold.
  for (uint32_t word = 0; word < object.GetStateSize(); ++word) copy.RestoreState(word, object.SaveState(word));
  // Compares in a second pass, once the copy has all its words, so that a word which depends on a
  // later one isn't judged too early.
  for (uint32_t word = 0; word < object.GetStateSize(); ++word) {
    if (copy.SaveState(word) != object.SaveState(word)) std::abort();
  }
  return object;
}

// Takes the base class, so that SDI and internal transports share one list of getters.
void QueryTiming(const VexaVideoTransport& transport) {
  using T = VexaVideoTransport;
  Query(transport, &T::GetVideoWidth, &T::GetActiveWidth, &T::GetVideoHeight, &T::GetActiveHeight,
        &T::GetField1ActiveLineStart, &T::GetField1ActiveLineEnd, &T::GetField2ActiveLineStart,
        &T::GetField2ActiveLineEnd, &T::GetField1BlankLineStart, &T::GetField1BlankLineEnd, &T::GetField2BlankLineStart,
        &T::GetField2BlankLineEnd, &T::GetFIDTransitionLineHigh, &T::GetFIDTransitionLineLow,
        &T::GetField1PayloadIDLine, &T::GetField2PayloadIDLine, &T::GetAlignmentLine, &T::GetField1SwitchingLine,
        &T::GetField2SwitchingLine, &T::GetVideoScan);
}

void FuzzSignal(FuzzedDataProvider& input) {
  using C = VexaVideoConfiguration;
  // Objects take their words from the input in the order of these calls. Changing the order gives
  // a new meaning to saved inputs.
  const auto picture = Restored<C>(input);
  Query(picture, &C::GetPictureWidth, &C::GetPictureHeight, &C::GetNumberOfVideoChannels, &C::GetVideoWidth,
        &C::GetVideoHeight, &C::GetVideoFrameRate, &C::GetVideoScan);
  // Only exercises the printing; the text is discarded with the temporary stream.
  std::ostringstream() << picture;

  const auto transport = Restored<VexaSDITransport>(input);
  QueryTiming(transport);
  Query(transport, &VexaSDITransport::GetNumberOfTransportLinks);
  // Picture and transport were restored independently, so they may contradict each other here,
  // which a matching pair from one payload would rarely do.
  VexaSDIPayload().ConfigurePayload(&picture, &transport, input.ConsumeBool());

  // Stays zero if the picture has no format to give, and the internal transport is then built from
  // that.
  VexaVideoFormat format{};
  picture.GetVideoFormat(format);
  // The temporary lives until QueryTiming returns, so the reference to it stays valid.
  QueryTiming(VexaInternalTransport(format, &transport));
}

void FuzzInternalTransport(FuzzedDataProvider& input) {
  // Here the internal transport comes straight from words, so it can hold states that the
  // constructor used in FuzzSignal may not produce.
  const auto transport = Restored<VexaInternalTransport>(input);
  QueryTiming(transport);
  Query(transport, &VexaInternalTransport::GetInternalWidth);
}

void FuzzFrameBuffer(FuzzedDataProvider& input) {
  using B = VexaFrameBufferConfiguration;
  // The words set sizes, offsets and fills independently of each other, so the derived getters
  // must cope with combinations that describe no real picture.
  const auto buffer = Restored<B>(input);
  Query(buffer, &B::GetPictureWidth, &B::GetPictureHeight, &B::GetPicturePitch, &B::GetPictureField1Offset,
        &B::GetPictureField2Offset, &B::GetPictureSize, &B::GetPictureLeftFill, &B::GetPictureRightFill,
        &B::GetPictureTotalWidth, &B::GetChannelWidth, &B::GetChannelHeight, &B::GetChannelPitch,
        &B::GetChannelField1Offset, &B::GetChannelField2Offset, &B::GetChannelLeftFill, &B::GetChannelRightFill,
        &B::GetChannelTotalWidth, &B::GetVideoColorSpace, &B::GetVideoSampling, &B::GetVideoBitDepth,
        &B::GetFrameBufferSize);
}

void FuzzAudio(FuzzedDataProvider& input) {
  const auto audio = Restored<VexaAudioConfiguration>(input);
  Query(audio, &VexaAudioConfiguration::GetAudioRate, &VexaAudioConfiguration::GetNumberOfAudioChannels);

  using R = VexaRingBufferConfiguration;
  const auto ring = Restored<R>(input);
  Query(ring, &R::GetBytesPerSingleSample, &R::GetBytesPerBufferSample, &R::GetSamplesPerInterleavedChannel,
        &R::GetBytesPerInterleavedChannel, &R::GetNumberOfInterleavedChannels, &R::GetBytesPerInterleavedChannels,
        &R::GetSampleResolution, &R::GetRingAlignSize, &R::GetCaptureAlignOffset);

  // Cast from any word, so the rate may be no enumerator at all. It is drawn once, so that both
  // cadence queries below see the same rate.
  const auto rate = static_cast<VexaVideoRate>(NextWord(input));
  uint32_t value = 0;
  // These queries take arguments besides their output, so they can't go through Query.
  ring.GetStreamAlignOffset(static_cast<VexaAudioStream>(NextWord(input)), value);
  ring.GetBytesPerCadenceFrame(rate, NextWord(input), value);
  ring.GetMaxBytesPerCadenceFrame(rate, value);
}

void FuzzAncBuffer(FuzzedDataProvider& input) {
  using A = VexaAncBufferConfiguration;
  // Any status is accepted from the four getters, as the fields may overlap or be empty.
  const auto buffer = Restored<A>(input);
  Query(buffer, &A::GetField1Offset, &A::GetField1Size, &A::GetField2Offset, &A::GetField2Size);
}

void FuzzLut(FuzzedDataProvider& input) {
  // Not const, unlike the objects above, as the table is built inside it. The checksum comes after
  // the table.
  auto channel = Restored<VexaLUTChannel>(input);
  channel.ConstructTable();
  channel.GenerateChecksum();
}

// These derive nothing from their words.
void FuzzPlainRecords(FuzzedDataProvider& input) {
  // The results are dropped: the round trip inside Restored is the whole test.
  Restored<VexaDisplayID>(input);
  Restored<VexaDNxcodecConfiguration>(input);
  Restored<VexaHDMIConfiguration>(input);
  Restored<VexaHistogramBufferConfiguration>(input);
  Restored<VexaProResCodecConfiguration>(input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  // The provider takes integers from the end of the input, so the last byte picks one of seven
  // functions: 9 gives 9 % 7 = 2, FuzzFrameBuffer. The bytes before it supply the words. An empty
  // input picks FuzzSignal.
  input.PickValueInArray(
      {FuzzSignal, FuzzInternalTransport, FuzzFrameBuffer, FuzzAudio, FuzzAncBuffer, FuzzLut, FuzzPlainRecords})(input);
  return 0;
}
