#include "vexa/common/scaling/scaler_crop.h"

#include <sstream>

std::string VexaScalerCrop::dump() const {
  std::ostringstream text;
  text << "l=" << left << " r=" << right << " t=" << top << " b=" << bottom;
  return text.str();
}
