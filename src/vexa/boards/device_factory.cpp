#include "vexa/boards/device_factory.h"

#include <utility>

#include "qaz/debug.h"
#include "qaz/lock.h"
#include "vexa/boards/products.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/status.h"
#include "vexa/device/device.h"

VexaDeviceFactory::VexaDeviceFactory() : VexaDeviceFactory(RegisterProducts) {}

VexaDeviceFactory::VexaDeviceFactory(ProductList registerProducts) {
  if (registerProducts != nullptr) registerProducts(&mRegistration);
}

VexaDeviceFactory::~VexaDeviceFactory() = default;

std::string VexaDeviceFactory::GetSDKVersion() { return "10.0.0.0"; }

QazStatus VexaDeviceFactory::AddSubnet() { return mDiscovery.AddSubnet(); }
QazStatus VexaDeviceFactory::AddIP(const std::string& address) { return mDiscovery.AddIPAddress(address); }

QazStatus VexaDeviceFactory::FindLocalDevices() {
  static QazLock everyFactory("FindLocalDevicesLock");
  const QazAutoLock lock(&everyFactory);
  std::ignore = mEnumerator.Close();
  return mEnumerator.Open();
}

QazStatus VexaDeviceFactory::FindNetworkDevices() {
  std::ignore = mDiscovery.Close();
  return mDiscovery.Open();
}

QazStatus VexaDeviceFactory::FindAllDevices() {
  VEXA_TRY_EXACT(FindLocalDevices());
  return FindNetworkDevices();
}

uint32_t VexaDeviceFactory::GetNumberOfLocalDevices() const { return mEnumerator.GetNumberOfDevices(); }
uint32_t VexaDeviceFactory::GetNumberOfNetworkDevices() const { return mDiscovery.GetNumberOfDevices(); }
uint32_t VexaDeviceFactory::GetNumberOfAllDevices() const {
  return GetNumberOfLocalDevices() + GetNumberOfNetworkDevices();
}

QazStatus VexaDeviceFactory::GetLocalDevices(std::vector<NamedInstanceType>& list) const {
  mEnumerator.GetDeviceContainer(list);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDeviceFactory::GetNetworkDevices(std::vector<NamedInstanceType>& list) const {
  mDiscovery.GetDeviceContainer(list);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDeviceFactory::GetNetworkDevicesSorted(std::vector<NamedInstanceType>& list) const {
  mDiscovery.GetDeviceContainerSorted(list);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDeviceFactory::GetAllDevices(std::vector<NamedInstanceType>& list) const {
  VEXA_TRY_EXACT(GetLocalDevices(list));
  return GetNetworkDevices(list);
}

QazStatus VexaDeviceFactory::GetAllDevicesSorted(std::vector<NamedInstanceType>& list) const {
  VEXA_TRY_EXACT(GetLocalDevices(list));
  return GetNetworkDevicesSorted(list);
}

QazStatus VexaDeviceFactory::GetLocalDevicesByName(const std::string& name,
                                                   std::vector<NamedInstanceType>& list) const {
  mEnumerator.GetDevicesByName(name, list);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDeviceFactory::GetNetworkDevicesByName(const std::string& name,
                                                     std::vector<NamedInstanceType>& list) const {
  mDiscovery.GetDevicesByName(name, list);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDeviceFactory::CreateDevice(const NamedInstanceType& key, VexaDevice*& device) {
  DeviceInformationType record;
  const bool found =
      key.host == vexa::kLocalHost ? mEnumerator.GetDeviceInfo(key, record) : mDiscovery.GetDeviceInfo(key, record);
  return found ? CreateDevice(record, device) : QAZ_STATUS_NO_OBJECT;
}

QazStatus VexaDeviceFactory::CreateDevice(const DeviceInformationType& record, VexaDevice*& device) {
  const QazStatus status = Instantiate(record, device);
  if (QazFailed(status)) {
    QAZ_INFO(VEXA_DebugUnit_Device, "VexaDeviceFactory::CreateDevice: \"%s\" *** returned with status %d",
             record.name.c_str(), status);
  }
  return status;
}

QazStatus VexaDeviceFactory::Instantiate(const DeviceInformationType& record, VexaDevice*& device) {
  const auto create = mRegistration.GetCreationPtr(record.name);
  if (create == nullptr) {
    QAZ_INFO(VEXA_DebugUnit_Device, "VexaDeviceFactory::CreateDevice: pCreateDevice  NULL");
    return QAZ_STATUS_FAIL;
  }
  device = create();
  if (device == nullptr) {
    QAZ_INFO(VEXA_DebugUnit_Device, "VexaDeviceFactory::CreateDevice:  (*pCreateDevice)()) returned NULL");
    return QAZ_STATUS_FAIL;
  }
  const QazStatus status = device->Initialize(record);
  if (status != QAZ_STATUS_SUCCESS) std::ignore = ReleaseDevice(device);
  return status;
}

QazStatus VexaDeviceFactory::CreateLocalDevice(uint16_t index, VexaDevice*& device) {
  std::vector<NamedInstanceType> keys;
  if (!vexa::IsExactSuccess(GetLocalDevices(keys))) return QAZ_STATUS_NO_OBJECT;
  return index < keys.size() ? CreateDevice(keys[index], device) : QAZ_STATUS_RANGE;
}

QazStatus VexaDeviceFactory::ReleaseDevice(VexaDevice*& device) {
  if (device == nullptr) return QAZ_STATUS_NULL;
  delete std::exchange(device, nullptr);
  return QAZ_STATUS_SUCCESS;
}
