/*
 * Turns the legalizer's settings into fields of its register bank. Mode setters translate an
 * enumeration through a code table and the getters translate back, while the colour limits pass as
 * plain numbers. The matrices and the Y and C limiters come from the base class, and here they are
 * only added to the register description. Initialize has to succeed before the other operations,
 * since it binds the registers that they use.
 */
#include "vexa/widgets/color/rgb_legalizer_widget.h"

#include "vexa/widgets/color/rgb_legalizer_registers.h"

using namespace vexa::dual_matrix;
using namespace vexa::legalizer;
using vexa::matrix::kEdgeCodes;
using vexa::matrix::kFilterEdge;
using vexa::matrix::kMode;

// Calls VexaWidget::Initialize directly and then binds the registers to this block's feature; a
// failure of the first step stops the second.
QazStatus VexaRGBLegalizerWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_RGBLegalizerWidget);
}

// The Unknown mode has no code in the table, so it is refused with QAZ_STATUS_RANGE like a value
// outside the enumeration.
QazStatus VexaRGBLegalizerWidget::Set4KMode(VexaRGBLegalizer4KMode mode) {
  return mBank.WriteCode(k4KMode, k4KModeCodes, mode, QAZ_STATUS_RANGE);
}

// Code 3 fits the two-bit field but names no mode, so it reads back as Unknown.
QazStatus VexaRGBLegalizerWidget::Get4KMode(VexaRGBLegalizer4KMode& mode) {
  return mBank.ReadCodeOr(k4KMode, k4KModeCodes, mode, VEXA_RGBLegalizer4KMode_Unknown);
}

// Switches the clip by itself; the limits it works with are separate registers, which this leaves
// as they are.
QazStatus VexaRGBLegalizerWidget::SetRGBClipMode(VexaRGBLegalizerRGBClipMode mode) {
  return mBank.WriteCode(kClip, kClipCodes, mode, QAZ_STATUS_RANGE);
}

QazStatus VexaRGBLegalizerWidget::GetRGBClipMode(VexaRGBLegalizerRGBClipMode& mode) {
  return mBank.ReadCodeOr(kClip, kClipCodes, mode, VEXA_RGBLegalizerRGBClipMode_Unknown);
}

// Uses the edge field and codes of the shared matrix code, since the edge type is the CSC one
// under another name.
QazStatus VexaRGBLegalizerWidget::SetChromaFilterEdgeMode(VexaRGBLegalizerChromaFilterEdge edge) {
  return mBank.WriteCode(kFilterEdge, kEdgeCodes, edge, QAZ_STATUS_RANGE);
}

QazStatus VexaRGBLegalizerWidget::GetChromaFilterEdgeMode(VexaRGBLegalizerChromaFilterEdge& edge) {
  return mBank.ReadCodeOr(kFilterEdge, kEdgeCodes, edge, VEXA_CSCChromaFilterEdge_Unknown);
}

QazStatus VexaRGBLegalizerWidget::SetChromaInterpolatorFilterSelect(VexaRGBLegalizerChromaFilterSelect filter) {
  return mBank.WriteCode(kInterpolator, kFilterCodes, filter, QAZ_STATUS_RANGE);
}

QazStatus VexaRGBLegalizerWidget::GetChromaInterpolatorFilterSelect(VexaRGBLegalizerChromaFilterSelect& filter) {
  return mBank.ReadCodeOr(kInterpolator, kFilterCodes, filter, VEXA_RGBLegalizerChromaFilterSelect_Unknown);
}

// Takes the same codes as the interpolator but in a different bit, so the two filters can be set
// independently.
QazStatus VexaRGBLegalizerWidget::SetChromaDecimatorFilterSelect(VexaRGBLegalizerChromaFilterSelect filter) {
  return mBank.WriteCode(kDecimator, kFilterCodes, filter, QAZ_STATUS_RANGE);
}

QazStatus VexaRGBLegalizerWidget::GetChromaDecimatorFilterSelect(VexaRGBLegalizerChromaFilterSelect& filter) {
  return mBank.ReadCodeOr(kDecimator, kFilterCodes, filter, VEXA_RGBLegalizerChromaFilterSelect_Unknown);
}

// The limits below are written as given, with no comparison between lower and upper. A caller that
// changes both does so in two writes, and the block holds one new and one old limit in between.
QazStatus VexaRGBLegalizerWidget::SetGLowerLimit(uint16_t limit) { return mBank.Write(kGLimiter.low, limit); }
QazStatus VexaRGBLegalizerWidget::GetGLowerLimit(uint16_t& limit) { return mBank.Read(kGLimiter.low, limit); }
QazStatus VexaRGBLegalizerWidget::SetGUpperLimit(uint16_t limit) { return mBank.Write(kGLimiter.high, limit); }
QazStatus VexaRGBLegalizerWidget::GetGUpperLimit(uint16_t& limit) { return mBank.Read(kGLimiter.high, limit); }
QazStatus VexaRGBLegalizerWidget::SetBLowerLimit(uint16_t limit) { return mBank.Write(kBLimiter.low, limit); }
QazStatus VexaRGBLegalizerWidget::GetBLowerLimit(uint16_t& limit) { return mBank.Read(kBLimiter.low, limit); }
QazStatus VexaRGBLegalizerWidget::SetBUpperLimit(uint16_t limit) { return mBank.Write(kBLimiter.high, limit); }
QazStatus VexaRGBLegalizerWidget::GetBUpperLimit(uint16_t& limit) { return mBank.Read(kBLimiter.high, limit); }
QazStatus VexaRGBLegalizerWidget::SetRLowerLimit(uint16_t limit) { return mBank.Write(kRLimiter.low, limit); }
QazStatus VexaRGBLegalizerWidget::GetRLowerLimit(uint16_t& limit) { return mBank.Read(kRLimiter.low, limit); }
QazStatus VexaRGBLegalizerWidget::SetRUpperLimit(uint16_t limit) { return mBank.Write(kRLimiter.high, limit); }
QazStatus VexaRGBLegalizerWidget::GetRUpperLimit(uint16_t& limit) { return mBank.Read(kRLimiter.high, limit); }

QazStatus VexaRGBLegalizerWidget::BuildRegisterIndex() {
  // The five settings share one register, so they are described together as its fields.
  Describe(kMode, {k4KMode, kClip, kFilterEdge, kInterpolator, kDecimator});
  DescribeMatrix(kFirst, "CSC1");
  DescribeMatrix(kSecond, "CSC2");
  // These two limiters are the base's, and the three after them belong to this block alone.
  DescribeLimiter(kYLimiter, "YLimiter");
  DescribeLimiter(kCLimiter, "CLimiter");
  DescribeLimiter(kGLimiter, "GLimiter");
  DescribeLimiter(kBLimiter, "BLimiter");
  DescribeLimiter(kRLimiter, "RLimiter");
  return QAZ_STATUS_SUCCESS;
}
