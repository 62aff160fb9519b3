#pragma once

#include "vexa/device/widget.h"

enum VexaADAV801AnalogLevelSelect : int32_t {
  VEXA_ADAV801AnalogLevel_24dBu = 0,
  VEXA_ADAV801AnalogLevel_18dBu = 1,
  VEXA_ADAV801AnalogLevel_12dBu = 2,
  VEXA_ADAV801AnalogLevel_15dBu = 3,
};

/// The FPGA's control of the ADAV801 audio codec and of the receivers and sample-rate converters of eight AES pairs.
///
/// `pairs` has one bit for each pair. A `pair` outside 0 to 7 gives QAZ_STATUS_BAD_PARAM.
class VexaADAV801Widget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// In automatic mode the hardware bypasses the converters of the pairs that are not PCM, and those read as bypassed.
  /// Setting all pairs at once ends that mode; setting one does not.
  virtual QazStatus SetSRCAutoBypass(bool automatic);
  virtual QazStatus GetSRCAutoBypass(bool& automatic);
  virtual QazStatus SetSRCBypass(uint32_t pairs);
  virtual QazStatus GetSRCBypass(uint32_t& pairs);
  virtual QazStatus SetSRCBypass(uint32_t pair, bool bypass);
  virtual QazStatus GetSRCBypass(uint32_t pair, bool& bypass);

  /// Any other value selects 24 dBu.
  virtual QazStatus SetAnalogLevelSelect(VexaADAV801AnalogLevelSelect level);
  virtual QazStatus GetAnalogLevelSelect(VexaADAV801AnalogLevelSelect& level);

  /// Takes the codec into reset and out again.
  virtual QazStatus Reset();
  virtual QazStatus GetResetState(bool& reset);

  /// Holds receivers in reset.
  virtual QazStatus SetAESReset(uint32_t pair, bool reset);
  virtual QazStatus GetAESReset(uint32_t pair, bool& reset);
  virtual QazStatus SetAESReset(uint32_t pairs);
  virtual QazStatus GetAESReset(uint32_t& pairs);
  /// Lets the hardware reset receivers that have locked up.
  virtual QazStatus SetAESAutoReset(uint32_t pairs);
  virtual QazStatus GetAESAutoReset(uint32_t& pairs);

  /// Lock and non-PCM are read from the same status bits.
  virtual QazStatus GetAESInputLocked(uint32_t& pairs);
  virtual QazStatus GetAESInputLocked(uint32_t pair, bool& locked);
  virtual QazStatus GetNonPCMDetected(uint32_t& pairs);
  virtual QazStatus GetNonPCMDetected(uint32_t pair, bool& nonPCM);
};
