/*
 * Checks point, rectangle and transform arithmetic against hand-computed numbers. The Values
 * overloads flatten a rectangle or a transform into four doubles, and Make builds a transform in
 * that same order, so one matcher can compare a whole object. A transform maps a coordinate as
 * scale times value plus position. Rectangles keep their corners in the order given, even when the
 * first lies right of or below the second.
 */
#include "vexa/common/scaling/xcv_transform_2d.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>

namespace {

using Point = VexaXCVPoint2D;
using Rect = VexaXCVRect2D;
using Transform = VexaXCVTransform2D;
using testing::ElementsAre;

std::array<double, 4> Values(const Rect& rect) {
  std::array<double, 4> v{};
  EXPECT_EQ(rect.Get(v[0], v[1], v[2], v[3]), QAZ_STATUS_SUCCESS);
  return v;
}

std::array<double, 4> Values(const Transform& transform) {
  std::array<double, 4> v{};
  transform.GetScale(v[0], v[1]);
  transform.GetPosition(v[2], v[3]);
  return v;
}

Transform Make(double hScale, double vScale, double hPosition, double vPosition) {
  Transform transform;
  transform.SetScale(hScale, vScale);
  transform.SetPosition(hPosition, vPosition);
  return transform;
}

TEST(XCVRect, MeasuresCornersInEitherOrder) {
  EXPECT_THAT(Values(Rect()), ElementsAre(0, 0, 1, 1));
  for (const Rect& rect : {Rect(100, 50, 20, 10), Rect(Point(20, 10), Point(100, 50))}) {
    std::array<double, 6> v{};
    rect.GetWidth(v[0]);
    rect.GetHeight(v[1]);
    rect.GetMinX(v[2]);
    rect.GetMaxX(v[3]);
    rect.GetMinY(v[4]);
    rect.GetMaxY(v[5]);
    EXPECT_THAT(v, ElementsAre(80, 40, 20, 100, 10, 50));
    Point center;
    rect.GetCenter(&center);
    EXPECT_EQ(std::pair(center.X(), center.Y()), std::pair(60.0, 30.0));
  }
  // In both lines the result is the second corner's coordinate: a comparison with NaN is false, so
  // 3 replaces a NaN in front of it, while a NaN in second place is returned.
  EXPECT_EQ(Rect(NAN, 0, 3, 0).minX(), 3);
  EXPECT_TRUE(std::isnan(Rect(0, 3, 0, NAN).maxY()));
}

TEST(XCVRect, CopiesMovesAndClips) {
  Rect rect;
  Point first;
  Point second;
  Rect(10, 10, 0, 0).Get(&first, &second);
  rect.SetPt0(&second);
  rect.SetPt1(&first);
  rect.AddOffset(5, -5);
  EXPECT_THAT(Values(Rect(&rect)), ElementsAre(5, -5, 15, 5));
  // The corners become (-10, 5) and (800, 600), so clipping has to move three of the four
  // coordinates.
  rect.AddOffset(-15, 10, 785, 595);
  const Rect picture(0, 0, 719, 575);
  rect.ClipRect(&picture);
  EXPECT_THAT(Values(rect), ElementsAre(0, 5, 719, 575));

  Rect(5, 10, 950, 20).Get(&rect);
  // The clip corners are used unsorted: x0 is max(5, 10) = 10 and x1 is min(950, 0) = 0, which
  // leaves a reversed rectangle.
  rect.ClipRect(Rect(10, 0, 0, 15));
  EXPECT_THAT(Values(rect), ElementsAre(10, 10, 0, 15));
}

TEST(XCVGeometry, RefusesNullPointers) {
  Point point(1, 2);
  Rect rect;
  Transform transform;
  Point* noPoint = nullptr;
  Rect* noRect = nullptr;
  EXPECT_THAT(
      (std::array{point.Set(noPoint), point.Get(noPoint), rect.Set(&point, noPoint), rect.Set(noRect),
                  rect.Get(&point, noPoint), rect.Get(noRect), rect.GetCenter(noPoint), rect.ClipRect(noRect),
                  transform.Append(nullptr), transform.Prepend(nullptr), transform.GetInverse(nullptr),
                  transform.Transform(&point, noPoint), transform.Transform(noRect, &rect),
                  transform.InverseTransform(&rect, noRect), transform.Concatenate(&transform, &transform, nullptr)}),
      testing::Each(QAZ_STATUS_NULL));
  // A call with one valid and one null pointer must not do half its work: rect.Get would have made
  // X 0, and rect.Set would have put (1, 2) in the first corner.
  EXPECT_EQ(point.X(), 1);
  EXPECT_THAT(Values(rect), ElementsAre(0, 0, 1, 1));
}

TEST(XCVTransform, LoadsPresetsAndIgnoresUnknownOnes) {
  Transform transform = Make(2, 3, 4, 5);
  for (const int preset : {0, 41, -1}) {
    EXPECT_EQ(transform.SetTransform(static_cast<VexaXCVTransformPreset>(preset)), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(Values(transform), ElementsAre(2, 3, 4, 5));
  }
  transform.Init(VEXA_XCV_TransformPreset_Up_14x9);
  // ElementsAre compares exactly, so the preset holds 1.16666667 itself and not 7/6. The old
  // position 4, 5 is reset as well.
  EXPECT_THAT(Values(transform), ElementsAre(0.875, 1.16666667, 0, 0));
  transform.Clear();
  EXPECT_EQ(transform, Transform(VEXA_XCV_TransformPreset_Identity));
  EXPECT_NE(transform, Transform(VEXA_XCV_TransformPreset_IdentityDownscale));
}

TEST(XCVTransform, Composes) {
  const Transform shift = Make(1, 1, 5, 5);
  Transform appended = Make(2, 2, 10, 0);
  Transform prepended = appended;
  // Appending shifts the result, 2x + 10 + 5 = 2x + 15; prepending shifts the input, 2(x + 5) + 10
  // = 2x + 20.
  appended.Append(&shift);
  prepended.Prepend(&shift);
  EXPECT_THAT(Values(appended), ElementsAre(2, 2, 15, 5));
  EXPECT_THAT(Values(prepended), ElementsAre(2, 2, 20, 10));

  const Transform first = Make(2, 3, 1, 1);
  Transform second = Make(0.5, 2, 4, -1);
  // The output is also the second input, so both inputs must be read before it is written: 1 * 0.5
  // + 4 = 4.5. The 5, 5 of shift takes no part.
  shift.Concatenate(&first, &second, &second);
  EXPECT_THAT(Values(second), ElementsAre(1, 6, 4.5, 1));
}

TEST(XCVTransform, MapsAndMapsBack) {
  Transform transform = Make(-2, 4, 10, -8);
  Rect rect(3, 5, 4, 6);
  EXPECT_EQ(transform.Transform(&rect, &rect), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(Values(rect), ElementsAre(4, 12, 2, 16));
  EXPECT_EQ(transform.InverseTransform(&rect, &rect), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(Values(rect), ElementsAre(3, 5, 4, 6));
  EXPECT_EQ(transform.Invert(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(Values(transform), ElementsAre(-0.5, 0.25, 5, 2));

  // A zero scale on either axis, negative zero included, has no inverse; the transform and the
  // output rectangle then keep their values.
  for (Transform flat : {Make(-0.0, 1, 2, 3), Make(1, 0, 2, 3)}) {
    EXPECT_EQ(flat.Invert(), QAZ_STATUS_FAIL);
    EXPECT_EQ(flat.GetHPosition(), 2);
    EXPECT_EQ(flat.InverseTransform(Rect(), rect), QAZ_STATUS_FAIL);
    EXPECT_THAT(Values(rect), ElementsAre(3, 5, 4, 6));
  }
}

}  // namespace
