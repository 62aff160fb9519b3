/*
 * Checks how transports turn a format, or an explicit standard and rates, into raster lines,
 * clocks and link layout. VexaVideoTransport covers the picture timing, VexaInternalTransport adds
 * an internal pixel rate, and VexaSDITransport adds a map and link that are adapted together with
 * the timing. Most tests feed tables of enumeration values through the constructors and compare
 * getters or saved words. The last ones override virtual predicates to show which answers the base
 * code depends on.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/value_of.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"

namespace {

using vexa::test::ValueOf;
using Transport = VexaVideoTransport;
using Numbers = std::vector<uint32_t>;

// Calls the getters in the order given, so expected numbers must be listed in that same order.
// Only getters that write a uint32_t fit the parameter type, which is why GetVideoScan goes to
// ValueOf directly.
Numbers Read(const Transport& transport, std::initializer_list<QazStatus (Transport::*)(uint32_t&) const> getters) {
  Numbers numbers;
  for (const auto getter : getters) numbers.push_back(ValueOf(transport, getter));
  return numbers;
}

Numbers Blanking(const Transport& transport) {
  return Read(transport, {&Transport::GetField1BlankLineStart, &Transport::GetField1BlankLineEnd,
                          &Transport::GetField2BlankLineStart, &Transport::GetField2BlankLineEnd});
}

TEST(VideoTransport, DescribesTheRasterOfItsFormat) {
  const Transport hd(VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_EQ(Read(hd, {&Transport::GetVideoWidth, &Transport::GetActiveWidth, &Transport::GetVideoHeight,
                      &Transport::GetActiveHeight}),
            (Numbers{2200, 1920, 1125, 1080}));
  EXPECT_EQ(Read(hd, {&Transport::GetField1ActiveLineStart, &Transport::GetField1ActiveLineEnd,
                      &Transport::GetField2ActiveLineStart, &Transport::GetField2ActiveLineEnd}),
            (Numbers{21, 560, 584, 1123}));
  EXPECT_EQ(hd.GetVideoFrameRateScale(), 30000u);
  EXPECT_EQ(hd.GetVideoFrameRateDuration(), 1001u);
  // The clock is the whole raster times the frame rate: 2200 x 1125 x 30000 = 74,250,000,000, over
  // the same duration of 1001.
  EXPECT_EQ(hd.GetVideoPixelRateScale(), 74'250'000'000u);
  EXPECT_EQ(hd.GetVideoPixelRateDuration(), 1001u);

  const Transport sd(VEXA_VideoFormat_720x486i_2997);
  EXPECT_EQ(
      Read(sd, {&Transport::GetFIDTransitionLineHigh, &Transport::GetFIDTransitionLineLow,
                &Transport::GetField1PayloadIDLine, &Transport::GetField2PayloadIDLine, &Transport::GetAlignmentLine,
                &Transport::GetField1SwitchingLine, &Transport::GetField2SwitchingLine}),
      (Numbers{266, 4, 13, 276, 4, 10, 273}));
  EXPECT_EQ(ValueOf(sd, &Transport::GetVideoScan), VEXA_VideoScan_BottomFieldFirst);
  EXPECT_TRUE(sd.IsBottomFieldFirst());
  EXPECT_FALSE(sd.IsTopFieldFirst());
  // Top field first does not imply interlaced, as a progressive transport answers true as well.
  EXPECT_TRUE(Transport(VEXA_VideoFormat_1920x1080p_5000).IsTopFieldFirst());
}

TEST(VideoTransport, BlankingWrapsAroundTheFrame) {
  // Blanking is what the active lines leave over. With fields at 21 to 560 and 584 to 1123 of 1125
  // lines, the first interval starts at 1124 and wraps round to 20, and the second fills 561 to
  // 583.
  EXPECT_EQ(Blanking(Transport(VEXA_VideoFormat_1920x1080i_2997)), (Numbers{1124, 20, 561, 583}));
  EXPECT_EQ(Blanking(Transport(VEXA_VideoFormat_720x486i_2997)), (Numbers{1, 19, 264, 282}));
  // A progressive frame has a single interval, and the field 2 numbers are 0.
  EXPECT_EQ(Blanking(Transport(VEXA_VideoFormat_1920x1080p_5000)), (Numbers{1122, 41, 0, 0}));
  // Without a standard there are no lines to count, and the ones match what ModuloLines gives for
  // a total of 0.
  EXPECT_EQ(Blanking(Transport()), (Numbers{1, 1, 1, 1}));
}

TEST(VideoTransport, LineArithmeticIsFloored) {
  // Lines count from 1 to the total, so 0 means the last line of the previous frame. Positions,
  // handled by ModuloPos, count from 0 to the total less one.
  EXPECT_EQ(Transport::ModuloLines(0, 1125), 1125u);
  EXPECT_EQ(Transport::ModuloLines(1126, 1125), 1u);
  EXPECT_EQ(Transport::ModuloLines(5, 0), 1u);
  // The remainder operator of C++ would give -8 here, and flooring turns that into 2. The smallest
  // int32_t also has no positive counterpart, so the sign cannot simply be flipped first.
  EXPECT_EQ(Transport::ModuloLines(INT32_MIN, 10), 2u);
  EXPECT_EQ(Transport::ModuloPos(-1, 10), 9u);
  EXPECT_EQ(Transport::ModuloPos(-10, 10), 0u);
  EXPECT_EQ(Transport::ModuloPos(7, 0), 0u);
  EXPECT_EQ(Transport(VEXA_VideoFormat_1920x1080p_5000).OffsetLine(1, -2), 1124u);
}

TEST(VideoTransport, TellsTheUnknownFormatFromNoConfiguration) {
  // The unknown format and a default configuration both select this 1080i timing. A null pointer
  // or the out-of-range format 254 instead leaves a transport equal to a default-constructed one.
  const Transport hd(VEXA_VideoStandard_1080i, VEXA_VideoRate_2997, VEXA_PixelRate_7417);
  EXPECT_EQ(Transport(VEXA_VideoFormat_Unknown), hd);
  EXPECT_EQ(Transport(VexaVideoConfiguration()), hd);
  EXPECT_EQ(Transport(nullptr), Transport());
  EXPECT_EQ(Transport(VexaVideoFormat{254}), Transport());
  EXPECT_EQ(VexaInternalTransport(nullptr), VexaInternalTransport());
  EXPECT_EQ(VexaSDITransport(nullptr, VEXA_TransportMap_6G_Mode1, VEXA_TransportLink_2), VexaSDITransport());

  // The 7 is a marker: a getter that fails must leave its output argument untouched.
  uint32_t width = 7;
  EXPECT_EQ(Transport().GetVideoWidth(width), QAZ_STATUS_FAIL);
  EXPECT_EQ(VexaInternalTransport().GetInternalWidth(width), QAZ_STATUS_FAIL);
  EXPECT_EQ(width, 7u);
}

TEST(VideoTransport, SettersTakeOnlyTheirEnumeration) {
  VexaInternalTransport transport;
  // 30, 17 and 8 are the highest values accepted, and the calls further down try the next value
  // up. Zero is accepted too, as the internal pixel rate shows.
  EXPECT_EQ(transport.SetVideoStandard(VexaVideoStandard{30}), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(transport.SetVideoFrameRate(VexaVideoRate{17}), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(transport.SetVideoPixelRate(VexaPixelRate{8}), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(transport.SetInternalPixelRate(VexaPixelRate{0}), QAZ_STATUS_SUCCESS);

  EXPECT_EQ(transport.SetVideoStandard(VexaVideoStandard{31}), QAZ_STATUS_FAIL);
  EXPECT_EQ(transport.SetVideoFrameRate(VexaVideoRate{18}), QAZ_STATUS_FAIL);
  EXPECT_EQ(transport.SetVideoPixelRate(VexaPixelRate{9}), QAZ_STATUS_FAIL);
  EXPECT_EQ(transport.SetInternalPixelRate(VexaPixelRate{-1}), QAZ_STATUS_FAIL);
  // The rejected calls must not have disturbed the values stored before them.
  EXPECT_EQ(transport,
            VexaInternalTransport(VexaVideoStandard{30}, VexaVideoRate{17}, VexaPixelRate{8}, VexaPixelRate{0}));
}

TEST(InternalTransport, RunsAtThe3GClockOfTheFrameRatesFamily) {
  const struct {
    VexaVideoFormat format;
    uint64_t scale;
    uint64_t duration;
    // Width is the internal clock divided by lines per second, with the fraction dropped. For
    // 1080i at 2997 that is 148,500,000,000 / (1125 x 30000) = 4400, and for 486i it is
    // 148,500,000,000 / (525 x 30000) = 9428.57, hence 9428.
    uint32_t width;
  } cases[] = {
      {VEXA_VideoFormat_1920x1080i_2997, 148'500'000'000, 1001, 4400},
      {VEXA_VideoFormat_1920x1080p_5000, 148'500'000, 1, 2640},
      {VEXA_VideoFormat_720x486i_2997, 148'500'000'000, 1001, 9428},
  };
  for (const auto& [format, scale, duration, width] : cases) {
    const VexaVideoConfiguration configuration(format);
    const VexaInternalTransport transport(&configuration);
    EXPECT_EQ(transport.GetInternalPixelRateScale(), scale);
    EXPECT_EQ(transport.GetInternalPixelRateDuration(), duration);
    EXPECT_EQ(ValueOf(transport, &VexaInternalTransport::GetInternalWidth), width);
  }
}

TEST(InternalTransport, TakesItsWireTimingFromAnSDITransport) {
  const VexaVideoFormat format = VEXA_VideoFormat_1920x1080p_5994;
  // On this map the 1080p signal at 5994 travels as 1080i at 2997, and the internal transport must
  // copy that timing rather than derive its own from the format.
  const VexaSDITransport levelB(format, VEXA_TransportMap_3Gb_HighRate, VEXA_TransportLink_1);
  VexaInternalTransport transport(format, &levelB);
  const VexaInternalTransport expected(VEXA_VideoStandard_1080i, VEXA_VideoRate_2997, VEXA_PixelRate_7417,
                                       VEXA_PixelRate_14835);
  EXPECT_EQ(transport, expected);
  transport.SetInternalPixelRate(VEXA_PixelRate_29670);
  // The internal pixel rate takes part in the comparison, along with the standard and the rates.
  EXPECT_NE(transport, expected);
  // A null SDI transport falls back to the timing of the format, unlike a null configuration,
  // which yields the default state.
  EXPECT_EQ(VexaInternalTransport(format, nullptr), VexaInternalTransport(format));
}

TEST(SDITransport, AdaptsTimingAndMapToEachOther) {
  // Map 0 asks for an automatic choice and link 0 becomes link 1. Either side may give way: format
  // 34 on map 1 keeps its timing and moves to map 6, while on map 11 it keeps the map and drops
  // from standard 7, rate 11, clock 5 to 6, 6 and 3.
  const struct {
    std::array<int32_t, 3> request;   // Format, map, link.
    std::array<uint32_t, 5> outcome;  // Standard, frame rate, pixel rate, map, link.
  } cases[] = {
      {{19, 0, 0}, {6, 6, 3, 1, 1}},     // The plain map of each clock.
      {{34, 0, 0}, {7, 11, 5, 6, 1}},    //
      {{34, 1, 2}, {7, 11, 5, 6, 2}},    // Too fast for a single link.
      {{34, 11, 0}, {6, 6, 3, 11, 1}},   // Two interlaced streams.
      {{50, 2, 1}, {8, 4, 4, 2, 1}},     //
      {{19, 11, 0}, {6, 6, 3, 1, 1}},    // Already interlaced.
      {{29, 2, 0}, {7, 6, 3, 1, 1}},     // Not a high rate.
      {{19, 7, 0}, {6, 6, 5, 7, 1}},     // Level A doubles the clock,
      {{28, 9, 0}, {7, 5, 6, 9, 1}},     //
      {{34, 8, 0}, {7, 11, 5, 8, 1}},    // but only once,
      {{19, 6, 0}, {6, 6, 3, 6, 1}},     // and not for its high-rate map.
      {{97, 17, 4}, {7, 11, 5, 17, 4}},  //
  };
  for (const auto& [request, outcome] : cases) {
    const VexaVideoConfiguration configuration(VexaVideoFormat{request[0]});
    const VexaSDITransport sdi(&configuration, VexaTransportMap{request[1]}, VexaTransportLink{request[2]});
    // Words 0 to 2 hold the standard, frame rate and pixel rate, and words 8 and 9 the map and the
    // link, matching the order of outcome.
    EXPECT_EQ((std::array{sdi.SaveState(0), sdi.SaveState(1), sdi.SaveState(2), sdi.SaveState(8), sdi.SaveState(9)}),
              outcome)
        << "format " << request[0] << " on map " << request[1];
  }
}

std::string Classes(const VexaSDITransport& sdi) {
  // Starting at 99 shows that the getter writes 0 when it fails, unlike the width getters, which
  // leave their argument alone.
  uint32_t links = 99;
  const QazStatus status = sdi.GetNumberOfTransportLinks(links);
  EXPECT_EQ(status, links == 0 ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS);

  // The pairs are appended in order, so the level letter must follow the speeds: " 3G" and then
  // "a" read as " 3Ga".
  std::string text = std::to_string(links);
  for (const auto& [holds, name] : {std::pair{sdi.IsTransportSingleLink(), " single"},
                                    {sdi.IsTransportDualLink(), " dual"},
                                    {sdi.IsTransportSD(), " SD"},
                                    {sdi.IsTransportHD(), " HD"},
                                    {sdi.IsTransport3G(), " 3G"},
                                    {sdi.IsTransport6G(), " 6G"},
                                    {sdi.IsTransport12G(), " 12G"},
                                    {sdi.IsTransport3Ga() || sdi.IsTransport6Ga() || sdi.IsTransport12Ga(), "a"},
                                    {sdi.IsTransport3Gb() || sdi.IsTransport6Gb() || sdi.IsTransport12Gb(), "b"},
                                    {sdi.IsTransport12Bit(), " deep"}}) {
    if (holds) text += name;
  }
  return text;
}

TEST(SDITransport, ClassifiesEveryMap) {
  // The index is the numeric value of the map. The first and last entries have no links and belong
  // to no class.
  const char* const classes[] = {"0",     "1 single HD", "2 dual HD",  "2 dual HD",  "2 dual HD deep", "2 dual HD deep",
                                 "1 3Ga", "1 3Ga",       "1 3Ga deep", "1 3Ga deep", "2 3Gb",          "2 3Gb",
                                 "2 3Gb", "2 3Gb deep",  "2 3Gb deep", "4 6Gb",      "2 6Ga",          "4 12Ga",
                                 "0"};
  VexaSDITransport sdi(VEXA_VideoFormat_1920x1080i_2500, VEXA_TransportMap_Unknown, VEXA_TransportLink_1);
  for (int32_t map = 0; map < std::ssize(classes); ++map) {
    // The setter keeps the map as given, where the constructor would adapt it: the table above
    // turns interlaced format 19 on map 11 into map 1, yet here an interlaced format stays on map
    // 11.
    sdi.SetTransportMap(VexaTransportMap{map});
    EXPECT_EQ(Classes(sdi), classes[map]) << "map " << map;
  }

  sdi.SetTransportMap(VEXA_TransportMap_3Gb_2xLowRate);
  // Changing to an SD format does not affect the 3Gb class, which follows from the map. On a
  // single link the clock decides, so the same map that gave HD for 1080i now gives SD.
  sdi.SetDefaultFormat(VEXA_VideoFormat_720x576i_2500);
  EXPECT_EQ(Classes(sdi), "2 3Gb");
  sdi.SetTransportMap(VEXA_TransportMap_SingleLink_LowRate);
  EXPECT_EQ(Classes(sdi), "1 single SD");
}

TEST(SDITransport, TheLinksOfASignalAreTheSameTransportButNotEqual) {
  const VexaVideoFormat format = VEXA_VideoFormat_1920x1080p_5000;
  const VexaSDITransport first(format, VEXA_TransportMap_DualLink_HighRate, VEXA_TransportLink_1);
  const VexaSDITransport second(format, VEXA_TransportMap_DualLink_HighRate, VEXA_TransportLink_2);
  // The same transport means equal apart from the link number, whereas operator== compares the
  // link too.
  EXPECT_TRUE(first.isSameTransport(second));
  EXPECT_NE(first, second);
  EXPECT_FALSE(first.isSameTransport({format, VEXA_TransportMap_3Gb_HighRate, VEXA_TransportLink_1}));
}

// Records the predicates that a step asks, and answers them as a derived transport might.
class AskedSDITransport : public VexaSDITransport {
 public:
  using VexaSDITransport::VexaSDITransport;
  // The qualified call bypasses virtual dispatch, so it does not recurse, and the real answer is
  // passed on.
  bool IsVideoPixelRate3G() const override { return Asked("3G", VexaSDITransport::IsVideoPixelRate3G()); }
  bool IsVideoPixelRateHD() const override { return Asked("HD", VexaSDITransport::IsVideoPixelRateHD()); }
  // The two link predicates deny even when the map says otherwise, so a step that relied on them
  // would give a visibly different result.
  bool IsTransportSingleLink() const override { return Asked("single", false); }
  bool IsTransportDualLink() const override { return Asked("dual", false); }
  // Mutable because the predicates that record into it are const.
  mutable std::vector<std::string> asked;

 private:
  bool Asked(const char* name, bool answer) const {
    asked.emplace_back(name);
    return answer;
  }
};

TEST(SDITransport, AsksOnlyThePredicatesEachStepNames) {
  const struct {
    int32_t format, map;
    std::vector<std::string> asked;
    uint32_t chosenMap;
  } defaults[] = {
      {34, 1, {"3G"}, 6},  // Too fast for a single link: only the automatic choice asks.
      {19, 1, {}, 1},      // A single link that carries the clock asks nothing.
      {19, 0, {"3G"}, 1},
  };
  for (const auto& [format, map, asked, chosenMap] : defaults) {
    // The format is set by a call after construction. While a base constructor runs, virtual calls
    // do not reach the overrides, so nothing would be recorded.
    AskedSDITransport sdi;
    sdi.SetDefaultFormat(VexaVideoFormat{format}, VexaTransportMap{map}, VEXA_TransportLink_1);
    EXPECT_EQ(sdi.asked, asked) << "format " << format << " on map " << map;
    EXPECT_EQ(sdi.SaveState(8), chosenMap) << "format " << format << " on map " << map;
  }

  // The HD test reads the map itself and asks only for the clock.
  for (const int32_t map : {1, 2, 5}) {
    AskedSDITransport sdi(VEXA_VideoStandard_1080i, VEXA_VideoRate_2997, VEXA_PixelRate_7417, VexaTransportMap{map},
                          VEXA_TransportLink_1);
    EXPECT_TRUE(sdi.IsTransportHD()) << "map " << map;
    // Only this one question is logged: those raised inside the base constructor never reach the
    // overrides, and the test does not go through the link predicates.
    EXPECT_EQ(sdi.asked, std::vector<std::string>{"HD"}) << "map " << map;
  }
  AskedSDITransport level(VEXA_VideoStandard_1080i, VEXA_VideoRate_2997, VEXA_PixelRate_7417,
                          VEXA_TransportMap_3Ga_HighRate, VEXA_TransportLink_1);
  // A Level A map already rules out HD, so the clock is not asked for.
  EXPECT_FALSE(level.IsTransportHD());
  EXPECT_EQ(level.asked, std::vector<std::string>{});
}

TEST(VideoTransport, BlanksByTheScanOfItsStandardWhateverADerivedTransportCallsProgressive) {
  struct Interlaced : VexaVideoTransport {
    using VexaVideoTransport::VexaVideoTransport;
    // Contradicts the progressive standard on purpose. If the blanking code called this virtual
    // method, it would go on to compute lines for field 2 instead of giving 0.
    bool IsProgressive() const override { return false; }
  };
  const Interlaced progressive(VEXA_VideoFormat_1920x1080p_2500);
  EXPECT_EQ(Blanking(progressive), (Numbers{1122, 41, 0, 0}));

  struct Progressive : VexaVideoTransport {
    using VexaVideoTransport::VexaVideoTransport;
    bool IsProgressive() const override { return true; }
  };
  const Progressive interlaced(VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_EQ(Blanking(interlaced), (Numbers{1124, 20, 561, 583}));
}

}  // namespace
