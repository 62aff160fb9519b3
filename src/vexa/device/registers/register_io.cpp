/*
 * Passes raw register reads and writes to a register cache that the widget owns and leaves
 * switched off, and builds an index of the register ranges known to the driver. Initialize has to
 * run before the first access, because it gives the cache its transport.
 */
#include "vexa/device/registers/register_io.h"

#include "vexa/common/format.h"
#include "vexa/device/device_control.h"
#include "vexa/device/driver/base_message.h"
#include "vexa/device/driver/messages.h"
#include "vexa/device/registers/register_cache.h"

// Created here as well as in Initialize, so the forwarding methods have an object to call from the
// start.
VexaRegisterIO::VexaRegisterIO() : mOwnCache(std::make_unique<VexaRegisterCache>()) {}
VexaRegisterIO::~VexaRegisterIO() = default;

QazStatus VexaRegisterIO::Initialize(VexaDeviceControl* control, uint32_t index) {
  VEXA_TRY(VexaWidget::Initialize(control, index));
  // A cache stays bound to the first transport it was given, so initializing again for another
  // device needs a new one.
  mOwnCache = std::make_unique<VexaRegisterCache>();
  return mOwnCache->Initialize(control->GetBaseIO());
}

QazStatus VexaRegisterIO::RegisterRead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift) {
  return mOwnCache->RegisterRead(reg, value, mask, shift);
}

QazStatus VexaRegisterIO::RegisterWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift) {
  return mOwnCache->RegisterWrite(reg, value, mask, shift);
}

QazStatus VexaRegisterIO::BuildRegisterIndex() {
  if (mMessageControl == nullptr) return QAZ_STATUS_NULL;
  for (uint32_t range = 0;; ++range) {
    uint32_t first = 0;
    uint32_t count = 0;
    uint64_t flags = 0;
    // The driver ends its list with a failure.
    const QazStatus status = mMessageControl->RegisterInfo(range, &first, &count, &flags);
    if (status != QAZ_STATUS_SUCCESS) return range > 0 && QazFailed(status) ? status : QAZ_STATUS_SUCCESS;

    // The name shows the last register inclusively: first 100 with count 4 gives "reg100:103".
    AddRegister(vexa::Format("reg%u:%u", first, first + count - 1).c_str(),
                vexa::Format("Register range offset %u  size %u", first, count).c_str(), first, count, false, false,
                flags & VEXA_RegisterRangeFlag_Hardware, flags & VEXA_RegisterRangeFlag_Virtual);
  }
}
