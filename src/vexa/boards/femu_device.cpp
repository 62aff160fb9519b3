/*
 * Sets up the Femu board: the shared Femu family code creates and names the widgets, and the
 * board's single extra, the boot widget, goes to that code as the list that comes last.
 */
#include "vexa/boards/femu_device.h"

#include "vexa/boards/device_registration.h"
#include "vexa/boards/femu_family.h"
#include "vexa/widgets/management/femu_boot_widget.h"

using namespace vexa;

namespace {

constexpr WidgetRow kOwnWidgets[] = {
    {.type = VEXA_WidgetType_FemuBoot,
     .create = Create<VexaFemuBootWidget>,
     .feature = VEXA_Feature_FemuBootWidget,
     .instances = Exactly(1),
     .name = "Femu Boot",
     .description = "Widget provides interface to Actel \"boot FPGA\""},
};

}  // namespace

VexaDevice* VexaFemuDevice::Create() { return new VexaFemuDevice; }

void VexaFemuDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  if (registration != nullptr) registration->RegisterDevice("Femu", Create);
}

uint32_t VexaFemuDevice::GetBoardID() { return 0x10621000; }

QazStatus VexaFemuDevice::Initialize() {
  VEXA_TRY_EXACT(femu_family::Populate(*this, VEXA_FeatureTable_Femu, {.processors = {}, .last = kOwnWidgets}));
  return BuildWidgetIndex();
}

QazStatus VexaFemuDevice::BuildWidgetIndex() {
  // Must pass the same rows in the same slot as Initialize, or the boot widget would be created
  // but left out of the index.
  femu_family::Name(*this, {.processors = {}, .last = kOwnWidgets});
  return QAZ_STATUS_SUCCESS;
}
