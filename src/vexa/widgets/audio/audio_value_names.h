#pragma once

#include "vexa/device/registers/field.h"

// Named values that several audio blocks have in their register descriptions.
namespace vexa::audio {

inline constexpr NamedValue kIdleActive[] = {{0, "Idle"}, {1, "Active"}};
inline constexpr NamedValue kAnalogLevels[] = {{0, "24dBu"}, {1, "18dBu"}, {2, "12dBu"}, {3, "15dBu"}};
inline constexpr NamedValue kChannelPairs[] = {{0, "1 2"},  {1, "3 4"},   {2, "5 6"},   {3, "7 8"},
                                               {4, "9 10"}, {5, "11 12"}, {6, "13 14"}, {7, "15 16"}};

}  // namespace vexa::audio
