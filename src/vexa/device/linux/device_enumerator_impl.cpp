#include "vexa/device/linux/device_enumerator_impl.h"

#include <algorithm>
#include <optional>
#include <span>

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"
#include "vexa/device/driver/messages.h"
#include "vexa/device/linux/local_io.h"

namespace {

constexpr uint16_t kNodeCount = 4;
constexpr int32_t kInterfaceVersion = 5;

std::string TextOf(std::span<const char> field) { return {field.begin(), std::ranges::find(field, '\0')}; }

uint32_t Low32(uint64_t field) { return static_cast<uint32_t>(field); }

std::optional<DeviceInformationType> Probe(uint16_t instance) {
  DeviceInformationType record{.instance = instance, .address = VexaLocalIO::NodePath(instance)};
  VexaLocalIO transport;
  if (const QazStatus status = transport.Initialize(record); QazFailed(status)) {
    QAZ_ERROR(VEXA_DebugUnit_Discovery, "VexaDeviceEnumeratorImpl::Open() can not initialize device (%08x)", status);
    return std::nullopt;
  }
  if (const QazStatus status = transport.Open(); QazFailed(status)) {
    QAZ_ERROR(VEXA_DebugUnit_Discovery, "VexaDeviceEnumeratorImpl::Open() can not open device (%08x)", status);
    return std::nullopt;
  }

  // The interface version shows whether the driver has answered; its status is not consulted.
  auto answer = vexa::NewMessage<_VexaDeviceInfoMessage>();
  if (const QazStatus status = transport.SendVexaMessage(&answer.header); status != QAZ_STATUS_SUCCESS) {
    QAZ_ERROR(VEXA_DebugUnit_Discovery, "VexaDeviceEnumeratorImpl::Open() unable to retrieve info (%08x)", status);
    return std::nullopt;
  }
  if (const auto version = static_cast<int32_t>(answer.interfaceVersion); version != kInterfaceVersion) {
    QAZ_ERROR(VEXA_DebugUnit_Discovery,
              "VexaDeviceEnumeratorImpl::Open() driver interface version %d does not match user interface version %d",
              version, kInterfaceVersion);
    return std::nullopt;
  }

  record.deviceType = Low32(answer.deviceType);
  transport.SetDeviceType(static_cast<_VexaDeviceType>(record.deviceType));
  record.deviceVersion = Low32(answer.deviceVersion);
  record.name = transport.GetDeviceName();
  record.description = transport.GetDeviceDescription();
  record.driverVersion = {Low32(answer.driverVersion[0]), Low32(answer.driverVersion[1]),
                          Low32(answer.driverVersion[2]), Low32(answer.driverVersion[3])};
  record.driverBuildDate = TextOf(answer.buildDate);
  record.driverBuildTime = TextOf(answer.buildTime);
  record.driverBuildDebug = (answer.flags & VEXA_DeviceInfoFlag_DebugBuild) != 0;
  return record;
}

}  // namespace

VexaDeviceEnumeratorImpl::~VexaDeviceEnumeratorImpl() = default;

QazStatus VexaDeviceEnumeratorImpl::Open() {
  for (uint16_t instance = 0; instance < kNodeCount; ++instance) {
    if (const auto record = Probe(instance)) {
      mDevices.Store({record->name, instance, vexa::kLocalIpAddress, vexa::kLocalHost}, *record);
    }
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDeviceEnumeratorImpl::Close() {
  mDevices.Clear();
  return QAZ_STATUS_SUCCESS;
}

uint32_t VexaDeviceEnumeratorImpl::GetNumberOfDevices() const { return mDevices.Size(); }

bool VexaDeviceEnumeratorImpl::GetDeviceInfo(const NamedInstanceType& key, DeviceInformationType& info) const {
  return mDevices.Find(key, info);
}

uint32_t VexaDeviceEnumeratorImpl::GetDeviceContainer(std::vector<NamedInstanceType>& list) const {
  return mDevices.AppendKeys(list);
}

uint32_t VexaDeviceEnumeratorImpl::GetDevicesByName(const std::string& name,
                                                    std::vector<NamedInstanceType>& list) const {
  return mDevices.AppendKeysNamed(name, list);
}
