/*
 * Holds ancillary packets, sorts received bytes into typed packets and lays packets out as bytes
 * for transmission. Receiving reads each piece of the buffer as a plain packet first, then joins
 * it to the previous analog packet or has the factory make an object of the right kind, using the
 * line map for analog data. Counting and fetching share one predicate per criterion, so their
 * results agree. Sizing and writing share one field test, so a packet is measured for the field
 * that it is written to. The list stores raw pointers that it deletes itself.
 */
#include "vexa/common/anc/ancillary_list.h"

#include <algorithm>
#include <ostream>

#include "vexa/common/anc/ancillary_data_factory.h"
#include "vexa/common/anc/kind_table.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

namespace {

using vexa::ancillary::KindRow;
using vexa::ancillary::kKinds;

// Passed to InitWithReceivedData() with every packet of a received buffer. Fields that are not
// named here keep their defaults.
constexpr VexaAncillaryDataLocation kDefaultReceiveLocation{.link = VEXA_AncillaryDataLink_A,
                                                            .stream = VEXA_AncillaryDataVideoStream_Y,
                                                            .space = VEXA_AncillaryDataSpace_VANC,
                                                            .lineNumber = 9};

// Serves both the count and the lookup by type, so an index below the count finds a packet and the
// count itself gives null.
auto HasType(VexaAncillaryDataType type) {
  return [type](const VexaAncillaryData* packet) { return packet->GetAncillaryDataType() == type; };
}

// The wildcard works only in the requested ID. A request for DID 0xFF with SID 5 matches any
// packet whose SID is 5, while a packet that itself carries 0xFF is not matched by every request.
auto HasID(uint8_t did, uint8_t sid) {
  return [did, sid](const VexaAncillaryData* packet) {
    return vexa::IsOneOf(did, VexaAncillaryDataWildcard_DID, packet->GetDID()) &&
           vexa::IsOneOf(sid, VexaAncillaryDataWildcard_SID, packet->GetSID());
  };
}

// The index drops only on a match, because && skips the decrement otherwise. With index 1 and
// matches at positions 0 and 3, the first match lowers the index to 0 and the second one is
// returned.
VexaAncillaryData* NthMatch(const VexaAncillaryList::Packets& packets, uint32_t index, auto matches) {
  for (VexaAncillaryData* packet : packets) {
    if (matches(packet) && index-- == 0) return packet;
  }
  return nullptr;
}

VexaAncillaryDataLocation LocationOf(const VexaAncillaryData& packet) {
  VexaAncillaryDataLocation location;
  packet.GetDataLocation(location);
  return location;
}

bool IsAnalog(const VexaAncillaryData& packet) { return packet.GetDataCoding() == VEXA_AncillaryDataCoding_Analog; }

bool IsInField1(const VexaAncillaryData& packet, bool progressive, uint32_t field2StartLine) {
  return progressive || packet.GetLocationLineNumber() < field2StartLine;
}

// The buffer of one field while it fills.
class FieldWriter {
 public:
  // Whether the field is wanted is settled here, because a remainder of 0 later on means a full
  // buffer and not a field to leave out.
  FieldWriter(uint8_t* buffer, uint32_t size) : mWanted(buffer && size > 0), mNext(buffer), mLeft(size) {}

  QazStatus Write(const VexaAncillaryData& packet) {
    if (!mWanted) return QAZ_STATUS_SUCCESS;
    // A full buffer still accepts a packet that has no raw bytes, so a buffer of exactly the
    // computed size does not fail on an empty packet at the end.
    if (mLeft == 0) {
      uint32_t rawSize = 0;
      VEXA_TRY(packet.GetRawPacketSize(rawSize));
      return rawSize == 0 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
    }
    // The pointer and the remainder move together by what was written, so the next packet follows
    // without a gap. After 20 bytes into a buffer of 100, 80 are left.
    uint32_t written = 0;
    const QazStatus status = packet.GenerateTransmitData(mNext, mLeft, written);
    mNext += written;
    mLeft -= written;
    return status;
  }

 private:
  bool mWanted;
  uint8_t* mNext;
  uint32_t mLeft;
};

}  // namespace

// The qualified name spells out that this class's Clear() runs. An override in a derived class
// could not be reached here, since that part of the object is already destroyed.
VexaAncillaryList::~VexaAncillaryList() { VexaAncillaryList::Clear(); }

QazStatus VexaAncillaryList::Clear() {
  for (const VexaAncillaryData* packet : mPackets) delete packet;
  mPackets.clear();
  return QAZ_STATUS_SUCCESS;
}

// The caller keeps its own packet, and later changes to it do not reach the clone in the list.
QazStatus VexaAncillaryList::AddAncillaryData(const VexaAncillaryData& packet) {
  mPackets.push_back(packet.Clone());
  return QAZ_STATUS_SUCCESS;
}

// Compares addresses, not contents, and deletes nothing. A packet that is not in the list also
// gives success, so the result does not tell whether it was found.
QazStatus VexaAncillaryList::RemoveAncillaryData(VexaAncillaryData* packet) {
  if (!packet) return QAZ_STATUS_NULL;
  mPackets.remove(packet);
  return QAZ_STATUS_SUCCESS;
}

// The packet leaves the list before it is deleted, so no entry is left pointing at freed memory
// for Clear() to delete again.
QazStatus VexaAncillaryList::DeleteAncillaryData(VexaAncillaryData* packet) {
  VEXA_TRY(RemoveAncillaryData(packet));
  delete packet;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryList::ParseAllAncillaryData() {
  QazStatus result = QAZ_STATUS_SUCCESS;
  for (VexaAncillaryData* packet : mPackets) {
    // A failure does not end the loop, so the packets after it are still parsed. If the second and
    // fourth of five fail, the fourth's status is returned.
    if (const QazStatus status = packet->ParsePayloadData(); QazFailed(status)) result = status;
  }
  return result;
}

VexaAncillaryList::Packets* VexaAncillaryList::GetAncillaryDataList() { return &mPackets; }

uint32_t VexaAncillaryList::CountAncillaryData() const { return static_cast<uint32_t>(mPackets.size()); }

VexaAncillaryData* VexaAncillaryList::GetAncillaryDataAtIndex(uint32_t index) const {
  return NthMatch(mPackets, index, [](const VexaAncillaryData*) { return true; });
}

uint32_t VexaAncillaryList::CountAncillaryDataWithType(VexaAncillaryDataType type) const {
  return static_cast<uint32_t>(std::ranges::count_if(mPackets, HasType(type)));
}

VexaAncillaryData* VexaAncillaryList::GetAncillaryDataWithType(VexaAncillaryDataType type, uint32_t index) const {
  return NthMatch(mPackets, index, HasType(type));
}

uint32_t VexaAncillaryList::CountAncillaryDataWithID(uint8_t did, uint8_t sid) const {
  return static_cast<uint32_t>(std::ranges::count_if(mPackets, HasID(did, sid)));
}

VexaAncillaryData* VexaAncillaryList::GetAncillaryDataWithID(uint8_t did, uint8_t sid, uint32_t index) const {
  return NthMatch(mPackets, index, HasID(did, sid));
}

QazStatus VexaAncillaryList::SortListByDID() {
  mPackets.sort(SortByDID);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryList::SortListBySID() {
  mPackets.sort(SortBySID);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryList::SortListByLocation() {
  mPackets.sort(SortByLocation);
  return QAZ_STATUS_SUCCESS;
}

bool VexaAncillaryList::SortByDID(const VexaAncillaryData* a, const VexaAncillaryData* b) {
  return a->GetDID() < b->GetDID();
}

bool VexaAncillaryList::SortBySID(const VexaAncillaryData* a, const VexaAncillaryData* b) {
  return a->GetSID() < b->GetSID();
}

// Each field decides only when those before it are equal, so on one line a HANC packet in C still
// precedes a VANC packet in Y. Equal locations give false both ways, as std::list::sort requires,
// and keep their list order.
bool VexaAncillaryList::SortByLocation(const VexaAncillaryData* a, const VexaAncillaryData* b) {
  const VexaAncillaryDataLocation first = LocationOf(*a);
  const VexaAncillaryDataLocation second = LocationOf(*b);
  if (first.lineNumber != second.lineNumber) return first.lineNumber < second.lineNumber;
  if (first.space != second.space) {
    return first.space == VEXA_AncillaryDataSpace_HANC && second.space == VEXA_AncillaryDataSpace_VANC;
  }
  return first.stream == VEXA_AncillaryDataVideoStream_Y && second.stream == VEXA_AncillaryDataVideoStream_C;
}

QazStatus VexaAncillaryList::AddReceivedAncillaryData(const uint8_t* buffer, uint32_t size) {
  if (!buffer || size == 0) return QAZ_STATUS_NULL;
  const VexaAncillaryDataFactory factory;
  // The step sits in the loop header, so the `continue` for a joined piece also moves past the
  // bytes that it used.
  for (uint32_t position = 0, consumed = 0; position < size; position += consumed) {
    VexaAncillaryData received;
    VEXA_TRY(received.InitWithReceivedData(buffer + position, size - position, &kDefaultReceiveLocation, consumed));

    const bool analog = IsAnalog(received);
    // Only the last packet of the list is a candidate, so pieces of a line must arrive one after
    // another. That packet may stem from an earlier call, so a line can also go on across two
    // buffers.
    if (analog && !mPackets.empty() && TestForAnalogContinuation(mPackets.back(), &received)) {
      mPackets.back()->AppendPayload(&received);
      continue;
    }
    // A digital packet is recognized by its contents, an analog one by its line alone. When the
    // factory gives null, nothing is added and reading goes on.
    const auto type = analog ? GetAnalogAncillaryDataType(&received) : factory.GuessAncillaryDataType(&received);
    if (VexaAncillaryData* packet = factory.Create(type, &received)) mPackets.push_back(packet);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryList::ClearAnalogAncillaryDataTypeMap() {
  mLineMap.clear();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryList::SetAnalogAncillaryDataTypeMap(const LineMap& map) {
  mLineMap = map;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryList::GetAnalogAncillaryDataTypeMap(LineMap& map) const {
  map = mLineMap;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryList::SetAnalogAncillaryDataTypeForLine(uint16_t line, VexaAncillaryDataType type) {
  // emplace() leaves an existing key as it is, so the old entry has to go first for a new type to
  // take effect.
  mLineMap.erase(line);
  if (type != VEXA_AncillaryDataType_Unknown) mLineMap.emplace(line, type);
  return QAZ_STATUS_SUCCESS;
}

VexaAncillaryDataType VexaAncillaryList::GetAnalogAncillaryDataTypeForLine(uint16_t line) const {
  // find() does not add an entry for an unknown line, as operator[] would, and works on a const
  // map.
  const auto entry = mLineMap.find(line);
  return entry != mLineMap.end() ? entry->second : VEXA_AncillaryDataType_Unknown;
}

VexaAncillaryDataType VexaAncillaryList::GetAnalogAncillaryDataType(const VexaAncillaryData* packet) const {
  return packet ? GetAnalogAncillaryDataTypeForLine(packet->GetLocationLineNumber()) : VEXA_AncillaryDataType_Unknown;
}

bool VexaAncillaryList::TestForAnalogContinuation(const VexaAncillaryData* previous,
                                                  const VexaAncillaryData* next) const {
  return previous && next && IsAnalog(*previous) && IsAnalog(*next) && LocationOf(*previous) == LocationOf(*next);
}

QazStatus VexaAncillaryList::GetAncillaryDataTransmitSize(bool progressive, uint32_t field2StartLine,
                                                          uint32_t& field1Size, uint32_t& field2Size,
                                                          uint32_t* field1Packets, uint32_t* field2Packets) const {
  // The sizes start from 0 on each call, whereas the counters add up over several lists. After a
  // failure the sizes cover only the packets before it.
  field1Size = 0;
  field2Size = 0;
  for (const VexaAncillaryData* packet : mPackets) {
    uint32_t rawSize = 0;
    if (const QazStatus status = packet->GetRawPacketSize(rawSize); status != QAZ_STATUS_SUCCESS) return status;
    const bool inField1 = IsInField1(*packet, progressive, field2StartLine);
    (inField1 ? field1Size : field2Size) += rawSize;
    if (uint32_t* counter = inField1 ? field1Packets : field2Packets) ++*counter;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryList::GetAncillaryDataTransmitData(bool progressive, uint32_t field2StartLine,
                                                          uint8_t* field1Buffer, uint32_t field1Size,
                                                          uint8_t* field2Buffer, uint32_t field2Size) const {
  FieldWriter field1(field1Buffer, field1Size);
  FieldWriter field2(field2Buffer, field2Size);
  for (const VexaAncillaryData* packet : mPackets) {
    // Each field has its own writer, so the packets of both fields may be mixed in the list and
    // still end up contiguous in their buffers.
    FieldWriter& field = IsInField1(*packet, progressive, field2StartLine) ? field1 : field2;
    if (const QazStatus status = field.Write(*packet); status != QAZ_STATUS_SUCCESS) return status;
  }
  return QAZ_STATUS_SUCCESS;
}

void VexaAncillaryList::AppendDebugString(std::ostream& out, bool withPayload) const {
  out << "Ancillary List: (" << std::dec << mPackets.size() << ") Packets\n";
  uint32_t number = 0;
  for (const VexaAncillaryData* packet : mPackets) {
    const KindRow* kind = vexa::FindRow(kKinds, &KindRow::type, packet->GetAncillaryDataType());
    out << "--------------------\n";
    // Numbers start at 1 here, while lookup indexes start at 0. std::dec is set again for each
    // packet because a stream keeps its number base. A type without a row in kKinds gets an empty
    // name.
    out << "Packet #" << std::dec << ++number << ":  " << (kind ? kind->name : "") << '\n';
    packet->AppendDebugString(out, withPayload);
    out << '\n';
  }
}
