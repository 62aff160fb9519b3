/*
 * Declares a block that converts a picture to RGB, limits each colour there and converts it back.
 * The class adds the 4K mode, the clip, the chroma filters and the RGB limits to the two matrices
 * of its base. In its enumerations 0 stands for Unknown, which getters report for a register code
 * without a name and setters refuse.
 */
#pragma once

#include "vexa/widgets/color/dual_matrix_widget.h"

// Each value is one more than the register's code, so it must go through the code table and not be
// cast: Quadrants is 2 here but 1 in the register.
enum VexaRGBLegalizer4KMode : int32_t {
  VEXA_RGBLegalizer4KMode_Unknown = 0,
  VEXA_RGBLegalizer4KMode_Off = 1,
  VEXA_RGBLegalizer4KMode_Quadrants = 2,
  VEXA_RGBLegalizer4KMode_2SI = 3,
};

// Off is 1 and not 0, so a mode must not be tested as if it were a boolean.
enum VexaRGBLegalizerRGBClipMode : int32_t {
  VEXA_RGBLegalizerRGBClipMode_Unknown = 0,
  VEXA_RGBLegalizerRGBClipMode_Off = 1,
  VEXA_RGBLegalizerRGBClipMode_On = 2,
};

using VexaRGBLegalizerChromaFilterEdge = VexaCSCChromaFilterEdge;

// Used for the interpolator and the decimator alike, each of which keeps its own choice.
enum VexaRGBLegalizerChromaFilterSelect : int32_t {
  VEXA_RGBLegalizerChromaFilterSelect_Unknown = 0,
  VEXA_RGBLegalizerChromaFilterSelect_Average = 1,
  VEXA_RGBLegalizerChromaFilterSelect_None = 2,
};

/// Keeps a 4K picture inside the RGB gamut: the first matrix takes it to RGB, where it is clipped, and the second takes
/// it back.
///
/// A setter gives QAZ_STATUS_RANGE for a value outside its enumeration.
class VexaRGBLegalizerWidget : public VexaDualMatrixWidget {
 public:
  // Has to succeed before any getter or setter is called, because it binds the register bank they
  // go through.
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus Set4KMode(VexaRGBLegalizer4KMode mode);
  // Success does not mean a known mode: a register code without a name gives Unknown, so check the
  // value as well.
  virtual QazStatus Get4KMode(VexaRGBLegalizer4KMode& mode);
  virtual QazStatus SetRGBClipMode(VexaRGBLegalizerRGBClipMode mode);
  virtual QazStatus GetRGBClipMode(VexaRGBLegalizerRGBClipMode& mode);

  virtual QazStatus SetChromaFilterEdgeMode(VexaRGBLegalizerChromaFilterEdge edge);
  virtual QazStatus GetChromaFilterEdgeMode(VexaRGBLegalizerChromaFilterEdge& edge);
  virtual QazStatus SetChromaInterpolatorFilterSelect(VexaRGBLegalizerChromaFilterSelect filter);
  virtual QazStatus GetChromaInterpolatorFilterSelect(VexaRGBLegalizerChromaFilterSelect& filter);
  virtual QazStatus SetChromaDecimatorFilterSelect(VexaRGBLegalizerChromaFilterSelect filter);
  virtual QazStatus GetChromaDecimatorFilterSelect(VexaRGBLegalizerChromaFilterSelect& filter);

  /// The limits of the RGB clip.
  virtual QazStatus SetGLowerLimit(uint16_t limit);
  virtual QazStatus GetGLowerLimit(uint16_t& limit);
  // Upper and lower limits are set separately and are not checked against each other; the caller
  // keeps them in order.
  virtual QazStatus SetGUpperLimit(uint16_t limit);
  virtual QazStatus GetGUpperLimit(uint16_t& limit);
  virtual QazStatus SetBLowerLimit(uint16_t limit);
  virtual QazStatus GetBLowerLimit(uint16_t& limit);
  virtual QazStatus SetBUpperLimit(uint16_t limit);
  virtual QazStatus GetBUpperLimit(uint16_t& limit);
  virtual QazStatus SetRLowerLimit(uint16_t limit);
  virtual QazStatus GetRLowerLimit(uint16_t& limit);
  virtual QazStatus SetRUpperLimit(uint16_t limit);
  virtual QazStatus GetRUpperLimit(uint16_t& limit);
};
