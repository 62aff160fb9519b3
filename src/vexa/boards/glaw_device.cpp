/*
 * Sets up the Glaw board through the Femu family code, giving it the LUT rows for the processors
 * slot and nothing for the last slot.
 */
#include "vexa/boards/glaw_device.h"

#include "vexa/boards/device_registration.h"
#include "vexa/boards/femu_family.h"
#include "vexa/widgets/color/lut_3d_widget.h"

using namespace vexa;

namespace {

// Nine instances are indexed, one for each word of kProcessors: instance 4 reads "VP0", and 5 to 8
// read "4K".
constexpr WidgetRow kOwnWidgets[] = {
    {.type = VEXA_WidgetType_LUT3D,
     .create = Create<VexaLUT3DWidget>,
     .feature = VEXA_Feature_LUT3DWidget,
     .name = "LUT 3D",
     .description = Worded("Widget provides interface to the %s LUT 3D hardware block.", femu_family::kProcessors),
     .indexed = 9},
};

}  // namespace

VexaDevice* VexaGlawDevice::Create() { return new VexaGlawDevice; }

void VexaGlawDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  if (registration != nullptr) registration->RegisterDevice("Glaw", Create);
}

uint32_t VexaGlawDevice::GetBoardID() { return 0x10753600; }

QazStatus VexaGlawDevice::Initialize() {
  VEXA_TRY_EXACT(femu_family::Populate(*this, VEXA_FeatureTable_Glaw, {.processors = kOwnWidgets, .last = {}}));
  return BuildWidgetIndex();
}

QazStatus VexaGlawDevice::BuildWidgetIndex() {
  // These must be the rows given in Initialize, or the LUTs would be created without being named.
  femu_family::Name(*this, {.processors = kOwnWidgets, .last = {}});
  return QAZ_STATUS_SUCCESS;
}
