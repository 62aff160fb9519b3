#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "qaz/status.h"

enum VexaAncillaryDataLink : int32_t {
  VEXA_AncillaryDataLink_A = 0,
  VEXA_AncillaryDataLink_B = 1,
};

enum VexaAncillaryDataVideoStream : int32_t {
  VEXA_AncillaryDataVideoStream_C = 0,
  VEXA_AncillaryDataVideoStream_Y = 1,
};

enum VexaAncillaryDataSpace : int32_t {
  VEXA_AncillaryDataSpace_VANC = 0,
  VEXA_AncillaryDataSpace_HANC = 1,
};

enum VexaAncillaryDataCoding : int32_t {
  VEXA_AncillaryDataCoding_Digital = 0,  ///< A SMPTE 291 packet.
  VEXA_AncillaryDataCoding_Analog = 1,   ///< The samples of a video line.
};

/// The kind of a packet. `VEXA_AncillaryDataType_X` belongs to the class `VexaAncillaryData_X`.
enum VexaAncillaryDataType : int32_t {
  VEXA_AncillaryDataType_Unknown = 0,
  VEXA_AncillaryDataType_Smpte2016_3 = 1,
  VEXA_AncillaryDataType_Timecode_ATC = 2,
  VEXA_AncillaryDataType_Timecode_VITC = 3,
  VEXA_AncillaryDataType_Cea708 = 4,
  VEXA_AncillaryDataType_Cea608_Vanc = 5,
  VEXA_AncillaryDataType_Cea608_Line21 = 6,
  VEXA_AncillaryDataType_Smpte352 = 7,
  VEXA_AncillaryDataType_Smpte2051 = 8,
  VEXA_AncillaryDataType_FrameStatusInfo524D = 9,
  VEXA_AncillaryDataType_FrameStatusInfo5251 = 10,
};

/// Where in the picture a packet travels.
struct VexaAncillaryDataLocation {
  VexaAncillaryDataLink link = VEXA_AncillaryDataLink_A;
  VexaAncillaryDataVideoStream stream = VEXA_AncillaryDataVideoStream_Y;
  VexaAncillaryDataSpace space = VEXA_AncillaryDataSpace_VANC;
  uint16_t lineNumber = 0;  ///< The line of the frame. A raw packet carries its low 11 bits.

  bool operator==(const VexaAncillaryDataLocation&) const = default;
};

/// The bytes that a raw packet adds to its payload.
inline constexpr uint32_t VexaAncillaryDataWrapperSize = 7;

/// The DID and SID of the analog kinds.
inline constexpr uint8_t VexaAncillaryData_AnalogDID = 0;
inline constexpr uint8_t VexaAncillaryData_AnalogSID = 0;
inline constexpr uint8_t VexaAncillaryDataAnalogDID = VexaAncillaryData_AnalogDID;
inline constexpr uint8_t VexaAncillaryDataAnalogSID = VexaAncillaryData_AnalogSID;

/// One SMPTE 291 ancillary packet, or the samples of one analog line, with its place in the picture. The base of every
/// packet kind. Words have 8 bits throughout. A packet is used by one thread at a time.
///
/// The extractor writes packets, and the inserter reads them, back to back in this raw form:
///
///     0xFF, flags, line bits 6-0, DID, SID, DC, DC payload bytes, checksum
///
/// Bit 7 of the flags says that the coding and location are given: bit 6 analog, bit 5 stream Y, bit 4 HANC, bits 3-0
/// line bits 10-7. The link is never carried.
class VexaAncillaryData {
 public:
  VexaAncillaryData() = default;
  VexaAncillaryData(const VexaAncillaryData& other);
  /// A copy of `other`, or a default packet if it is null.
  VexaAncillaryData(const VexaAncillaryData* other);
  virtual ~VexaAncillaryData() = default;

  VexaAncillaryData& operator=(const VexaAncillaryData& other);

  /// Resets the fields of this class, and no others. Clear() resets the whole packet.
  void Init();
  virtual void Clear();
  /// A copy of the same class, which the caller owns.
  virtual VexaAncillaryData* Clone() const;

  virtual QazStatus SetDID(uint8_t did);
  virtual uint8_t GetDID() const;
  virtual QazStatus SetSID(uint8_t sid);
  virtual uint8_t GetSID() const;
  /// The size of the payload in bytes, which may exceed 255.
  virtual uint32_t GetDC() const;

  /// The stored checksum does not follow changes to the payload.
  virtual QazStatus SetChecksum(uint8_t checksum);
  virtual uint8_t GetChecksum() const;
  virtual uint8_t Calculate8BitChecksum() const;
  virtual bool ChecksumOK() const;

  /// A link, stream, space or coding that is not listed gives QAZ_STATUS_RANGE and leaves its own field alone.
  virtual QazStatus SetDataLocation(const VexaAncillaryDataLocation& location);
  virtual QazStatus GetDataLocation(VexaAncillaryDataLocation& location) const;
  virtual QazStatus SetDataLocation(VexaAncillaryDataLink link, VexaAncillaryDataVideoStream stream,
                                    VexaAncillaryDataSpace space, uint16_t line);
  virtual QazStatus GetDataLocation(VexaAncillaryDataLink& link, VexaAncillaryDataVideoStream& stream,
                                    VexaAncillaryDataSpace& space, uint16_t& line) const;
  virtual QazStatus SetLocationVideoLink(VexaAncillaryDataLink link);
  virtual VexaAncillaryDataLink GetLocationVideoLink() const;
  virtual QazStatus SetLocationVideoStream(VexaAncillaryDataVideoStream stream);
  virtual VexaAncillaryDataVideoStream GetLocationVideoStream() const;
  virtual QazStatus SetLocationVideoSpace(VexaAncillaryDataSpace space);
  virtual VexaAncillaryDataSpace GetLocationVideoSpace() const;
  virtual QazStatus SetLocationLineNumber(uint16_t line);
  virtual uint16_t GetLocationLineNumber() const;
  virtual QazStatus SetDataCoding(VexaAncillaryDataCoding coding);
  virtual VexaAncillaryDataCoding GetDataCoding() const;

  /// Replaces the payload by one of `size` bytes. A size of 0 fails and leaves none.
  QazStatus AllocDataMemory(uint32_t size);
  QazStatus FreeDataMemory();
  /// A size of 0, like null data, gives QAZ_STATUS_NULL.
  virtual QazStatus SetPayloadData(const uint8_t* data, uint32_t size);
  virtual QazStatus AppendPayloadData(const uint8_t* data, uint32_t size);
  virtual QazStatus AppendPayload(const VexaAncillaryData* other);
  /// Copies the first `size` bytes of the payload.
  virtual QazStatus GetPayloadData(uint8_t* buffer, uint32_t size) const;

  virtual VexaAncillaryDataType GetAncillaryDataType() const;
  /// Turns the payload into the typed content of the packet's kind.
  virtual QazStatus ParsePayloadData();
  /// Whether the last parse found valid content.
  virtual bool GotValidReceiveData() const;
  /// Builds the payload, DID, SID and checksum from the typed content. The client calls it before it transmits.
  virtual QazStatus GeneratePayloadData();

  /// Reads the raw packet that starts at `buffer` and tells in `consumed` how many bytes to skip. `defaultLocation`
  /// supplies what the raw packet does not carry; the kind and the typed content stay as they are. Gives
  /// QAZ_STATUS_BAD_PARAM if no packet starts there and QAZ_STATUS_RANGE if it is cut short.
  virtual QazStatus InitWithReceivedData(const uint8_t* buffer, uint32_t size,
                                         const VexaAncillaryDataLocation* defaultLocation, uint32_t& consumed);
  /// The number of bytes that GenerateTransmitData() writes.
  virtual QazStatus GetRawPacketSize(uint32_t& size) const;
  /// Writes a digital packet as one raw packet, cut to 255 payload bytes, and an analog line as a run of them. Fails,
  /// writing nothing, if that does not fit or an analog line has no samples.
  virtual QazStatus GenerateTransmitData(uint8_t* buffer, uint32_t size, uint32_t& written) const;
  /// The first three bytes of the raw form.
  uint8_t GetHeaderByte1() const;
  uint8_t GetHeaderByte2() const;
  uint8_t GetHeaderByte3() const;

  /// Leaves the stream decimal, aligned right and filling with '0'.
  virtual void AppendDebugString(std::ostream& out, bool withPayload) const;
  virtual void AppendDebugStringPayload(std::ostream& out) const;

 protected:
  uint8_t mDID = 0;
  uint8_t mSID = 0;
  uint8_t mChecksum = 0;
  VexaAncillaryDataLocation mLocation;
  VexaAncillaryDataCoding mCoding = VEXA_AncillaryDataCoding_Digital;
  std::vector<uint8_t> mPayload;
  bool mReceivedDataValid = false;
  VexaAncillaryDataType mType = VEXA_AncillaryDataType_Unknown;

 private:
  friend class VexaAncillaryDataFactory;

  QazStatus GrowPayload(uint32_t extra);
};
