#pragma once

#include <map>
#include <string>

class VexaDevice;

/// Which class the factory creates for a board name.
class VexaDeviceRegistration {
 public:
  /// Gives a new device, which the caller owns.
  using CreateFunction = VexaDevice* (*)();

  /// The first function registered under a name stays.
  void RegisterDevice(const std::string& name, CreateFunction create);

  /// Null for a name that is not registered.
  CreateFunction GetCreationPtr(const std::string& name) const;

  /// Lists the names on standard output.
  void DumpRegistrations() const;

 private:
  std::map<std::string, CreateFunction> mFunctions;
};
