#pragma once

#include <atomic>
#include <cstdint>

#include "vexa/common/audio/audio_format.h"
#include "vexa/common/display/hdmi_configuration.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_base.h"

/// The first generation of the 4K HDMI output, whose block makes the raster itself. It sends the 720-line and
/// 1080-line formats. It has no thread, and any thread may call it.
///
/// A setter that changes something programs the output at once, for the sink last parsed. In dynamic mode it only
/// notes the change, and the client keeps calling UpdateConfiguration, which then never waits. Getters give this
/// object's pending value if it has one, and else what any client of the device has applied.
class VexaHDMI4kOutWidget : public vexa::HDMI4kOutBase {
 public:
  VexaHDMI4kOutWidget();

  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetSourceConfiguration(const VexaVideoConfiguration* configuration);
  virtual QazStatus GetSourceConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus SetSourceAudioMode(VexaAudioFormat format);
  virtual QazStatus GetSourceAudioMode(VexaAudioFormat& format);

  /// From then on a change of the source keeps what is sent, but UpdateSinkData still replaces it. In dynamic mode the
  /// new value waits for the next change of the source.
  virtual QazStatus SetSinkConfiguration(const VexaHDMIConfiguration* configuration);
  virtual QazStatus GetSinkConfiguration(VexaHDMIConfiguration* configuration);
  virtual QazStatus SetSinkAudioMode(VexaHDMI4kAudioMode mode);
  virtual QazStatus GetSinkAudioMode(VexaHDMI4kAudioMode& mode);

  virtual QazStatus Set2kCenterCut(bool enable);
  virtual QazStatus Get2kCenterCut(bool& enable);

  /// These three reach the transmitter at once, in either mode.
  virtual QazStatus SetAudioMute(bool mute);
  QazStatus SetVendorName(const char* name) override;
  QazStatus SetProductName(const char* name) override;
  virtual QazStatus GetAudioMute(bool& mute);

  /// Applies what is pending, reads the sink and programs what suits it. In dynamic mode, takes the steps that are due.
  virtual QazStatus UpdateConfiguration();
  /// Only applies what is pending. After QAZ_STATUS_TIMEOUT the changes are still pending.
  virtual QazStatus UpdateConfiguration(uint32_t timeoutMs);
  virtual QazStatus SetDynamicMode(bool enable);
  virtual QazStatus GetDynamicMode(bool& enable);
  /// Forgets the source and what is sent for it. The transmitter is not told.
  virtual QazStatus ResetConfiguration();
  QazStatus DisableOutput() override;
  /// Reads and parses the EDID, and leaves the settings as they are.
  virtual QazStatus UpdateSinkStatus(uint32_t timeoutMs);

  /// These two are false if the block cannot be read. A hot plug is new only to the first client that asks.
  virtual bool IsNewHotPlugEvent();
  virtual bool IsSinkReadActive();
  /// Whether commands are queued; true if the block cannot be read.
  virtual bool IsConfigWriteActive();

  // The steps of an update, which a derived class may replace.

  /// A step that fails or times out is tried again by the next call; a time-out is no failure.
  virtual QazStatus UpdateDynamicConfiguration(uint32_t timeoutMs);

  /// Starts the fetch of the EDID. Succeeds without a sink.
  virtual QazStatus ReadSinkData(uint32_t timeoutMs);
  /// Waits for the end of the fetch first.
  virtual QazStatus ParseSinkData(uint32_t timeoutMs);
  /// Programs the transmitter with what suits the sink.
  virtual QazStatus UpdateSinkData(uint32_t timeoutMs);

  /// Unless the client has fixed them, `sink` and `mode` receive what was sent.
  virtual QazStatus SetVideoConfiguration(const VexaVideoConfiguration* source,
                                          const VexaDisplayIDSinkVideoStatus* status, VexaHDMIConfiguration* sink);
  virtual QazStatus SetAudioConfiguration(VexaAudioFormat format, const VexaDisplayIDSinkAudioStatus* status,
                                          VexaHDMI4kAudioMode& mode);

  /// What suits a sink of that status.
  virtual QazStatus OpineHDMIVideo(const VexaVideoConfiguration* source, const VexaDisplayIDSinkVideoStatus* status,
                                   VexaHDMIConfiguration* sink);
  virtual QazStatus OpineHDMIAudio(VexaAudioFormat format, const VexaDisplayIDSinkAudioStatus* status,
                                   VexaHDMI4kAudioMode& mode);

  /// The format sent is the source's.
  virtual QazStatus ConfigureHDMIVideo(const VexaVideoConfiguration* source, const VexaHDMIConfiguration* sink);
  /// Any mode but Disable sends eight channels.
  virtual QazStatus ConfigureHDMIAudio(VexaHDMI4kAudioMode mode, bool mute);
  /// Sends the source product description. The names are of full size and need no terminator.
  virtual QazStatus ConfigureHDMIName(const char* vendor, const char* product);
  /// Queues a list of items, each a register number in the high byte and its value in the low one, that ends with
  /// 0xFFFF. The list goes to the transmitter, whatever `device` is. Gives QAZ_STATUS_TIMEOUT, with part of the list
  /// sent, if the queue stays full for 100 ms.
  virtual QazStatus WriteI2C(uint16_t device, const uint16_t* list);
  /// Waits until at most `depth` commands are queued.
  virtual QazStatus WaitForI2CWrite(uint32_t depth, uint32_t timeoutMs);
  virtual QazStatus WaitForSinkRead(uint32_t timeoutMs);

  /// Between this object's settings and the virtual registers; reading spares a setting that is yet to be applied.
  /// They take no lock.
  virtual QazStatus WriteState();
  virtual QazStatus ReadState();

 private:
  struct Settings {
    VexaVideoConfiguration source;
    VexaHDMIConfiguration output;
    VexaAudioFormat audioFormat = VEXA_AudioFormat_Unknown;
    VexaHDMI4kAudioMode audioMode = VEXA_HDMI4kAudioMode_Unknown;
    bool centerCut = false;
    bool mute = false;
    bool outputFixed = false;  // These two are not stored, and never cleared.
    bool audioModeFixed = false;
  };

  enum Change : Changes {
    kSourceChanged = 1 << 0,  // Or the centre cut.
    kOutputChanged = 1 << 1,
    kAudioFormatChanged = 1 << 2,
    kAudioModeChanged = 1 << 3,
  };

  enum class State : uint32_t { kOff, kWatching, kSettling, kReadSink, kParseSink, kApplySink, kApplyChanges };

  struct Snapshot;

  template <typename Value>
  QazStatus Request(Change change, Value Settings::*setting, const Value& value, bool Settings::*fixed = nullptr);
  template <typename Value>
  QazStatus GetSetting(Value Settings::*setting, Value& value);
  Settings CopySettings();

  QazStatus SendList(uint16_t device, const uint16_t* list) final;
  QazStatus AwaitQueue(uint32_t depth, uint32_t timeoutMs) final;

  Snapshot TakeSnapshot(bool withChanges);
  QazStatus Apply(Snapshot& snapshot, uint32_t timeoutMs);
  QazStatus Step(uint32_t timeoutMs);
  void EnterWait(State state);
  QazStatus WriteVideoSetup(const VexaVideoConfiguration& source, VexaVideoSampling sampling, VexaVideoBitDepth depth,
                            bool centerCut);
  QazStatus SendNames();

  Settings mSettings;
  std::atomic<State> mState = State::kOff;
};
