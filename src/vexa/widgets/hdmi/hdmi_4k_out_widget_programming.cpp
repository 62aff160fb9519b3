// Choosing what the sink is sent, and programming the block and its transmitter.

#include "vexa/common/assign.h"
#include "vexa/common/status.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_rasters.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v1_registers.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_widget.h"
#include "vexa/widgets/hdmi/hdmi_4k_transmitter.h"

using namespace vexa::hdmi_4k;
using namespace vexa::hdmi_4k::v1;
using vexa::hdmi::AviContent;
using vexa::hdmi::VideoCoding;

namespace {

constexpr uint8_t kClockPhase = 0x60;

VideoMode VideoModeOf(const VexaVideoTransport& transport) {
  // SD is tested first and HD is the fallback, so a rate that is neither SD nor 3G gets kModeHD
  // and no error.
  if (transport.IsVideoPixelRateSD()) return kModeSD;
  return transport.IsVideoPixelRate3G() ? kMode3G : kModeHD;
}

// The codes of the 2160-line standards are beyond this generation.
uint32_t StandardCode(VexaVideoStandard standard) {
  const uint32_t code = videoStdToRegister.Encode(standard).value_or(0);
  // A code above the field's maximum would not fit in it, so it becomes 0, the same as a standard
  // that has no code.
  return code <= kVideoStandard.Max() ? code : 0;
}

// A format without a raster gets zeros.
QazStatus WriteRaster(const vexa::RegisterBank& bank, VexaVideoFormat format) {
  const Raster* found = vexa::FindRow(videoFormatToParams, &Raster::format, format);
  const Raster raster = found ? *found : Raster();
  // Writes the whole raster for each format, including a zero for kVSync2, so that nothing of the
  // previous format is left in the block.
  return bank.WriteEach({
      {kHFrontPorch, raster.hFrontPorch},
      {kHSync, raster.hSync},
      {kHBackPorch, raster.hBackPorch},
      {kHActive, raster.hActive},
      {kHTotal, raster.hTotal},
      {kVFrontPorch1, raster.vFrontPorch1},
      {kVFrontPorch2, raster.vFrontPorch2},
      {kVSync1, raster.vSync},
      {kVSync2, 0},
      {kVBackPorch, raster.vBackPorch},
      {kVBlanking1, raster.vBlanking1},
      {kVBlanking2, raster.vBlanking2},
      {kVActive, raster.vActive},
      {kVTotal, raster.vTotal},
      {kField2Offset, raster.field2Offset},
  });
}

// Only the HD formats are sent, and a 2048-wide one is announced as its 1920-wide counterpart.
const Timing* FindHdTiming(VexaVideoFormat format) {
  // Relies on the order of the enum: a format placed between these two values counts as HD, and
  // callers must expect null for the others.
  if (!vexa::IsBetween(format, VEXA_VideoFormat_1280x720p_2500, VEXA_VideoFormat_2048x1080p_6000)) return nullptr;
  return FindTiming(VexaVideoFormatInfo::is2K(format) ? VexaVideoFormatInfo::GetCropFormat(format) : format);
}

// Improves on `output`, which comes as 8-bit RGB, as far as the source and an HDMI sink allow.
void ChooseHdmiCoding(const VexaVideoConfiguration& source, const VexaDisplayIDSinkVideoStatus& sink,
                      VideoCoding& output) {
  const bool rgb = source.IsColorSpaceRGB();
  const bool is444 = source.IsSampling444() || source.IsSampling4444();
  const bool is422 = source.IsSampling422() || source.IsSampling4224();
  // A 4:2:2 source stays 4:2:2 if the sink takes it, and otherwise falls to the next branch, which
  // changes the colour space but keeps the sampling that `output` came with. If the sink takes
  // neither, the output stays RGB.
  if (!rgb && is422 && sink.yCbCr422) {
    output.colorSpace = VEXA_VideoColorSpace_YUV709;
    output.sampling = VEXA_VideoSampling_422;
  } else if (!rgb && (is444 || is422) && sink.yCbCr444) {
    output.colorSpace = VEXA_VideoColorSpace_YUV709;
  }

  // For a source that is not RGB, deep colour hangs on deepColorY444 whichever branch was taken
  // above. A 10-bit 4:2:2 source at a sink with yCbCr422 and deepColor30 but without deepColorY444
  // is sent as 4:2:2 in 8 bits.
  if (!rgb && !sink.deepColorY444) return;
  // The two depths are tested separately, with no step down from 12 to 10 bits; if neither test
  // holds, 8 bits remain.
  if (source.IsDepth12Bit() && sink.deepColor36) output.depth = VEXA_VideoBitDepth_12Bit;
  if (source.IsDepth10Bit() && sink.deepColor30) output.depth = VEXA_VideoBitDepth_10Bit;
}

// The colour space, sampling and bit depth, as the configuration answers them.
template <typename Configuration>
QazStatus ReadPixelCoding(const Configuration& configuration, VideoCoding& coding) {
  // Leaves coding.format alone, so a caller that needs the format has to read it separately.
  VEXA_TRY(configuration.GetVideoColorSpace(coding.colorSpace));
  VEXA_TRY(configuration.GetVideoSampling(coding.sampling));
  return configuration.GetVideoBitDepth(coding.depth);
}

// For a sink of which nothing is known: the source's format, colour space and sampling, in 8 bits.
QazStatus FollowSource(const VexaVideoConfiguration& source, const VideoCoding& coding, VexaHDMIConfiguration& output) {
  VexaVideoColorSpace colorSpace{};
  // The colour space is read here because the caller fills only the format, sampling and depth of
  // `coding`. A failure may leave `output` half set, which is why the caller passes a copy.
  VEXA_TRY(source.GetVideoColorSpace(colorSpace));
  VEXA_TRY(output.SetVideoFormat(coding.format));
  VEXA_TRY(output.SetVideoColorSpace(colorSpace));
  VEXA_TRY(output.SetVideoSampling(coding.sampling));
  VEXA_TRY(output.SetVideoBitDepth(VEXA_VideoBitDepth_8Bit));
  return output.SetDVIMode(false);
}

}  // namespace

QazStatus VexaHDMI4kOutWidget::WriteI2C(uint16_t /*device*/, const uint16_t* list) {
  if (list == nullptr) return QAZ_STATUS_NULL;
  // Only the end marker stops the loop, so the list must have one. No lock is taken here: callers
  // hold mI2cLock, or the items of two lists could mix in the queue.
  for (; *list != kEndOfList; ++list) VEXA_TRY(QueueItem(kChipDevice, *list));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMI4kOutWidget::SetVideoConfiguration(const VexaVideoConfiguration* source,
                                                     const VexaDisplayIDSinkVideoStatus* status,
                                                     VexaHDMIConfiguration* sink) {
  if (source == nullptr || status == nullptr || sink == nullptr) return QAZ_STATUS_NULL;
  VideoCoding coding;
  VEXA_TRY(source->GetVideoFormat(coding.format));
  VEXA_TRY(source->GetVideoSampling(coding.sampling));
  VEXA_TRY(source->GetVideoBitDepth(coding.depth));
  // Both format checks come before the first register write, so a format that is refused leaves
  // the block as it was.
  if (coding.format == VEXA_VideoFormat_Unknown) return QAZ_STATUS_FAIL;
  if (!CheckVideoFormat(coding.format)) return QAZ_STATUS_RANGE;

  const Settings settings = CopySettings();
  VEXA_TRY(WriteVideoSetup(*source, coding.sampling, coding.depth, settings.centerCut));
  VEXA_TRY(WriteRaster(mBank, coding.format));
  // A fixed output is sent as the client set it, without asking what the sink can do, and `sink`
  // is not written.
  if (settings.outputFixed) return vexa::SuccessUnlessFailed(ConfigureHDMIVideo(source, &settings.output));

  // Works on a copy, so that `sink` changes only once the transmitter's list has been queued.
  VexaHDMIConfiguration output = *sink;
  VEXA_TRY(status->protocol == VEXA_DisplayIDProtocol_None ? FollowSource(*source, coding, output)
                                                           : OpineHDMIVideo(source, status, &output));
  VEXA_TRY(ConfigureHDMIVideo(source, &output));
  return vexa::Assign(*sink, output);
}

QazStatus VexaHDMI4kOutWidget::WriteVideoSetup(const VexaVideoConfiguration& source, VexaVideoSampling sampling,
                                               VexaVideoBitDepth depth, bool centerCut) {
  const VexaInternalTransport transport(&source);
  VexaVideoRate rate{};
  VexaVideoStandard standard{};
  VEXA_TRY(transport.GetVideoFrameRate(rate));
  VEXA_TRY(transport.GetVideoStandard(standard));

  // The cut applies only to the two 2K standards; for others the client's wish is kept in the
  // settings but not programmed.
  const bool cut = centerCut && vexa::IsOneOf(standard, VEXA_VideoStandard_2k1080i, VEXA_VideoStandard_2k1080p);
  // Goes out in a write of its own, so the cut is already off when the write below changes the
  // standard.
  if (!cut) VEXA_TRY(mBank.Write(kCenterCut, false));
  // The two limit fields get the same values for every source. A frame rate without a code is
  // written as 0. The map depends only on whether the sampling is 4:2:2 and the depth 12 bits, so
  // 8 and 10 bits share one: a 10-bit 4:2:2 source gives VideoMapOf(false, false).
  return mBank.WriteTogether({
      {kVideoMode, VideoModeOf(transport)},
      {kVideoStandard, StandardCode(standard)},
      {kFramesPerSec, frameRateToRegister.Encode(rate).value_or(0)},
      {kCenterCut, cut},
      {kSMPTELimit, kLimitOff},
      {kRGBLimit, kLimitOn},
      {kVideoMap, VideoMapOf(sampling != VEXA_VideoSampling_422, depth == VEXA_VideoBitDepth_12Bit)},
  });
}

QazStatus VexaHDMI4kOutWidget::SetAudioConfiguration(VexaAudioFormat format, const VexaDisplayIDSinkAudioStatus* status,
                                                     VexaHDMI4kAudioMode& mode) {
  if (status == nullptr) return QAZ_STATUS_NULL;
  const Settings settings = CopySettings();
  // A mode fixed by the client is sent whatever the sink reports, and `mode` is left alone. On
  // both paths the names follow the audio list, as they do in SetAudioMute and UpdateSinkData.
  if (settings.audioModeFixed) {
    VEXA_TRY(ConfigureHDMIAudio(settings.audioMode, settings.mute));
    return vexa::SuccessUnlessFailed(SendNames());
  }

  VexaHDMI4kAudioMode chosen = mode;
  if (status->protocol == VEXA_DisplayIDProtocol_None) {
    chosen = VEXA_HDMI4kAudioMode_8Channel;
  } else {
    VEXA_TRY(OpineHDMIAudio(format, status, chosen));
  }
  VEXA_TRY(ConfigureHDMIAudio(chosen, settings.mute));
  // Set only after the audio list was queued, so a failure before that does not report a mode that
  // was not sent.
  mode = chosen;
  return vexa::SuccessUnlessFailed(SendNames());
}

QazStatus VexaHDMI4kOutWidget::OpineHDMIVideo(const VexaVideoConfiguration* source,
                                              const VexaDisplayIDSinkVideoStatus* status, VexaHDMIConfiguration* sink) {
  if (source == nullptr || status == nullptr || sink == nullptr) return QAZ_STATUS_NULL;

  VideoCoding coding = vexa::hdmi::kBasicCoding;
  // Every protocol but HDMI counts as DVI and keeps the basic coding, and that includes None.
  // SetVideoConfiguration handles None itself and does not get here with it, but UpdateSinkData
  // calls this directly.
  const bool dvi = status->protocol != VEXA_DisplayIDProtocol_HDMI;
  if (!dvi) ChooseHdmiCoding(*source, *status, coding);
  // Read after the coding is chosen, to replace the format that came with kBasicCoding.
  VEXA_TRY(source->GetVideoFormat(coding.format));
  return coding.Replace(*sink, dvi);
}

QazStatus VexaHDMI4kOutWidget::OpineHDMIAudio(VexaAudioFormat /*format*/, const VexaDisplayIDSinkAudioStatus* status,
                                              VexaHDMI4kAudioMode& mode) {
  // The sink alone decides; the source's audio format plays no part.
  return status ? vexa::Assign(mode, BestAudioMode(*status)) : QAZ_STATUS_NULL;
}

QazStatus VexaHDMI4kOutWidget::ConfigureHDMIVideo(const VexaVideoConfiguration* source,
                                                  const VexaHDMIConfiguration* sink) {
  if (source == nullptr) return QAZ_STATUS_NULL;
  VideoCoding from;
  VEXA_TRY(source->GetVideoFormat(from.format));
  // Without a source format there is nothing to send, and that is a success even if `sink` is
  // null. It lets UpdateSinkData go on to the audio.
  if (from.format == VEXA_VideoFormat_Unknown) return QAZ_STATUS_SUCCESS;
  VEXA_TRY(ReadPixelCoding(*source, from));

  // What is sent is the source's format, whatever the sink configuration holds.
  if (sink == nullptr) return QAZ_STATUS_NULL;
  VideoCoding to;
  bool dvi = false;
  VEXA_TRY(ReadPixelCoding(*sink, to));
  VEXA_TRY(sink->GetDVIMode(dvi));

  const Timing* timing = FindHdTiming(from.format);
  // Fails before anything is queued. When SetVideoConfiguration is the caller, the block's setup
  // and raster have been written by then.
  if (timing == nullptr) return QAZ_STATUS_FAIL;
  // The input side comes from the source and the output side from the sink configuration, and the
  // transmitter converts between them: a 10-bit 4:2:2 source with an 8-bit RGB output has
  // different input and output formats. The clock follows the source alone, so a 4:4:4 source
  // takes kClock3G at any frame rate, while deepColor follows the output.
  const VideoSettings settings = {
      .deepColor = to.IsDeep(),
      .pixelClock = from.Is444() || IsHighRate(from.format) ? kClock3G : kClockHD,
      .timing = *timing,
      .clockPhaseItem = Item(ChipRegister::kClockPhase, kClockPhase),
      .inputFormat = static_cast<uint8_t>(DepthBits(from) | ColorBits(from)),
      .outputFormat = static_cast<uint8_t>(DepthBits(to) | ColorBits(to)),
      .avi = {.encoding = AviEncodingOf(to),
              .colorimetry = to.IsRgb() ? AviContent::kNoColorimetry : AviContent::kBt709,
              .vic = timing->vic},
  };
  // The video settings and the start of the link travel in one list, with the settings first.
  return WriteI2C(kChipDevice, RegisterList().SetVideo(settings).StartLink(dvi).Items());
}

QazStatus VexaHDMI4kOutWidget::ConfigureHDMIAudio(VexaHDMI4kAudioMode mode, bool mute) {
  // The mute is not sent when audio is stopped; callers pass it from the settings again when audio
  // is next started.
  if (mode == VEXA_HDMI4kAudioMode_Disable) return WriteI2C(kChipDevice, RegisterList().StopAudio().Items());
  return WriteI2C(kChipDevice, RegisterList().StartAudio(/*eightChannels=*/true, mute).Items());
}
