/*
 * Drives the component, composite and combined analog outputs on simulated boards and compares the
 * DAC mode codes they leave in one control register with expected values. A caller hands over a
 * format and an output type; the widget looks up a mode, translates it to a register code and
 * writes it, or refuses before it writes. Reading back and verifying start from that register, so
 * a test sets a mode first and then asks about it. Small derived classes replace single virtual
 * methods to show how a status of 1, which is neither success nor a failure, travels through the
 * callers.
 */
#include <tuple>
#include <vector>

#include "tests/support/widget_test.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/analog/analog_component_out_widget.h"
#include "vexa/widgets/analog/analog_composite_out_widget.h"
#include "vexa/widgets/analog/analog_video_out_velm_widget.h"

namespace vexa::test {
namespace {

using Widget = VexaAnalogVideoOutWidget;
using ComponentOut = WidgetTest<VexaAnalogComponentOutWidget, kPelsk>;
using CompositeOut = WidgetTest<VexaAnalogCompositeOutWidget, kPelsk>;
using VelmOut = WidgetTest<VexaAnalogVideoOutVelmWidget, kVelm>;

// Register numbers of the control word. The last two are equal because they belong to different
// boards: the composite widget runs on one and the combined widget on the other.
constexpr uint32_t kComponent = 1024;
constexpr uint32_t kComposite = 896;
constexpr uint32_t kBoth = 896;

// Setting a mode and verifying it follow separate rules. 720p at 59.94 and at 60 with type 2 both
// write code 14, yet only the 60 row verifies; the 1080p rows write codes 15 to 17 and none of
// them verifies.
TEST_F(ComponentOut, SelectsMoreModesThanItVerifies) {
  const struct {
    VexaVideoFormat format;
    int32_t type;
    uint32_t code;
    bool verifies;
  } cases[] = {
      {VEXA_VideoFormat_720x486i_2997, 1, 0, true},      {VEXA_VideoFormat_720x486i_2997, 4, 3, true},
      {VEXA_VideoFormat_720x486i_2997, 6, 22, true},     {VEXA_VideoFormat_720x576i_2500, 2, 7, true},
      {VEXA_VideoFormat_720x576i_2500, 5, 24, true},     {VEXA_VideoFormat_1280x720p_5000, 2, 18, true},
      {VEXA_VideoFormat_1280x720p_5994, 1, 21, true},    {VEXA_VideoFormat_1280x720p_5994, 2, 14, false},
      {VEXA_VideoFormat_1280x720p_6000, 2, 14, true},    {VEXA_VideoFormat_1920x1080i_2500, 1, 20, true},
      {VEXA_VideoFormat_1920x1080i_2997, 2, 12, true},   {VEXA_VideoFormat_1920x1080psf_2400, 1, 10, true},
      {VEXA_VideoFormat_1920x1080psf_3000, 1, 9, false}, {VEXA_VideoFormat_1920x1080p_2398, 2, 15, false},
      {VEXA_VideoFormat_1920x1080p_2500, 2, 17, false},  {VEXA_VideoFormat_1920x1080p_3000, 2, 16, false},
  };
  for (const auto& [format, type, code, verifies] : cases) {
    SCOPED_TRACE(code);
    // Seeded with the opposite of the expected answer, so a verification that never writes ok
    // fails the row.
    bool ok = !verifies;
    EXPECT_EQ(widget.SetVideoFormat(format, VexaAnalogComponentOutType{type}), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kComponent), code);
    EXPECT_EQ(widget.VerifyForVideoFormat(format, VexaAnalogComponentOutType{type}, ok), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(ok, verifies);
    // In the rows that verified, ok is true at this point, so this call has to clear it for a type
    // that does not match the register.
    widget.VerifyForVideoFormat(format, VEXA_AnalogComponentOutType_Betacam, ok);
    EXPECT_FALSE(ok);
  }
}

// Two refusals are kept apart. A format with no component mode gives UNSUPPORTED, while a known
// format paired with a type that has no mode for it gives BAD_PARAM: 1080p at 23.98 is accepted
// with type 2 in the table above but not as RGB.
TEST_F(ComponentOut, RefusesWithoutAWrite) {
  constexpr auto kRgb = VEXA_AnalogComponentOutType_RGB;
  constexpr VexaAnalogComponentOutType kNoType{8};
  bool ok = true;
  EXPECT_EQ(InitializeStatus<VexaAnalogComponentOutWidget>(1), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_1920x1080psf_2500, kRgb), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_Unknown, kRgb), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_1920x1080p_2398, kRgb), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_720x486i_2997, kNoType), QAZ_STATUS_BAD_PARAM);
  // Modes end at 23, so 24 is the first number without a register code.
  EXPECT_EQ(widget.SetDACMode(VexaAnalogVideoOutDACMode{24}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetSourceConfiguration(nullptr, kRgb), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.VerifyForSourceConfiguration(nullptr, kRgb, ok), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Writes(), IsEmpty());

  // The lookup succeeds even for a type that SetVideoFormat refuses, and gives mode 0. Its status
  // alone therefore does not tell a caller that the pair is usable. The seed is another mode,
  // which proves that the 0 was written.
  auto mode = VEXA_AnalogVideoOutDACMode_Composite576i;
  EXPECT_EQ(widget.GetComponentDACModeForVideoFormat(VEXA_VideoFormat_720x486i_2997, kNoType, mode),
            QAZ_STATUS_SUCCESS);
  EXPECT_EQ(mode, 0);

  // When the register cannot be read, the transport failure is reported as an I/O error and ok
  // must not be left saying yes.
  board.FailRegister(kComponent, sim::Failure::Transport());
  EXPECT_EQ(widget.VerifyForVideoFormat(VEXA_VideoFormat_720x486i_2997, kRgb, ok), QAZ_STATUS_IO);
  EXPECT_FALSE(ok);
}

/// Records the modes that are translated through the slot, and answers verification as the test says.
class SlotsOfAComponentOut : public VexaAnalogComponentOutWidget {
 public:
  QazStatus TranslateToHardwareDACMode(VexaAnalogVideoOutDACMode mode, _VexaAnalogVideoOutRegister& code) override {
    // The mode is noted before the real translation runs, so the register still receives a genuine
    // code.
    translated.push_back(mode);
    return VexaAnalogComponentOutWidget::TranslateToHardwareDACMode(mode, code);
  }
  QazStatus VerifyForSourceConfiguration(const VexaVideoConfiguration*, VexaAnalogComponentOutType, bool& ok) override {
    // Claims a match whatever the picture is. Any false that the test sees must then come from
    // VerifyForVideoFormat, which calls this method and judges its status.
    ok = true;
    return verification;
  }
  std::vector<int32_t> translated;
  QazStatus verification = QAZ_STATUS_SUCCESS;
};

// The refused type 8 leaves no trace in the list, so the pair is checked before translation. The
// accepted format is translated once, from mode 10 to code 12.
TEST_F(ComponentOut, TranslatesOnlyAModeThatItWritesAndTrustsOnlyAnExactSuccessOfVerification) {
  auto& slots = Map<SlotsOfAComponentOut>();
  EXPECT_EQ(slots.SetVideoFormat(VEXA_VideoFormat_720x486i_2997, VexaAnalogComponentOutType{8}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(slots.SetVideoFormat(VEXA_VideoFormat_1920x1080i_2997, VEXA_AnalogComponentOutType_SMPTE),
            QAZ_STATUS_SUCCESS);
  EXPECT_THAT(slots.translated, ElementsAre(10));
  EXPECT_EQ(board.Register(kComponent), 12u);

  // The override's status is handed back unchanged, but its ok survives only with SUCCESS. A
  // status of 1 would pass a test for negative values, and it still turns ok to false.
  for (const auto& [answer, verified] :
       {std::pair{QAZ_STATUS_SUCCESS, true}, {QazStatus(1), false}, {QAZ_STATUS_FAIL, false}}) {
    slots.verification = answer;
    bool ok = !verified;
    EXPECT_EQ(slots.VerifyForVideoFormat(VEXA_VideoFormat_1920x1080i_2997, VEXA_AnalogComponentOutType_SMPTE, ok),
              answer);
    EXPECT_EQ(ok, verified);
  }
}

// The 25 Hz picture belongs to the integer rates, so bit 23 is set first and code 19 then goes
// into the low six bits. Each write is masked, which keeps the two steps from disturbing each
// other or the second DAC's field.
TEST_F(ComponentOut, TakesTheRateFamilyFromTheConfiguration) {
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080i_2500);
  const auto configure = [&] { return widget.SetSourceConfiguration(&picture, VEXA_AnalogComponentOutType_SMPTE); };
  EXPECT_EQ(configure(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kComponent, 1, 0x800000, 23), Write(kComponent, 19, 0x3F, 0)));
  // The rate write answered 1 goes on to the mode, whose write gives the answer.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne(configure), ElementsAre(2, 1));
}

// Codes 4 and 8 are gaps and 26 lies past the end; all three read as mode 0. Beyond both gaps a
// code is two above its mode, so 9 reads as 7 and 25 as 23. Code and mode must not be used
// interchangeably.
TEST_F(ComponentOut, ReadsAnUnusedCodeAsNoMode) {
  for (const auto& [code, mode] : {std::pair{4u, 0}, {8u, 0}, {26u, 0}, {9u, 7}, {25u, 23}}) {
    board.SetRegister(kComponent, code);
    EXPECT_EQ(Get(widget, &Widget::GetDACMode), mode);
  }
}

// Mode 7 becomes code 9 in bits 8 to 13, giving 0x900. Black and RGB add 0x20000 and 0x40000, the
// integer rate adds 0x800000, and the sum is 0x860900. The refused mode 24 between them leaves the
// 9 in place.
TEST_F(ComponentOut, CodesTheSecondDacAndKeepsEachSwitchInItsBit) {
  EXPECT_EQ(widget.SetDAC2Mode(VexaAnalogVideoOutDACMode{7}), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetDAC2Mode(VexaAnalogVideoOutDACMode{24}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetForceBlack(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetUseRGB(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetIntegerRate(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kComponent), 0x860900u);
  EXPECT_EQ(Get(widget, &Widget::GetDAC2Mode), 7);
  EXPECT_TRUE(Get(widget, &Widget::GetForceBlack));
  EXPECT_TRUE(Get(widget, &Widget::GetUseRGB));
  EXPECT_TRUE(Get(widget, &Widget::GetIntegerRate));

  // Clearing the rate takes away bit 23 alone, so 0x860900 becomes 0x060900.
  EXPECT_EQ(widget.SetIntegerRate(false), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(Get(widget, &Widget::GetIntegerRate));
  EXPECT_EQ(board.Register(kComponent), 0x060900u);
}

// For 486i the type picks the code, and the code alone gives the type back. 576i takes type 0 as
// well, writes code 24 with the integer rate bit, and reads back as type 5, so a round trip need
// not return the type that was passed.
TEST_F(CompositeOut, ReadsBackTheFormatAndTypeOfItsMode) {
  const struct {
    VexaVideoFormat format;
    int32_t type;
    uint32_t word;
    int32_t typeRead;
  } cases[] = {
      {VEXA_VideoFormat_720x486i_2997, 5, 23, 5},
      {VEXA_VideoFormat_720x486i_2997, 6, 22, 6},
      {VEXA_VideoFormat_720x486i_2997, 7, 25, 7},
      {VEXA_VideoFormat_720x576i_2500, 0, 0x800000 | 24, 5},
  };
  VexaVideoConfiguration found;
  VexaAnalogCompositeOutType type{};
  for (const auto& test : cases) {
    const VexaVideoConfiguration picture(test.format);
    EXPECT_EQ(widget.SetSourceConfiguration(&picture, VexaAnalogCompositeOutType{test.type}), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kComposite), test.word);
    EXPECT_EQ(widget.GetSourceConfiguration(&found, type), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(found, picture);
    EXPECT_EQ(type, test.typeRead);
  }

  // A component mode has no composite meaning. The read still succeeds, and it must replace the
  // 576i format and type 5 left over from the last row with zeros.
  widget.SetDACMode(VEXA_AnalogVideoOutDACMode_Component576iRGB);
  EXPECT_EQ(widget.GetSourceConfiguration(&found, type), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(Get(found, &VexaVideoConfiguration::GetVideoFormat), type), std::tuple(0, 0));
}

/// Answers each translation of a code with 1.
class TranslatesWithOne : public VexaAnalogCompositeOutWidget {
 public:
  // The real translation fills in the mode and only its status is replaced, so callers see a
  // correct mode together with a 1.
  QazStatus TranslateFromHardwareDACMode(_VexaAnalogVideoOutRegister code, VexaAnalogVideoOutDACMode& mode) override {
    std::ignore = VexaAnalogCompositeOutWidget::TranslateFromHardwareDACMode(code, mode);
    return QazStatus(1);
  }
};

// GetVideoFormat passes the 1 on and still delivers format and type. GetSourceConfiguration treats
// the same 1 as no failure, fills the configuration and answers SUCCESS.
TEST_F(CompositeOut, ReadsBackTheFormatWithTheAnswerOfItsMode) {
  auto& slots = Map<TranslatesWithOne>();
  board.SetRegister(kComposite, 25);
  auto format = VEXA_VideoFormat_Unknown;
  auto type = VEXA_AnalogCompositeOutType_None;
  EXPECT_EQ(slots.GetVideoFormat(format, type), QazStatus(1));
  EXPECT_EQ(std::tuple(format, type), std::tuple(VEXA_VideoFormat_720x486i_2997, VEXA_AnalogCompositeOutType_PALM));
  VexaVideoConfiguration found;
  EXPECT_EQ(slots.GetSourceConfiguration(&found, type), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(found, VexaVideoConfiguration(VEXA_VideoFormat_720x486i_2997));
}

// The whole log is empty, not just the writes: these refusals come before the register is even
// read.
TEST_F(CompositeOut, RefusesWithoutAnAccess) {
  auto type = VEXA_AnalogCompositeOutType_NoSetup;
  EXPECT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_1280x720p_5000, type), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_720x486i_2997, VexaAnalogCompositeOutType{1}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetSourceConfiguration(nullptr, type), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetSourceConfiguration(nullptr, type), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), IsEmpty());
}

// Composite uses the low six bits and component bits 8 to 13 of one word. PALM is code 25 or 0x19,
// 1080i is code 12 or 0x0C, and black adds 0x20000, which gives 0x20C19. Setting one signal must
// leave the other's code alone.
TEST_F(VelmOut, GivesEachSignalItsOwnDac) {
  const VexaVideoConfiguration sd(VEXA_VideoFormat_720x486i_2997);
  const VexaVideoConfiguration hd(VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_EQ(widget.SetSourceConfiguration_Composite(&sd, VEXA_AnalogCompositeOutType_PALM), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetSourceConfiguration_Component(&hd, VEXA_AnalogComponentOutType_SMPTE), QAZ_STATUS_SUCCESS);
  widget.SetForceBlack(true);
  EXPECT_EQ(board.Register(kBoth), 0x20C19u);
  widget.SetUseRGB(true);
  EXPECT_EQ(board.Register(kBoth), 0x60C19u);

  bool ok = false;
  // 29.97 was set, but 30 verifies too, because verification accepts both rates for the same mode.
  widget.VerifyForVideoFormat_Component(VEXA_VideoFormat_1920x1080i_3000, VEXA_AnalogComponentOutType_SMPTE, ok);
  EXPECT_TRUE(ok);
  VexaVideoConfiguration found;
  VexaAnalogCompositeOutType type{};
  EXPECT_EQ(widget.GetSourceConfiguration_Composite(&found, type), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(found, sd);
  EXPECT_EQ(type, 7);
}

// Type 1 has no composite mode for 486i and type 8 no component mode, so both are refused.
TEST_F(VelmOut, RefusesAn486iTypeWithoutAModeOnEitherDacWithoutAWrite) {
  bool ok = true;
  EXPECT_EQ(widget.SetVideoFormat_Composite(VEXA_VideoFormat_720x486i_2997, VexaAnalogCompositeOutType{1}),
            QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetVideoFormat_Component(VEXA_VideoFormat_720x486i_2997, VexaAnalogComponentOutType{8}),
            QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetSourceConfiguration_Composite(nullptr, VEXA_AnalogCompositeOutType_PALM), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetSourceConfiguration_Component(nullptr, VEXA_AnalogComponentOutType_SMPTE), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.VerifyForSourceConfiguration_Component(nullptr, VEXA_AnalogComponentOutType_SMPTE, ok),
            QAZ_STATUS_NULL);
  EXPECT_THAT(board.Writes(), IsEmpty());

  // The type that 486i refuses is accepted here, since 576i does not depend on it.
  EXPECT_EQ(widget.SetVideoFormat_Composite(VEXA_VideoFormat_720x576i_2500, VexaAnalogCompositeOutType{1}),
            QAZ_STATUS_SUCCESS);
}

/// Verifies every picture, answering 1.
class VerifiesWithOne : public VexaAnalogVideoOutVelmWidget {
 public:
  QazStatus VerifyForSourceConfiguration_Component(const VexaVideoConfiguration*, VexaAnalogComponentOutType,
                                                   bool& ok) override {
    // The yes given here has to be overruled by the caller, because the status beside it is not
    // SUCCESS.
    ok = true;
    return QazStatus(1);
  }
};

// The component path of the combined widget follows the same rule as the component widget: the 1
// is returned as it came, and ok ends up false.
TEST_F(VelmOut, TrustsOnlyAnExactSuccessOfTheComponentVerification) {
  bool ok = true;
  EXPECT_EQ(Map<VerifiesWithOne>().VerifyForVideoFormat_Component(VEXA_VideoFormat_1920x1080i_2997,
                                                                  VEXA_AnalogComponentOutType_SMPTE, ok),
            QazStatus(1));
  EXPECT_FALSE(ok);
}

// Component has the low byte of the input select register and composite the next one. Black is
// code 0, so selecting it for composite turns 0xFFFF into 0xFF. The component byte still holds
// 0xFF, which names no source and reads as FAIL until it is set too.
TEST_F(VelmOut, GivesEachSignalItsOwnSource) {
  board.SetRegister(kBoth + 63, 0xFFFF);
  EXPECT_EQ(widget.SetVideoSource_Composite(VEXA_VideoSource_Black), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBoth + 63), 0xFFu);
  VexaVideoSource source{};
  EXPECT_EQ(widget.GetVideoSource_Composite(source), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetVideoSource_Component(source), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetVideoSource_Component(VEXA_VideoSource_Black), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBoth + 63), 0u);
}

TEST_F(VelmOut, DescribesItsRegisters) {
  // The first field names 26 values, two more than the modes 0 to 23, in line with the two codes
  // that read as no mode.
  EXPECT_EQ(RegisterNamed(widget, "Control1").GetNumberOfEnumValues(0), 26u);
  EXPECT_THAT(Layout(widget, "Control1"),
              testing::HasSubstr("23=Composite480iNoSetup,25=Composite480iPALM,24=Composite576i} DAC2Mode[8:13] "));
  EXPECT_THAT(Layout(widget, "AnalogVideoOut InputXpt"), testing::EndsWith("6=Unused6} CompositeInputXptSel[8:15]"));
}

}  // namespace
}  // namespace vexa::test
