/*
 * Keeps a time code as eight digit bytes and eight binary group bytes, and converts it to and from
 * times, flags and nibbles. A whole time passes from SetTimecode() through SetTime() and
 * SetTimeDigits() down to SetTimeHexValue(), and the getters climb back the same way. Flags live
 * in the spare bits of the digit bytes, so digits are written under masks that leave the flags
 * alone. A table of formats gives the frame limit and the place of each flag. Reading needs the
 * format used for writing, because some flags move with it.
 */
#include "vexa/common/anc/ancillary_data_timecode.h"

#include <span>

#include "qaz/time_base.h"
#include "qaz/time_code.h"
#include "vexa/common/anc/byte_field.h"
#include "vexa/common/assign.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

namespace {

using vexa::ancillary::ByteField;
using Format = VexaAncillaryData_Timecode_Format;

// A digit with its flags, or a binary group, fills the low four bits of its byte.
constexpr uint8_t kNibbleMask = 0x0F;

// The bits of each digit that are no flags, from the units of frames up.
constexpr uint8_t kValueMasks[] = {0x0F, 0x03, 0x0F, 0x07, 0x0F, 0x07, 0x0F, 0x03};

// Places of the flags among the digit bytes. Drop-frame and color frame have defaults because both
// layouts share them: bits 2 and 3 of byte 1, which the value mask 0x03 for the tens of frames
// leaves free. The other places have to be given by each layout.
struct FlagLayout {
  ByteField dropFrame{.byte = 1, .lowBit = 2};
  ByteField colorFrame{.byte = 1, .lowBit = 3};
  ByteField fieldId;
  ByteField binaryGroup[3];
};

// Each place here lies outside the value mask of its byte, so writing digits cannot disturb a
// flag. A new layout has to keep to that.
constexpr FlagLayout k30FrameFlags{
    .fieldId = {.byte = 3, .lowBit = 3},
    .binaryGroup = {{.byte = 5, .lowBit = 3}, {.byte = 7, .lowBit = 2}, {.byte = 7, .lowBit = 3}},
};

// Against the layout above, the field ID moves from byte 3 to byte 7, binary group flag 0 from
// byte 5 to 3 and flag 2 from byte 7 to 5. Flag 1 stays. A flag written under one layout and read
// under the other is therefore taken for a different one.
constexpr FlagLayout k25FrameFlags{
    .fieldId = {.byte = 7, .lowBit = 3},
    .binaryGroup = {{.byte = 3, .lowBit = 3}, {.byte = 7, .lowBit = 2}, {.byte = 5, .lowBit = 3}},
};

struct FormatRow {
  Format format;
  // Exclusive, and in whole frames even where the digits count pairs: 60 admits 0 to 59, though
  // the digits then stop at 29.
  uint32_t frameLimit;
  bool countsPairs;
  const FlagLayout* flags;
};

// The unknown format has a row so that its flags can be reached, but its limit of 0 makes
// SetTime() refuse every frame number.
constexpr FormatRow kFormats[] = {
    {VEXA_AncillaryData_Timecode_Format_Unknown, 0, false, &k30FrameFlags},
    {VEXA_AncillaryData_Timecode_Format_60fps, 60, true, &k30FrameFlags},
    {VEXA_AncillaryData_Timecode_Format_50fps, 50, true, &k25FrameFlags},
    {VEXA_AncillaryData_Timecode_Format_48fps, 48, true, &k30FrameFlags},
    {VEXA_AncillaryData_Timecode_Format_30fps, 30, false, &k30FrameFlags},
    {VEXA_AncillaryData_Timecode_Format_25fps, 25, false, &k25FrameFlags},
    {VEXA_AncillaryData_Timecode_Format_24fps, 24, false, &k30FrameFlags},
};

// Gives null for a format without a row, so callers test the result before they use it.
const FormatRow* FindFormat(Format format) { return vexa::FindRow(kFormats, &FormatRow::format, format); }

// Replaces just the bits under the mask. With 0x0A stored, value 0x05 and mask 0x03 give 0x08 |
// 0x01 = 0x09. Bits of the value outside the mask are dropped without an error.
QazStatus SetMasked(std::span<uint8_t> values, uint8_t index, uint8_t value, uint8_t mask) {
  if (index >= values.size()) return QAZ_STATUS_RANGE;
  return vexa::Assign(values[index], (values[index] & ~mask) | (value & mask));
}

// An index out of range leaves the output as it was.
QazStatus GetMasked(std::span<const uint8_t> values, uint8_t index, uint8_t& value, uint8_t mask) {
  return index < values.size() ? vexa::Assign(value, values[index] & mask) : QAZ_STATUS_RANGE;
}

// The member pointer names the flag and the format's row supplies the layout, so one function
// serves every single-bit flag.
QazStatus SetFlag(std::span<uint8_t> digits, ByteField FlagLayout::*place, bool flag, Format format) {
  const FormatRow* row = FindFormat(format);
  if (!row) return QAZ_STATUS_RANGE;
  (row->flags->*place).Write(digits, flag);
  return QAZ_STATUS_SUCCESS;
}

QazStatus GetFlag(std::span<const uint8_t> digits, ByteField FlagLayout::*place, bool& flag, Format format) {
  const FormatRow* row = FindFormat(format);
  return row ? vexa::Assign(flag, (row->flags->*place).Read<bool>(digits)) : QAZ_STATUS_RANGE;
}

// The format whose rate lies nearest, by the thresholds between the rates.
Format FormatNearest(const QazTimeBase& timeBase) {
  int64_t rate = 0;
  int64_t duration = 0;
  timeBase.GetFrameRate(rate, duration);
  // Floating point keeps fractional rates: 30000/1001 gives about 29.97 and lands in the 30 fps
  // range. A rate and duration that are both 0 give NaN, which fails every comparison and ends as
  // 60 fps.
  const double framesPerSecond = static_cast<double>(rate) / static_cast<double>(duration);
  // The tests rely on rising order. Not every threshold is a midpoint: 36 fps goes to 48, though
  // 30 is closer.
  if (framesPerSecond < 24.5) return VEXA_AncillaryData_Timecode_Format_24fps;
  if (framesPerSecond < 28.0) return VEXA_AncillaryData_Timecode_Format_25fps;
  if (framesPerSecond < 35.0) return VEXA_AncillaryData_Timecode_Format_30fps;
  if (framesPerSecond < 49.0) return VEXA_AncillaryData_Timecode_Format_48fps;
  if (framesPerSecond < 55.0) return VEXA_AncillaryData_Timecode_Format_50fps;
  return VEXA_AncillaryData_Timecode_Format_60fps;
}

}  // namespace

QazStatus VexaAncillaryData_Timecode::SetTimeHexValue(uint8_t digitIndex, uint8_t value, uint8_t mask) {
  return SetMasked(mContent.digits, digitIndex, value, mask);
}

QazStatus VexaAncillaryData_Timecode::GetTimeHexValue(uint8_t digitIndex, uint8_t& value, uint8_t mask) const {
  return GetMasked(mContent.digits, digitIndex, value, mask);
}

QazStatus VexaAncillaryData_Timecode::SetTimeDigits(uint8_t hoursTens, uint8_t hoursUnits, uint8_t minutesTens,
                                                    uint8_t minutesUnits, uint8_t secondsTens, uint8_t secondsUnits,
                                                    uint8_t framesTens, uint8_t framesUnits) {
  // The arguments run from tens of hours to units of frames while the bytes run the other way, so
  // the index starts at 8 and is lowered before each use: tens of hours go to byte 7, units of
  // frames to byte 0.
  uint8_t index = mContent.digits.size();
  for (const uint8_t digit :
       {hoursTens, hoursUnits, minutesTens, minutesUnits, secondsTens, secondsUnits, framesTens, framesUnits}) {
    --index;
    // The mask spares the flags in the same byte. It also cuts digits that are too large: a 9 for
    // the tens of hours is stored as 1.
    SetTimeHexValue(index, digit, kValueMasks[index]);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData_Timecode::GetTimeDigits(uint8_t& hoursTens, uint8_t& hoursUnits, uint8_t& minutesTens,
                                                    uint8_t& minutesUnits, uint8_t& secondsTens, uint8_t& secondsUnits,
                                                    uint8_t& framesTens, uint8_t& framesUnits) const {
  uint8_t index = mContent.digits.size();
  for (uint8_t* digit :
       {&hoursTens, &hoursUnits, &minutesTens, &minutesUnits, &secondsTens, &secondsUnits, &framesTens, &framesUnits}) {
    --index;
    // The same masks strip the flags, so a set drop-frame bit does not add 4 to the tens of
    // frames.
    GetTimeHexValue(index, *digit, kValueMasks[index]);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData_Timecode::SetTime(Format format, uint32_t hours, uint32_t minutes, uint32_t seconds,
                                              uint32_t frames) {
  const FormatRow* row = FindFormat(format);
  // Everything is checked before the first write, so a refused time leaves both digits and flags
  // as they were.
  if (!row || hours > 23 || minutes > 59 || seconds > 59 || frames >= row->frameLimit) return QAZ_STATUS_RANGE;
  if (row->countsPairs) {
    // The low bit has to be saved before the halving loses it. Frame 47 at 60 fps sets the flag
    // and leaves 23 for the digits.
    SetFieldIdFlag(frames % 2 == 1, format);
    frames /= 2;
  }
  SetTimeDigits(hours / 10, hours % 10, minutes / 10, minutes % 10, seconds / 10, seconds % 10, frames / 10,
                frames % 10);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData_Timecode::GetTime(Format format, uint32_t& hours, uint32_t& minutes, uint32_t& seconds,
                                              uint32_t& frames) const {
  struct Decimal {
    uint8_t tens = 0;
    uint8_t units = 0;
    // Does not check that the digits are decimal: tens 2 and units 12 give 32.
    uint32_t Value() const { return tens * 10 + units; }
  } h, m, s, f;
  GetTimeDigits(h.tens, h.units, m.tens, m.units, s.tens, s.units, f.tens, f.units);
  hours = h.Value();
  minutes = m.Value();
  seconds = s.Value();
  frames = f.Value();
  // A format without a row is no error here; its frames are returned as the digits give them.
  if (const FormatRow* row = FindFormat(format); row && row->countsPairs) {
    bool secondOfPair = false;
    GetFieldIdFlag(secondOfPair, format);
    // Undoes the halving of SetTime(): digits 23 with the flag set give 23 * 2 + 1 = 47.
    frames = frames * 2 + secondOfPair;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData_Timecode::SetTimecode(const QazTimeCode& timeCode, const QazTimeBase& timeBase,
                                                  bool dropFrame) {
  uint32_t hours = 0, minutes = 0, seconds = 0, frames = 0;
  timeCode.QueryHmsf(hours, minutes, seconds, frames, timeBase, dropFrame);
  // The format follows from the time base alone, so GetTimecode() finds the flags again when it is
  // given the same time base.
  const Format format = GetTimecodeFormatFromTimeBase(timeBase);
  // A time that does not fit the format changes nothing, the flag included.
  VEXA_TRY(SetTime(format, hours, minutes, seconds, frames));
  return SetDropFrameFlag(dropFrame, format);
}

QazStatus VexaAncillaryData_Timecode::GetTimecode(QazTimeCode& timeCode, const QazTimeBase& timeBase) const {
  const Format format = FormatNearest(timeBase);
  uint32_t hours = 0, minutes = 0, seconds = 0, frames = 0;
  GetTime(format, hours, minutes, seconds, frames);
  bool dropFrame = false;
  // The flag has to be read before SetHmsf(), which takes it together with the digits.
  GetDropFrameFlag(dropFrame, format);
  timeCode.SetHmsf(hours, minutes, seconds, frames, timeBase, dropFrame);
  return QAZ_STATUS_SUCCESS;
}

Format VexaAncillaryData_Timecode::GetTimecodeFormatFromTimeBase(const QazTimeBase& timeBase) {
  return FormatNearest(timeBase);
}

QazStatus VexaAncillaryData_Timecode::SetBinaryGroupHexValue(uint8_t groupIndex, uint8_t value, uint8_t mask) {
  return SetMasked(mContent.binaryGroups, groupIndex, value, mask);
}

QazStatus VexaAncillaryData_Timecode::GetBinaryGroupHexValue(uint8_t groupIndex, uint8_t& value, uint8_t mask) const {
  return GetMasked(mContent.binaryGroups, groupIndex, value, mask);
}

QazStatus VexaAncillaryData_Timecode::SetBinaryGroups(uint8_t group8, uint8_t group7, uint8_t group6, uint8_t group5,
                                                      uint8_t group4, uint8_t group3, uint8_t group2, uint8_t group1) {
  // Counts down as SetTimeDigits() does: group 8 goes to byte 7 and group 1 to byte 0.
  uint8_t index = mContent.binaryGroups.size();
  for (const uint8_t group : {group8, group7, group6, group5, group4, group3, group2, group1}) {
    // No flags share these bytes, so the whole nibble is replaced.
    SetBinaryGroupHexValue(--index, group, kNibbleMask);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData_Timecode::GetBinaryGroups(uint8_t& group8, uint8_t& group7, uint8_t& group6,
                                                      uint8_t& group5, uint8_t& group4, uint8_t& group3,
                                                      uint8_t& group2, uint8_t& group1) const {
  uint8_t index = mContent.binaryGroups.size();
  for (uint8_t* group : {&group8, &group7, &group6, &group5, &group4, &group3, &group2, &group1}) {
    GetBinaryGroupHexValue(--index, *group, kNibbleMask);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData_Timecode::SetFieldIdFlag(bool flag, Format format) {
  return SetFlag(mContent.digits, &FlagLayout::fieldId, flag, format);
}

QazStatus VexaAncillaryData_Timecode::GetFieldIdFlag(bool& flag, Format format) const {
  return GetFlag(mContent.digits, &FlagLayout::fieldId, flag, format);
}

// Both layouts hold this flag in the same place, so the format merely decides whether the call is
// accepted.
QazStatus VexaAncillaryData_Timecode::SetDropFrameFlag(bool flag, Format format) {
  return SetFlag(mContent.digits, &FlagLayout::dropFrame, flag, format);
}

QazStatus VexaAncillaryData_Timecode::GetDropFrameFlag(bool& flag, Format format) const {
  return GetFlag(mContent.digits, &FlagLayout::dropFrame, flag, format);
}

QazStatus VexaAncillaryData_Timecode::SetColorFrameFlag(bool flag, Format format) {
  return SetFlag(mContent.digits, &FlagLayout::colorFrame, flag, format);
}

QazStatus VexaAncillaryData_Timecode::GetColorFrameFlag(bool& flag, Format format) const {
  return GetFlag(mContent.digits, &FlagLayout::colorFrame, flag, format);
}

QazStatus VexaAncillaryData_Timecode::SetBinaryGroupFlag(uint8_t flags, Format format) {
  const FormatRow* row = FindFormat(format);
  if (!row) return QAZ_STATUS_RANGE;
  uint32_t bit = 0;
  // Shifts the next flag down to bit 0 for each place. In the 30 fps layout, flags of 5 set bit 3
  // of byte 5, clear bit 2 of byte 7 and set bit 3 of byte 7.
  for (const ByteField& place : row->flags->binaryGroup) place.Write(mContent.digits, flags >> bit++);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData_Timecode::GetBinaryGroupFlag(uint8_t& flags, Format format) const {
  const FormatRow* row = FindFormat(format);
  if (!row) return QAZ_STATUS_RANGE;
  // Cleared first because the loop only adds bits; bits 3 to 7 of the result stay 0.
  flags = 0;
  uint32_t bit = 0;
  for (const ByteField& place : row->flags->binaryGroup) flags |= place.Read(mContent.digits) << bit++;
  return QAZ_STATUS_SUCCESS;
}

// Even indices are digits and odd ones binary groups: nibble 5 is byte 5 / 2 = 2 of the groups,
// which is group 3.
void VexaAncillaryData_Timecode::SetNibble(uint32_t index, uint8_t value) {
  if (index % 2 == 0) {
    SetTimeHexValue(index / 2, value, kNibbleMask);
  } else {
    SetBinaryGroupHexValue(index / 2, value, kNibbleMask);
  }
}

uint8_t VexaAncillaryData_Timecode::StoredNibble(uint32_t index) const {
  // Indexes the arrays without a check, so the index has to be below kNibbleCount.
  return (index % 2 == 0 ? mContent.digits : mContent.binaryGroups)[index / 2] & kNibbleMask;
}

uint8_t VexaAncillaryData_Timecode::GetNibble(uint32_t index) const {
  // Stays 0 if the accessor refuses the index and leaves its output alone.
  uint8_t value = 0;
  if (index % 2 == 0) {
    GetTimeHexValue(index / 2, value, kNibbleMask);
  } else {
    GetBinaryGroupHexValue(index / 2, value, kNibbleMask);
  }
  return value;
}
