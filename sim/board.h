#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sim/access.h"
#include "sim/failure.h"
#include "sim/message.h"
#include "sim/model.h"
#include "vexa/device/driver/device_type.h"

namespace vexa::sim {

class CardMemory;
class Interrupts;
class RegisterSequencer;

/// What the driver says about itself.
struct DriverInfo {
  std::array<uint32_t, 4> version = {10, 0, 0, 1};
  std::string buildDate = "Jan  1 2020";
  std::string buildTime = "12:00:00";
  bool debugBuild = false;
  uint32_t interfaceVersion = 5;
};

struct RegisterRange {
  uint32_t first = 0;
  uint32_t count = 0;
  bool isVirtual = false;
};

struct DmaEngine {
  bool toCard = false;
  bool fromCard = false;
};

/// One board and the driver's state for it: registers, card memory and interrupts, which outlive any device object.
/// Every operation may be called from any thread, and from a model's hook unless it blocks.
class Board {
 public:
  static constexpr uint64_t kMemorySize = uint64_t{1} << 30;

  explicit Board(uint32_t deviceType, uint32_t version = 0, uint16_t instance = 0);
  ~Board();
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  _VexaDeviceType DeviceType() const { return mDeviceType; }
  uint32_t Version() const { return mVersion; }
  uint16_t Instance() const { return mInstance; }

  /// Keeps every other thread off the board until the end of the scope. Re-entrant, but not to be held across a wait.
  [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(mMutex); }

  // Back doors: no model sees these, and they are not logged. Every register exists and starts as 0.

  uint32_t Register(uint32_t reg) const;
  std::vector<uint32_t> Registers(uint32_t first, uint32_t count) const;
  void SetRegister(uint32_t reg, uint32_t value);
  void SetRegisters(uint32_t first, const std::vector<uint32_t>& values);

  /// Changes the bits of `mask` only; `bits` is in register position.
  void SetBits(uint32_t reg, uint32_t mask, uint32_t bits);

  /// Card memory starts as zeros. Bytes beyond kMemorySize read as 0 and are not stored.
  std::vector<uint8_t> ReadMemory(uint64_t offset, size_t size) const;
  void WriteMemory(uint64_t offset, std::span<const uint8_t> bytes);
  void WriteMemory(uint64_t offset, std::initializer_list<uint8_t> bytes);

  // The log: what was carried out, in order. An access that was made to fail is not in it.

  std::vector<Access> Log() const;
  std::vector<Access> Reads() const;
  std::vector<Access> Writes() const;

  /// The values of the writes to one register, as they were sent.
  std::vector<uint32_t> WrittenTo(uint32_t reg) const;

  std::vector<Transfer> Transfers() const;
  void ClearLog();

  /// On at first. A long run turns it off to keep the log from growing.
  void SetLogging(bool on);

  /// Messages of every type since the board was made, failed ones included. ClearLog leaves it alone.
  size_t MessageCount() const;

  // Failures.

  /// Fails one message: the next if `n` is 0.
  void FailMessage(size_t n, Failure failure);

  /// Fail every such access until ClearFailures.
  void FailRegister(uint32_t reg, Failure failure);
  void FailReads(uint32_t reg, Failure failure);
  void FailWrites(uint32_t reg, Failure failure);

  void ClearFailures();

  // Interrupts. Each open handle latches them until a wait takes them or they are cleared. Waits take real time.

  void RaiseInterrupt(uint64_t bits);

  /// Blocks until some thread waits for one of the bits; false if none does in time. A clear-and-wait misses what came
  /// before it, so a test calls this before RaiseInterrupt.
  [[nodiscard]] bool AwaitInterruptWaiter(uint64_t bits, std::chrono::milliseconds timeout = std::chrono::seconds(30));

  /// Later waits time out after this long at most.
  void LimitInterruptWaits(std::chrono::microseconds limit);

  size_t InterruptHandleCount() const;

  /// Runs the clients' register sequences at those interrupts.
  RegisterSequencer& Sequencer() const { return *mSequencer; }

  // Behaviour.

  /// Makes `M(board, arguments...)`, which lives as long as the board.
  template <class M, class... A>
  M& Attach(A&&... arguments) {
    const auto lock = Lock();
    return static_cast<M&>(*mModels.emplace_back(std::make_unique<M>(*this, std::forward<A>(arguments)...)));
  }

  /// The `index`-th model of that class, in the order of attachment; null if there are fewer.
  template <class M>
  M* Attached(size_t index = 0) const {
    const auto lock = Lock();
    for (const auto& model : mModels) {
      if (auto* found = dynamic_cast<M*>(model.get()); found != nullptr && index-- == 0) return found;
    }
    return nullptr;
  }

  /// Calls `hook(storedValue)` or `hook()` at each read. What it returns, if anything, is read as the whole register.
  template <class F>
  void OnRead(uint32_t reg, F hook) {
    AddReadHook(reg, [hook](uint32_t stored) mutable -> uint32_t {
      if constexpr (std::is_void_v<decltype(Call(hook, stored))>) {
        Call(hook, stored);
        return stored;
      } else {
        return Call(hook, stored);
      }
    });
  }

  /// Calls `hook(wholeNewValue)`, `hook(const RegisterWrite&)` or `hook()` after each write has been stored.
  template <class F>
  void OnWrite(uint32_t reg, F hook) {
    AddWriteHook(reg, [hook](const RegisterWrite& write) mutable {
      if constexpr (std::is_invocable_v<F&, uint32_t>) {
        hook(write.value);
      } else {
        Call(hook, write);
      }
    });
  }

  /// Calls `hook(mask)` as each interrupt wait begins; an interrupt that it raises ends that wait.
  void OnInterruptWait(std::function<void(uint64_t mask)> hook);

  /// Shows `hook` each message before it is carried out.
  void OnMessage(std::function<void(const Message&)> hook);

  // What the driver reports.

  void SetDriverInfo(DriverInfo info);
  void SetHardwareState(uint32_t first, uint32_t second = 0);

  /// The ranges are only listed: they do not limit which registers exist.
  void SetRegisterRanges(std::vector<RegisterRange> ranges);

  /// At first engine 0 moves data to the card and engine 1 from it.
  void SetDmaEngines(std::vector<DmaEngine> engines);

  // The front door.

  /// Carries out one message and answers in place, trusting the host addresses in it. False is a transport failure.
  [[nodiscard]] bool HandleMessage(std::span<uint8_t> bytes, ClientId client = 0);

  /// Drops the client's sequences and interrupt handles, and wakes their waiters.
  void CloseClient(ClientId client);

  /// Accesses by the driver itself: models see them and they are logged, but they cannot fail.
  uint32_t DriverRead(uint32_t reg, uint32_t mask = kAllBits, uint32_t shift = 0);
  void DriverWrite(uint32_t reg, uint32_t value, uint32_t mask = kAllBits, uint32_t shift = 0);

 private:
  friend class Model;
  class Exchange;

  struct Watch {
    Model* model = nullptr;
    uint32_t first = 0;
    uint32_t count = 0;
  };

  template <class F, class Argument>
  static auto Call(F& hook, const Argument& argument) {
    if constexpr (std::is_invocable_v<F&, const Argument&>) {
      return hook(argument);
    } else {
      return hook();
    }
  }

  /// By index, because a hook may attach further models.
  template <class F>
  void ForEachModel(F visit) {
    for (size_t i = 0; i < mModels.size(); ++i) visit(*mModels[i]);
  }

  template <class F>
  void ForEachWatcher(uint32_t reg, F visit);

  void AddWatch(Model& model, uint32_t first, uint32_t count);
  void AddReadHook(uint32_t reg, std::function<uint32_t(uint32_t)> hook);
  void AddWriteHook(uint32_t reg, std::function<void(const RegisterWrite&)> hook);
  std::vector<Access> Logged(Access::Kind kind) const;

  const _VexaDeviceType mDeviceType;
  const uint32_t mVersion;
  const uint16_t mInstance;

  mutable std::recursive_mutex mMutex;
  std::unordered_map<uint32_t, uint32_t> mRegisters;
  std::unique_ptr<CardMemory> mMemory;
  std::unique_ptr<Interrupts> mInterrupts;
  std::unique_ptr<RegisterSequencer> mSequencer;
  std::chrono::microseconds mWaitLimit = std::chrono::microseconds::max();

  DriverInfo mDriverInfo;
  std::array<uint32_t, 2> mHardwareState = {};
  std::vector<RegisterRange> mRanges;
  std::vector<DmaEngine> mEngines;

  bool mLogging = true;
  std::vector<Access> mLog;
  std::vector<Transfer> mTransfers;
  size_t mMessageCount = 0;
  std::map<size_t, Failure> mMessageFailures;
  std::map<std::pair<Access::Kind, uint32_t>, Failure> mAccessFailures;

  std::vector<Watch> mWatches;
  std::vector<std::unique_ptr<Model>> mModels;
};

}  // namespace vexa::sim
