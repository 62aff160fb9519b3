/*
 * Writes a rectangle's four edges as one short line of text.
 */
#include "vexa/common/scaling/scaler_crop.h"

#include "vexa/common/format.h"

std::string VexaScalerCrop::dump() const { return vexa::Format("l=%g r=%g t=%g b=%g", left, right, top, bottom); }
