/*
 * Translates video and pixel rates between ids, exact scale/duration pairs and measured doubles.
 * The fraction tables behind kVideoRates and kPixelRates answer lookups by id and searches for an
 * exact pair. A measured double goes through Classify instead, which uses separate tolerance
 * windows because a measurement seldom equals the quotient. The tables are constexpr and the
 * conversions keep no state.
 */
#include "vexa/common/video/video_format_info.h"
#include "vexa/common/vocabulary_table.h"

namespace {

// Two integers keep a rate such as 30000/1001 exact, where a double would round it.
template <typename Id, typename Integer>
struct Fraction {
  Id id;
  Integer scale;
  Integer duration;

  // The Unknown rows are 0/0; the test turns them into 0 instead of NaN.
  double PerSecond() const { return duration == 0 ? 0 : static_cast<double>(scale) / static_cast<double>(duration); }
};

// The measurements that count as a rate. A value on a bound counts as none.
template <typename Id>
struct Window {
  Id id;
  double above;
  double below;
};

// clang-format off
constexpr Fraction<VexaVideoRate, uint32_t> cVideoRateData[kVexaVideoRateCount] = {
    {VEXA_VideoRate_Unknown,      0,    0},
    {VEXA_VideoRate_1498,     15000, 1001},
    {VEXA_VideoRate_1500,        15,    1},
    {VEXA_VideoRate_2398,     24000, 1001},
    {VEXA_VideoRate_2400,        24,    1},
    {VEXA_VideoRate_2500,        25,    1},
    {VEXA_VideoRate_2997,     30000, 1001},
    {VEXA_VideoRate_3000,        30,    1},
    {VEXA_VideoRate_4795,     48000, 1001},
    {VEXA_VideoRate_4800,        48,    1},
    {VEXA_VideoRate_5000,        50,    1},
    {VEXA_VideoRate_5994,     60000, 1001},
    {VEXA_VideoRate_6000,        60,    1},
    {VEXA_VideoRate_9590,     96000, 1001},
    {VEXA_VideoRate_9600,        96,    1},
    {VEXA_VideoRate_10000,      100,    1},
    {VEXA_VideoRate_11988,   120000, 1001},
    {VEXA_VideoRate_12000,      120,    1},
};

// Scales such as 148'500'000'000 do not fit in 32 bits, hence uint64_t. Divided by 1001, that one
// gives about 148'351'648 per second.
constexpr Fraction<VexaPixelRate, uint64_t> cPixelRateData[kVexaPixelRateCount] = {
    {VEXA_PixelRate_Unknown,               0,    0},
    {VEXA_PixelRate_1350,         13'500'000,    1},
    {VEXA_PixelRate_2700,         27'000'000,    1},
    {VEXA_PixelRate_7417,     74'250'000'000, 1001},
    {VEXA_PixelRate_7425,         74'250'000,    1},
    {VEXA_PixelRate_14835,   148'500'000'000, 1001},
    {VEXA_PixelRate_14850,       148'500'000,    1},
    {VEXA_PixelRate_29670,   297'000'000'000, 1001},
    {VEXA_PixelRate_29700,       297'000'000,    1},
};

// Windows must not overlap, since the first match wins. 24000/1001 is about 23.976 and lands in
// the first window, 24.0 in the second. The 1498 and 1500 rates have no window, so measurements
// near 15 are not recognised.
constexpr Window<VexaVideoRate> kVideoRateWindows[] = {
    {VEXA_VideoRate_2398,  23.97,  23.99},
    {VEXA_VideoRate_2400,  23.99,  24.01},
    {VEXA_VideoRate_2500,  24.99,  25.01},
    {VEXA_VideoRate_2997,  29.96,  29.98},
    {VEXA_VideoRate_3000,  29.99,  30.01},
    {VEXA_VideoRate_4795,  47.94,  47.96},
    {VEXA_VideoRate_4800,  47.99,  48.01},
    {VEXA_VideoRate_5000,  49.99,  50.01},
    {VEXA_VideoRate_5994,  59.93,  59.95},
    {VEXA_VideoRate_6000,  59.99,  60.01},
    {VEXA_VideoRate_9590,  95.89,  95.91},
    {VEXA_VideoRate_9600,  95.99,  96.01},
    {VEXA_VideoRate_10000, 99.99,  100.01},
    {VEXA_VideoRate_11988, 119.87, 119.89},
    {VEXA_VideoRate_12000, 119.99, 120.01},
};

// Each window is 20'000 wide and has to hold the quotient from cPixelRateData: 74'250'000'000/1001
// is about 74'175'824, between 74'170'000 and 74'190'000.
constexpr Window<VexaPixelRate> kPixelRateWindows[] = {
    {VEXA_PixelRate_1350,   13'490'000,  13'510'000},
    {VEXA_PixelRate_2700,   26'990'000,  27'010'000},
    {VEXA_PixelRate_7417,   74'170'000,  74'190'000},
    {VEXA_PixelRate_7425,   74'240'000,  74'260'000},
    {VEXA_PixelRate_14835, 148'340'000, 148'360'000},
    {VEXA_PixelRate_14850, 148'490'000, 148'510'000},
    {VEXA_PixelRate_29670, 296'690'000, 296'710'000},
    {VEXA_PixelRate_29700, 296'990'000, 297'010'000},
};
// clang-format on

constexpr vexa::VocabularyTable kVideoRates{cVideoRateData, "VexaVideoFormatInfo::CheckVideoRate - bad video rate"};
constexpr vexa::VocabularyTable kPixelRates{cPixelRateData, "VexaVideoFormatInfo::CheckPixelRate - bad pixel rate"};

template <typename Id, size_t N>
Id Classify(const Window<Id> (&windows)[N], double value) {
  for (const auto& window : windows) {
    if (value > window.above && value < window.below) return window.id;
  }
  // Reached when no window matched, and also for NaN, which fails both comparisons. The result is
  // the id with value zero.
  return Id{};
}

}  // namespace

bool CheckVideoRate(VexaVideoRate rate) { return kVideoRates.Has(rate); }

uint32_t VexaVideoFormatInfo::GetVideoRateScale(VexaVideoRate rate) { return kVideoRates[rate].scale; }

uint32_t VexaVideoFormatInfo::GetVideoRateDuration(VexaVideoRate rate) { return kVideoRates[rate].duration; }

// Compares both numbers without reducing them, so 60/2 does not find the 30/1 row.
VexaVideoRate VexaVideoFormatInfo::GetVideoRate(uint32_t scale, uint32_t duration) {
  return kVideoRates.FirstId([&](const auto& row) { return row.scale == scale && row.duration == duration; });
}

double VexaVideoFormatInfo::ConvertVideoRateToTicksPerSecond(VexaVideoRate rate) {
  return kVideoRates[rate].PerSecond();
}

// Undoes ConvertVideoRateToTicksPerSecond for rates that have a window; 15.0 comes back as the
// zero id.
VexaVideoRate VexaVideoFormatInfo::ConvertTicksPerSecondToVideoRate(double framesPerSecond) {
  return Classify(kVideoRateWindows, framesPerSecond);
}

bool CheckPixelRate(VexaPixelRate rate) { return kPixelRates.Has(rate); }

uint64_t VexaVideoFormatInfo::GetPixelRateScale(VexaPixelRate rate) { return kPixelRates[rate].scale; }

uint64_t VexaVideoFormatInfo::GetPixelRateDuration(VexaPixelRate rate) { return kPixelRates[rate].duration; }

VexaPixelRate VexaVideoFormatInfo::GetPixelRate(unsigned long long scale, unsigned long long duration) {
  return kPixelRates.FirstId([&](const auto& row) { return row.scale == scale && row.duration == duration; });
}

double VexaVideoFormatInfo::ConvertPixelRateToTicksPerSecond(VexaPixelRate rate) {
  return kPixelRates[rate].PerSecond();
}

// Expects full hertz: 74'250'000 gives the 7425 id, while 74.25 matches nothing.
VexaPixelRate VexaVideoFormatInfo::ConvertTicksPerSecondToPixelRate(double hertz) {
  return Classify(kPixelRateWindows, hertz);
}
