/*
 * Keeps a rectangle as two opposite corners, stored in the order given and not sorted. Sizes and
 * extremes are therefore worked out on reading, with an absolute difference or a minimum and
 * maximum. Setters and getters for a single corner forward to the point, which also handles a null
 * pointer; the others test their pointers here before they touch anything.
 */
#include "vexa/common/scaling/xcv_rect_2d.h"

#include <algorithm>
#include <cmath>

#include "vexa/common/assign.h"
#include "vexa/common/status.h"

using vexa::Assign;

namespace {

// Unlike std::clamp, this takes bounds in the wrong order.
double Clip(double value, double lower, double upper) { return value < lower ? lower : std::min(value, upper); }

}  // namespace

// The status is dropped in both pointer constructors, so a null leaves the corners as they were
// default-built.
VexaXCVRect2D::VexaXCVRect2D(const VexaXCVPoint2D* pt0, const VexaXCVPoint2D* pt1) { VexaXCVRect2D::Set(pt0, pt1); }
VexaXCVRect2D::VexaXCVRect2D(const VexaXCVRect2D* rect) { VexaXCVRect2D::Set(rect); }

QazStatus VexaXCVRect2D::Set(double x0, double y0, double x1, double y1) { return Assign(*this, {x0, y0, x1, y1}); }

QazStatus VexaXCVRect2D::Set(const VexaXCVPoint2D& pt0, const VexaXCVPoint2D& pt1) { return Assign(*this, {pt0, pt1}); }

QazStatus VexaXCVRect2D::Set(const VexaXCVPoint2D* pt0, const VexaXCVPoint2D* pt1) {
  // Both pointers are tested before either corner is written, so a null cannot leave the rectangle
  // half changed.
  return pt0 && pt1 ? Set(*pt0, *pt1) : QAZ_STATUS_NULL;
}

QazStatus VexaXCVRect2D::Set(const VexaXCVRect2D& rect) { return Assign(*this, rect); }
QazStatus VexaXCVRect2D::Set(const VexaXCVRect2D* rect) { return rect ? Set(*rect) : QAZ_STATUS_NULL; }

QazStatus VexaXCVRect2D::SetPt0(double x, double y) { return mPt0.Set(x, y); }
QazStatus VexaXCVRect2D::SetPt0(const VexaXCVPoint2D& point) { return mPt0.Set(point); }
QazStatus VexaXCVRect2D::SetPt0(const VexaXCVPoint2D* point) { return mPt0.Set(point); }
QazStatus VexaXCVRect2D::SetPt1(double x, double y) { return mPt1.Set(x, y); }
QazStatus VexaXCVRect2D::SetPt1(const VexaXCVPoint2D& point) { return mPt1.Set(point); }
QazStatus VexaXCVRect2D::SetPt1(const VexaXCVPoint2D* point) { return mPt1.Set(point); }

QazStatus VexaXCVRect2D::Get(double& x0, double& y0, double& x1, double& y1) const {
  VEXA_TRY(mPt0.Get(x0, y0));
  return mPt1.Get(x1, y1);
}

QazStatus VexaXCVRect2D::Get(VexaXCVPoint2D& pt0, VexaXCVPoint2D& pt1) const {
  VEXA_TRY(mPt0.Get(pt0));
  return mPt1.Get(pt1);
}

QazStatus VexaXCVRect2D::Get(VexaXCVPoint2D* pt0, VexaXCVPoint2D* pt1) const {
  return pt0 && pt1 ? Get(*pt0, *pt1) : QAZ_STATUS_NULL;
}

// The copy is made by the target's own `Set`, in its pointer form, and its status is passed on.
QazStatus VexaXCVRect2D::Get(VexaXCVRect2D& rect) const { return rect.Set(this); }
QazStatus VexaXCVRect2D::Get(VexaXCVRect2D* rect) const { return rect ? Get(*rect) : QAZ_STATUS_NULL; }

QazStatus VexaXCVRect2D::GetPt0(double& x, double& y) const { return mPt0.Get(x, y); }
QazStatus VexaXCVRect2D::GetPt0(VexaXCVPoint2D& point) const { return mPt0.Get(point); }
QazStatus VexaXCVRect2D::GetPt0(VexaXCVPoint2D* point) const { return mPt0.Get(point); }
QazStatus VexaXCVRect2D::GetPt1(double& x, double& y) const { return mPt1.Get(x, y); }
QazStatus VexaXCVRect2D::GetPt1(VexaXCVPoint2D& point) const { return mPt1.Get(point); }
QazStatus VexaXCVRect2D::GetPt1(VexaXCVPoint2D* point) const { return mPt1.Get(point); }

QazStatus VexaXCVRect2D::GetWidth(double& size) const { return Assign(size, width()); }
// The corners may come in either order: x from 100 to 20 still gives a width of 80.
double VexaXCVRect2D::width() const { return std::abs(mPt1.mX - mPt0.mX); }
QazStatus VexaXCVRect2D::GetHeight(double& size) const { return Assign(size, height()); }
double VexaXCVRect2D::height() const { return std::abs(mPt1.mY - mPt0.mY); }

QazStatus VexaXCVRect2D::GetCenter(double& x, double& y) const {
  // The midpoint does not depend on the order of the corners; 0 and 1920 give 960.
  x = (mPt0.mX + mPt1.mX) / 2.0;
  y = (mPt0.mY + mPt1.mY) / 2.0;
  return QAZ_STATUS_SUCCESS;
}

// Writes straight into the point's fields, as a friend of its class, and not through its setters.
QazStatus VexaXCVRect2D::GetCenter(VexaXCVPoint2D& center) const { return GetCenter(center.mX, center.mY); }

QazStatus VexaXCVRect2D::GetCenter(VexaXCVPoint2D* center) const {
  return center ? GetCenter(*center) : QAZ_STATUS_NULL;
}

// Corner 1 comes first, so that it wins a tie and a comparison with a NaN.
QazStatus VexaXCVRect2D::GetMinX(double& x) const { return Assign(x, minX()); }
double VexaXCVRect2D::minX() const { return std::min(mPt1.mX, mPt0.mX); }
QazStatus VexaXCVRect2D::GetMaxX(double& x) const { return Assign(x, maxX()); }
double VexaXCVRect2D::maxX() const { return std::max(mPt1.mX, mPt0.mX); }
QazStatus VexaXCVRect2D::GetMinY(double& y) const { return Assign(y, minY()); }
double VexaXCVRect2D::minY() const { return std::min(mPt1.mY, mPt0.mY); }
QazStatus VexaXCVRect2D::GetMaxY(double& y) const { return Assign(y, maxY()); }
double VexaXCVRect2D::maxY() const { return std::max(mPt1.mY, mPt0.mY); }

// One offset for both corners moves the rectangle and keeps its size, apart from rounding. The
// qualified name ties the call to this class's version of the four-argument form.
QazStatus VexaXCVRect2D::AddOffset(double dx, double dy) { return VexaXCVRect2D::AddOffset(dx, dy, dx, dy); }

// Different offsets change the size as well: corners (0, 0) and (10, 10) with offsets (1, 1) and
// (3, 3) become (1, 1) and (13, 13), 12 wide.
QazStatus VexaXCVRect2D::AddOffset(double dx0, double dy0, double dx1, double dy1) {
  VEXA_TRY(mPt0.AddOffset(dx0, dy0));
  return mPt1.AddOffset(dx1, dy1);
}

// The clip's corner 0 serves as the lower bound and its corner 1 as the upper, without sorting, so
// pass a clip whose corner 0 has the smaller coordinates. This rectangle's own corners may be in
// either order.
QazStatus VexaXCVRect2D::ClipRect(const VexaXCVRect2D& clip) {
  for (VexaXCVPoint2D* corner : {&mPt0, &mPt1}) {
    // Each corner is clipped by itself, so a rectangle wholly outside collapses onto the edge and
    // is not reported as an error: x from 2000 to 2100 against 0 to 1920 gives 1920 twice, a width
    // of 0.
    corner->mX = Clip(corner->mX, clip.mPt0.mX, clip.mPt1.mX);
    corner->mY = Clip(corner->mY, clip.mPt0.mY, clip.mPt1.mY);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVRect2D::ClipRect(const VexaXCVRect2D* clip) { return clip ? ClipRect(*clip) : QAZ_STATUS_NULL; }
