#pragma once

#include <cstdint>

/// As a time-out in milliseconds: wait without limit. An argument of -1 converts to this.
inline constexpr uint32_t kQazWaitForever = 0xFFFFFFFF;
