#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qaz/status.h"
#include "vexa/boards/device_registration.h"
#include "vexa/device/driver/device_information.h"
#include "vexa/device/linux/device_enumerator_impl.h"
#include "vexa/device/network/network_device_discovery.h"

/// The client's way in: finds boards on this machine and on the network, and creates devices for them. One thread uses
/// a factory at a time. A device outlives its factory until ReleaseDevice.
class VexaDeviceFactory {
 public:
  using ProductList = void (*)(VexaDeviceRegistration* registration);

  /// Creates the kinds of board that RegisterProducts names.
  VexaDeviceFactory();
  /// Creates the kinds of board that `registerProducts` names instead.
  explicit VexaDeviceFactory(ProductList registerProducts);
  virtual ~VexaDeviceFactory();
  VexaDeviceFactory(const VexaDeviceFactory&) = delete;
  VexaDeviceFactory& operator=(const VexaDeviceFactory&) = delete;

  virtual std::string GetSDKVersion();

  /// Where FindNetworkDevices asks: the local network by broadcast, or one box. At first, nowhere.
  QazStatus AddSubnet();
  QazStatus AddIP(const std::string& address);

  /// Each search replaces the result of the last. A network search blocks for seconds, and fails if it finds no board;
  /// FindAllDevices then fails too, although the local boards are listed.
  QazStatus FindLocalDevices();
  QazStatus FindNetworkDevices();
  QazStatus FindAllDevices();

  uint32_t GetNumberOfLocalDevices() const;
  uint32_t GetNumberOfNetworkDevices() const;
  uint32_t GetNumberOfAllDevices() const;

  /// These append to `list`, local boards first. The sorted forms then sort all of it by name.
  QazStatus GetLocalDevices(std::vector<NamedInstanceType>& list) const;
  QazStatus GetNetworkDevices(std::vector<NamedInstanceType>& list) const;
  QazStatus GetNetworkDevicesSorted(std::vector<NamedInstanceType>& list) const;
  QazStatus GetAllDevices(std::vector<NamedInstanceType>& list) const;
  QazStatus GetAllDevicesSorted(std::vector<NamedInstanceType>& list) const;
  QazStatus GetLocalDevicesByName(const std::string& name, std::vector<NamedInstanceType>& list) const;
  QazStatus GetNetworkDevicesByName(const std::string& name, std::vector<NamedInstanceType>& list) const;

  /// These give an initialised device that is not yet open, to be given back to ReleaseDevice.
  QazStatus CreateDevice(const NamedInstanceType& key, VexaDevice*& device);
  QazStatus CreateDevice(const DeviceInformationType& record, VexaDevice*& device);
  /// `index` is a position in the list of GetLocalDevices.
  QazStatus CreateLocalDevice(uint16_t index, VexaDevice*& device);

  /// Closes and deletes the device, and clears the pointer.
  QazStatus ReleaseDevice(VexaDevice*& device);

 private:
  QazStatus Instantiate(const DeviceInformationType& record, VexaDevice*& device);

  VexaDeviceEnumeratorImpl mEnumerator;
  VexaNetworkDeviceDiscovery mDiscovery;
  VexaDeviceRegistration mRegistration;
};
