#include <gtest/gtest.h>

#include "tests/support/bench.h"
#include "vexa/widgets/analog/analog_video_in_widget.h"
#include "vexa/widgets/analog/analog_video_out_widget.h"

namespace vexa::test {
namespace {

// A client places an analog block by the feature alone, as the constructor takes it.
TEST(AnalogClient, PlacesABlockByItsFeature) {
  Bench bench(kVelm);
  VexaAnalogVideoInWidget input = VEXA_Feature_AnalogVideoInVelmWidget;
  VexaAnalogVideoOutWidget output = VEXA_Feature_AnalogVideoOutVelmWidget;
  EXPECT_EQ(input.Initialize(bench.device.GetDeviceControl(), 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(output.Initialize(bench.device.GetDeviceControl(), 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(
      VexaAnalogVideoInWidget(VEXA_Feature_AnalogComponentInWidget).Initialize(bench.device.GetDeviceControl(), 0),
      QAZ_STATUS_NO_FEATURE);
}

}  // namespace
}  // namespace vexa::test
