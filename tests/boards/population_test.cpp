/*
 * Tests how WidgetRow entries become widgets on a virtual board. MapWidgets creates the instances,
 * NameWidgets then gives them their names, descriptions and offsets, and MapNamedWidgets does
 * both. The feature table holds just three keyers, so a row that asks for a fourth makes the
 * mapping fail.
 */
#include "vexa/boards/population.h"

#include "tests/support/widget_test.h"
#include "vexa/common/format.h"
#include "vexa/widgets/pipeline/simple_keyer_widget.h"

namespace vexa::test {
namespace {

// The base of 1000 is added to a keyer's own value, which gives 1064, 1128 and 1192 unless the row
// sets its base to none.
constexpr FeatureRow kFeatures[] = {
    {VEXA_Feature_VideoRegisterBase, {1000}},
    {VEXA_Feature_SimpleKeyerWidget, {64, 128, 192}},
};

constexpr VexaWidgetType kKeyer = VEXA_WidgetType_SimpleKeyer;

class Population : public BoardTest<kVirtual> {
 protected:
  Population() : BoardTest(kFeatures) {}

  // Reads from instance 0 up to the first one missing, so a gap would hide the keyers after it.
  std::vector<std::string> Keyers() {
    std::vector<std::string> lines;
    for (uint32_t i = 0; VexaWidget* widget = device.GetWidget(kKeyer, i); ++i) {
      std::string bus;
      widget->GetBus(bus);
      lines.push_back(Format("%s, %s, %u, %s", widget->GetWidgetName().c_str(), widget->GetDescription().c_str(),
                             widget->GetRegisterOffset(), bus.c_str()));
    }
    return lines;
  }
};

TEST_F(Population, CountsInstancesFromTheFeatureAndNamesThemAfterwards) {
  static constexpr const char* kWords[] = {"VP0"};
  // Counted(0, 2) covers instances 0 and 1, Counted(2) the rest, here only instance 2. Worded
  // starts with its first word at the row's first instance, hence VP0 for instance 2. The XCV
  // feature is not in the table, which gives no widget but no error either.
  static constexpr WidgetRow kRows[] = {
      {.type = kKeyer,
       .create = Create<VexaSimpleKeyerWidget>,
       .feature = VEXA_Feature_SimpleKeyerWidget,
       .instances = Counted(0, 2),
       .name = "Keyer",
       .description = Numbered("No. %u")},
      {.type = kKeyer,
       .create = Create<VexaSimpleKeyerWidget>,
       .feature = VEXA_Feature_SimpleKeyerWidget,
       .base = VEXA_Feature_None,
       .instances = Counted(2),
       .name = "Last",
       .description = Worded("In %s", kWords)},
      {.type = VEXA_WidgetType_XCV, .create = Create<VexaWidget>, .feature = VEXA_Feature_XCVWidget},
  };
  EXPECT_EQ(MapWidgets(device, kRows), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(Keyers(), testing::Each("Undefined name, Widget, 0, Main_Bus"));
  EXPECT_EQ(device.GetWidget(VEXA_WidgetType_XCV, 0), nullptr);

  NameWidgets(device, kRows);
  EXPECT_THAT(Keyers(), ElementsAre("Keyer, No. 1, 1064, Main_Bus", "Keyer, No. 2, 1128, Main_Bus",
                                    "Last, In VP0, 192, Main_Bus"));
}

TEST_F(Population, StopsAtTheFirstWidgetThatTheTableLacks) {
  // Instance 3 has no offset, so mapping ends before the XCV row, yet the three keyers made
  // earlier keep their names. The bus list covers two instances; the third stays on Main_Bus.
  static constexpr WidgetRow kRows[] = {
      {.type = kKeyer,
       .create = Create<VexaSimpleKeyerWidget>,
       .feature = VEXA_Feature_SimpleKeyerWidget,
       .instances = Exactly(4),
       .name = "Keyer",
       .description = "Keys",
       .buses = {"Bus_A", "Bus_B"}},
      {.type = VEXA_WidgetType_XCV, .create = Create<VexaWidget>, .instances = Exactly(1)},
  };
  EXPECT_EQ(MapNamedWidgets(device, kRows), QAZ_STATUS_NO_FEATURE);
  EXPECT_THAT(Keyers(),
              ElementsAre("Keyer, Keys, 1064, Bus_A", "Keyer, Keys, 1128, Bus_B", "Keyer, Keys, 1192, Main_Bus"));
  EXPECT_EQ(device.GetWidget(VEXA_WidgetType_XCV, 0), nullptr);
}

TEST_F(Population, CreatesRowsThatShareTheirPassesInstanceByInstance) {
  // The rows run together, one instance of each per pass. Keyers start at 1, so pass 0 makes keyer
  // 1, pass 1 keyer 2, and pass 2 asks for keyer 3, which the table lacks. By then the third
  // AudioIn exists, but the third XCV does not.
  static constexpr WidgetRow kRows[] = {
      {.type = VEXA_WidgetType_AudioIn,
       .create = Create<VexaWidget>,
       .instances = AsManyAs(VEXA_Feature_SimpleKeyerWidget)},
      {.type = kKeyer,
       .create = Create<VexaSimpleKeyerWidget>,
       .feature = VEXA_Feature_SimpleKeyerWidget,
       .instances = Counted(1),
       .inPassesOfPrevious = true},
      {.type = VEXA_WidgetType_XCV, .create = Create<VexaWidget>, .inPassesOfPrevious = true},
  };
  EXPECT_EQ(MapWidgets(device, kRows), QAZ_STATUS_NO_FEATURE);
  EXPECT_NE(device.GetWidget(VEXA_WidgetType_AudioIn, 2), nullptr);
  EXPECT_NE(device.GetWidget(kKeyer, 2), nullptr);
  EXPECT_NE(device.GetWidget(VEXA_WidgetType_XCV, 1), nullptr);
  EXPECT_EQ(device.GetWidget(VEXA_WidgetType_XCV, 2), nullptr);
}

}  // namespace
}  // namespace vexa::test
