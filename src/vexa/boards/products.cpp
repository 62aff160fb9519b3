#include "vexa/boards/products.h"

#include "vexa/boards/femu_device.h"

void RegisterProducts(VexaDeviceRegistration* registration) { VexaFemuDevice::RegisterDevice(registration); }
