#pragma once

#include <cstdint>
#include <iosfwd>
#include <list>
#include <map>

#include "qaz/status.h"
#include "vexa/common/anc/ancillary_data.h"

/// Match every DID and every SID in the lookups by ID.
inline constexpr uint8_t VexaAncillaryDataWildcard_DID = 0xFF;
inline constexpr uint8_t VexaAncillaryDataWildcard_SID = 0xFF;

/// The ancillary packets of a field or frame: read from the extractor's buffers, or laid out for the inserter's.
///
/// The list owns its packets. A pointer from a lookup is valid until that packet is deleted or the list is cleared. A
/// list and its packets are used by one thread at a time.
class VexaAncillaryList {
 public:
  using Packets = std::list<VexaAncillaryData*>;
  /// The kind of analog data that arrives on each line.
  using LineMap = std::map<uint16_t, VexaAncillaryDataType>;

  VexaAncillaryList() = default;
  VexaAncillaryList(const VexaAncillaryList&) = delete;
  VexaAncillaryList& operator=(const VexaAncillaryList&) = delete;
  virtual ~VexaAncillaryList();

  /// Deletes the packets and keeps the line map.
  virtual QazStatus Clear();
  /// Appends a clone.
  QazStatus AddAncillaryData(const VexaAncillaryData& packet);
  /// Hands the packet over to the caller.
  QazStatus RemoveAncillaryData(VexaAncillaryData* packet);
  /// Deletes the packet, whether it is in the list or not.
  QazStatus DeleteAncillaryData(VexaAncillaryData* packet);

  /// Parses every packet and gives the last failure.
  virtual QazStatus ParseAllAncillaryData();

  /// An index counts from 0 among the packets that match. One beyond them gives null.
  virtual Packets* GetAncillaryDataList();
  virtual uint32_t CountAncillaryData() const;
  virtual VexaAncillaryData* GetAncillaryDataAtIndex(uint32_t index) const;
  virtual uint32_t CountAncillaryDataWithType(VexaAncillaryDataType type) const;
  virtual VexaAncillaryData* GetAncillaryDataWithType(VexaAncillaryDataType type, uint32_t index) const;
  virtual uint32_t CountAncillaryDataWithID(uint8_t did, uint8_t sid) const;
  virtual VexaAncillaryData* GetAncillaryDataWithID(uint8_t did, uint8_t sid, uint32_t index) const;

  /// The sorts are stable. Locations go by line, then HANC before VANC, then Y before C.
  virtual QazStatus SortListByDID();
  virtual QazStatus SortListBySID();
  virtual QazStatus SortListByLocation();
  static bool SortByDID(const VexaAncillaryData* a, const VexaAncillaryData* b);
  static bool SortBySID(const VexaAncillaryData* a, const VexaAncillaryData* b);
  static bool SortByLocation(const VexaAncillaryData* a, const VexaAncillaryData* b);

  /// Appends the packets of a buffer of raw packets, each as an object of its kind but not yet parsed, and joins the
  /// pieces of an analog line. It stops at bytes that start no packet (QAZ_STATUS_BAD_PARAM) or are too few for one
  /// (QAZ_STATUS_RANGE), filler included; the packets before them stay in the list.
  virtual QazStatus AddReceivedAncillaryData(const uint8_t* buffer, uint32_t size);

  /// An analog line does not say what it carries. It is received as a plain packet unless the line map has its kind.
  virtual QazStatus ClearAnalogAncillaryDataTypeMap();
  virtual QazStatus SetAnalogAncillaryDataTypeMap(const LineMap& map);
  virtual QazStatus GetAnalogAncillaryDataTypeMap(LineMap& map) const;
  /// VEXA_AncillaryDataType_Unknown removes the line's entry.
  virtual QazStatus SetAnalogAncillaryDataTypeForLine(uint16_t line, VexaAncillaryDataType type);
  virtual VexaAncillaryDataType GetAnalogAncillaryDataTypeForLine(uint16_t line) const;
  virtual VexaAncillaryDataType GetAnalogAncillaryDataType(const VexaAncillaryData* packet) const;
  /// Whether both packets are analog and at one location.
  virtual bool TestForAnalogContinuation(const VexaAncillaryData* previous, const VexaAncillaryData* next) const;

  /// The bytes that GetAncillaryDataTransmitData() writes for each field. The packet counters, which may be null, are
  /// incremented and not set.
  virtual QazStatus GetAncillaryDataTransmitSize(bool progressive, uint32_t field2StartLine, uint32_t& field1Size,
                                                 uint32_t& field2Size, uint32_t* field1Packets,
                                                 uint32_t* field2Packets) const;
  /// Writes the packets as they stand and in list order: generate their payloads and sort them first. A field with a
  /// null buffer or a size of 0 is left out. It stops with QAZ_STATUS_FAIL at the first packet that does not fit.
  virtual QazStatus GetAncillaryDataTransmitData(bool progressive, uint32_t field2StartLine, uint8_t* field1Buffer,
                                                 uint32_t field1Size, uint8_t* field2Buffer, uint32_t field2Size) const;

  virtual void AppendDebugString(std::ostream& out, bool withPayload) const;

 private:
  Packets mPackets;
  LineMap mLineMap;
};
