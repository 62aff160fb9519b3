#include "vexa/boards/velm_device.h"

#include "vexa/boards/device_registration.h"
#include "vexa/boards/velm_family.h"

using namespace vexa;

namespace {

constexpr const char* kInserters[] = {"VP1 Passthrough", "VP1 Link A", "VP1 Link B",
                                      "VP2 Passthrough", "VP2 Link A", "VP2 Link B"};

constexpr WidgetRow kOutputs[] = {
    {.type = VEXA_WidgetType_AncInserter,
     .feature = VEXA_Feature_AncInserterWidget,
     .name = "ANC Inserter",
     .description = Worded("Widget provides interface to the %s Anc Inserter hardware block.", kInserters)},
    {.type = VEXA_WidgetType_DualLinkOut,
     .feature = VEXA_Feature_DualLinkOutWidget,
     .name = "Dual Link Out",
     .description = Numbered("Widget provides interface to the VP%u Dual Link Output hardware block.")},
};

}  // namespace

VexaDevice* VexaVelmDevice::Create() { return new VexaVelmDevice; }

void VexaVelmDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  if (registration != nullptr) registration->RegisterDevice("Velm", Create);
}

uint32_t VexaVelmDevice::GetBoardID() { return 0x10466000; }

QazStatus VexaVelmDevice::Initialize() {
  VEXA_TRY_EXACT(velm_family::Populate(*this, VEXA_FeatureTable_Velm));
  return BuildWidgetIndex();
}

QazStatus VexaVelmDevice::BuildWidgetIndex() {
  velm_family::Name(*this, kOutputs);
  return QAZ_STATUS_SUCCESS;
}
