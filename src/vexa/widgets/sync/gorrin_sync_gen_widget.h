#pragma once

#include "vexa/widgets/sync/sync_generator_widget.h"

/// The sync generator of the Gorrin board, which also sends and receives linear time code. The low and high words are
/// bits 0-31 and 32-63 of an SMPTE ST 12 time code.
class VexaGorrinSyncGenWidget : public VexaSyncGeneratorWidget {
 public:
  QazStatus BuildRegisterIndex() override;

  /// The rate of the time code, which SetConfiguration thus sets in place of the input side's. 23.98 to 60, but not
  /// 47.95 or 48.
  QazStatus SetFrameRate(VexaVideoRate rate) override;
  QazStatus GetFrameRate(VexaVideoRate& rate) override;

  virtual QazStatus SetTimeCodeOutputLow(uint32_t word);
  virtual QazStatus GetTimeCodeOutputLow(uint32_t& word);
  virtual QazStatus SetTimeCodeOutputHigh(uint32_t word);
  virtual QazStatus GetTimeCodeOutputHigh(uint32_t& word);
  virtual QazStatus GetTimeCodeInputLow(uint32_t& word);
  virtual QazStatus GetTimeCodeInputHigh(uint32_t& word);

  virtual QazStatus SetLTCLoopbackEnable(bool enable);
  virtual QazStatus GetLTCLoopbackEnable(bool& enable);
  virtual QazStatus GetLTCInputDetect(bool& detected);

  /// The first format with the reference's height, rate and scan; none if there is no reference.
  virtual QazStatus GetExternalReferenceConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetExternalReferenceFormat(VexaVideoFormat& format);

 private:
  vexa::RegisterBank Ltc() const;
};
