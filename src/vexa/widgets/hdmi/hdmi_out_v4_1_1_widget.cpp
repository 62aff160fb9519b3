/*
 * Runs the monitor of one HDMI transmitter generation and programs its video link. The base class
 * keeps the clients' requests; this class gives it tables and options through kV4_1_1 and supplies
 * the loop that acts on them. A pass checks the sink, the clock lock, the hot plug and the sink's
 * data in that order, and only then programs the hardware. The checks pass their findings on
 * through mResetRequested, which ConfigureHardware consumes. Video is programmed from a Link that
 * is filled step by step, so the steps of ConfigureHDMIVideo cannot be reordered freely.
 */
#include "vexa/widgets/hdmi/hdmi_out_v4_1_1_widget.h"

#include "qaz/debug.h"
#include "qaz/time.h"
#include "vexa/widgets/hdmi/hdmi_out_v4_link.h"
#include "vexa/widgets/hdmi/output_support.h"
#include "vexa/widgets/hdmi/reports.h"

using namespace vexa::hdmi_out_v4;
using vexa::IsOneOf;
using vexa::hdmi::AviContent;

namespace {

constexpr char kSourceFile[] = "widgets/hdmioutv4_1_1widget";

// A patched copy of the shared raster table, built at compile time. The shared rows stay as they
// are for their other users.
constexpr auto kRasters = [] {
  // At the full rate, the sync of the 4096-wide rasters comes this much later.
  constexpr uint32_t kSyncDelay = 88;

  auto rows = vexa::hdmi::cHDMIFormatData;
  for (auto& row : rows) {
    auto& timing = row.timing;
    if (row.format == VEXA_VideoFormat_2048x1080i_2500) timing.hTotal = 2740;
    // The comparison relies on the clock enumerators being in order of rate. Start and end of the
    // sync move together, which keeps its width, and the vertical transition moves with them,
    // which keeps its distance from the sync.
    if (row.clock >= VEXA_HDMIClockType_59340 && timing.ActiveWidth() == 4096) {
      timing.hSyncStart += kSyncDelay;
      timing.hSyncEnd += kSyncDelay;
      timing.vTransF1 += kSyncDelay;
    }
  }
  return rows;
}();

constexpr auto kClocks = [] {
  auto rows = cHDMIClockData;
  for (auto& row : rows) {
    row.reference = Reference{0};  // The block has no choice of reference.
    if (row.clock == VEXA_HDMIClockType_2697 && row.lineRate == vexa::hdmi::kLineRate270) row.audioCts.fill(27027);
  }
  return rows;
}();

// The base class reads these to act for this generation. With takesUnfixedOutput, a sink
// configuration without a format still counts as a change when only its other contents differ,
// which is how new HDR settings get through.
constexpr Generation kV4_1_1{
    .registers = VEXA_Feature_HDMIOutV4_1_1Widget,
    .virtualRegisters = VEXA_Feature_HDMIOutV4_1_1Virtual,
    .rasters = kRasters,
    .clocks = kClocks,
    .ddcTimeoutMs = 50,
    .sdColorSpace = VEXA_VideoColorSpace_YUV709,
    .takesUnfixedOutput = true,
    .sourceFile = kSourceFile,
    .className = "VexaHDMIOutV4_1_1Widget",
    .cannot = "can not",
    .fixedOutputReport = nullptr,
    .defaultOutputReport = "using default sink video config",
};

constexpr uint32_t kPassPeriodMs = 500;
constexpr uint32_t kLockTimeMs = 300;
// With a pass every 500 ms, an unlocked clock is given about 2.5 s of resets. After that the
// monitor stops asking until the clock locks or a client's change is applied.
constexpr uint32_t kMaxUnlockRetries = 5;

// Gives 1 only for the two 74 MHz clocks at a line rate other than kLineRate1113. A 74.25 MHz row
// at kLineRate1113 gives 0, and so does a row with another clock.
uint32_t ReplicateFactorOf(const ClockRow& row) {
  const bool hd = IsOneOf(row.clock, VEXA_HDMIClockType_7417, VEXA_HDMIClockType_7425);
  return hd && row.lineRate != vexa::hdmi::kLineRate1113 ? 1 : 0;
}

// The colorimetry of an HDR picture, if it is one of the two that this block announces.
VexaVideoColoremitry GamutOf(const Link& link) {
  const bool known = IsOneOf(link.colorimetry, VEXA_VideoColoremitry_BT2020, VEXA_VideoColoremitry_DCIP3);
  return known ? link.colorimetry : VEXA_VideoColoremitry_Unknown;
}

// A sink looks at the extended colorimetry only if the main code says "extended", so for HDR both
// have to be set: BT.709 with a BT.2020 link becomes kExtendedColorimetry plus kBt2020. A main
// code other than BT.709 is left as link.Avi() made it.
AviContent AviOf(const Link& link) {
  AviContent avi = link.Avi(/*wideSd=*/link.sourceAspect != VEXA_VideoAspectRatio_4x3);
  if (link.hdr) {
    if (avi.colorimetry == AviContent::kBt709) avi.colorimetry = AviContent::kExtendedColorimetry;
    if (link.colorimetry == VEXA_VideoColoremitry_BT2020) avi.extendedColorimetry = AviContent::kBt2020;
    if (link.colorimetry == VEXA_VideoColoremitry_DCIP3) avi.extendedColorimetry = AviContent::kDciP3;
  }
  return avi;
}

}  // namespace

VexaHDMIOutV4_1_1Widget::VexaHDMIOutV4_1_1Widget() : HDMIOutV4Base(kV4_1_1) {}

// The monitor's thread runs Watch and uses mResetRequested, which belong to this class. It has to
// end here, because by the time the base destructor runs they are gone.
VexaHDMIOutV4_1_1Widget::~VexaHDMIOutV4_1_1Widget() { mMonitor.Stop(); }

QazStatus VexaHDMIOutV4_1_1Widget::BuildRegisterIndex() {
  DescribeRegisters(/*nameVideoSources=*/false);
  return QAZ_STATUS_SUCCESS;
}

bool VexaHDMIOutV4_1_1Widget::CanDoSourceConfiguration(const VexaVideoConfiguration* configuration) {
  const QazAutoLock lock(&mConfigurationLock);
  return configuration && vexa::hdmi::HasFormat(*configuration) &&
         SentColorSpace(configuration, /*report=*/true).has_value();
}

QazStatus VexaHDMIOutV4_1_1Widget::DisableOutput() {
  vexa::hdmi::LineRate rate{};
  VEXA_TRY(mBank.Read(kLineRate, rate));
  // The monitor calls this on every pass without a sink. Reading first keeps it from writing the
  // register and logging each time.
  if (rate == vexa::hdmi::kLineRateNone) return QAZ_STATUS_SUCCESS;
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4_1_1Widget::DisableOutput - disable tmds clock");
  VEXA_TRY(mBank.Write(kLineRate, vexa::hdmi::kLineRateNone));
  return QAZ_STATUS_SUCCESS;
}

bool VexaHDMIOutV4_1_1Widget::IsNewHotPlugEvent() {
  if (!HDMIOutV4Base::IsNewHotPlugEvent()) return false;
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4_1_1Widget::IsNewHotPlugEvent  Hot plug detected");
  return true;
}

void VexaHDMIOutV4_1_1Widget::Watch(const QazThread& thread) {
  // The wait comes after the pass, so the first pass runs at once. The retry count lives as long
  // as the loop, so a restarted monitor begins again from 0.
  for (uint32_t unlockRetries = 0; !thread.StopRequested(); mMonitor.Wait(kPassPeriodMs)) MakePass(unlockRetries);
}

// Steps that return early leave the rest to a later pass. A reset requested before such a return
// stays requested, since only ConfigureHardware clears it.
void VexaHDMIOutV4_1_1Widget::MakePass(uint32_t& unlockRetries) {
  if (!IsSinkPresent()) {
    std::ignore = DisableOutput();  // The next pass tries again.
    return;
  }

  if (IsClockLocked()) {
    unlockRetries = 0;
  } else if (unlockRetries < kMaxUnlockRetries) {
    // Only noted here. ConfigureHardware acts on it further down, after the sink's data has been
    // brought up to date.
    mResetRequested = true;
    ++unlockRetries;
  }

  const bool hotPlug = IsNewHotPlugEvent();
  if (!IsSinkKnown(hotPlug)) return;

  bool configured = false;
  if (QazFailed(ConfigureHardware(configured))) {
    VEXA_HDMI_WARNING(kSourceFile, kUnit, "VexaHDMIOutV4_1_1Widget::MonitorThread - hadware configuration failed");
    return;
  }
  if (configured) {
    // Gives the clock time to lock on the new settings. Without it the next pass could find it
    // unlocked and ask for a needless reset. With the normal period, the next pass comes about 800
    // ms later.
    mMonitor.Wait(kLockTimeMs);
    unlockRetries = 0;
  }
  // Reached only when the sink was known and the hardware was configured. After a failure the
  // event stays uncounted.
  if (hotPlug) CountHotPlug();
}

bool VexaHDMIOutV4_1_1Widget::IsSinkKnown(bool hotPlug) {
  const Settings current = CurrentSettings();
  // With both fixed by the client, nothing is taken from the sink, so even a hot plug causes no
  // read.
  if (current.outputFixed && current.audioModeFixed) return true;
  if (!hotPlug && SinkProtocol() != VEXA_DisplayIDProtocol_None) return true;

  // An HDMI sink that is still waking up looks like a DVI sink, so that answer is believed only the second time.
  if (!RefreshSink("data")) return false;
  // If the first read says HDMI, one read is enough. Otherwise the second answer stands, whatever
  // it is, unless the read itself fails.
  if (SinkProtocol() != VEXA_DisplayIDProtocol_HDMI && !RefreshSink("data")) return false;
  // A new sink can need a different signal although no client changed anything, so everything is
  // programmed again.
  mResetRequested = true;
  return true;
}

QazStatus VexaHDMIOutV4_1_1Widget::ConfigureHardware(bool& configured) {
  const Snapshot snapshot = TakeSnapshot();
  configured = snapshot.changes != 0;
  // The exchange reads and clears the flag in one step, so one request causes one full programming
  // and a request made meanwhile is not lost.
  return Apply(snapshot, mResetRequested.exchange(false));
}

QazStatus VexaHDMIOutV4_1_1Widget::ResolveAudio(VexaAudioFormat format, const VexaDisplayIDSinkAudioStatus* sink,
                                                VexaHDMIOutV4AudioMode& mode, bool report) {
  return ResolveHDMIAudio(format, sink, mode, report);
}

QazStatus VexaHDMIOutV4_1_1Widget::ConfigureVideo(const VexaVideoConfiguration* source,
                                                  const VexaHDMIConfiguration* output, bool sinkHasScdc) {
  return ConfigureHDMIVideo(source, output, sinkHasScdc);
}

QazStatus VexaHDMIOutV4_1_1Widget::ResolveHDMIAudio(VexaAudioFormat /*format*/,
                                                    const VexaDisplayIDSinkAudioStatus* sink,
                                                    VexaHDMIOutV4AudioMode& mode, bool report) {
  // The mode is left untouched in this case. Otherwise it depends on the sink alone; the source
  // format plays no part.
  if (sink == nullptr) return QAZ_STATUS_NULL;
  mode = BestAudioMode(*sink);
  if (!report) return QAZ_STATUS_SUCCESS;

  const bool hdmi = sink->protocol == VEXA_DisplayIDProtocol_HDMI;
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4_1_1Widget::ResolveHDMIAudio - protocol %s", hdmi ? "hdmi" : "dvi");
  if (hdmi)
    VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4_1_1Widget::ResolveHDMIAudio - audio %s",
                   vexa::hdmi::AudioModeText(mode));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIOutV4_1_1Widget::ConfigureHDMIVideo(const VexaVideoConfiguration* source,
                                                      const VexaHDMIConfiguration* output, bool sinkHasScdc) {
  Link link;
  VEXA_TRY(link.ReadSource(source));
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4_1_1Widget::ConfigureHDMIVideo - src %s", SourceText(link).c_str());
  VEXA_HDMI_INFO(kSourceFile, kUnit,
                 "VexaHDMIOutV4_1_1Widget::ConfigureHDMIVideo - HDR: video src coloremitry: %d  EOTF: %d",
                 link.sourceColorimetry, link.sourceEotf);
  VEXA_TRY(link.ReadOutput(output, /*withDolbyVision=*/false));
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4_1_1Widget::ConfigureHDMIVideo - dst %s",
                 OutputText(link.output).c_str());
  VEXA_HDMI_INFO(kSourceFile, kUnit,
                 "VexaHDMIOutV4_1_1Widget::ConfigureHDMIVideo - HDR[%s]: HDMI dst coloremitry: %d  EOTF: %d",
                 link.hdr ? "On" : "Off", link.colorimetry, link.eotf);

  // The clock row and the scrambling used below are read from the link only after this step.
  VEXA_TRY(PrepareLink(link));
  // The sink has to know about scrambling before the scrambled signal arrives, so this comes
  // before WriteLink.
  if (sinkHasScdc) VEXA_TRY(SetScrambling(link.IsScrambled()));
  VEXA_TRY(WriteLink(link, {.replicateFactor = ReplicateFactorOf(link.clock)}));
  // Without HDR there is no gamut at all. With HDR there is always one, and it is Unknown when the
  // colorimetry is neither BT.2020 nor DCI-P3.
  VEXA_TRY(AnnounceLink(link, AviOf(link), link.hdr ? std::optional(GamutOf(link)) : std::nullopt));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIOutV4_1_1Widget::SetScrambling(bool scrambled) {
  uint32_t tmdsConfig = 0;
  VEXA_TRY(ReadI2C(kScdcDevice, kScdcTmdsConfig, tmdsConfig));
  // Changing the setting means switching the driver off, so a sink that already has the right one
  // keeps its picture.
  if (tmdsConfig == TmdsConfig(scrambled)) return QAZ_STATUS_SUCCESS;

  // VEXA_TRY inside the lambda returns from the lambda only. A failed I2C write therefore still
  // leads to the line that restores the power.
  const auto tellSink = [&] {
    VEXA_TRY(WriteI2C(kScdcDevice, kScdcTmdsConfig, TmdsConfig(scrambled)));
    VEXA_TRY(WriteI2C(kScdcDevice, kScdcConfig0, 0));
    QazTime::Sleep(kScramblerSettleMs);
    return QAZ_STATUS_SUCCESS;
  };
  // Nothing else would switch the driver on again.
  VEXA_TRY(mBank.Write(kPower, false));
  // A braced list is evaluated from left to right, so the sink is told and the settling time has
  // passed before the power returns. The power is restored even if the sink could not be told, and
  // the first failure is what the caller gets.
  return vexa::FirstFailure({tellSink(), mBank.Write(kPower, true)});
}

void VexaHDMIOutV4_1_1Widget::ReportSink(const VexaDisplayIDSinkVideoStatus& video,
                                         const VexaDisplayIDSinkAudioStatus& /*audio*/) {
  const bool hdmi = video.protocol == VEXA_DisplayIDProtocol_HDMI;
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4_1_1Widget::ParseSinkData - protocol %s", hdmi ? "hdmi" : "dvi");
  if (hdmi) ReportCapabilities(video);
}

void VexaHDMIOutV4_1_1Widget::ReportAudio(VexaAudioFormat format, VexaHDMIOutV4AudioMode mode, bool mute) {
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4_1_1Widget::ConfigureHDMIAudio - src format: %s",
                 vexa::hdmi::AudioFormatText(format));
  VEXA_HDMI_INFO(kSourceFile, kUnit, "VexaHDMIOutV4_1_1Widget::ConfigureHDMIAudio - dst mode: %s  mute: %s",
                 vexa::hdmi::AudioModeText(mode), mute ? "true" : "false");
}

vexa::hdmi::SourceNames VexaHDMIOutV4_1_1Widget::NamesToSend(const vexa::hdmi::SourceNames& /*given*/) {
  // The names handed in are ignored in favour of the client's own, copied under the lock.
  return Names();
}
