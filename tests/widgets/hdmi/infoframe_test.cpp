/*
 * Checks the bytes of InfoFrames: where each AVI code lands, how long a payload may be, and that
 * the checksum fits.
 */
#include "vexa/widgets/hdmi/infoframe.h"

#include "tests/widgets/hdmi/hdmi_output_test.h"

namespace vexa::test {
namespace {

using hdmi::AviContent;

std::vector<uint8_t> BytesOf(const hdmi::InfoFrame& frame) { return {frame.Bytes().begin(), frame.Bytes().end()}; }

TEST(InfoFrame, PutsEachAviCodeInItsPlace) {
  const AviContent content{.encoding = AviContent::kYCbCr420,
                           .colorimetry = AviContent::kExtendedColorimetry,
                           .extendedColorimetry = AviContent::kBt2020,
                           .aspect = AviContent::k4x3,
                           .rgbRange = AviContent::kFullRange,
                           .vic = 97,
                           .pixelsTwice = true};
  // 0x82, version 2 and length 13 form the header, and 0x6D is the checksum: the 17 bytes add up
  // to 768, which is 3 * 256. 0xD8 joins colorimetry 0xC0, aspect 0x10 and a fixed 8.
  EXPECT_THAT(BytesOf(hdmi::AviInfoFrame(content)),
              ElementsAre(0x82, 2, 13, 0x6D, 0x60, 0xD8, 0x68, 97, 1, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST(InfoFrame, CutsAnOverlongPayload) {
  const auto bytes = BytesOf({hdmi::InfoFrameType::kDynamicRange, 1, std::vector<uint8_t>(40, 0xEE)});
  // 3 header bytes, a checksum and 27 of the 40 payload bytes make 31; length and checksum
  // describe the cut frame.
  ASSERT_EQ(bytes.size(), 31u);
  EXPECT_EQ(bytes[2], 27);
  EXPECT_THAT(bytes, SumsToZero());
}

}  // namespace
}  // namespace vexa::test
