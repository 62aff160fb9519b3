#pragma once

#include "vexa/common/video/video_format.h"
#include "vexa/device/widget.h"

// In each of these, Unknown means that the read failed.

enum VexaSi5345LockStatus : int32_t {
  VEXA_Si5345LockStatus_Unknown = 0,
  VEXA_Si5345LockStatus_Unlocked = 1,
  VEXA_Si5345LockStatus_Locked = 2,
};

enum VexaSi5345LockLatchStatus : int32_t {
  VEXA_Si5345LockLatchStatus_Unknown = 0,
  VEXA_Si5345LockLatchStatus_NotLatched = 1,
  VEXA_Si5345LockLatchStatus_Latched = 2,
};

enum VexaSi5345InterruptStatus : int32_t {
  VEXA_Si5345InterruptStatus_Unknown = 0,
  VEXA_Si5345InterruptStatus_Clear = 1,
  VEXA_Si5345InterruptStatus_Interrupt = 2,
};

enum VexaSi5345SpiErrorStatus : int32_t {
  VEXA_Si5345SpiErrorStatus_Unknown = 0,
  VEXA_Si5345SpiErrorStatus_NoError = 1,
  VEXA_Si5345SpiErrorStatus_Error = 2,
};

enum VexaSi5345ReadErrorStatus : int32_t {
  VEXA_Si5345ReadErrorStatus_Unknown = 0,
  VEXA_Si5345ReadErrorStatus_NoError = 1,
  VEXA_Si5345ReadErrorStatus_Error = 2,
};

enum VexaSi5345HostFifoStatus : int32_t {
  VEXA_Si5345HostFifoStatus_Unknown = 0,
  VEXA_Si5345HostFifoStatus_NotFull = 1,
  VEXA_Si5345HostFifoStatus_Full = 2,
};

enum VexaSi5345DeviceStatus : int32_t {
  VEXA_Si5345DeviceStatus_Unknown = 0,
  VEXA_Si5345DeviceStatus_Busy = 1,
  VEXA_Si5345DeviceStatus_Ready = 2,
};

/// One write to a register of the chip.
struct si5345_revb_register_t {
  uint32_t address = 0;  ///< Page x 256 + offset; higher bits are ignored.
  uint8_t value = 0;
};

/// The Si5345 jitter attenuator that locks the board's clocks, behind the FPGA's SPI master. After its reset the chip
/// has no configuration until a client calls ConfigureSi5345 or InitSi5345FromROM.
class VexaSi5345Widget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Resets the chip, without waiting.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// With `wait`, this and the two ways of configuring end with CheckDeviceBusySynch.
  virtual QazStatus ResetHardware(bool wait);
  virtual QazStatus CheckDeviceBusy(bool& busy);
  /// Blocks until the block is ready, for a second at most.
  virtual QazStatus CheckDeviceBusySynch();

  /// These three first wait for the block to be ready. A list has at most 512 entries.
  virtual QazStatus ReadSi5345Register(uint8_t page, uint8_t offset, uint8_t& value);
  virtual QazStatus ConfigureSi5345(const si5345_revb_register_t* list, uint32_t count, bool wait);
  virtual QazStatus InitSi5345FromROM(bool wait);

  virtual QazStatus GetLockStatus(VexaSi5345LockStatus& status);
  virtual QazStatus GetLockLatchStatus(VexaSi5345LockLatchStatus& status);
  /// Reaches the hardware at once, even while the write cache is on.
  virtual QazStatus ClearAllLockLatches();
  virtual QazStatus GetInterruptStatus(VexaSi5345InterruptStatus& status);

  // The single fields from which the sequences above are made. The block clears its strobes itself.

  virtual QazStatus SetSpiRead(bool set);
  virtual QazStatus GetSpiRead(bool& set);
  virtual QazStatus SetSpiReset(bool set);
  virtual QazStatus GetSpiReset(bool& set);
  virtual QazStatus GetSpiErrorStatus(VexaSi5345SpiErrorStatus& status);
  virtual QazStatus GetReadErrorStatus(VexaSi5345ReadErrorStatus& status);
  virtual QazStatus SetSpiRomWrite(bool set);
  virtual QazStatus GetSpiRomWrite(bool& set);
  virtual QazStatus SetHostFifoWrite(bool set);
  virtual QazStatus GetHostFifoWrite(bool& set);
  virtual QazStatus GetHostFifoFullStatus(VexaSi5345HostFifoStatus& status);
  virtual QazStatus GetDeviceStatus(VexaSi5345DeviceStatus& status);
  virtual QazStatus SetSi5345Reset(bool set);
  virtual QazStatus GetSi5345Reset(bool& set);
  virtual QazStatus SetNumHostFifoConfigRegisters(uint32_t count);
  virtual QazStatus GetNumHostFifoConfigRegisters(uint32_t& count);

  /// A word of the FIFO is 0x00PPOODD: page, offset and data.
  virtual QazStatus SetHostFifoDataWrite(uint8_t page, uint8_t offset, uint8_t data);
  virtual QazStatus SetHostFifoDataWrite(uint32_t address, uint8_t data);
  virtual QazStatus SetHostFifoDataWrite(uint32_t word);
  virtual QazStatus GetHostFifoDataWrite(uint8_t& page, uint8_t& offset, uint8_t& data);
  virtual QazStatus GetHostFifoDataWrite(uint32_t& address, uint8_t& data);
  virtual QazStatus GetHostFifoDataWrite(uint32_t& word);

  virtual QazStatus SetSpiReadAddress(uint8_t page, uint8_t offset);
  virtual QazStatus SetSpiReadAddress(uint32_t address);
  virtual QazStatus GetSpiReadAddress(uint8_t& page, uint8_t& offset);
  virtual QazStatus GetSpiReadAddress(uint32_t& address);
  virtual QazStatus GetSpiReadData(uint8_t& data);

  virtual QazStatus GetFrequencyCounter(uint32_t& count);

  /// A format that the clients of a device note for each other; the block does not use it.
  virtual QazStatus SetVirtualVideoFormat(VexaVideoFormat format);
  virtual QazStatus GetVirtualVideoFormat(VexaVideoFormat& format);
};
