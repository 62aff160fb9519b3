#pragma once

#include <cstdint>

#include "vexa/device/tracks/register_track_widget.h"
#include "vexa/widgets/sdi/sdi_output_v2_widget.h"

/// The third generation of the SDI transmitter, whose time code a register track can set with each frame. It has no
/// crop window: the crop mode is stored and nothing more.
class VexaSDIOutputV3Widget : public VexaSDIOutputV2Widget, public VexaRegisterTrackWidget {
 public:
  VexaSDIOutputV3Widget();

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Takes the signal, the phases and the raster from the transport, turns the output on, and then stores both
  /// arguments on the board. SD is sent without a payload identifier. A failure leaves what was written before it.
  QazStatus SetVideoConfiguration(const VexaVideoConfiguration* configuration,
                                  const VexaSDITransport* transport) override;
  QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration, VexaSDITransport* transport) override;

  QazStatus SetTimeCodeEnable(bool enable) override;

  /// The same as SetTimeCodeData and GetTimeCodeData.
  virtual QazStatus SetTimeCode(uint32_t low, uint32_t high);
  virtual QazStatus GetTimeCode(uint32_t& low, uint32_t& high);

  /// Each configuration turns audio groups 3 and 4 on wherever the horizontal blanking has room for them.
  virtual QazStatus SetAudioGroup34Embedding(bool enable);
  virtual QazStatus GetAudioGroup34Embedding(bool& enabled);

  /// The retime counts, both included, with which the stored configuration is sent cleanly.
  virtual QazStatus GetTimingRange(uint32_t& minimum, uint32_t& maximum);
  /// Answers 1 if the present count is among them, and 0 with a report if not. A negative result is a failure.
  virtual QazStatus ValidateTimingRange();

  /// The track may only write, from VexaTimeCodeWriteTrackData. SetTimeCodeEnable turns the insertion on.
  QazStatus PrepareSequence(bool syncWrite, bool syncRead, uint32_t slotCount, bool widgetSetup) override;
  QazStatus ReleaseSequence(bool syncWrite, bool syncRead, uint32_t slotCount, bool widgetSetup) override;
  QazStatus GetSequencePipelineDepth(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t advance,
                                     uint32_t& depth) override;
  QazStatus GetSequenceNumTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t& count) override;
  QazStatus WriteSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot, uint32_t advance,
                               _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data) override;

  /// The three steps of SetVideoConfiguration.
  virtual QazStatus SetTransmitControl(const VexaSDITransport* transport);
  virtual QazStatus SetOuputRaster(const VexaSDITransport* transport);
  virtual QazStatus GenerateVpid(const VexaVideoConfiguration* configuration, const VexaSDITransport* transport);
};
