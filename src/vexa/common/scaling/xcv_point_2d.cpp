/*
 * Stores and hands out the two coordinates, reporting through a status. The pointer overloads test
 * for null and then call the reference overloads, which do the work.
 */
#include "vexa/common/scaling/xcv_point_2d.h"

#include "vexa/common/assign.h"

using vexa::Assign;

// Both coordinates are replaced together, without going through `SetX` or `SetY`.
QazStatus VexaXCVPoint2D::Set(double x, double y) { return Assign(*this, {x, y}); }
QazStatus VexaXCVPoint2D::Set(const VexaXCVPoint2D& point) { return Assign(*this, point); }
QazStatus VexaXCVPoint2D::Set(const VexaXCVPoint2D* point) { return point ? Set(*point) : QAZ_STATUS_NULL; }
QazStatus VexaXCVPoint2D::SetX(double x) { return Assign(mX, x); }
QazStatus VexaXCVPoint2D::SetY(double y) { return Assign(mY, y); }

QazStatus VexaXCVPoint2D::Get(double& x, double& y) const {
  x = mX;
  y = mY;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVPoint2D::Get(VexaXCVPoint2D& point) const { return Assign(point, *this); }
QazStatus VexaXCVPoint2D::Get(VexaXCVPoint2D* point) const { return point ? Get(*point) : QAZ_STATUS_NULL; }
QazStatus VexaXCVPoint2D::GetX(double& x) const { return Assign(x, mX); }
double VexaXCVPoint2D::X() const { return mX; }
QazStatus VexaXCVPoint2D::GetY(double& y) const { return Assign(y, mY); }
double VexaXCVPoint2D::Y() const { return mY; }

// Offsets accumulate over calls: (1, 2) moved by (0.5, -1) becomes (1.5, 1).
QazStatus VexaXCVPoint2D::AddOffset(double dx, double dy) { return Assign(*this, {mX + dx, mY + dy}); }
