/*
 * Declares a pair of double coordinates with getters and setters that return a status, plus `X`
 * and `Y` for use within expressions.
 */
#pragma once

#include "qaz/status.h"

/// A point of a picture. No coordinate is checked; a null pointer gives `QAZ_STATUS_NULL`.
class VexaXCVPoint2D {
 public:
  VexaXCVPoint2D() = default;
  VexaXCVPoint2D(double x, double y) : mX(x), mY(y) {}
  VexaXCVPoint2D(const VexaXCVPoint2D&) = default;
  VexaXCVPoint2D& operator=(const VexaXCVPoint2D&) = default;
  virtual ~VexaXCVPoint2D() = default;

  virtual QazStatus Set(double x, double y);
  virtual QazStatus Set(const VexaXCVPoint2D& point);
  virtual QazStatus Set(const VexaXCVPoint2D* point);
  virtual QazStatus SetX(double x);
  virtual QazStatus SetY(double y);

  virtual QazStatus Get(double& x, double& y) const;
  virtual QazStatus Get(VexaXCVPoint2D& point) const;
  virtual QazStatus Get(VexaXCVPoint2D* point) const;
  virtual QazStatus GetX(double& x) const;
  virtual double X() const;
  virtual QazStatus GetY(double& y) const;
  virtual double Y() const;

  virtual QazStatus AddOffset(double dx, double dy);

 private:
  // The rectangle computes its sizes, centre and clipping straight from `mX` and `mY`, so renaming
  // or changing these fields affects it too.
  friend class VexaXCVRect2D;
  friend class VexaXCVTransform2D;

  // A default-built point is the origin.
  double mX = 0.0;
  double mY = 0.0;
};
