/*
 * Checks the dual link receive and transmit widgets on a simulated board, through the registers
 * they write and the statuses they answer. The fixture maps one widget of each kind onto the same
 * board; a test then hands a picture and a transport to SetConfiguration and compares the ordered
 * write log or the final register values. The input takes its raster from the transport and the
 * output takes it from the picture's format, so the tests pair pictures and wires that differ or
 * leave one of them out. Further tests cover refusals, single fields, failing accesses and
 * register descriptions.
 */
#include "tests/widgets/sdi/sdi_test.h"
#include "vexa/widgets/sdi/dual_link_in_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"

namespace vexa::test {
namespace {

using In = VexaDualLinkInWidget;
using Out = VexaDualLinkOutWidget;

// First register of each block. Rasters, blanking values and the delay follow at + 1 to + 3, and
// the source selectors sit at + 63.
constexpr uint32_t kIn = 2176;
constexpr uint32_t kOut = 2688;

class DualLink : public BoardTest<kFemu> {
 protected:
  static VexaVideoConfiguration Picture(VexaVideoFormat format, VexaVideoColorSpace colorSpace) {
    VexaVideoConfiguration picture(format);
    picture.SetVideoColorSpace(colorSpace);
    return picture;
  }

  // googletest builds the fixture anew for each test, so both widgets are mapped afresh, and a log
  // that is not cleared holds what the test body caused.
  In& in = Map<In>();
  Out& out = Map<Out>();
};

TEST_F(DualLink, RefusesAnInstanceThatTheBoardLacks) {
  EXPECT_EQ(InitializeStatus<In>(4), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(InitializeStatus<Out>(4), QAZ_STATUS_NO_FEATURE);
}

// Each pass restores both control words first, so the bits that a map leaves alone show through.
// In the input word bit 8 is the bypass, bit 30 level B and the low two bits the mapping. In the
// output word these are bit 31, bit 30 and bits 28 and 29, with the picture width 1920 (0x780) at
// the bottom. Map 1 sets the input's bypass and keeps the rest: 0x40000003 becomes 0x40000103.
TEST_F(DualLink, SetsTheBypassMappingAndLevelOfEachMap) {
  // By map from 1 on, starting from level B and mapping 3.
  constexpr uint32_t kWords[][2] = {
      {0x40000103, 0xF0000780}, {0x40000000, 0x40000780}, {0x40000001, 0x50000780}, {0x40000002, 0x60000780},
      {0x40000003, 0x70000780}, {0x00000103, 0xB0000780}, {0x00000001, 0x10000780}, {0x00000002, 0x20000780},
      {0x00000003, 0x30000780}, {0x40000103, 0x70000000}, {0x40000000, 0x40000780}, {0x40000001, 0x50000780},
      {0x40000002, 0x60000780}, {0x40000003, 0x70000780},
  };
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080p_2500);
  VexaSDITransport wire = Wire(VEXA_VideoFormat_1920x1080p_2500);
  for (int32_t map = 1; map <= 14; ++map) {
    SCOPED_TRACE(map);
    board.SetRegister(kIn, 0x40000003);
    board.SetRegister(kOut, 0x70000000);
    wire.SetTransportMap(static_cast<VexaTransportMap>(map));
    EXPECT_EQ(in.SetConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
    // The output refuses map 10 and leaves its word at the 0x70000000 set above, while the input
    // accepts the same map as a bypass.
    EXPECT_EQ(out.SetConfiguration(&picture, &wire), map == 10 ? QAZ_STATUS_UNSUPPORTED : QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kIn), kWords[map - 1][0]);
    EXPECT_EQ(board.Register(kOut), kWords[map - 1][1]);
  }
}

// The picture is 1920 wide and the transport 2048, which shows where the raster comes from: 2048
// is written as the active length, yet the recorded format is the picture's.
TEST_F(DualLink, TheInputTakesItsRasterFromTheTransport) {
  const auto picture = Picture(VEXA_VideoFormat_1920x1080p_2400, VEXA_VideoColorSpace_YUV709);
  const VexaSDITransport wire = Wire(VEXA_VideoFormat_2048x1080p_2400, VEXA_TransportMap_3Ga_444_12Bit);
  EXPECT_EQ(in.SetConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kIn, 0, 0x100, 8), Write(kIn, 2, 0x3, 0), Write(kIn, 1, 0x10, 4),
                                       Write(kIn + 1, 2048, 0xFFF, 0), Write(kIn + 1, 5500, 0xFFF0000, 16),
                                       Write(kIn, 0, 0x40000000, 30), Write(0x20040, 27)));
  // The line length field has 12 bits, so 5500 loses its bit 12 and reads back as 5500 - 4096 =
  // 1404.
  EXPECT_EQ(Get(in, &In::GetOutputLineLength), 5500u - 4096);
  EXPECT_EQ(Get(Map<In>(), &In::GetVideoFormat), VEXA_VideoFormat_1920x1080p_2400);
}

TEST_F(DualLink, AsksTheCallersOwnTransport) {
  const AskedConfiguration picture(VEXA_VideoFormat_1920x1080p_2400);
  const AskedTransport wire(VEXA_VideoFormat_2048x1080p_2400, VEXA_TransportMap_3Ga_444_12Bit, VEXA_TransportLink_1);
  EXPECT_EQ(in.SetConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(wire.asked, ElementsAre("map", "width", "active"));
  // The transport that would stand in for a missing one is built all the same; the format is then stored.
  EXPECT_THAT(picture.asked, ElementsAre("format", "format"));

  // The lists grow from call to call, so they are emptied before the output is tried.
  wire.asked.clear();
  picture.asked.clear();
  EXPECT_EQ(out.SetConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(wire.asked, ElementsAre("map"));
  EXPECT_THAT(picture.asked, ElementsAre("format", "format", "format"));
}

TEST_F(DualLink, TheInputAsksItsTransportWholeBeforeItRefuses) {
  const AskedConfiguration picture(VEXA_VideoFormat_1920x1080p_2400);
  const AskedTransport sixG(VEXA_VideoFormat_3840x2160p_2400_SID, VEXA_TransportMap_6G_Mode1, VEXA_TransportLink_1);
  const AskedTransport wire(VEXA_VideoFormat_1920x1080p_2400, VEXA_TransportMap_3Ga_HighRate, VEXA_TransportLink_1);
  // The first tuple spells out the type that the braced second one takes. The second case has a
  // usable map but no picture.
  for (const auto& [configuration, transport, result] :
       {std::tuple{&picture, &sixG, QAZ_STATUS_UNSUPPORTED}, {nullptr, &wire, QAZ_STATUS_NULL}}) {
    EXPECT_EQ(in.SetConfiguration(configuration, transport), result);
    EXPECT_THAT(transport->asked, ElementsAre("map", "width", "active"));
  }
  EXPECT_THAT(board.Log(), IsEmpty());
}

// Total lines (1125) and the first active line (42) share register + 1, and 3Gb sets level B. An
// unknown colour space is blanked with 0x1000 and 0x8000, not with zeros.
TEST_F(DualLink, TheOutputTakesItsRasterFromTheFormat) {
  const auto picture = Picture(VEXA_VideoFormat_1920x1080p_5000, VEXA_VideoColorSpace_Unknown);
  const VexaSDITransport wire = Wire(VEXA_VideoFormat_1920x1080p_5000, VEXA_TransportMap_3Gb_HighRate);
  EXPECT_EQ(out.SetConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(
      board.Log(),
      ElementsAre(Write(kOut, 0, 0x80000000, 31), Write(kOut, 0, 0x30000000, 28), Write(kOut + 1, 1125, 0x7FF, 0),
                  Write(kOut + 1, 42, 0x7FF0000, 16), Write(kOut, 1920, 0xFFF, 0), Write(kOut, 1, 0x40000000, 30),
                  Write(kOut + 3, 0x1000, 0xFFFF0000, 16), Write(kOut + 3, 0x8000, 0xFFFF, 0), Write(0x20140, 33)));
}

TEST_F(DualLink, TheOutputBlanksRgbAndXyzWithZeros) {
  for (const auto colorSpace : {VEXA_VideoColorSpace_RGB, VEXA_VideoColorSpace_XYZ}) {
    // Puts 0x10008000 back, so that the zeros of the RGB pass cannot satisfy the XYZ pass.
    EXPECT_EQ(out.InitializeHardware(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kOut + 3), 0x10008000u);
    const auto picture = Picture(VEXA_VideoFormat_1920x1080p_2400, colorSpace);
    EXPECT_EQ(out.SetConfiguration(&picture, nullptr), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kOut + 3), 0u);
  }
}

TEST_F(DualLink, RefusesBeforeItWrites) {
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080p_2400);
  const VexaSDITransport sixG = Wire(VEXA_VideoFormat_3840x2160p_2400_SID, VEXA_TransportMap_6G_Mode1);
  VexaSDITransport wire = Wire(VEXA_VideoFormat_1920x1080p_2400);
  EXPECT_EQ(in.SetConfiguration(nullptr, nullptr), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(in.SetConfiguration(&picture, &sixG), QAZ_STATUS_UNSUPPORTED);
  // An unusable map outranks a missing picture: the same null picture gives UNSUPPORTED with the
  // 6G map and NULL with a map that is accepted.
  EXPECT_EQ(out.SetConfiguration(nullptr, &sixG), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(in.SetConfiguration(nullptr, &wire), QAZ_STATUS_NULL);
  EXPECT_EQ(out.SetConfiguration(nullptr, &wire), QAZ_STATUS_NULL);
  wire.SetVideoPixelRate(VEXA_PixelRate_Unknown);
  EXPECT_EQ(in.SetConfiguration(&picture, &wire), QAZ_STATUS_FAIL);

  EXPECT_EQ(in.Set3GLevelSelect(VEXA_SDIIO3GLevel_Invalid), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(in.SetChromaType({}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(out.SetMappingType({}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(out.SetVideoSource(static_cast<VexaVideoSource>(241)), QAZ_STATUS_RANGE);
  // The log runs from the start of the test, so this covers the refused setters as well as the
  // configurations.
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(DualLink, WritesSingleFields) {
  EXPECT_EQ(in.Reset(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(out.SetBlankV(true), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(kIn, 1, 0x10000000, 28), Write(kIn, 0, 0x10000000, 28), Write(kOut, 1, 0x10000, 16)));
  EXPECT_EQ(Get(in, &In::GetResetState), VEXA_DualLinkInResetState_Idle);

  ExpectField(board, in, &In::SetMappingType, &In::GetMappingType, VEXA_DualLinkMappingType_4224_12Bit,
              Write(kIn, 3, 0x3, 0));
  ExpectField(board, in, &In::SetBlankingLumaValue, &In::GetBlankingLumaValue, 7, Write(kIn + 2, 7, 0xFFFF0000, 16));
  ExpectField(board, in, &In::SetBlankingRGBValue, &In::GetBlankingRGBValue, 8, Write(kIn + 3, 8, 0xFFFF, 0));
  ExpectField(board, in, &In::SetBlankingAlphaValue, &In::GetBlankingAlphaValue, 9, Write(kIn + 3, 9, 0xFFFF0000, 16));
  // Both links select their source in one register, link A in bits 0 to 7 and link B in bits 16 to
  // 23, so each write needs its mask to spare the other.
  ExpectField(board, in, &In::SetVideoSourceLinkA, &In::GetVideoSourceLinkA, VEXA_VideoSource_SDIIn5,
              Write(kIn + 63, 64, 0xFF, 0));
  ExpectField(board, in, &In::SetVideoSourceLinkB, &In::GetVideoSourceLinkB, VEXA_VideoSource_SDIIn5,
              Write(kIn + 63, 64, 0xFF0000, 16));
  ExpectField(board, out, &Out::SetLimitEnable, &Out::GetLimitEnable, true, Write(kOut, 1, 0x1000, 12));
  ExpectField(board, out, &Out::SetRGBDelay, &Out::GetRGBDelay, 2048, Write(kOut + 2, 2048, 0xFFF, 0));
  ExpectField(board, out, &Out::SetVideoSource, &Out::GetVideoSource, VEXA_VideoSource_SDIIn5,
              Write(kOut + 63, 64, 0xFF, 0));
  ExpectField(board, out, &Out::SetVideoSelect, &Out::GetVideoSelect, 0xA5, Write(kOut + 63, 0xA5, 0xFF, 0));
  ExpectField(board, out, &Out::SetTotalLines, &Out::GetTotalLines, 1125, Write(kOut + 1, 1125, 0x7FF, 0));
  ExpectField(board, out, &Out::SetF1ActiveStart, &Out::GetF1ActiveStart, 21, Write(kOut + 1, 21, 0x7FF0000, 16));
}

TEST_F(DualLink, ReportsEveryFailedAccess) {
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080p_5000);
  const VexaSDITransport wire = Wire(VEXA_VideoFormat_1920x1080p_5000, VEXA_TransportMap_DualLink_HighRate);
  // A write answered 1 is no failure: the call goes on and answers with the last write, the recorded format.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return in.SetConfiguration(&picture, &wire); }),
              ElementsAre(2, 2, 2, 2, 2, 2, 1));
  // There is one entry for each write: nine here and seven for the input, as many as the two
  // raster tests log.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return out.SetConfiguration(&picture, &wire); }),
              ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 1));

  auto format = VEXA_VideoFormat_1920x1080p_5000;
  ExpectEveryFailureReported([&] { return out.GetVideoFormat(format); }, StatusOne::kPassesOn);
  EXPECT_EQ(format, VEXA_VideoFormat_Unknown);
}

// Reset normally writes 1 and then 0 to bit 28. Here the first write is answered with 1, so the
// second is not sent and the 1 is returned, unlike SetConfiguration, which goes on.
TEST_F(DualLink, TheInputEndsAResetAtAnyStatusButSuccess) {
  board.FailWrites(kIn, sim::Failure::Status(QazStatus(1)));
  const size_t start = board.MessageCount();
  EXPECT_EQ(in.Reset(), 1);
  EXPECT_EQ(board.MessageCount() - start, 1u);
}

TEST_F(DualLink, DescribesItsRegisters) {
  EXPECT_EQ(in.GetNumberOfRegisters(), 6u);
  EXPECT_EQ(out.GetNumberOfRegisters(), 6u);
  EXPECT_EQ(Layout(in, "LineLength"), "1: APLength[0:11] LineLength[16:27]");
  EXPECT_EQ(Layout(out, "ExtMode"), "2: RGBDelay[0:11]{5=Min,2048=Max}");
  EXPECT_THAT(Layout(out, "DualLinkOut InputSelect"), HasSubstr(",64=SDI In 5,"));
}

}  // namespace
}  // namespace vexa::test
