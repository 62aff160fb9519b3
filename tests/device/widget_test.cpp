/*
 * Checks the base widget on a simulated Gorrin board: its texts, the collaborators it needs, the
 * transfer of state objects through virtual registers, and the register descriptions that
 * subclasses build. A transfer asks the object its size and then moves one word per register from
 * the given start.
 */
#include "tests/support/widget_test.h"

#include <string>
#include <vector>

#include "vexa/common/video/video_transport.h"
#include "vexa/device/device_control.h"

namespace vexa::test {
namespace {

using WidgetBase = WidgetTest<VexaWidget, kGorrin>;

TEST_F(WidgetBase, KeepsItsTextsWhenGivenNull) {
  widget.SetName(nullptr);
  widget.SetDescription(nullptr);
  EXPECT_EQ(widget.GetWidgetName(), "Undefined name");
  EXPECT_EQ(widget.GetDescription(), "Widget");
  EXPECT_EQ(widget.GetDeviceName(), "Gorrin");
}

TEST_F(WidgetBase, NeedsEveryCollaborator) {
  // A device control that was never set up is not null, so it passes the first check and fails
  // with a different status.
  VexaDeviceControl empty;
  EXPECT_EQ(VexaWidget().Initialize(nullptr, 0), QAZ_STATUS_NULL);
  EXPECT_EQ(VexaWidget().Initialize(&empty, 0), QAZ_STATUS_FAIL);
}

TEST_F(WidgetBase, SharesAStateObjectThroughVirtualRegisters) {
  VexaVideoTransport stored(VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_EQ(widget.WriteVirtualState(&stored, 500), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Writes().size(), 8u);
  EXPECT_THAT(board.Registers(500, 2), ElementsAre(6, 6));

  VexaVideoTransport loaded;
  ExpectEveryFailureReported([&] { return widget.ReadVirtualState(&loaded, 500); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.WriteVirtualState(&stored, 500); }, StatusOne::kSucceeds);
  // The failures provoked above must leave both objects intact: a final match means that a good
  // read still restored the complete state.
  EXPECT_TRUE(loaded == stored);
  EXPECT_EQ(widget.ReadVirtualState(nullptr, 500), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.WriteVirtualState(nullptr, 500), QAZ_STATUS_NULL);
}

/// Records the calls that a transfer makes of it: "n" for the size, "s<i>" and "r<i>=<value>" for the words.
class RecordedState : public VexaStateRegisterObject {
 public:
  uint32_t GetStateSize() const override {
    calls.push_back("n");
    return 2;
  }
  uint32_t SaveState(uint32_t index) const override {
    calls.push_back("s" + std::to_string(index));
    return 0x10 + index;
  }
  void RestoreState(uint32_t index, uint32_t value) override {
    calls.push_back("r" + std::to_string(index) + "=" + std::to_string(value));
  }
  // Mutable because asking the size and saving a word are const calls that must still be recorded.
  mutable std::vector<std::string> calls;
};

TEST_F(WidgetBase, AsksAStateObjectItsSizeOnceAndThenEachWordInOrder) {
  RecordedState state;
  EXPECT_EQ(widget.WriteVirtualState(&state, 500), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(500, 2), ElementsAre(0x10, 0x11));
  EXPECT_EQ(widget.ReadVirtualState(&state, 500), QAZ_STATUS_SUCCESS);
  // The saved words 0x10 and 0x11 come back as 16 and 17. A second "n" between them shows that
  // each transfer asks the size for itself.
  EXPECT_THAT(state.calls, ElementsAre("n", "s0", "s1", "n", "r0=16", "r1=17"));
}

TEST_F(WidgetBase, RefusesDescriptionIndexesOutOfRange) {
  // Each add returns the new count, not an index, so the register just added is number 0 and index
  // 1 is already out of range.
  EXPECT_EQ(widget.AddRegister("A", nullptr, 0, 1, false, false, true, false), 1);
  EXPECT_EQ(widget.AddField(1, "F", "", 0, 4, VEXA_FieldType_Signed, VEXA_FieldDisplayPreference_Hex, 0), -4);
  EXPECT_EQ(widget.AddField(0, "F", "", 0, 4, VEXA_FieldType_Signed, VEXA_FieldDisplayPreference_Hex, 0), 1);
  EXPECT_EQ(widget.AddEnum(0, 1, "V", "", 3), -4);
  EXPECT_EQ(widget.AddEnum(1, 0, "V", "", 3), -4);
  EXPECT_EQ(widget.AddEnum(0, 0, "V", "", 3), 1);
  EXPECT_EQ(Layout(widget, "A"), "0: F[0:3]{3=V}");
  // Reading past the end yields an empty description instead of failing.
  EXPECT_EQ(widget.GetRegister(1).GetRegisterRange(), 0u);
  EXPECT_EQ(widget.GetRegister(0).GetEnumName(0, 1), "");
}

TEST_F(WidgetBase, NamesTheSourcesOfASelectField) {
  struct Selector : VexaWidget {
    // The field gives no value names itself; they are filled in from the sources of the board in
    // use, keyed by select value, so another board would give other names.
    QazStatus BuildRegisterIndex() override {
      constexpr Register kSelect{63, "Select"};
      Describe(kSelect, {kSelect.Bits(0, 7, "Source").VideoSources()});
      return QAZ_STATUS_SUCCESS;
    }
  };
  EXPECT_THAT(Layout(Map<Selector>(), "Select"), testing::StartsWith("63: Source[0:7]{0=Unused,1=Frame Buffer 1,"));
}

TEST(RegisterInfo, ConvertsAFieldAsASignedNumberOfItsWidth) {
  // The top bit of the field is its sign, even though the field is declared unsigned. In 4 bits
  // 0x8 becomes -8, while 0x17 has bit 3 clear and passes through as 23, upper bit included. The
  // significand divides by a power of two: 0xFF000000 is -16777216, and over 2^24 that is -1.0. A
  // size of 0 leaves the value as it is.
  const struct {
    uint32_t size, significand, raw, integer;
    double real;
  } cases[] = {
      {4, 0, 0x7, 7, 7.0},
      {4, 0, 0x8, 0xFFFFFFF8, -8.0},
      {4, 0, 0x17, 0x17, 23.0},
      {27, 24, 0x7000000, 0xFF000000, -1.0},
      {32, 1, 0xFFFFFFFF, 0xFFFFFFFF, -0.5},
      {0, 0, 0x80, 0x80, 128.0},
  };
  for (const auto& [size, significand, raw, integer, real] : cases) {
    VexaRegisterInfo info;
    info.AddFieldInfoToRegister("", "", 0, size, VEXA_FieldType_Unsigned, VEXA_FieldDisplayPreference_Hex, significand);
    EXPECT_EQ(info.ConvertFieldValueToInt(0, raw), integer);
    EXPECT_EQ(info.ConvertFieldValueToFloat(0, raw), real);
  }
}

}  // namespace
}  // namespace vexa::test
