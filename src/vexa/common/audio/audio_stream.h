#pragma once

#include <cstdint>

/// The audio output streams of all boards. VexaAudioStreamMap tells which of them a board has, and their codes.
enum VexaAudioStream : int32_t {
  VEXA_AudioStream_Unused = 0,
  VEXA_AudioStream_AESOut = 1,
  VEXA_AudioStream_Expansion = 2,
  VEXA_AudioStream_HDMIOut = 3,
  VEXA_AudioStream_SDIOut1 = 4,
  VEXA_AudioStream_SDIOut2 = 5,
  VEXA_AudioStream_SDIOut3 = 6,
  VEXA_AudioStream_SDIOut4 = 7,
  VEXA_AudioStream_SDIOut5 = 8,
  VEXA_AudioStream_AudioOut1 = 9,
  VEXA_AudioStream_AudioOut2 = 10,
  VEXA_AudioStream_Count
};
