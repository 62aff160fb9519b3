#pragma once

#include <array>

#include "qaz/status.h"
#include "vexa/common/scaling/double_registers.h"
#include "vexa/common/scaling/scaler_2d_element_dvr.h"
#include "vexa/common/scaling/scaler_crop.h"
#include "vexa/common/scaling/scaler_element_dvr.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_format.h"

/// One of the 4K scaler's virtual registers, numbered from the first of them.
using virtualBlockRegs = ScalerRegisterPair;

/// A complete set-up of the 4K scaler: two rasters, the part of the input picture to use, and where it lands in the
/// output picture. Set all three and hand it to the widget.
class VexaScaler4KConfiguration {
 public:
  /// The two vertical scalers (LH, RH), then the two horizontal ones (TH, BH).
  using Elements = std::array<ScalerElementDvr, 4>;
  /// Left, right, top and bottom of the input and then of the output rectangle, each as the high and the low word of
  /// VexaDoubleToRegs. Last comes the sum of those 16 words, by which a reader detects a half-written set.
  using VirtualRegs = std::array<virtualBlockRegs, 17>;

  VexaScaler4KConfiguration();
  VexaScaler4KConfiguration(const VexaScaler4KConfiguration&) = delete;
  VexaScaler4KConfiguration& operator=(const VexaScaler4KConfiguration&) = delete;
  virtual ~VexaScaler4KConfiguration();

  /// QAZ_STATUS_UNSUPPORTED, with nothing changed, for a format that the scalers do not take.
  virtual QazStatus SetImageRaster(VexaVideoFormat input, VexaVideoFormat output);
  virtual QazStatus SetInputRect(VexaScalerCrop rect);
  virtual QazStatus SetOutputRect(VexaScalerCrop rect);

  /// Brings the elements and the virtual registers up to date with the rectangles.
  QazStatus Compute();
  void InitVirtualRegAddresses();
  void SetVirtualRegData();

  const VexaScalerCrop& GetInputRect() const { return mInputRect; }
  const VexaScalerCrop& GetOutputRect() const { return mOutputRect; }
  const Elements& GetElements() const { return mElements; }
  const VirtualRegs& GetVirtualRegs() const { return mVirtualRegs; }

 private:
  VexaScalerCrop mInputRect;
  VexaScalerCrop mOutputRect;
  // Default-constructed and never read or changed: the rasters come from SetImageRaster.
  VexaVideoConfiguration mVideoConfiguration;
  Elements mElements{ScalerElementDvr(0), ScalerElementDvr(0), ScalerElementDvr(0), ScalerElementDvr(0)};
  Scaler2DElementDvr mScaler2D{&mElements[0], &mElements[1], &mElements[2], &mElements[3]};
  VirtualRegs mVirtualRegs;
};
