#pragma once

#include <memory>
#include <string>

#include "qaz/lock.h"
#include "vexa/device/interrupts/interrupt_source.h"
#include "vexa/device/widget.h"

enum VEXA_P2PCommProtocol : int32_t {
  VEXA_P2PCommProtocol_None = 0,
  VEXA_P2PCommProtocol_Any = 1,  ///< As a filter, accepts every protocol.
  VEXA_P2PCommProtocol_Transporter = 3,
};

enum VEXA_P2PCommSenderID : int32_t {
  VEXA_P2PCommSenderID_Transporter = 1,
};

/// This processor's end of the mailbox that it shares with the board's other processor. Each direction holds one
/// message, until the other end has read it.
///
/// Any thread may send and receive. Interrupt waits, a sender's included, take turns on the device's interrupt link.
class VexaP2PCommWidget : public VexaWidget {
 public:
  /// QAZ_STATUS_FAIL unless the board is endpoint 1 or 2. Instance 1 uses the two boxes the other way round.
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Sends up to 124 bytes; more give QAZ_STATUS_RANGE. Waits for the box to be free, or with a time-out of 0 gives
  /// QAZ_STATUS_BUSY if it is not. A message with no text, no protocol and no sender does not arrive.
  virtual QazStatus WriteMessage(VEXA_P2PCommProtocol protocol, VEXA_P2PCommSenderID sender, std::string text,
                                 uint32_t timeoutMs);

  /// These take the waiting message out of its box, and do not wait: QAZ_STATUS_NO_DATA if there is none. One of
  /// another protocol than the filter gives the same, with its sender and protocol. After any failure the message is
  /// still in the box.
  virtual QazStatus CheckAndReadMessage(VEXA_P2PCommProtocol filter, VEXA_P2PCommProtocol& protocol,
                                        VEXA_P2PCommSenderID& sender, std::string& text);
  virtual QazStatus CheckAndReadMessage(VEXA_P2PCommProtocol& protocol, VEXA_P2PCommSenderID& sender,
                                        std::string& text);
  virtual QazStatus CheckAndReadMessageMatch(VEXA_P2PCommProtocol filter, VEXA_P2PCommSenderID& sender,
                                             std::string& text);

  /// Whether the outgoing box is free. The second also says no after a failed read.
  virtual QazStatus GetOkToSend(bool& ok);
  virtual bool isOkToSend();

  virtual QazStatus GetIncomingInterruptSource(VexaInterruptSource& source);
  virtual QazStatus GetOutgoingInterruptSource(VexaInterruptSource& source);

  /// A wait clears the interrupt unless it times out; look at the box after it. QAZ_STATUS_BAD_PARAM on a board without
  /// these interrupts.
  virtual QazStatus IncomingInterruptWait(uint32_t timeoutMs);
  virtual QazStatus OutgoingInterruptWait(uint32_t timeoutMs);
  virtual QazStatus IncomingInterruptClear();
  virtual QazStatus OutgoingInterruptClear();

 private:
  struct Direction {
    vexa::Register data;
    vexa::Register header;
    VexaInterruptSource interrupt = {};
    std::unique_ptr<QazLock> lock;
  };

  // The read of both GetOkToSend and isOkToSend, so that an override of one is not asked by the other.
  QazStatus ReadOkToSend(bool& ok);
  QazStatus WriteText(const std::string& text);
  QazStatus ReadText(uint32_t length, std::string& text);

  QazStatus FindMask(const Direction& direction, uint64_t& mask) const;
  QazStatus WaitForInterrupt(const Direction& direction, uint32_t timeoutMs);
  QazStatus ClearInterrupt(const Direction& direction);

  Direction mIncoming;
  Direction mOutgoing;
};
