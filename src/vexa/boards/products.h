#pragma once

class VexaDeviceRegistration;

/// Registers the kinds of board that this build ships for.
void RegisterProducts(VexaDeviceRegistration* registration);
