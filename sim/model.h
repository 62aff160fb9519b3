#pragma once

#include <cstdint>
#include <optional>

#include "qaz/status.h"
#include "sim/access.h"
#include "sim/message.h"

namespace vexa::sim {

class Board;

/// A read that is about to be answered.
struct RegisterRead {
  uint32_t reg = 0;
  uint32_t value = 0;  ///< The whole register, as stored or as an earlier model has it.
  uint32_t mask = 0;   ///< The bits asked for.
};

/// A write that has just been stored. Every value is in register position.
struct RegisterWrite {
  uint32_t reg = 0;
  uint32_t before = 0;
  uint32_t value = 0;  ///< The whole register with the written bits merged in.
  uint32_t mask = 0;   ///< The bits written.

  /// The bits written as 1, whatever they were before.
  constexpr uint32_t Ones() const { return value & mask; }
  constexpr uint32_t Rose() const { return value & ~before; }
  constexpr uint32_t Fell() const { return before & ~value; }
};

/// A piece of hardware behaviour, made by Board::Attach. A register without a model is plain memory.
///
/// Hooks run on the sender's thread with the board locked, in the order of attachment, and may use every operation of
/// the board that does not block. An operation that a model offers to others takes `mBoard.Lock()` itself.
class Model {
 public:
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;
  virtual ~Model();

  /// Gives the whole register as the reader is to see it. What is stored does not change.
  virtual uint32_t OnRead(const RegisterRead& read);

  /// May correct what was stored, with Board::SetBits.
  virtual void OnWrite(const RegisterWrite& write);

  /// After the data has moved.
  virtual void OnTransfer(const Transfer& transfer);

  /// Before any waiter sees the interrupt.
  virtual void OnInterrupt(uint64_t bits);

  /// A wait begins, its clearing done: an interrupt raised here ends it.
  virtual void OnInterruptWait(uint64_t mask);

  /// Sees each message before the board does. A status answers the message in the board's stead.
  virtual std::optional<QazStatus> OnMessage(Message& message);

  virtual void OnClientClosed(ClientId client);

 protected:
  explicit Model(Board& board) : mBoard(board) {}

  /// Has OnRead and OnWrite called for these registers. The other hooks need no such request.
  void Watch(uint32_t first, uint32_t count = 1);

  Board& mBoard;
};

}  // namespace vexa::sim
