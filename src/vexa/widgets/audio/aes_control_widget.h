#pragma once

#include "vexa/device/widget.h"

enum VexaAESMonitorChannel : int32_t {
  VEXA_AESMonitorChannel_1_2 = 1,
  VEXA_AESMonitorChannel_3_4 = 2,
  VEXA_AESMonitorChannel_5_6 = 3,
  VEXA_AESMonitorChannel_7_8 = 4,
  VEXA_AESMonitorChannel_9_10 = 5,
  VEXA_AESMonitorChannel_11_12 = 6,
  VEXA_AESMonitorChannel_13_14 = 7,
  VEXA_AESMonitorChannel_15_16 = 8,
};

/// Tamsel's AES audio input and output.
class VexaAESControlWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// Takes the output into reset and out again.
  virtual QazStatus ResetOutput();
  virtual QazStatus SetAudioOuputReset(bool reset);
  virtual QazStatus GetAudioOuputReset(bool& reset);

  virtual QazStatus SetRateConvertDisable(bool disable);
  virtual QazStatus GetRateConvertDisable(bool& disable);

  /// Both setters reset the output.
  virtual QazStatus SetAESLoopbackEnable(bool enable);
  virtual QazStatus GetAESLoopbackEnable(bool& enable);
  virtual QazStatus SetAESToneEnable(bool enable);
  virtual QazStatus GetAESToneEnable(bool& enable);

  /// One bit for each of the eight pairs, set while its input is locked.
  virtual QazStatus GetAESInputStatus(uint32_t& locked);

  /// Any other value gives QAZ_STATUS_FAIL.
  virtual QazStatus SetAESMonitorChannel(VexaAESMonitorChannel pair);
  virtual QazStatus GetAESMonitorChannel(VexaAESMonitorChannel& pair);
};
