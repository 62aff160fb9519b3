// Written only from the interfaces that a client of the packets is given: the constructors from a pointer convert.
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <type_traits>

#include "qaz/time_base.h"
#include "vexa/common/anc/ancillary_data_cea608_line21.h"
#include "vexa/common/anc/ancillary_data_cea608_vanc.h"
#include "vexa/common/anc/ancillary_data_timecode_vitc.h"

namespace {

// The return converts the pointer through a constructor, so this line stops compiling if that
// constructor becomes explicit.
VexaAncillaryData_Cea608_Vanc Caption(const VexaAncillaryData_Cea608_Vanc* packet) { return packet; }
// Converts from a pointer to the base class. The result has to be parsed before its field and line
// are read.
VexaAncillaryData_Cea608_Vanc Received(const VexaAncillaryData* packet) { return packet; }

TEST(AncillaryClient, TurnsPointersIntoPacketsWithoutNamingTheClass) {
  VexaAncillaryData_Cea608_Vanc original;
  ASSERT_EQ(original.SetLine(1, 21), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(original.SetCEA608Characters('H', 'i'), QAZ_STATUS_SUCCESS);

  // No payload has been generated yet, so the line and the characters can reach the copy just
  // through the fields of the packet.
  const VexaAncillaryData_Cea608_Vanc copy = Caption(&original);
  uint8_t field = 0;
  uint8_t line = 0;
  uint8_t first = 0;
  uint8_t second = 0;
  bool valid = false;
  ASSERT_EQ(copy.GetLine(field, line), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(copy.GetCEA608Characters(first, second, valid), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(field, line, first, second), std::tuple(1, 21, 'H', 'i'));

  // Has to come before the conversion below, because the parse reads the payload, and one that was
  // not generated would be too short.
  ASSERT_EQ(original.GeneratePayloadData(), QAZ_STATUS_SUCCESS);
  VexaAncillaryData_Cea608_Vanc parsed = Received(&original);
  ASSERT_EQ(parsed.ParsePayloadData(), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(parsed.GetLine(field, line), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(field, line), std::pair(uint8_t{1}, uint8_t{21}));

  const VexaAncillaryData_Cea608 pair = static_cast<const VexaAncillaryData_Cea608*>(&original);
  ASSERT_EQ(pair.GetCEA608Bytes(first, second, valid), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(first, 0xC8);
}

// The helpers of the packet kinds are plain members of their packets, taken as a client declares them; the
// recognisers are static.
using Line21 = VexaAncillaryData_Cea608_Line21;
using Vitc = VexaAncillaryData_Timecode_VITC;
using TimeCode = VexaAncillaryData_Timecode;
// This and the constants below compile just when the member has exactly the given signature and is
// neither static nor const. Nothing is called through them, so a changed declaration shows up as a
// compile error and not as a failed test. The attribute prevents warnings about constants that are
// not read.
[[maybe_unused]] VexaAncillaryData_Timecode_Format (TimeCode::*const kFormatOf)(const QazTimeBase&) =
    &TimeCode::GetTimecodeFormatFromTimeBase;
[[maybe_unused]] uint8_t* (Line21::*const kEncodeCharacter)(uint8_t*, uint8_t) = &Line21::EncodeCharacter;
[[maybe_unused]] uint8_t* (Line21::*const kEncodeTransition)(uint8_t*, uint8_t, uint8_t) = &Line21::EncodeTransition;
[[maybe_unused]] uint8_t* (Line21::*const kCheckDecodeClock)(uint8_t*, bool&) = &Line21::CheckDecodeClock;
[[maybe_unused]] QazStatus (Line21::*const kDecodeCharacters)(const uint8_t*, uint8_t&,
                                                              uint8_t&) = &Line21::DecodeCharacters;
[[maybe_unused]] bool (Vitc::*const kEncodeLine)(uint8_t*) = &Vitc::EncodeLine;
[[maybe_unused]] bool (Vitc::*const kLevel)(uint32_t, const uint8_t*) = &Vitc::getVITCLevel;
[[maybe_unused]] void (Vitc::*const kAddToCrc)(bool, uint8_t&) = &Vitc::addToCRC;
// The position is a reference here and in the two transitions below, so they can move it on, while
// DoVITCPixel takes it by value.
[[maybe_unused]] void (Vitc::*const kBitPair)(uint8_t*, uint32_t&, bool, bool, bool) = &Vitc::DoVITCBitPair;
[[maybe_unused]] void (Vitc::*const kNormal)(uint8_t*, uint32_t&, bool, bool) = &Vitc::DoNormalTransition;
[[maybe_unused]] void (Vitc::*const kHalf)(uint8_t*, uint32_t&, bool, bool) = &Vitc::DoHalfTransition;
[[maybe_unused]] void (Vitc::*const kPixel)(uint8_t*, uint32_t, uint8_t) = &Vitc::DoVITCPixel;
// The address of a static member is an ordinary function pointer, so the trait is false. It would
// be true if the recogniser needed a packet to be called on.
static_assert(!std::is_member_function_pointer_v<decltype(&Line21::RecognizeThisAncillaryData)>);
static_assert(!std::is_member_function_pointer_v<decltype(&Vitc::RecognizeThisAncillaryData)>);

TEST(AncillaryClient, DrawsAndReadsLinesThroughThePacketsHelpers) {
  Line21 caption;
  std::array<uint8_t, 720> line{};
  // Draws the rise from low to high and returns the place after its three samples, where the next
  // part of a line can follow.
  EXPECT_EQ(caption.EncodeTransition(line.data(), 0, 1), line.data() + 3);
  EXPECT_EQ(std::tuple(line[0], line[1], line[2]), std::tuple(36, 71, 106));

  Vitc timeCode;
  uint32_t sample = 4;
  // Starts at sample 4, clear of the three drawn before, and moves the position on by four through
  // the reference.
  timeCode.DoNormalTransition(line.data(), sample, false, true);
  EXPECT_EQ(sample, 8u);
  // The transition still reads low at its first sample and high at its third.
  EXPECT_TRUE(timeCode.getVITCLevel(6, line.data()));
  EXPECT_FALSE(timeCode.getVITCLevel(4, line.data()));
}

}  // namespace
