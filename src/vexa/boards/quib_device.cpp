#include "vexa/boards/quib_device.h"

#include "vexa/boards/device_registration.h"
#include "vexa/boards/population.h"
#include "vexa/boards/quib.h"

using namespace vexa;

namespace {

constexpr WidgetRow kWidgets[] = {
    {.type = VEXA_WidgetType_Quib,
     .create = Create<VexaQuib>,
     .instances = Exactly(1),
     .name = "Quib",
     .description = "Widget provides Quib Register Information to Support Older Boards"},
};

}  // namespace

VexaDevice* VexaQuibDevice::Create() { return new VexaQuibDevice; }

void VexaQuibDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  if (registration != nullptr) registration->RegisterDevice("Quib", Create);
}

QazStatus VexaQuibDevice::Initialize() {
  VEXA_TRY(MapWidgets(*this, kWidgets));
  return BuildWidgetIndex();
}

QazStatus VexaQuibDevice::BuildWidgetIndex() {
  NameWidgets(*this, kWidgets);
  return QAZ_STATUS_SUCCESS;
}
