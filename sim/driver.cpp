/*
 * Takes the place of the current device node and serves the card's paths from its own boards. An
 * open gives out an invented descriptor that is mapped to a board; Ioctl and Close look it up and
 * pass unknown ones to the previous node. The mutex guards the boards and the map, but isn't held
 * while a board handles a message.
 */
#include "sim/driver.h"

#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <string_view>

namespace vexa::sim {
namespace {

constexpr char kNodePrefix[] = "/dev/vexavideo";
constexpr unsigned long kMessageRequest = 0xC004BC02;

// Far above the system's descriptors and never used twice, so that a stale one reaches nothing.
constinit std::atomic<int> gNextDescriptor = 1 << 30;

int Refuse(int error) {
  errno = error;
  return -1;
}

}  // namespace

Driver::Driver() : mPrevious(Current()) { Install(*this); }

Driver::~Driver() { Install(mPrevious); }

Board& Driver::AddBoard(uint32_t deviceType, uint32_t version) {
  const std::lock_guard lock(mMutex);
  // The instance number is the board's index in the list, taken before the list grows.
  return *mBoards.emplace_back(std::make_unique<Board>(deviceType, version, static_cast<uint16_t>(mBoards.size())));
}

void Driver::FailOpen(int error) {
  const std::lock_guard lock(mMutex);
  mOpenError = error;
}

size_t Driver::OpenNodeCount() const {
  const std::lock_guard lock(mMutex);
  return mOpenNodes.size();
}

Board* Driver::BoardOf(int descriptor) const {
  const std::lock_guard lock(mMutex);
  const auto found = mOpenNodes.find(descriptor);
  return found == mOpenNodes.end() ? nullptr : found->second;
}

int Driver::Open(const char* path, int flags) {
  if (!std::string_view(path).starts_with(kNodePrefix)) return mPrevious.Open(path, flags);

  const std::lock_guard lock(mMutex);
  if (mOpenError != 0) return Refuse(mOpenError);
  if ((flags & O_ACCMODE) != O_RDWR) return Refuse(EINVAL);
  for (const auto& board : mBoards) {
    // The whole path must match, so a known prefix with a strange ending gives ENOENT and never
    // reaches the previous node.
    if (path == kNodePrefix + std::to_string(board->Instance())) {
      return mOpenNodes.emplace(gNextDescriptor++, board.get()).first->first;
    }
  }
  return Refuse(ENOENT);
}

int Driver::Ioctl(int descriptor, unsigned long request, void* argument) {
  Board* board = BoardOf(descriptor);
  if (board == nullptr) return mPrevious.Ioctl(descriptor, request, argument);
  if (request != kMessageRequest) return Refuse(ENOTTY);
  if (argument == nullptr) return Refuse(EFAULT);

  auto* bytes = static_cast<uint8_t*>(argument);
  // The size comes from the message's own header, so the buffer must hold a full header and as
  // many bytes as that word states.
  const uint32_t size = Message({bytes, Message::kHeaderSize}).Low32(Message::kSize);
  return board->HandleMessage({bytes, size}, descriptor) ? 0 : Refuse(EIO);
}

int Driver::Close(int descriptor) {
  std::unique_lock lock(mMutex);
  const auto node = mOpenNodes.extract(descriptor);
  // Unlocking first keeps the board's clean-up from holding up other calls. The descriptor is
  // already out of the map by then.
  lock.unlock();

  if (!node) return mPrevious.Close(descriptor);
  node.mapped()->CloseClient(descriptor);
  return 0;
}

}  // namespace vexa::sim
