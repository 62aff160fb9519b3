/*
 * Brings an HDMI link up and keeps it up from a monitor thread. Each pass waits for a steady sink,
 * follows the clock's lock, looks for changed settings and hot plugs, reads the sink's EDID if
 * needed and then programs the hardware; MonitorState carries counters and pending work from one
 * pass to the next. Programming turns source and output into a Link, writes it, announces it to
 * the sink and resets the transmitter. MakePass switches the driver on only in a pass that
 * programs nothing and has found the clock locked. Clients may switch the driver as well, so the
 * flag behind it has its own lock.
 */
#include "vexa/widgets/hdmi/hdmi_out_v4_widget.h"

#include <algorithm>
#include <utility>

#include "qaz/debug.h"
#include "vexa/device/registers/poll.h"
#include "vexa/widgets/hdmi/hdmi_out_v4_link.h"
#include "vexa/widgets/hdmi/output_support.h"
#include "vexa/widgets/hdmi/reports.h"

using namespace vexa::hdmi_out_v4;
using vexa::hdmi::AviContent;

namespace {

constexpr char kSourceFile[] = "widgets/hdmioutv4widget";

// The constructor hands this to the base class, so register features, format tables, the DDC
// timeout and log wording are data here rather than overrides.
constexpr Generation kV4{
    .registers = VEXA_Feature_HDMIOutV4Widget,
    .virtualRegisters = VEXA_Feature_HDMIOutV4Virtual,
    .rasters = vexa::hdmi::cHDMIFormatData,
    .clocks = cHDMIClockData,
    .ddcTimeoutMs = 200,
    .sdColorSpace = VEXA_VideoColorSpace_YUV601,
    .takesUnfixedOutput = false,
    .sourceFile = kSourceFile,
    .className = "VexaHDMIOutV4Widget",
    .cannot = "cannot",
    .fixedOutputReport = "video sink config fixed",
    .defaultOutputReport = "video sink config default",
};

constexpr uint32_t kPassPeriodMs = 100;
// Waited after programming, so that the next pass judges the new clock after it has had time to
// lock.
constexpr uint32_t kLockTimeMs = 500;
// Readings in a row, not in total. Losing a sink takes fewer than finding one, so the driver goes
// off sooner than a returning sink is accepted.
constexpr uint32_t kPassesToLoseSink = 2;
constexpr uint32_t kPassesToFindSink = 3;
// With the 500 ms wait and the 100 ms between passes, ten retries that each program the hardware
// take at least 6 seconds.
constexpr uint32_t kMaxUnlockRetries = 10;
constexpr uint32_t kMaxEdidReads = 3;

constexpr uint32_t kSdReplicateFactor = 10;

// What a read gives when no device answers. It equals nothing that is ever written.
constexpr uint32_t kUnanswered = 0xFF;

// The AVI InfoFrame has two colorimetry fields, and the second counts only when the first says
// "extended". Each row therefore gives both codes, with kNotExtended where the first is enough.
struct HdrColorimetry {
  VexaVideoColoremitry colorimetry;
  AviContent::Colorimetry code;
  AviContent::ExtendedColorimetry extendedCode;
  const char* name;
};

constexpr HdrColorimetry kHdrColorimetries[] = {
    {VEXA_VideoColoremitry_R601, AviContent::kBt601, AviContent::kNotExtended, "601"},
    {VEXA_VideoColoremitry_R709, AviContent::kBt709, AviContent::kNotExtended, "709"},
    {VEXA_VideoColoremitry_BT2020, AviContent::kExtendedColorimetry, AviContent::kBt2020, "2020"},
    {VEXA_VideoColoremitry_BT2020CL, AviContent::kExtendedColorimetry, AviContent::kBt2020ConstantLuminance, "2020CL"},
    {VEXA_VideoColoremitry_DCIP3, AviContent::kExtendedColorimetry, AviContent::kDciP3, "DCIP3"},
};

// Looked up by link.eotf, so the order of the names is part of their meaning.
constexpr const char* kEotfNames[] = {"Unknown", "PLG", "HDR10", "HLG", "SDR", "HDR"};

// Corrects the link's own AVI content in two steps, RGB first and HDR second, and the order
// matters. For full-range RGB with HDR in BT2020, the first step sets no colorimetry and full
// range; the second replaces the colorimetry with the extended BT2020 code and leaves the range
// alone.
AviContent AviOf(const Link& link) {
  AviContent avi = link.Avi(/*wideSd=*/link.sourceAspect == VEXA_VideoAspectRatio_16x9);
  if (link.output.IsRgb()) {
    avi.colorimetry = AviContent::kNoColorimetry;
    // Any range other than SMPTE is announced as full.
    avi.rgbRange = link.output.range == VEXA_VideoColorRange_SMPTE ? AviContent::kLimitedRange : AviContent::kFullRange;
  }
  if (!link.hdr) return avi;

  // A colorimetry without a row keeps what was set above and is logged as "Default".
  const auto* row = vexa::FindRow(kHdrColorimetries, &HdrColorimetry::colorimetry, link.colorimetry);
  if (row) {
    avi.colorimetry = row->code;
    avi.extendedColorimetry = row->extendedCode;
  }
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::ConfigureHDMIVideo - HDR colorimetry: %s(%d)  EOTF: %s(%d)",
                 row ? row->name : "Default", link.colorimetry, vexa::RowOrFirst(kEotfNames, link.eotf), link.eotf);
  return avi;
}

}  // namespace

/// What the monitor carries from pass to pass.
struct VexaHDMIOutV4Widget::MonitorState {
  // Of this and presentPasses at most one is above zero, as each reading of the sink clears the
  // other.
  uint32_t absentPasses = 0;
  uint32_t presentPasses = 0;
  // Starts over when the clock locks, the settings change or the sink is lost.
  uint32_t unlockRetries = 0;
  uint32_t edidReads = 0;  // Since the last hot plug or loss of the sink.
  // Makes the next pass read the EDID again, even if the sink was last known as HDMI.
  bool edidFailed = false;
  bool sinkReported = false;
  // More than a log memory: MakePass takes it as leave to switch the driver on.
  bool lockReported = false;
  // Stays set when a pass returns early, so the request waits for a pass that reaches the
  // programming.
  bool configure = false;
  // Starts true, so the first programming writes everything.
  bool reset = true;
};

VexaHDMIOutV4Widget::VexaHDMIOutV4Widget() : HDMIOutV4Base(kV4) {}

// The monitor must stop here and not in a base destructor: its thread runs Watch and uses
// mDriverLock, which are gone once this object's own part has been destroyed.
VexaHDMIOutV4Widget::~VexaHDMIOutV4Widget() { mMonitor.Stop(); }

QazStatus VexaHDMIOutV4Widget::BuildRegisterIndex() {
  DescribeRegisters(/*nameVideoSources=*/true);
  return QAZ_STATUS_SUCCESS;
}

bool VexaHDMIOutV4Widget::CanDoSourceConfiguration(const VexaVideoConfiguration* configuration) {
  const QazAutoLock lock(&mConfigurationLock);
  VexaVideoColorSpace colorSpace{};
  // The null test has to stay first, as the later terms dereference the pointer. A null
  // configuration gives false.
  return configuration && vexa::hdmi::HasFormat(*configuration) &&
         QazSucceeded(configuration->GetVideoColorSpace(colorSpace)) &&
         SentColorSpace(configuration, /*report=*/false) == colorSpace;
}

QazStatus VexaHDMIOutV4Widget::ResetTransmit() {
  constexpr uint32_t kStepMs = 1;
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::ResetTransmit");
  VEXA_TRY(mBank.WriteEach({{kReset, true}, {kReset, false}}));
  // Without this pause the first look could still find kResetDone set from before the reset.
  QazTime::Sleep(kStepMs);
  return vexa::PollField(mBank, kResetDone, true, {.looks = 10, .sleepMs = kStepMs});
}

// Asks the register field, whereas SwitchDriver goes by mOutputEnabled.
bool VexaHDMIOutV4Widget::IsOutputEnabled() { return IsSet(kPower); }
QazStatus VexaHDMIOutV4Widget::DisableOutput() { return SwitchDriver(false); }
QazStatus VexaHDMIOutV4Widget::EnableOutput() { return SwitchDriver(true); }

QazStatus VexaHDMIOutV4Widget::SwitchDriver(bool on) {
  // Or a client and the monitor could leave the flag and the driver at odds, and the output off for good.
  const QazAutoLock lock(&mDriverLock);
  if (mOutputEnabled == on) return QAZ_STATUS_SUCCESS;
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::%s", on ? "EnableOutput" : "DisableOutput");
  VEXA_TRY(mBank.Write(kPower, on));
  // Set only after the write has succeeded. A failed switch leaves the old value, so the next call
  // does not return early but writes again.
  mOutputEnabled = on;
  return QAZ_STATUS_SUCCESS;
}

void VexaHDMIOutV4Widget::Watch(const QazThread& thread) {
  // The state lives as long as the loop: a monitor that is started anew forgets all counts and
  // programs everything the first time.
  for (MonitorState state; !thread.StopRequested(); mMonitor.Wait(kPassPeriodMs)) MakePass(state);
}

// No failure ends the monitor, and a driver that would not switch is switched by a later pass.
void VexaHDMIOutV4Widget::MakePass(MonitorState& state) {
  if (!IsSinkSettled(state)) {
    // Asks for no programming by itself; it widens the next one to a full one, since the sink may
    // have been exchanged.
    state.reset = true;
    return;
  }
  FollowClock(state);

  if (HasConfigChanged()) {
    VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::MonitorThread config has changed");
    state.configure = true;
    // New settings get the full number of retries, even if the old ones had used them up.
    state.unlockRetries = 0;
  }

  const bool hotPlug = IsNewHotPlugEvent();
  if (hotPlug) {
    VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::MonitorThread hot plug detected");
    // Keeps the driver off while the sink is read and, if need be, the link is programmed. A later
    // pass puts it back on.
    std::ignore = DisableOutput();
    state.edidReads = 0;
  }
  if (!IsSinkKnown(state, hotPlug)) return;

  if (state.configure) {
    state.lockReported = false;  // The driver comes on only once the new clock has been seen locked.
    VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::MonitorThread configure hardware");
    if (QazFailed(ConfigureHardware(state.reset))) {
      VEXA_HDMI_WARNING(kSourceFile, kUnit, "VexaHDMIOutV4Widget::MonitorThread - hadware configuration failed");
    }
    mMonitor.Wait(kLockTimeMs);
    // Cleared after a failure too, so another try needs a new reason, such as changed settings or
    // an unlocked clock.
    state.configure = state.reset = false;
  } else if (state.lockReported) {
    // Reached in each quiet pass with a locked clock; SwitchDriver returns at once if the driver
    // is already on. After programming, the earliest chance is the next pass, once FollowClock has
    // set lockReported again.
    std::ignore = EnableOutput();
  }
  if (hotPlug) CountHotPlug();
}

// Debounces the sink's presence. For the readings present, absent, present, present, present on a
// known sink, the one absence clears presentPasses, so that pass and the next two give false and
// the last gives true. The driver is left alone and nothing is logged, because absentPasses got no
// further than 1.
bool VexaHDMIOutV4Widget::IsSinkSettled(MonitorState& state) {
  const bool present = IsSinkPresent();
  // Both counters stop at their limits, so the equality test below holds on each further absent
  // pass.
  state.presentPasses = present ? std::min(state.presentPasses + 1, kPassesToFindSink) : 0;
  state.absentPasses = present ? 0 : std::min(state.absentPasses + 1, kPassesToLoseSink);

  if (state.absentPasses == kPassesToLoseSink) {
    // The exchange makes the message and the switch-off happen once per loss, not in each absent
    // pass.
    if (std::exchange(state.sinkReported, false)) {
      VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::MonitorThread sink not present");
      std::ignore = DisableOutput();
    }
    state.lockReported = false;
    state.unlockRetries = state.edidReads = 0;
  }
  if (state.presentPasses < kPassesToFindSink) return false;

  if (!std::exchange(state.sinkReported, true))
    VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::MonitorThread sink present");
  return true;
}

void VexaHDMIOutV4Widget::FollowClock(MonitorState& state) {
  const bool locked = IsClockLocked();
  // Acts on a change of lock only. Losing it turns the driver off at once, before the retry below
  // programs anything.
  if (std::exchange(state.lockReported, locked) != locked) {
    VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::MonitorThread clock %s", locked ? "locked" : "unlocked");
    if (!locked) std::ignore = DisableOutput();
  }

  if (locked) {
    state.unlockRetries = 0;
  } else if (state.unlockRetries < kMaxUnlockRetries && vexa::hdmi::HasFormat(CurrentSettings().source)) {
    // Each unlocked pass asks for a full programming, up to kMaxUnlockRetries. Without a source
    // format there is nothing to program, so no retry is spent.
    state.configure = state.reset = true;
    ++state.unlockRetries;
  }
}

// An HDMI sink that is still waking up looks like a DVI sink, so that answer is believed only the third time.
bool VexaHDMIOutV4Widget::IsSinkKnown(MonitorState& state, bool hotPlug) {
  // Both are lambdas because their answers change on the way: edidReads rises and RefreshSink may
  // alter the protocol before they are asked again.
  const auto mayReadAgain = [&] { return state.edidReads < kMaxEdidReads; };
  const auto isHdmi = [&] { return SinkProtocol() == VEXA_DisplayIDProtocol_HDMI; };
  // Take a sink that keeps answering DVI, with no hot plug. The first two reads end in false, as
  // edidReads is 1 and then 2; the third makes it 3, so DVI is accepted and configured. Later
  // passes return true here without reading.
  if (!mayReadAgain() || !(hotPlug || state.edidFailed || !isHdmi())) return true;

  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::MonitorThread read sink edid");
  ++state.edidReads;
  state.edidFailed = !RefreshSink("edid");
  // A failed read gives false even the third time. Passes after that go on without another read,
  // until a hot plug or the loss of the sink clears edidReads.
  if (state.edidFailed || (!isHdmi() && mayReadAgain())) return false;

  std::ignore = WriteState();  // The configuration that follows writes it again.
  state.configure = state.reset = true;
  return true;
}

bool VexaHDMIOutV4Widget::HasConfigChanged() { return HasChanges(); }

QazStatus VexaHDMIOutV4Widget::ConfigureHardware(bool reset) { return Apply(TakeSnapshot(), reset); }

// This and ConfigureVideo are the base class's hooks; they lead to the public methods that do the
// work.
QazStatus VexaHDMIOutV4Widget::ResolveAudio(VexaAudioFormat format, const VexaDisplayIDSinkAudioStatus* sink,
                                            VexaHDMIOutV4AudioMode& mode, bool report) {
  return ResolveHDMIAudio(format, sink, mode, report);
}

QazStatus VexaHDMIOutV4Widget::ConfigureVideo(const VexaVideoConfiguration* source, const VexaHDMIConfiguration* output,
                                              bool sinkHasScdc) {
  return ConfigureHDMIVideo(source, output, sinkHasScdc);
}

QazStatus VexaHDMIOutV4Widget::ResolveHDMIAudio(VexaAudioFormat format, const VexaDisplayIDSinkAudioStatus* sink,
                                                VexaHDMIOutV4AudioMode& mode, bool report) {
  if (sink == nullptr) return QAZ_STATUS_NULL;
  // An unknown source format means no audio, whatever the sink can take. For all others the sink
  // alone decides the mode.
  mode = format == VEXA_AudioFormat_Unknown ? VEXA_HDMIOutV4AudioMode_Disable : BestAudioMode(*sink);
  if (report) {
    VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::ResolveHDMIAudio - %s",
                   mode == VEXA_HDMIOutV4AudioMode_Disable ? "disable audio" : vexa::hdmi::AudioModeText(mode));
  }
  return QAZ_STATUS_SUCCESS;
}

// Both inputs are read first, so a bad source or output returns before the link is touched. The
// sink is told about scrambling before WriteLink programs the signal, and the reset comes last,
// when all settings are in place.
QazStatus VexaHDMIOutV4Widget::ConfigureHDMIVideo(const VexaVideoConfiguration* source,
                                                  const VexaHDMIConfiguration* output, bool sinkHasScdc) {
  Link link;
  VEXA_TRY(link.ReadSource(source));
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::ConfigureHDMIVideo - src %s", SourceText(link).c_str());
  VEXA_TRY(link.ReadOutput(output, /*withDolbyVision=*/true));
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::ConfigureHDMIVideo - dst %s  mode: %s(%d)",
                 OutputText(link.output).c_str(), link.dvi ? "dvi" : "hdmi", link.dvi);

  VEXA_TRY(PrepareLink(link));
  // A scrambled link needs a sink with SCDC to write to. An unscrambled one writes only if
  // scrambling was switched on before, so a sink that never had it gets no SCDC traffic.
  if (link.IsScrambled() ? sinkHasScdc : mScramblingEnabled) VEXA_TRY(SetScrambling(link.IsScrambled()));
  // Replication decides two things here: a replicated link gets factor 10 and active-low syncs,
  // any other gets 0 and active-high syncs.
  VEXA_TRY(WriteLink(link, {.replicateFactor = link.IsReplicated() ? kSdReplicateFactor : 0,
                            .dvi = link.dvi,
                            .syncActiveHigh = !link.IsReplicated()}));

  // Dolby Vision travels disguised as plain full-range RGB.
  if (link.dolbyVision) {
    // Must come after WriteLink, which needs the real output. From here on only the announcement
    // uses the link: AviOf gives full-range RGB without colorimetry, and AnnounceLink gets no HDR
    // colorimetry.
    link.output.colorSpace = VEXA_VideoColorSpace_RGB;
    link.output.range = VEXA_VideoColorRange_Full;
    link.hdr = false;
  }
  VEXA_TRY(AnnounceLink(link, AviOf(link), link.hdr ? std::optional(link.colorimetry) : std::nullopt));

  // The monitor tries again if the clock stays unlocked, but only for settings that were committed.
  std::ignore = ResetTransmit();
  return QAZ_STATUS_SUCCESS;
}

uint32_t VexaHDMIOutV4Widget::ReadScdc(uint32_t reg) {
  uint32_t value = kUnanswered;
  std::ignore = ReadI2C(kScdcDevice, reg, value);
  return value;
}

// A sink that does not follow is reported, and is sent its picture all the same.
QazStatus VexaHDMIOutV4Widget::SetScrambling(bool scrambled) {
  const auto writeAndVerify = [this](uint32_t reg, uint32_t value, const char* ending) {
    // The write's status can be dropped because the read-back decides. If 3 was written and 0xFF
    // comes back, that is logged and the work goes on.
    std::ignore = WriteI2C(kScdcDevice, reg, value);
    const uint32_t got = ReadScdc(reg);
    if (got == value) return;
    VEXA_HDMI_ERROR(kSourceFile, kUnit,
                    "VexaHDMIOutV4Widget::ConfigureHDMIVideo - "
                    "scdc write verify failed device 0x%02x address 0x%02x got 0x%02x expected 0x%02x%s",
                    kScdcDevice, reg, got, value, ending);
  };

  // Set before the early return below, so that a sink found already scrambling is remembered and
  // can be switched back later.
  if (scrambled) mScramblingEnabled = true;
  if (ReadScdc(kScdcTmdsConfig) == TmdsConfig(scrambled)) return QAZ_STATUS_SUCCESS;

  const uint32_t version = ReadScdc(kScdcSinkVersion);
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::ConfigureHDMIVideo - scdc sink version 0x%02x %s", version,
                 scrambled ? "enable" : "disable");
  mScramblingEnabled = scrambled;

  // The driver is off while the sink changes over, and comes back on only if it was on before. If
  // it cannot be switched off, the sink is not written to.
  const bool wasEnabled = IsOutputEnabled();
  if (wasEnabled) VEXA_TRY(DisableOutput());
  writeAndVerify(kScdcTmdsConfig, TmdsConfig(scrambled), "\n");
  writeAndVerify(kScdcConfig0, 0, "\n\n");
  QazTime::Sleep(kScramblerSettleMs);
  return wasEnabled ? EnableOutput() : QAZ_STATUS_SUCCESS;
}

// Logs and changes nothing. Video and audio protocol are judged separately, so an HDMI picture may
// be reported together with DVI audio.
void VexaHDMIOutV4Widget::ReportSink(const VexaDisplayIDSinkVideoStatus& video,
                                     const VexaDisplayIDSinkAudioStatus& audio) {
  if (video.protocol == VEXA_DisplayIDProtocol_HDMI) {
    VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::ParseSinkData - video protocol hdmi");
    ReportCapabilities(video);
  } else {
    VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::ParseSinkData - protocol dvi");
  }

  if (audio.protocol != VEXA_DisplayIDProtocol_HDMI) {
    VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::ParseSinkData - audio protocol dvi");
    return;
  }
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::ParseSinkData - audio protocol hdmi");
  if (audio.basicAudio) {
    VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::ParseSinkData - audio channels %d", audio.channels);
  } else {
    VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::ParseSinkData - basic audio not supported");
  }
}

void VexaHDMIOutV4Widget::ReportAudio(VexaAudioFormat format, VexaHDMIOutV4AudioMode mode, bool mute) {
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::ConfigureHDMIAudio - src format: %s  dst mode: %s  mute: %s",
                 vexa::hdmi::AudioFormatText(format), vexa::hdmi::AudioModeText(mode), mute ? "true" : "false");
}

vexa::hdmi::SourceNames VexaHDMIOutV4Widget::NamesToSend(const vexa::hdmi::SourceNames& given) {
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4Widget::ConfigureHDMIName - vendor: %s  product: %s",
                 given.vendor.Text(), given.product.Text());
  // The names go out unchanged; this override adds just the log line.
  return given;
}
