#pragma once

#include <cstdint>

#include "vexa/common/display/vesa_format.h"
#include "vexa/common/video/video_rate.h"
#include "vexa/device/registers/i2c_io.h"
#include "vexa/widgets/hdmi/hdmi_in_chip_base.h"
#include "vexa/widgets/hdmi/hdmi_in_types.h"

/// What VexaHDMIInV2Widget and VexaHDMIInAdv7619Widget have in common: a receiver chip with several register maps
/// behind one I2C master. An operation that only reads the chip reads the map that was selected last.
class VexaHDMIInMultiMapBase : public VexaHDMIInChipBase {
 public:
  /// What PeriodicUpdate last found.
  QazStatus Get3DFormat(VexaHDMI_3D_FORMAT& format3D);
  QazStatus GetVesaFormat(VexaVesaFormat& vesa);
  QazStatus GetAVIframeData(VEXA_HDMI_AVI_Params& params);

  /// What the block sees now.
  QazStatus GetHVLocked(bool& locked);
  QazStatus IsProgressiveTransport(bool& progressive);

  /// Reads the HDMI map.
  QazStatus DetermineInterlacedInput(bool& interlaced);

  /// The block's registers, counted from its base.
  QazStatus RegisterWrite(uint32_t offset, uint32_t value, uint32_t mask, uint32_t shift);
  QazStatus RegisterRead(uint32_t offset, uint32_t* value, uint32_t mask, uint32_t shift);

 protected:
  VexaHDMIInMultiMapBase() = default;

  /// Addresses the following accesses to a map, without any access of its own.
  void Select(uint8_t map);

  /// These store a value and tell whether it is new. A rate or a timing that is Unknown is not taken.
  bool Follow(VexaHDMI_3D_FORMAT format3D);
  bool Follow(VexaVideoRate rate);
  bool Follow(VexaVesaFormat vesa);

  /// The registers from the first up to the measurements, with the fields of VideoSetup.
  void DescribeBlock(std::initializer_list<vexa::Field> setup);

  VexaI2cIo mBus;
  VexaVesaFormat mVesaFormat = VEXA_VesaFormat_Unknown;
  VexaVideoRate mFrameRate = VEXA_VideoRate_Unknown;
  VexaHDMI4KStatus m4KStatus = VEXA_HDMI4KStatus_Non4K;  ///< The set-up that the chip is in.
  VexaHDMI_3D_FORMAT m3DFormat = VEXA_HDMI_3D_FORMAT_None;
  VEXA_HDMI_AVI_Params mAVIParams;
};
