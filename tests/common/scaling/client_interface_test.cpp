// A client converts presets, filter types, element bases and rectangles into these objects implicitly.
#include <gmock/gmock.h>

#include "vexa/common/scaling/c763_state.h"
#include "vexa/common/scaling/scaler_element_dvr.h"
#include "vexa/common/scaling/xcv_filter.h"
#include "vexa/common/scaling/xcv_rect_2d.h"
#include "vexa/common/scaling/xcv_state.h"
#include "vexa/common/scaling/xcv_transform_2d.h"
#include "vexa/common/video/video_configuration.h"

namespace {

TEST(ScalingClient, BuildsEachObjectFromWhatItIsMadeOf) {
  // Copy-initialisation with = compiles only while the constructor that takes the preset is not
  // explicit; the declarations of the same form below depend on that too.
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
  // Here the source is a pointer to another rectangle, and the fourth constructor argument, 4, has
  // to come back as the largest y.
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
  // The first register sits at the element base itself, with no offset added.
  EXPECT_EQ(element.GetRegisters()[0].reg, 0x100u);
}

TEST(ScalingClient, ComparesStatesAndTransformsThroughTheirInequality) {
  const VexaC763State fresh;
  const VexaC763State preset = VEXA_C763Preset_625i_to_625p;
  // Since C++20 a written != may be rewritten through operator==, so the member is called by its
  // address instead. Deducing auto needs a single overload, and the calls on const objects need a
  // const member.
  constexpr auto c763Differs = &VexaC763State::operator!=;
  EXPECT_TRUE((preset.*c763Differs)(fresh));
  EXPECT_FALSE((fresh.*c763Differs)(VexaC763State()));

  const VexaXCVTransform2D identity;
  VexaXCVTransform2D moved;
  moved.SetHPosition(0.5);
  constexpr auto transformDiffers = &VexaXCVTransform2D::operator!=;
  EXPECT_TRUE((moved.*transformDiffers)(identity));
  EXPECT_FALSE((identity.*transformDiffers)(VexaXCVTransform2D()));

  const VexaVideoConfiguration hd(VEXA_VideoFormat_1920x1080i_2997);
  const VexaXCVState one(&hd, &hd);
  VexaXCVState other(&hd, &hd);
  constexpr auto xcvDiffers = &VexaXCVState::operator!=;
  // Two states built separately from equal configurations must not differ, so the scale set next
  // is the sole cause of the inequality after it.
  EXPECT_FALSE((one.*xcvDiffers)(other));
  other.SetHScale(2.0);
  EXPECT_TRUE((one.*xcvDiffers)(other));
}

}  // namespace
