#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "qaz/lock.h"
#include "vexa/common/audio/audio_format.h"
#include "vexa/common/display/display_id.h"
#include "vexa/common/display/hdmi_configuration.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/device/widget.h"
#include "vexa/widgets/hdmi/infoframe.h"
#include "vexa/widgets/hdmi/monitor_thread.h"

/// The audio that an FPGA HDMI output sends to its sink.
enum VexaHDMIOutV4AudioMode : int32_t {
  VEXA_HDMIOutV4AudioMode_Unknown = 0,  ///< To a setter: the best that the sink takes.
  VEXA_HDMIOutV4AudioMode_Disable = 1,
  VEXA_HDMIOutV4AudioMode_2Channel = 2,
  VEXA_HDMIOutV4AudioMode_8Channel = 3,
};

namespace vexa {

namespace hdmi_out_v4 {
struct Generation;
struct Link;
struct Signalling;
}  // namespace hdmi_out_v4

/// What the two generations of the HDMI transmitter in the FPGA share.
///
/// The setters of the configurations, the audio modes, centre cut, default range and mute only ask for a change. This
/// object's monitor thread applies it, so a client that sets anything also calls SetMonitorState(true). A change that
/// cannot be programmed is dropped. The getters give what was last applied, to every client of the board. The other
/// setters act at once. Every operation down to RegisterReadRaw may be called from any thread.
class HDMIOutV4Base : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  /// True starts the thread, which then runs as long as the widget lives. While the state is false, a wait for the
  /// display data channel gives up at once.
  virtual QazStatus SetMonitorState(bool on);
  virtual QazStatus GetMonitorState(bool& on);

  /// The picture that feeds the output. The block converts neither its format, but for a centre cut, nor its colours.
  virtual QazStatus SetSourceConfiguration(const VexaVideoConfiguration* configuration);
  virtual QazStatus GetSourceConfiguration(VexaVideoConfiguration* configuration);
  /// Whether the sink, as last read, could be sent this source under the settings last applied.
  virtual bool CanDoSourceConfiguration(const VexaVideoConfiguration* configuration) = 0;
  virtual QazStatus SetSourceAudioMode(VexaAudioFormat format);
  virtual QazStatus GetSourceAudioMode(VexaAudioFormat& format);

  /// Forgets the two configurations, the two audio modes and the sink, for every client. The hardware is left alone.
  virtual QazStatus ResetConfiguration();

  virtual QazStatus DisableOutput() = 0;

  /// The hot plugs that this object's monitor has followed through in a single pass.
  virtual uint32_t GetHotPlugCount();
  /// Makes the monitor, whichever client runs it, act as if the sink had just been plugged in.
  virtual QazStatus GenerateHotPlugEvent();
  /// False if the block cannot be read.
  virtual bool IsSinkPresent();

  /// What the sink accepts, as this object last parsed it or read it back with the settings.
  virtual QazStatus GetVideoSinkStatus(VexaDisplayIDSinkVideoStatus& status);
  virtual QazStatus GetAudioSinkStatus(VexaDisplayIDSinkAudioStatus& status);
  /// Reads the sink afresh. The fetch is given 200 ms, whatever `timeoutMs` says. No sink reads as a DVI sink.
  virtual QazStatus UpdateSinkStatus(uint32_t timeoutMs);

  /// What the link carries. With a format it is fixed; without one the output chooses for each source and sink.
  virtual QazStatus SetSinkConfiguration(const VexaHDMIConfiguration* configuration);
  virtual QazStatus GetSinkConfiguration(VexaHDMIConfiguration* configuration);
  virtual QazStatus SetSinkAudioMode(VexaHDMIOutV4AudioMode mode);
  virtual QazStatus GetSinkAudioMode(VexaHDMIOutV4AudioMode& mode);

  /// Sends the middle 1920 or 3840 columns of a wider picture.
  virtual QazStatus SetCenterCut(bool cut);
  virtual QazStatus GetCenterCut(bool& cut);
  /// The range of RGB in a sink configuration that the output chooses.
  virtual QazStatus SetDefaultVideoColorRange(VexaVideoColorRange range);
  virtual QazStatus GetDefaultVideoColorRange(VexaVideoColorRange& range);
  /// Is stored and shared, but the block has no mute.
  virtual QazStatus SetAudioMute(bool mute);
  virtual QazStatus GetAudioMute(bool& mute);

  /// The names that the sink is told at the next hot plug. They are cut, or padded with blanks, to their size; a
  /// getter writes that many characters and a terminating zero. Other clients do not see them.
  virtual uint32_t VendorNameSize();
  virtual QazStatus SetVendorName(const char* name);
  virtual QazStatus GetVendorName(char* name);
  virtual uint32_t ProductNameSize();
  virtual QazStatus SetProductName(const char* name);
  virtual QazStatus GetProductName(char* name);

  /// A picture of 2160 lines comes on all four inputs, any other on input A.
  virtual QazStatus SetVideoSourceA(VexaVideoSource source);
  virtual QazStatus SetVideoSourceB(VexaVideoSource source);
  virtual QazStatus SetVideoSourceC(VexaVideoSource source);
  virtual QazStatus SetVideoSourceD(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);
  virtual QazStatus GetVideoSourceA(VexaVideoSource& source);
  virtual QazStatus GetVideoSourceB(VexaVideoSource& source);
  virtual QazStatus GetVideoSourceC(VexaVideoSource& source);
  virtual QazStatus GetVideoSourceD(VexaVideoSource& source);

  virtual QazStatus SetAudioSource(VexaAudioProcessor processor);
  virtual QazStatus GetAudioSource(VexaAudioProcessor& processor);

  /// `offset` counts from the block's first register.
  virtual QazStatus RegisterWriteRaw(uint32_t offset, uint32_t value);
  virtual QazStatus RegisterReadRaw(uint32_t offset, uint32_t& value);

  // The monitor's steps. Those that reach the sink or the packet memory must not run beside the monitor.

  static void MonitorThreadStatic(QazThread* thread, void* context);
  void MonitorThread(QazThread* thread);

  /// Between this object's applied settings and sink, and the virtual registers.
  QazStatus WriteState();
  QazStatus ReadState();

  /// These are false if the block cannot be read. A hot plug is new only to the first client that asks.
  bool IsClockLocked();
  bool IsActiveI2C();
  bool IsNewHotPlugEvent();

  /// The two halves of UpdateSinkStatus.
  QazStatus ReadSinkData(uint32_t timeoutMs);
  QazStatus ParseSinkData();

  /// Chooses format, coding and DVI mode of `output`, and leaves its HDR settings alone. The format is unknown for 2160
  /// lines that the sink cannot take. A source without a valid format gives QAZ_STATUS_FAIL.
  QazStatus ResolveHDMIVideo(const VexaVideoConfiguration* source, const VexaDisplayIDSinkVideoStatus* sink,
                             VexaHDMIConfiguration* output, VexaVideoColorRange defaultRange, bool centerCut,
                             bool report) const;
  QazStatus ConfigureHDMIAudio(VexaAudioFormat format, VexaHDMIOutV4AudioMode mode, bool mute);
  QazStatus ConfigureHDMIName(const char* vendor, const char* product);

  /// Waits until the display data channel is idle. Gives QAZ_STATUS_FAIL if it is not and the monitor state is false.
  QazStatus WaitForI2C(uint32_t timeoutMs);
  /// One byte of a device with a 7-bit address. A write does not wait for its own end.
  QazStatus WriteI2C(uint32_t device, uint32_t subAddress, uint32_t data);
  QazStatus ReadI2C(uint32_t device, uint32_t subAddress, uint32_t& data);
  /// Starts fetching the sink's EDID into the block, from which ReadEDID takes byte 0 to 255.
  QazStatus UpdateEDID();
  QazStatus ReadEDID(uint32_t address, uint32_t& value);
  /// A VexaDisplayID::RegisterCallback for the fetched EDID, whose context is the widget. Without a sink it reads 0.
  static QazStatus ReadEDIDRegister(void* context, uint8_t block, uint8_t offset, uint8_t& value);

  /// Stops the packets of every slot, or of the one at that address in the packet memory (a multiple of 32).
  QazStatus ClearAuxData();
  QazStatus ClearAuxData(uint32_t slot);
  /// Stores a packet and starts sending it. With `checksum`, byte 3 of `data`, which must be 0, first gets the
  /// infoframe's. A packet beyond the slot's 31 bytes, or too short for its checksum, gives QAZ_STATUS_RANGE.
  QazStatus WriteAuxData(uint32_t slot, uint32_t length, uint8_t* data, bool checksum);

  /// 3840 or 4096 by 2160.
  bool IsQuadFormat(VexaVideoFormat format);

 protected:
  struct Settings {
    VexaVideoConfiguration source;
    VexaHDMIConfiguration output;
    VexaAudioFormat audioFormat = VEXA_AudioFormat_Unknown;
    VexaHDMIOutV4AudioMode audioMode = VEXA_HDMIOutV4AudioMode_Unknown;
    VexaVideoColorRange defaultRange = VEXA_VideoColorRange_Unknown;
    bool centerCut = false;
    bool mute = false;
    bool outputFixed = false;  ///< Chosen by the client, not for the sink.
    bool audioModeFixed = false;
  };

  enum Change : uint32_t {
    kSourceChange = 1 << 0,
    kOutputChange = 1 << 1,
    kAudioFormatChange = 1 << 2,
    kAudioModeChange = 1 << 3,
    kDefaultRangeChange = 1 << 4,
    kCenterCutChange = 1 << 5,
    kMuteChange = 1 << 6,
  };

  /// All that one programming of the hardware goes by, taken at one moment.
  struct Snapshot {
    bool Has(uint32_t anyOf) const { return (changes & anyOf) != 0; }
    const char* Age(Change change) const { return Has(change) ? "new" : "old"; }

    Settings settings;
    uint32_t changes = 0;
    VexaDisplayIDSinkVideoStatus sinkVideo;
    VexaDisplayIDSinkAudioStatus sinkAudio;
    hdmi::SourceNames names;
  };

  /// The destructor of a generation stops mMonitor.
  explicit HDMIOutV4Base(const hdmi_out_v4::Generation& generation);

  /// Makes the monitor's passes until the thread is asked to stop.
  virtual void Watch(const QazThread& thread) = 0;
  virtual void ReportSink(const VexaDisplayIDSinkVideoStatus& video, const VexaDisplayIDSinkAudioStatus& audio) = 0;
  virtual void ReportAudio(VexaAudioFormat format, VexaHDMIOutV4AudioMode mode, bool mute) = 0;
  /// The names to send when ConfigureHDMIName is given these.
  virtual hdmi::SourceNames NamesToSend(const hdmi::SourceNames& given) = 0;
  /// The generation's ResolveHDMIAudio and ConfigureHDMIVideo, as the programming of the hardware runs them.
  virtual QazStatus ResolveAudio(VexaAudioFormat format, const VexaDisplayIDSinkAudioStatus* sink,
                                 VexaHDMIOutV4AudioMode& mode, bool report) = 0;
  virtual QazStatus ConfigureVideo(const VexaVideoConfiguration* source, const VexaHDMIConfiguration* output,
                                   bool sinkHasScdc) = 0;

  bool IsSet(const Field& flag) const;
  hdmi::SourceNames Names();
  Settings CurrentSettings();
  bool HasChanges();
  void CountHotPlug();
  /// None if the sink has never been read.
  VexaDisplayIDProtocol SinkProtocol();
  /// Reads and parses the EDID, and warns of a failure as that of reading or parsing the sink's `what`.
  bool RefreshSink(const char* what);
  void ReportCapabilities(const VexaDisplayIDSinkVideoStatus& video) const;

  /// Takes the pending changes, which Apply then programs and makes current. A reset programs everything.
  Snapshot TakeSnapshot();
  [[nodiscard]] QazStatus Apply(Snapshot snapshot, bool reset);

  /// The colour space in which the sink would be sent this source, if it could. The caller holds the configuration
  /// lock.
  std::optional<VexaVideoColorSpace> SentColorSpace(const VexaVideoConfiguration* source, bool report);
  static VexaHDMIOutV4AudioMode BestAudioMode(const VexaDisplayIDSinkAudioStatus& sink);

  /// The steps of ConfigureHDMIVideo. The first checks the request, completes the link and stops the video's packets.
  [[nodiscard]] QazStatus PrepareLink(hdmi_out_v4::Link& link);
  [[nodiscard]] QazStatus WriteLink(const hdmi_out_v4::Link& link, const hdmi_out_v4::Signalling& signalling);
  /// With `hdrGamut` the HDR infoframe is sent too, with that gamut's primaries.
  [[nodiscard]] QazStatus AnnounceLink(const hdmi_out_v4::Link& link, const hdmi::AviContent& avi,
                                       std::optional<VexaVideoColoremitry> hdrGamut);

  void DescribeRegisters(bool nameVideoSources);

  // Where both are held they are taken in this order.
  QazLock mHardwareLock;       // Held while the hardware is programmed or the EDID fetched.
  QazLock mConfigurationLock;  // Guards the private members.

  hdmi::Monitor mMonitor{MonitorThreadStatic, this};

 private:
  template <typename T>
  QazStatus Request(T Settings::*setting, const T& value, Change change);
  template <typename T>
  QazStatus RequestOrRelease(T Settings::*setting, bool Settings::*isFixed, const T& value, bool fixed,
                             bool countsUnfixed, Change change);
  template <typename T>
  QazStatus GetCurrent(T Settings::*setting, T& value);
  template <typename Differs>
  bool IsNeeded(Change change, Differs differs) const;
  const Settings& Expected(Change change) const;

  [[nodiscard]] QazStatus Program(Snapshot& snapshot, bool reset);
  [[nodiscard]] QazStatus ChooseOutput(Snapshot& snapshot);
  [[nodiscard]] QazStatus ProgramAudio(Snapshot& snapshot);
  [[nodiscard]] QazStatus FindRows(hdmi_out_v4::Link& link) const;
  [[nodiscard]] QazStatus WriteAuxByte(uint32_t address, uint8_t byte);
  [[nodiscard]] QazStatus WritePacket(uint32_t slot, std::span<const uint8_t> bytes);

  const hdmi_out_v4::Generation& mGeneration;
  const char* const mClass;  // Heads every report.

  Settings mCurrent;
  Settings mPending;  // Of these, only the settings with a change count.
  uint32_t mChanges = 0;
  uint32_t mChangesTaken = 0;  // Those that are being applied.
  VexaDisplayID mSink;
  hdmi::SourceNames mNames;
  uint32_t mHotPlugCount = 0;
};

}  // namespace vexa
