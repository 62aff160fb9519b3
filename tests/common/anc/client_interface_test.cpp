// Written only from the interfaces that a client of the packets is given: the constructors from a pointer convert.
#include <gtest/gtest.h>

#include <tuple>

#include "vexa/common/anc/ancillary_data_cea608_vanc.h"

namespace {

VexaAncillaryData_Cea608_Vanc Caption(const VexaAncillaryData_Cea608_Vanc* packet) { return packet; }
VexaAncillaryData_Cea608_Vanc Received(const VexaAncillaryData* packet) { return packet; }

TEST(AncillaryClient, TurnsPointersIntoPacketsWithoutNamingTheClass) {
  VexaAncillaryData_Cea608_Vanc original;
  ASSERT_EQ(original.SetLine(1, 21), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(original.SetCEA608Characters('H', 'i'), QAZ_STATUS_SUCCESS);

  const VexaAncillaryData_Cea608_Vanc copy = Caption(&original);
  uint8_t field = 0;
  uint8_t line = 0;
  uint8_t first = 0;
  uint8_t second = 0;
  bool valid = false;
  ASSERT_EQ(copy.GetLine(field, line), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(copy.GetCEA608Characters(first, second, valid), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(field, line, first, second), std::tuple(1, 21, 'H', 'i'));

  ASSERT_EQ(original.GeneratePayloadData(), QAZ_STATUS_SUCCESS);
  VexaAncillaryData_Cea608_Vanc parsed = Received(&original);
  ASSERT_EQ(parsed.ParsePayloadData(), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(parsed.GetLine(field, line), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(field, line), std::pair(uint8_t{1}, uint8_t{21}));

  const VexaAncillaryData_Cea608 pair = static_cast<const VexaAncillaryData_Cea608*>(&original);
  ASSERT_EQ(pair.GetCEA608Bytes(first, second, valid), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(first, 0xC8);
}

}  // namespace
