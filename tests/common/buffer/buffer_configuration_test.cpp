/*
 * Checks where pictures, channels and fields lie in a video buffer, and which words the buffer
 * classes save. Make builds a layout from plain numbers, Get turns a getter's output or its
 * failure into one number, and Words collects the saved state, so that a whole layout or state can
 * be compared as a single vector. The later tests cover frame, ancillary and histogram buffers,
 * including which values survive a change of format or size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "vexa/common/buffer/anc_buffer_configuration.h"
#include "vexa/common/buffer/frame_buffer_configuration.h"
#include "vexa/common/buffer/histogram_buffer_configuration.h"

namespace {

using Buffer = VexaVideoBufferConfiguration;
using Numbers = std::vector<int64_t>;

// Has to equal the failure status of the getters, because Get returns that status in place of a
// value.
constexpr int64_t kFails = -2;

// The value, or the status of a getter that fails, which must leave its output alone.
template <typename Object, typename Class, typename Value>
int64_t Get(const Object& object, QazStatus (Class::*getter)(Value&) const) {
  // The marker 77 shows whether a failing getter wrote to its output. Class is deduced apart from
  // Object, so a getter named through the base class also works on a derived object.
  auto value = Value(77);
  const QazStatus status = (object.*getter)(value);
  if (status == QAZ_STATUS_SUCCESS) return value;
  EXPECT_EQ(value, Value(77));
  return status;
}

Numbers Words(const VexaStateRegisterObject& object) {
  Numbers words;
  for (uint32_t i = 0; i < object.GetStateSize(); ++i) words.push_back(object.SaveState(i));
  return words;
}

Buffer Make(int format, int pixelFormat, int fieldFormat, int channel = 1) {
  // The formats go in through the constructor, which reports no status, so that a case such as
  // format 254, refused by SetVideoFormat, can still be built. The field format and channel must
  // be accepted.
  Buffer buffer{VexaVideoFormat(format), VexaPixelFormat(pixelFormat)};
  EXPECT_EQ(buffer.SetFieldFormat(VexaFieldFormat(fieldFormat)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(buffer.SetVideoChannel(VexaVideoChannel(channel)), QAZ_STATUS_SUCCESS);
  return buffer;
}

TEST(VideoBufferConfiguration, LaysOutThePicture) {
  // A 10-bit YCbCr line takes 8 bytes for 3 pixels, in steps of 128 bytes: 1280 pixels need 3414
  // bytes and get 27 * 128 = 3456, room for 1296 pixels and so a right fill of 16. Field 2 starts
  // one line down when the fields are interleaved, or at half the size, 5529600 / 2 = 2764800,
  // when they are stored apart. In the 486-line format the two offsets swap, and a progressive
  // picture has both at 0.
  const struct {
    int format, pixelFormat, fieldFormat;
    Numbers expected;  // Width, height, pitch, size, both field offsets, right fill, total width.
  } kCases[] = {
      {19, 1, 1, {1920, 1080, 5120, 5529600, 0, 5120, 0, 1920}},
      {19, 1, 2, {1920, 1080, 5120, 5529600, 0, 2764800, 0, 1920}},
      {4, 1, 1, {720, 486, 1920, 933120, 1920, 0, 0, 720}},
      {16, 1, 1, {1280, 720, 3456, 2488320, 0, 0, 16, 1296}},
      {59, 1, 2, {3840, 2160, 10240, 22118400, 0, 0, 0, 3840}},
      {129, 27, 1, {3860, 2178, 5148, 11212344, 0, 0, 1, 3861}},
      {198, 5, 1, {3840, 2160, 5120, 11059200, 0, 0, 4294964736, 1280}},  // Raw, so one component of three.
      {19, 18, 1, {1920, 1080, kFails, kFails, 0, kFails, kFails, kFails}},
      {254, 1, 1, Numbers(8, kFails)},
  };
  for (const auto& [format, pixelFormat, fieldFormat, expected] : kCases) {
    const Buffer b = Make(format, pixelFormat, fieldFormat);
    EXPECT_EQ((Numbers{Get(b, &Buffer::GetPictureWidth), Get(b, &Buffer::GetPictureHeight),
                       Get(b, &Buffer::GetPicturePitch), Get(b, &Buffer::GetPictureSize),
                       Get(b, &Buffer::GetPictureField1Offset), Get(b, &Buffer::GetPictureField2Offset),
                       Get(b, &Buffer::GetPictureRightFill), Get(b, &Buffer::GetPictureTotalWidth)}),
              expected)
        << format;
  }
}

// In the quad of format 59 a channel is a quarter of the picture. Channel 4 starts 1080 lines of
// 10240 bytes down and half a line across, 11059200 + 5120 = 11064320, and its pitch is doubled
// because it skips the lines of the other field. Formats that share out lines instead multiply the
// pitch by the number of channels: in format 197 it is 4 * 8192 = 32768, and channel 4 starts at 3
// * 8192 = 24576.
TEST(VideoBufferConfiguration, LaysOutEachChannel) {
  const struct {
    int format, pixelFormat, fieldFormat, channel;
    Numbers expected;  // Width, height, pitch, both field offsets, both fills, total width.
  } kCases[] = {
      // One channel.
      {19, 1, 0, 1, {1920, 1080, 5120, 0, 5120, 0, 0, 1920}},
      {19, 1, 1, 1, {1920, 1080, 10240, 0, 5120, 0, 0, 1920}},
      {19, 1, 2, 1, {1920, 1080, 5120, 0, 2764800, 0, 0, 1920}},
      {4, 1, 1, 1, {720, 486, 3840, 1920, 0, 0, 0, 720}},
      {16, 1, 1, 1, {1280, 720, 3456, 0, 0, 0, 16, 1296}},
      // Quad PsF, SID, and two channels of lines.
      {59, 1, 1, 1, {1920, 1080, 20480, 0, 10240, 0, 0, 1920}},
      {59, 1, 1, 2, {1920, 1080, 20480, 5120, 15360, 0, 0, 1920}},
      {59, 1, 1, 3, {1920, 1080, 20480, 11059200, 11069440, 0, 0, 1920}},
      {59, 1, 1, 4, {1920, 1080, 20480, 11064320, 11074560, 0, 0, 1920}},
      {89, 1, 1, 2, {1920, 1080, 10240, 10240, 0, 0, 0, 1920}},
      {89, 1, 1, 4, {1920, 1080, 10240, 11064320, 0, 0, 0, 1920}},
      {109, 1, 1, 2, {3840, 1080, 20480, 10240, 0, 0, 0, 3840}},
      // De-Bayer inputs.
      {129, 27, 1, 1, {1936, 1096, 5148, 10300, 0, 1, 1, 1938}},
      {129, 27, 1, 2, {1936, 1096, 5148, 12860, 0, 1, 1, 1938}},
      {129, 31, 1, 4, {1936, 1096, 5808, 6287136, 0, 4, 12, 1952}},
      {218, 28, 1, 2, {2048, 2160, 8192, 4096, 0, 0, 0, 2048}},
      // Framers and sensors.
      {119, 28, 1, 2, {3860, 1089, 15440, 7720, 16760120, 0, 0, 3860}},
      {228, 28, 1, 2, {3840, 1080, 15360, 7680, 0, 0, 0, 3840}},
      {183, 28, 1, 0, {4096, 1080, 16384, 0, 0, 0, 0, 4096}},
      {197, 28, 1, 4, {4096, 768, 32768, 24576, 0, 0, 0, 4096}},
      // No cadence, or no format.
      {19, 18, 1, 1, {1920, 1080, kFails, kFails, kFails, 0, kFails, kFails}},
      {129, 35, 1, 2, {1936, 1096, kFails, kFails, kFails, 1924, kFails, kFails}},
      {0, 1, 1, 1, {kFails, kFails, kFails, kFails, kFails, 0, kFails, kFails}},
  };
  for (const auto& [format, pixelFormat, fieldFormat, channel, expected] : kCases) {
    const Buffer b = Make(format, pixelFormat, fieldFormat, channel);
    EXPECT_EQ((Numbers{Get(b, &Buffer::GetChannelWidth), Get(b, &Buffer::GetChannelHeight),
                       Get(b, &Buffer::GetChannelPitch), Get(b, &Buffer::GetChannelField1Offset),
                       Get(b, &Buffer::GetChannelField2Offset), Get(b, &Buffer::GetChannelLeftFill),
                       Get(b, &Buffer::GetChannelRightFill), Get(b, &Buffer::GetChannelTotalWidth)}),
              expected)
        << format << " channel " << channel;
  }
}

TEST(VideoBufferConfiguration, DerivedValuesFollowAnOverride) {
  // The calls go through the base class, so they pass only if its getters ask the virtual pitch
  // instead of computing their own: 8192 * 1080 = 8847360 bytes, 8192 / 2 = 4096 pixels, and twice
  // the pitch for a channel with interleaved fields.
  struct Padded : Buffer {
    using Buffer::Buffer;
    QazStatus GetPicturePitch(int32_t& pitch) const override {
      pitch = 8192;
      return QAZ_STATUS_SUCCESS;
    }
  };
  const Padded padded(VEXA_VideoFormat_1920x1080i_2997, VEXA_PixelFormat_YCbCr8);
  EXPECT_EQ(Get(padded, &Buffer::GetPictureSize), 8847360);
  EXPECT_EQ(Get(padded, &Buffer::GetPictureTotalWidth), 4096);
  EXPECT_EQ(Get(padded, &Buffer::GetChannelPitch), 16384);
}

TEST(VideoBufferConfiguration, TakesItsColourSpaceFromBothFormats) {
  // The pixel format is the same in both lines, so the video format alone makes the difference
  // here.
  EXPECT_EQ(Get(Make(6, 1, 1), &Buffer::GetVideoColorSpace), 1);
  EXPECT_EQ(Get(Make(19, 1, 1), &Buffer::GetVideoColorSpace), 2);
}

TEST(VideoBufferConfiguration, RefusesValuesOutsideTheEnumerations) {
  // The refused values lie one above those held here, or below zero. The saved words at the end
  // prove that a refusal changes nothing.
  Buffer buffer = Make(253, 34, 2, 4);
  EXPECT_EQ(buffer.SetFrameFormat(VexaFrameFormat(3)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(buffer.SetVideoFormat(VexaVideoFormat(254)), QAZ_STATUS_FAIL);
  EXPECT_EQ(buffer.SetVideoFormat(VexaVideoFormat(-1)), QAZ_STATUS_FAIL);
  EXPECT_EQ(buffer.SetPixelFormat(VexaPixelFormat(35)), QAZ_STATUS_FAIL);
  EXPECT_EQ(buffer.SetFrameFormat(VexaFrameFormat(4)), QAZ_STATUS_FAIL);
  EXPECT_EQ(buffer.SetFieldFormat(VexaFieldFormat(3)), QAZ_STATUS_FAIL);
  EXPECT_EQ(buffer.SetVideoChannel(VexaVideoChannel(5)), QAZ_STATUS_FAIL);
  EXPECT_EQ(Words(buffer), (Numbers{253, 34, 3, 2, 4, 0, 0, 0}));
}

TEST(FrameBufferConfiguration, KeepsItsOwnWordsAfterThoseOfTheLayout) {
  VexaFrameBufferConfiguration frames(VEXA_VideoFormat_1920x1080i_2997, VEXA_PixelFormat_YCbCr10);
  frames.SetFrameBufferBaseAddress(0x8000);
  frames.SetFrameBufferNumber(3);
  frames.SetLevelBOutputEnable(true);
  frames.SetVideoChannel(VEXA_VideoChannel_2);
  // The first eight words belong to the layout. The size in word 9 was not set by hand:
  // construction derived it as 5120 * 1080 = 5529600.
  EXPECT_EQ(Words(frames), (Numbers{19, 1, 1, 1, 2, 0, 0, 0, 0x8000, 5529600, 3, 1, 0, 0, 0, 0}));
  EXPECT_EQ(frames.GetFrameNumberRegOffset(), 10u);

  frames.SetDefaultFormat(VEXA_VideoFormat_720x486i_2997, VEXA_PixelFormat_YCbCr8);
  // Going back to defaults resets the channel to 1 but leaves the address, size, number and level
  // B words as they were, so the size still belongs to the earlier format.
  EXPECT_EQ(Words(frames), (Numbers{4, 2, 1, 1, 1, 0, 0, 0, 0x8000, 5529600, 3, 1, 0, 0, 0, 0}));
}

TEST(FrameBufferConfiguration, HasNoSizeWithoutAPitch) {
  const VexaFrameBufferConfiguration frames(VEXA_VideoFormat_1920x1080i_2997, VEXA_PixelFormat_PRORES);
  // The missing pitch is reported as a size of 0 with success, not as a failure.
  EXPECT_EQ(Get(frames, &VexaFrameBufferConfiguration::GetFrameBufferSize), 0);
}

TEST(AncBufferConfiguration, GivesEachUnsetFieldHalfTheBuffer) {
  using Anc = VexaAncBufferConfiguration;
  Anc anc;
  const auto fields = [&] {
    return Numbers{Get(anc, &Anc::GetField1Offset), Get(anc, &Anc::GetField1Size), Get(anc, &Anc::GetField2Offset),
                   Get(anc, &Anc::GetField2Size)};
  };
  anc.SetBufferSize(8193);
  // Integer division drops the odd byte: 8193 / 2 = 4096.
  EXPECT_EQ(fields(), (Numbers{0, 4096, 4096, 4096}));

  anc.SetField1Offset(16);
  anc.SetField2Offset(6000);
  anc.SetBufferSize(16384);
  EXPECT_EQ(fields(), (Numbers{16, 8192, 6000, 8192}));
  // The halves are worked out when read. The saved words keep 0xFFFFFFFF for a size that was not
  // set, which is why both sizes followed the new buffer size while the chosen offsets stayed.
  EXPECT_EQ(Words(anc), (Numbers{0, 16384, 0, 16, 0xFFFFFFFF, 6000, 0xFFFFFFFF, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(HistogramBufferConfiguration, SavesAddressSizeAndNumber) {
  VexaHistogramBufferConfiguration histogram;
  histogram.SetBufferBaseAddress(0x4000);
  histogram.SetBufferSize(512);
  histogram.SetBufferNumber(2);
  EXPECT_EQ(Words(histogram), (Numbers{0x4000, 512, 2, 0, 0, 0, 0, 0}));
}

}  // namespace
