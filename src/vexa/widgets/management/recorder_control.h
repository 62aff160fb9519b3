#pragma once

#include <span>

#include "vexa/widgets/management/lumo_control_widget.h"

namespace vexa {

/// What the control blocks of all recorder and camera boards share.
class RecorderControl : public VexaLumoControlWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  QazStatus GetDieTemp(float& celsius) override;
  float DecodeVoltage(uint32_t raw) override;
  QazStatus GetLumoOvertempShutdownThreshold(float& celsius) override;
  QazStatus GetLumoOvertempAlarmUpperThreshold(float& celsius) override;
  QazStatus GetLumoOvertempAlarmLowerThreshold(float& celsius) override;

 protected:
  struct Thresholds {
    float shutdown = 85;
    float alarmUpper = 83;
    float alarmLower = 81;
  };

  /// `readStatus`: a getter that reads answers with the read's own status, not with success for any status above 0.
  RecorderControl(_VexaFeature feature, const Thresholds& thresholds, bool readStatus = false)
      : mFeature(feature), mThresholds(thresholds), mReadStatus(readStatus) {}

  void DescribeFields(std::span<const Field> fields);

  /// What a getter answers after a read that gave `status`.
  QazStatus Answer(QazStatus status) const { return QazFailed(status) || mReadStatus ? status : QAZ_STATUS_SUCCESS; }

 private:
  const _VexaFeature mFeature;
  const Thresholds mThresholds;
  const bool mReadStatus;
};

/// The control block of an FPGA on PCI Express. It has a frame aperture and two memory controllers, gives its
/// temperature in whole degrees and does not measure its supplies.
class PcieRecorderControl : public RecorderControl {
 public:
  QazStatus BuildRegisterIndex() override;

  QazStatus GetVccInt(float& volts) override;
  QazStatus GetVccAux(float& volts) override;
  QazStatus GetVccExt(float& volts) override;
  QazStatus GetAlarmTemp(bool& raised) override;
  QazStatus GetAlarmVccInt(bool& raised) override;
  QazStatus GetAlarmVccAux(bool& raised) override;
  QazStatus GetAlarmVccExt(bool& raised) override;
  float DecodeDieTemp(uint32_t raw) override;
  QazStatus GetC0DDRPhyStatus(bool& ready) override;
  QazStatus GetC1DDRPhyStatus(bool& ready) override;

  QazStatus SetFrameApertureBaseAddress(uint32_t address);
  QazStatus GetFrameApertureBaseAddress(uint32_t& address);

 protected:
  using RecorderControl::RecorderControl;

  void DescribeRevisionToLink();
  void DescribeMemoryStatus();
  void DescribeTemperatureToAperture();
};

}  // namespace vexa
