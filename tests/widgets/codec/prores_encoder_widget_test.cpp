/*
 * Tests the ProRes encoder widget on a simulated board, covering both halves of its setup: the
 * coder, programmed from a codec configuration, and the colour conversion in front of it,
 * programmed from a description of the input picture. The second depends on the first, because the
 * configured quality decides the sampling the conversion must deliver, so tests call Configure
 * before SetInput. Both share the configuration stored from kStored on, where the input replaces
 * the format but leaves the quality and ring alone. The remaining tests cover field access,
 * enumeration codes, matrix conversion, failed reads and sequence tasks.
 */
#include "vexa/widgets/codec/prores_encoder_widget.h"

#include <cmath>
#include <functional>
#include <numeric>

#include "sim/models/prores_encoder.h"
#include "tests/widgets/codec/codec_test.h"
#include "vexa/common/color/csc_matrix.h"
#include "vexa/common/video/video_configuration.h"

namespace vexa::test {
namespace {

using Widget = VexaProResEncoderWidget;

constexpr uint32_t kBase = 196608;
constexpr uint32_t kControl = kBase + 1;
constexpr uint32_t kCscMode = kBase + 12;
// The stored configuration begins here with format, quality, ring address, frame size and frame
// number; the number of the matrix preset follows at offset 16.
constexpr uint32_t kStored = 0x8000000 + 5056;

class ProResEncoder : public WidgetTest<Widget, kDunmo, 1> {
 protected:
  QazStatus Configure(VexaVideoFormat format, VexaProResQuality quality = VEXA_ProResQuality_HQ) {
    auto configuration = MakeRing<VexaProResCodecConfiguration>(format, quality, 0x100000, 0x2000, 2);
    return widget.SetConfiguration(&configuration);
  }

  // The defaults describe a 4:4:4 picture in SMPTE range, so a caller that passes just a format
  // and colour space still gives a complete description.
  QazStatus SetInput(VexaVideoFormat format, VexaVideoColorSpace space,
                     VexaVideoSampling sampling = VEXA_VideoSampling_444,
                     VexaVideoColorRange range = VEXA_VideoColorRange_SMPTE) {
    VexaVideoConfiguration picture(format);
    picture.SetVideoColorSpace(space);
    picture.SetVideoSampling(sampling);
    picture.SetVideoColorRange(range);
    return widget.SetInputVideoConfiguration(&picture);
  }

  // The enumerators from 1 on must have these words. The next is refused, and so is the word `unused`. std::invoke,
  // as GCC's vptr check misreads `(widget.*member)(...)` on a fixture's member.
  template <typename Enum>
  void ExpectCodes(QazStatus (Widget::*set)(Enum), QazStatus (Widget::*get)(Enum&), uint32_t reg, const Words& words,
                   uint32_t unused = 0) {
    // Clearing the whole register lets the loop compare full words, without bits left by another
    // field.
    board.SetRegister(reg, 0);
    int32_t value = 1;
    for (const uint32_t word : words) {
      EXPECT_EQ(std::invoke(set, widget, static_cast<Enum>(value)), QAZ_STATUS_SUCCESS);
      EXPECT_EQ(board.Register(reg), word);
      // The enumerators are consecutive, so counting up from 1 visits them in step with the words;
      // after the loop, value is one past the last.
      EXPECT_EQ(Get(widget, get), value++);
    }
    EXPECT_EQ(std::invoke(set, widget, static_cast<Enum>(value)), QAZ_STATUS_BAD_PARAM);
    EXPECT_EQ(std::invoke(set, widget, Enum{}), QAZ_STATUS_BAD_PARAM);
    // Zero can mean that there is no unused word, because 0 is a valid code in each of the lists
    // passed in. The chroma filter edge mode needs this: its single bit has both values taken.
    if (unused == 0) return;
    Enum held{};
    // The setter can't produce this word, so it is planted directly to see the getter refuse a
    // code that has no enumerator.
    board.SetRegister(reg, unused);
    EXPECT_EQ(std::invoke(get, widget, held), QAZ_STATUS_FAIL);
  }
};

// The control word combines the codes tested in TranslatesEachEnumeration and ReachesEachField.
// For UHD at XQ, 0x251000 is the third video mode (0x200000), quality code 0x50000 and progressive
// (0x1000). Interlaced 486i at Proxy has just the lower-field-first flag 0x1000000, since the
// Proxy code is 0.
TEST_F(ProResEncoder, ProgramsTheWholeCoder) {
  const struct {
    VexaVideoFormat format;
    VexaProResQuality quality;
    bool progressive;
    Words controlWidthAndLastEngine;
    Words sizes;
  } cases[] = {
      {k486i,
       VEXA_ProResQuality_Proxy,
       false,
       {0x1000000, 720, 0},
       {52129, 58891, 224, HighLow(52, 264), HighLow(486, 720)}},
      {kUhd,
       VEXA_ProResQuality_XQ,
       true,
       {0x251000, 1920, 0x1E0F0011},
       {8241152, 9277440, 4050, HighLow(406, 2034), HighLow(2160, 3840)}},
      {k1080i,
       VEXA_ProResQuality_HQ,
       false,
       {0x30000, 1920, 0},
       {909172, 1023860, 1020, HighLow(178, 891), HighLow(1080, 1920)}},
  };
  for (const auto& [format, quality, progressive, words, sizes] : cases) {
    SCOPED_TRACE(format);
    EXPECT_EQ(Configure(format, quality), QAZ_STATUS_SUCCESS);
    // UHD programs a width of 1920, half its 3840, while the raster size in the last word stays
    // whole. Its fourth engine is in use; for the two interlaced rasters that engine's word is 0.
    EXPECT_EQ((Words{board.Register(kControl), board.Register(kBase + 11), board.Register(kBase + 10)}), words);
    // These words are the target and maximum frame sizes, the slice count, the average slice size
    // with a fifth of it, and the raster size. For 1080i, 909172 / 1020 slices gives 891 and 891 /
    // 5 gives 178, both rounded down.
    EXPECT_EQ(board.Registers(kBase + 26, 5), sizes);
    EXPECT_THAT(board.Registers(kBase + 64, 32),
                ElementsAreArray(VexaProResStandardInfo::GetHeaderQuantizationMatrix(quality), 32));
    // The encode matrix depends on whether the raster is progressive as well as on the quality;
    // the header matrix above is chosen by quality alone.
    EXPECT_THAT(board.Registers(kBase + 128, 64),
                ElementsAreArray(VexaProResStandardInfo::GetEncodeQuantizationMatrix(quality, progressive), 64));
  }
  // From here on the values belong to the last case, 1080i at HQ, so the order of the table
  // matters.
  EXPECT_EQ(board.Registers(kBase + 2, 3), (Words{0x104000, HighLow(1019, 0), 0x0F0F4001}));
  EXPECT_EQ(board.Registers(kStored, 5), (Words{19, 2, 0x100000, 0x2000, 2}));
  // Configuring the coder leaves the colour conversion untouched; that is set up by
  // SetInputVideoConfiguration.
  EXPECT_THAT(board.WrittenTo(kCscMode), IsEmpty());
}

TEST_F(ProResEncoder, TouchesNothingForWhatItRefuses) {
  ASSERT_EQ(Configure(k1080i), QAZ_STATUS_SUCCESS);
  // Configure has filled the log, so it must be emptied before the refusals can be shown to write
  // nothing.
  board.ClearLog();
  Words words(65);
  EXPECT_EQ(InitializeStatus<Widget>(4), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(Configure(VEXA_VideoFormat_1280x720p_2398), QAZ_STATUS_FAIL);
  EXPECT_EQ(SetInput(VEXA_VideoFormat_1280x720p_2398, VEXA_VideoColorSpace_Unknown), QAZ_STATUS_FAIL);
  EXPECT_EQ(SetInput(kUhd, VEXA_VideoColorSpace_Unknown), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(SetInput(kUhd, VEXA_VideoColorSpace_XYZ), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetInputVideoConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetHeaderQuantizationMatrix(nullptr, 32), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetEncodeQuantizationMatrix(nullptr, 64), QAZ_STATUS_NULL);
  // The matrices are taken only at their exact sizes, 32 and 64 words; one word fewer or more is
  // refused.
  EXPECT_EQ(widget.SetHeaderQuantizationMatrix(words.data(), 31), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.GetEncodeQuantizationMatrix(words.data(), 65), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.PrepareSequence(false, true, 4), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.Log(), IsEmpty());

  // An empty log can't show whether a refused call altered the widget's copy in memory. Updating
  // the frame number writes that copy out, and 19, the 1080i format, proves that neither the
  // refused 720p nor the UHD input got into it.
  EXPECT_EQ(widget.UpdateFrameBufferNumber(0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kStored), 19u) << "the working copy has kept its format";
}

// In the mode word the low digit is the input format, where RGB is 0 whatever its sampling, and
// the next digit is the output: 0x10 for 4:4:4 at the 444 and XQ qualities, 0x20 for 4:2:2
// otherwise. The RGB presets depend on range and on SD or HD. YUV that already suits the raster,
// 601 for SD and 709 for HD, gets preset 1; a mismatch gets 11 or 12.
TEST_F(ProResEncoder, ConvertsEachInputToWhatTheCoderTakes) {
  constexpr auto kRgb = VEXA_VideoColorSpace_RGB;
  constexpr auto k601 = VEXA_VideoColorSpace_YUV601;
  constexpr auto k709 = VEXA_VideoColorSpace_YUV709;
  constexpr auto k422 = VEXA_VideoSampling_422;
  constexpr auto k444 = VEXA_VideoSampling_444;
  constexpr auto kFull = VEXA_VideoColorRange_Full;
  constexpr auto kLegal = VEXA_VideoColorRange_SMPTE;
  constexpr auto k576i = VEXA_VideoFormat_720x576i_2500;
  const struct {
    VexaVideoFormat format;
    VexaVideoColorSpace space;
    VexaVideoSampling sampling;
    VexaVideoColorRange range;
    VexaProResQuality quality;
    uint32_t mode;
    uint32_t preset;
  } cases[] = {
      {k1080i, kRgb, k444, kFull, VEXA_ProResQuality_HQ, 0x120, 3},
      {k486i, kRgb, k422, kFull, VEXA_ProResQuality_444, 0x110, 4},
      {k1080i, kRgb, k444, kLegal, VEXA_ProResQuality_XQ, 0x110, 5},
      {k576i, kRgb, k444, kLegal, VEXA_ProResQuality_LT, 0x120, 6},
      {k1080i, k709, k422, kLegal, VEXA_ProResQuality_444, 0x112, 1},
      {k1080i, k709, k422, kLegal, VEXA_ProResQuality_Standard, 0x1000122, 1},
      {k486i, k601, k444, kLegal, VEXA_ProResQuality_XQ, 0x1000111, 1},
      {k486i, k601, k444, kFull, VEXA_ProResQuality_HQ, 0x121, 1},
      {k1080i, k601, k444, kLegal, VEXA_ProResQuality_444, 0x111, 11},
      {k486i, k709, k422, kLegal, VEXA_ProResQuality_Standard, 0x122, 12},
  };
  for (const auto& [format, space, sampling, range, quality, mode, preset] : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << mode << std::dec << ", preset " << preset);
    // UHD is configured each time so that the stored format has to change to the input's; the last
    // check of the loop sees that change.
    ASSERT_EQ(Configure(kUhd, quality), QAZ_STATUS_SUCCESS);
    // The fields start with values the results don't have: unused codes for both formats and the
    // filter, bypass on and the edge mode bit off. A field that SetInput forgot would show in the
    // word.
    board.SetRegister(kCscMode, 0x1003033);
    EXPECT_EQ(SetInput(format, space, sampling, range), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kCscMode), mode);
    EXPECT_EQ(board.Register(kStored + 16), preset);
    // Only preset 1 is the identity, recognised by a first coefficient of 1.0 (0x1000000) followed
    // by 0. It doesn't imply bypass: 709 input in 4:2:2 at the 444 quality has preset 1, but still
    // passes through the converter to become 4:4:4.
    EXPECT_EQ(board.Register(kBase + 15) == 0x1000000 && board.Register(kBase + 16) == 0, preset == 1);
    EXPECT_THAT(board.Registers(kStored, 5), ElementsAre(format, quality, 0x100000, 0x2000, 2));
  }
  board.SetLogging(false);
  ExpectEveryFailureReported([&] { return SetInput(k1080i, kRgb); }, StatusOne::kSucceeds);
}

TEST_F(ProResEncoder, TruncatesAndLimitsTheMatrix) {
  VexaCSCMatrix matrix(VEXA_CSCMatrix_Preset_YUV601ToYUV709);
  // Coefficients have 24 fraction bits, so 1.0 becomes 0x1000000, and they must lie from -4 to
  // just under 4. Hence 4.0 and 1e30 end at 0x3FFFFFF and -5.0 at 0xFC000000, while NAN becomes 0.
  // 1.99999999 tells truncation from rounding: it gives 0x1FFFFFF, not 0x2000000.
  matrix.mCoef = {{{1.0, 0.5, -1.0}, {4.0, -4.0, -5.0}, {1.99999999, 1e30, NAN}}};
  matrix.mPreOffset = {-1, 2, -3};
  matrix.mPostOffset = {4, -5, 6};
  // This is the only place where the matrix is written, so the register check below relies on the
  // calls made in here.
  ExpectEveryFailureReported([&] { return widget.SetCSCMatrix(matrix); }, StatusOne::kSucceeds);
  // Offsets are packed as signed 16-bit halves with the first in the low one: -1 and 2 make
  // 0x0002FFFF, and -3 stands alone as 0xFFFD.
  EXPECT_EQ(board.Registers(kBase + 13, 13), (Words{0x0002FFFF, 0xFFFD, 0x1000000, 0x800000, 0xFF000000, 0x3FFFFFF,
                                                    0xFC000000, 0xFC000000, 0x1FFFFFF, 0x3FFFFFF, 0, 0xFFFB0004, 6}));

  constexpr double kStep = 0x1p-24;
  // The expected matrix is restated as the registers hold it. Every value is now a multiple of 2
  // to the power -24, so the exact comparison after reading back is sound.
  matrix.mCoef = {{{1.0, 0.5, -1.0}, {4.0 - kStep, -4.0, -4.0}, {2.0 - kStep, 4.0 - kStep, 0.0}}};
  VexaCSCMatrix held;
  EXPECT_EQ(widget.GetCSCMatrix(held), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(held, matrix);
  // The preset survives the round trip even though the coefficients no longer match it.
  EXPECT_EQ(held.mPreset, VEXA_CSCMatrix_Preset_YUV601ToYUV709);
  ExpectEveryFailureReported([&] { return widget.GetCSCMatrix(held); }, StatusOne::kSucceeds);
}

TEST_F(ProResEncoder, TranslatesEachEnumeration) {
  ExpectCodes(&Widget::SetEncodeQuality, &Widget::GetEncodeQuality, kControl,
              {0x20000, 0x30000, 0x10000, 0, 0x40000, 0x50000}, 0x60000);
  ExpectCodes(&Widget::SetEncodeVideoMode, &Widget::GetEncodeVideoMode, kControl, {0, 0x100000, 0x200000}, 0x300000);
  ExpectCodes(&Widget::SetCSCInputPixelFormat, &Widget::GetCSCInputPixelFormat, kCscMode, {0, 1, 2}, 3);
  ExpectCodes(&Widget::SetCSCOutputPixelFormat, &Widget::GetCSCOutputPixelFormat, kCscMode, {0, 0x10, 0x20}, 0x30);
  ExpectCodes(&Widget::SetCSCChromaFilter, &Widget::GetCSCChromaFilter, kCscMode, {0, 0x1000, 0x2000}, 0x3000);
  ExpectCodes(&Widget::SetCSCChromaFilterEdgeMode, &Widget::GetCSCChromaFilterEdgeMode, kCscMode, {0, 0x100});
}

TEST_F(ProResEncoder, ReachesEachField) {
  ExpectFields<Widget, bool>(board, widget, kBase,
                             {
                                 {&Widget::SetEncodeEngineMemoryEnable, &Widget::GetEncodeEngineMemoryEnable, 1, 0x100},
                                 {&Widget::SetEncodeProgressive, &Widget::GetEncodeProgressive, 1, 0x1000},
                                 {&Widget::SetEncodeLowerFieldFirst, &Widget::GetEncodeLowerFieldFirst, 1, 0x1000000},
                                 {&Widget::SetCSCBypass, &Widget::GetCSCBypass, 12, 0x1000000},
                             });
  ExpectFields<Widget, uint32_t>(
      board, widget, kBase,
      {
          {&Widget::SetActiveWidth, &Widget::GetActiveWidth, 11, 0xFFF},
          {&Widget::SetTargetFrameSize, &Widget::GetTargetFrameSize, 26, 0xFFFFFF},
          {&Widget::SetMaximumFrameSize, &Widget::GetMaximumFrameSize, 27, 0xFFFFFF},
          {&Widget::SetNumSlices, &Widget::GetNumSlices, 28, 0x1FFF},
          {&Widget::SetAverageSliceSize, &Widget::GetAverageSliceSize, 29, 0xFFF},
          {&Widget::SetFifthAverageSliceSize, &Widget::GetFifthAverageSliceSize, 29, 0x3FF0000},
          {&Widget::SetFrameRasterHSize, &Widget::GetFrameRasterHSize, 30, 0x1FFF},
          {&Widget::SetFrameRasterVSize, &Widget::GetFrameRasterVSize, 30, 0xFFF0000},
          {&Widget::SetSDMFrameAddress, &Widget::GetSDMFrameAddress, 34, 0xFFFFFFFF},
      });

  Words stored(128);
  std::iota(stored.begin(), stored.end(), 1);
  // The planted words run from 1 to 128 over offsets 64 to 191, so each value tells which register
  // it came from.
  board.SetRegisters(kBase + 64, stored);
  Words read(96);
  EXPECT_EQ(widget.GetHeaderQuantizationMatrix(&read[0], 32), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetEncodeQuantizationMatrix(&read[32], 64), QAZ_STATUS_SUCCESS);
  // The header matrix fills offsets 64 to 95 and the encode matrix 128 to 191. Removing the 32
  // words between them leaves 1 to 32 and 65 to 128, which the two reads must return.
  stored.erase(stored.begin() + 32, stored.begin() + 64);
  EXPECT_EQ(read, stored);
}

// Unlike the decoder's getters, which pass a status of 1 on to the caller, these turn it into
// plain success. The calls are grouped by signature because a list of member pointers needs a
// single type; engine 3 is the last one.
TEST_F(ProResEncoder, TakesAFieldReadAnsweredOneAsSuccess) {
  using NumberGetter = QazStatus (Widget::*)(uint32_t&);
  using FlagGetter = QazStatus (Widget::*)(bool&);
  uint32_t number = 0;
  bool flag = false;
  auto quality = VEXA_ProResQuality_HQ;
  auto mode = VEXA_ProResEncoderVideoMode_Quad;
  auto format = VEXA_ProResEncoderCSCPixelFormat_YC422;
  auto filter = VEXA_ProResEncoderCSCChromaFilter_None;
  auto edge = VEXA_ProResEncoderCSCChromaFilterEdge_Extend;
  const NumberGetter numbers[] = {
      &Widget::GetWidgetRevision,        &Widget::GetAPIRevision,      &Widget::GetFrameBufferAddress,
      &Widget::GetSDMFrameAddress,       &Widget::GetActiveWidth,      &Widget::GetTargetFrameSize,
      &Widget::GetMaximumFrameSize,      &Widget::GetNumSlices,        &Widget::GetAverageSliceSize,
      &Widget::GetFifthAverageSliceSize, &Widget::GetFrameRasterHSize, &Widget::GetFrameRasterVSize,
      &Widget::GetEncodedFrameSize,
  };
  for (const auto get : numbers) {
    ExpectEveryFailureReported([&] { return (widget.*get)(number); }, StatusOne::kSucceeds);
  }
  const FlagGetter flags[] = {
      &Widget::GetEncodeEnable,      &Widget::GetBitstreamMemoryEnable, &Widget::GetEncodeEngineMemoryEnable,
      &Widget::GetEncodeProgressive, &Widget::GetEncodeLowerFieldFirst, &Widget::GetCSCBypass};
  for (const auto get : flags) {
    ExpectEveryFailureReported([&] { return (widget.*get)(flag); }, StatusOne::kSucceeds);
  }
  for (const auto get : {&Widget::GetDCTStartSlice, &Widget::GetDCTEndSlice, &Widget::GetDCTSliceLineIncrement,
                         &Widget::GetDCTSliceLinePitch, &Widget::GetDCTField1Repeats}) {
    ExpectEveryFailureReported([&] { return (widget.*get)(3, number); }, StatusOne::kSucceeds);
  }
  for (const auto get : {&Widget::GetDCTStartHalfSlice, &Widget::GetDCTEndHalfSlice, &Widget::GetDCTMemoryEnable}) {
    ExpectEveryFailureReported([&] { return (widget.*get)(3, flag); }, StatusOne::kSucceeds);
  }
  const std::function<QazStatus()> codes[] = {
      [&] { return widget.GetEncodeQuality(quality); },      [&] { return widget.GetEncodeVideoMode(mode); },
      [&] { return widget.GetCSCInputPixelFormat(format); }, [&] { return widget.GetCSCOutputPixelFormat(format); },
      [&] { return widget.GetCSCChromaFilter(filter); },     [&] { return widget.GetCSCChromaFilterEdgeMode(edge); },
  };
  for (const auto& read : codes) ExpectEveryFailureReported(read, StatusOne::kSucceeds);

  // What the driver gave, 0, is stored.
  board.SetRegisters(kBase, {0xFFFFFFFF, 0xFFFFFFFF});
  board.FailReads(kBase, sim::Failure::Status(QazStatus{1}));
  board.FailReads(kControl, sim::Failure::Status(QazStatus{1}));
  number = 7;
  flag = true;
  EXPECT_EQ(FirstFailureExact({widget.GetWidgetRevision(number), widget.GetEncodeProgressive(flag),
                               widget.GetEncodeQuality(quality)}),
            QAZ_STATUS_SUCCESS);
  EXPECT_EQ(number, 0u);
  EXPECT_FALSE(flag);
  EXPECT_EQ(quality, VEXA_ProResQuality_Proxy);
}

TEST_F(ProResEncoder, SelectsASourceForEachLink) {
  EXPECT_EQ(FirstFailure({widget.SetVideoSourceA(VEXA_VideoSource_SDIIn1),
                          widget.SetVideoSourceB(VEXA_VideoSource_ProResDecoderB),
                          widget.SetVideoSourceC(VEXA_VideoSource_ProResDecoderC),
                          widget.SetVideoSourceD(VEXA_VideoSource_ProResDecoderD)}),
            QAZ_STATUS_SUCCESS);
  // Link A sits in the lowest byte and D in the highest. Decoder B is 0x1A, the 26 named in the
  // register's layout.
  EXPECT_EQ(board.Register(kBase + 32), 0x1C1B1A40u);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSourceA), VEXA_VideoSource_SDIIn1);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSourceB), VEXA_VideoSource_ProResDecoderB);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSourceC), VEXA_VideoSource_ProResDecoderC);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSourceD), VEXA_VideoSource_ProResDecoderD);

  // Only success itself gives a source.
  ExpectReadAnsweredOneRefused(board, kBase + 32, widget, &Widget::GetVideoSourceC, VEXA_VideoSource_Unused);
  VexaVideoSource source = VEXA_VideoSource_Unused;
  // Source starts as unused, so finding decoder D afterwards shows that a successful read stored
  // it.
  ExpectEveryFailureReported([&] { return widget.GetVideoSourceD(source); }, StatusOne::kStops);
  EXPECT_EQ(source, VEXA_VideoSource_ProResDecoderD);
}

TEST_F(ProResEncoder, TellsItsCapabilities) {
  // A version word of 0 grants all three capabilities and reports no SDM memory; setting bit 28
  // below reverses both answers.
  board.Attach<sim::ProResEncoder>(kBase, 0);
  EXPECT_TRUE(widget.CanDoSD() && widget.CanDoHighFrameRate() && widget.CanDoQuadHD());
  EXPECT_EQ(Get(widget, &Widget::GetSDMMemorySize), 0u);
  board.SetRegister(kBase, 0x10000000);
  EXPECT_FALSE(widget.CanDoSD() || widget.CanDoHighFrameRate() || widget.CanDoQuadHD());
  EXPECT_EQ(Get(widget, &Widget::GetSDMMemorySize), 0x4800000u);
}

TEST_F(ProResEncoder, ReadsTheStatusWordAFrameAfterItsSlot) {
  ASSERT_EQ(Configure(k1080i), QAZ_STATUS_SUCCESS);
  // The planted result stands in for the word a sequence run would bring back; setting up the
  // tasks must not erase it.
  _VexaRegSequenceTask tasks[2] = {{}, {.taskResult = 0xAB001234}};
  EXPECT_EQ(widget.InitializeSequenceTasks(3, 0, tasks), QAZ_STATUS_SUCCESS);
  // One slot takes two tasks: the first writes frame 3's address, 0x100000 + 3 * 0x2000 =
  // 0x106000, and the second reads the status word at offset 31.
  EXPECT_EQ(tasks[0], (_VexaRegSequenceTask{1, 0xFFFFFFFF, 0xFFFFFFFF, 1, kBase + 2, 0x106000, 0xFFFFFFFF, 0}));
  EXPECT_EQ(tasks[1],
            (_VexaRegSequenceTask{2, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, kBase + 31, 0, 0xFFFFFFFF, 0xAB001234}));

  // The words start at 1 so that the expected zeros must have been written by the call.
  Words words(4, 1);
  EXPECT_EQ(widget.ReadSequenceTasks(3, 0, words[0], words[1], words[2], words[3], tasks), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(words, (Words{0, 0, 0xAB001234, 0}));
  board.SetRegister(kBase + 31, 0xAB001234);
  // The task hands over the raw status word, whereas this getter drops the top byte and keeps the
  // size, 0x1234.
  EXPECT_EQ(Get(widget, &Widget::GetEncodedFrameSize), 0x1234u);
}

TEST_F(ProResEncoder, DescribesItsRegisters) {
  // The count is asserted before the loop so that a shorter table ends the test instead of being
  // indexed past its end. The first 33 registers have offsets equal to their index, which later
  // ones, such as the matrices from 64 on, do not.
  ASSERT_EQ(widget.GetNumberOfRegisters(), 38u);
  for (uint32_t i = 0; i <= 32; ++i) EXPECT_EQ(widget.GetRegister(i).GetRegisterOffset(), i);
  EXPECT_THAT(Layout(widget, "CSC Mode"),
              EndsWith("CSC ChromaFilterSelect[12:13]{0=Full,1=Simple,2=None} CSC Bypass[24]{0=Disable,1=Enable}"));
  EXPECT_EQ(Layout(widget, "CSC CoefficientC2"), "23: CSC CoefficientC2[0:26]");
  EXPECT_THAT(Layout(widget, "ProResEncoder InputSelect"),
              testing::ContainsRegex("SourceD.24:31.*26=Pro Res Decoder B"));
  // The preset number is a virtual register at offset 16, the one read through kStored + 16 above.
  EXPECT_EQ(Layout(widget, "CSCPresetNum"), "virtual 16:");
}

}  // namespace
}  // namespace vexa::test
