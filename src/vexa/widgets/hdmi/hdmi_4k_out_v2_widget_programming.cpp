// Programming the block and its transmitter.

#include "qaz/time.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_registers.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_reports.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_widget.h"
#include "vexa/widgets/hdmi/hdmi_4k_transmitter.h"
#include "vexa/widgets/hdmi/output_support.h"

using namespace vexa::hdmi_4k;
using namespace vexa::hdmi_4k::v2;
using vexa::IsOneOf;
using namespace vexa::hdmi;

// Turns chosen settings into register writes: fields of the block go through mBank, and
// transmitter registers are queued as lists over I2C. SetVideoConfiguration sets up the block and
// then has ConfigureHDMIVideo build the matching transmitter list, while audio has a list of its
// own. Transmitter registers are read in two parts, selecting the register and later fetching its
// value. ConfigureTermination and CheckOutputClock therefore either sleep between the parts or run
// one part per call, with the caller keeping the time between them.
static_assert(VexaHDMI4kOutV2Widget::regArraySize == regArraySize);

namespace {

constexpr int kUnit = VEXA_DebugUnit_HDMIOut;

// The termination is switched in a register that is reached indirectly.
constexpr uint8_t kTerminationPage = 0x01;
constexpr uint8_t kTerminationAddress = 0x82;
constexpr uint8_t kTerminationOn = 0x01;

constexpr uint32_t kClockValidBits = 0xC0;

const char* ColorText(const VideoCoding& coding) { return coding.IsRgb() ? "RGB" : "YUV"; }
const char* RangeText(const VideoCoding& coding) {
  return coding.range == VEXA_VideoColorRange_Full ? "Full" : "SMPTE";
}
const char* DepthText(const VideoCoding& coding) { return coding.depth == VEXA_VideoBitDepth_8Bit ? "8" : "10"; }

void ReportSource(const VideoCoding& source, VexaVideoAspectRatio aspect) {
  const char* sampling = source.Is444() ? "444" : (source.Is422() ? "422" : "420");
  HDMI4K_OUT_V2_INFO(kUnit,
                     "VexaHDMI4kOutV2Widget::ConfigureHDMIVideo - "
                     "src color: %s(%d)  range: %s(%d)  sample: %s(%d)  depth: %s(%d)  aspect: %s(%d)",
                     ColorText(source), source.colorSpace, RangeText(source), source.range, sampling, source.sampling,
                     DepthText(source), source.depth, aspect == VEXA_VideoAspectRatio_4x3 ? "4x3" : "16x9", aspect);
}

void ReportOutput(const VideoCoding& output) {
  HDMI4K_OUT_V2_INFO(
      kUnit,
      "VexaHDMI4kOutV2Widget::ConfigureHDMIVideo - dst color: %s(%d)  range: %s(%d)  sample: %s(%d)  depth: %s(%d)",
      ColorText(output), output.colorSpace, RangeText(output), output.range, output.Is444() ? "444" : "422",
      output.sampling, DepthText(output), output.depth);
}

bool IsSD(VexaVideoFormat format) {
  return IsOneOf(format, VEXA_VideoFormat_720x486i_2997, VEXA_VideoFormat_720x576i_2500);
}

// Quad formats are settled first, whatever their pixel rate. A rate that is not listed below ends
// up as kModeHD.
VideoMode VideoModeOf(VexaVideoFormat format) {
  if (IsQuadFormat(format)) return kMode4K;
  const VexaPixelRate rate = VexaVideoFormatInfo::GetPixelRate(format);
  if (IsOneOf(rate, VEXA_PixelRate_1350, VEXA_PixelRate_2700)) return kModeSD;
  return IsOneOf(rate, VEXA_PixelRate_14835, VEXA_PixelRate_14850) ? kMode3G : kModeHD;
}

// The order decides: `quad` is taken from the source format and wins over the rest, and an SD
// output keeps kClockSD even in 4:4:4. Above SD, 4:4:4 takes the 3G clock at ordinary HD rates
// too.
PixelClock PixelClockOf(bool quad, const VideoCoding& output) {
  if (quad) return kClockQuad;
  if (IsSD(output.format)) return kClockSD;
  return output.Is444() || IsHighRate(output.format) ? kClock3G : kClockHD;
}

// Needs timing.vic to hold the 16:9 code, since only the 4:3 case adjusts it. SD differs from the
// other formats in two more ways: it is described as BT.601, and its pixels are sent twice,
// because its own pixel rate is below the minimum of an HDMI link.
AviContent AviOf(const VideoCoding& output, const Timing& timing, VexaVideoAspectRatio aspect) {
  AviContent avi{.encoding = AviEncodingOf(output), .colorimetry = AviContent::kBt709, .vic = timing.vic};
  if (!output.IsRgb() && output.Is420()) avi.encoding = AviContent::kYCbCr420;
  if (IsSD(output.format)) {
    avi.colorimetry = AviContent::kBt601;
    avi.pixelsTwice = true;
    if (aspect == VEXA_VideoAspectRatio_4x3) {
      avi.aspect = AviContent::k4x3;
      --avi.vic;  // The 4:3 code of an SD format precedes the 16:9 one.
    }
  }
  return avi;
}

VideoSettings VideoSettingsOf(const VideoCoding& source, VexaVideoAspectRatio aspect, const VideoCoding& output,
                              const Timing& timing, uint16_t clockPhaseItem) {
  const bool quad = IsQuadFormat(source.format);
  // A 4:2:2 output carries its extra bits within an ordinary pixel, so it does not need the deep
  // color mode, and quad formats do not use it at all. A 10-bit 4:4:4 output at 1080p does.
  const bool deepColor = output.IsDeep() && !output.Is422() && !quad;
  // Range is expanded on the input side, for an RGB output, and compressed on the output side, for
  // an RGB source. The two exclude each other, as one needs an SMPTE source and the other a full
  // one. Full-range RGB sent as SMPTE YCbCr, for example, sets kCompressRange and kKeepInputRange.
  const bool expand =
      output.IsRgb() && source.range == VEXA_VideoColorRange_SMPTE && output.range == VEXA_VideoColorRange_Full;
  const bool compress =
      source.IsRgb() && source.range == VEXA_VideoColorRange_Full && output.range == VEXA_VideoColorRange_SMPTE;
  return {
      .deepColor = deepColor,
      .pixelClock = PixelClockOf(quad, output),
      .timing = timing,
      .clockPhaseItem = clockPhaseItem,
      .inputFormat =
          static_cast<uint8_t>(DepthBits(source) | ColorBits(source) | (expand ? kExpandRange : kKeepInputRange)),
      .outputFormat = static_cast<uint8_t>((deepColor ? DepthBits(output) : 0) | ColorBits(output) |
                                           (compress ? kCompressRange : kKeepOutputRange)),
      .avi = AviOf(output, timing, aspect),
  };
}

// The block echoes the number of the transmitter register that it has read.
bool Shows(uint32_t readBack, ChipRegister reg) { return kReadSubAddr.Unpack(readBack) == static_cast<uint32_t>(reg); }

}  // namespace

// Each item packs a register number and its value into 16 bits, and kEndOfList must close the
// list. A failure stops the loop, but the items before it are already queued.
QazStatus VexaHDMI4kOutV2Widget::WriteI2C(uint16_t device, const uint16_t* list) {
  if (list == nullptr) return QAZ_STATUS_NULL;
  for (; *list != kEndOfList; ++list) {
    VEXA_TRY(QueueItem(device, *list));
    HDMI4K_OUT_V2_INFO(VEXA_DebugUnit_HDMIOutI2c, "VexaHDMI4kOutV2Widget::WriteI2C - add %02x  data %02x",
                       kWriteSubAddr.Unpack(*list), kWriteData.Unpack(*list));
  }
  return QAZ_STATUS_SUCCESS;
}

// Programs the block for the source and then the transmitter for the output, both with the format
// that is really sent. An unknown format fails here, while ConfigureHDMIVideo on its own treats it
// as nothing to do.
QazStatus VexaHDMI4kOutV2Widget::SetVideoConfiguration(const VexaVideoConfiguration* source,
                                                       const VexaHDMIConfiguration* output, bool centerCut) {
  if (source == nullptr || output == nullptr) return QAZ_STATUS_NULL;
  VideoCoding coding;
  VEXA_TRY(source->GetVideoFormat(coding.format));
  VEXA_TRY(source->GetVideoSampling(coding.sampling));
  VEXA_TRY(source->GetVideoBitDepth(coding.depth));
  if (coding.format == VEXA_VideoFormat_Unknown) return QAZ_STATUS_FAIL;

  const VexaVideoFormat format = SentFormat(coding.format, centerCut);
  // The center cut is switched on only if SentFormat has changed the format, so asking for it has
  // no effect on a format that is sent whole. Standards and frame rates without a register code
  // are written as 0.
  VEXA_TRY(mBank.WriteTogether({
      {kVideoMode, VideoModeOf(format)},
      {kVideoStandard, videoStdToRegister.Encode(VexaVideoFormatInfo::GetVideoStandard(format)).value_or(0)},
      {kFramesRate, frameRateToRegister.Encode(VexaVideoFormatInfo::GetFrameRate(format)).value_or(0)},
      {kCenterCut, format != coding.format},
      {k420Chrominance, coding.Is420()},
      {kVideoMap, coding.Is420() ? kMap444_10Bit : VideoMapOf(coding.Is444(), coding.Is12Bit())},
      {kVideoSrc, IsQuadFormat(format) && !mUseCrosspointAsSource ? kFromFrameBuffer : kFromCrossPoint},
  }));

  // Copies, because the caller's configurations are const and must keep the uncut format.
  VexaVideoConfiguration sentSource = *source;
  VexaHDMIConfiguration sentOutput = *output;
  VEXA_TRY(sentSource.SetVideoFormat(format));
  VEXA_TRY(sentOutput.SetVideoFormat(format));
  return vexa::SuccessUnlessFailed(ConfigureHDMIVideo(&sentSource, &sentOutput));
}

// The source is examined before the output: with an unknown source format the call succeeds even
// if `output` is null.
QazStatus VexaHDMI4kOutV2Widget::ConfigureHDMIVideo(const VexaVideoConfiguration* source,
                                                    const VexaHDMIConfiguration* output) {
  if (source == nullptr) return QAZ_STATUS_NULL;
  VideoCoding from;
  VEXA_TRY(source->GetVideoFormat(from.format));
  if (from.format == VEXA_VideoFormat_Unknown) return QAZ_STATUS_SUCCESS;
  VexaVideoAspectRatio aspect{};
  VEXA_TRY(source->GetVideoColorSpace(from.colorSpace));
  VEXA_TRY(source->GetVideoSampling(from.sampling));
  VEXA_TRY(source->GetVideoBitDepth(from.depth));
  VEXA_TRY(source->GetVideoAspectRatio(aspect));
  VEXA_TRY(source->GetVideoColorRange(from.range));
  ReportSource(from, aspect);

  if (output == nullptr) return QAZ_STATUS_NULL;
  VideoCoding to;
  bool dvi = false;
  VEXA_TRY(output->GetVideoFormat(to.format));
  VEXA_TRY(output->GetVideoColorSpace(to.colorSpace));
  VEXA_TRY(output->GetVideoSampling(to.sampling));
  VEXA_TRY(output->GetVideoBitDepth(to.depth));
  VEXA_TRY(output->GetVideoColorRange(to.range));
  VEXA_TRY(output->GetDVIMode(dvi));
  ReportOutput(to);

  // Looked up before anything is queued, so an unsupported format leaves the transmitter as it
  // was.
  const Timing* timing = FindTiming(to.format);
  if (timing == nullptr) {
    HDMI4K_OUT_V2_ERROR(kUnit, "VexaHDMI4kOutV2Widget::ConfigureHDMIVideo - Unsupport hdmi video format (switch 1): %d",
                        to.format);
    return QAZ_STATUS_FAIL;
  }
  RegisterList list;
  list.SetVideo(VideoSettingsOf(from, aspect, to, *timing, mClockPhaseItem)).SetHdmiVic(timing->hdmiVic).StartLink(dvi);

  // The block leaves its 4K mode while the list is queued.
  VideoMode mode{};
  // Read back from the register, as the mode may have been set by SetVideoConfiguration just
  // before. Only a block in 4K mode is switched to SD and back; other modes stay untouched.
  VEXA_TRY(mBank.Read(kVideoMode, mode));
  if (mode == kMode4K) VEXA_TRY(mBank.Write(kVideoMode, kModeSD));
  if (const QazStatus status = WriteI2C(kChipDevice, list.Items()); QazFailed(status)) {
    HDMI4K_OUT_V2_ERROR(kUnit, "VexaHDMI4kOutV2Widget::ConfigureHDMIVideo - write config I2C error");
    return status;
  }
  if (mode == kMode4K) VEXA_TRY(mBank.Write(kVideoMode, kMode4K));
  return QAZ_STATUS_SUCCESS;
}

// The mode is passed on by value, so the caller's variable keeps its setting even when
// ConfigureHDMIAudio turns the audio off.
QazStatus VexaHDMI4kOutV2Widget::SetAudioConfiguration(VexaAudioFormat format, VexaHDMI4kAudioMode& mode, bool mute) {
  return ConfigureHDMIAudio(format, mode, mute);
}

QazStatus VexaHDMI4kOutV2Widget::ConfigureHDMIAudio(VexaAudioFormat format, VexaHDMI4kAudioMode mode, bool mute) {
  HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ConfigureHDMIAudio - src format: %s", AudioFormatText(format));
  // An unknown source format overrides the requested mode and so leads to StopAudio below.
  if (format == VEXA_AudioFormat_Unknown) mode = VEXA_HDMI4kAudioMode_Disable;
  HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ConfigureHDMIAudio - dst mode: %s  mute: %s", AudioModeText(mode),
                     mute ? "true" : "false");

  if (IsOneOf(mode, VEXA_HDMI4kAudioMode_Unknown, VEXA_HDMI4kAudioMode_Disable)) {
    return WriteI2C(kChipDevice, RegisterList().StopAudio().Items());
  }
  // Both the mode and the format must allow eight channels. If either does not, audio is started
  // without them.
  const bool eightChannels = mode == VEXA_HDMI4kAudioMode_8Channel && FillsEightChannels(format);
  return WriteI2C(kChipDevice, RegisterList().StartAudio(eightChannels, mute).Items());
}

// Sets one bit in an indirect register by reading the value, changing it and writing it back. With
// `wait` both halves run with sleeps around the selection, and `firstHalf` is ignored. Without it,
// a call with `firstHalf` only selects the register, and a second call, at least terminatorTime
// later, must read and write it.
QazStatus VexaHDMI4kOutV2Widget::ConfigureTermination(bool wait, bool firstHalf) {
  const auto send = [this](const RegisterList& list) {
    const QazStatus status = WriteI2C(kChipDevice, list.Items());
    if (QazFailed(status))
      HDMI4K_OUT_V2_ERROR(kUnit, "VexaHDMI4kOutV2Widget::ConfigureHDMITermination - write config I2C error");
    return status;
  };

  // ConfigureHardware already holds mI2cLock when it gets here through Apply, so the lock must
  // allow the same thread to take it again.
  const QazAutoLock lock(&mI2cLock);
  if (wait) QazTime::Sleep(terminatorTime);
  if (wait || firstHalf) {
    VEXA_TRY(send(RegisterList()
                      .Add(ChipRegister::kIndirectPage, kTerminationPage)
                      .Add(ChipRegister::kIndirectAddress, kTerminationAddress)));
    VEXA_TRY(mBank.Write(kReadSubAddr, ChipRegister::kIndirectData));
    if (!wait) return QAZ_STATUS_SUCCESS;
    QazTime::Sleep(terminatorTime);
  }

  uint32_t readBack = 0;
  const QazStatus read = mBank.Read(kI2CRead, readBack);
  VEXA_TRY(read);
  // Between two separate halves the lock is free and another read may have been selected. Without
  // this test a foreign value would be written into the termination register.
  if (!Shows(readBack, ChipRegister::kIndirectData)) {
    // No failure: the settings are on the output by now, and must still be committed.
    HDMI4K_OUT_V2_ERROR(kUnit, "VexaHDMI4kOutV2Widget::ConfigureHDMITermination - I2C read bad address 0x%08x",
                        readBack);
    return read;
  }
  // Keeps the other bits as they were read: 0x10 becomes 0x11, and 0x11 stays.
  const auto value = static_cast<uint8_t>(kI2CData.Unpack(readBack) | kTerminationOn);
  VEXA_TRY(send(RegisterList().Add(ChipRegister::kIndirectData, value)));
  HDMI4K_OUT_V2_INFO(kUnit,
                     "VexaHDMI4kOutV2Widget::ConfigureHDMITermination - configure hardware termination complete");
  return QAZ_STATUS_SUCCESS;
}

// Split in the same way as ConfigureTermination. The kClockValid from a first half says only that
// the register has been selected; the verdict comes from the second.
QazStatus VexaHDMI4kOutV2Widget::CheckOutputClock(bool wait, bool firstHalf) {
  const QazAutoLock lock(&mI2cLock);
  if (wait) QazTime::Sleep(checkClockTime);
  if (wait || firstHalf) {
    VEXA_TRY(mBank.Write(kReadSubAddr, ChipRegister::kClockStatus));
    if (!wait) return kClockValid;
    QazTime::Sleep(checkClockTime);
  }

  uint32_t readBack = 0;
  VEXA_TRY(mBank.Read(kI2CRead, readBack));
  // A mismatch is a failure here, since without the right register there is nothing to judge the
  // clock by.
  if (!Shows(readBack, ChipRegister::kClockStatus)) {
    HDMI4K_OUT_V2_ERROR(kUnit, "VexaHDMI4kOutV2Widget::CheckOutputClock - I2C read bad address 0x%08x", readBack);
    return QAZ_STATUS_FAIL;
  }
  const uint32_t clock = kI2CData.Unpack(readBack);
  // Both bits must be set: 0xC5 passes, but 0x80 does not.
  if ((clock & kClockValidBits) != kClockValidBits) {
    HDMI4K_OUT_V2_ERROR(kUnit, "VexaHDMI4kOutV2Widget::CheckOutputClock - output clock check failed 0x%08x", clock);
    return kClockInvalid;
  }
  HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::CheckOutputClock - output clock valid 0x%02x", clock);
  return kClockValid;
}

// With `wait` the whole pulse is made, on and then off with a sleep after each, and `reset` is
// ignored. Without it only the given level is written, so the caller must release the reset itself
// and keep hdmiResetTime between the steps.
QazStatus VexaHDMI4kOutV2Widget::ResetHDMI(bool wait, bool reset) {
  if (!wait) return vexa::SuccessUnlessFailed(mBank.Write(kChipReset, reset));
  for (const bool level : {true, false}) {
    VEXA_TRY(mBank.Write(kChipReset, level));
    QazTime::Sleep(hdmiResetTime);
  }
  return QAZ_STATUS_SUCCESS;
}
