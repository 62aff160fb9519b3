// Reading the sink, and choosing what it is sent.

#include "qaz/time.h"
#include "vexa/common/debug_units.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_reports.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_widget.h"
#include "vexa/widgets/hdmi/output_support.h"
#include "vexa/widgets/hdmi/video_coding.h"

using vexa::IsBetween;
using namespace vexa::hdmi;

namespace {

// Fetches and parses the EDID of the sink, and derives from its abilities what to send.
// ReadSinkData requests the data and ParseSinkData evaluates it, with edidReadTime needed in
// between. ResolveHDMIVideo and ResolveHDMIAudio then turn the parsed status into an output
// configuration and an audio mode, without touching the hardware. CanDoSourceConfiguration answers
// beforehand whether a source format can be shown.
constexpr int kUnit = VEXA_DebugUnit_HDMIOut;

// The formats up to 2048x1080 that are taken for granted.
bool IsCommonFormat(VexaVideoFormat format) {
  // The ranges rest on the order of the enumerators: a format inserted between two of these ends
  // would be accepted as well.
  return vexa::IsOneOf(format, VEXA_VideoFormat_720x486i_2997, VEXA_VideoFormat_720x576i_2500) ||
         IsBetween(format, VEXA_VideoFormat_1280x720p_5000, VEXA_VideoFormat_1920x1080i_3000) ||
         IsBetween(format, VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_1920x1080p_3000) ||
         IsBetween(format, VEXA_VideoFormat_1920x1080p_5000, VEXA_VideoFormat_2048x1080i_3000) ||
         IsBetween(format, VEXA_VideoFormat_2048x1080p_2398, VEXA_VideoFormat_2048x1080p_3000) ||
         IsBetween(format, VEXA_VideoFormat_2048x1080p_5000, VEXA_VideoFormat_2048x1080p_6000);
}

// Improves on `output`, which comes as 8-bit RGB, as far as the source and an HDMI sink allow.
void ChooseHdmiCoding(const VexaVideoConfiguration& source, const VexaDisplayIDSinkVideoStatus& sink,
                      VideoCoding& output) {
  // The samplings with a fourth component are treated like their three-component relatives.
  const bool is444 = source.IsSampling444() || source.IsSampling4444();
  const bool is422 = source.IsSampling422() || source.IsSampling4224();
  const bool is420 = source.IsSampling420() || source.IsSampling4204();
  const auto useYCbCr = [&](VexaVideoSampling sampling) {
    output.colorSpace = VEXA_VideoColorSpace_YUV709;
    output.range = VEXA_VideoColorRange_SMPTE;
    output.sampling = sampling;
  };

  // An RGB source stays RGB whatever its sampling. A YCbCr source whose sampling the sink lacks
  // matches no branch and goes out as 8-bit RGB. A 10-bit 4:2:2 source, for example, is sent as
  // 10-bit YCbCr 4:2:2 if sink.yCbCr422 is set, and as 8-bit RGB otherwise.
  if (source.IsColorSpaceRGB()) {
    output.depth = DeepColorDepth(source, sink);
  } else if (is444 && sink.yCbCr444) {
    useYCbCr(VEXA_VideoSampling_444);
    output.depth = DeepColorDepth(source, sink);
  } else if ((is422 && sink.yCbCr422) || (is420 && sink.yCbCr420)) {
    useYCbCr(is420 ? VEXA_VideoSampling_420 : VEXA_VideoSampling_422);
    // With subsampled chroma the extra bits fit in the 24 of an ordinary pixel.
    if (source.IsDepth10Bit()) output.depth = VEXA_VideoBitDepth_10Bit;
    if (source.IsDepth12Bit()) output.depth = VEXA_VideoBitDepth_12Bit;
  }

  const int bits = output.Is12Bit() ? 12 : (output.Is10Bit() ? 10 : 8);
  HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ResolveHDMIVideo - %s %s %d", output.IsRgb() ? "rgb" : "yuv",
                     output.Is444() ? "444" : "422", bits);
}

// Lowers the depth but does not raise it: 4:4:4 always ends at 8 bits, and other samplings drop
// from 12 to 10 while 8 and 10 stay.
void LimitQuadDepth(VideoCoding& output) {
  if (output.Is444()) {
    HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ResolveHDMIVideo - limit 4k 444 to 8 bit");
    output.depth = VEXA_VideoBitDepth_8Bit;
  } else if (output.Is12Bit()) {
    HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ResolveHDMIVideo - limit 4k 422 to 10 bit");
    output.depth = VEXA_VideoBitDepth_10Bit;
  }
}

}  // namespace

QazStatus VexaHDMI4kOutV2Widget::UpdateSinkStatus(uint32_t timeoutMs) {
  VEXA_TRY(ReadSinkData(timeoutMs));
  return ParseSinkData();
}

bool VexaHDMI4kOutV2Widget::HasSinkStatusChanged() { return false; }

// An absent sink is no error, and nothing is requested. With a timeout of zero the call returns
// without the sleep, and the caller must let edidReadTime pass before ParseSinkData, as the
// dynamic update does with its timer.
QazStatus VexaHDMI4kOutV2Widget::ReadSinkData(uint32_t timeoutMs) {
  if (!IsSinkPresent()) return QAZ_STATUS_SUCCESS;
  VEXA_TRY(RequestEdid(timeoutMs));
  HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ReadSinkData - read edid");
  if (timeoutMs != 0) QazTime::Sleep(edidReadTime);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMI4kOutV2Widget::ParseSinkData() {
  DumpEdid("VexaHDMI4kOutV2Widget", ReadEDIDRegister, static_cast<HDMI4kOutBase*>(this),
           vexa::hdmi::kHdmi4kOutV2Source);
  return vexa::SuccessUnlessFailed(ParseEdid());
}

bool VexaHDMI4kOutV2Widget::CanDoSourceConfiguration(const VexaVideoConfiguration* configuration, bool cut) {
  const QazAutoLock lock(&mConfigurationLock);
  VexaVideoFormat format{};
  VexaDisplayIDSinkVideoStatus sink;
  // A missing configuration, an unreadable format or an unavailable sink status all count as not
  // possible.
  if (!configuration || QazFailed(configuration->GetVideoFormat(format)) ||
      QazFailed(mSinkReader.GetVideoStatus(sink))) {
    return false;
  }

  switch (format) {
    case VEXA_VideoFormat_3840x2160p_2398_HDMI:
    case VEXA_VideoFormat_3840x2160p_2400_HDMI:
      return sink.quad24;
    case VEXA_VideoFormat_3840x2160p_2500_HDMI:
      return sink.quad25;
    case VEXA_VideoFormat_3840x2160p_2997_HDMI:
    case VEXA_VideoFormat_3840x2160p_3000_HDMI:
      return sink.quad30;
    case VEXA_VideoFormat_4096x2160p_2398_HDMI:
    case VEXA_VideoFormat_4096x2160p_2400_HDMI:
      // A cut 4096 picture goes out as a 3840 one, so it needs the sink's quad support. Uncut,
      // only the 23.98 and 24 Hz rates are possible, and they need smpte4k24; at 25 to 30 Hz the
      // answer without a cut is no.
      return cut ? sink.quad24 : sink.smpte4k24;
    case VEXA_VideoFormat_4096x2160p_2500_HDMI:
      return cut && sink.quad25;
    case VEXA_VideoFormat_4096x2160p_2997_HDMI:
    case VEXA_VideoFormat_4096x2160p_3000_HDMI:
      return cut && sink.quad30;
    default:
      // Here the sink is not consulted; the format alone decides.
      return IsCommonFormat(format);
  }
}

QazStatus VexaHDMI4kOutV2Widget::ResolveHDMIVideo(const VexaVideoConfiguration* source,
                                                  const VexaDisplayIDSinkVideoStatus* sink,
                                                  VexaHDMIConfiguration* output, VexaVideoColorRange defaultRange,
                                                  bool centerCut) {
  if (source == nullptr || sink == nullptr || output == nullptr) return QAZ_STATUS_NULL;

  VideoCoding coding = kBasicCoding;
  coding.range = defaultRange;
  // Any protocol other than HDMI counts as DVI, even an unknown one, and keeps the basic coding
  // with the default range.
  const bool dvi = sink->protocol != VEXA_DisplayIDProtocol_HDMI;
  if (dvi) {
    HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ResolveHDMIVideo - protocol dvi");
  } else {
    HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ResolveHDMIVideo - protocol hdmi");
    ChooseHdmiCoding(*source, *sink, coding);
    HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ResolveHDMIVideo - quad24[%s]  quad25[%s]  quad30[%s]  4k24[%s]",
                       YesNo(sink->quad24), YesNo(sink->quad25), YesNo(sink->quad30), YesNo(sink->smpte4k24));
  }

  VEXA_TRY(source->GetVideoFormat(coding.format));
  // Comes after the coding has been chosen, because the limit depends on the sampling and depth
  // picked there.
  if (IsQuadFormat(coding.format)) LimitQuadDepth(coding);
  coding.format = SentFormat(coding.format, centerCut);
  return coding.Replace(*output, dvi);
}

// The source format is not considered. A mode with eight channels can therefore be chosen for a
// smaller source, and ConfigureHDMIAudio narrows it when it programs the transmitter.
QazStatus VexaHDMI4kOutV2Widget::ResolveHDMIAudio(VexaAudioFormat /*format*/, const VexaDisplayIDSinkAudioStatus* sink,
                                                  VexaHDMI4kAudioMode& mode) {
  if (sink == nullptr) return QAZ_STATUS_NULL;

  mode = BestAudioMode(*sink);
  if (sink->protocol != VEXA_DisplayIDProtocol_HDMI) {
    HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ResolveHDMIAudio - protocol dvi");
  } else {
    HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ResolveHDMIAudio - protocol hdmi");
    HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ResolveHDMIAudio - audio %s", AudioModeText(mode));
  }
  return QAZ_STATUS_SUCCESS;
}
