#include "vexa/boards/morv_u4k_device.h"

#include "vexa/boards/common_rows.h"
#include "vexa/boards/device_registration.h"
#include "vexa/boards/velm_family.h"

using namespace vexa;

namespace {

constexpr WidgetRow kOutputs[] = {common_rows::kAncInserter, common_rows::kDualLinkOut};

}  // namespace

VexaDevice* VexaMorvU4KDevice::Create() { return new VexaMorvU4KDevice; }

void VexaMorvU4KDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  if (registration != nullptr) registration->RegisterDevice("MorvU4K", Create);
}

uint32_t VexaMorvU4KDevice::GetBoardID() { return 0x10625300; }

QazStatus VexaMorvU4KDevice::Initialize() {
  VEXA_TRY_EXACT(velm_family::Populate(*this, VEXA_FeatureTable_MorvU4K));
  return BuildWidgetIndex();
}

QazStatus VexaMorvU4KDevice::BuildWidgetIndex() {
  velm_family::Name(*this, kOutputs);
  return QAZ_STATUS_SUCCESS;
}
