/*
 * Keeps a converter's two picture configurations and client settings, and turns fractions of a
 * picture into pixels and back. Positions and crops are multiplied by a picture size when stored
 * and divided by the current one when read, so the configurations must come first. Setting a
 * configuration or its flag ends in UpdateVideoFormats, while the plain setters only store and
 * leave the calculation to a later CalculateTransform. Init runs the chain in that order: source,
 * destination, transform, calculation. Client settings sit in mSettings and calculated results in
 * mValues, and only the former count for equality.
 */
#include "vexa/common/scaling/xcv_state.h"

#include "vexa/common/assign.h"
#include "vexa/common/scaling/xcv_transform_2d.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

using vexa::Assign;

namespace {

// A picture size of 0 reads back as fraction 0 instead of an infinity or NaN. The matching setters
// store 0 in that case, so both directions agree.
double Fraction(double part, uint32_t whole) { return whole == 0 ? 0.0 : part / whole; }

}  // namespace

VexaXCVState::VexaXCVState() {
  const VexaVideoConfiguration source(kDefaultSrcFormat);
  const VexaVideoConfiguration destination(kDefaultDestinationFormat);
  // Virtual calls made during construction stop at this class, so an override of Init or of a
  // setter in a derived class does not run here.
  VexaXCVState::Init(&source, &destination);
}

// The status of Init is dropped. A caller that has to tell a null argument from success calls Init
// itself.
VexaXCVState::VexaXCVState(const VexaVideoConfiguration* source, const VexaVideoConfiguration* destination) {
  VexaXCVState::Init(source, destination);
}

VexaXCVState::VexaXCVState(const VexaVideoConfiguration* source, const VexaVideoConfiguration* destination,
                           const VexaXCVTransform2D* transform) {
  VexaXCVState::Init(source, destination, transform);
}

bool VexaXCVState::operator==(const VexaXCVState& other) const {
  // Doubles are compared exactly, so scales that differ by a rounding error make two states
  // unequal. The colour matrix is left out, and a state whose setters still await
  // CalculateTransform equals one that has already been calculated.
  return mSource == other.mSource && mDestination == other.mDestination && mSettings == other.mSettings;
}

QazStatus VexaXCVState::Clear() {
  mSettings = {};
  // Back to the fixed defaults, such as a right crop of 1919, whatever configurations are kept;
  // they fit the pair again only after a recalculation. This also turns freezeLastGoodFrame back
  // to On, because it is stored here and not in mSettings.
  mValues = {};
  mCSCMatrix.InitMatrix(VEXA_CSCMatrix_Preset_Unity);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVState::Init(const VexaVideoConfiguration* source, const VexaVideoConfiguration* destination) {
  const VexaXCVTransform2D identity;
  return Init(source, destination, &identity);
}

QazStatus VexaXCVState::Init(const VexaVideoConfiguration* source, const VexaVideoConfiguration* destination,
                             const VexaXCVTransform2D* transform) {
  // Checked before anything is stored, so a null argument leaves the state as it was. Init does
  // not itself reset crops, filter settings or freeze on a state in use; call Clear first to start
  // afresh.
  if (!source || !destination || !transform) return QAZ_STATUS_NULL;
  // Both configurations go in before the transform, whose positions are scaled by the destination
  // size. The first call still sees the old destination; the second updates the formats again with
  // the new pair.
  SetSourceVideoConfig(source, false);
  SetDestinationVideoConfig(destination, false);
  SetTransform(transform);
  CalculateTransform();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVState::SetSourceVideoConfig(const VexaVideoConfiguration* configuration,
                                             bool progressiveFromInterlace) {
  if (!configuration) return QAZ_STATUS_NULL;
  // Stored before the flag is set, because that call runs UpdateVideoFormats. Source crops keep
  // their pixels: a left crop of 0.25 on a 1920-pixel picture is 480, and reads back as 0.375 once
  // the source is 1280 wide.
  mSource = *configuration;
  return VexaXCVState::SetSourceProgressiveFromInterlaceFlag(progressiveFromInterlace);
}

QazStatus VexaXCVState::GetSourceVideoConfig(VexaVideoConfiguration* configuration,
                                             bool* progressiveFromInterlace) const {
  // Refused before the flag is written, so a failed call changes neither output.
  if (!configuration) return QAZ_STATUS_NULL;
  if (progressiveFromInterlace) *progressiveFromInterlace = mSettings.progressiveFromInterlace;
  return Assign(*configuration, mSource);
}

QazStatus VexaXCVState::SetSourceProgressiveFromInterlaceFlag(bool progressiveFromInterlace) {
  mSettings.progressiveFromInterlace = progressiveFromInterlace;
  UpdateVideoFormats();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVState::GetSourceProgressiveFromInterlaceFlag(bool& progressiveFromInterlace) const {
  return Assign(progressiveFromInterlace, mSettings.progressiveFromInterlace);
}

QazStatus VexaXCVState::SetDestinationVideoConfig(const VexaVideoConfiguration* configuration, bool twoFrameCadence) {
  if (!configuration) return QAZ_STATUS_NULL;
  // Positions and destination crops stay in the pixels of the previous picture, so set them again
  // after a change of size. The flag is replaced too; pass the current value to keep it.
  mDestination = *configuration;
  return VexaXCVState::SetDestinationTwoFrameCadenceFlag(twoFrameCadence);
}

QazStatus VexaXCVState::GetDestinationVideoConfig(VexaVideoConfiguration* configuration, bool* twoFrameCadence) const {
  if (!configuration) return QAZ_STATUS_NULL;
  if (twoFrameCadence) *twoFrameCadence = mSettings.twoFrameCadence;
  return Assign(*configuration, mDestination);
}

QazStatus VexaXCVState::SetDestinationTwoFrameCadenceFlag(bool twoFrameCadence) {
  mSettings.twoFrameCadence = twoFrameCadence;
  UpdateVideoFormats();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVState::GetDestinationTwoFrameCadenceFlag(bool& twoFrameCadence) const {
  return Assign(twoFrameCadence, mSettings.twoFrameCadence);
}

QazStatus VexaXCVState::SetTransform(const VexaXCVTransform2D* transform) {
  if (!transform) return QAZ_STATUS_NULL;
  // Scales are stored as they are, but the two positions are multiplied by the size of the current
  // destination. Nothing is recalculated here.
  SetHScale(transform->GetHScale());
  SetVScale(transform->GetVScale());
  SetHPosition(transform->GetHPosition());
  SetVPosition(transform->GetVPosition());
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVState::SetHScale(double scale) { return Assign(mSettings.hScale, scale); }
QazStatus VexaXCVState::GetHScale(double& scale) const { return Assign(scale, mSettings.hScale); }

QazStatus VexaXCVState::SetVScale(double scale) { return Assign(mSettings.vScale, scale); }
QazStatus VexaXCVState::GetVScale(double& scale) const { return Assign(scale, mSettings.vScale); }

QazStatus VexaXCVState::SetAutoScaleMode(bool enable) { return Assign(mSettings.autoScale, enable); }
QazStatus VexaXCVState::GetAutoScaleMode(bool& enable) const { return Assign(enable, mSettings.autoScale); }

QazStatus VexaXCVState::SetHPosition(double fraction) {
  // Kept as a double, so parts of a pixel survive: 0.1 of 1920 pixels is 192, and 0.1 of 1280 is
  // 128.
  return Assign(mSettings.hPosition, fraction * Width(mDestination));
}
QazStatus VexaXCVState::GetHPosition(double& fraction) const {
  return Assign(fraction, Fraction(mSettings.hPosition, Width(mDestination)));
}

QazStatus VexaXCVState::SetVPosition(double fraction) {
  // The sign flips because the client counts upward and the stored value counts lines downward:
  // 0.25 of 1080 lines becomes -270, and GetVPosition negates it again to return 0.25.
  return Assign(mSettings.vPosition, -fraction * Height(mDestination));
}
QazStatus VexaXCVState::GetVPosition(double& fraction) const {
  return Assign(fraction, Fraction(-mSettings.vPosition, Height(mDestination)));
}

QazStatus VexaXCVState::ClearCrops() { return SetCrops(0.0, 0.0, 0.0, 0.0); }

QazStatus VexaXCVState::SetCrops(double left, double right, double top, double bottom) {
  SetLeftCrop(left);
  SetRightCrop(right);
  SetTopCrop(top);
  return SetBottomCrop(bottom);
}

QazStatus VexaXCVState::SetLeftCrop(double fraction) {
  return Assign(mSettings.sourceCrops.left, fraction * Width(mSource));
}
QazStatus VexaXCVState::GetLeftCrop(double& fraction) const {
  return Assign(fraction, Fraction(mSettings.sourceCrops.left, Width(mSource)));
}

QazStatus VexaXCVState::SetRightCrop(double fraction) {
  // A distance inward from the right edge, not a coordinate: 0.1 of 1920 is stored as 192, not
  // 1728. RightCrop() returns something else, the calculated edge in mValues.
  return Assign(mSettings.sourceCrops.right, fraction * Width(mSource));
}
QazStatus VexaXCVState::GetRightCrop(double& fraction) const {
  return Assign(fraction, Fraction(mSettings.sourceCrops.right, Width(mSource)));
}

QazStatus VexaXCVState::SetTopCrop(double fraction) {
  return Assign(mSettings.sourceCrops.top, fraction * Height(mSource));
}
QazStatus VexaXCVState::GetTopCrop(double& fraction) const {
  return Assign(fraction, Fraction(mSettings.sourceCrops.top, Height(mSource)));
}

QazStatus VexaXCVState::SetBottomCrop(double fraction) {
  return Assign(mSettings.sourceCrops.bottom, fraction * Height(mSource));
}
QazStatus VexaXCVState::GetBottomCrop(double& fraction) const {
  return Assign(fraction, Fraction(mSettings.sourceCrops.bottom, Height(mSource)));
}

QazStatus VexaXCVState::ClearDestinationCrops() { return SetDestinationCrops(0.0, 0.0, 0.0, 0.0); }

QazStatus VexaXCVState::SetDestinationCrops(double left, double right, double top, double bottom) {
  SetDestinationLeftCrop(left);
  SetDestinationRightCrop(right);
  SetDestinationTopCrop(top);
  return SetDestinationBottomCrop(bottom);
}

QazStatus VexaXCVState::SetDestinationLeftCrop(double fraction) {
  // Measured on the destination picture, so a new source configuration leaves this value alone.
  return Assign(mSettings.destinationCrops.left, fraction * Width(mDestination));
}
QazStatus VexaXCVState::GetDestinationLeftCrop(double& fraction) const {
  return Assign(fraction, Fraction(mSettings.destinationCrops.left, Width(mDestination)));
}

QazStatus VexaXCVState::SetDestinationRightCrop(double fraction) {
  return Assign(mSettings.destinationCrops.right, fraction * Width(mDestination));
}
QazStatus VexaXCVState::GetDestinationRightCrop(double& fraction) const {
  return Assign(fraction, Fraction(mSettings.destinationCrops.right, Width(mDestination)));
}

QazStatus VexaXCVState::SetDestinationTopCrop(double fraction) {
  return Assign(mSettings.destinationCrops.top, fraction * Height(mDestination));
}
QazStatus VexaXCVState::GetDestinationTopCrop(double& fraction) const {
  return Assign(fraction, Fraction(mSettings.destinationCrops.top, Height(mDestination)));
}

QazStatus VexaXCVState::SetDestinationBottomCrop(double fraction) {
  return Assign(mSettings.destinationCrops.bottom, fraction * Height(mDestination));
}
QazStatus VexaXCVState::GetDestinationBottomCrop(double& fraction) const {
  return Assign(fraction, Fraction(mSettings.destinationCrops.bottom, Height(mDestination)));
}

QazStatus VexaXCVState::SetFreeze(VexaXCVFreezeSelect freeze) {
  // VEXA_XCV_FreezeSelect_Unknown lies below the range and is refused, with the previous freeze
  // kept.
  if (!vexa::IsBetween(freeze, VEXA_XCV_FreezeSelect_Off, VEXA_XCV_FreezeSelect_Field)) return QAZ_STATUS_RANGE;
  mSettings.freeze = freeze == VEXA_XCV_FreezeSelect_Off ? VEXA_XCV_Freeze_Off : VEXA_XCV_Freeze_On;
  // Off also resets the mode to Frame. Two states that are both off therefore compare equal, even
  // if one was frozen on a field before.
  mSettings.freezeMode = freeze == VEXA_XCV_FreezeSelect_Field ? VEXA_XCV_FreezeMode_Field : VEXA_XCV_FreezeMode_Frame;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVState::GetFreeze(VexaXCVFreezeSelect& freeze) const {
  // The mode means something only while the freeze is on, so the switch is tested first.
  if (Freeze() == VEXA_XCV_Freeze_Off) return Assign(freeze, VEXA_XCV_FreezeSelect_Off);
  return Assign(freeze,
                FreezeMode() == VEXA_XCV_FreezeMode_Field ? VEXA_XCV_FreezeSelect_Field : VEXA_XCV_FreezeSelect_Frame);
}

QazStatus VexaXCVState::SetFreezeLastGoodFrame(VexaXCVFreezeLastGoodFrame freeze) {
  // Stored among the calculated values, so it takes no part in comparisons.
  return Assign(mValues.freezeLastGoodFrame, freeze);
}
QazStatus VexaXCVState::GetFreezeLastGoodFrame(VexaXCVFreezeLastGoodFrame& freeze) const {
  return Assign(freeze, mValues.freezeLastGoodFrame);
}

QazStatus VexaXCVState::SetVideoIgnoreEnable(bool enable) { return Assign(mSettings.videoIgnoreEnable, enable); }
QazStatus VexaXCVState::GetVideoIgnoreEnable(bool& enable) const { return Assign(enable, mSettings.videoIgnoreEnable); }

QazStatus VexaXCVState::SetFilmCadenceHack(bool enable) { return Assign(mSettings.filmCadenceHack, enable); }
QazStatus VexaXCVState::GetFilmCadenceHack(bool& enable) const { return Assign(enable, mSettings.filmCadenceHack); }

// Stored as a pixel count and not scaled by a picture size, so unlike a position it may be set
// before the configurations.
QazStatus VexaXCVState::SetHOutputTiming(int32_t pixels) { return Assign(mSettings.hOutputTiming, pixels); }
QazStatus VexaXCVState::GetHOutputTiming(int32_t& pixels) const { return Assign(pixels, mSettings.hOutputTiming); }

QazStatus VexaXCVState::SetVOutputTiming(int32_t lines) { return Assign(mSettings.vOutputTiming, lines); }
QazStatus VexaXCVState::GetVOutputTiming(int32_t& lines) const { return Assign(lines, mSettings.vOutputTiming); }

// With the default gain of 1 and bias of 0, the header's formula makes the filter scale equal to
// the scale itself.
QazStatus VexaXCVState::SetHFilterGain(double gain) { return Assign(mSettings.hFilterGain, gain); }
QazStatus VexaXCVState::GetHFilterGain(double& gain) const { return Assign(gain, mSettings.hFilterGain); }

QazStatus VexaXCVState::SetVFilterGain(double gain) { return Assign(mSettings.vFilterGain, gain); }
QazStatus VexaXCVState::GetVFilterGain(double& gain) const { return Assign(gain, mSettings.vFilterGain); }

QazStatus VexaXCVState::SetHFilterBias(double bias) { return Assign(mSettings.hFilterBias, bias); }
QazStatus VexaXCVState::GetHFilterBias(double& bias) const { return Assign(bias, mSettings.hFilterBias); }

QazStatus VexaXCVState::SetVFilterBias(double bias) { return Assign(mSettings.vFilterBias, bias); }
QazStatus VexaXCVState::GetVFilterBias(double& bias) const { return Assign(bias, mSettings.vFilterBias); }

uint32_t VexaXCVState::Width(const VexaVideoConfiguration& configuration) {
  uint32_t width = 0;
  // The status can be ignored because width starts at 0, the value that Fraction and the setters
  // treat as no picture.
  std::ignore = configuration.GetPictureWidth(width);
  return width;
}

uint32_t VexaXCVState::Height(const VexaVideoConfiguration& configuration) {
  uint32_t height = 0;
  std::ignore = configuration.GetPictureHeight(height);
  return height;
}
