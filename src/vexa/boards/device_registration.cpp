#include "vexa/boards/device_registration.h"

#include <cstdio>

void VexaDeviceRegistration::RegisterDevice(const std::string& name, CreateFunction create) {
  mFunctions.try_emplace(name, create);
}

VexaDeviceRegistration::CreateFunction VexaDeviceRegistration::GetCreationPtr(const std::string& name) const {
  const auto found = mFunctions.find(name);
  return found != mFunctions.end() ? found->second : nullptr;
}

void VexaDeviceRegistration::DumpRegistrations() const {
  for (const auto& [name, create] : mFunctions) std::printf("  DeviceName: \"%s\"\n", name.c_str());
}
