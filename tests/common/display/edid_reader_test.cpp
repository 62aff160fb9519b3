#include "vexa/common/display/edid_reader.h"

#include <gmock/gmock.h>

namespace {

// Offers the same vendor data block, not HDMI's, as every occurrence, as bytes that change under a search might.
class EndlessVendorBlocks : public VexaEDIDReader {
 public:
  QazStatus GetEDIDRegister(uint8_t /*block*/, uint8_t reg, uint8_t& value) override {
    value = reg;
    return QAZ_STATUS_SUCCESS;
  }

  QazStatus GetCEA861IndexForDataBlock(uint8_t /*block*/, VEXA_CEA861_DataBlockTag /*tag*/,
                                       VEXA_CEA861_DataBlockExtendedTag /*extendedTag*/, uint8_t /*occurrence*/,
                                       uint8_t& index, uint8_t& length) override {
    index = 4;
    length = 5;
    return QAZ_STATUS_SUCCESS;
  }
};

TEST(EdidReader, TakesNoOtherVendorsBlockForHdmisHoweverManyItMeets) {
  EndlessVendorBlocks reader;
  uint8_t index = 99;
  EXPECT_EQ(reader.GetCEA861IndexForHDMIVendorSpecificDataBlock(1, index), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(index, 0);
}

}  // namespace
