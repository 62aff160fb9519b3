/*
 * Describes the Velm board to the rest of the library: its name for registration, its board ID and
 * its widgets. The widget table is made from the family's rows and the three entries in which this
 * board states its own choice. Initialize adds the features first, then maps the widgets, and then
 * builds the index from the same table, so a change to the table reaches both steps.
 */
#include "vexa/boards/velm_device.h"

#include "vexa/boards/device_registration.h"
#include "vexa/boards/velm_family.h"

using namespace vexa;

namespace {

// Six entries, to agree with the indexed count of 6 in the row that uses them.
constexpr const char* kInserters[] = {"VP1 Passthrough", "VP1 Link A", "VP1 Link B",
                                      "VP2 Passthrough", "VP2 Link A", "VP2 Link B"};

constexpr auto kWidgets = velm_family::Rows(velm_family::Design<0, 0>{
    .ancInserter = {.type = VEXA_WidgetType_AncInserter,
                    .create = Create<VexaAncInserterWidget>,
                    .feature = VEXA_Feature_AncInserterWidget,
                    .name = "ANC Inserter",
                    .description =
                        Worded("Widget provides interface to the %s Anc Inserter hardware block.", kInserters),
                    .indexed = 6},
    .dualLinkOut = {.type = VEXA_WidgetType_DualLinkOut,
                    .create = Create<VexaDualLinkOutWidget>,
                    .feature = VEXA_Feature_DualLinkOutWidget,
                    .name = "Dual Link Out",
                    .description = Numbered("Widget provides interface to the VP%u Dual Link Output hardware block."),
                    .indexed = 2},
    .converter = velm_family::kXCV,
});

}  // namespace

// The object comes from new and is handed over as a plain pointer, so the receiver has to delete
// it.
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
