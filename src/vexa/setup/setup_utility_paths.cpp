/*
 * Connects the SDI signal paths: inputs to capture buffers, play buffers to outputs, and inputs
 * straight to outputs. Signals pass through dual-link blocks, with color converters added when
 * exactly one side of a capture or playout is RGB. The routing methods check the widgets they will
 * use before they write to any, so a missing widget leaves the old routing whole. The smaller
 * helpers dereference widgets without a check and rely on their callers for it.
 */
#include "vexa/common/status.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/setup/recipe_helpers.h"
#include "vexa/setup/setup_utility.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/sdi/dual_link_in_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"
#include "vexa/widgets/sdi/sdi_output_widget.h"

namespace vexa {

using namespace setup;

namespace {

constexpr VexaVideoSource kPixelMuxes[] = {VEXA_VideoSource_PixelMuxIn1, VEXA_VideoSource_PixelMuxIn2};

VexaTransportLink LinkOf(const VexaSDITransport& transport) {
  auto link = VEXA_TransportLink_Unknown;
  transport.GetTransportLink(link);
  return link;
}

}  // namespace

// An explicit transport wins, then the one detected on the first input, then the usual one for the
// picture. A detected transport counts only if both its map and its link are known.
VexaSDITransport SetupUtility::WorkingTransport(const VexaVideoConfiguration& picture,
                                                const VexaSDITransport* given) const {
  if (given != nullptr) return *given;
  const VexaSDITransport& found = mInputs[0].sdiTransport;
  const bool known = MapOf(found) != VEXA_TransportMap_Unknown && LinkOf(found) != VEXA_TransportLink_Unknown;
  return known ? found : UsualTransport(picture);
}

void SetupUtility::Convert(VexaCSCWidget& converter, VexaVideoConfiguration& picture) const {
  if (mTraits.smpteRgb) {
    converter.Configure(&picture, VEXA_VideoColorRange_SMPTE);
  } else {
    converter.SetColorSpaceConversion(&picture, nullptr);
  }
}

void SetupUtility::FeedDualLinkInputs(const VexaVideoConfiguration& picture, const VexaSDITransport& transport,
                                      uint32_t channels, bool endBypass) {
  // One picture on two cables needs just the first block, so channels plays no part here.
  if (transport.IsTransportDualLink()) {
    VexaDualLinkInWidget& input = *mWidgets.dualLinkInputs[0];
    // If the transport names link 2, crossed is true: link A then comes from the second connector
    // and link B from the first. The two cables may thus be plugged in either way round.
    const bool crossed = LinkOf(transport) != VEXA_TransportLink_1;
    input.SetConfiguration(&picture, &transport);
    if (endBypass) input.SetBypass(false);
    input.SetVideoSourceLinkA(kSdiInputsA[crossed ? 1 : 0]);
    input.SetVideoSourceLinkB(kSdiInputsA[crossed ? 0 : 1]);
    return;
  }

  const bool levelB = transport.IsTransport3Gb();
  for (uint32_t channel = 0; channel < channels; ++channel) {
    VexaDualLinkInWidget& input = *mWidgets.dualLinkInputs[channel];
    if (!levelB && mTraits.bypassesSingleLink) {
      input.SetBypass(true);
    } else {
      input.SetConfiguration(&picture, &transport);
    }
    input.SetVideoSourceLinkA(kSdiInputsA[channel]);
    // Level B carries both links in one cable, so link B has a source of its own. Otherwise it is
    // tied to black.
    input.SetVideoSourceLinkB(levelB ? kSdiInputsB[channel] : VEXA_VideoSource_Black);
    if (levelB) input.SetBypass(false);
  }
}

QazStatus SetupUtility::RouteCapture(VexaVideoConfiguration& input, const VexaVideoConfiguration& capture,
                                     const VexaSDITransport& transport) {
  // A converter is needed only if exactly one side is RGB; RGB to RGB and YUV to YUV do without.
  const bool converts = IsRgb(input) != IsRgb(capture);
  const bool interleaved = !converts && mTraits.splitCapture && VexaVideoFormatInfo::isSID(FormatOf(input));
  const uint32_t channels = ChannelsOf(input);
  const uint32_t inputs = ChannelsOf(input, mTraits.splitCapture && transport.IsTransport3Gb());
  const auto converters = Some(mWidgets.converters, converts ? channels : 0, kFirstInputConverter);
  // Interleaved capture uses two buffers fed by the pixel muxes whatever the channel count, so the
  // buffers and the bypassed blocks are counted from kPixelMuxes.
  const auto buffers = Some(mWidgets.captureBuffers, interleaved ? std::size(kPixelMuxes) : channels);
  const auto bypassed = Some(mWidgets.dualLinkInputs, interleaved ? std::size(kPixelMuxes) : 0);
  VEXA_TRY(Require(Some(mWidgets.dualLinkInputs, inputs), bypassed, converters, buffers));

  FeedDualLinkInputs(input, transport, inputs, /*endBypass=*/false);
  if (converts) {
    // This changes the caller's input, so anything configured from it afterwards sees the SMPTE
    // range too.
    if (mTraits.smpteRgb) input.SetVideoColorRange(VEXA_VideoColorRange_SMPTE);
    for (uint32_t channel = 0; channel < channels; ++channel) {
      Convert(*converters[channel], input);
      converters[channel]->SetCSC_InputSelect(kDualLinkInputs[channel]);
      buffers[channel]->SetVideoSource(kInputConverters[channel], true);
    }
  } else if (interleaved) {
    // This has to follow FeedDualLinkInputs, which ends the bypass for level B.
    for (VexaDualLinkInWidget* block : bypassed) block->SetBypass(true);
    for (size_t i = 0; i < buffers.size(); ++i) buffers[i]->SetVideoSource(kPixelMuxes[i], true);
  } else {
    for (size_t i = 0; i < buffers.size(); ++i) buffers[i]->SetVideoSource(kDualLinkInputs[i], true);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus SetupUtility::RoutePlayout(const VexaVideoConfiguration& output, VexaVideoConfiguration& playout,
                                     uint32_t channels) {
  const bool converts = IsRgb(output) != IsRgb(playout);
  const auto converters = Some(mWidgets.converters, converts ? channels : 0, kFirstOutputConverter);
  VEXA_TRY(Require(converters, Some(mWidgets.dualLinkOutputs, channels)));

  if (converts && mTraits.smpteRgb) playout.SetVideoColorRange(VEXA_VideoColorRange_SMPTE);
  for (uint32_t channel = 0; channel < channels; ++channel) {
    if (converts) {
      Convert(*converters[channel], playout);
      converters[channel]->SetCSC_InputSelect(kPlayBuffers[channel]);
    }
    // This only selects the source. The format of the outputs is set separately, in DriveOutputs.
    mWidgets.dualLinkOutputs[channel]->SetVideoSource(converts ? kOutputConverters[channel] : kPlayBuffers[channel]);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus SetupUtility::RouteEndToEnd(const VexaVideoConfiguration& picture) {
  // A local copy, because DriveOutputs changes the link of a dual-link transport.
  VexaSDITransport transport = WorkingTransport(picture, nullptr);
  const uint32_t channels = ChannelsOf(picture);
  VEXA_TRY(Require(Some(mWidgets.dualLinkInputs, channels)));
  VEXA_TRY(RequireOutputs(transport, channels));

  FeedDualLinkInputs(picture, transport, channels, /*endBypass=*/true);
  LoopThrough(channels);
  const bool singleLink = !transport.IsTransportDualLink() && !transport.IsTransport3Gb();
  // Where the input blocks were bypassed, the outputs are configured without a transport as well.
  DriveOutputs(picture, singleLink && mTraits.bypassesSingleLink ? nullptr : &transport, channels);
  return QAZ_STATUS_SUCCESS;
}

QazStatus SetupUtility::RequireOutputs(const VexaSDITransport& transport, uint32_t channels) const {
  // A dual-link picture with one channel uses one dual-link block but leaves on two connectors:
  // max(1, 2) asks for two SDI outputs.
  const uint32_t cables = std::max(channels, transport.IsTransportDualLink() ? 2u : 1u);
  return Require(Some(mWidgets.dualLinkOutputs, channels), Some(mWidgets.sdiOutputs, cables));
}

void SetupUtility::LoopThrough(uint32_t channels) {
  for (uint32_t channel = 0; channel < channels; ++channel) {
    mWidgets.dualLinkOutputs[channel]->SetVideoSource(kDualLinkInputs[channel]);
  }
}

void SetupUtility::DriveOutputs(const VexaVideoConfiguration& picture, VexaSDITransport* transport, uint32_t channels) {
  if (transport != nullptr && transport->IsTransportDualLink()) {
    // The block is configured before the link is changed, then each connector gets its own link.
    // The caller's transport is left at link 2.
    mWidgets.dualLinkOutputs[0]->SetConfiguration(&picture, transport);
    transport->SetTransportLink(VEXA_TransportLink_1);
    mWidgets.sdiOutputs[0]->SetVideoConfiguration(&picture, transport);
    transport->SetTransportLink(VEXA_TransportLink_2);
    mWidgets.sdiOutputs[1]->SetVideoConfiguration(&picture, transport);
    JoinDualLinkOutput();
    return;
  }
  for (uint32_t channel = 0; channel < channels; ++channel) {
    mWidgets.dualLinkOutputs[channel]->SetConfiguration(&picture, transport);
    mWidgets.sdiOutputs[channel]->SetVideoConfiguration(&picture, transport);
    JoinOutput(channel, transport != nullptr && transport->IsTransport3Gb());
  }
}

void SetupUtility::JoinOutput(uint32_t channel, bool levelB) {
  mWidgets.sdiOutputs[channel]->SetVideoSourceLinkA(kDualLinkOutputsA[channel]);
  mWidgets.sdiOutputs[channel]->SetVideoSourceLinkB(levelB ? kDualLinkOutputsB[channel] : VEXA_VideoSource_Black);
}

void SetupUtility::JoinDualLinkOutput() {
  // The two links of the first block leave as link A of two separate connectors.
  mWidgets.sdiOutputs[0]->SetVideoSourceLinkA(VEXA_VideoSource_DLOut1LinkA);
  mWidgets.sdiOutputs[1]->SetVideoSourceLinkA(VEXA_VideoSource_DLOut1LinkB);
  mWidgets.sdiOutputs[0]->SetVideoSourceLinkB(VEXA_VideoSource_Black);
  mWidgets.sdiOutputs[1]->SetVideoSourceLinkB(VEXA_VideoSource_Black);
}

void SetupUtility::EmbedAudio(uint32_t channels) {
  // Each output is dereferenced here, so callers must have checked them. They all embed the same
  // audio processor.
  for (VexaSDIOutputWidget* output : Some(mWidgets.sdiOutputs, channels)) {
    output->SetAudioSourceLinkA(VEXA_AudioProcessor_1);
    output->SetAudioSuppressLinkA(false);
    output->SetAudioMuteLinkA(false);
  }
}

}  // namespace vexa
