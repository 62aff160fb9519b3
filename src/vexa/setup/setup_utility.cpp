/*
 * Carries a device from opening to release and keeps the flag that lets recipes run. OpenDevice
 * drops the last device, creates and opens the new one and fetches the shared widgets; the derived
 * class adds its own, and StartDevice then raises the flag. A failure on the way returns early
 * with the flag down, so Require refuses the recipes, while releaseDevice can still give back a
 * device that was created.
 */
#include "vexa/setup/setup_utility.h"

#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/common/video/text.h"
#include "vexa/device/dma/dma_io_widget.h"
#include "vexa/device/interrupts/interrupt_io_widget.h"
#include "vexa/device/registers/register_io.h"
#include "vexa/setup/recipe_helpers.h"
#include "vexa/widgets/anc/anc_extractor_v2_widget.h"
#include "vexa/widgets/anc/anc_inserter_v2_widget.h"
#include "vexa/widgets/audio/aes_control_widget.h"
#include "vexa/widgets/audio/audio_buffer_widget.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/color/lut_1d_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"
#include "vexa/widgets/management/expansion_slot_widget.h"
#include "vexa/widgets/scaling/scaler_4k_widget.h"
#include "vexa/widgets/sdi/dual_link_in_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"
#include "vexa/widgets/sdi/sdi_input_widget.h"
#include "vexa/widgets/sdi/sdi_output_widget.h"
#include "vexa/widgets/sync/sync_generator_widget.h"
#include "vexa/widgets/timecode/ltc_io_widget.h"

namespace vexa {

using namespace setup;

SetupUtility::SetupUtility(const Traits& traits, VexaDeviceFactory::ProductList products)
    : mTraits(traits), mFactory(products) {}

// The body runs before the members are destroyed, so mFactory still exists to take the device
// back.
SetupUtility::~SetupUtility() { releaseDevice(); }

QazStatus SetupUtility::OpenDevice(uint32_t index) {
  // The last device goes first, so a failure below leaves the utility without it, not with the old
  // board still in use.
  releaseDevice();
  VEXA_TRY(PrintIfFailed(mFactory.FindLocalDevices(), "FindLocalDevices: FAILED"));
  VEXA_TRY(
      PrintIfFailed(mFactory.CreateLocalDevice(static_cast<uint16_t>(index), mDevice), "CreateLocalDevice: FAILED"));
  // A device that fails to open stays in mDevice until the next releaseDevice closes it and hands
  // it back.
  VEXA_TRY(PrintIfFailed(mDevice->Open(), "Device Open: FAILED"));
  FetchWidgets();
  return QAZ_STATUS_SUCCESS;
}

void SetupUtility::FetchWidgets() {
  VexaDevice& device = *mDevice;
  // The trait limits how many instances are asked for; the entries beyond it stay null from the
  // reset. A missing widget is not reported here but by the recipe that requires it.
  Fetch(device, VEXA_WidgetType_FrameBufferCapture, mWidgets.captureBuffers, mTraits.captureBuffers);
  Fetch(device, VEXA_WidgetType_FrameBufferPlay, mWidgets.playBuffers, mTraits.playBuffers);
  Fetch(device, VEXA_WidgetType_AudioBuffer, mWidgets.audioBuffer);
  Fetch(device, VEXA_WidgetType_ExpansionSlot, mWidgets.expansionSlots);
  Fetch(device, VEXA_WidgetType_Scaler4k, mWidgets.scalers);
  Fetch(device, VEXA_WidgetType_SyncGenerator, mWidgets.syncGenerator);
  Fetch(device, VEXA_WidgetType_CSC, mWidgets.converters);
  Fetch(device, VEXA_WidgetType_SDIInput, mWidgets.sdiInputs);
  Fetch(device, VEXA_WidgetType_SDIOutput, mWidgets.sdiOutputs);
  Fetch(device, VEXA_WidgetType_DualLinkIn, mWidgets.dualLinkInputs);
  Fetch(device, VEXA_WidgetType_DualLinkOut, mWidgets.dualLinkOutputs);
  Fetch(device, VEXA_WidgetType_LUT1D, mWidgets.luts);
  Fetch(device, VEXA_WidgetType_AncInserter, mWidgets.ancInserter);
  Fetch(device, VEXA_WidgetType_AncExtractor, mWidgets.ancExtractor);
  Fetch(device, VEXA_WidgetType_AESControl, mWidgets.aesControl);
  Fetch(device, VEXA_WidgetType_LTCIO, mWidgets.ltc);
  Fetch(device, VEXA_WidgetType_RegisterIO, mWidgets.registerIO);
  Fetch(device, VEXA_WidgetType_InterruptIO, mWidgets.interruptIO, mTraits.interruptWidgets);
  Fetch(device, VEXA_WidgetType_DmaIO, mWidgets.dma);
}

QazStatus SetupUtility::StartDevice(bool initializeHardware) {
  if (initializeHardware) VEXA_TRY(PrintIfFailed(mDevice->InitializeHardware(), "Device Initialize Hardware: FAILED"));
  // Raised only after the hardware has started, yet before the buffers are switched off: those
  // calls go through Require, which would refuse them with the flag down and leave the buffers as
  // they were.
  mInitialized = true;
  if (initializeHardware) {
    // They look at no widget's answer, and with the flag set nothing else can make them fail.
    std::ignore = disableCaptureBufs();
    std::ignore = disablePlayBufs();
    std::ignore = disableAudioBuf();
  }
  return QAZ_STATUS_SUCCESS;
}

void SetupUtility::releaseDevice() {
  mInitialized = false;
  // The pointers are dropped before the device that they came from is closed.
  mWidgets = {};
  // Lets the first OpenDevice, which has no device yet, pass through here.
  if (mDevice == nullptr) return;
  std::ignore = mDevice->Close();
  std::ignore = mFactory.ReleaseDevice(mDevice);
}

std::string SetupUtility::getFormatInfo(VexaVideoFormat format) {
  // The range is tested before the table is read, because an enumeration can hold a number that
  // names no enumerator.
  return IsBetween(format, 0, kVexaVideoFormatCount) ? VexaText::GetInstance()->mVideoFormatText[format] : "Unknown";
}

std::string SetupUtility::getRateInfo(VexaVideoRate rate) {
  return IsBetween(rate, 0, kVexaVideoRateCount) ? VexaText::GetInstance()->mVideoRateText[rate] : "Unknown";
}

}  // namespace vexa
