#pragma once

#include "qaz/status.h"
#include "vexa/common/scaling/xcv_point_2d.h"

/// A rectangle between two corners, which are never reordered: corner 0 may lie right of corner 1, or below it. No
/// coordinate is checked. A null pointer gives `QAZ_STATUS_NULL`, or in a constructor two corners at the origin.
class VexaXCVRect2D {
 public:
  /// The unit square.
  VexaXCVRect2D() : mPt1(1.0, 1.0) {}
  VexaXCVRect2D(double x0, double y0, double x1, double y1) : mPt0(x0, y0), mPt1(x1, y1) {}
  VexaXCVRect2D(const VexaXCVPoint2D& pt0, const VexaXCVPoint2D& pt1) : mPt0(pt0), mPt1(pt1) {}
  VexaXCVRect2D(const VexaXCVPoint2D* pt0, const VexaXCVPoint2D* pt1);
  VexaXCVRect2D(const VexaXCVRect2D* rect);
  VexaXCVRect2D(const VexaXCVRect2D&) = default;
  VexaXCVRect2D& operator=(const VexaXCVRect2D&) = default;
  virtual ~VexaXCVRect2D() = default;

  virtual QazStatus Set(double x0, double y0, double x1, double y1);
  virtual QazStatus Set(const VexaXCVPoint2D& pt0, const VexaXCVPoint2D& pt1);
  virtual QazStatus Set(const VexaXCVPoint2D* pt0, const VexaXCVPoint2D* pt1);
  virtual QazStatus Set(const VexaXCVRect2D& rect);
  virtual QazStatus Set(const VexaXCVRect2D* rect);
  virtual QazStatus SetPt0(double x, double y);
  virtual QazStatus SetPt0(const VexaXCVPoint2D& point);
  virtual QazStatus SetPt0(const VexaXCVPoint2D* point);
  virtual QazStatus SetPt1(double x, double y);
  virtual QazStatus SetPt1(const VexaXCVPoint2D& point);
  virtual QazStatus SetPt1(const VexaXCVPoint2D* point);

  virtual QazStatus Get(double& x0, double& y0, double& x1, double& y1) const;
  virtual QazStatus Get(VexaXCVPoint2D& pt0, VexaXCVPoint2D& pt1) const;
  virtual QazStatus Get(VexaXCVPoint2D* pt0, VexaXCVPoint2D* pt1) const;
  virtual QazStatus Get(VexaXCVRect2D& rect) const;
  virtual QazStatus Get(VexaXCVRect2D* rect) const;
  virtual QazStatus GetPt0(double& x, double& y) const;
  virtual QazStatus GetPt0(VexaXCVPoint2D& point) const;
  virtual QazStatus GetPt0(VexaXCVPoint2D* point) const;
  virtual QazStatus GetPt1(double& x, double& y) const;
  virtual QazStatus GetPt1(VexaXCVPoint2D& point) const;
  virtual QazStatus GetPt1(VexaXCVPoint2D* point) const;

  /// These do not depend on which corner is which.
  virtual QazStatus GetWidth(double& size) const;
  virtual double width() const;
  virtual QazStatus GetHeight(double& size) const;
  virtual double height() const;
  virtual QazStatus GetCenter(double& x, double& y) const;
  virtual QazStatus GetCenter(VexaXCVPoint2D& center) const;
  virtual QazStatus GetCenter(VexaXCVPoint2D* center) const;
  virtual QazStatus GetMinX(double& x) const;
  virtual double minX() const;
  virtual QazStatus GetMaxX(double& x) const;
  virtual double maxX() const;
  virtual QazStatus GetMinY(double& y) const;
  virtual double minY() const;
  virtual QazStatus GetMaxY(double& y) const;
  virtual double maxY() const;

  /// Moves the whole rectangle, or each corner by its own amount.
  virtual QazStatus AddOffset(double dx, double dy);
  virtual QazStatus AddOffset(double dx0, double dy0, double dx1, double dy1);

  /// Limits each coordinate, with corner 0 of `clip` as the lower bound and corner 1 as the upper.
  virtual QazStatus ClipRect(const VexaXCVRect2D& clip);
  virtual QazStatus ClipRect(const VexaXCVRect2D* clip);

 private:
  friend class VexaXCVTransform2D;

  VexaXCVPoint2D mPt0;
  VexaXCVPoint2D mPt1;
};
