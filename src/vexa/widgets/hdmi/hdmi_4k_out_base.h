#pragma once

#include <atomic>
#include <cstdint>

#include "qaz/lock.h"
#include "qaz/timer.h"
#include "vexa/common/display/display_id.h"
#include "vexa/device/widget.h"
#include "vexa/widgets/hdmi/infoframe.h"

/// The audio that a 4K HDMI output sends to its sink.
enum VexaHDMI4kAudioMode : int32_t {
  VEXA_HDMI4kAudioMode_Unknown = 0,  ///< Not set.
  VEXA_HDMI4kAudioMode_Disable = 1,
  VEXA_HDMI4kAudioMode_2Channel = 2,
  VEXA_HDMI4kAudioMode_8Channel = 3,
};

namespace vexa {

/// What the two generations of the 4K HDMI output share. The block queues I2C commands for an external transmitter
/// chip, and fetches the sink's EDID into a buffer when asked to. Time-outs are in milliseconds.
class HDMI4kOutBase : public VexaWidget {
 public:
  static constexpr uint32_t defaultTimeout = 100;
  /// To UpdateConfiguration: program the transmitter without first waiting for an empty queue.
  static constexpr uint32_t noTimeout = 0xFFFFFFFF;

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  virtual QazStatus SetVideoSourceA(VexaVideoSource source);
  virtual QazStatus GetVideoSourceA(VexaVideoSource& source);

  /// Switches the link off, and waits up to a second for the transmitter to have been told.
  virtual QazStatus DisableOutput();

  /// The names that the sink is told. They are cut, or padded with blanks, to their size; a getter writes that many
  /// characters and a terminating zero. Other clients do not see them.
  virtual uint32_t VendorNameSize();
  virtual QazStatus SetVendorName(const char* name);
  virtual QazStatus GetVendorName(char* name);
  virtual uint32_t ProductNameSize();
  virtual QazStatus SetProductName(const char* name);
  virtual QazStatus GetProductName(char* name);

  /// What the sink accepts, as this object last parsed it or read it back with the other settings.
  virtual QazStatus GetVideoSinkStatus(VexaDisplayIDSinkVideoStatus& status);
  virtual QazStatus GetAudioSinkStatus(VexaDisplayIDSinkAudioStatus& status);

  /// False if the block cannot be read.
  virtual bool IsSinkPresent();

  /// A VexaDisplayID::RegisterCallback for the fetched EDID, whose context is the widget. Without a sink it reads 0.
  static QazStatus ReadEDIDRegister(void* context, uint8_t block, uint8_t offset, uint8_t& value);

 protected:
  // The I2C queue and the EDID fetch. One generation lets a derived class replace these and the other does not, so
  // each generation gives them their public names.

  /// False if the block cannot be read.
  bool SinkReadActive();
  /// A hot plug is new only to the first client that asks; false if the block cannot be read.
  bool TakeHotPlugEvent();
  /// Whether commands are queued; true if the block cannot be read.
  bool QueueBusy();
  QazStatus AwaitSinkRead(uint32_t timeoutMs);
  /// Waits until at most `depth` commands are queued.
  QazStatus AwaitQueueLevel(uint32_t depth, uint32_t timeoutMs);
  /// The source product description. The names are of full size and need no terminator.
  QazStatus SendNameList(const char* vendor, const char* product);

  /// A set of settings that wait to be applied. Each generation names its own bits.
  using Changes = uint32_t;

  static constexpr uint32_t debounceTime = 100;
  static constexpr uint32_t edidReadTime = 100;
  /// Commands that may still be queued when another is added.
  static constexpr uint32_t maxFifoLevel = 128;

  explicit HDMI4kOutBase(const Register& storedHotPlugCount);

  [[nodiscard]] QazStatus QueueItem(uint16_t device, uint16_t item);
  /// Waits for an empty queue and starts the fetch.
  [[nodiscard]] QazStatus RequestEdid(uint32_t timeoutMs);
  /// Parses what was fetched, and stores the result for every client.
  [[nodiscard]] QazStatus ParseEdid();

  static VexaHDMI4kAudioMode BestAudioMode(const VexaDisplayIDSinkAudioStatus& sink);

  hdmi::SourceNames Names();
  void DescribeI2cRegisters();

  /// An update takes the changes with the I2C and the configuration lock held, and keeps the I2C lock until it has
  /// finished them. After a time-out they are pending again. After any other failure they are dropped, or a format
  /// that cannot be sent would be tried for ever.
  Changes TakeChanges();
  QazStatus FinishChanges(QazStatus status);
  /// Whether the change is pending or being applied. Needs the configuration lock.
  bool IsUnsettled(Changes change) const { return ((mChanges | mChangesTaken) & change) != 0; }

  // Where several are held they are taken in this order.
  QazLock mDynamicLock;        // Guards the dynamic state and the step timer.
  QazLock mI2cLock;            // Held while the transmitter is programmed.
  QazLock mConfigurationLock;  // Guards the settings, the names and the sink reader.

  std::atomic<Changes> mChanges = 0;
  VexaDisplayID mSinkReader;
  QazTimer mStepTimer;

 private:
  // What the shared operations queue goes through the generation's own WriteI2C and WaitForI2CWrite.
  /// Queues a list of items, each a register number in the high byte and its value in the low one, that ends with
  /// 0xFFFF. Gives QAZ_STATUS_TIMEOUT, with part of the list sent, if the queue stays full for 100 ms.
  virtual QazStatus SendList(uint16_t device, const uint16_t* list) = 0;
  virtual QazStatus AwaitQueue(uint32_t depth, uint32_t timeoutMs) = 0;

  bool IsSet(const Field& flag) const;

  const Register mStoredHotPlugCount;
  Changes mChangesTaken = 0;
  hdmi::SourceNames mNames;
};

}  // namespace vexa
