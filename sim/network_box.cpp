// The box's side of the discovery and access protocols. The offsets and codes are stated here a second time on purpose.

#include "sim/network_box.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <random>

#include "vexa/common/big_endian.h"
#include "vexa/common/table.h"
#include "vexa/device/driver/base_io.h"
#include "vexa/device/network/access_key.h"

namespace vexa::sim {
namespace {

constexpr size_t kWord = sizeof(uint64_t);

uint64_t WordAt(std::span<const uint8_t> wire, size_t offset) { return LoadBigEndian<uint64_t>(&wire[offset]); }

void SetWordAt(std::span<uint8_t> wire, size_t offset, uint64_t word) { StoreBigEndian(&wire[offset], word); }

// Widens through a signed type, so that a negative status keeps its sign in all 64 bits.
uint64_t StatusWord(QazStatus status) { return static_cast<uint64_t>(int64_t{status}); }

namespace discovery {

constexpr size_t kVersion = 0, kType = 4, kDataLength = 8, kTag = 64;
constexpr uint32_t kProtocolVersion = 1, kQuery = 0, kResponse = 1;
constexpr char kQueryTag[] = "I'm nine inches tall, I only see the upside!";
// Sent with its closing NUL, this fills bytes 64 to 85, right up to the board count at 86.
constexpr char kResponseTag[] = "Who *are* those guys?";
constexpr size_t kQuerySize = 113;

constexpr size_t kBoardCount = 86, kPort = 90, kEntries = 94, kMaxEntries = 16;
constexpr size_t kBoardNumber = 0, kBoardType = 4, kDescription = 12, kEntrySize = 44;

// By the position of the type's bit.
constexpr _VexaDeviceType kTypes[] = {
    VEXA_DeviceType_Unknown, VEXA_DeviceType_Tamsel,     VEXA_DeviceType_Pelsk,   VEXA_DeviceType_Unknown,
    VEXA_DeviceType_Gorrin,  VEXA_DeviceType_BrackelPPC, VEXA_DeviceType_Sorvent, VEXA_DeviceType_YarrelPPC,
    VEXA_DeviceType_Velm,    VEXA_DeviceType_Dunmo,      VEXA_DeviceType_Ombrin,  VEXA_DeviceType_Femu,
    VEXA_DeviceType_Glaw,    VEXA_DeviceType_Ostrander,
};

// A type's position in the table gives its bit: Tamsel at 1 gives 2, Ostrander at 13 gives 0x2000.
// The search stops at the first match, so Unknown gives 1. A type outside the table gives 0.
uint32_t TypeBit(_VexaDeviceType type) {
  const auto* found = std::ranges::find(kTypes, type);
  return found == std::end(kTypes) ? 0 : 1u << (found - kTypes);
}

// The size test must stay first, as it keeps the loads after it within the datagram.
bool IsQuery(std::span<const uint8_t> datagram) {
  return datagram.size() == kQuerySize && LoadBigEndian<uint32_t>(&datagram[kVersion]) == kProtocolVersion &&
         LoadBigEndian<uint32_t>(&datagram[kType]) == kQuery &&
         std::memcmp(&datagram[kTag], kQueryTag, sizeof kQueryTag) == 0;
}

}  // namespace discovery

namespace handshake {

constexpr size_t kType = 0, kSize = 8, kStatus = 16, kVersion = 24, kInstance = 32, kValues = 40;
constexpr uint64_t kProtocolVersion = 1, kAnswer = 1, kVerdict = 2;
using Bytes = std::array<uint8_t, 72>;

// Only the four words from offset 40 are random. Type, status and instance stay zero.
Bytes NewChallenge() {
  Bytes challenge{};
  SetWordAt(challenge, kSize, challenge.size());
  SetWordAt(challenge, kVersion, kProtocolVersion);
  std::random_device random;
  for (size_t offset = kValues; offset < challenge.size(); offset += kWord) {
    SetWordAt(challenge, offset, std::uniform_int_distribution<uint64_t>()(random));
  }
  return challenge;
}

// Each of the four answer words must equal (challenge word XOR key word) x multiplier mod modulus,
// where the key words are successive big-endian groups of 4 bytes from the key text. With a
// challenge of 15, a key word of 5, a multiplier of 7 and a modulus of 13, that is 10 x 7 mod 13 =
// 5. A zero modulus is refused first, since the remainder would divide by it.
bool Answers(const Bytes& answer, const Bytes& challenge, const std::optional<VexaAccessKey>& key) {
  if (!key || key->modulus == 0 || WordAt(answer, kType) != kAnswer || WordAt(answer, kSize) != answer.size()) {
    return false;
  }
  const auto* keyWord = reinterpret_cast<const uint8_t*>(key->text.data());
  for (size_t offset = kValues; offset < answer.size(); offset += kWord, keyWord += sizeof(uint32_t)) {
    const uint64_t mixed = WordAt(challenge, offset) ^ LoadBigEndian<uint32_t>(keyWord);
    if (WordAt(answer, offset) != mixed * key->multiplier % key->modulus) return false;
  }
  return true;
}

}  // namespace handshake

// The frames of one admitted client.
class Session {
 public:
  // Keeps references only, so the socket and the board must outlive the session.
  Session(const Socket& client, Board& board) : mClient(client), mBoard(board) {}

  // False when the connection is over: the client has gone or cannot be understood.
  bool AnswerFrame() {
    // No frame is shorter than this, so one call usually takes all of a register access.
    if (!Receive(0, kMessageFrameSize)) return false;
    const uint64_t type = WordAt(mFrame, kFrameType);
    const uint64_t items = WordAt(mFrame, kItemCount);
    if (type == kMessageFrame && items == kMessageItems) return AnswerMessage();
    return type == kDmaFrame && items == kDmaItems && AnswerDma();
  }

 private:
  static constexpr size_t kFrameType = 0, kDirection = 8, kItemCount = 24, kMessage = 32;
  // The message starts at 32, so its 12 words end at 128, the size of a message frame, and the 17
  // words of a DMA end here at 168.
  static constexpr size_t kDataType = 168, kDataLength = 176, kData = 184;
  static constexpr size_t kMessageFrameSize = 128, kMaxFrameSize = 8 << 20;
  static constexpr uint64_t kMessageFrame = 1, kDmaFrame = 2, kMessageItems = 12, kDmaItems = 17, kInlineData = 3;
  static constexpr uint64_t kRegisterIO = 5, kDmaTransfer = 9, kDmaInfo = 12;

  // Takes bytes `start` to `end` of the frame. Growing the buffer can move it, so a pointer into
  // mFrame holds only until the next call.
  bool Receive(size_t start, size_t end) {
    if (mFrame.size() < end) mFrame.resize(end);
    return mClient.Receive(mFrame.data() + start, end - start);
  }

  // A board trusts the host addresses in a message, so it is handed only the types that have none.
  bool AnswerMessage() {
    Message message = Decode(kMessageItems);
    return Execute(message, IsOneOf(message.Type(), kRegisterIO, kDmaInfo)) && Reply(message, kMessageFrameSize);
  }

  bool AnswerDma() {
    constexpr size_t kFlags = 56, kHost = 80, kSize = 96;

    if (!Receive(kMessageFrameSize, kData)) return false;
    const uint64_t length = WordAt(mFrame, kDataLength);
    // The limit is reduced instead of adding to the length, because a length near 2^64 would wrap
    // to a small sum and pass.
    if (WordAt(mFrame, kDataType) != kInlineData || length > kMaxFrameSize - kData) return false;
    const size_t frameSize = kData + static_cast<size_t>(length);
    if (!Receive(kData, frameSize)) return false;

    Message message = Decode(kDmaItems);
    // The message repeats the length and direction of the frame header, and the two must agree. If
    // they don't, the client gets an error status and keeps its connection.
    const bool sound = message.Type() == kDmaTransfer && message.Word(kSize) == length &&
                       message.Word(kFlags) == WordAt(mFrame, kDirection);
    // Replaces the client's own host address with that of the inline data, so the board transfers
    // straight from or into the frame that Reply sends back. It has to come after the last
    // Receive.
    message.SetWord(kHost, reinterpret_cast<uintptr_t>(mFrame.data() + kData));
    if (!Execute(message, sound)) return false;
    // Keeps an address of this process out of the reply.
    message.SetWord(kHost, 0);
    return Reply(message, frameSize);
  }

  // The message is a view of mMessage, so the next call overwrites it.
  Message Decode(size_t items) {
    Message message({mMessage.data(), items * kWord}, mClient.Descriptor());
    for (size_t offset = 0; offset < items * kWord; offset += kWord) {
      message.SetWord(offset, WordAt(mFrame, kMessage + offset));
    }
    return message;
  }

  // False ends the connection and comes only from the board. An unacceptable message is answered
  // with a bad parameter status instead.
  bool Execute(Message& message, bool acceptable) {
    if (acceptable) return mBoard.HandleMessage(message.Bytes(), message.Client());
    message.SetWord(Message::kStatus, StatusWord(QAZ_STATUS_BAD_PARAM));
    return true;
  }

  // Writes the message over the request in mFrame, so the frame header goes back as it came.
  bool Reply(const Message& message, size_t frameSize) {
    for (size_t offset = 0; offset < message.Bytes().size(); offset += kWord) {
      SetWordAt(mFrame, kMessage + offset, message.Word(offset));
    }
    return mClient.Send(mFrame.data(), frameSize);
  }

  const Socket& mClient;
  Board& mBoard;
  std::vector<uint8_t> mFrame;                        // As on the wire. It only grows.
  std::array<uint8_t, kDmaItems * kWord> mMessage{};  // In host order.
};

}  // namespace

// Members are built in the order of their declaration, not of this list. mDiscovery has to precede
// mService, which takes its address, and mResponder has to follow all that AnswerQueries uses, as
// its thread may run at once.
NetworkBox::NetworkBox(std::string description)
    : mDescription(std::move(description)),
      mDiscovery(ClaimDiscoveryAddress()),
      mService(mDiscovery.address.sin_addr, [this](const Socket& client) { Serve(client); }),
      mResponder([this](const std::stop_token& stop) { AnswerQueries(stop); }) {}

// The stop request must precede the datagram. The other way round, the thread could take the byte,
// see no request and block in recvfrom again. One byte is no query, so it gets no response.
NetworkBox::~NetworkBox() {
  mResponder.request_stop();
  mDiscovery.socket.SendTo(mDiscovery.address, "", 1);  // Wakes it.
}

Board& NetworkBox::AddBoard(uint32_t deviceType) {
  const std::lock_guard lock(mMutex);
  // The instance is the board's index, which BoardAt relies on: the first board is 0. Each board
  // has its own allocation, so the returned reference survives growth of the list.
  return *mBoards.emplace_back(std::make_unique<Board>(deviceType, 0, static_cast<uint16_t>(mBoards.size())));
}

std::string NetworkBox::Address() const { return AddressText(mDiscovery.address); }

uint16_t NetworkBox::Port() const { return ntohs(mService.Address().sin_port); }

DeviceInformationType NetworkBox::Record(const Board& board) const {
  VexaBaseIO names;
  names.SetDeviceType(board.DeviceType());
  return {.deviceType = board.DeviceType(),
          .name = names.GetDeviceName(),
          .instance = board.Instance(),
          .description = names.GetDeviceDescription(),
          .address = Address(),
          .port = Port()};
}

void NetworkBox::DropConnections() { mService.DropConnections(); }

// Null if there is no such instance. The pointer is used after the lock is released, so a board
// must not be removed while a client is served.
Board* NetworkBox::BoardAt(uint64_t instance) const {
  const std::lock_guard lock(mMutex);
  const auto* board = RowAt(mBoards, instance);
  return board ? board->get() : nullptr;
}

// The datagram always has room for 16 entries, 94 + 16 x 44 = 798 bytes, and those without a board
// stay zero. Its data length counts from the tag: 734.
std::vector<uint8_t> NetworkBox::Inventory() const {
  using namespace discovery;
  std::vector<uint8_t> datagram(kEntries + kMaxEntries * kEntrySize);
  const auto put = [&](size_t offset, size_t word) { StoreBigEndian(&datagram[offset], static_cast<uint32_t>(word)); };
  put(kVersion, kProtocolVersion);
  put(kType, kResponse);
  put(kDataLength, datagram.size() - kTag);
  std::ranges::copy(kResponseTag, &datagram[kTag]);
  put(kPort, Port());

  const std::lock_guard lock(mMutex);
  put(kBoardCount, mBoards.size());
  for (size_t i = 0; i < std::min(mBoards.size(), kMaxEntries); ++i) {
    const size_t entry = kEntries + i * kEntrySize;
    put(entry + kBoardNumber, i);
    put(entry + kBoardType, TypeBit(mBoards[i]->DeviceType()));
    // A description is cut to 32 bytes. A shorter one is followed by zeros, but one of full length
    // has no terminator.
    std::ranges::copy(mDescription.substr(0, kEntrySize - kDescription), &datagram[entry + kDescription]);
  }
  return datagram;
}

void NetworkBox::AnswerQueries(const std::stop_token& stop) const {
  while (mDiscovery.socket && !stop.stop_requested()) {
    // The extra byte exposes a datagram that is too long: it reads as 114 bytes, where an exact
    // buffer would cut it to 113 and let it pass the size test.
    std::array<uint8_t, discovery::kQuerySize + 1> datagram{};
    sockaddr_in client{};
    socklen_t clientSize = sizeof client;
    const ssize_t length = recvfrom(mDiscovery.socket.Descriptor(), datagram.data(), datagram.size(), 0,
                                    reinterpret_cast<sockaddr*>(&client), &clientSize);
    if (length < 0 || !discovery::IsQuery(std::span(datagram).first(static_cast<size_t>(length)))) continue;
    const std::vector<uint8_t> response = Inventory();
    mDiscovery.socket.SendTo(client, response.data(), response.size());
  }
}

// Sends a challenge, takes the answer and returns it as the verdict, with a new type and status. A
// wrong answer and an unknown instance give the same failure status. The result is null for both,
// and also when the connection breaks, even after a correct answer.
Board* NetworkBox::Admit(const Socket& client) const {
  using namespace handshake;
  const Bytes challenge = NewChallenge();
  Bytes message{};
  if (!client.Send(challenge.data(), challenge.size()) || !client.Receive(message.data(), message.size()))
    return nullptr;

  Board* board = Answers(message, challenge, VexaGetAccessKey()) ? BoardAt(WordAt(message, kInstance)) : nullptr;
  SetWordAt(message, kType, kVerdict);
  SetWordAt(message, kStatus, StatusWord(board ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL));
  return client.Send(message.data(), message.size()) ? board : nullptr;
}

// Handles one connection from handshake to end. Frames are read only after a board has been
// admitted, and all of them go to that board.
void NetworkBox::Serve(const Socket& client) const {
  Board* board = Admit(client);
  if (!board) return;
  Session session(client, *board);
  while (session.AnswerFrame()) continue;
}

}  // namespace vexa::sim
