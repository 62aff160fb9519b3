/*
 * Defines the DNx compression ids and the constant tables that describe them. An id for a
 * raster-free quality is combined by OR with a raster code, and the result serves as a key in the
 * table of frame sizes and bit rates and as an entry in the list of supported ids. DNxHRRaster
 * links each code to a width and height, which is how a video format finds its code. Everything is
 * constexpr, so the tables are ready before any code runs and need no locking.
 */
#pragma once

#include <cstdint>

// The compression ids (VCIDs) of SMPTE VC-3. A DNxHD id fixes the raster; a DNxHR ("RI") id does not.
inline constexpr uint32_t kVCID_None = 0;
// The Dbg ids have frame sizes and bit depths in the tables, but they are not in sSupportedVCID
// and no quality selects them.
inline constexpr uint32_t kVCID_1080i_Dbg_145_10bit = 1233;
inline constexpr uint32_t kVCID_1080i_Dbg_220_10bit = 1234;
inline constexpr uint32_t kVCID_1080p_220_10bit = 1235;
inline constexpr uint32_t kVCID_1080p_Dbg_145_10bit = 1236;
inline constexpr uint32_t kVCID_1080p_145_8bit = 1237;
inline constexpr uint32_t kVCID_1080p_220_8bit = 1238;
inline constexpr uint32_t kVCID_1080i_Dbg_145_8bit = 1239;
inline constexpr uint32_t kVCID_1080i_Dbg_220_8bit = 1240;
inline constexpr uint32_t kVCID_1080i_220_10bit = 1241;
inline constexpr uint32_t kVCID_1080i_145_8bit = 1242;
inline constexpr uint32_t kVCID_1080i_220_8bit = 1243;
inline constexpr uint32_t kVCID_1080i_1440_145_8bit = 1244;
inline constexpr uint32_t kVCID_720p_220_10bit = 1250;
inline constexpr uint32_t kVCID_720p_220_8bit = 1251;
inline constexpr uint32_t kVCID_720p_145_8bit = 1252;
inline constexpr uint32_t kVCID_1080p_36_8bit = 1253;
// The plain ids stay below 0x1000 (1274 is 0x4FA), which leaves bits 12 to 15 free for the raster
// code.
inline constexpr uint32_t kVCID_RI_444 = 1270;
inline constexpr uint32_t kVCID_RI_HQX = 1271;
inline constexpr uint32_t kVCID_RI_HQ = 1272;
inline constexpr uint32_t kVCID_RI_SQ = 1273;
inline constexpr uint32_t kVCID_RI_LB = 1274;
// Lies above every plain id and has no raster bits, so it cannot be mistaken for a real id, plain
// or augmented.
inline constexpr uint32_t kVCID_All = 0xFFF;  ///< Asks a table loader for every supported id.

// An augmented id is a DNxHR id with one of these raster codes in bits 12 to 15.
inline constexpr uint32_t kDNxHRRaster_HD = 0x0000;
// For example, kVCID_RI_SQ (0x4F9) becomes 0x14F9. The codes are numbers, not independent flags:
// 0x1000 | 0x2000 is the 4K code, so clear bits 12 to 15 before giving an id another raster.
inline constexpr uint32_t kDNxHRRaster_2K = 0x1000;
inline constexpr uint32_t kDNxHRRaster_UHD = 0x2000;
inline constexpr uint32_t kDNxHRRaster_4K = 0x3000;
// Belongs to the last row of DNxHRRaster, which has no picture size.
inline constexpr uint32_t kDNxHRRaster_End = 0xF000;

// Ties a raster code to the exact picture size, in pixels and lines, that it stands for.
struct DNxHRRasterType {
  uint32_t code = 0;
  uint32_t width = 0;
  uint32_t height = 0;
};

// The zero defaults double as the answer for an id that is not in the table.
struct DNXFrameType {
  uint32_t frameSize = 0;  ///< Bytes.
  uint32_t bitRate = 0;    ///< Mbit/s; 0 for DNxHR.
};

// The id here includes the raster code, because the same DNxHR quality has a different frame size
// at each raster.
struct DNXPropertiesType {
  uint32_t vcid = kVCID_None;
  DNXFrameType frame;
};

// clang-format off
inline constexpr DNxHRRasterType DNxHRRaster[] = {
    {kDNxHRRaster_HD,  1920, 1080},
    {kDNxHRRaster_2K,  2048, 1080},
    {kDNxHRRaster_UHD, 3840, 2160},
    {kDNxHRRaster_4K,  4096, 2160},
    {kDNxHRRaster_End,    0,    0},
};

/// The ids that the codec hardware accepts.
inline constexpr uint32_t sSupportedVCID[] = {
    kVCID_1080p_220_10bit,
    kVCID_1080p_145_8bit,
    kVCID_1080i_220_10bit,
    kVCID_1080i_145_8bit,
    kVCID_720p_220_10bit,
    kVCID_720p_145_8bit,
    kVCID_1080p_36_8bit,
    kVCID_RI_HQX | kDNxHRRaster_HD,
    kVCID_RI_HQX | kDNxHRRaster_2K,
    kVCID_RI_HQX | kDNxHRRaster_UHD,
    kVCID_RI_HQX | kDNxHRRaster_4K,
    kVCID_RI_HQ,
    kVCID_RI_SQ | kDNxHRRaster_HD,
    kVCID_RI_SQ | kDNxHRRaster_2K,
    kVCID_RI_SQ | kDNxHRRaster_UHD,
    kVCID_RI_SQ | kDNxHRRaster_4K,
    kVCID_RI_LB | kDNxHRRaster_HD,
    kVCID_RI_LB | kDNxHRRaster_2K,
    kVCID_RI_LB | kDNxHRRaster_UHD,
    kVCID_RI_LB | kDNxHRRaster_4K,
};

// Sizes are for a whole compressed frame and are multiples of 4096 bytes; 606208 is 148 * 4096.
// Bit depth does not change them: the 8-bit and 10-bit 220 ids for 1080p both take 917504 bytes.
// DNxHR rows give 0 for the bit rate, so a caller must not divide by it.
inline constexpr DNXPropertiesType sVCIDPropertiesContainer[] = {
    {kVCID_1080i_Dbg_145_10bit,       { 606208, 145}},
    {kVCID_1080i_Dbg_220_10bit,       { 917504, 220}},
    {kVCID_1080p_220_10bit,           { 917504, 220}},
    {kVCID_1080p_Dbg_145_10bit,       { 606208, 145}},
    {kVCID_1080p_145_8bit,            { 606208, 145}},
    {kVCID_1080p_220_8bit,            { 917504, 220}},
    {kVCID_1080i_Dbg_145_8bit,        { 606208, 145}},
    {kVCID_1080i_Dbg_220_8bit,        { 917504, 220}},
    {kVCID_1080i_220_10bit,           { 917504, 220}},
    {kVCID_1080i_145_8bit,            { 606208, 145}},
    {kVCID_1080i_220_8bit,            { 917504, 220}},
    {kVCID_1080i_1440_145_8bit,       { 606208, 145}},
    {kVCID_720p_220_10bit,            { 458752, 220}},
    {kVCID_720p_220_8bit,             { 458752, 220}},
    {kVCID_720p_145_8bit,             { 303104, 145}},
    {kVCID_1080p_36_8bit,             { 188416,  36}},
    {kVCID_RI_HQX | kDNxHRRaster_HD,  { 909312,   0}},
    {kVCID_RI_HQX | kDNxHRRaster_2K,  { 970752,   0}},
    {kVCID_RI_HQX | kDNxHRRaster_UHD, {3641344,   0}},
    {kVCID_RI_HQX | kDNxHRRaster_4K,  {3887104,   0}},
    {kVCID_RI_SQ | kDNxHRRaster_HD,   { 606208,   0}},
    {kVCID_RI_SQ | kDNxHRRaster_2K,   { 643072,   0}},
    {kVCID_RI_SQ | kDNxHRRaster_UHD,  {2408448,   0}},
    {kVCID_RI_SQ | kDNxHRRaster_4K,   {2568192,   0}},
    {kVCID_RI_LB | kDNxHRRaster_HD,   { 188416,   0}},
    {kVCID_RI_LB | kDNxHRRaster_2K,   { 200704,   0}},
    {kVCID_RI_LB | kDNxHRRaster_UHD,  { 749568,   0}},
    {kVCID_RI_LB | kDNxHRRaster_4K,   { 798720,   0}},
};
// clang-format on
