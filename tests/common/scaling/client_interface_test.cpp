// A client converts presets, filter types, element bases and rectangles into these objects implicitly.
#include <gmock/gmock.h>

#include "vexa/common/scaling/c763_state.h"
#include "vexa/common/scaling/scaler_element_dvr.h"
#include "vexa/common/scaling/xcv_filter.h"
#include "vexa/common/scaling/xcv_rect_2d.h"
#include "vexa/common/scaling/xcv_transform_2d.h"
#include "vexa/common/video/video_configuration.h"

namespace {

TEST(ScalingClient, BuildsEachObjectFromWhatItIsMadeOf) {
  const VexaC763State state = VEXA_C763Preset_525i_to_525p;
  VexaVideoConfiguration source;
  EXPECT_EQ(state.GetSourceVideoConfig(&source), QAZ_STATUS_SUCCESS);
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  source.GetVideoFormat(format);
  EXPECT_EQ(format, VEXA_VideoFormat_720x486i_2997);

  VexaXCVFilter filter = VEXA_XCV_DownscaleFilterType_Unity;
  uint32_t count = 0;
  double* coefficients = nullptr;
  EXPECT_EQ(filter.GetCoefficients(count, coefficients), QAZ_STATUS_SUCCESS);
  EXPECT_GT(count, 0u);

  const VexaXCVRect2D original(1, 2, 3, 4);
  const VexaXCVRect2D copy = &original;
  double x = 0;
  EXPECT_EQ(copy.GetMaxY(x), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(x, 4.0);

  const VexaXCVTransform2D identity = VEXA_XCV_TransformPreset_Identity;
  double h = 0;
  double v = 0;
  identity.GetScale(h, v);
  EXPECT_EQ(h, 1.0);

  const ScalerElementDvr element = 0x100u;
  EXPECT_EQ(element.GetRegisters()[0].reg, 0x100u);
}

}  // namespace
