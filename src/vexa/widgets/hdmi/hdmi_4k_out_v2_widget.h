#pragma once

#include <atomic>
#include <cstdint>

#include "vexa/common/audio/audio_format.h"
#include "vexa/common/display/hdmi_configuration.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_base.h"

/// The second generation of the 4K HDMI output. A client describes the source; the widget reads the sink's EDID,
/// chooses what the sink can take and programs the transmitter. It has no thread, and any thread may call it.
///
/// In synchronous mode, the first, a setter that changes something runs UpdateConfiguration, which blocks for half a
/// second or more. In dynamic mode a setter only notes the change, and the client keeps calling UpdateConfiguration,
/// which never sleeps. Getters give what has been applied, by any client of the device, and not what is pending.
class VexaHDMI4kOutV2Widget : public vexa::HDMI4kOutBase {
 public:
  /// The answers of CheckOutputClock. A synchronous update passes the second on, as a failure, although its settings
  /// have been applied.
  static constexpr QazStatus kClockValid{1};
  static constexpr QazStatus kClockInvalid{0};

  /// Items in a transmitter register list, its end mark included.
  static constexpr uint32_t regArraySize = 64;
  using HDMI4kOutBase::maxFifoLevel;
  /// What VendorNameSize and ProductNameSize give.
  static constexpr uint32_t cVendorNameSize = vexa::hdmi::cVendorNameSize;
  static constexpr uint32_t cProductNameSize = vexa::hdmi::cProductNameSize;

  /// The pauses of an update, in milliseconds: after a hot plug, for the EDID fetch, after each edge of the
  /// transmitter's reset, before each half of the termination and of the clock check.
  using HDMI4kOutBase::debounceTime;
  using HDMI4kOutBase::edidReadTime;
  static constexpr uint32_t hdmiResetTime = 5;
  static constexpr uint32_t terminatorTime = 100;
  static constexpr uint32_t checkClockTime = 100;

  VexaHDMI4kOutV2Widget();

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  // The source.

  virtual QazStatus SetSourceConfiguration(const VexaVideoConfiguration* configuration);
  virtual QazStatus GetSourceConfiguration(VexaVideoConfiguration* configuration);
  /// Whether the sink last parsed is known to take the format, with or without the centre cut.
  virtual bool CanDoSourceConfiguration(const VexaVideoConfiguration* configuration, bool cut);
  virtual bool IsQuadConfiguration();
  /// Whether it is one of the 2160-line HDMI formats.
  bool IsQuadFormat(VexaVideoFormat format);

  virtual QazStatus SetSourceAudioMode(VexaAudioFormat format);
  virtual QazStatus GetSourceAudioMode(VexaAudioFormat& format);

  /// The selects take effect at once. GetVideoSource gives source A.
  virtual QazStatus SetVideoSourceB(VexaVideoSource source);
  virtual QazStatus SetVideoSourceC(VexaVideoSource source);
  virtual QazStatus SetVideoSourceD(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);
  virtual QazStatus GetVideoSourceB(VexaVideoSource& source);
  virtual QazStatus GetVideoSourceC(VexaVideoSource& source);
  virtual QazStatus GetVideoSourceD(VexaVideoSource& source);
  /// A quad format otherwise comes from the frame buffer. Counts from the next change of the picture.
  virtual QazStatus UseCrosspointAsSource(bool use);

  // What is sent.

  /// Fixes the coding in place of the widget's choice; the format sent is still the source's. A configuration without
  /// a format hands the choice back.
  virtual QazStatus SetSinkConfiguration(const VexaHDMIConfiguration* configuration);
  virtual QazStatus GetSinkConfiguration(VexaHDMIConfiguration* configuration);
  /// Likewise; Unknown hands the choice back.
  virtual QazStatus SetSinkAudioMode(VexaHDMI4kAudioMode mode);
  virtual QazStatus GetSinkAudioMode(VexaHDMI4kAudioMode& mode);

  /// The range of an RGB output.
  virtual QazStatus SetDefaultVideoColorRange(VexaVideoColorRange range);
  virtual QazStatus GetDefaultVideoColorRange(VexaVideoColorRange& range);
  /// Cuts a 2048 or 4096 wide picture to 1920 or 3840.
  virtual QazStatus SetCenterCut(bool cut);
  virtual QazStatus GetCenterCut(bool& cut);
  virtual QazStatus SetAudioMute(bool mute);
  virtual QazStatus GetAudioMute(bool& mute);

  // The sink.

  /// This object then neither follows hot plugs nor consults the sink. An output that has no coding yet takes the
  /// source's, in 8 bits, and eight channels.
  virtual QazStatus SetIgnoreEDID(bool ignore);
  virtual QazStatus GetIgnoreEDID(bool& ignore);
  /// Reads and parses the EDID, and leaves the settings as they are.
  virtual QazStatus UpdateSinkStatus(uint32_t timeoutMs);
  /// Always false: this block reports no such change.
  virtual bool HasSinkStatusChanged();
  /// False if the block cannot be read. A hot plug is new only to the first client that asks.
  bool IsNewHotPlugEvent();
  /// False if the block cannot be read.
  bool IsSinkReadActive();
  QazStatus WaitForSinkRead(uint32_t timeoutMs);

  // Applying.

  /// Follows a hot plug and applies what is pending, or in dynamic mode takes the steps that are due. `timeoutMs`
  /// bounds the synchronous waits for the queue; after QAZ_STATUS_TIMEOUT the changes are still pending.
  virtual QazStatus UpdateConfiguration(uint32_t timeoutMs);
  /// Either value abandons a sequence that is under way.
  virtual QazStatus SetDynamicMode(bool dynamic);
  virtual QazStatus GetDynamicMode(bool& dynamic);
  /// Forgets the source, what is sent for it, and the sink. The transmitter is not told.
  virtual QazStatus ResetConfiguration();
  /// Also resets the configuration.
  QazStatus DisableOutput() override;

  // The steps of an update. Given a time-out of 0, none of them sleeps.

  QazStatus UpdateDynamicConfiguration();
  QazStatus ConfigureHardware(uint32_t timeoutMs);

  /// Starts the fetch of the EDID and gives it time to finish. Succeeds without a sink.
  QazStatus ReadSinkData(uint32_t timeoutMs);
  QazStatus ParseSinkData();

  QazStatus ResolveHDMIVideo(const VexaVideoConfiguration* source, const VexaDisplayIDSinkVideoStatus* sink,
                             VexaHDMIConfiguration* output, VexaVideoColorRange defaultRange, bool centerCut);
  QazStatus ResolveHDMIAudio(VexaAudioFormat format, const VexaDisplayIDSinkAudioStatus* sink,
                             VexaHDMI4kAudioMode& mode);

  /// Programs the block, and then the transmitter with ConfigureHDMIVideo.
  virtual QazStatus SetVideoConfiguration(const VexaVideoConfiguration* source, const VexaHDMIConfiguration* output,
                                          bool centerCut);
  virtual QazStatus ConfigureHDMIVideo(const VexaVideoConfiguration* source, const VexaHDMIConfiguration* output);
  QazStatus SetAudioConfiguration(VexaAudioFormat format, VexaHDMI4kAudioMode& mode, bool mute);
  /// Eight channels are sent only from a 48 kHz source that has as many.
  QazStatus ConfigureHDMIAudio(VexaAudioFormat format, VexaHDMI4kAudioMode mode, bool mute);
  /// Sends the source product description. The names are of full size and need no terminator.
  QazStatus ConfigureHDMIName(const char* vendor, const char* product);
  /// Queues a list of items, each a register number in the high byte and its value in the low one, that ends with
  /// 0xFFFF. Gives QAZ_STATUS_TIMEOUT, with part of the list sent, if the queue stays full for 100 ms.
  QazStatus WriteI2C(uint16_t device, const uint16_t* list);
  /// Waits until at most `depth` commands are queued.
  QazStatus WaitForI2CWrite(uint32_t depth, uint32_t timeoutMs);
  /// Whether commands are queued; true if the block cannot be read.
  bool IsConfigWriteActive();

  /// With `wait` these do all their work, sleeping as needed. Without it they do one half, and the caller pauses for
  /// 100 ms before each.
  QazStatus ConfigureTermination(bool wait, bool firstHalf);
  QazStatus CheckOutputClock(bool wait, bool firstHalf);
  /// With `wait`, pulses the transmitter's reset line; without it, sets the line to `reset`.
  QazStatus ResetHDMI(bool wait, bool reset);

  /// Between this object's applied settings and the virtual registers. They take no lock.
  QazStatus WriteState();
  QazStatus ReadState();

 private:
  struct Settings {
    VexaVideoConfiguration source;
    VexaHDMIConfiguration output;
    VexaAudioFormat audioFormat = VEXA_AudioFormat_Unknown;
    VexaHDMI4kAudioMode audioMode = VEXA_HDMI4kAudioMode_Unknown;
    VexaVideoColorRange defaultRange = VEXA_VideoColorRange_Unknown;
    bool centerCut = false;
    bool mute = false;
    bool outputFixed = false;
    bool audioModeFixed = false;
  };

  enum Change : Changes {
    kSourceChanged = 1 << 0,
    kOutputChanged = 1 << 1,
    kAudioFormatChanged = 1 << 2,
    kAudioModeChanged = 1 << 3,
    kDefaultRangeChanged = 1 << 4,
    kCenterCutChanged = 1 << 5,
    kMuteChanged = 1 << 6,
    kSinkReread = 1 << 7,  // Everything is programmed again.

    kVideoChanges = kSourceChanged | kOutputChanged | kDefaultRangeChanged | kCenterCutChanged,
    kAudioChanges = kAudioFormatChanged | kAudioModeChanged | kMuteChanged,
  };

  enum class State : uint32_t {
    kSynchronous,
    kIdle,
    kSettling,
    kFirstRead,
    kSecondRead,
    kFirstParse,
    kSecondParse,
    kResetOn,
    kResetOff,
    kConfigure,
    kSelectTermination,
    kEnableTermination,
    kSelectClockStatus,
    kCheckClock,
  };

  struct Snapshot;
  class Machine;

  QazStatus SendList(uint16_t device, const uint16_t* list) final;
  QazStatus AwaitQueue(uint32_t depth, uint32_t timeoutMs) final;

  /// From the sink reader, under the configuration lock.
  QazStatus TakeSinkVideoStatus(VexaDisplayIDSinkVideoStatus& status);

  template <typename Value, typename Fixes = QazStatus (*)(const Value&, bool&)>
  QazStatus Request(Change change, Value Settings::*setting, const Value& value, bool Settings::*fixed = nullptr,
                    Fixes fixes = nullptr);
  template <typename Value>
  QazStatus GetCurrent(Value Settings::*setting, Value& value);

  QazStatus ReadAndParseSink(uint32_t timeoutMs, VexaDisplayIDSinkVideoStatus& sink);
  Snapshot TakeSnapshot();
  QazStatus Apply(Snapshot& snapshot, uint32_t timeoutMs);
  QazStatus ApplyVideo(Snapshot& snapshot, uint32_t timeoutMs);
  QazStatus ApplyAudio(Snapshot& snapshot);

  Settings mCurrent;
  Settings mPending;  // Each counts only while its change is set.
  uint16_t mClockPhaseItem = 0;
  std::atomic<bool> mIgnoreEDID = false;
  std::atomic<bool> mUseCrosspointAsSource = false;
  std::atomic<State> mState = State::kSynchronous;
};
