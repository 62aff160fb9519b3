#include "vexa/device/device.h"

#include <utility>

#include "qaz/debug.h"
#include "vexa/common/buffer/buffer_memory_mgr.h"
#include "vexa/common/debug_units.h"
#include "vexa/device/device_control.h"
#include "vexa/device/driver/base_message.h"
#include "vexa/device/driver/messages.h"
#include "vexa/device/interrupts/interrupt_io_widget.h"
#include "vexa/device/linux/local_io.h"
#include "vexa/device/network/network_io.h"
#include "vexa/device/registers/register_io.h"

namespace {

std::unique_ptr<VexaBaseIO> CreateTransport(const DeviceInformationType& record) {
  if (record.port == 0) return std::make_unique<VexaLocalIO>();
  return std::make_unique<VexaNetworkIO>();
}

template <typename Widget>
std::unique_ptr<VexaWidget> CreateNamed(const char* name, const char* description) {
  auto widget = std::make_unique<Widget>();
  widget->SetName(name);
  widget->SetDescription(description);
  return widget;
}

}  // namespace

bool widgetSortPredicate(const WidgetInstancesType& a, const WidgetInstancesType& b) { return a.name < b.name; }

VexaDevice::VexaDevice() = default;

VexaDevice::~VexaDevice() {
  std::ignore = VexaDevice::Close();
  for (auto& [type, instances] : mWidgets) {
    for (auto& [instance, widget] : instances) widget.reset();
  }
}

QazStatus VexaDevice::Initialize(const DeviceInformationType& record) {
  if (!mTransport) {
    auto transport = CreateTransport(record);
    VEXA_TRY(transport->Initialize(record));
    mTransport = std::move(transport);
  }
  if (!mControl) {
    mControl = std::make_unique<VexaDeviceControl>();
    const QazStatus status = mControl->Initialize(mTransport.get(), record.name, record.deviceVersion);
    if (status != QAZ_STATUS_SUCCESS) {
      QAZ_ERROR(VEXA_DebugUnit_Device, "VexaDevice::%s: Could not initialize Device Control %08x", __func__, status);
      return status;
    }
  }
  if (mControl->GetDeviceFeatures() == nullptr) {
    QAZ_ERROR(VEXA_DebugUnit_Device, "VexaDevice::%s: Could not retrieve the Device Features", __func__);
    return QAZ_STATUS_FAIL;
  }
  mRecord = record;

  VEXA_TRY(MapBuiltIn(VEXA_WidgetType_RegisterIO, 0));
  VEXA_TRY(MapBuiltIn(VEXA_WidgetType_InterruptIO, 0));
  return Initialize();
}

QazStatus VexaDevice::Initialize() { return QAZ_STATUS_FAIL; }

QazStatus VexaDevice::Open() {
  if (!mTransport) return QAZ_STATUS_NO_OBJECT;
  VEXA_TRY(mTransport->Open());
  QazStatus status = GetHardwareStatus();
  VEXA_TRY(status);

  // The board is usable without a widget that fails here; the DMA widget, for one, opens again when it is needed.
  for (auto& [type, instances] : mWidgets) {
    for (auto& [instance, widget] : instances) {
      status = widget->Open();
      if (QazFailed(status)) break;
    }
  }
  return status;
}

QazStatus VexaDevice::Close() {
  if (!mTransport) return QAZ_STATUS_NO_OBJECT;
  for (auto& [type, instances] : mWidgets) {
    for (auto& [instance, widget] : instances) std::ignore = widget->Close();
  }
  return mTransport->Close();
}

int VexaDevice::IsOpen() { return mTransport ? int{mTransport->IsOpen()} : int{QAZ_STATUS_FAIL}; }

QazStatus VexaDevice::InitializeHardware() {
  if (const QazStatus status = InitializeDeviceHardware(); QazFailed(status)) {
    QAZ_ERROR(VEXA_DebugUnit_Device, "VexaDevice::%s: HW Init failed - %s", __func__, mStatusText.c_str());
    return status;
  }
  for (auto& [type, instances] : mWidgets) {
    for (auto& [instance, widget] : instances) {
      if (const QazStatus status = widget->InitializeHardware(); status != QAZ_STATUS_SUCCESS) {
        QAZ_ERROR(VEXA_DebugUnit_Device, "VexaDevice::%s: HW Init failed for %s", __func__,
                  widget->GetWidgetName().c_str());
        return status;
      }
    }
  }
  std::ignore = SetHardwareInitialized(true);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDevice::InitializeDeviceHardware() { return QAZ_STATUS_SUCCESS; }
QazStatus VexaDevice::GetHardwareStatus() { return QAZ_STATUS_SUCCESS; }
QazStatus VexaDevice::SetHardwareInitialized(bool) { return QAZ_STATUS_SUCCESS; }

QazStatus VexaDevice::IsHardwareInitialized(bool& done) {
  done = false;
  return QAZ_STATUS_SUCCESS;
}

_VexaDeviceType VexaDevice::GetType() { return static_cast<_VexaDeviceType>(mRecord.deviceType); }
uint32_t VexaDevice::GetBoardID() { return 0; }
std::string VexaDevice::GetStatus() { return mStatusText; }
std::string VexaDevice::GetName() { return mRecord.name; }
std::string VexaDevice::GetDescription() { return mRecord.description; }
uint32_t VexaDevice::GetDeviceVersion() { return mRecord.deviceVersion; }
void VexaDevice::GetDriverVersion(DriverVersionType& version) { version = mRecord.driverVersion; }
std::string VexaDevice::GetDriverBuildDate() { return mRecord.driverBuildDate; }
std::string VexaDevice::GetDriverBuildTime() { return mRecord.driverBuildTime; }
bool VexaDevice::IsDriverBuildDebug() { return mRecord.driverBuildDebug; }
VexaDeviceControl* VexaDevice::GetDeviceControl() { return mControl.get(); }
VexaDeviceFeatures* VexaDevice::GetDeviceFeatures() { return mControl ? mControl->GetDeviceFeatures() : nullptr; }
VexaBufferMemoryMgr* VexaDevice::GetMemoryMapper() { return mMemoryMapper.get(); }

uint32_t VexaDevice::GetDriverHardwareState() {
  VexaBaseMessage* message = mControl ? mControl->GetMessageControl() : nullptr;
  _VexaHardwareState first = {};
  _VexaHardwareState second = {};
  if (message == nullptr || QazFailed(message->HardwareState(first, second, VEXA_HardwareStateCommand_Query))) return 0;
  return first;
}

QazStatus VexaDevice::MapWidget(VexaWidget* widget, VexaWidgetType type, uint32_t instance) {
  if (widget == nullptr) return QAZ_STATUS_NO_OBJECT;
  VEXA_TRY(widget->Initialize(mControl.get(), instance));
  widget->SetType(type);
  if (auto& filed = mWidgets[type][instance]; filed.get() != widget) filed.reset(widget);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDevice::MapWidget(std::unique_ptr<VexaWidget> widget, VexaWidgetType type, uint32_t instance) {
  VEXA_TRY(MapWidget(widget.get(), type, instance));
  std::ignore = widget.release();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDevice::MapBuiltIn(VexaWidgetType type, uint32_t instance) {
  switch (type) {
    case VEXA_WidgetType_RegisterIO:
      return MapWidget(CreateNamed<VexaRegisterIO>("Reg IO", "Register I/O widget"), type, instance);
    case VEXA_WidgetType_InterruptIO:
      return MapWidget(CreateNamed<VexaInterruptIO>("Int IO", "Interrupt I/O widget"), type, instance);
    default:
      return QAZ_STATUS_NO_OBJECT;
  }
}

QazStatus VexaDevice::AddWidget(const char* name, const char* description, VexaWidgetType type, uint32_t instance,
                                uint32_t registerOffset) {
  if (VexaWidget* widget = FindWidget(type, instance)) {
    widget->SetRegisterOffset(registerOffset);
    widget->SetName(name);
    widget->SetDescription(description);
  }
  return QAZ_STATUS_SUCCESS;
}

VexaWidget* VexaDevice::FindWidget(VexaWidgetType type, uint32_t instance) const {
  const auto kind = mWidgets.find(type);
  if (kind == mWidgets.end()) return nullptr;
  const auto filed = kind->second.find(instance);
  return filed != kind->second.end() ? filed->second.get() : nullptr;
}

VexaWidget* VexaDevice::GetWidget(VexaWidgetType type, uint32_t instance) {
  if (VexaWidget* widget = FindWidget(type, instance)) return widget;
  if (!mWidgets.contains(type)) return nullptr;
  return QazSucceeded(MapBuiltIn(type, instance)) ? FindWidget(type, instance) : nullptr;
}

QazStatus VexaDevice::GetWidgets(std::list<WidgetInstancesType>& list) {
  for (const auto& [type, instances] : mWidgets) {
    const VexaWidget& first = *instances.begin()->second;
    list.push_back({first.GetType(), static_cast<uint16_t>(instances.size()), first.GetWidgetName()});
  }
  list.sort(widgetSortPredicate);
  return list.empty() ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS;
}
