#include "vexa/device/network/network_device_discovery.h"

#include <algorithm>
#include <cstring>

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/table.h"
#include "vexa/device/network/discovery_exchange.h"
#include "vexa/device/network/network_io.h"
#include "vexa/device/network/socket.h"

namespace {

constexpr char kBroadcastAddress[] = "255.255.255.255";
constexpr unsigned short kEveryBoardType = 0xFFFF;
constexpr unsigned int kMaxBoxes = 254;
constexpr unsigned int kSends = 5;
constexpr unsigned int kBroadcastWaitSeconds = 2;
constexpr unsigned int kUnicastWaitSeconds = 5;

struct BoardType {
  uint32_t bit;
  _VexaDeviceType deviceType;
};

// clang-format off
constexpr BoardType kBoardTypes[] = {
    {0x0002, VEXA_DeviceType_Tamsel},
    {0x0004, VEXA_DeviceType_Pelsk},
    {0x0010, VEXA_DeviceType_Gorrin},
    {0x0020, VEXA_DeviceType_BrackelPPC},
    {0x0040, VEXA_DeviceType_Sorvent},
    {0x0080, VEXA_DeviceType_YarrelPPC},
    {0x0100, VEXA_DeviceType_Velm},
    {0x0200, VEXA_DeviceType_Dunmo},
    {0x0400, VEXA_DeviceType_Ombrin},
    {0x0800, VEXA_DeviceType_Femu},
    {0x1000, VEXA_DeviceType_Glaw},
    {0x2000, VEXA_DeviceType_Ostrander},
};
// clang-format on

}  // namespace

VexaNetworkDeviceDiscovery::~VexaNetworkDeviceDiscovery() { Close(); }

QazStatus VexaNetworkDeviceDiscovery::AddIPAddress(const std::string& address) {
  mTargets.push_back({.ipAddress = address});
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaNetworkDeviceDiscovery::AddSubnet() { return AddIPAddress(kBroadcastAddress); }

QazStatus VexaNetworkDeviceDiscovery::Open() {
  try {
    return Search();
  } catch (...) {
    QAZ_ERROR(VEXA_DebugUnit_Discovery, "VexaNetworkDeviceDiscovery::Open() exception");
    return QAZ_STATUS_FAIL;
  }
}

QazStatus VexaNetworkDeviceDiscovery::Search() {
  Close();
  if (mNetwork.Open() != QAZ_STATUS_SUCCESS) {
    QAZ_ERROR(VEXA_DebugUnit_Discovery, "VexaNetworkDeviceDiscovery::Open() failed to open network");
    return QAZ_STATUS_NO_OBJECT;
  }

  VexaNetworkIO transport;
  for (const AccessTarget& target : mTargets) Query(target);
  if (mFoundBoards.empty()) {
    QAZ_INFO(VEXA_DebugUnit_Discovery, "VexaNetworkDeviceDiscovery::Open() no devices found");
    return QAZ_STATUS_FAIL;
  }
  for (const AccessTarget& board : mFoundBoards) Probe(board, transport);
  return QAZ_STATUS_SUCCESS;
}

void VexaNetworkDeviceDiscovery::Query(const AccessTarget& target) {
  const bool broadcast = target.ipAddress == kBroadcastAddress;
  std::vector<sockaddr_in> addresses(kMaxBoxes);
  std::vector<VexaDiscoverRespPayload> payloads(kMaxBoxes);
  unsigned int count = 0;
  vexaDiscoverNubs(target.ipAddress.c_str(), kEveryBoardType, kMaxBoxes, addresses.data(), payloads.data(), count,
                   broadcast ? kBroadcastWaitSeconds : kUnicastWaitSeconds, kSends,
                   broadcast ? VEXA_IPAddrType_Broadcast : VEXA_IPAddrType_Unicast);

  for (unsigned int box = 0; box < count; ++box) {
    for (uint32_t index = 0; index < payloads[box].EntryCount(); ++index) {
      const VexaDiscoverBoardInfo& entry = payloads[box].boards[index];
      const BoardType* type = vexa::FindRow(kBoardTypes, &BoardType::bit, entry.boardType);
      if (!type) continue;
      mFoundBoards.push_back({.ipAddress = vexa::AddressText(addresses[box]),
                              .description = std::string(entry.Desc, strnlen(entry.Desc, sizeof entry.Desc)),
                              .port = static_cast<uint16_t>(payloads[box].port),
                              .boardIndex = index,
                              .deviceType = type->deviceType});
    }
  }
}

void VexaNetworkDeviceDiscovery::Probe(const AccessTarget& board, VexaBaseIO& transport) {
  DeviceInformationType record{.deviceType = board.deviceType,
                               .instance = static_cast<uint16_t>(board.boardIndex),
                               .driverBuildDate = "Unknown Date",
                               .driverBuildTime = "Unknown Time",
                               .address = board.ipAddress,
                               .port = board.port};
  if (const QazStatus status = transport.Initialize(record); status != QAZ_STATUS_SUCCESS) {
    QAZ_ERROR(VEXA_DebugUnit_Discovery, "VexaNetworkDeviceDiscovery::Open() can not initialize device (%08x)", status);
    return;
  }
  if (const QazStatus status = transport.Open(); QazFailed(status)) {
    QAZ_ERROR(VEXA_DebugUnit_Discovery, "VexaNetworkDeviceDiscovery::Open() can not open the device (%08x)", status);
    return;
  }

  transport.SetDeviceType(static_cast<_VexaDeviceType>(board.deviceType));
  record.name = transport.GetDeviceName();
  record.description = transport.GetDeviceDescription();
  QAZ_INFO(VEXA_DebugUnit_Discovery, "VexaNetworkDeviceDiscovery::Open() found device %d  name %s", record.instance,
           record.name.c_str());

  // The host text of a local board would send the factory to look among those.
  const std::string& host = board.description == vexa::kLocalHost ? board.ipAddress : board.description;
  mDevices.Store({.name = record.name, .instance = record.instance, .ipAddress = board.ipAddress, .host = host},
                 record);
  transport.Close();
}

QazStatus VexaNetworkDeviceDiscovery::Close() {
  mDevices.Clear();
  mFoundBoards.clear();
  mNetwork.Close();
  return QAZ_STATUS_SUCCESS;
}

uint32_t VexaNetworkDeviceDiscovery::GetNumberOfDevices() const { return mDevices.Size(); }

bool VexaNetworkDeviceDiscovery::GetDeviceInfo(const NamedInstanceType& key, DeviceInformationType& info) const {
  return mDevices.Find(key, info);
}

uint32_t VexaNetworkDeviceDiscovery::GetDeviceContainer(std::vector<NamedInstanceType>& list) const {
  return mDevices.AppendKeys(list);
}

uint32_t VexaNetworkDeviceDiscovery::GetDevicesByName(const std::string& name,
                                                      std::vector<NamedInstanceType>& list) const {
  return mDevices.AppendKeysNamed(name, list);
}

uint32_t VexaNetworkDeviceDiscovery::GetDeviceContainerSorted(std::vector<NamedInstanceType>& list) const {
  const uint32_t size = GetDeviceContainer(list);
  std::ranges::stable_sort(list, namedInstanceLT);
  return size;
}

std::string VexaNetworkDeviceDiscovery::GetHostIP(const std::string& name, unsigned short instance) const {
  std::vector<NamedInstanceType> keys;
  GetDevicesByName(name, keys);
  const NamedInstanceType* key = vexa::FindRow(keys, &NamedInstanceType::instance, instance);
  return key ? key->ipAddress : "Not Found";
}
