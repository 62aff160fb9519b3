#include "vexa/common/buffer/buffer_memory_mgr.h"
#include "vexa/common/status.h"
#include "vexa/setup/recipe_helpers.h"
#include "vexa/setup/tamsel_setup_utility.h"
#include "vexa/widgets/camera/de_bayer_v2_widget.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/color/lut_1d_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/sdi/dual_link_in_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"

using namespace vexa::setup;

namespace {

constexpr Sources kFramerOutputs = {VEXA_VideoSource_BayerFramer1OutA, VEXA_VideoSource_BayerFramer1OutB,
                                    VEXA_VideoSource_BayerFramer2OutA, VEXA_VideoSource_BayerFramer2OutB};
constexpr Sources kDeBayers = {VEXA_VideoSource_DeBayer1, VEXA_VideoSource_DeBayer2, VEXA_VideoSource_DeBayer3,
                               VEXA_VideoSource_DeBayer4};
constexpr Sources kLUTs = {VEXA_VideoSource_ColorLUT1, VEXA_VideoSource_ColorLUT2, VEXA_VideoSource_ColorLUT3,
                           VEXA_VideoSource_ColorLUT4};

std::span<VexaFrameBufferCaptureWidget* const> SecondCapturePair(const VexaSetupWidgets& widgets) {
  return Some(widgets.captureBuffers, 2, 2);
}

VexaFrameBufferConfiguration LayoutOf(VexaFrameBufferCaptureWidget& buffer) {
  VexaFrameBufferConfiguration layout;
  buffer.GetFrameBufferConfiguration(&layout);
  return layout;
}

void TakeBothStreams(std::span<VexaDualLinkInWidget* const> inputs) {
  for (size_t i = 0; i < inputs.size(); ++i) {
    inputs[i]->SetVideoSourceLinkA(kSdiInputsA[i]);
    inputs[i]->SetVideoSourceLinkB(kSdiInputsB[i]);
  }
}

void FeedCaptureBuffers(const VexaSetupWidgets& widgets, const Sources& sources) {
  for (uint32_t i = 0; i < kQuad; ++i) widgets.captureBuffers[i]->SetVideoSource(sources[i], true);
}

}  // namespace

QazStatus VexaTamselSetupUtility::routeFramerInput() {
  const auto inputs = Some(mWidgets.dualLinkInputs, 2);
  VEXA_TRY(Require(inputs, Some(mWidgets.captureBuffers, kQuad)));
  TakeBothStreams(inputs);
  for (VexaDualLinkInWidget* input : inputs) input->SetBypass(true);
  FeedCaptureBuffers(mWidgets, kFramerOutputs);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselSetupUtility::routeDeBayerOutput(bool direct) {
  VEXA_TRY(Require(mWidgets.deBayers, mWidgets.luts));
  VEXA_TRY(direct ? Require(mWidgets.dualLinkOutputs) : Require(Some(mWidgets.converters, kQuad)));
  for (uint32_t i = 0; i < kQuad; ++i) mWidgets.deBayers[i]->SetVideoSource(kPlayBuffers[i]);
  for (uint32_t i = 0; i < kQuad; ++i) mWidgets.luts[i]->SetVideoSource(kDeBayers[i]);
  for (uint32_t i = 0; i < kQuad; ++i) {
    if (direct) {
      mWidgets.dualLinkOutputs[i]->SetVideoSource(kLUTs[i]);
    } else {
      mWidgets.converters[i]->SetCSC_InputSelect(kLUTs[i]);
    }
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselSetupUtility::congfigureBayerFramer(VexaVideoConfiguration* source, VexaBayerFramerMode mode) {
  VEXA_TRY(Require(source, mWidgets.bayerFramers[0]));
  VEXA_TRY(mWidgets.bayerFramers[0]->SetSourceConfiguration(source));
  return mWidgets.bayerFramers[0]->SetFramerMode(mode);
}

QazStatus VexaTamselSetupUtility::configureDeBayer(VexaFrameBufferConfiguration* frames, bool crop,
                                                   VexaDeBayerColorPhase phase) {
  VEXA_TRY(Require(frames, mWidgets.deBayers));
  for (uint32_t i = 0; i < kQuad; ++i) {
    VEXA_TRY(mWidgets.deBayers[i]->SetColorPhase(phase));
    VEXA_TRY(frames->SetVideoChannel(ChannelAt(i)));
    VEXA_TRY(mWidgets.deBayers[i]->SetConfiguration(frames, crop));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselSetupUtility::SetupRAWCapture(uint32_t framers, VexaVideoFormat format, VexaPixelFormat pixelFormat,
                                                  uint32_t frameCount, VexaBayerFramerMode mode,
                                                  VexaVideoConfiguration& captureConfiguration, uint32_t& frameSize) {
  VEXA_TRY(Require(Some(mWidgets.captureBuffers, kQuad), mWidgets.bayerFramers[0]));
  VexaVideoConfiguration picture(format);
  VEXA_TRY(setupCaptureBuffers(picture, pixelFormat, frameCount, captureConfiguration, frameSize));
  if (framers == 2) {
    VexaFrameBufferConfiguration layout = LayoutOf(*mWidgets.captureBuffers[0]);
    ShareFrames(SecondCapturePair(mWidgets), layout);
  }
  VEXA_TRY(routeFramerInput());
  VEXA_TRY(congfigureBayerFramer(&picture, mode));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselSetupUtility::SetupHSRAWCapture(VexaVideoFormat format, uint32_t frameCount,
                                                    VexaVideoConfiguration* input, VexaSDITransport* transport,
                                                    VexaVideoConfiguration& captureConfiguration, uint32_t& frameSize) {
  VEXA_TRY(Require(input, Some(mWidgets.captureBuffers, kQuad), mWidgets.dualLinkInputs));
  VEXA_TRY(setupCaptureBuffers(VexaVideoConfiguration(format), VEXA_PixelFormat_YCbCr10_422_LJ, frameCount,
                               captureConfiguration, frameSize));
  uint32_t secondStore = 0;
  VEXA_TRY(CardMemory()->acquireBlock(frameSize, frameCount, secondStore));
  VexaFrameBufferConfiguration layout = LayoutOf(*mWidgets.captureBuffers[0]);
  layout.SetFrameBufferBaseAddress(secondStore);
  ShareFrames(SecondCapturePair(mWidgets), layout);

  TakeBothStreams(mWidgets.dualLinkInputs);
  for (VexaDualLinkInWidget* block : mWidgets.dualLinkInputs) {
    block->SetBypass(false);
    block->SetConfiguration(input, transport);
  }
  FeedCaptureBuffers(mWidgets, kDualLinkInputs);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselSetupUtility::SetupRAWPlay(VexaVideoFormat rawFormat, VexaPixelFormat pixelFormat,
                                               VexaVideoFormat outputFormat, VexaSDITransport* transport,
                                               uint32_t frameCount, bool rgbOutput, bool crop,
                                               VexaVideoConfiguration& playConfiguration, uint32_t& frameSize,
                                               VexaDeBayerColorPhase phase) {
  VexaVideoConfiguration output(outputFormat);
  VEXA_TRY(output.SetVideoColorSpace(rgbOutput ? VEXA_VideoColorSpace_RGB : VEXA_VideoColorSpace_YUV709));
  VEXA_TRY(output.SetVideoColorRange(rgbOutput ? VEXA_VideoColorRange_Full : VEXA_VideoColorRange_SMPTE));
  VEXA_TRY(output.SetVideoSampling(rgbOutput ? VEXA_VideoSampling_444 : VEXA_VideoSampling_422));
  if (rgbOutput && transport != nullptr) transport->SetTransportMap(VEXA_TransportMap_3Gb_444_12Bit);

  VEXA_TRY(setupPlayBuffers(rawFormat, pixelFormat, transport, frameCount, playConfiguration, frameSize));
  VexaFrameBufferConfiguration frames(rawFormat, pixelFormat);
  VEXA_TRY(configureDeBayer(&frames, crop, phase));

  VexaVideoConfiguration developed;
  mWidgets.deBayers[0]->GetOutputConfiguration(&developed);
  VEXA_TRY(setupOutputPath(&output, &developed, transport, /*hdmi=*/true));
  VEXA_TRY(setupHDMI(output));
  return routeDeBayerOutput(rgbOutput);
}
