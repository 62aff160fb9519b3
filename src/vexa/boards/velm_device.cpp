#include "vexa/boards/velm_device.h"

#include "vexa/boards/common_rows.h"
#include "vexa/boards/device_registration.h"
#include "vexa/boards/velm_family.h"

using namespace vexa;

namespace {

constexpr const char* kInserters[] = {"VP1 Passthrough", "VP1 Link A", "VP1 Link B",
                                      "VP2 Passthrough", "VP2 Link A", "VP2 Link B"};

constexpr WidgetRow kWidgets[] = {
    common_rows::kADAV801,
    velm_family::kAnalogVideoIn,
    velm_family::kAnalogVideoOut,
    {.type = VEXA_WidgetType_AncInserter,
     .create = Create<VexaAncInserterWidget>,
     .feature = VEXA_Feature_AncInserterWidget,
     .name = "ANC Inserter",
     .description = Worded("Widget provides interface to the %s Anc Inserter hardware block.", kInserters),
     .indexed = 6},
    velm_family::kAncExtractor,
    velm_family::kAudioCrosspoint,
    velm_family::kAudioProc,
    velm_family::kAudioMemory,
    velm_family::kAudioMixDown,
    velm_family::kCSC,
    velm_family::kCTLFrameRateConverter,
    velm_family::kCVTDeinterlacer,
    velm_family::kDualLinkIn,
    {.type = VEXA_WidgetType_DualLinkOut,
     .create = Create<VexaDualLinkOutWidget>,
     .feature = VEXA_Feature_DualLinkOutWidget,
     .name = "Dual Link Out",
     .description = Numbered("Widget provides interface to the VP%u Dual Link Output hardware block."),
     .indexed = 2},
    velm_family::kDualSyncGenerator,
    common_rows::kEmbeddedAudioIn,
    velm_family::kGenlock,
    common_rows::kGlobalAudio,
    common_rows::kHardwareRegisters,
    velm_family::kHDMIInAdv7619,
    common_rows::kHDMIOut,
    velm_family::kMixerKeyer,
    velm_family::kRGBProcAmp,
    common_rows::kSDIInput,
    common_rows::kSDIOutput,
    common_rows::kSDRAM,
    velm_family::kSi5338,
    common_rows::kSystemMonitor,
    common_rows::kVideoInterrupt,
    velm_family::kFrameBuffer,
    velm_family::kXCV,
    velm_family::kROICursorGen,
    common_rows::kPCIeDma,
    velm_family::kMorv2Boot,
};

}  // namespace

VexaDevice* VexaVelmDevice::Create() { return new VexaVelmDevice; }

void VexaVelmDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  if (registration != nullptr) registration->RegisterDevice("Velm", Create);
}

uint32_t VexaVelmDevice::GetBoardID() { return 0x10466000; }

QazStatus VexaVelmDevice::Initialize() {
  VEXA_TRY_EXACT(AddFeatures(*this, VEXA_FeatureTable_Velm));
  VEXA_TRY(MapWidgets(*this, kWidgets));
  return BuildWidgetIndex();
}

QazStatus VexaVelmDevice::BuildWidgetIndex() {
  IndexWidgets(*this, kWidgets);
  return QAZ_STATUS_SUCCESS;
}
