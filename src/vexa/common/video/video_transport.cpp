/*
 * Holds a standard, a frame rate and a pixel rate, and derives the signal's geometry from them on
 * request. Line numbers come from VexaVideoStandardInfo and rate fractions from
 * VexaVideoFormatInfo; no result is cached, so a setter affects the next getter at once.
 * SetDefaultFormat replaces all three values together, while the setters change one each and do
 * not compare it with the others. Blanking limits are not in the tables: they are found by
 * stepping one line from an active range, wrapping at the frame's end.
 */
#include "vexa/common/video/video_transport.h"

#include "vexa/common/assign.h"
#include "vexa/common/state_words.h"
#include "vexa/common/table.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/common/video/video_standard_info.h"

using vexa::Assign;
using vexa::AssignIfListed;
using vexa::IsOneOf;

namespace {

using FormatInfo = VexaVideoFormatInfo;
using StandardInfo = VexaVideoStandardInfo;

// C++ division truncates towards zero, so -1 % 1125 is -1. Adding the count turns that into 1124,
// which keeps the result in 0 to count - 1. A count of 0, as an invalid standard gives, returns 0
// instead of dividing by it.
uint32_t FlooredRemainder(int64_t value, uint32_t count) {
  if (count == 0) return 0;
  // The 64-bit value keeps this division signed. With a 32-bit value the unsigned count would win
  // the conversion, and -1 would be taken as 4294967295.
  const int64_t remainder = value % count;
  return static_cast<uint32_t>(remainder < 0 ? remainder + count : remainder);
}

}  // namespace

VexaVideoTransport::VexaVideoTransport(VexaVideoFormat format) { VexaVideoTransport::SetDefaultFormat(format); }

// Stores the arguments as given, without the AssignIfListed step of the setters.
VexaVideoTransport::VexaVideoTransport(VexaVideoStandard standard, VexaVideoRate frameRate, VexaPixelRate pixelRate)
    : mVideoStandard(standard), mVideoFrameRate(frameRate), mVideoPixelRate(pixelRate) {}

// With a null configuration or a failed query, the body sets none of the three members. A query
// that succeeds with Unknown still ends in the default format.
VexaVideoTransport::VexaVideoTransport(const VexaVideoConfiguration* configuration) {
  VexaVideoFormat format{};
  if (configuration && QazSucceeded(configuration->GetVideoFormat(format)))
    VexaVideoTransport::SetDefaultFormat(format);
}

VexaVideoTransport::VexaVideoTransport(const VexaVideoConfiguration& configuration)
    : VexaVideoTransport(&configuration) {}

bool VexaVideoTransport::operator==(const VexaVideoTransport& other) const {
  return mVideoStandard == other.mVideoStandard && mVideoFrameRate == other.mVideoFrameRate &&
         mVideoPixelRate == other.mVideoPixelRate;
}

// Saving and restoring share this one list, so both see the members in the same order; reordering
// it changes the meaning of state already saved. The auto parameter accepts a const object for
// saving and a mutable one for restoring, and std::tie holds references, so writes reach the
// members. Because the return type is deduced, this definition must stay above its callers.
auto VexaVideoTransport::Words(auto& self) {
  return std::tie(self.mVideoStandard, self.mVideoFrameRate, self.mVideoPixelRate);
}

uint32_t VexaVideoTransport::GetStateSize() const { return kStateSize; }

uint32_t VexaVideoTransport::SaveState(uint32_t index) const { return vexa::SaveWord(Words(*this), index); }

void VexaVideoTransport::RestoreState(uint32_t index, uint32_t value) { vexa::RestoreWord(Words(*this), index, value); }

// Unknown is replaced by 1920x1080i at 29.97, so the three values are always looked up from a
// named format.
void VexaVideoTransport::SetDefaultFormat(VexaVideoFormat format) {
  if (format == VEXA_VideoFormat_Unknown) format = VEXA_VideoFormat_1920x1080i_2997;
  mVideoStandard = FormatInfo::GetVideoStandard(format);
  mVideoFrameRate = FormatInfo::GetFrameRate(format);
  mVideoPixelRate = FormatInfo::GetPixelRate(format);
}

// Leaves both rates alone. The caller must choose a combination that fits, because the total width
// depends on all three values.
QazStatus VexaVideoTransport::SetVideoStandard(VexaVideoStandard standard) {
  return AssignIfListed(mVideoStandard, standard, kVexaVideoStandardCount);
}

QazStatus VexaVideoTransport::GetVideoStandard(VexaVideoStandard& standard) const {
  return Assign(standard, mVideoStandard);
}

QazStatus VexaVideoTransport::SetVideoFrameRate(VexaVideoRate rate) {
  return AssignIfListed(mVideoFrameRate, rate, kVexaVideoRateCount);
}

QazStatus VexaVideoTransport::GetVideoFrameRate(VexaVideoRate& rate) const { return Assign(rate, mVideoFrameRate); }

QazStatus VexaVideoTransport::SetVideoPixelRate(VexaPixelRate rate) {
  return AssignIfListed(mVideoPixelRate, rate, kVexaPixelRateCount);
}

QazStatus VexaVideoTransport::GetVideoPixelRate(VexaPixelRate& rate) const { return Assign(rate, mVideoPixelRate); }

// Takes the clock as an argument, so the width can be asked for at a rate other than the stored
// one: 1080i at 25 frames per second has 2640 samples at 74.25 MHz and 5280 at 148.5 MHz. When no
// width can be computed it fails and leaves the output untouched.
QazStatus VexaVideoTransport::GetWidthAt(VexaPixelRate pixelRate, uint32_t& width) const {
  const uint32_t total = StandardInfo::GetTotalWidth(mVideoStandard, mVideoFrameRate, pixelRate);
  return total == 0 ? QAZ_STATUS_FAIL : Assign(width, total);
}

QazStatus VexaVideoTransport::GetVideoWidth(uint32_t& width) const { return GetWidthAt(mVideoPixelRate, width); }

QazStatus VexaVideoTransport::GetActiveWidth(uint32_t& width) const {
  return Assign(width, StandardInfo::GetActiveWidth(mVideoStandard));
}

// Includes blanking, unlike GetActiveHeight: 1125 against 1080 for 1080i.
QazStatus VexaVideoTransport::GetVideoHeight(uint32_t& height) const {
  return Assign(height, StandardInfo::GetTotalHeight(mVideoStandard));
}

QazStatus VexaVideoTransport::GetActiveHeight(uint32_t& height) const {
  return Assign(height, StandardInfo::GetActiveHeight(mVideoStandard));
}

QazStatus VexaVideoTransport::GetField1ActiveLineStart(uint32_t& line) const {
  return Assign(line, StandardInfo::GetField1ActiveLineStart(mVideoStandard));
}

QazStatus VexaVideoTransport::GetField1ActiveLineEnd(uint32_t& line) const {
  return Assign(line, StandardInfo::GetField1ActiveLineEnd(mVideoStandard));
}

QazStatus VexaVideoTransport::GetField2ActiveLineStart(uint32_t& line) const {
  return Assign(line, StandardInfo::GetField2ActiveLineStart(mVideoStandard));
}

QazStatus VexaVideoTransport::GetField2ActiveLineEnd(uint32_t& line) const {
  return Assign(line, StandardInfo::GetField2ActiveLineEnd(mVideoStandard));
}

QazStatus VexaVideoTransport::GetField1BlankLineStart(uint32_t& line) const {
  const uint32_t lastActive = StandardInfo::IsTransportProgressive(mVideoStandard)
                                  ? StandardInfo::GetField1ActiveLineEnd(mVideoStandard)
                                  : StandardInfo::GetField2ActiveLineEnd(mVideoStandard);
  return Assign(line, OffsetLine(lastActive, 1));
}

// For 1080i this is 20 while the start is 1124, so the range can run over the end of the frame.
// Callers must not expect start <= end.
QazStatus VexaVideoTransport::GetField1BlankLineEnd(uint32_t& line) const {
  return Assign(line, OffsetLine(StandardInfo::GetField1ActiveLineStart(mVideoStandard), -1));
}

// Covers the gap between the two active ranges, 561 to 583 for 1080i. Progressive signals have no
// second field and give 0 for both limits.
QazStatus VexaVideoTransport::GetField2BlankLineStart(uint32_t& line) const {
  return Assign(line, StandardInfo::IsTransportProgressive(mVideoStandard)
                          ? 0
                          : OffsetLine(StandardInfo::GetField1ActiveLineEnd(mVideoStandard), 1));
}

QazStatus VexaVideoTransport::GetField2BlankLineEnd(uint32_t& line) const {
  return Assign(line, StandardInfo::IsTransportProgressive(mVideoStandard)
                          ? 0
                          : OffsetLine(StandardInfo::GetField2ActiveLineStart(mVideoStandard), -1));
}

QazStatus VexaVideoTransport::GetFIDTransitionLineHigh(uint32_t& line) const {
  return Assign(line, StandardInfo::GetFIDTransitionLineHigh(mVideoStandard));
}

QazStatus VexaVideoTransport::GetFIDTransitionLineLow(uint32_t& line) const {
  return Assign(line, StandardInfo::GetFIDTransitionLineLow(mVideoStandard));
}

QazStatus VexaVideoTransport::GetField1PayloadIDLine(uint32_t& line) const {
  return Assign(line, StandardInfo::GetField1PayloadIDLine(mVideoStandard));
}

QazStatus VexaVideoTransport::GetField2PayloadIDLine(uint32_t& line) const {
  return Assign(line, StandardInfo::GetField2PayloadIDLine(mVideoStandard));
}

QazStatus VexaVideoTransport::GetAlignmentLine(uint32_t& line) const {
  return Assign(line, StandardInfo::GetAlignmentLine(mVideoStandard));
}

QazStatus VexaVideoTransport::GetField1SwitchingLine(uint32_t& line) const {
  return Assign(line, StandardInfo::GetField1SwitchingLine(mVideoStandard));
}

QazStatus VexaVideoTransport::GetField2SwitchingLine(uint32_t& line) const {
  return Assign(line, StandardInfo::GetField2SwitchingLine(mVideoStandard));
}

QazStatus VexaVideoTransport::GetVideoScan(VexaVideoScan& scan) const {
  return Assign(scan, StandardInfo::GetTransportVideoScan(mVideoStandard));
}

// Frames per second are this scale divided by GetVideoFrameRateDuration; the pixel rate pair works
// the same way in hertz.
uint32_t VexaVideoTransport::GetVideoFrameRateScale() const { return FormatInfo::GetVideoRateScale(mVideoFrameRate); }

uint32_t VexaVideoTransport::GetVideoFrameRateDuration() const {
  return FormatInfo::GetVideoRateDuration(mVideoFrameRate);
}

uint64_t VexaVideoTransport::GetVideoPixelRateScale() const { return FormatInfo::GetPixelRateScale(mVideoPixelRate); }

uint64_t VexaVideoTransport::GetVideoPixelRateDuration() const {
  return FormatInfo::GetPixelRateDuration(mVideoPixelRate);
}

bool VexaVideoTransport::IsProgressive() const { return StandardInfo::IsTransportProgressive(mVideoStandard); }

// To find an interlaced signal with the top field first, test IsProgressive as well. With an
// unknown scan all three tests are false.
bool VexaVideoTransport::IsTopFieldFirst() const { return StandardInfo::IsTransportTopFieldFirst(mVideoStandard); }

bool VexaVideoTransport::IsBottomFieldFirst() const {
  return StandardInfo::IsTransportBottomFieldFirst(mVideoStandard);
}

// Judges by the stored clock alone, not by the standard.
bool VexaVideoTransport::IsVideoPixelRateSD() const {
  return IsOneOf(mVideoPixelRate, VEXA_PixelRate_1350, VEXA_PixelRate_2700);
}

bool VexaVideoTransport::IsVideoPixelRateHD() const {
  return IsOneOf(mVideoPixelRate, VEXA_PixelRate_7417, VEXA_PixelRate_7425);
}

// The 297 MHz pair and Unknown fall in none of the SD, HD and 3G groups.
bool VexaVideoTransport::IsVideoPixelRate3G() const {
  return IsOneOf(mVideoPixelRate, VEXA_PixelRate_14835, VEXA_PixelRate_14850);
}

uint32_t VexaVideoTransport::OffsetLine(uint32_t line, int32_t offset) const {
  return ModuloLines(static_cast<int32_t>(line + offset), StandardInfo::GetTotalHeight(mVideoStandard));
}

// Lines count from 1, so the value is shifted to 0 for the remainder and back again: 0 becomes
// 1125 and 1126 becomes 1 on a total of 1125. Widening first keeps the subtraction from
// overflowing at the lowest int32_t. A total of 0 gives 1.
uint32_t VexaVideoTransport::ModuloLines(int32_t line, uint32_t total) {
  return FlooredRemainder(int64_t{line} - 1, total) + 1;
}

// Positions count from 0, so no shift is needed: with a count of 2200, -1 becomes 2199 and 2200
// becomes 0.
uint32_t VexaVideoTransport::ModuloPos(int32_t position, uint32_t count) { return FlooredRemainder(position, count); }
