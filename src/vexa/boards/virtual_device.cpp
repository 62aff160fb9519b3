/*
 * Registers a device named "Virtual" whose initialisation adds no features and maps no widgets, so
 * it always succeeds; a null registration is ignored.
 */
#include "vexa/boards/virtual_device.h"

#include "vexa/boards/device_registration.h"

VexaDevice* VexaVirtualDevice::Create() { return new VexaVirtualDevice; }

void VexaVirtualDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  if (registration != nullptr) registration->RegisterDevice("Virtual", Create);
}

QazStatus VexaVirtualDevice::Initialize() { return BuildWidgetIndex(); }
QazStatus VexaVirtualDevice::BuildWidgetIndex() { return QAZ_STATUS_SUCCESS; }
