#pragma once

#include <cstdint>

#include "qaz/lock.h"
#include "vexa/common/audio/audio_format.h"
#include "vexa/common/display/hdmi_configuration.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/device/widget.h"
#include "vexa/widgets/hdmi/monitor_thread.h"
#include "vexa/widgets/hdmi/raster_timing.h"

namespace vexa::hdmi {
struct VideoCoding;
}

/// What the HDMI receivers in the FPGA, VexaHDMIInV4Widget and VexaHDMIInV4_1_1Widget, have in common.
///
/// One process starts the monitor thread, which identifies the source and publishes the result in virtual registers.
/// The getters answer from those in every process. A setting takes effect at the thread's next pass with a locked
/// source, if it is made in the thread's process. Every operation may be called from any thread.
class VexaHDMIInV4Base : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// True starts the monitor thread, which then runs until the widget is destroyed.
  virtual QazStatus SetMonitorState(bool on);
  virtual QazStatus GetMonitorState(bool& on);

  /// The picture as the block passes it on: 4:2:0 converted to 4:2:2, and cut if that is asked for. Its format is
  /// Unknown while no source is identified.
  QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration);
  /// The picture on the link.
  QazStatus GetHDMIConfiguration(VexaHDMIConfiguration* configuration);
  /// Two channels at 48 kHz for any HDMI source, else Unknown.
  virtual QazStatus GetAudioFormat(VexaAudioFormat& format);

  /// Publishes that there is no source. The settings stay.
  virtual QazStatus ResetConfiguration();
  /// How often this process has identified a picture other than the one before.
  virtual uint32_t GetConfigurationCount();

  /// The range that is published for every source; Unknown on a fresh device.
  virtual QazStatus SetDefaultVideoColorRange(VexaVideoColorRange range);
  virtual QazStatus GetDefaultVideoColorRange(VexaVideoColorRange& range);

  /// Cuts a 2048 or 4096 wide picture to 1920 or 3840.
  virtual QazStatus SetCenterCut(bool enable);
  virtual QazStatus GetCenterCut(bool& enable);

  /// Whole registers, counted from the block's base.
  virtual QazStatus RegisterWriteRaw(uint32_t offset, uint32_t value);
  virtual QazStatus RegisterReadRaw(uint32_t offset, uint32_t& value);

  // The steps of the monitor thread. A query whose access fails answers false.

  /// Also makes the hot-plug line follow the source's +5 V.
  bool IsInputPresent();
  bool IsInputLocked();
  bool IsDeserializerLocked();
  QazStatus ResetLock();

  /// Takes the measurements that the next identification works on, and tells whether they are new.
  bool HasVideoInputChanged();
  bool HasAudioInputChanged() { return false; }

  /// Between the widget and its virtual registers.
  QazStatus WriteState();
  QazStatus ReadState();

 protected:
  /// Where the two receivers differ in the operations above.
  struct Generation {
    const char* sourceFile;  ///< As reports name it.
    const char* className;
    _VexaFeature registers;
    _VexaFeature virtualRegisters;
    bool hasTolerances;
    uint32_t ignoredControlBits;  ///< Their change is no change of the input.
    /// Stores a measured TMDS clock in `stored`, and tells whether it is another than before.
    bool (*followClock)(uint32_t measuredHz, uint32_t& storedHz);
  };

  struct Measurements {
    uint32_t control = 0;
    uint32_t coding = 0;
    vexa::hdmi::RasterTiming raster;
    uint32_t tmdsHz = 0;
  };

  /// How the pixels of a raster pass through the block.
  struct Pipeline {
    uint32_t width = 0;
    double frameRate = 0;
    uint32_t minimumHdWidth = 1920;
    bool lineFilter = false;
  };

  VexaHDMIInV4Base(const Generation& generation, QazThread::Entry monitor, void* context);

  template <typename T>
  QazStatus ChangeSetting(T& setting, T value) {
    const QazAutoLock lock(&mLock);
    VEXA_TRY(ReadState());
    if (setting == value) return QAZ_STATUS_SUCCESS;
    setting = value;
    mConfigurationChanged = true;
    return WriteState();
  }

  template <typename T>
  QazStatus GetPublished(const T& member, T& value) {
    const QazAutoLock lock(&mLock);
    VEXA_TRY(ReadState());
    value = member;
    return QAZ_STATUS_SUCCESS;
  }

  void ReportMonitor(const char* text) const;

  // The steps of an identification, with the lock held.

  QazStatus Program420();
  QazStatus ProgramPipeline(const Pipeline& pipeline);
  /// Takes `format` as the source's, makes the centre cut, and gives the picture that leaves the block.
  QazStatus Adopt(VexaVideoFormat format, vexa::hdmi::VideoCoding& picture);
  /// Takes it that the source has no format, because its "clock" or "raster" is none of the tables'.
  void Reject(const char* measurement);

  const Generation mGeneration;

  QazLock mLock;  ///< Guards the members from here to the monitor.
  Measurements mMeasured;
  uint32_t mFormatHMax = 0;
  uint32_t mFormatVMax = 0;
  VexaVideoColorRange mDefaultRange = VEXA_VideoColorRange_SMPTE;
  bool mCenterCut = false;
  bool mConfigurationChanged = false;
  VexaHDMIConfiguration mHDMIConfiguration;
  VexaVideoConfiguration mVideoConfiguration;
  uint32_t mHDMIFormat = 0;  ///< 1 for an HDMI source, 0 for DVI or none.
  VexaAudioFormat mAudioFormat = VEXA_AudioFormat_Unknown;
  uint32_t mConfigurationCount = 0;
  uint32_t mUnrecognizedCount = 0;

  vexa::hdmi::Monitor mMonitor;

 private:
  QazStatus Measure(Measurements& measured) const;
  QazStatus CutCenter(VexaVideoFormat& format);
  void SetProtocol(bool hdmi);
};
