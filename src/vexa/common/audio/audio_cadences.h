/*
 * Gives the number of audio samples that each video frame carries, so that sound keeps step with
 * the picture even where a frame does not last a whole number of samples. A reader picks the table
 * for its sample rate and run length, indexes it by video rate, and takes entry 2 + i % length for
 * frame i, since the length and the largest entry come first. The entries of each sequence add up
 * to exactly the time its frames last, so repeating it builds up no drift.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "vexa/common/video/video_rate.h"

namespace vexa {

// A cadence sequence: its length, its largest entry, then the samples of each frame in turn.
template <int32_t... samples>
inline constexpr int32_t Sequence[] = {sizeof...(samples), std::max({samples...}), samples...};

// Indexed by VexaVideoRate, and named after the samples in a channel's run and the sample rate. A frame holds whole
// runs, which makes some sequences of four-sample runs longer.
using CadenceFamily = const int32_t* const[kVexaVideoRateCount];

// Index 0 holds null, so test the pointer before reading a length through it. Only the position
// ties a row to its rate: the rows must keep the order of VexaVideoRate. A rate of 29.97 is
// 30000/1001, which makes 1601.6 samples a frame. Five frames need 8008, and 1602 + 1601 + 1602 +
// 1601 + 1602 gives that.
inline constexpr CadenceFamily cpCadence_1_48000 = {
    nullptr,
    Sequence<3204, 3203, 3203, 3203, 3203>,  // 14.98
    Sequence<3200>,                          // 15
    Sequence<2002>,                          // 23.98
    Sequence<2000>,                          // 24
    Sequence<1920>,                          // 25
    Sequence<1602, 1601, 1602, 1601, 1602>,  // 29.97
    Sequence<1600>,                          // 30
    Sequence<1001>,                          // 47.95
    Sequence<1000>,                          // 48
    Sequence<960>,                           // 50
    Sequence<800, 801, 801, 801, 801>,       // 59.94
    Sequence<800>,                           // 60
    Sequence<501, 500>,                      // 95.9
    Sequence<500>,                           // 96
    Sequence<480>,                           // 100
    Sequence<400, 401, 400, 401, 400>,       // 119.88
    Sequence<400>,                           // 120
};

// Every entry is a multiple of four. At 23.98 a frame lasts 2002 samples, which is not, so 2000
// and 2004 take turns and make 4004 over two frames. At 95.9 it lasts 500.5, and one 504 with
// seven of 500 makes the same 4004 over eight.
inline constexpr CadenceFamily cpCadence_4_48000 = {
    nullptr,
    Sequence<3204, 3200, 3204, 3204, 3204>,                      // 14.98
    Sequence<3200>,                                              // 15
    Sequence<2000, 2004>,                                        // 23.98
    Sequence<2000>,                                              // 24
    Sequence<1920>,                                              // 25
    Sequence<1604, 1600, 1604, 1600, 1600>,                      // 29.97
    Sequence<1600>,                                              // 30
    Sequence<1004, 1000, 1000, 1000>,                            // 47.95
    Sequence<1000>,                                              // 48
    Sequence<960>,                                               // 50
    Sequence<800, 804, 800, 800, 800>,                           // 59.94
    Sequence<800>,                                               // 60
    Sequence<504, 500, 500, 500, 500, 500, 500, 500>,            // 95.9
    Sequence<500>,                                               // 96
    Sequence<480>,                                               // 100
    Sequence<400, 404, 400, 400, 400, 400, 400, 400, 400, 400>,  // 119.88
    Sequence<400>,                                               // 120
};

// Up to 60 frames a second the entries are twice those of cpCadence_1_48000. At 95.9 a frame lasts
// exactly 1001 samples, so a single entry does where 48 kHz needs 501 and 500.
inline constexpr CadenceFamily cpCadence_1_96000 = {
    nullptr,
    Sequence<6408, 6406, 6406, 6406, 6406>,  // 14.98
    Sequence<6400>,                          // 15
    Sequence<4004>,                          // 23.98
    Sequence<4000>,                          // 24
    Sequence<3840>,                          // 25
    Sequence<3204, 3202, 3204, 3202, 3204>,  // 29.97
    Sequence<3200>,                          // 30
    Sequence<2002>,                          // 47.95
    Sequence<2000>,                          // 48
    Sequence<1920>,                          // 50
    Sequence<1600, 1602, 1602, 1602, 1602>,  // 59.94
    Sequence<1600>,                          // 60
    Sequence<1001>,                          // 95.9
    Sequence<1000>,                          // 96
    Sequence<960>,                           // 100
    Sequence<800, 801, 801, 801, 801>,       // 119.88
    Sequence<800>,                           // 120
};

// The 1001 samples at 95.9 do not divide into runs of four, so 1004 and three of 1000 share out
// the 4004 samples of four frames.
inline constexpr CadenceFamily cpCadence_4_96000 = {
    nullptr,
    Sequence<6408, 6400, 6408, 6408, 6408>,  // 14.98
    Sequence<6400>,                          // 15
    Sequence<4000, 4008>,                    // 23.98
    Sequence<4000>,                          // 24
    Sequence<3840>,                          // 25
    Sequence<3208, 3200, 3208, 3200, 3200>,  // 29.97
    Sequence<3200>,                          // 30
    Sequence<2008, 2000, 2000, 2000>,        // 47.95
    Sequence<2000>,                          // 48
    Sequence<1920>,                          // 50
    Sequence<1600, 1608, 1600, 1600, 1600>,  // 59.94
    Sequence<1600>,                          // 60
    Sequence<1004, 1000, 1000, 1000>,        // 95.9
    Sequence<1000>,                          // 96
    Sequence<960>,                           // 100
    Sequence<804, 800, 800, 800, 800>,       // 119.88
    Sequence<800>,                           // 120
};

}  // namespace vexa
