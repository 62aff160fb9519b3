#pragma once

#include <cstdint>
#include <memory>

#include "vexa/device/tracks/register_track_widget.h"
#include "vexa/widgets/sdi/sdi_input_v2_widget.h"

class VexaInterruptControlWidget;

/// A row of the detection table: a signal, the two codes that the block is given for it, and the measurements by which
/// it is known.
struct VexaFormatDetectV3 {
  VexaVideoFormat videoFormat = VEXA_VideoFormat_Unknown;
  VexaVideoStandard videoStandard = VEXA_VideoStandard_Unknown;
  VexaTransportMap transportMap = VEXA_TransportMap_Unknown;
  uint32_t linesPerFrame = 0;
  uint32_t frameRate = 0;
  uint32_t rxMode = 0;
  uint32_t levelB = 0;  ///< All ones for either.
  uint32_t activeWidth = 0;
  uint32_t lineWidth = 0;
  uint32_t interlaced = 0;
  uint32_t rxm = 0;  ///< All ones for either.
};

/// The third generation of the SDI receiver. It knows a signal by the lengths of its lines, extracts time code, which a
/// register track can collect with each frame, and on some inputs raises interrupts in step with the signal.
///
/// SetIgnoreVPID has no effect on it. GetFrameRate, GetVideoStandard, GetModeValid, GetCRCErrorState and the raster
/// operations address the registers of the earlier generations, and mean nothing here.
class VexaSDIInputV3Widget : public VexaSDIInputV2Widget, public VexaRegisterTrackWidget {
 public:
  VexaSDIInputV3Widget();
  ~VexaSDIInputV3Widget() override;

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Sets up the interrupts for the present signal, or for 1080i 29.97 without one. Always succeeds.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// No lock, a bad field or an unknown raster gives QAZ_STATUS_NO_DATA. Also programs the block for a signal that it
  /// recognises, without telling whether that succeeded.
  QazStatus GetInputStatus(VexaSDIInputStatus& status) override;
  QazStatus GetDetectedMode(VexaSDIIOMode& mode) override;

  /// Programs the frame structure, the blanking and the interrupts.
  QazStatus SetVideoConfiguration(const VexaVideoConfiguration* configuration,
                                  const VexaSDITransport* transport) override;
  /// The window follows at once, whatever the signal.
  QazStatus Set2kVideoCropMode(VexaVideoCropMode mode) override;

  /// Which of the time codes in the signal is extracted.
  virtual QazStatus SetTimeCodeSelect(uint32_t select);
  virtual QazStatus GetTimeCodeSelect(uint32_t& select);
  virtual QazStatus GetTimeCodeDetect(bool& anyPresent, bool& selectedPresent);
  virtual QazStatus GetTimeCodeData(uint32_t& low, uint32_t& high);
  /// The two bytes of distributed binary bits in the time code packet.
  virtual QazStatus GetTimeCodeDBB(uint32_t& dbb1, uint32_t& dbb2);

  /// The channel of the interrupt control block that this input drives. QAZ_STATUS_FAIL if it has none.
  virtual QazStatus GetInterruptControlIndex(uint32_t& index);

  virtual QazStatus SetVideoStandard(VexaVideoStandard standard);
  /// 23.98 to 60 frames a second. Any other gives QAZ_STATUS_BAD_PARAM.
  virtual QazStatus SetVideoRate(VexaVideoRate rate);

  /// The track may only read, into VexaTimeCodeReadTrackData.
  QazStatus PrepareSequence(bool syncWrite, bool syncRead, uint32_t slotCount, bool widgetSetup) override;
  QazStatus ReleaseSequence(bool syncWrite, bool syncRead, uint32_t slotCount, bool widgetSetup) override;
  QazStatus GetSequencePipelineDepth(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t advance,
                                     uint32_t& depth) override;
  QazStatus GetSequenceNumTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t& count) override;
  QazStatus InitializeSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot, uint32_t advance,
                                    _VexaRegSequenceTask* tasks) override;
  QazStatus ReadSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot, uint32_t advance,
                              _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data) override;

  /// The steps of detection: the first runs the others, which find the table row, describe it and refine that.
  virtual QazStatus ProcessInputStatus(VexaSDIInputStatus& status);
  virtual QazStatus DetectInputStatus(VexaSDIInputStatus& status, uint32_t& index);
  virtual QazStatus ProcessVpid(VexaSDIInputStatus& status, VexaVideoFormat format, VexaVideoStandard standard);
  virtual QazStatus SetupConfigFromHardware(const VexaFormatDetectV3* row, VexaSDIInputStatus& status);

  /// Configures and enables the input's interrupts, if it has any. An incomplete timing only enables them.
  virtual QazStatus SetupInterrupt(const VexaVideoConfiguration* configuration, const VexaVideoTransport* transport);

 private:
  std::unique_ptr<VexaInterruptControlWidget> mInterruptControl;
  uint32_t mInterruptOffset = 0;
};
