// A client of the value classes, written against their documented interface: plain conversions, the types that a
// client declares its variables with, and the members that a derived class reaches.
#include <gmock/gmock.h>

#include <vector>

#include "vexa/common/audio/audio_buffer_configuration.h"
#include "vexa/common/audio/audio_configuration.h"
#include "vexa/common/audio/ring_buffer_configuration.h"
#include "vexa/common/color/csc_matrix.h"
#include "vexa/common/color/lut_channel.h"
#include "vexa/common/color/video_lut.h"
#include "vexa/common/display/hdmi_configuration.h"
#include "vexa/common/display/vesa_configuration.h"
#include "vexa/common/scaling/scaler_crop.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/sdi_payload.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/common/video/video_transport.h"

namespace {

// Through a pointer to the class's own inequality, which answers the negation of its equality.
template <typename Value>
void ExpectInequality(const Value& one, const Value& other) {
  // Naming the member's address needs a declared operator!=. An inequality that the language
  // merely rewrites from operator== has no address and would not compile here.
  bool (Value::*differs)(const Value&) const = &Value::operator!=;
  EXPECT_FALSE((one.*differs)(one));
  EXPECT_TRUE((one.*differs)(other));
}

TEST(ClientInterface, LooksUpAPixelClockByItsUnsignedLongLongFraction) {
  // The pointer has to match the parameter types exactly. On platforms where uint64_t is unsigned
  // long, a function declared with uint64_t would not fit, although a direct call would convert
  // without complaint.
  VexaPixelRate (*lookUp)(unsigned long long, unsigned long long) = &VexaVideoFormatInfo::GetPixelRate;
  const unsigned long long scale = 148500000000ULL;
  const unsigned long long duration = 1001ULL;
  EXPECT_EQ(lookUp(scale, duration), VexaPixelRate{5});
  // With a duration of 1000 the same scale matches no known clock and gives 0. The scale itself is
  // above 2^32, so it needs the 64-bit parameter.
  EXPECT_EQ(lookUp(scale, 1000ULL), VexaPixelRate{0});
}

TEST(ClientInterface, MakesConfigurationsFromAFormatByPlainConversion) {
  // Initialization with an equals sign rules out explicit constructors, so marking one of the
  // constructors used in this test explicit would break the build.
  const VexaAudioConfiguration audio = VEXA_AudioFormat_8Channel_96kHz;
  VexaAudioFormat audioFormat = VEXA_AudioFormat_Unknown;
  EXPECT_EQ(audio.GetAudioFormat(audioFormat), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(audioFormat, VEXA_AudioFormat_8Channel_96kHz);

  const VexaVideoConfiguration picture = VEXA_VideoFormat_1920x1080p_2500;
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  EXPECT_EQ(picture.GetVideoFormat(format), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(format, VEXA_VideoFormat_1920x1080p_2500);

  const VexaVideoTransport fromFormat = VEXA_VideoFormat_1920x1080p_2500;
  // A transport can be made from a format, from a pointer to a configuration or from a
  // configuration itself. The comparison below requires the three routes to give the same result.
  const VexaVideoTransport fromPointer = &picture;
  const VexaVideoTransport fromReference = picture;
  EXPECT_TRUE(fromFormat == fromPointer && fromPointer == fromReference);

  const VexaInternalTransport internal = VEXA_VideoFormat_1920x1080p_2500;
  const VexaInternalTransport internalFromPointer = &picture;
  EXPECT_TRUE(internal == internalFromPointer);

  const VexaVesaConfiguration vesa = VEXA_VesaFormat_640x480_60;
  VexaVesaFormat vesaFormat = VEXA_VesaFormat_Unknown;
  EXPECT_EQ(vesa.GetVesaFormat(vesaFormat), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(vesaFormat, VEXA_VesaFormat_640x480_60);
}

TEST(ClientInterface, MakesAColourMatrixFromAPresetOrAnotherByPlainConversion) {
  const VexaCSCMatrix toYuv = VEXA_CSCMatrix_Preset_RGBFullToYUV709;
  EXPECT_EQ(toYuv.mPreset, VEXA_CSCMatrix_Preset_RGBFullToYUV709);
  EXPECT_FALSE(toYuv.IsUnityMatrix());
  // The pointer form copies the preset along with the coefficients, so the copy still knows where
  // its values came from.
  const VexaCSCMatrix copy = &toYuv;
  EXPECT_TRUE(copy == toYuv);
  EXPECT_EQ(copy.mPreset, VEXA_CSCMatrix_Preset_RGBFullToYUV709);
}

// Stands for a client's subclass: it inherits the constructors, including the one that takes a
// pointer, and reads the entry count directly from the base class.
struct CountedLut : VexaVideoLut {
  using VexaVideoLut::VexaVideoLut;
  uint32_t Entries() const { return mNumEntries; }
};

TEST(ClientInterface, CopiesALutFromAPointerAndCountsItsEntries) {
  VexaVideoLut source;
  // The first argument is the highest index, not the count, so 1023 yields 1024 entries. The copy
  // below depends on this, hence the assertion that stops the test.
  ASSERT_EQ(source.Init(1023, 0), QAZ_STATUS_SUCCESS);
  const CountedLut copy = &source;
  EXPECT_EQ(copy.Entries(), 1024u);
  // A null source is allowed and gives an empty table. The cast gives the null pointer the type
  // that the constructor expects.
  const CountedLut empty = static_cast<const VexaVideoLut*>(nullptr);
  EXPECT_EQ(empty.Entries(), 0u);
}

TEST(ClientInterface, ReadiesTheCadenceTablesThroughAnObjectAsOftenAsItLikes) {
  // The pointer type requires a non-static member, although the flag checked below belongs to the
  // class and is shared by its objects. The second call must do no harm.
  void (VexaAudioBufferConfiguration::*ready)() = &VexaAudioBufferConfiguration::InitializeCadenceTables;
  VexaAudioBufferConfiguration buffer(VEXA_AudioFormat_16Channel_48kHz, VEXA_SampleFormat_1Sample_32Bit);
  (buffer.*ready)();
  (buffer.*ready)();
  EXPECT_TRUE(VexaAudioBufferConfiguration::cCadenceInit);
  uint32_t bytes = 0;
  EXPECT_EQ(buffer.GetMaxBytesPerCadenceFrame(VEXA_VideoRate_2997, bytes), QAZ_STATUS_SUCCESS);
  // The largest cadence entry at this rate is 1602 samples, and 16 channels of 4 bytes make 64
  // bytes a sample: 1602 * 64 = 102528.
  EXPECT_EQ(bytes, 102528u);
}

TEST(ClientInterface, ReadsACadenceAsSignedWordsOfLengthMaximumAndEntries) {
  const VexaAudioBufferConfiguration config(VEXA_AudioFormat_16Channel_48kHz, VEXA_SampleFormat_1Sample_32Bit);
  const int32_t* s = config.GetCadenceTable(VEXA_VideoRate_2997);
  ASSERT_NE(s, nullptr);
  const int n = s[0];
  // Word 0 is the number of entries and word 1 their maximum, so the table is n + 2 words long.
  // The five entries add up to 8008 samples, which is 48000 * 5 * 1001 / 30000.
  EXPECT_EQ(std::vector<int32_t>(s, s + 2 + n), (std::vector<int32_t>{5, 1602, 1602, 1601, 1602, 1601, 1602}));

  const VexaAudioBufferConfiguration quads(VEXA_AudioFormat_8Channel_48kHz, VEXA_SampleFormat_4Sample_24Bit);
  s = quads.GetCadenceTable(VEXA_VideoRate_11988);
  ASSERT_NE(s, nullptr);
  // Samples come in groups of four here, so the entries are multiples of 4. One entry of 404 and
  // nine of 400 give the 4004 samples that ten frames need.
  EXPECT_EQ(std::vector<int32_t>(s, s + 12),
            (std::vector<int32_t>{10, 404, 400, 404, 400, 400, 400, 400, 400, 400, 400, 400}));
  // An unknown rate or an unsupported channel count gives a null pointer, so a caller has to test
  // the result before reading the length.
  EXPECT_EQ(quads.GetCadenceTable(VexaVideoRate{18}), nullptr);
  EXPECT_EQ(VexaAudioBufferConfiguration(VEXA_AudioFormat_2Channel_48kHz, VEXA_SampleFormat_1Sample_32Bit)
                .GetCadenceTable(VEXA_VideoRate_2500),
            nullptr);
}

TEST(ClientInterface, AlignsALongLongSamplePosition) {
  // The parameter is long long and not int64_t, which are different types on some platforms, and
  // the pointer type tells them apart.
  int64_t (VexaRingBufferConfiguration::*align)(long long) const = &VexaRingBufferConfiguration::SampleAlign;
  const VexaRingBufferConfiguration ring(VEXA_AudioFormat_16Channel_48kHz, VEXA_SampleFormat_1Sample_32Bit);
  const long long position = -130LL;
  // Sixteen channels of 4 bytes make a step of 64, and rounding goes toward zero: -130 becomes -2
  // * 64 = -128. No ring size is needed for this.
  EXPECT_EQ((ring.*align)(position), -128);
}

TEST(ClientInterface, ComparesTheValueClassesThroughTheirInequality) {
  ExpectInequality(VexaVideoConfiguration(VEXA_VideoFormat_1920x1080p_2500),
                   VexaVideoConfiguration(VEXA_VideoFormat_1920x1080p_5000));
  ExpectInequality(VexaVideoTransport(VEXA_VideoFormat_1920x1080p_2500),
                   VexaVideoTransport(VEXA_VideoFormat_1280x720p_5000));
  ExpectInequality(VexaInternalTransport(VEXA_VideoFormat_1920x1080p_2500),
                   VexaInternalTransport(VEXA_VideoFormat_1280x720p_5000));
  // These two differ in their link alone, so the comparison has to include it.
  ExpectInequality(
      VexaSDITransport(VEXA_VideoFormat_1920x1080p_2500, VEXA_TransportMap_3Ga_HighRate, VEXA_TransportLink_1),
      VexaSDITransport(VEXA_VideoFormat_1920x1080p_2500, VEXA_TransportMap_3Ga_HighRate, VEXA_TransportLink_2));
  VexaSDIPayload payload;
  EXPECT_EQ(payload.SetPayloadID(0x89CA0001u), QAZ_STATUS_SUCCESS);
  ExpectInequality(payload, VexaSDIPayload());
  ExpectInequality(VexaAudioConfiguration(VEXA_AudioFormat_8Channel_96kHz),
                   VexaAudioConfiguration(VEXA_AudioFormat_Unknown));
  ExpectInequality(VexaCSCMatrix(VEXA_CSCMatrix_Preset_RGBFullToYUV709), VexaCSCMatrix(VEXA_CSCMatrix_Preset_Unity));
  VexaLUTChannel darker;
  const VexaLUTData gamma{.gamma = 2.2};
  // The other channel keeps its default data, so the gamma is the single setting that can make the
  // two differ.
  darker.SetData(&gamma);
  ExpectInequality(darker, VexaLUTChannel());
  VexaHDMIConfiguration hdmi;
  EXPECT_EQ(hdmi.SetVideoFormat(VEXA_VideoFormat_1920x1080p_2500), QAZ_STATUS_SUCCESS);
  ExpectInequality(hdmi, VexaHDMIConfiguration());
  // Designated initializers need the crop to remain an aggregate, so giving it a constructor would
  // break this line. The members left out take their defaults.
  ExpectInequality(VexaScalerCrop{.right = 1919.5}, VexaScalerCrop{});
}

}  // namespace
