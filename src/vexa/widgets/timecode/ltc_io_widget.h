#pragma once

#include "vexa/common/video/video_configuration.h"
#include "vexa/device/tracks/register_track_widget.h"
#include "vexa/device/widget.h"

/// One port for linear time code, which either decodes or encodes. The low and high words are bits 0-31 and 32-63 of an
/// SMPTE ST 12 time code. The sequencer's time-code tracks move them frame by frame.
class VexaLTCIOWidget : public VexaWidget, public VexaRegisterTrackWidget {
 public:
  enum LTCModeType : int32_t { LTCDecode = 0, LTCEncode = 1 };

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Sets the frame rate, and stores the configuration for every client of the device.
  virtual QazStatus SetConfiguration(const VexaVideoConfiguration* configuration);
  virtual QazStatus GetConfiguration(VexaVideoConfiguration* configuration);

  virtual QazStatus SetMode(LTCModeType mode);
  virtual QazStatus GetMode(LTCModeType& mode);

  /// Each is false if the block cannot be read.
  virtual bool CanDoInput();
  virtual bool CanDoOutput();
  virtual bool InputPresent();

  virtual QazStatus SetOutputTimeCode(uint32_t low, uint32_t high);
  virtual QazStatus GetInputTimeCode(uint32_t& low, uint32_t& high);

  /// 23.98 to 60.
  virtual QazStatus SetFrameRate(VexaVideoRate rate);
  virtual QazStatus GetFrameRate(VexaVideoRate& rate);

  /// Passes the input through to the output.
  virtual QazStatus SetEtoE(bool enable);
  virtual QazStatus GetEtoE(bool& enable);

  QazStatus PrepareSequence(bool syncWrite, bool syncRead, uint32_t slotCount, bool widgetSetup) override;
  QazStatus ReleaseSequence(bool syncWrite, bool syncRead, uint32_t slotCount, bool widgetSetup) override;
  QazStatus GetSequencePipelineDepth(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t advance,
                                     uint32_t& depth) override;
  QazStatus GetSequenceNumTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t& count) override;
  QazStatus InitializeSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot, uint32_t advance,
                                    _VexaRegSequenceTask* tasks) override;
  QazStatus WriteSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot, uint32_t advance,
                               _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data) override;
  QazStatus ReadSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot, uint32_t advance,
                              _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data) override;

 private:
  bool IsSet(const vexa::Field& flag);

  VexaVideoConfiguration mConfiguration;
};
