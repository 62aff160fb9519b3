#include "vexa/boards/products.h"

void RegisterProducts(VexaDeviceRegistration*) {}
