/*
 * Lists the Dolby module parameters as 49 constant rows, each with the command that reads it and,
 * where writing is allowed, the command that writes it. A parameter number is the row's index in
 * the table, so inserting a row in the middle renumbers those after it. Rows 0 to 14 belong to the
 * decoder and 15 to 48 to the encoder. A writable row's set code is its get code plus one, such as
 * 0x60 and 0x61, and a read-only row has 0 there.
 */
#pragma once

#include <cstdint>

/// A module parameter, by its row of DolbyParameterAccessTable. What each one means is the module's affair.
enum eDolbyParameterAccess_t : uint32_t {
  // Only the ends of each range have names; a parameter between them is a cast number, which the
  // fixed uint32_t type allows. Nothing in the type keeps it below 49, so a lookup has to check
  // it.
  VEXA_DolbyParameter_FirstDecoder = 0,
  VEXA_DolbyParameter_LastDecoder = 14,
  // Starts right after the decoder's last row. Both bounds are inclusive, so the encoder has 34
  // parameters.
  VEXA_DolbyParameter_FirstEncoder = 15,
  VEXA_DolbyParameter_LastEncoder = 48,
};

enum VexaDolbyModuleType : uint32_t {
  VEXA_DolbyModuleType_Decoder = 0,
  VEXA_DolbyModuleType_Encoder = 1,
};

struct DolbyParameterAccessRow {
  uint32_t moduleType = VEXA_DolbyModuleType_Decoder;  ///< A VexaDolbyModuleType.
  // Equals the row's index. Lookups go by index, so the two must stay in step.
  uint32_t parameter = 0;
  // Not a key: many rows share 46, on both modules.
  uint32_t attribute = 0;
  // Writing is refused because of this flag, not because setCode is 0, so the two must agree.
  bool readOnly = false;
  // Codes are unique only within one module type: 0x60 reads parameter 0 on the decoder and
  // parameter 15 on the encoder.
  uint32_t getCode = 0;  ///< The module's command to read the parameter, in the low byte.
  uint32_t setCode = 0;  ///< Its command to write it; 0 if there is none.
};

// clang-format off
inline constexpr DolbyParameterAccessRow DolbyParameterAccessTable[] = {
    {VEXA_DolbyModuleType_Decoder,  0, 19, false, 0x60, 0x61},
    {VEXA_DolbyModuleType_Decoder,  1, 46, false, 0x6E, 0x6F},
    {VEXA_DolbyModuleType_Decoder,  2,  3, true,  0x70, 0},
    {VEXA_DolbyModuleType_Decoder,  3, 15, true,  0x72, 0},
    {VEXA_DolbyModuleType_Decoder,  4, 75, true,  0x7A, 0},
    {VEXA_DolbyModuleType_Decoder,  5, 46, true,  0x7C, 0},
    {VEXA_DolbyModuleType_Decoder,  6, 46, true,  0x7E, 0},
    {VEXA_DolbyModuleType_Decoder,  7, 46, true,  0x80, 0},
    {VEXA_DolbyModuleType_Decoder,  8, 46, true,  0x82, 0},
    {VEXA_DolbyModuleType_Decoder,  9, 46, true,  0x84, 0},
    {VEXA_DolbyModuleType_Decoder, 10, 46, true,  0x86, 0},
    {VEXA_DolbyModuleType_Decoder, 11, 46, true,  0x88, 0},
    {VEXA_DolbyModuleType_Decoder, 12, 46, true,  0x8A, 0},
    {VEXA_DolbyModuleType_Decoder, 13, 41, true,  0x90, 0},
    {VEXA_DolbyModuleType_Decoder, 14, 92, true,  0x96, 0},
    {VEXA_DolbyModuleType_Encoder, 15,  3, false, 0x60, 0x61},
    {VEXA_DolbyModuleType_Encoder, 16,  3, true,  0x62, 0},
    {VEXA_DolbyModuleType_Encoder, 17,  2, true,  0x64, 0},
    {VEXA_DolbyModuleType_Encoder, 18,  1, true,  0x66, 0},
    {VEXA_DolbyModuleType_Encoder, 19,  3, false, 0x68, 0x69},
    {VEXA_DolbyModuleType_Encoder, 20,  2, false, 0x74, 0x75},
    {VEXA_DolbyModuleType_Encoder, 21,  3, true,  0x78, 0},
    {VEXA_DolbyModuleType_Encoder, 22, 26, false, 0x7A, 0x7B},
    {VEXA_DolbyModuleType_Encoder, 23, 39, false, 0x7C, 0x7D},
    {VEXA_DolbyModuleType_Encoder, 24, 39, false, 0x7E, 0x7F},
    {VEXA_DolbyModuleType_Encoder, 25, 39, false, 0x80, 0x81},
    {VEXA_DolbyModuleType_Encoder, 26, 39, false, 0x82, 0x83},
    {VEXA_DolbyModuleType_Encoder, 27, 39, false, 0x84, 0x85},
    {VEXA_DolbyModuleType_Encoder, 28, 39, false, 0x86, 0x87},
    {VEXA_DolbyModuleType_Encoder, 29, 39, false, 0x88, 0x89},
    {VEXA_DolbyModuleType_Encoder, 30, 39, false, 0x8A, 0x8B},
    {VEXA_DolbyModuleType_Encoder, 31, 26, true,  0x8C, 0},
    {VEXA_DolbyModuleType_Encoder, 32, 46, true,  0x8E, 0},
    {VEXA_DolbyModuleType_Encoder, 33, 46, true,  0x90, 0},
    {VEXA_DolbyModuleType_Encoder, 34, 46, true,  0x92, 0},
    {VEXA_DolbyModuleType_Encoder, 35, 46, true,  0x94, 0},
    {VEXA_DolbyModuleType_Encoder, 36, 46, true,  0x96, 0},
    {VEXA_DolbyModuleType_Encoder, 37, 46, true,  0x98, 0},
    {VEXA_DolbyModuleType_Encoder, 38, 46, true,  0x9A, 0},
    {VEXA_DolbyModuleType_Encoder, 39, 46, true,  0x9C, 0},
    {VEXA_DolbyModuleType_Encoder, 40,  5, true,  0x9E, 0},
    {VEXA_DolbyModuleType_Encoder, 41, 46, true,  0xA0, 0},
    {VEXA_DolbyModuleType_Encoder, 42, 46, true,  0xA2, 0},
    {VEXA_DolbyModuleType_Encoder, 43, 46, true,  0xA4, 0},
    {VEXA_DolbyModuleType_Encoder, 44, 46, true,  0xA6, 0},
    {VEXA_DolbyModuleType_Encoder, 45, 46, true,  0xA8, 0},
    {VEXA_DolbyModuleType_Encoder, 46, 46, true,  0xAA, 0},
    {VEXA_DolbyModuleType_Encoder, 47, 46, true,  0xAC, 0},
    {VEXA_DolbyModuleType_Encoder, 48, 46, true,  0xAE, 0},
};
// clang-format on
