/*
 * Sets up capture, playout, end-to-end and HDMI for one kind of board, combining the shared
 * routing with its own HDMI handling. A picture that does not use four channels reaches HDMI from
 * a single source on the bus. For a four-channel picture two extra play buffers read the frames
 * already in memory: LayOutHDMIBuffers points them there, and setupHDMIQuad later enables them and
 * starts the output. The widgets are fetched in initializeDevice, so it comes before any path is
 * set up, and setupPlayBuffers comes before a quad output path.
 */
#include "vexa/setup/tamsel_setup_utility.h"

#include <algorithm>
#include <utility>

#include "vexa/boards/products.h"
#include "vexa/boards/tamsel_device.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/setup/recipe_helpers.h"
#include "vexa/widgets/anc/anc_extractor_v2_widget.h"
#include "vexa/widgets/anc/anc_inserter_v2_widget.h"
#include "vexa/widgets/audio/audio_buffer_widget.h"
#include "vexa/widgets/camera/de_bayer_v2_widget.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_pyx_widget.h"
#include "vexa/widgets/management/tamsel_control_widget.h"
#include "vexa/widgets/scaling/pyx_deinterlacer_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"
#include "vexa/widgets/sdi/sdi_output_widget.h"

using namespace vexa::setup;

namespace {

constexpr uint32_t kPCIeGeneration = 2;
constexpr uint32_t kPCIeLanes = 8;
constexpr uint32_t kHDMITimeoutMs = 100;

// The span points into widgets, which must outlive it. Of the six play buffers it covers indexes 4
// and 5.
std::span<VexaFrameBufferPlayWidget* const> HDMIBuffers(const VexaSetupWidgets& widgets) {
  return std::span(widgets.playBuffers).last(2);
}

VexaPixelFormat StoredPixelFormat(VexaFrameBufferBaseWidget& buffer) {
  auto format = VEXA_PixelFormat_Unknown;
  buffer.ReadPreset();
  buffer.GetPixelFormat(format);
  return format;
}

}  // namespace

VexaTamselSetupUtility::VexaTamselSetupUtility() : VexaTamselSetupUtility(RegisterProducts) {}

// The traits steer the shared routing: splitCapture permits capture through the pixel muxes,
// smpteRgb selects conversion with the SMPTE range, and with bypassesSingleLink false a
// single-link signal still gets a full block configuration.
VexaTamselSetupUtility::VexaTamselSetupUtility(VexaDeviceFactory::ProductList products)
    : SetupUtility({.captureBuffers = 5,
                    .playBuffers = 6,
                    .interruptWidgets = 6,
                    .splitCapture = true,
                    .smpteRgb = true,
                    .bypassesSingleLink = false,
                    .convertersBeforeScaler = kFirstInputConverter},
                   products),
      mBitstreamDirectory(VexaTamselDevice::kBitstreamDirectory) {}

void VexaTamselSetupUtility::setBitstreamDirectory(std::string directory) {
  mBitstreamDirectory = std::move(directory);
}

QazStatus VexaTamselSetupUtility::initializeDevice(uint32_t index, bool initializeHardware) {
  VEXA_TRY(OpenDevice(index));
  Fetch(*mDevice, VEXA_WidgetType_C763If, mWidgets.deinterlacer);
  Fetch(*mDevice, VEXA_WidgetType_HDMI4kOut, mWidgets.tamselHdmiOutput);
  Fetch(*mDevice, VEXA_WidgetType_BayerFramer, mWidgets.bayerFramers);
  Fetch(*mDevice, VEXA_WidgetType_DeBayer, mWidgets.deBayers);
  // The directory is handed over before StartDevice, so a call to setBitstreamDirectory has to
  // come before initializeDevice to count for this start. A device of another class skips this
  // step and is started all the same.
  if (auto* tamsel = dynamic_cast<VexaTamselDevice*>(mDevice)) tamsel->SetBitstreamDirectory(mBitstreamDirectory);
  return StartDevice(initializeHardware);
}

QazStatus VexaTamselSetupUtility::validatePCIBus(uint32_t& generation, uint32_t& lanes) {
  VEXA_TRY(Require());
  VexaTamselControlWidget* control = nullptr;
  Fetch(*mDevice, VEXA_WidgetType_TamselControl, control);
  if (control == nullptr || QazFailed(control->GetPCIInfo(generation, lanes))) return QAZ_STATUS_FAIL;
  // The match is exact: generation 3 with 8 lanes fails too. The values read stay in the caller's
  // variables, so a mismatch can be reported with its numbers.
  return generation == kPCIeGeneration && lanes == kPCIeLanes ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

// The bool is ignored; its type alone selects this overload, which reads four inputs. The match
// count is dropped, so the number of inputs that videoHasChanged watches stays as the other
// overload left it.
QazStatus VexaTamselSetupUtility::determineInputConfig(VexaVideoConfiguration& configuration, bool) {
  const QazAutoLock lock(&mInputLock);
  uint32_t matching = 0;
  return ReadInputs(configuration, kQuad, /*strict=*/true, matching);
}

QazStatus VexaTamselSetupUtility::determineInputConfig(VexaVideoConfiguration& configuration, uint32_t count) {
  const QazAutoLock lock(&mInputLock);
  return ReadInputs(configuration, count, /*strict=*/true, mMatchingInputs);
}

bool VexaTamselSetupUtility::videoHasChanged() {
  // Before any read there is no baseline, so the answer is false. A count of 4 watches four
  // inputs, and a count of 0 still watches the first, so that a signal appearing there is noticed.
  return mInputsWereRead && InputsChanged(std::max(mMatchingInputs, 1u));
}

QazStatus VexaTamselSetupUtility::deviceLock(VexaTamselReferenceLock reference, VexaVideoConfiguration& configuration,
                                             bool endToEnd, VexaSDITransport* transport) {
  const auto source = ReferenceOf(reference, VEXA_TamselReferenceLock_External, VEXA_TamselReferenceLock_SDIIn1);
  return LockToReference(source, configuration, endToEnd, transport);
}

QazStatus VexaTamselSetupUtility::enableCaptureBufs(uint32_t count) { return SwitchCaptureBuffers(count, true); }
QazStatus VexaTamselSetupUtility::enablePlayBufs(uint32_t count) { return SwitchPlayBuffers(count, true); }

QazStatus VexaTamselSetupUtility::disableANCBuf() {
  VEXA_TRY(Require());
  if (mWidgets.ancExtractor != nullptr) mWidgets.ancExtractor->DisableExtraction();
  if (mWidgets.ancInserter != nullptr) mWidgets.ancInserter->DisableInsertion();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselSetupUtility::setupPlayBuffers(VexaVideoFormat format, VexaPixelFormat pixelFormat,
                                                   VexaSDITransport* transport, uint32_t frameCount,
                                                   VexaVideoConfiguration& playConfiguration, uint32_t& frameSize) {
  VEXA_TRY(Require(transport));
  VEXA_TRY(LayOutPlayout(format, pixelFormat, transport, frameCount, playConfiguration, frameSize));
  if (ChannelsOf(playConfiguration) != kQuad) return QAZ_STATUS_SUCCESS;

  VEXA_TRY(Require(HDMIBuffers(mWidgets)));
  uint32_t baseAddress = 0;
  // The HDMI buffers get the base address of the playout that LayOutPlayout has just laid out, so
  // they play the same frames as SDI.
  getPlayConfiguration().GetFrameBufferBaseAddress(baseAddress);
  LayOutHDMIBuffers(format, pixelFormat, baseAddress);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselSetupUtility::setupInputPath(VexaVideoConfiguration* input, VexaVideoConfiguration* capture,
                                                 bool loopThrough, VexaSDITransport* transport) {
  VEXA_TRY(Require(input, capture));
  const VexaSDITransport wire = WorkingTransport(*input, transport);
  if (loopThrough) {
    // LoopToOutputs returns no status, so its widgets are checked here, before RouteCapture
    // changes anything.
    VEXA_TRY(RequireOutputs(wire, ChannelsOf(*input)));
    VEXA_TRY(RequireHDMI(ChannelsOf(*input) == kQuad));
  }
  VEXA_TRY(RouteCapture(*input, *capture, wire));
  // This follows RouteCapture, which has checked the capture buffer that a quad loop-through reads
  // and may have changed the color range of input.
  if (loopThrough) LoopToOutputs(*input, wire);
  return QAZ_STATUS_SUCCESS;
}

void VexaTamselSetupUtility::LoopToOutputs(VexaVideoConfiguration& input, const VexaSDITransport& transport) {
  const uint32_t channels = ChannelsOf(input);
  for (uint32_t channel = 0; channel < channels; ++channel) {
    mWidgets.dualLinkOutputs[channel]->SetVideoSource(kDualLinkInputs[channel]);
    mWidgets.dualLinkOutputs[channel]->SetConfiguration(&input, &transport);
    mWidgets.sdiOutputs[channel]->SetVideoConfiguration(&input, &transport);
  }
  if (transport.IsTransportDualLink()) {
    JoinDualLinkOutput();
  } else {
    for (uint32_t channel = 0; channel < channels; ++channel) JoinOutput(channel, transport.IsTransport3Gb());
  }

  if (channels != kQuad) {
    mWidgets.tamselHdmiOutput->SetVideoSourceA(VEXA_VideoSource_DLIn1);
    setupHDMI(input);
    return;
  }
  // HDMI cannot take four channels, so it plays the frames that are being captured.
  const VexaPixelFormat pixelFormat = StoredPixelFormat(*mWidgets.captureBuffers[0]);
  // The capture buffers must be laid out by now, since both the pixel format and the address are
  // taken from the first one.
  uint32_t baseAddress = 0;
  mWidgets.captureBuffers[0]->GetFrameBufferBaseAddress(baseAddress);
  LayOutHDMIBuffers(FormatOf(input), pixelFormat, baseAddress);
  setupHDMIQuad(FormatOf(input), pixelFormat);
}

QazStatus VexaTamselSetupUtility::setupOutputPath(VexaVideoConfiguration* output, VexaVideoConfiguration* playout,
                                                  VexaSDITransport* transport, bool hdmi) {
  VEXA_TRY(Require(output, playout, mWidgets.sdiOutputs));
  const uint32_t channels = ChannelsOf(*output);
  // The HDMI widget is required even if hdmi is false, because its source is set below in either
  // case. Only a quad HDMI picture needs the play buffers as well.
  VEXA_TRY(RequireHDMI(hdmi && channels == kQuad));

  VEXA_TRY(RoutePlayout(*output, *playout, kQuad));
  const bool converted = IsRgb(*output) != IsRgb(*playout);
  // HDMI taps the same point as the first SDI channel: behind the converter if there is one, else
  // at the play buffer.
  mWidgets.tamselHdmiOutput->SetVideoSourceA(converted ? kOutputConverters[0] : kPlayBuffers[0]);
  // The status can be dropped, because the widgets that setAllOutputs requires have been checked
  // by now.
  setAllOutputs(output, transport);
  if (hdmi && channels == kQuad) {
    setupHDMIQuad(FormatOf(*output), StoredPixelFormat(*mWidgets.playBuffers[0]));
  } else if (hdmi) {
    setupHDMI(*output);
  }
  EmbedAudio(channels);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselSetupUtility::setAllOutputs(VexaVideoConfiguration* configuration, VexaSDITransport* transport) {
  VEXA_TRY(Require(configuration, mWidgets.dualLinkOutputs, mWidgets.sdiOutputs));
  DriveOutputs(*configuration, transport, kQuad);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselSetupUtility::SetEtoE() {
  VexaVideoConfiguration picture;
  VEXA_TRY(determineInputConfig(picture, true));
  VEXA_TRY(Require(mWidgets.audioBuffer));
  // The transport is the one just read from the first input, so this has to follow
  // determineInputConfig.
  VEXA_TRY(deviceLock(VEXA_TamselReferenceLock_SDIIn1, picture, /*endToEnd=*/true, &mInputs[0].sdiTransport));
  VEXA_TRY(RouteEndToEnd(picture));

  const uint32_t channels = ChannelsOf(picture);
  if (VexaHDMI4kOutPyxWidget* hdmi = mWidgets.tamselHdmiOutput) {
    hdmi->SetSourceConfiguration(&picture);
    // No source on its bus carries a whole quad picture.
    if (channels != kQuad) hdmi->SetVideoSourceA(VEXA_VideoSource_DLIn1);
  }

  disableANCBuf();
  // The audio buffer is disabled before its pass-through is set up, so that the disabling cannot
  // undo those settings.
  disableAudioBuf();
  mWidgets.audioBuffer->SetAudioSource(VEXA_AudioSource_SDIIn1);
  mWidgets.audioBuffer->SetPassThroughEnable(true);
  mWidgets.audioBuffer->SetOutputMute(false);
  EmbedAudio(channels);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselSetupUtility::insertScalerInOuputPath(VexaVideoConfiguration* output,
                                                          VexaVideoConfiguration* playout, uint32_t slot) {
  VEXA_TRY(RoutePlayoutThroughScaler(output, playout, slot));
  // The second card returns channels 2 and 3 only, while HDMI follows the first channel, so HDMI
  // stays as it was.
  if (slot != 0) return QAZ_STATUS_SUCCESS;

  const bool quad = getHDMIQuadFormat(FormatOf(*output)) != VEXA_VideoFormat_Unknown;
  VEXA_TRY(RequireHDMI(quad));
  if (quad) return setupHDMIQuad(FormatOf(*output), StoredPixelFormat(*mWidgets.playBuffers[0]));

  VexaVideoConfiguration shown = *output;
  if (IsRgb(*output)) {
    mWidgets.tamselHdmiOutput->SetVideoSourceA(VEXA_VideoSource_ExpansionCard1A);
    shown.SetVideoColorSpace(VEXA_VideoColorSpace_RGB);
  } else {
    mWidgets.tamselHdmiOutput->SetVideoSourceA(kOutputConverters[0]);
    // RoutePlayoutThroughScaler has required this converter for YUV output, so it is not null
    // here. Its output configuration describes what HDMI receives.
    mWidgets.converters[kFirstOutputConverter]->GetOutputVideoConfiguration(&shown);
  }
  return setupHDMI(shown);
}

QazStatus VexaTamselSetupUtility::setupHDMI(VexaVideoConfiguration& configuration) {
  VEXA_TRY(RequireHDMI(/*quad=*/false));
  StartHDMI(configuration, /*centerCut=*/false);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselSetupUtility::setupHDMIQuad(VexaVideoFormat format, VexaPixelFormat /*pixelFormat*/) {
  VEXA_TRY(Require());
  const VexaVideoFormat quad = getHDMIQuadFormat(format);
  if (quad == VEXA_VideoFormat_Unknown) return QAZ_STATUS_UNSUPPORTED;
  VEXA_TRY(RequireHDMI(/*quad=*/true));

  VexaVideoConfiguration picture;
  // LayOutHDMIBuffers must have run before, because the picture is taken from the buffers
  // themselves. The format argument only decides whether HDMI can show it and whether it is cut,
  // and the pixel format is not needed again.
  HDMIBuffers(mWidgets).front()->GetOutputVideoConfiguration(&picture);
  for (VexaFrameBufferPlayWidget* buffer : HDMIBuffers(mWidgets)) buffer->SetEnable(true);
  // With 3840x2160p_2400_HDMI whole is true and nothing is cut; a quad format outside this list is
  // center-cut.
  const bool whole = vexa::IsOneOf(quad, VEXA_VideoFormat_3840x2160p_2398_HDMI, VEXA_VideoFormat_3840x2160p_2400_HDMI,
                                   VEXA_VideoFormat_4096x2160p_2398_HDMI, VEXA_VideoFormat_4096x2160p_2400_HDMI);
  StartHDMI(picture, /*centerCut=*/!whole);
  return QAZ_STATUS_SUCCESS;
}

VexaVideoFormat VexaTamselSetupUtility::getHDMIQuadFormat(VexaVideoFormat format) {
  // The half lookup is tried only if the first finds nothing. Unknown as the result means that
  // neither has a match, which callers use as the test for quad HDMI.
  const VexaVideoFormat fullRate = VexaVideoFormatInfo::Get4KHDMIFormat(format);
  return fullRate != VEXA_VideoFormat_Unknown ? fullRate : VexaVideoFormatInfo::Get4KHDMIHalfFormat(format);
}

QazStatus VexaTamselSetupUtility::RequireHDMI(bool quad) const {
  VEXA_TRY(Require(mWidgets.tamselHdmiOutput));
  // This asks for all the play buffers, not just the HDMI pair, because playout callers also read
  // the pixel format of the first.
  return quad ? Require(mWidgets.playBuffers) : QAZ_STATUS_SUCCESS;
}

void VexaTamselSetupUtility::LayOutHDMIBuffers(VexaVideoFormat format, VexaPixelFormat pixelFormat,
                                               uint32_t baseAddress) {
  VexaFrameBufferConfiguration layout;
  layout.SetDefaultFormat(getHDMIQuadFormat(format), pixelFormat);
  layout.SetFrameBufferBaseAddress(baseAddress);
  ShareFrames(HDMIBuffers(mWidgets), layout);
}

// The widget is dereferenced without a check, so callers must have passed RequireHDMI. All
// settings are made before UpdateConfiguration, which is given 100 ms.
void VexaTamselSetupUtility::StartHDMI(const VexaVideoConfiguration& picture, bool centerCut) {
  VexaHDMI4kOutPyxWidget& hdmi = *mWidgets.tamselHdmiOutput;
  hdmi.SetDynamicMode(false);
  hdmi.SetCenterCut(centerCut);
  hdmi.SetAudioMute(false);
  hdmi.SetSourceAudioMode(VEXA_AudioFormat_16Channel_48kHz);
  hdmi.SetVendorName("qaz");
  hdmi.SetProductName("tamsel");
  hdmi.SetSourceConfiguration(&picture);
  hdmi.UpdateConfiguration(kHDMITimeoutMs);
}
