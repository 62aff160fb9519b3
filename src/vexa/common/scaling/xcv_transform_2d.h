#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/common/scaling/xcv_point_2d.h"
#include "vexa/common/scaling/xcv_rect_2d.h"

/// Pairs of scales that fit a picture into a raster of another shape, relative to filling that raster. `Up` is from
/// 4:3 to 16:9 and `Down` the reverse; the first six stay within one raster.
enum VexaXCVTransformPreset : int32_t {
  VEXA_XCV_TransformPreset_None = 0,
  VEXA_XCV_TransformPreset_Identity = 1,
  VEXA_XCV_TransformPreset_Letterbox = 2,
  VEXA_XCV_TransformPreset_HCrop = 3,
  VEXA_XCV_TransformPreset_Pillarbox = 4,
  VEXA_XCV_TransformPreset_VCrop = 5,
  VEXA_XCV_TransformPreset_14x9 = 6,
  VEXA_XCV_TransformPreset_Up_Anamorphic = 7,
  VEXA_XCV_TransformPreset_Up_Pillarbox = 8,
  VEXA_XCV_TransformPreset_Up_VCrop = 9,
  VEXA_XCV_TransformPreset_Up_Stretch1 = 10,
  VEXA_XCV_TransformPreset_Up_Stretch2 = 11,
  VEXA_XCV_TransformPreset_Up_14x9 = 12,
  VEXA_XCV_TransformPreset_Up_14x9Stretch1 = 13,
  VEXA_XCV_TransformPreset_Up_14x9Stretch2 = 14,
  VEXA_XCV_TransformPreset_Up_VCropDeep = 15,
  VEXA_XCV_TransformPreset_Down_Letterbox = 16,
  VEXA_XCV_TransformPreset_Down_HCrop = 17,
  VEXA_XCV_TransformPreset_Down_Anamorphic = 18,
  VEXA_XCV_TransformPreset_Down_14x9 = 19,
  VEXA_XCV_TransformPreset_Down_14x9_486 = 20,
  VEXA_XCV_TransformPreset_Down_14x9_576 = 21,
  VEXA_XCV_TransformPreset_2kToSD_Letterbox = 22,
  VEXA_XCV_TransformPreset_2kToSD_HCrop = 23,
  VEXA_XCV_TransformPreset_2kToSD_Anamorphic = 24,
  VEXA_XCV_TransformPreset_2kToSD_14x9 = 25,
  VEXA_XCV_TransformPreset_SDTo2k_Anamorphic = 26,
  VEXA_XCV_TransformPreset_SDTo2k_Pillarbox = 27,
  VEXA_XCV_TransformPreset_SDTo2k_VCrop = 28,
  VEXA_XCV_TransformPreset_SDTo2k_Compromise = 29,
  VEXA_XCV_TransformPreset_SDTo2k_Zoom = 30,
  VEXA_XCV_TransformPreset_2kToHD_Letterbox = 31,
  VEXA_XCV_TransformPreset_2kToHD_HCrop = 32,
  VEXA_XCV_TransformPreset_2kToHD_Anamorphic = 33,
  VEXA_XCV_TransformPreset_2kToHD_Compromise = 34,
  VEXA_XCV_TransformPreset_HDTo2k_Anamorphic = 35,
  VEXA_XCV_TransformPreset_HDTo2k_Pillarbox = 36,
  VEXA_XCV_TransformPreset_HDTo2k_VCrop = 37,
  VEXA_XCV_TransformPreset_HDTo2k_Compromise = 38,
  VEXA_XCV_TransformPreset_HDTo2k_Zoom = 39,
  VEXA_XCV_TransformPreset_IdentityDownscale = 40,  ///< A hair below 1, which puts the converter on its downscale path.
};

/// Where a scaler puts its source picture: x' = h scale × x + h position, and likewise for y. No value is checked.
/// A null pointer gives `QAZ_STATUS_NULL`.
class VexaXCVTransform2D {
 public:
  /// The identity.
  VexaXCVTransform2D() = default;
  VexaXCVTransform2D(VexaXCVTransformPreset preset);
  VexaXCVTransform2D(const VexaXCVTransform2D&) = default;
  VexaXCVTransform2D& operator=(const VexaXCVTransform2D&) = default;
  virtual ~VexaXCVTransform2D() = default;

  /// Exact, without a tolerance.
  bool operator==(const VexaXCVTransform2D&) const = default;
  bool operator!=(const VexaXCVTransform2D& other) const { return !(*this == other); }

  /// Back to the identity.
  virtual void Clear();
  /// Both take the preset's scales and positions of 0. An unknown preset changes nothing, and is no failure.
  virtual QazStatus Init(VexaXCVTransformPreset preset);
  virtual QazStatus SetTransform(VexaXCVTransformPreset preset);

  virtual QazStatus SetScale(double h, double v);
  virtual QazStatus GetScale(double& h, double& v) const;
  virtual QazStatus SetHScale(double scale);
  virtual double GetHScale() const;
  virtual QazStatus SetVScale(double scale);
  virtual double GetVScale() const;

  virtual QazStatus SetPosition(double h, double v);
  virtual QazStatus GetPosition(double& h, double& v) const;
  virtual QazStatus SetHPosition(double position);
  virtual double GetHPosition() const;
  virtual QazStatus SetVPosition(double position);
  virtual double GetVPosition() const;

  /// From now on a point passes through `last` after this transform, or through `first` before it.
  virtual QazStatus Append(const VexaXCVTransform2D* last);
  virtual QazStatus Prepend(const VexaXCVTransform2D* first);

  /// With a scale of 0 these and `InverseTransform` give `QAZ_STATUS_FAIL` and write nothing.
  virtual QazStatus Invert();
  virtual QazStatus GetInverse(VexaXCVTransform2D* inverse) const;

  /// A rectangle's corners keep their numbers, even where a negative scale makes them change sides.
  virtual QazStatus Transform(double x, double y, double& xOut, double& yOut) const;
  virtual QazStatus Transform(const VexaXCVPoint2D& in, VexaXCVPoint2D& out) const;
  virtual QazStatus Transform(const VexaXCVPoint2D* in, VexaXCVPoint2D* out) const;
  virtual QazStatus Transform(const VexaXCVRect2D& in, VexaXCVRect2D& out) const;
  virtual QazStatus Transform(const VexaXCVRect2D* in, VexaXCVRect2D* out) const;

  virtual QazStatus InverseTransform(double x, double y, double& xOut, double& yOut) const;
  virtual QazStatus InverseTransform(const VexaXCVPoint2D& in, VexaXCVPoint2D& out) const;
  virtual QazStatus InverseTransform(const VexaXCVRect2D& in, VexaXCVRect2D& out) const;
  virtual QazStatus InverseTransform(const VexaXCVRect2D* in, VexaXCVRect2D* out) const;

  /// `out` applies `first` and then `second`. This object takes no part.
  virtual QazStatus Concatenate(const VexaXCVTransform2D* first, const VexaXCVTransform2D* second,
                                VexaXCVTransform2D* out) const;

 private:
  QazStatus BecomeConcatenation(const VexaXCVTransform2D* first, const VexaXCVTransform2D* second);

  double mHScale = 1.0;
  double mVScale = 1.0;
  double mHPosition = 0.0;
  double mVPosition = 0.0;
};
