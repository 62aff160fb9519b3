/*
 * Scales and shifts points independently in x and y, and combines or reverses such transforms.
 * Presets and setters fill in four numbers, concatenation and inversion derive new sets from them,
 * and the Transform overloads apply them. Rectangles are handled as two points and points as two
 * coordinates, so the arithmetic sits in one overload. Results are built in locals or passed by
 * value before anything is stored, which lets an output be the same object as an input.
 */
#include "vexa/common/scaling/xcv_transform_2d.h"

#include "vexa/common/assign.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

using vexa::Assign;

namespace {

// Holds scales only, since a preset always puts the positions at 0.
struct Preset {
  VexaXCVTransformPreset preset;
  double hScale;
  double vScale;
};

// Transforms compare exactly, so the scales that look alike keep their different numbers of digits.
constexpr Preset kPresets[] = {
    {VEXA_XCV_TransformPreset_Identity, 1.0, 1.0},
    {VEXA_XCV_TransformPreset_Letterbox, 1.0, 0.75},
    {VEXA_XCV_TransformPreset_HCrop, 1.33333333, 1.0},
    {VEXA_XCV_TransformPreset_Pillarbox, 0.75, 1.0},
    {VEXA_XCV_TransformPreset_VCrop, 1.0, 1.333333333},
    {VEXA_XCV_TransformPreset_14x9, 1.1392414, 0.86000735},
    {VEXA_XCV_TransformPreset_Up_Anamorphic, 1.0, 1.0},
    {VEXA_XCV_TransformPreset_Up_Pillarbox, 0.75, 1.0},
    {VEXA_XCV_TransformPreset_Up_VCrop, 1.0, 1.33333333},
    {VEXA_XCV_TransformPreset_Up_Stretch1, 1.0, 1.1853376206},
    {VEXA_XCV_TransformPreset_Up_Stretch2, 1.0, 1.1707561074},
    {VEXA_XCV_TransformPreset_Up_14x9, 0.875, 1.16666667},
    {VEXA_XCV_TransformPreset_Up_14x9Stretch1, 0.875005934, 1.1853376206},
    {VEXA_XCV_TransformPreset_Up_14x9Stretch2, 0.875005934, 1.1707561074},
    {VEXA_XCV_TransformPreset_Up_VCropDeep, 1.0, 1.3575400479},
    {VEXA_XCV_TransformPreset_Down_Letterbox, 1.0, 0.75},
    {VEXA_XCV_TransformPreset_Down_HCrop, 1.333333333, 1.0},
    {VEXA_XCV_TransformPreset_Down_Anamorphic, 1.0, 1.0},
    {VEXA_XCV_TransformPreset_Down_14x9, 1.142857143, 0.857142858},
    {VEXA_XCV_TransformPreset_Down_14x9_486, 1.146776406, 0.8600823045},
    {VEXA_XCV_TransformPreset_Down_14x9_576, 1.148148148, 0.861111111},
    {VEXA_XCV_TransformPreset_2kToSD_Letterbox, 1.0, 0.703125},
    {VEXA_XCV_TransformPreset_2kToSD_HCrop, 1.4222222222, 1.0},
    {VEXA_XCV_TransformPreset_2kToSD_Anamorphic, 1.0, 1.0},
    {VEXA_XCV_TransformPreset_2kToSD_14x9, 1.2232281664, 0.8600823045},
    {VEXA_XCV_TransformPreset_SDTo2k_Anamorphic, 1.0, 1.0},
    {VEXA_XCV_TransformPreset_SDTo2k_Pillarbox, 0.703125, 1.0},
    {VEXA_XCV_TransformPreset_SDTo2k_VCrop, 1.0, 1.4222222},
    {VEXA_XCV_TransformPreset_SDTo2k_Compromise, 0.875, 1.2444444},
    {VEXA_XCV_TransformPreset_SDTo2k_Zoom, 1.0, 1.4222222},
    {VEXA_XCV_TransformPreset_2kToHD_Letterbox, 1.0, 0.9374694675134343},
    {VEXA_XCV_TransformPreset_2kToHD_HCrop, 1.0667014069828036, 1.0},
    {VEXA_XCV_TransformPreset_2kToHD_Anamorphic, 1.0, 1.0},
    {VEXA_XCV_TransformPreset_2kToHD_Compromise, 1.0333506674830641, 0.9687347},
    {VEXA_XCV_TransformPreset_HDTo2k_Anamorphic, 1.0, 1.0},
    {VEXA_XCV_TransformPreset_HDTo2k_Pillarbox, 0.9374694675134343, 1.0},
    {VEXA_XCV_TransformPreset_HDTo2k_VCrop, 1.0, 1.0667014069828036},
    {VEXA_XCV_TransformPreset_HDTo2k_Compromise, 0.9687347, 1.0333506674830641},
    {VEXA_XCV_TransformPreset_HDTo2k_Zoom, 1.0, 1.0667014069828036},
    {VEXA_XCV_TransformPreset_IdentityDownscale, 0.99999999999999, 0.99999999999999},
};

}  // namespace

// The members already hold the identity at this point, so a preset without a row, such as None,
// constructs an identity. The qualified name shows that no override of a derived class can run
// during construction.
VexaXCVTransform2D::VexaXCVTransform2D(VexaXCVTransformPreset preset) { VexaXCVTransform2D::Init(preset); }

// Assigns the members directly and does not pass through the virtual setters.
void VexaXCVTransform2D::Clear() { *this = VexaXCVTransform2D(); }

QazStatus VexaXCVTransform2D::Init(VexaXCVTransformPreset preset) {
  // Virtual, so a derived class that replaces SetTransform changes Init as well.
  SetTransform(preset);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVTransform2D::SetTransform(VexaXCVTransformPreset preset) {
  // Without a matching row nothing is touched, not even the positions, and the result is still
  // success.
  if (const Preset* row = vexa::FindRow(kPresets, &Preset::preset, preset)) {
    SetHScale(row->hScale);
    SetVScale(row->vScale);
    SetHPosition(0.0);
    SetVPosition(0.0);
  }
  return QAZ_STATUS_SUCCESS;
}

// Goes through the single setters, so an override of either also sees changes made here. The
// status returned is the vertical one.
QazStatus VexaXCVTransform2D::SetScale(double h, double v) {
  SetHScale(h);
  return SetVScale(v);
}

QazStatus VexaXCVTransform2D::GetScale(double& h, double& v) const {
  h = GetHScale();
  v = GetVScale();
  return QAZ_STATUS_SUCCESS;
}

// The single setters accept any number, including 0 and negative values. A scale of 0 shows up
// only when the transform is to be inverted.
QazStatus VexaXCVTransform2D::SetHScale(double scale) { return Assign(mHScale, scale); }
double VexaXCVTransform2D::GetHScale() const { return mHScale; }
QazStatus VexaXCVTransform2D::SetVScale(double scale) { return Assign(mVScale, scale); }
double VexaXCVTransform2D::GetVScale() const { return mVScale; }

QazStatus VexaXCVTransform2D::SetPosition(double h, double v) {
  SetHPosition(h);
  return SetVPosition(v);
}

QazStatus VexaXCVTransform2D::GetPosition(double& h, double& v) const {
  h = GetHPosition();
  v = GetVPosition();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVTransform2D::SetHPosition(double position) { return Assign(mHPosition, position); }
double VexaXCVTransform2D::GetHPosition() const { return mHPosition; }
QazStatus VexaXCVTransform2D::SetVPosition(double position) { return Assign(mVPosition, position); }
double VexaXCVTransform2D::GetVPosition() const { return mVPosition; }

// The two differ only in which side this object takes, and that matters for the positions. With
// this at scale 2, position 10 and the other at scale 0.5, position 3, appending gives position 10
// × 0.5 + 3 = 8, and prepending gives 3 × 2 + 10 = 16. The scale is 1 either way.
QazStatus VexaXCVTransform2D::Append(const VexaXCVTransform2D* last) { return BecomeConcatenation(this, last); }
QazStatus VexaXCVTransform2D::Prepend(const VexaXCVTransform2D* first) { return BecomeConcatenation(first, this); }

QazStatus VexaXCVTransform2D::BecomeConcatenation(const VexaXCVTransform2D* first, const VexaXCVTransform2D* second) {
  // Has to be checked here, because the assignment below happens whatever Concatenate returns. A
  // null would otherwise reset this object to the identity.
  if (!first || !second) return QAZ_STATUS_NULL;
  // One of the inputs is this object, so the result is built aside.
  VexaXCVTransform2D both;
  const QazStatus status = Concatenate(first, second, &both);
  *this = both;
  return status;
}

QazStatus VexaXCVTransform2D::Concatenate(const VexaXCVTransform2D* first, const VexaXCVTransform2D* second,
                                          VexaXCVTransform2D* out) const {
  if (!first || !second || !out) return QAZ_STATUS_NULL;
  // `out` may be one of the inputs. Writing straight into `second` would replace its scale before
  // the position is calculated from it.
  VexaXCVTransform2D both;
  both.mHScale = first->mHScale * second->mHScale;
  both.mVScale = first->mVScale * second->mVScale;
  // Follows from inserting one transform in the other: s2 × (s1 × x + p1) + p2. The first position
  // is therefore scaled by the second transform, while the second position is added as it is.
  both.mHPosition = first->mHPosition * second->mHScale + second->mHPosition;
  both.mVPosition = first->mVPosition * second->mVScale + second->mVPosition;
  return Assign(*out, both);
}

QazStatus VexaXCVTransform2D::Invert() {
  VexaXCVTransform2D inverse;
  // Works on a separate object, so a failure leaves this one as it was.
  VEXA_TRY(VexaXCVTransform2D::GetInverse(&inverse));
  return Assign(*this, inverse);
}

QazStatus VexaXCVTransform2D::GetInverse(VexaXCVTransform2D* inverse) const {
  if (!inverse) return QAZ_STATUS_NULL;
  // Both axes must be invertible, even if a caller needs only one. The comparison is exact, so a
  // tiny scale passes and gives a very large inverse.
  if (mHScale == 0.0 || mVScale == 0.0) return QAZ_STATUS_FAIL;

  // The positions come first, as `inverse` may be this object.
  const double hPosition = -mHPosition / mHScale;
  const double vPosition = -mVPosition / mVScale;
  inverse->SetHScale(1.0 / mHScale);
  inverse->SetVScale(1.0 / mVScale);
  inverse->SetHPosition(hPosition);
  inverse->SetVPosition(vPosition);
  return QAZ_STATUS_SUCCESS;
}

// The inputs are copies, so `xOut` and `yOut` may refer to the variables they came from.
QazStatus VexaXCVTransform2D::Transform(double x, double y, double& xOut, double& yOut) const {
  xOut = mHScale * x + mHPosition;
  yOut = mVScale * y + mVPosition;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVTransform2D::Transform(const VexaXCVPoint2D& in, VexaXCVPoint2D& out) const {
  // Passes the coordinates by value, so a point can be transformed in place.
  return Transform(in.mX, in.mY, out.mX, out.mY);
}

QazStatus VexaXCVTransform2D::Transform(const VexaXCVPoint2D* in, VexaXCVPoint2D* out) const {
  return in && out ? Transform(*in, *out) : QAZ_STATUS_NULL;
}

QazStatus VexaXCVTransform2D::Transform(const VexaXCVRect2D& in, VexaXCVRect2D& out) const {
  // The corners do not depend on each other, so a rectangle can be transformed in place too.
  VEXA_TRY(Transform(in.mPt0, out.mPt0));
  return Transform(in.mPt1, out.mPt1);
}

QazStatus VexaXCVTransform2D::Transform(const VexaXCVRect2D* in, VexaXCVRect2D* out) const {
  return in && out ? Transform(*in, *out) : QAZ_STATUS_NULL;
}

QazStatus VexaXCVTransform2D::InverseTransform(double x, double y, double& xOut, double& yOut) const {
  // The inverse is made anew on each call. For many points, it is cheaper to call GetInverse once
  // and use Transform on its result.
  VexaXCVTransform2D inverse;
  VEXA_TRY(GetInverse(&inverse));
  return inverse.Transform(x, y, xOut, yOut);
}

QazStatus VexaXCVTransform2D::InverseTransform(const VexaXCVPoint2D& in, VexaXCVPoint2D& out) const {
  return InverseTransform(in.mX, in.mY, out.mX, out.mY);
}

QazStatus VexaXCVTransform2D::InverseTransform(const VexaXCVRect2D& in, VexaXCVRect2D& out) const {
  // Failure depends on the scales alone and not on the point, so either both corners are written
  // or neither is.
  VEXA_TRY(InverseTransform(in.mPt0, out.mPt0));
  return InverseTransform(in.mPt1, out.mPt1);
}

QazStatus VexaXCVTransform2D::InverseTransform(const VexaXCVRect2D* in, VexaXCVRect2D* out) const {
  return in && out ? InverseTransform(*in, *out) : QAZ_STATUS_NULL;
}
