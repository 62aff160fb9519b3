#include "vexa/boards/morv_u4k_device.h"

#include "vexa/boards/common_rows.h"
#include "vexa/boards/device_registration.h"
#include "vexa/boards/velm_family.h"
#include "vexa/widgets/color/rgb_legalizer_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"

using namespace vexa;

namespace {

constexpr WidgetRow kWidgets[] = {
    common_rows::kADAV801,
    velm_family::kAnalogVideoIn,
    velm_family::kAnalogVideoOut,
    common_rows::kAncInserter,
    velm_family::kAncExtractor,
    velm_family::kAudioCrosspoint,
    velm_family::kAudioProc,
    velm_family::kAudioMemory,
    velm_family::kAudioMixDown,
    velm_family::kCSC,
    velm_family::kCTLFrameRateConverter,
    velm_family::kCVTDeinterlacer,
    velm_family::kDualLinkIn,
    common_rows::kDualLinkOut,
    velm_family::kDualSyncGenerator,
    common_rows::kEmbeddedAudioIn,
    velm_family::kGenlock,
    common_rows::kGlobalAudio,
    common_rows::kHardwareRegisters,
    velm_family::kHDMIInAdv7619,
    common_rows::kHDMIOut,
    velm_family::kMixerKeyer,
    velm_family::kRGBProcAmp,
    {.type = VEXA_WidgetType_RGBLegalizer,
     .create = Create<VexaRGBLegalizerWidget>,
     .feature = VEXA_Feature_RGBLegalizerWidget,
     .name = "RGB Legalizer",
     .description = "Widget provides interface to the 4K RGB Legalizer hardware block."},
    common_rows::kSDIInput,
    common_rows::kSDIOutput,
    common_rows::kSDRAM,
    velm_family::kSi5338,
    common_rows::kSystemMonitor,
    common_rows::kVideoInterrupt,
    velm_family::kFrameBuffer,
    {.type = VEXA_WidgetType_FrameBufferCapture,
     .create = Create<VexaFrameBufferCaptureWidget>,
     .feature = VEXA_Feature_FrameBufferCaptureWidget,
     .name = "Frame Buffer - Capture",
     .description = Numbered("Widget provides interface to the VRQ Write %u Frame Buffer."),
     .indexed = 2},
    {.type = VEXA_WidgetType_FrameBufferPlay,
     .create = Create<VexaFrameBufferPlayWidget>,
     .feature = VEXA_Feature_FrameBufferPlayWidget,
     .name = "Frame Buffer - Play",
     .description = Numbered("Widget provides interface to the VRQ Read %u Frame Buffer."),
     .indexed = 2},
    velm_family::kXCV.Indexing(2),
    velm_family::kROICursorGen,
    common_rows::kPCIeDma,
    velm_family::kMorv2Boot,
};

}  // namespace

VexaDevice* VexaMorvU4KDevice::Create() { return new VexaMorvU4KDevice; }

void VexaMorvU4KDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  if (registration != nullptr) registration->RegisterDevice("MorvU4K", Create);
}

uint32_t VexaMorvU4KDevice::GetBoardID() { return 0x10625300; }

QazStatus VexaMorvU4KDevice::Initialize() {
  VEXA_TRY_EXACT(AddFeatures(*this, VEXA_FeatureTable_MorvU4K));
  VEXA_TRY(MapWidgets(*this, kWidgets));
  return BuildWidgetIndex();
}

QazStatus VexaMorvU4KDevice::BuildWidgetIndex() {
  IndexWidgets(*this, kWidgets);
  return QAZ_STATUS_SUCCESS;
}
