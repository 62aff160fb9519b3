#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/common/anc/ancillary_data.h"

namespace vexa::ancillary {

/// What the packets of a kind have in common.
struct Identity {
  VexaAncillaryDataCoding coding = VEXA_AncillaryDataCoding_Digital;
  uint8_t did = 0;
  uint8_t sid = 0;
  uint32_t payloadSize = 0;
  uint16_t field1Line = 0;  ///< Of an analog kind.
  uint16_t field2Line = 0;

  /// A digital packet is known by its DID, SID and data count, an analog one by its line.
  bool Matches(const VexaAncillaryData& packet) const {
    if (packet.GetDataCoding() != coding) return false;
    if (coding == VEXA_AncillaryDataCoding_Analog) {
      const uint16_t line = packet.GetLocationLineNumber();
      return line == field1Line || line == field2Line;
    }
    return packet.GetDID() == did && packet.GetSID() == sid && packet.GetDC() == payloadSize;
  }
};

/// The operations that are the same for every packet kind.
///
/// `Packet` is the kind's class and `Parent` the class that it extends. `Content` holds the typed fields that the kind
/// adds, with their defaults, and names its `kType` and its `kIdentity` if it has them.
template <typename Packet, typename Content, typename Parent = VexaAncillaryData>
class Kind : public Parent {
 public:
  Kind() { Init(); }

  /// A copy of `other`, or a default packet if it is null.
  Kind(const Packet* other) : Kind() {
    if (other) *this = static_cast<const Kind&>(*other);
  }

  /// Takes the payload, checksum and location of a packet of any kind. The typed content keeps its defaults until
  /// ParsePayloadData().
  Kind(const VexaAncillaryData* packet) : Parent(packet) { Init(); }

  /// Makes the copy assignment that the compiler writes for `Packet` virtual.
  virtual Packet& operator=(const Packet& other) = 0;

  /// Resets the kind's identity and the typed fields that it adds to its parent's. The payload stays.
  void Init() {
    mContent = {};
    if constexpr (requires { Content::kType; }) this->mType = Content::kType;
    if constexpr (requires { Content::kIdentity; }) {
      this->mCoding = Content::kIdentity.coding;
      RestoreIDs();
    }
  }

  void Clear() override {
    Parent::Clear();
    Init();
  }

  VexaAncillaryData* Clone() const override { return new Packet(static_cast<const Packet*>(this)); }

  /// The kind's type if `packet` looks like one of its packets, else VEXA_AncillaryDataType_Unknown.
  static VexaAncillaryDataType RecognizeThisAncillaryData([[maybe_unused]] const VexaAncillaryData* packet) {
    if constexpr (requires { Content::kIdentity; }) {
      if (packet && Content::kIdentity.Matches(*packet)) return Content::kType;
    }
    return VEXA_AncillaryDataType_Unknown;
  }

 protected:
  void RestoreIDs() {
    this->mDID = Content::kIdentity.did;
    this->mSID = Content::kIdentity.sid;
  }

  /// Ends a parse that read the payload.
  QazStatus AcceptPayload(bool valid = true) {
    this->mReceivedDataValid = valid;
    return QAZ_STATUS_SUCCESS;
  }

  /// Ends the parse of a payload of the wrong size.
  QazStatus RejectPayload() {
    Init();
    this->mReceivedDataValid = false;
    return QAZ_STATUS_FAIL;
  }

  /// Makes a zeroed payload of the kind's size, has `fill` write to it and sums it.
  template <typename Fill>
  QazStatus BuildPayload(Fill fill) {
    RestoreIDs();
    const QazStatus status = this->AllocDataMemory(Content::kIdentity.payloadSize);
    if (QazSucceeded(status)) fill();
    this->mChecksum = this->Calculate8BitChecksum();
    return status;
  }

  Content mContent;
};

}  // namespace vexa::ancillary
