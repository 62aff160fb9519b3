/*
 * Sets the whole state up from one of five ready-made parameter tables instead of calculating it.
 * Each table is built at compile time from the values that all presets share and the column of
 * those that differ, with 0 for the rest. Init picks a table together with its video formats,
 * resets the processing settings, and sets the mode members to go with the table. It then hands
 * the table to the Init overload that takes a list of parameters. Table and mode members are kept
 * apart, so a change to one usually needs a matching change to the other.
 */
#include <array>

#include "vexa/common/scaling/c763_state.h"
#include "vexa/common/scaling/c763_writes.h"
#include "vexa/common/table.h"

using vexa::c763::ModeRow;

namespace {

// The presets are set-ups in their own right: some values are not what the calculations give for the same pictures.

// clang-format off
// What all presets share. A parameter that neither table lists is 0.
constexpr VEXA_C763PresetParam kCommonRows[] = {
    {VEXA_C763Param_DDRCT, 128},
    {VEXA_C763Param_DDRCT2, 5},
    {VEXA_C763Param_MEMCT, 25},
    {VEXA_C763Param_OSYCT, 48},
    {VEXA_C763Param_SYRDLY, 32},
    {VEXA_C763Param_POCLKCT, 1},
    {VEXA_C763Param_CBUFDT, 189},
    {VEXA_C763Param_PLTDT, 255},
    {VEXA_C763Param_PODMD, 4},
    {VEXA_C763Param_OFILL, 0x808080},
    {VEXA_C763Param_OBKGD0, 0x801080},
    {VEXA_C763Param_OBKGD1, 0x801080},
    {VEXA_C763Param_GAINR, 512},
    {VEXA_C763Param_GAING, 512},
    {VEXA_C763Param_GAINB, 512},
    {VEXA_C763Param_GAIN2R, 64},
    {VEXA_C763Param_GAIN2G, 64},
    {VEXA_C763Param_GAIN2B, 64},
    {VEXA_C763Param_CONTR, 512},
    {VEXA_C763Param_CONTG, 512},
    {VEXA_C763Param_CONTB, 512},
    {VEXA_C763Param_DLLCT, 0x24242424},
    {VEXA_C763Param_IPPLLCT, 1},
    {VEXA_C763Param_IPFBDIV, 11},
    {VEXA_C763Param_GPLLCT, 65},
    {VEXA_C763Param_GREFDIV, 10},
    {VEXA_C763Param_GFBDIV, 7},
    {VEXA_C763Param_GCLKOCT, 2},
    {VEXA_C763Param_OACTHST, 20},
    {VEXA_C763Param_OACTVST, 7},
    {VEXA_C763Param_HZLUT_8, 1},
    {VEXA_C763Param_HZLUT_9, 3},
    {VEXA_C763Param_HZLUT_10, 5},
    {VEXA_C763Param_HZLUT_11, 5},
    {VEXA_C763Param_HZLUT_12, 5},
    {VEXA_C763Param_HZLUT_13, 4},
    {VEXA_C763Param_HZLUT_14, 2},
    {VEXA_C763Param_HZLUT_16, 253},
    {VEXA_C763Param_HZLUT_17, 250},
    {VEXA_C763Param_HZLUT_18, 247},
    {VEXA_C763Param_HZLUT_19, 245},
    {VEXA_C763Param_HZLUT_20, 245},
    {VEXA_C763Param_HZLUT_21, 247},
    {VEXA_C763Param_HZLUT_22, 250},
    {VEXA_C763Param_HZLUT_24, 8},
    {VEXA_C763Param_HZLUT_25, 17},
    {VEXA_C763Param_HZLUT_26, 27},
    {VEXA_C763Param_HZLUT_27, 38},
    {VEXA_C763Param_HZLUT_28, 47},
    {VEXA_C763Param_HZLUT_29, 55},
    {VEXA_C763Param_HZLUT_30, 62},
    {VEXA_C763Param_HZLUT_31, 64},
    {VEXA_C763Param_VZLUT_0, 1},
    {VEXA_C763Param_VZLUT_1, 3},
    {VEXA_C763Param_VZLUT_2, 5},
    {VEXA_C763Param_VZLUT_3, 5},
    {VEXA_C763Param_VZLUT_4, 5},
    {VEXA_C763Param_VZLUT_5, 4},
    {VEXA_C763Param_VZLUT_6, 2},
    {VEXA_C763Param_VZLUT_8, 253},
    {VEXA_C763Param_VZLUT_9, 250},
    {VEXA_C763Param_VZLUT_10, 247},
    {VEXA_C763Param_VZLUT_11, 245},
    {VEXA_C763Param_VZLUT_12, 245},
    {VEXA_C763Param_VZLUT_13, 247},
    {VEXA_C763Param_VZLUT_14, 250},
    {VEXA_C763Param_VZLUT_16, 8},
    {VEXA_C763Param_VZLUT_17, 17},
    {VEXA_C763Param_VZLUT_18, 27},
    {VEXA_C763Param_VZLUT_19, 38},
    {VEXA_C763Param_VZLUT_20, 47},
    {VEXA_C763Param_VZLUT_21, 55},
    {VEXA_C763Param_VZLUT_22, 62},
    {VEXA_C763Param_VZLUT_23, 64},
    {VEXA_C763Param_IIMGCT, 1},
    {VEXA_C763Param_ISYCT, 6},
    {VEXA_C763Param_IACTHST, 52},
    {VEXA_C763Param_IACTVST, 9},
    {VEXA_C763Param_ICOLORCT, 8},
    {VEXA_C763Param_IFILL, 0x808080},
    {VEXA_C763Param_IGAINY, 64},
    {VEXA_C763Param_IGAINU, 64},
    {VEXA_C763Param_IGAINV, 64},
    {VEXA_C763Param_HSLUT_3, 1},
    {VEXA_C763Param_HSLUT_7, 254},
    {VEXA_C763Param_HSLUT_8, 253},
    {VEXA_C763Param_HSLUT_9, 251},
    {VEXA_C763Param_HSLUT_10, 250},
    {VEXA_C763Param_HSLUT_11, 250},
    {VEXA_C763Param_HSLUT_12, 250},
    {VEXA_C763Param_HSLUT_13, 253},
    {VEXA_C763Param_HSLUT_15, 4},
    {VEXA_C763Param_HSLUT_16, 10},
    {VEXA_C763Param_HSLUT_17, 19},
    {VEXA_C763Param_HSLUT_18, 28},
    {VEXA_C763Param_HSLUT_19, 37},
    {VEXA_C763Param_HSLUT_20, 48},
    {VEXA_C763Param_HSLUT_21, 53},
    {VEXA_C763Param_HSLUT_22, 57},
    {VEXA_C763Param_HSLUT_23, 60},
    {VEXA_C763Param_VSLUT_3, 1},
    {VEXA_C763Param_VSLUT_7, 254},
    {VEXA_C763Param_VSLUT_8, 253},
    {VEXA_C763Param_VSLUT_9, 251},
    {VEXA_C763Param_VSLUT_10, 250},
    {VEXA_C763Param_VSLUT_11, 250},
    {VEXA_C763Param_VSLUT_12, 250},
    {VEXA_C763Param_VSLUT_13, 253},
    {VEXA_C763Param_VSLUT_15, 4},
    {VEXA_C763Param_VSLUT_16, 10},
    {VEXA_C763Param_VSLUT_17, 19},
    {VEXA_C763Param_VSLUT_18, 28},
    {VEXA_C763Param_VSLUT_19, 37},
    {VEXA_C763Param_VSLUT_20, 48},
    {VEXA_C763Param_VSLUT_21, 53},
    {VEXA_C763Param_VSLUT_22, 57},
    {VEXA_C763Param_VSLUT_23, 60},
    {VEXA_C763Param_IPOVCYCL, 4095},
    {VEXA_C763Param_IPSYRDLY, 16},
    {VEXA_C763Param_IPOACTHST, 16},
    {VEXA_C763Param_IPOACTVST, 4},
    {VEXA_C763Param_MVNRCT, 23},
    {VEXA_C763Param_HMVNRCFA, 1},
    {VEXA_C763Param_HMVNRCFB, 1},
    {VEXA_C763Param_HMVNRCFC, 2},
    {VEXA_C763Param_HMVNRCFD, 8},
    {VEXA_C763Param_VFILCFA, 8},
    {VEXA_C763Param_VFILCFB, 8},
    {VEXA_C763Param_VFILCFC, 16},
    {VEXA_C763Param_VFILCFD, 24},
    {VEXA_C763Param_HFILCFA, 8},
    {VEXA_C763Param_HFILCFB, 8},
    {VEXA_C763Param_HFILCFC, 16},
    {VEXA_C763Param_HFILCFD, 24},
    {VEXA_C763Param_XNRCUT, 1},
    {VEXA_C763Param_LUTWAD, 63},
    {VEXA_C763Param_LUTCOEF, 0x4000},
    {VEXA_C763Param_PDCTRL2, 8},
    {VEXA_C763Param_PD22RSTCT, 33},
    {VEXA_C763Param_COMBCT, 1},
    {VEXA_C763Param_COMBLTH, 20},
    {VEXA_C763Param_COMBHTH, 128},
    {VEXA_C763Param_DIAGCT_1, 57},
    {VEXA_C763Param_DIAGCT_2, 127},
    {VEXA_C763Param_DIAGCT_3, 119},
    {VEXA_C763Param_DIAGTH_1, 9},
    {VEXA_C763Param_DIAGTH_2, 16},
    {VEXA_C763Param_DIAGTH_3, 1},
    {VEXA_C763Param_DIAGTH_4, 8},
    {VEXA_C763Param_DIAGTH_5, 10},
    {VEXA_C763Param_DIAGTH_6, 16},
    {VEXA_C763Param_DIAGTH_7, 4},
    {VEXA_C763Param_DIAGTH_8, 4},
    {VEXA_C763Param_DIAGTH_9, 2},
    {VEXA_C763Param_DIAGTH_10, 2},
    {VEXA_C763Param_DIAGTH_11, 16},
    {VEXA_C763Param_DIAGTH_12, 50},
    {VEXA_C763Param_OSFLD1, 0x880000},
    {VEXA_C763Param_OSFLD3, 0x880000},
    {VEXA_C763Param_ISFLD1, 0x880000},
    {VEXA_C763Param_ISFLD3, 0x880000},
    {VEXA_C763Param_OMWI, 32},
    {VEXA_C763Param_IMWI, 32},
    {VEXA_C763Param_IPOSFLD0, 0x1100000},
    {VEXA_C763Param_IPOSFLD1, 0x16D8000},
    {VEXA_C763Param_IPISFLD0, 0x1101600},
    {VEXA_C763Param_IPISFLD1, 0x1100000},
    {VEXA_C763Param_IPISFLD2, 0x16D9600},
    {VEXA_C763Param_IPISFLD3, 0x16D8000},
    {VEXA_C763Param_IPMWI, 75},
    {VEXA_C763Param_MVFLD, 0x1CB0000},
    {VEXA_C763Param_TMSASEL, 177},
    {VEXA_C763Param_TMPFLD0, 0x1DC0000},
    {VEXA_C763Param_TMPFLD1, 0x1EDA900},
};

// In the order of VEXA_C763Preset.
constexpr ModeRow<5> kDifferingRows[] = {
    {VEXA_C763Param_MCT,       {  59,   59,  123,  123,  123}},
    {VEXA_C763Param_OHCYCL,    { 856,  862, 2198, 2198, 2198}},
    {VEXA_C763Param_OVCYCL,    { 523,  623, 1123, 1123, 1123}},
    {VEXA_C763Param_OHSCT,     {  30,   31,  149,  149,  149}},
    {VEXA_C763Param_OVSCT,     {   5,    4,   20,   20,   20}},
    {VEXA_C763Param_FLDDLY,    {  42,   50,   91,   91,   91}},
    {VEXA_C763Param_CPUDT,     {  92,  199,  196,  196,  196}},
    {VEXA_C763Param_OAOI0HST,  { 117,  127,  187,  187,  187}},
    {VEXA_C763Param_OAOI0HEND, { 837,  847, 2107, 2107, 2107}},
    {VEXA_C763Param_OAOI0VST,  {  35,   43,   40,   40,   40}},
    {VEXA_C763Param_OAOI0VEND, { 515,  619, 1120, 1120, 1120}},
    {VEXA_C763Param_POREFDIV,  {   0,    0,    3,    3,    3}},
    {VEXA_C763Param_POFBDIV,   {   1,    1,   15,   15,   15}},
    {VEXA_C763Param_OACTHW,    { 720,  720, 1920, 1920, 1920}},
    {VEXA_C763Param_OACTVW,    { 487,  577, 1081, 1081, 1081}},
    {VEXA_C763Param_FCGDT,     {  15,   15,    2,    2,    2}},
    {VEXA_C763Param_IACTHW,    { 720,  720, 1920, 1920, 1920}},
    {VEXA_C763Param_IACTVW,    { 243,  288,  542,  542,  542}},
    {VEXA_C763Param_IPOHCYCL,  {2572, 2590, 3000, 2880, 2400}},
    {VEXA_C763Param_IPOACTHW,  { 720,  720, 1920, 1920, 1920}},
    {VEXA_C763Param_IPOACTVW,  { 486,  578, 1082, 1082, 1082}},
    {VEXA_C763Param_IPADJCT,   {   0,    1,    0,    0,    0}},
    {VEXA_C763Param_PDCTRL1,   { 254,  127,  223,  223,  223}},
    {VEXA_C763Param_PDMV22TH,  {  15,   13,   32,   32,   32}},
    {VEXA_C763Param_PDMV23TH,  {  22,    0,   40,   40,   40}},
    {VEXA_C763Param_PDSQTH,    {  65,   17,   65,   65,   65}},
    {VEXA_C763Param_MVACCSEL,  {  53,   69,  142,  142,  142}},
    {VEXA_C763Param_PDACTSEL,  { 131,    3,    3,    3,    3}},
    {VEXA_C763Param_PD23RSTTH, {  56,    0,   96,   96,   96}},
};
// clang-format on

// A preset leaves out the selections of ROM filters and the status bank.
constexpr bool IsInPresets(int32_t id) {
  // Both tests rely on the numeric order of the parameter ids: the first drops IFH and all that
  // follows it, the second a run in the middle. A parameter added to the enumeration falls in or
  // out by its position, and that changes the count that PresetTable has to match.
  return id < VEXA_C763Param_IFH &&
         !vexa::IsBetween(id, VEXA_C763Param_SELCOEFSET_VZOOM, VEXA_C763Param_SELLUT_HSHRINK);
}

using PresetTable = std::array<VEXA_C763PresetParam, 725>;

// Spreads the sparse rows over an array indexed by id, then copies the wanted ids into a dense
// list. The rows can therefore stand in any order, and the result is always sorted by id.
constexpr PresetTable MakeTable(VEXA_C763Preset preset) {
  // The zeros matter: they are the values of the parameters that no row mentions, and those are
  // written to the table like the others.
  uint32_t values[VEXA_C763NumParams] = {};
  // The shared rows go in first, so a parameter listed in both tables would end with the value for
  // its preset.
  for (const auto& row : kCommonRows) values[row.id] = row.value;
  // Subtracting the first preset turns the enumerator into a column. For 525i_to_525p that is
  // column 0, where OHCYCL is 856; for 625i_to_625p it is column 1, where OHCYCL is 862. A preset
  // outside the five columns would stop the build, because the tables below are constant
  // expressions.
  for (const auto& row : kDifferingRows) values[row.id] = row.values[preset - VEXA_C763Preset_525i_to_525p];

  // The size of 725 must equal the number of ids that IsInPresets accepts. More ids would write
  // past the end, which a constant expression does not allow, so the build stops. Fewer would
  // compile and leave zeroed entries at the end, so check the number whenever the ids or the
  // filter change.
  PresetTable table = {};
  size_t count = 0;
  for (int32_t id = 0; id < VEXA_C763NumParams; ++id) {
    // Skipped ids do not advance `count`, so the list has no gaps and each entry must carry its
    // id.
    if (IsInPresets(id)) table[count++] = {VEXA_C763ParamID{id}, values[id]};
  }
  return table;
}

// These are constants at namespace scope, so no work is done at run time and their addresses stay
// valid for the whole program. Preset depends on that, as it holds only a reference.
constexpr PresetTable c763_preset_525i_to_525p = MakeTable(VEXA_C763Preset_525i_to_525p);
constexpr PresetTable c763_preset_625i_to_625p = MakeTable(VEXA_C763Preset_625i_to_625p);
constexpr PresetTable c763_preset_1080i24_to_1080p48 = MakeTable(VEXA_C763Preset_1080i24_to_1080p48);
constexpr PresetTable c763_preset_1080i25_to_1080p50 = MakeTable(VEXA_C763Preset_1080i25_to_1080p50);
constexpr PresetTable c763_preset_1080i30_to_1080p60 = MakeTable(VEXA_C763Preset_1080i30_to_1080p60);

// Ties a table to the formats that go with it, so that Init cannot take one without the other.
struct Preset {
  // A reference, so that passing a Preset around does not copy 725 entries. It must refer to one
  // of the constants above and never to a temporary.
  const PresetTable& table;
  // These only label the state, and all 1080-line presets carry the same two.
  VexaVideoFormat source = VEXA_VideoFormat_1920x1080i_2997;
  VexaVideoFormat destination = VEXA_VideoFormat_1920x1080p_5994;
};

// Each case names its table outright, so a new preset needs a case here besides its column and its
// constant.
constexpr Preset PresetOf(VEXA_C763Preset preset) {
  switch (preset) {
    case VEXA_C763Preset_525i_to_525p:
      return {c763_preset_525i_to_525p, VEXA_VideoFormat_720x486i_2997, VEXA_VideoFormat_720x486p_5994};
    case VEXA_C763Preset_625i_to_625p:
      return {c763_preset_625i_to_625p, VEXA_VideoFormat_720x576i_2500, VEXA_VideoFormat_720x576p_5000};
    case VEXA_C763Preset_1080i24_to_1080p48:
      // Only the table is given, so the formats come from the defaults in Preset. The state's
      // formats therefore do not tell the three 1080-line presets apart.
      return {c763_preset_1080i24_to_1080p48};
    case VEXA_C763Preset_1080i25_to_1080p50:
      return {c763_preset_1080i25_to_1080p50};
    default:
      // Takes 1080i30_to_1080p60 and also any value that is not a preset, so an unknown preset is
      // not reported as an error here.
      return {c763_preset_1080i30_to_1080p60};
  }
}

}  // namespace

QazStatus VexaC763State::Init(VEXA_C763Preset preset) {
  const Preset chosen = PresetOf(preset);
  // Comes before the assignments below so that they stand, whatever the reset does to the same
  // members.
  ResetProcessing();
  mSourceVideoFormat = chosen.source;
  mDestinationVideoFormat = chosen.destination;
  // In this mode the border takes the background colour, which agrees with the table: OBKGD0 and
  // OBKGD1 hold the same word, 0x801080.
  mBorderCropMode = VEXA_C763CropBorderMode_Off;
  // The members are assigned directly and not through their setters, because those ask for a
  // calculation and could replace preset values with calculated ones. This mode goes with the 8
  // that the table holds in PDCTRL2.
  mPulldownMode = VEXA_C763PulldownMode_1;
  mDeinterlaceCombMode = VEXA_C763DeinterlaceCombMode_On;
  mDeinterlaceDiagFilter = VEXA_C763DeinterlaceDiagFilter_2;
  // Off matches the table for both directions: no row lists HEGCT, VEGCT or the curve points, so
  // they are all 0, just as the edge calculations would write them for mode 0.
  mHEdgeEnhanceMode = VEXA_C763HEdgeEnhanceMode_Off;
  mHEdgeFilter = VEXA_C763HEdgeFilter_Off;
  mVEdgeEnhanceMode = VEXA_C763VEdgeEnhanceMode_Off;
  mBlockNoiseReduceMode = VEXA_C763BlockNoiseReduceMode_Off;
  mTemporalNoiseReduceMode = VEXA_C763TemporalNoiseReduceMode_Off;
  mMosquitoNoiseReduceMode = VEXA_C763MosquitoNoiseReduceMode_Off;
  // This is the overload that takes a list and its length in entries, not a call back into this
  // method. The modes are already set by now, so they agree with the parameters once these are
  // loaded. `chosen` is local, but the data it points to is not, so the pointer outlives this
  // call. The status of the load is what the caller gets.
  return Init(chosen.table.data(), static_cast<uint32_t>(chosen.table.size()));
}
