#pragma once

#include <cstdint>
#include <string>

#include "qaz/status.h"
#include "vexa/device/driver/device_information.h"
#include "vexa/device/driver/device_type.h"

struct _VexaAccessMessageHeader;
struct _VexaMessageHeader;

/// A transport: the road from one device object to one board. This base knows which board, but reaches none.
class VexaBaseIO {
 public:
  VexaBaseIO() = default;
  VexaBaseIO(const VexaBaseIO&) = delete;
  VexaBaseIO& operator=(const VexaBaseIO&) = delete;
  virtual ~VexaBaseIO();

  /// Takes the board's name, instance and description. Neither opens nor closes.
  virtual QazStatus Initialize(const DeviceInformationType& record);

  virtual QazStatus Open();
  virtual QazStatus Close();
  virtual bool IsOpen() const;

  /// Also replaces the name and description by those of that kind of board.
  virtual void SetDeviceType(_VexaDeviceType type);
  virtual _VexaDeviceType GetDeviceType() const;
  virtual std::string GetDeviceName() const;
  virtual uint32_t GetDeviceInstance() const;
  virtual std::string GetDeviceDescription() const;

  /// Whether messages for this transport are built by a VexaNetworkMessage rather than a VexaLocalMessage.
  virtual bool IsNetwork() const;

  /// Hands a message to the driver, which answers in place. Success means delivered: the driver's own result is in
  /// the header.
  virtual QazStatus SendVexaMessage(_VexaMessageHeader* message);

  /// Sends a frame of `length` bytes to a networked box and overwrites it with the reply.
  virtual QazStatus SendAccessMessage(_VexaAccessMessageHeader* message, int length);

 protected:
  _VexaDeviceType mDeviceType = VEXA_DeviceType_Unknown;
  std::string mName;
  uint32_t mInstance = 0;
  std::string mDescription;
};
