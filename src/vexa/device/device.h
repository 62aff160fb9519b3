#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "qaz/status.h"
#include "vexa/device/driver/device_information.h"
#include "vexa/device/driver/device_type.h"
#include "vexa/device/widget_type.h"

class VexaBaseIO;
class VexaBufferMemoryMgr;
class VexaDeviceControl;
class VexaDeviceFeatures;
class VexaWidget;

/// One kind of widget on a device.
struct WidgetInstancesType {
  VexaWidgetType type = {};
  uint16_t instances = 0;
  std::string name;  ///< That of the first instance.
};

/// Orders by name.
bool widgetSortPredicate(const WidgetInstancesType& a, const WidgetInstancesType& b);

/// One board, with its widgets. VexaDeviceFactory creates it, as the class of its kind of board.
///
/// One thread creates, opens, closes and releases a device; in between, any thread may use its widgets.
class VexaDevice {
 public:
  VexaDevice();
  virtual ~VexaDevice();
  VexaDevice(const VexaDevice&) = delete;
  VexaDevice& operator=(const VexaDevice&) = delete;

  /// Opens the transport and then every widget, and gives the last widget's result.
  virtual QazStatus Open();
  virtual QazStatus Close();
  /// 1 or 0; QAZ_STATUS_FAIL before Initialize.
  virtual int IsOpen();

  virtual _VexaDeviceType GetType();
  virtual uint32_t GetBoardID();
  /// The board's own account of its start-up, where it keeps one.
  virtual std::string GetStatus();
  virtual std::string GetName();
  virtual std::string GetDescription();
  virtual uint32_t GetDeviceVersion();
  virtual void GetDriverVersion(DriverVersionType& version);
  virtual std::string GetDriverBuildDate();
  virtual std::string GetDriverBuildTime();
  /// 0 if the driver cannot be asked.
  virtual uint32_t GetDriverHardwareState();
  virtual QazStatus GetHardwareStatus();
  virtual VexaDeviceControl* GetDeviceControl();
  virtual VexaDeviceFeatures* GetDeviceFeatures();
  /// The allocator of card memory; null on a board that has none.
  virtual VexaBufferMemoryMgr* GetMemoryMapper();
  virtual bool IsDriverBuildDebug();

  /// Brings the board and then every widget into the start-up state, up to the first failure.
  virtual QazStatus InitializeHardware();

  /// Names a widget that is already mapped; does nothing if there is none.
  virtual QazStatus AddWidget(const char* name, const char* description, VexaWidgetType type, uint32_t instance,
                              uint32_t registerOffset);

  /// For the board classes that keep such a flag; on the others it reads false.
  virtual QazStatus SetHardwareInitialized(bool done);
  virtual QazStatus IsHardwareInitialized(bool& done);
  virtual QazStatus InitializeDeviceHardware();

  /// A board class loads its feature table and maps its widgets here.
  virtual QazStatus Initialize();

  /// Creates the transport, unopened, the device control and the built-in widgets, then runs Initialize().
  QazStatus Initialize(const DeviceInformationType& record);

  /// Initialises the widget and takes it over, in place of any filed under that type and instance. After a failure the
  /// caller still owns it.
  QazStatus MapWidget(VexaWidget* widget, VexaWidgetType type, uint32_t instance);
  /// The same for a widget that is to be deleted after a failure.
  QazStatus MapWidget(std::unique_ptr<VexaWidget> widget, VexaWidgetType type, uint32_t instance);

  /// Null if there is none. Register I/O and interrupt I/O widgets are created on demand for any instance, which must
  /// not overlap with another thread's call.
  VexaWidget* GetWidget(VexaWidgetType type, uint32_t instance);

  /// Appends a row for each kind and sorts the whole list by name.
  QazStatus GetWidgets(std::list<WidgetInstancesType>& list);

  VexaBaseIO* GetBaseIO() { return mTransport.get(); }

 protected:
  std::unique_ptr<VexaBufferMemoryMgr> mMemoryMapper;
  std::string mStatusText;

 private:
  QazStatus MapBuiltIn(VexaWidgetType type, uint32_t instance);
  VexaWidget* FindWidget(VexaWidgetType type, uint32_t instance) const;

  DeviceInformationType mRecord;
  std::unique_ptr<VexaBaseIO> mTransport;
  std::unique_ptr<VexaDeviceControl> mControl;
  std::map<VexaWidgetType, std::map<uint32_t, std::unique_ptr<VexaWidget>>> mWidgets;
};
