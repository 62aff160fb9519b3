/*
 * Fits the shared recipes of the base class to one board: it fixes the board's traits, then
 * chooses channel count, strictness and transport for the shared steps. initializeDevice has to
 * succeed first, because the recipes depend on the widgets and the flag that it sets. The path
 * recipes check their widgets, route the sources, drive the outputs, and turn to HDMI and embedded
 * audio last. What determineInputConfig finds stays in mInputs, where SetEtoE looks for its
 * transport.
 */
#include "vexa/setup/brackel_setup_utility.h"

#include "vexa/boards/products.h"
#include "vexa/common/status.h"
#include "vexa/setup/recipe_helpers.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"
#include "vexa/widgets/sdi/sdi_output_widget.h"

using namespace vexa::setup;

VexaBrackelSetupUtility::VexaBrackelSetupUtility() : VexaBrackelSetupUtility(RegisterProducts) {}

// With splitCapture off, ChannelsOf counts a two-channel capture as one channel, so only a quad
// picture takes four capture buffers.
VexaBrackelSetupUtility::VexaBrackelSetupUtility(VexaDeviceFactory::ProductList products)
    : SetupUtility({.captureBuffers = 4,
                    .playBuffers = 4,
                    .interruptWidgets = 1,
                    .splitCapture = false,
                    .smpteRgb = false,
                    .bypassesSingleLink = true,
                    .convertersBeforeScaler = kFirstOutputConverter},
                   products) {}

QazStatus VexaBrackelSetupUtility::initializeDevice(uint32_t index, bool initializeHardware) {
  VEXA_TRY(OpenDevice(index));
  // This has to stand between the two halves: OpenDevice resets the widgets and creates the
  // device, so an earlier fetch would have no device to ask and its pointer would be lost.
  Fetch(*mDevice, VEXA_WidgetType_HDMI4kOut, mWidgets.brackelHdmiOutput);
  return StartDevice(initializeHardware);
}

QazStatus VexaBrackelSetupUtility::determineInputConfig(VexaVideoConfiguration& configuration, bool) {
  uint32_t matching = 0;
  return ReadInputs(configuration, kQuad, /*strict=*/false, matching);
}

bool VexaBrackelSetupUtility::videoHasChanged() { return InputsChanged(1); }

QazStatus VexaBrackelSetupUtility::deviceLock(VexaBrackelReferenceLock reference, VexaVideoConfiguration& configuration,
                                              VexaSDITransport* transport) {
  const auto source = ReferenceOf(reference, VEXA_BrackelReferenceLock_External, VEXA_BrackelReferenceLock_SDIIn1);
  return LockToReference(source, configuration, /*endToEnd=*/false, transport);
}

QazStatus VexaBrackelSetupUtility::enableCaptureBufs() { return SwitchCaptureBuffers(kQuad, true); }
QazStatus VexaBrackelSetupUtility::enablePlayBufs() { return SwitchPlayBuffers(kQuad, true); }

QazStatus VexaBrackelSetupUtility::setupPlayBuffers(VexaVideoFormat format, VexaPixelFormat pixelFormat,
                                                    uint32_t frameCount, VexaVideoConfiguration& playConfiguration,
                                                    uint32_t& frameSize) {
  return LayOutPlayout(format, pixelFormat, /*transport=*/nullptr, frameCount, playConfiguration, frameSize);
}

QazStatus VexaBrackelSetupUtility::setupInputPath(VexaVideoConfiguration* input, VexaVideoConfiguration* capture,
                                                  bool loopThrough, VexaSDITransport* transport) {
  VEXA_TRY(Require(input, capture));
  // Without loop-through the count is 0, and Require accepts the empty range even if the dual-link
  // outputs are missing. The pointers are checked first because ChannelsOf reads *input.
  const uint32_t looped = loopThrough ? ChannelsOf(*input) : 0;
  VEXA_TRY(Require(Some(mWidgets.dualLinkOutputs, looped)));
  VEXA_TRY(RouteCapture(*input, *capture, WorkingTransport(*input, transport)));
  LoopThrough(looped);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaBrackelSetupUtility::setupOutputPath(VexaVideoConfiguration* output, VexaVideoConfiguration* playout,
                                                   VexaSDITransport* transport) {
  VEXA_TRY(Require(output, playout));
  const uint32_t channels = ChannelsOf(*output);
  // A copy, since DriveOutputs may change the link in the transport that it gets; the caller's own
  // stays as it was.
  VexaSDITransport wire = transport != nullptr ? *transport : UsualTransport(*output);
  // Checked before the first routing step, so that a missing output leaves the present path in
  // place.
  VEXA_TRY(RequireOutputs(wire, channels));

  VEXA_TRY(RoutePlayout(*output, *playout, channels));
  DriveOutputs(*output, &wire, channels);
  ShowOnHDMI(*output, VEXA_VideoSource_FrameBuffer1);
  EmbedAudio(channels);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaBrackelSetupUtility::setAllOutputs(VexaVideoFormat format) {
  // The arrays are required whole, so one missing output fails the recipe before any widget is
  // programmed.
  VEXA_TRY(Require(mWidgets.dualLinkOutputs, mWidgets.sdiOutputs));
  const VexaVideoConfiguration picture(format);
  for (VexaDualLinkOutWidget* output : mWidgets.dualLinkOutputs) output->SetConfiguration(&picture, nullptr);
  for (uint32_t i = 0; i < kQuad; ++i) mWidgets.sdiOutputs[i]->SetVideoSourceLinkA(kDualLinkOutputsA[i]);
  for (VexaSDIOutputWidget* output : mWidgets.sdiOutputs) output->SetVideoFormat(format);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaBrackelSetupUtility::SetEtoE() {
  VexaVideoConfiguration picture;
  // The order matters: this read fills mInputs[0], whose transport the lock takes next, and gives
  // the picture that the routing needs. A reference without a lock does not stop the recipe.
  VEXA_TRY(determineInputConfig(picture, true));
  VEXA_TRY(deviceLock(VEXA_BrackelReferenceLock_SDIIn1, picture, &mInputs[0].sdiTransport));
  VEXA_TRY(RouteEndToEnd(picture));
  // No frame buffer takes part end to end, so HDMI is fed from the first dual-link output.
  ShowOnHDMI(picture, VEXA_VideoSource_DLOut1LinkA);
  EmbedAudio(ChannelsOf(picture));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaBrackelSetupUtility::insertScalerInOuputPath(VexaVideoConfiguration* output,
                                                           VexaVideoConfiguration* playout, uint32_t slot) {
  return RoutePlayoutThroughScaler(output, playout, slot);
}

void VexaBrackelSetupUtility::ShowOnHDMI(const VexaVideoConfiguration& picture, VexaVideoSource source) {
  // Without the widget this step is passed over, and the recipe can still succeed.
  if (VexaHDMI4kOutWidget* hdmi = mWidgets.brackelHdmiOutput) {
    hdmi->SetSourceConfiguration(&picture);
    hdmi->SetVideoSourceA(source);
  }
}
