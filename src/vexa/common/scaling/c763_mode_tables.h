/*
 * Holds the parameter values that the blocks of the C763 take for their modes, as constant tables
 * with one row per parameter and one column per mode or picture format. A calculation picks a
 * table and a column and writes the rows from top to bottom. Some blocks are split over two
 * tables, either because another write has to come between them or because an interlaced source
 * needs other values. The mode tables have as many columns as the block has real modes, so the
 * number of its Unset mode is the first one past the end.
 */
#pragma once

#include "vexa/common/scaling/c763_writes.h"

// What each mode of a C763 block means in parameters. Column n is mode n unless a table says otherwise.
namespace vexa::c763 {

// The values are column indexes, so their order must stay that of the columns below. The column
// follows the picture format and not VEXA_C763PulldownMode, so column 0 does not mean Off here.
enum PulldownColumn : int32_t { kPulldown486i, kPulldown576i, kPulldownOther };

// clang-format off
// By PulldownColumn; the detection's own control lies between the two tables.
inline constexpr ModeRow<3> kPulldownControls[] = {
    {VEXA_C763Param_IPADJCT,   {  0,   1,   0}},
    {VEXA_C763Param_PDCTRL1,   {254, 127, 223}},
};

// Columns are again 486i, 576i and any other format. The 576i column has 0 for PDMV23TH and
// PD23RSTTH where the other two have thresholds, so these zeros are settings and not gaps.
inline constexpr ModeRow<3> kPulldownThresholds[] = {
    {VEXA_C763Param_PDMV22TH,  { 13,  13,  32}},
    {VEXA_C763Param_PDMV23TH,  { 22,   0,  40}},
    {VEXA_C763Param_PDSQTH,    { 65,  17,  65}},
    {VEXA_C763Param_MVACCSEL,  { 53,  69, 142}},
    {VEXA_C763Param_PDACTSEL,  {131,   3,   3}},
    {VEXA_C763Param_PD22RSTCT, { 33,  33,  33}},
    {VEXA_C763Param_PD23RSTTH, { 56,   0,  96}},
};

// Off clears the two thresholds as well as the control. The state keeps a parameter until it is
// written again, so a row left out for Off would leave the value of the mode before.
inline constexpr ModeRow<2> kCombModes[] = {
    {VEXA_C763Param_COMBCT,  {0,   1}},
    {VEXA_C763Param_COMBLTH, {0,  20}},
    {VEXA_C763Param_COMBHTH, {0, 128}},
};

// Filters 2 and 3 differ only in DIAGCT_1, DIAGCT_3, DIAGTH_3, DIAGTH_6, DIAGTH_9 and DIAGTH_10.
// DIAGTH_0 is 0 in every column, yet its row is needed: it puts the parameter into the set that is
// downloaded and replaces any value that was there.
inline constexpr ModeRow<4> kDiagonalFilters[] = {
    {VEXA_C763Param_DIAGCT_1,  {0,  55,  57,  59}},
    {VEXA_C763Param_DIAGCT_2,  {0, 255, 127, 127}},
    {VEXA_C763Param_DIAGCT_3,  {0, 119, 119, 118}},
    {VEXA_C763Param_DIAGTH_0,  {0,   0,   0,   0}},
    {VEXA_C763Param_DIAGTH_1,  {0,   6,   9,   9}},
    {VEXA_C763Param_DIAGTH_2,  {0,  16,  16,  16}},
    {VEXA_C763Param_DIAGTH_3,  {0,   1,   1,   3}},
    {VEXA_C763Param_DIAGTH_4,  {0,   8,   8,   8}},
    {VEXA_C763Param_DIAGTH_5,  {0,   5,  10,  10}},
    {VEXA_C763Param_DIAGTH_6,  {0,   8,  16,  20}},
    {VEXA_C763Param_DIAGTH_7,  {0,   4,   4,   4}},
    {VEXA_C763Param_DIAGTH_8,  {0,   4,   4,   4}},
    {VEXA_C763Param_DIAGTH_9,  {0,   4,   4,   2}},
    {VEXA_C763Param_DIAGTH_10, {0,   9,   4,   2}},
    {VEXA_C763Param_DIAGTH_11, {0,  16,  16,  16}},
    {VEXA_C763Param_DIAGTH_12, {0,  50,  50,  50}},
};

// Modes 1 to 3 have the same values here and in kHEdgeActivity, so these two tables only tell Off
// from on. What sets the three modes apart has to come from the curve that is written between
// them.
inline constexpr ModeRow<4> kHEdgeModes[] = {
    {VEXA_C763Param_HEGCRLL, {0, 196, 196, 196}},
    {VEXA_C763Param_HEGCRUL, {0, 208, 208, 208}},
};

// Written after the curve.
inline constexpr ModeRow<4> kHEdgeActivity[] = {
    {VEXA_C763Param_HEGACT, {0, 16, 16, 16}},
};

// Indexed by VEXA_C763HEdgeFilter and not by the enhancement mode, which has one column more.
// Filter 1 uses the first coefficient alone, and its zeros clear the other three after a change
// from filter 2.
inline constexpr ModeRow<3> kHEdgeFilters[] = {
    {VEXA_C763Param_HEGCOEF0, {0, 32, 56}},
    {VEXA_C763Param_HEGCOEF1, {0,  0, 56}},
    {VEXA_C763Param_HEGCOEF2, {0,  0, 56}},
    {VEXA_C763Param_HEGCOEF3, {0,  0, 56}},
};

// The same limits as in kHEdgeModes, and again alike for modes 1 to 3.
inline constexpr ModeRow<4> kVEdgeModes[] = {
    {VEXA_C763Param_VEGCRL, {0, 196, 196, 196}},
    {VEXA_C763Param_VEGCRH, {0, 208, 208, 208}},
};

// For a progressive source; an interlaced one takes the rows of kInterlacedBlockNoiseModes in their place.
inline constexpr ModeRow<5> kBlockNoiseModes[] = {
    {VEXA_C763Param_BNRCT,      {0, 41623, 41623, 35991, 35987}},
    {VEXA_C763Param_BNTEST,     {0, 146, 162, 178, 178}},
    {VEXA_C763Param_BNEGTH0,    {0,  64,  64,  64,  64}},
    {VEXA_C763Param_BNEGTH1,    {0,  80,  80,  80,  80}},
    {VEXA_C763Param_BNEGTH2,    {0,  96,  96,  96,  96}},
    {VEXA_C763Param_BNEGTH3,    {0, 128, 128, 128, 128}},
    {VEXA_C763Param_BNRABLCF0,  {0,   0,   0,   0,   0}},
    {VEXA_C763Param_BNRABLCF1,  {0,   2,   1,   1,   1}},
    {VEXA_C763Param_BNRABLCF2,  {0,   4,   2,   2,   2}},
    {VEXA_C763Param_BNRABLCF3,  {0,   8,   4,   4,   4}},
    {VEXA_C763Param_BNLPCF0,    {0,   1,   3,   3,   3}},
    {VEXA_C763Param_BNLPCF1,    {0,   4,   3,   3,   3}},
    {VEXA_C763Param_BNLPCF2,    {0,   6,   4,   4,   4}},
    {VEXA_C763Param_BNLPCF3,    {0,   4,   3,   3,   3}},
    {VEXA_C763Param_BNLPCF4,    {0,   1,   3,   3,   3}},
    {VEXA_C763Param_BNAMVTH,    {0,  16,  16,   4,   4}},
    {VEXA_C763Param_BNAEGTH,    {0,  64,  64,  64,  64}},
    {VEXA_C763Param_BNHPOS,     {0,   0,   0,   0,   0}},
    {VEXA_C763Param_BNVPOS,     {0,   0,   0,   0,   0}},
    {VEXA_C763Param_BNDETCT,    {0,   0,   0,   0,   0}},
    {VEXA_C763Param_BNLFCYCL,   {0,   4,   4,   4,   4}},
    {VEXA_C763Param_BNHMTHHC,   {0,  64,  64,  64,  64}},
    {VEXA_C763Param_BNHMTHLC,   {0,  16,  16,  16,  16}},
    {VEXA_C763Param_BNHMTHS,    {0,  16,  16,  16,  16}},
    {VEXA_C763Param_BNHMCNTTH,  {0,  64,  64,  64,  64}},
    {VEXA_C763Param_BNHMCNTOFF, {0,  16,  16,  16,  16}},
    {VEXA_C763Param_BNVMTHHC,   {0,  64,  64,  64,  64}},
    {VEXA_C763Param_BNVMTHLC,   {0,  20,  20,  20,  20}},
    {VEXA_C763Param_BNVMTHS,    {0,  16,  16,  16,  16}},
    {VEXA_C763Param_BNVMCNTTH,  {0, 128, 128, 128, 128}},
    {VEXA_C763Param_BNVMCNTOFF, {0,  16,  16,  16,  16}},
};

// BNRCT is the progressive value less 32768 in each mode but Off, which means that bit 15 is
// clear: 41623 - 32768 = 8855 and 35987 - 32768 = 3219. A change to the other bits therefore
// belongs in both tables. The two vertical thresholds drop to the values of their horizontal
// counterparts, BNHMTHLC with 16 and BNHMCNTTH with 64.
inline constexpr ModeRow<5> kInterlacedBlockNoiseModes[] = {
    {VEXA_C763Param_BNRCT,     {0, 8855, 8855, 3223, 3219}},
    {VEXA_C763Param_BNVMTHLC,  {0,   16,   16,   16,   16}},
    {VEXA_C763Param_BNVMCNTTH, {0,   64,   64,   64,   64}},
};

// The modes share the control and the four thresholds, which lie 68 apart, and differ only in the
// coefficients TPXNRCF1 to TPXNRCF8. Within a mode these never fall from one to the next: mode 1
// climbs from 16 to 31, while mode 4 starts at 0 and stays at 16 from the fifth on. Keep that
// order when changing one.
inline constexpr ModeRow<5> kTemporalNoiseModes[] = {
    {VEXA_C763Param_TMPPXNRCT, {0,   3,   3,   3,   3}},
    {VEXA_C763Param_TPXNRTH1,  {0,  49,  49,  49,  49}},
    {VEXA_C763Param_TPXNRTH2,  {0, 117, 117, 117, 117}},
    {VEXA_C763Param_TPXNRTH3,  {0, 185, 185, 185, 185}},
    {VEXA_C763Param_TPXNRTH4,  {0, 253, 253, 253, 253}},
    {VEXA_C763Param_TPXNRCF1,  {0,  16,  16,   4,   0}},
    {VEXA_C763Param_TPXNRCF2,  {0,  20,  18,   8,   4}},
    {VEXA_C763Param_TPXNRCF3,  {0,  24,  20,  12,   8}},
    {VEXA_C763Param_TPXNRCF4,  {0,  27,  22,  16,  12}},
    {VEXA_C763Param_TPXNRCF5,  {0,  28,  24,  20,  16}},
    {VEXA_C763Param_TPXNRCF6,  {0,  29,  26,  24,  16}},
    {VEXA_C763Param_TPXNRCF7,  {0,  30,  28,  28,  16}},
    {VEXA_C763Param_TPXNRCF8,  {0,  31,  31,  31,  16}},
};

// In both MSQLPF5 groups the first value plus twice each of the other two makes 256: 128 + 2 * 56
// + 2 * 8 for modes 1 to 3, and 128 + 2 * 48 + 2 * 16 for mode 4. Change the three together to
// keep that sum. The long runs of zeros at the end are needed as well: going from mode 1 to mode
// 2, the row of MSQYTH1 has to replace 36 by 0.
inline constexpr ModeRow<5> kMosquitoNoiseModes[] = {
    {VEXA_C763Param_MSQEN,       {0,   1,   1,   1,   1}},
    {VEXA_C763Param_MSQLPF5H0,   {0, 128, 128, 128, 128}},
    {VEXA_C763Param_MSQLPF5H1,   {0,  56,  56,  56,  48}},
    {VEXA_C763Param_MSQLPF5H2,   {0,   8,   8,   8,  16}},
    {VEXA_C763Param_MSQLPF5V0,   {0, 128, 128, 128, 128}},
    {VEXA_C763Param_MSQLPF5V1,   {0,  56,  56,  56,  48}},
    {VEXA_C763Param_MSQLPF5V2,   {0,   8,   8,   8,  16}},
    {VEXA_C763Param_MSQVEDGLPF0, {0,  63, 127, 127, 127}},
    {VEXA_C763Param_MSQVEDGLPF1, {0,  63, 127, 127, 127}},
    {VEXA_C763Param_MSQVEDGLPF2, {0, 127, 127, 127, 127}},
    {VEXA_C763Param_MSQVEDGLPF3, {0, 127, 127, 127, 127}},
    {VEXA_C763Param_MSQVEDGLPF4, {0, 127, 127, 127, 127}},
    {VEXA_C763Param_MSQVEDGLPF5, {0, 127, 127, 127, 127}},
    {VEXA_C763Param_MSQHEDGLPF0, {0,  63, 127, 127, 127}},
    {VEXA_C763Param_MSQHEDGLPF1, {0,  63, 127, 127, 127}},
    {VEXA_C763Param_MSQHEDGLPF2, {0, 127, 127, 127, 127}},
    {VEXA_C763Param_MSQHEDGLPF3, {0, 127, 127, 127, 127}},
    {VEXA_C763Param_MSQHEDGLPF4, {0, 127, 127, 127, 127}},
    {VEXA_C763Param_MSQHEDGLPF5, {0, 127, 127, 127, 127}},
    {VEXA_C763Param_BLENDBIAS,   {0, 252, 252, 252, 253}},
    {VEXA_C763Param_BLENDGAIN,   {0,  32,  63, 255, 255}},
    {VEXA_C763Param_MSQMAXBIAS,  {0, 213, 217, 217, 240}},
    {VEXA_C763Param_MSQSUBGAIN,  {0, 127, 255, 111,  80}},
    {VEXA_C763Param_MSQYTH0,     {0,  24,  24,   0,   0}},
    {VEXA_C763Param_MSQYTH1,     {0,  36,   0,   0,   0}},
    {VEXA_C763Param_MSQYTH2,     {0,   0,   0,   0,   0}},
    {VEXA_C763Param_MSQYTH3,     {0,   0,   0,   0,   0}},
    {VEXA_C763Param_MSQYTH4,     {0,   0,   0,   0,   0}},
    {VEXA_C763Param_MSQYTH5,     {0,   0,   0,   0,   0}},
    {VEXA_C763Param_MSQYTH6,     {0,   0,   0,   0,   0}},
    {VEXA_C763Param_MSQYTH7,     {0,   0,   0,   0,   0}},
    {VEXA_C763Param_MSQYSUB0,    {0,  64,  64,   0,   0}},
    {VEXA_C763Param_MSQYSUB1,    {0,  81,   0,   0,   0}},
    {VEXA_C763Param_MSQYSUB2,    {0,   0,   0,   0,   0}},
    {VEXA_C763Param_MSQYSUB3,    {0,   0,   0,   0,   0}},
    {VEXA_C763Param_MSQYSUB4,    {0,   0,   0,   0,   0}},
    {VEXA_C763Param_MSQYSUB5,    {0,   0,   0,   0,   0}},
    {VEXA_C763Param_MSQYSUB6,    {0,   0,   0,   0,   0}},
    {VEXA_C763Param_MSQYSUB7,    {0,   0,   0,   0,   0}},
};
// clang-format on

}  // namespace vexa::c763
