/*
 * Keeps the state of one simulated board under a recursive mutex, so that a method may call
 * another, or a hook may call back in, on the same thread. Driver accesses go through DriverRead
 * and DriverWrite, which show them to the models watching the register and can log them, while
 * Register and SetBits touch the stored values alone. Client functions become models too, wrapped
 * in a class that forwards to whichever functions it was given.
 */
#include "sim/board.h"

#include "sim/card_memory.h"
#include "sim/interrupts.h"
#include "sim/register_sequencer.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kWordBits = 32;

/// A model made of a client's functions.
class Hooks : public Model {
 public:
  struct Functions {
    std::function<uint32_t(uint32_t)> read = {};
    std::function<void(const RegisterWrite&)> write = {};
    std::function<void(uint64_t)> wait = {};
    std::function<void(const Message&)> message = {};
  };

  Hooks(Board& board, Functions functions, std::optional<uint32_t> reg = {})
      : Model(board), mFunctions(std::move(functions)) {
    // Only a hook tied to a register needs a watch; wait and message hooks are attached without
    // one.
    if (reg) Watch(*reg);
  }

  uint32_t OnRead(const RegisterRead& read) override {
    return mFunctions.read ? mFunctions.read(read.value) : read.value;
  }

  void OnWrite(const RegisterWrite& write) override {
    if (mFunctions.write) mFunctions.write(write);
  }

  void OnInterruptWait(uint64_t mask) override {
    if (mFunctions.wait) mFunctions.wait(mask);
  }

  std::optional<QazStatus> OnMessage(Message& message) override {
    if (mFunctions.message) mFunctions.message(message);
    return std::nullopt;
  }

 private:
  Functions mFunctions;
};

}  // namespace

// The sequencer is made before the log, the watches and the models, which are declared after it,
// so its constructor must not reach them through the board.
Board::Board(uint32_t deviceType, uint32_t version, uint16_t instance)
    : mDeviceType(static_cast<_VexaDeviceType>(deviceType)),
      mVersion(version),
      mInstance(instance),
      mMemory(std::make_unique<CardMemory>(kMemorySize)),
      mInterrupts(std::make_unique<Interrupts>()),
      mSequencer(std::make_unique<RegisterSequencer>(*this)),
      mRanges{{.first = 0, .count = 0x4000}, {.first = 0xF000000, .count = 0x4000, .isVirtual = true}},
      mEngines{{.toCard = true}, {.fromCard = true}} {}

// A model may rely on those attached before it.
Board::~Board() {
  while (!mModels.empty()) mModels.pop_back();
}

uint32_t Board::Register(uint32_t reg) const {
  const auto lock = Lock();
  // Looking up with find keeps a read from adding an entry; a register that was never written has
  // none and reads as 0.
  const auto found = mRegisters.find(reg);
  return found == mRegisters.end() ? 0 : found->second;
}

std::vector<uint32_t> Board::Registers(uint32_t first, uint32_t count) const {
  // Held over the whole loop, so that no other thread can change a register between two of the
  // values.
  const auto lock = Lock();
  std::vector<uint32_t> values(count);
  for (uint32_t& value : values) value = Register(first++);
  return values;
}

void Board::SetRegister(uint32_t reg, uint32_t value) { SetBits(reg, kAllBits, value); }

void Board::SetRegisters(uint32_t first, const std::vector<uint32_t>& values) {
  const auto lock = Lock();
  for (const uint32_t value : values) SetRegister(first++, value);
}

void Board::SetBits(uint32_t reg, uint32_t mask, uint32_t bits) {
  const auto lock = Lock();
  uint32_t& stored = mRegisters[reg];
  // With 0x1234 stored, mask 0xFF and bits 0xAB56 give 0x1256: bits outside the mask are dropped.
  stored = (stored & ~mask) | (bits & mask);
}

std::vector<uint8_t> Board::ReadMemory(uint64_t offset, size_t size) const {
  const auto lock = Lock();
  std::vector<uint8_t> bytes(size);
  mMemory->Read(offset, bytes);
  return bytes;
}

void Board::WriteMemory(uint64_t offset, std::span<const uint8_t> bytes) {
  const auto lock = Lock();
  mMemory->Write(offset, bytes);
}

void Board::WriteMemory(uint64_t offset, std::initializer_list<uint8_t> bytes) {
  WriteMemory(offset, std::span(bytes.begin(), bytes.size()));
}

std::vector<Access> Board::Log() const {
  const auto lock = Lock();
  return mLog;
}

std::vector<Access> Board::Logged(Access::Kind kind) const {
  // Log hands over a copy, so the filtering needs no lock and leaves the board's log whole.
  std::vector<Access> accesses = Log();
  std::erase_if(accesses, [kind](const Access& access) { return access.kind != kind; });
  return accesses;
}

std::vector<Access> Board::Reads() const { return Logged(Access::Kind::kRead); }

std::vector<Access> Board::Writes() const { return Logged(Access::Kind::kWrite); }

std::vector<uint32_t> Board::WrittenTo(uint32_t reg) const {
  std::vector<uint32_t> values;
  for (const Access& write : Writes()) {
    if (write.reg == reg) values.push_back(write.value);
  }
  return values;
}

std::vector<Transfer> Board::Transfers() const {
  const auto lock = Lock();
  return mTransfers;
}

void Board::ClearLog() {
  const auto lock = Lock();
  mLog.clear();
  mTransfers.clear();
}

void Board::SetLogging(bool on) {
  const auto lock = Lock();
  mLogging = on;
}

size_t Board::MessageCount() const {
  const auto lock = Lock();
  return mMessageCount;
}

void Board::FailMessage(size_t n, Failure failure) {
  const auto lock = Lock();
  // The key is a position counted from the board's first message: after 7 messages, an `n` of 2
  // gives key 9. A second call for the same position replaces the first.
  mMessageFailures.insert_or_assign(mMessageCount + n, failure);
}

void Board::FailRegister(uint32_t reg, Failure failure) {
  const auto lock = Lock();
  FailReads(reg, failure);
  FailWrites(reg, failure);
}

void Board::FailReads(uint32_t reg, Failure failure) {
  const auto lock = Lock();
  mAccessFailures.insert_or_assign({Access::Kind::kRead, reg}, failure);
}

void Board::FailWrites(uint32_t reg, Failure failure) {
  const auto lock = Lock();
  mAccessFailures.insert_or_assign({Access::Kind::kWrite, reg}, failure);
}

void Board::ClearFailures() {
  const auto lock = Lock();
  mMessageFailures.clear();
  mAccessFailures.clear();
  mSequencer->mFailures.clear();
}

void Board::RaiseInterrupt(uint64_t bits) {
  const auto lock = Lock();
  // Models go first, so that a register sequence run at this interrupt finds what they have just
  // stored. Waiters are raised last, when both have done their part.
  ForEachModel([bits](Model& model) { model.OnInterrupt(bits); });
  mSequencer->Tick(bits);
  mInterrupts->Raise(bits);
}

bool Board::AwaitInterruptWaiter(uint64_t bits, std::chrono::milliseconds timeout) {
  // The lock is handed over because the wait has to let go of it: a thread that is about to wait
  // needs the board too.
  auto lock = Lock();
  return mInterrupts->AwaitWaiter(lock, bits, timeout);
}

void Board::LimitInterruptWaits(std::chrono::microseconds limit) {
  const auto lock = Lock();
  mWaitLimit = limit;
}

size_t Board::InterruptHandleCount() const {
  const auto lock = Lock();
  return mInterrupts->OpenCount();
}

void Board::AddWatch(Model& model, uint32_t first, uint32_t count) {
  const auto lock = Lock();
  mWatches.push_back({&model, first, count});
}

void Board::AddReadHook(uint32_t reg, std::function<uint32_t(uint32_t)> hook) {
  // Each hook is a further model that stays until the board goes. Hooks on one register run in the
  // order they were added, and each read hook is given what the one before it returned.
  Attach<Hooks>(Hooks::Functions{.read = std::move(hook)}, reg);
}

void Board::AddWriteHook(uint32_t reg, std::function<void(const RegisterWrite&)> hook) {
  Attach<Hooks>(Hooks::Functions{.write = std::move(hook)}, reg);
}

void Board::OnInterruptWait(std::function<void(uint64_t)> hook) {
  Attach<Hooks>(Hooks::Functions{.wait = std::move(hook)});
}

void Board::OnMessage(std::function<void(const Message&)> hook) {
  Attach<Hooks>(Hooks::Functions{.message = std::move(hook)});
}

void Board::SetDriverInfo(DriverInfo info) {
  const auto lock = Lock();
  mDriverInfo = std::move(info);
}

void Board::SetHardwareState(uint32_t first, uint32_t second) {
  const auto lock = Lock();
  mHardwareState = {first, second};
}

void Board::SetRegisterRanges(std::vector<RegisterRange> ranges) {
  const auto lock = Lock();
  mRanges = std::move(ranges);
}

void Board::SetDmaEngines(std::vector<DmaEngine> engines) {
  const auto lock = Lock();
  mEngines = std::move(engines);
}

void Board::CloseClient(ClientId client) {
  const auto lock = Lock();
  // The sequences and handles go before the models are told, so a model that reacts finds neither
  // left for this client.
  mSequencer->CloseAll(client);
  mInterrupts->CloseAll(client);
  ForEachModel([client](Model& model) { model.OnClientClosed(client); });
}

// A watch that a hook adds begins with the next access.
template <class F>
void Board::ForEachWatcher(uint32_t reg, F visit) {
  // The count is taken before the first visit and each watch is copied, because a hook that adds
  // one can make the vector move its elements.
  for (size_t i = 0, count = mWatches.size(); i < count; ++i) {
    // One unsigned comparison checks both ends. For first 100 and count 4, register 102 gives 2
    // and matches, while 99 wraps round to 0xFFFFFFFF and does not.
    if (const Watch watch = mWatches[i]; reg - watch.first < watch.count) visit(*watch.model);
  }
}

uint32_t Board::DriverRead(uint32_t reg, uint32_t mask, uint32_t shift) {
  const auto lock = Lock();
  RegisterRead read{.reg = reg, .value = Register(reg), .mask = mask};
  // What the models answer shapes this read only; the stored register keeps its value unless a
  // model sets it.
  ForEachWatcher(reg, [&](Model& model) { read.value = model.OnRead(read); });

  // Shifting a 32-bit value by 32 or more is undefined in C++, so such a read answers 0. Otherwise
  // 0x1234 under mask 0xFF00 at shift 8 reads as 0x12.
  const uint32_t value = shift < kWordBits ? (read.value & mask) >> shift : 0;
  if (mLogging) mLog.push_back({Access::Kind::kRead, reg, value, mask, shift});
  return value;
}

void Board::DriverWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift) {
  const auto lock = Lock();
  // Logged before the models run, so that accesses they make in answer to this write come after it
  // in the log. A read is logged after them, since its value depends on them.
  if (mLogging) mLog.push_back(Write(reg, value, mask, shift));

  const uint32_t before = Register(reg);
  // The value is shifted first and masked in place: 0x12 at shift 8 fills mask 0xFF00 with 0x1200.
  // A shift of 32 or more clears the masked bits.
  SetBits(reg, mask, shift < kWordBits ? value << shift : 0);
  // Every watcher gets this same record, even if an earlier one has changed the register since.
  const RegisterWrite write{.reg = reg, .before = before, .value = Register(reg), .mask = mask};
  ForEachWatcher(reg, [&](Model& model) { model.OnWrite(write); });
}

}  // namespace vexa::sim
