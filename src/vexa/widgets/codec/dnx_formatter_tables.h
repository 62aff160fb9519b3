#pragma once

#include <array>
#include <cstdint>

#include "vexa/widgets/codec/dnx_codec.h"

namespace vexa::dnx {

struct FormatterModeRow {
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  FormatterModeType entry;
};

struct FormatterRow {
  std::array<uint32_t, 10> parameters{};
  /// The horizontal and vertical reset values, the starts of HANC, SAV and active video, and the end of the line.
  std::array<uint32_t, 6> timing{};
};

struct Extent {
  uint32_t first = 0;
  uint32_t last = 0;
};

struct DeformatterRow {
  Extent field1;
  Extent field2;
  Extent field1Active;
  Extent field2Active;
  Extent horizontal;
};

// clang-format off
inline constexpr FormatterModeRow sFormatterModeContainer[] = {
    {VEXA_VideoFormat_1920x1080i_2997,     {eFormatter_1080i60,     false}},
    {VEXA_VideoFormat_1920x1080i_3000,     {eFormatter_1080i60,     false}},
    {VEXA_VideoFormat_1920x1080i_2500,     {eFormatter_1080i50,     false}},
    {VEXA_VideoFormat_1920x1080psf_2500,   {eFormatter_1080psf25,   true}},
    {VEXA_VideoFormat_1920x1080psf_2997,   {eFormatter_1080psf30,   true}},
    {VEXA_VideoFormat_1920x1080psf_3000,   {eFormatter_1080psf30,   true}},
    {VEXA_VideoFormat_1920x1080psf_2398,   {eFormatter_1080psf2398, true}},
    {VEXA_VideoFormat_1920x1080psf_2400,   {eFormatter_1080psf24,   true}},
    {VEXA_VideoFormat_1280x720p_5994,      {eFormatter_720p60,      false}},
    {VEXA_VideoFormat_1280x720p_6000,      {eFormatter_720p60,      false}},
    {VEXA_VideoFormat_1280x720p_2398,      {eFormatter_720p60,      false}},
    {VEXA_VideoFormat_1280x720p_2400,      {eFormatter_720p60,      false}},
    {VEXA_VideoFormat_1280x720p_2997,      {eFormatter_720p60,      false}},
    {VEXA_VideoFormat_1280x720p_5000,      {eFormatter_720p50,      false}},
    {VEXA_VideoFormat_1920x1080p_2398,     {eFormatter_1080p2398,   false}},
    {VEXA_VideoFormat_3840x2160p_2398_SID, {eFormatter_1080p2398,   false}},
    {VEXA_VideoFormat_3840x2160p_2398_Quad,{eFormatter_1080p2398,   false}},
    {VEXA_VideoFormat_1920x1080p_2400,     {eFormatter_1080p24,     false}},
    {VEXA_VideoFormat_3840x2160p_2400_SID, {eFormatter_1080p24,     false}},
    {VEXA_VideoFormat_3840x2160p_2400_Quad,{eFormatter_1080p24,     false}},
    {VEXA_VideoFormat_1920x1080p_2500,     {eFormatter_1080p25,     false}},
    {VEXA_VideoFormat_3840x2160p_2500_SID, {eFormatter_1080p25,     false}},
    {VEXA_VideoFormat_3840x2160p_2500_Quad,{eFormatter_1080p25,     false}},
    {VEXA_VideoFormat_1920x1080p_2997,     {eFormatter_1080p2997,   false}},
    {VEXA_VideoFormat_3840x2160p_2997_SID, {eFormatter_1080p2997,   false}},
    {VEXA_VideoFormat_3840x2160p_2997_Quad,{eFormatter_1080p2997,   false}},
    {VEXA_VideoFormat_1920x1080p_3000,     {eFormatter_1080p30,     false}},
    {VEXA_VideoFormat_3840x2160p_3000_SID, {eFormatter_1080p30,     false}},
    {VEXA_VideoFormat_3840x2160p_3000_Quad,{eFormatter_1080p30,     false}},
    {VEXA_VideoFormat_1920x1080p_5000,     {eFormatter_1080p50,     false}},
    {VEXA_VideoFormat_1920x1080p_5994,     {eFormatter_1080p60,     false}},
    {VEXA_VideoFormat_1920x1080p_6000,     {eFormatter_1080p60,     false}},
    {VEXA_VideoFormat_2048x1080p_2398,     {eFormatter_2Kp24,       false}},
    {VEXA_VideoFormat_2048x1080p_2400,     {eFormatter_2Kp24,       false}},
    {VEXA_VideoFormat_2048x1080p_2500,     {eFormatter_2Kp25,       false}},
    {VEXA_VideoFormat_2048x1080p_2997,     {eFormatter_2Kp30,       false}},
    {VEXA_VideoFormat_2048x1080p_3000,     {eFormatter_2Kp30,       false}},
    {VEXA_VideoFormat_2048x1080p_5000,     {eFormatter_2Kp50,       false}},
    {VEXA_VideoFormat_2048x1080p_5994,     {eFormatter_2Kp60,       false}},
    {VEXA_VideoFormat_2048x1080p_6000,     {eFormatter_2Kp60,       false}},
    {VEXA_VideoFormat_4096x2160p_2398_SID, {eFormatter_4Kp24,       false}},
    {VEXA_VideoFormat_4096x2160p_2398_Quad,{eFormatter_4Kp24,       false}},
    {VEXA_VideoFormat_4096x2160p_2400_SID, {eFormatter_4Kp24,       false}},
    {VEXA_VideoFormat_4096x2160p_2400_Quad,{eFormatter_4Kp24,       false}},
    {VEXA_VideoFormat_4096x2160p_2500_Quad,{eFormatter_4Kp25,       false}},
    {VEXA_VideoFormat_4096x2160p_2500_SID, {eFormatter_4Kp25,       false}},
    {VEXA_VideoFormat_4096x2160p_2997_Quad,{eFormatter_4Kp30,       false}},
    {VEXA_VideoFormat_4096x2160p_3000_Quad,{eFormatter_4Kp30,       false}},
    {VEXA_VideoFormat_4096x2160p_2997_SID, {eFormatter_4Kp30,       false}},
    {VEXA_VideoFormat_4096x2160p_3000_SID, {eFormatter_4Kp30,       false}},
};

/// By formatter mode.
inline constexpr FormatterRow SMPTEFormatter[] = {
    {{0x4014, 0x2230, 0x3233, 0x5247, 0x3463, 0xA465},                 {   2,   3, 4, 2476, 2480, 4400}},  // 0
    {{0x4014, 0x2230, 0x3233, 0x5247, 0x3463, 0xA465},                 {   2,   3, 4, 3356, 3360, 5280}},  // 1
    {{0x4014, 0x2230, 0x3233, 0x5247, 0x3463, 0xA465},                 {   2,   3, 4,  716,  720, 2640}},  // 2
    {{0x4014, 0x2230, 0x3233, 0x5247, 0x3463, 0xA465},                 {   2,   3, 4,  276,  280, 2200}},  // 3
    {{0x4014, 0x2230, 0x3233, 0x5247, 0x3463, 0xA465},                 {   2,   3, 4,  826,  830, 2750}},  // 4
    {{0x4014, 0x2230, 0x3233, 0x5247, 0x3463, 0xA465},                 {   2,   3, 4,  826,  830, 2750}},  // 5
    {{0x4019, 0x22E9, 0xA2EE},                                         {   2,   6, 4, 2016, 2020, 3300}},  // 6
    {{0x4019, 0x22E9, 0xA2EE},                                         {   2,   6, 4, 2676, 2680, 3960}},  // 7
    {{0x4029, 0x2461, 0xA465},                                         {   2,   3, 4, 3576, 3580, 5500}},  // 8
    {{0x4029, 0x2461, 0xA465},                                         {   2,   3, 4, 3576, 3580, 5500}},  // 9
    {{0x4029, 0x2461, 0xA465},                                         {   2,   3, 4, 3356, 3360, 5280}},  // 10
    {{0x4029, 0x2461, 0xA465},                                         {   2,   3, 4, 2476, 2480, 4400}},  // 11
    {{0x4029, 0x2461, 0xA465},                                         {   2,   3, 4, 2476, 2480, 4400}},  // 12
    {{0x4029, 0x2461, 0x8465},                                         {   2,   5, 4,  716,  720, 2640}},  // 13
    {{0x4029, 0x2461, 0x8465},                                         {   2,   5, 4,  276,  280, 2200}},  // 14
    {{0x4019, 0x22E9, 0xA2EE},                                         {   2,   6, 4,  366,  370, 1650}},  // 15
    {{0x4019, 0x22E9, 0xA2EE},                                         {   2,   6, 4,  696,  700, 1980}},  // 16
    {{0x4019, 0x22E9, 0xA2EE},                                         {   2,   6, 4,  366,  370, 1650}},  // 17
    {{0x4019, 0x22E9, 0xA2EE},                                         {   2,   6, 4,  696,  700, 1980}},  // 18
    {{0x4019, 0x22E9, 0xA2EE},                                         {   2,   6, 4,  366,  370, 1650}},  // 19
    {{0x2003, 0x0013, 0x4014, 0x2107, 0x3109, 0x511A, 0xB20D},         {1512, 525, 4,  272,  276, 1716}},  // 20
    {{0x2003, 0x600F, 0x4013, 0x2107, 0x3109, 0x7115, 0x511A, 0xB20D}, {1512, 525, 4,  272,  276, 1716}},  // 21
    {{0x4016, 0x2136, 0x3138, 0x514F, 0x326F, 0xA271},                 {1528, 625, 4,  284,  288, 1728}},  // 22
    {{0x600E, 0x4016, 0x2136, 0x3138, 0x7147, 0x514F, 0x326F, 0xA271}, {1528, 625, 4,  284,  288, 1728}},  // 23
    {{0x2003, 0x0013, 0x4014, 0x2107, 0x3109, 0x511A, 0xB20D},         {1512, 525, 4,  272,  276, 1716}},  // 24
    {{0x4029, 0x2461, 0xA465},                                         {   2,   3, 4, 3448, 3452, 5500}},  // 25
    {{0x4029, 0x2461, 0xA465},                                         {   2,   3, 4, 3228, 3232, 5280}},  // 26
    {{0x4029, 0x2461, 0xA465},                                         {   2,   3, 4, 2348, 2352, 4400}},  // 27
    {{0x4029, 0x2461, 0xA465},                                         {   2,   3, 4,  588,  592, 2640}},  // 28
    {{0x4029, 0x2461, 0xA465},                                         {   2,   3, 4,  148,  152, 2200}},  // 29
    {{0x4029, 0x2461, 0xA465},                                         {   2,   3, 4, 3448, 3452, 5500}},  // 30
    {{0x4029, 0x2461, 0xA465},                                         {   2,   3, 4, 3228, 3232, 5280}},  // 31
    {{0x4029, 0x2461, 0xA465},                                         {   2,   3, 4, 2348, 2352, 4400}},  // 32
};

/// By formatter mode.
inline constexpr DeformatterRow SMPTEDeformatFormat[] = {
    {{     1,  563}, {564, 1125}, {21,  560}, {584, 1123}, {2480, 4400}},  // 0
    {{     1,  563}, {564, 1125}, {21,  560}, {584, 1123}, {3360, 5280}},  // 1
    {{     1,  563}, {564, 1125}, {21,  560}, {584, 1123}, {3360, 5280}},  // 2
    {{     1,  563}, {564, 1125}, {21,  560}, {584, 1123}, {2480, 4400}},  // 3
    {{     1,  563}, {564, 1125}, {21,  560}, {584, 1123}, {3580, 5500}},  // 4
    {{     1,  563}, {564, 1125}, {21,  560}, {584, 1123}, {3580, 5500}},  // 5
    {{     1,  750}, {  1,  750}, {26,  745}, { 26,  745}, {2020, 3300}},  // 6
    {{     1,  750}, {  1,  750}, {26,  745}, { 26,  745}, {2680, 3960}},  // 7
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, {3580, 5500}},  // 8
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, {3580, 5500}},  // 9
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, {3360, 5280}},  // 10
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, {2480, 4400}},  // 11
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, {2480, 4400}},  // 12
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, { 720, 2640}},  // 13
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, { 280, 2200}},  // 14
    {{     1,  750}, {  1,  750}, {26,  745}, { 26,  745}, { 371, 1650}},  // 15
    {{     1,  750}, {  1,  750}, {26,  745}, { 26,  745}, { 701, 1980}},  // 16
    {{     1,  750}, {  1,  750}, {26,  745}, { 26,  745}, { 371, 1650}},  // 17
    {{     1,  750}, {  1,  750}, {26,  745}, { 26,  745}, { 701, 1980}},  // 18
    {{     1,  750}, {  1,  750}, {26,  745}, { 26,  745}, { 371, 1650}},  // 19
    {{0x8004,  265}, {266,  525}, {21,  263}, {283,  525}, { 277, 1716}},  // 20
    {{0x8004,  265}, {266,  525}, {16,  263}, {278,  525}, { 277, 1716}},  // 21
    {{     1,  312}, {313,  625}, {23,  310}, {336,  623}, { 289, 1728}},  // 22
    {{     1,  312}, {313,  625}, {15,  310}, {328,  623}, { 289, 1728}},  // 23
    {{0x8004,  265}, {266,  525}, {21,  263}, {283,  525}, { 277, 1716}},  // 24
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, {3452, 5500}},  // 25
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, {3232, 5280}},  // 26
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, {2352, 4400}},  // 27
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, { 592, 2640}},  // 28
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, { 152, 2200}},  // 29
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, {3452, 5500}},  // 30
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, {3232, 5280}},  // 31
    {{     1, 1125}, {  1, 1125}, {42, 1121}, { 42, 1121}, {2352, 4400}},  // 32
};
// clang-format on

}  // namespace vexa::dnx
