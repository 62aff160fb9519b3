#pragma once

#include <array>
#include <cstdint>

#include "vexa/common/anc/ancillary_kind.h"

class QazTimeBase;
class QazTimeCode;

/// The rate at which a time code counts. At 48, 50 and 60 the frame digits count pairs of frames and the field ID flag
/// is the low bit of the frame number. At 25 and 50 that flag and the binary group flags have places of their own.
enum VexaAncillaryData_Timecode_Format : int32_t {
  VEXA_AncillaryData_Timecode_Format_Unknown = 0,
  VEXA_AncillaryData_Timecode_Format_60fps = 1,
  VEXA_AncillaryData_Timecode_Format_50fps = 2,
  VEXA_AncillaryData_Timecode_Format_48fps = 3,
  VEXA_AncillaryData_Timecode_Format_30fps = 4,
  VEXA_AncillaryData_Timecode_Format_25fps = 5,
  VEXA_AncillaryData_Timecode_Format_24fps = 6,
};

namespace vexa::ancillary {

struct TimecodeContent {
  std::array<uint8_t, 8> digits{};
  std::array<uint8_t, 8> binaryGroups{};
};

}  // namespace vexa::ancillary

/// A SMPTE ST 12 time code as it travels: eight time digits, whose spare bits are flags, and eight binary groups of
/// user bits. It has no payload form of its own: VexaAncillaryData_Timecode_ATC and VexaAncillaryData_Timecode_VITC
/// give it one.
class VexaAncillaryData_Timecode
    : public vexa::ancillary::Kind<VexaAncillaryData_Timecode, vexa::ancillary::TimecodeContent> {
 public:
  using Kind::Kind;

  /// The bits under `mask` of one digit, from 0 (units of frames) to 7 (tens of hours), flags included.
  virtual QazStatus SetTimeHexValue(uint8_t digitIndex, uint8_t value, uint8_t mask);
  virtual QazStatus GetTimeHexValue(uint8_t digitIndex, uint8_t& value, uint8_t mask) const;

  /// All digits, without their flags.
  virtual QazStatus SetTimeDigits(uint8_t hoursTens, uint8_t hoursUnits, uint8_t minutesTens, uint8_t minutesUnits,
                                  uint8_t secondsTens, uint8_t secondsUnits, uint8_t framesTens, uint8_t framesUnits);
  virtual QazStatus GetTimeDigits(uint8_t& hoursTens, uint8_t& hoursUnits, uint8_t& minutesTens, uint8_t& minutesUnits,
                                  uint8_t& secondsTens, uint8_t& secondsUnits, uint8_t& framesTens,
                                  uint8_t& framesUnits) const;

  /// A time that the format cannot count gives QAZ_STATUS_RANGE and changes nothing. The getter checks nothing.
  virtual QazStatus SetTime(VexaAncillaryData_Timecode_Format format, uint32_t hours, uint32_t minutes,
                            uint32_t seconds, uint32_t frames);
  virtual QazStatus GetTime(VexaAncillaryData_Timecode_Format format, uint32_t& hours, uint32_t& minutes,
                            uint32_t& seconds, uint32_t& frames) const;

  /// The time and the drop-frame flag, in the format nearest to the time base.
  virtual QazStatus SetTimecode(const QazTimeCode& timeCode, const QazTimeBase& timeBase, bool dropFrame);
  virtual QazStatus GetTimecode(QazTimeCode& timeCode, const QazTimeBase& timeBase) const;
  /// Reads nothing of the packet.
  VexaAncillaryData_Timecode_Format GetTimecodeFormatFromTimeBase(const QazTimeBase& timeBase);

  /// The bits under `mask` of one binary group; index 0 is group 1.
  virtual QazStatus SetBinaryGroupHexValue(uint8_t groupIndex, uint8_t value, uint8_t mask);
  virtual QazStatus GetBinaryGroupHexValue(uint8_t groupIndex, uint8_t& value, uint8_t mask) const;

  virtual QazStatus SetBinaryGroups(uint8_t group8, uint8_t group7, uint8_t group6, uint8_t group5, uint8_t group4,
                                    uint8_t group3, uint8_t group2, uint8_t group1);
  virtual QazStatus GetBinaryGroups(uint8_t& group8, uint8_t& group7, uint8_t& group6, uint8_t& group5, uint8_t& group4,
                                    uint8_t& group3, uint8_t& group2, uint8_t& group1) const;

  /// A format that is not listed gives QAZ_STATUS_RANGE. The unknown one has its flags where 30 fps has them.
  virtual QazStatus SetFieldIdFlag(bool flag, VexaAncillaryData_Timecode_Format format);
  virtual QazStatus GetFieldIdFlag(bool& flag, VexaAncillaryData_Timecode_Format format) const;
  virtual QazStatus SetDropFrameFlag(bool flag, VexaAncillaryData_Timecode_Format format);
  virtual QazStatus GetDropFrameFlag(bool& flag, VexaAncillaryData_Timecode_Format format) const;
  virtual QazStatus SetColorFrameFlag(bool flag, VexaAncillaryData_Timecode_Format format);
  virtual QazStatus GetColorFrameFlag(bool& flag, VexaAncillaryData_Timecode_Format format) const;
  /// Bit n of `flags` is binary group flag n, for n from 0 to 2.
  virtual QazStatus SetBinaryGroupFlag(uint8_t flags, VexaAncillaryData_Timecode_Format format);
  virtual QazStatus GetBinaryGroupFlag(uint8_t& flags, VexaAncillaryData_Timecode_Format format) const;

 protected:
  /// On the wire, digits and binary groups alternate: nibble 0 is digit 0 and nibble 1 is binary group 1.
  static constexpr uint32_t kNibbleCount = 16;
  /// These go through the virtual digit and group accessors; StoredNibble() reads the packet itself.
  void SetNibble(uint32_t index, uint8_t value);
  uint8_t GetNibble(uint32_t index) const;
  uint8_t StoredNibble(uint32_t index) const;
};
