#pragma once

#include "vexa/device/widget.h"

enum VexaRawCalibrationSource : int32_t {
  VEXA_RawCalibrationSource_Unknown = 0,
  VEXA_RawCalibrationSource_Upstream = 1,
  VEXA_RawCalibrationSource_Downstream = 2,
};

struct VexaRawCalibrationData {
  uint32_t blackLevel = 0;
  uint32_t saturationLevel = 0;
  uint32_t blackLevelCount = 0;
  uint32_t saturationLevelCount = 0;
  /// The sum over each colour site of the Bayer pattern, in 34 bits.
  uint64_t green1Accumulation = 0;
  uint64_t green2Accumulation = 0;
  uint64_t redAccumulation = 0;
  uint64_t blueAccumulation = 0;
};

/// Gathers the statistics of a raw picture from which a client calibrates the sensor.
class VexaRawCalibrationWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// 12 bits each.
  virtual QazStatus SetBlackLevel(uint32_t level);
  virtual QazStatus GetBlackLevel(uint32_t& level);
  virtual QazStatus SetSaturationLevel(uint32_t level);
  virtual QazStatus GetSaturationLevel(uint32_t& level);

  /// The point of the pipeline that is measured. Any other value gives QAZ_STATUS_BAD_PARAM.
  virtual QazStatus SetDataSource(VexaRawCalibrationSource source);
  virtual QazStatus GetDataSource(VexaRawCalibrationSource& source);

  /// Eight reads, between which the hardware goes on counting. A failure leaves the record partly filled.
  virtual QazStatus GetRawCalibrationData(VexaRawCalibrationData& data);
};
