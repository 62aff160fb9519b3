/*
 * Gathers the rasters and the two rectangles of a scaler set-up and turns them into register
 * images. SetImageRaster fills the elements' raster registers at once, whereas a new rectangle is
 * just stored until Compute carries it to the elements and the virtual registers.
 */
#include "vexa/common/scaling/scaler_4k_configuration.h"

#include "vexa/common/assign.h"

VexaScaler4KConfiguration::VexaScaler4KConfiguration() { InitVirtualRegAddresses(); }

VexaScaler4KConfiguration::~VexaScaler4KConfiguration() = default;

QazStatus VexaScaler4KConfiguration::SetImageRaster(VexaVideoFormat input, VexaVideoFormat output) {
  return mScaler2D.setScaler2DRasters(input, output);
}

QazStatus VexaScaler4KConfiguration::SetInputRect(VexaScalerCrop rect) { return vexa::Assign(mInputRect, rect); }

QazStatus VexaScaler4KConfiguration::SetOutputRect(VexaScalerCrop rect) { return vexa::Assign(mOutputRect, rect); }

QazStatus VexaScaler4KConfiguration::Compute() {
  mScaler2D.Set2DBoxMapping(mInputRect.left, mInputRect.right, mInputRect.top, mInputRect.bottom, mOutputRect.left,
                            mOutputRect.right, mOutputRect.top, mOutputRect.bottom);
  SetVirtualRegData();
  return QAZ_STATUS_SUCCESS;
}

void VexaScaler4KConfiguration::InitVirtualRegAddresses() {
  for (uint32_t i = 0; i < mVirtualRegs.size(); ++i) mVirtualRegs[i].reg = i;
}

// The edges fill registers 0 to 15 in pairs, high word first, so the input's right edge lies in 2
// and 3.
void VexaScaler4KConfiguration::SetVirtualRegData() {
  uint32_t next = 0;
  uint32_t sum = 0;
  for (const VexaScalerCrop& rect : {mInputRect, mOutputRect}) {
    for (const double edge : {rect.left, rect.right, rect.top, rect.bottom}) {
      uint32_t& high = mVirtualRegs[next++].value;
      uint32_t& low = mVirtualRegs[next++].value;
      VexaDoubleToRegs(edge, high, low);
      // Unsigned addition wraps modulo 2^32, so a reader must add up in 32 bits too.
      sum += high + low;
    }
  }
  mVirtualRegs.back().value = sum;
}
