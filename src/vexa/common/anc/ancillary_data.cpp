/*
 * Holds one ancillary data packet: its identifiers, checksum, location, coding and payload bytes.
 * The data count is not stored but read from the payload's size, so the two cannot disagree.
 * Setting, copying and appending all reach GrowPayload() for memory, which turns an allocation
 * failure into a status. The stored checksum is independent of the payload: after a change, the
 * caller has to set it again for ChecksumOK() to hold.
 */
#include "vexa/common/anc/ancillary_data.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <numeric>

#include "vexa/common/assign.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

using vexa::Assign;

namespace {

// A link, a stream, a space and a coding each have two values.
template <typename Enum>
QazStatus AssignOneOfTwo(Enum& target, Enum value) {
  // Any other value, such as 2 cast to the enum, gives a range error and leaves the target as it
  // was.
  return vexa::IsOneOf(value, 0, 1) ? Assign(target, value) : QAZ_STATUS_RANGE;
}

}  // namespace

// Goes through assignment, so the fields to copy are listed once. A new field must be added there,
// or copies, clones and Init() will miss it.
VexaAncillaryData::VexaAncillaryData(const VexaAncillaryData& other) { *this = other; }

// A null source leaves a default object.
VexaAncillaryData::VexaAncillaryData(const VexaAncillaryData* other) {
  if (other) *this = *other;
}

VexaAncillaryData& VexaAncillaryData::operator=(const VexaAncillaryData& other) {
  // Needed because AllocDataMemory() frees the payload first: self-assignment would lose the bytes
  // before copying them.
  if (this == &other) return *this;
  mDID = other.mDID;
  mSID = other.mSID;
  mChecksum = other.mChecksum;
  mLocation = other.mLocation;
  mCoding = other.mCoding;
  mReceivedDataValid = other.mReceivedDataValid;
  mType = other.mType;
  const auto size = static_cast<uint32_t>(other.mPayload.size());
  // For an empty source the allocation reports failure after freeing the old payload, so skipping
  // the copy leaves this object correctly empty.
  if (QazSucceeded(AllocDataMemory(size))) other.GetPayloadData(mPayload.data(), size);
  return *this;
}

void VexaAncillaryData::Init() { *this = VexaAncillaryData(); }

void VexaAncillaryData::Clear() { Init(); }

// The caller owns the returned copy, which has its own payload.
VexaAncillaryData* VexaAncillaryData::Clone() const { return new VexaAncillaryData(this); }

QazStatus VexaAncillaryData::SetDID(uint8_t did) { return Assign(mDID, did); }
uint8_t VexaAncillaryData::GetDID() const { return mDID; }

QazStatus VexaAncillaryData::SetSID(uint8_t sid) { return Assign(mSID, sid); }
uint8_t VexaAncillaryData::GetSID() const { return mSID; }

uint32_t VexaAncillaryData::GetDC() const { return static_cast<uint32_t>(mPayload.size()); }

QazStatus VexaAncillaryData::SetChecksum(uint8_t checksum) { return Assign(mChecksum, checksum); }
uint8_t VexaAncillaryData::GetChecksum() const { return mChecksum; }

uint8_t VexaAncillaryData::Calculate8BitChecksum() const {
  // The sum starts from the data count, DID and SID, and only its low eight bits are kept. With
  // DID 0x61, SID 0x02 and payload 0x10, 0xFF: 2 + 0x61 + 0x02 = 0x65, plus the payload is 0x174,
  // giving 0x74.
  return static_cast<uint8_t>(std::accumulate(mPayload.begin(), mPayload.end(), mPayload.size() + mDID + mSID));
}

bool VexaAncillaryData::ChecksumOK() const { return mChecksum == Calculate8BitChecksum(); }

QazStatus VexaAncillaryData::SetDataLocation(const VexaAncillaryDataLocation& location) {
  return SetDataLocation(location.link, location.stream, location.space, location.lineNumber);
}

QazStatus VexaAncillaryData::GetDataLocation(VexaAncillaryDataLocation& location) const {
  return GetDataLocation(location.link, location.stream, location.space, location.lineNumber);
}

QazStatus VexaAncillaryData::SetDataLocation(VexaAncillaryDataLink link, VexaAncillaryDataVideoStream stream,
                                             VexaAncillaryDataSpace space, uint16_t line) {
  // All four setters run before their results are compared, so a bad link still lets the stream,
  // space and line be stored.
  return vexa::FirstFailure({SetLocationVideoLink(link), SetLocationVideoStream(stream), SetLocationVideoSpace(space),
                             SetLocationLineNumber(line)});
}

QazStatus VexaAncillaryData::GetDataLocation(VexaAncillaryDataLink& link, VexaAncillaryDataVideoStream& stream,
                                             VexaAncillaryDataSpace& space, uint16_t& line) const {
  link = GetLocationVideoLink();
  stream = GetLocationVideoStream();
  space = GetLocationVideoSpace();
  line = GetLocationLineNumber();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData::SetLocationVideoLink(VexaAncillaryDataLink link) {
  return AssignOneOfTwo(mLocation.link, link);
}
VexaAncillaryDataLink VexaAncillaryData::GetLocationVideoLink() const { return mLocation.link; }

QazStatus VexaAncillaryData::SetLocationVideoStream(VexaAncillaryDataVideoStream stream) {
  return AssignOneOfTwo(mLocation.stream, stream);
}
VexaAncillaryDataVideoStream VexaAncillaryData::GetLocationVideoStream() const { return mLocation.stream; }

QazStatus VexaAncillaryData::SetLocationVideoSpace(VexaAncillaryDataSpace space) {
  return AssignOneOfTwo(mLocation.space, space);
}
VexaAncillaryDataSpace VexaAncillaryData::GetLocationVideoSpace() const { return mLocation.space; }

QazStatus VexaAncillaryData::SetLocationLineNumber(uint16_t line) { return Assign(mLocation.lineNumber, line); }
uint16_t VexaAncillaryData::GetLocationLineNumber() const { return mLocation.lineNumber; }

QazStatus VexaAncillaryData::SetDataCoding(VexaAncillaryDataCoding coding) { return AssignOneOfTwo(mCoding, coding); }
VexaAncillaryDataCoding VexaAncillaryData::GetDataCoding() const { return mCoding; }

// Old bytes are discarded even when the call fails. A size of 0 empties the payload and returns
// failure; otherwise the new bytes are zero.
QazStatus VexaAncillaryData::AllocDataMemory(uint32_t size) {
  FreeDataMemory();
  return size > 0 ? GrowPayload(size) : QAZ_STATUS_FAIL;
}

QazStatus VexaAncillaryData::FreeDataMemory() {
  // Assigning a new vector releases the storage, which clear() would keep.
  mPayload = std::vector<uint8_t>();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData::GrowPayload(uint32_t extra) {
  // Keeps the size within the 32 bits that GetDC() returns. Subtracting avoids overflow in the
  // test: with 10 bytes held, extra may be at most 4294967285.
  if (extra > std::numeric_limits<uint32_t>::max() - mPayload.size()) return QAZ_STATUS_FAIL;
  try {
    // Existing bytes are kept, and they also survive if this throws.
    mPayload.resize(mPayload.size() + extra);
  } catch (const std::exception&) {
    return QAZ_STATUS_FAIL;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData::SetPayloadData(const uint8_t* data, uint32_t size) {
  if (!data || size == 0) return QAZ_STATUS_NULL;
  // The source must not lie inside this payload, which is freed here before the copy.
  VEXA_TRY(AllocDataMemory(size));
  std::copy_n(data, size, mPayload.begin());
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData::AppendPayloadData(const uint8_t* data, uint32_t size) {
  if (!data || size == 0) return QAZ_STATUS_NULL;
  // Taken before growing, because it marks where the new bytes begin.
  const size_t end = mPayload.size();
  VEXA_TRY(GrowPayload(size));
  std::copy_n(data, size, &mPayload[end]);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData::AppendPayload(const VexaAncillaryData* other) {
  if (!other) return QAZ_STATUS_NULL;
  const uint32_t size = other->GetDC();
  // Nothing to add is a success, and returning here also ensures that index end exists below.
  if (size == 0) return QAZ_STATUS_SUCCESS;
  const size_t end = mPayload.size();
  // Appending an object to itself works, since size was read before growing: 3 bytes become 6.
  VEXA_TRY(GrowPayload(size));
  return other->GetPayloadData(&mPayload[end], size);
}

QazStatus VexaAncillaryData::GetPayloadData(uint8_t* buffer, uint32_t size) const {
  if (!buffer) return QAZ_STATUS_NULL;
  // A smaller size is allowed and copies just the first bytes; a larger one writes nothing.
  if (size > mPayload.size()) return QAZ_STATUS_RANGE;
  std::copy_n(mPayload.begin(), size, buffer);
  return QAZ_STATUS_SUCCESS;
}

VexaAncillaryDataType VexaAncillaryData::GetAncillaryDataType() const { return mType; }

// Interprets nothing here: it marks the received data as not valid and succeeds.
QazStatus VexaAncillaryData::ParsePayloadData() { return Assign(mReceivedDataValid, false); }

bool VexaAncillaryData::GotValidReceiveData() const { return mReceivedDataValid; }

// Leaves the payload as the caller set it.
QazStatus VexaAncillaryData::GeneratePayloadData() { return QAZ_STATUS_SUCCESS; }
