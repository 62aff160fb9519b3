#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <vector>

// Arithmetic for the converter's filters. The series let the compiler build the tables, which <cmath> cannot.
namespace vexa::filter_math {

inline constexpr double kPi = 3.141592653589793;

constexpr double Abs(double x) { return x < 0.0 ? -x : x; }

/// The nearest multiple of 1 / `steps`.
constexpr double RoundTo(double x, double steps) {
  return static_cast<double>(static_cast<int64_t>(x * steps + (x < 0.0 ? -0.5 : 0.5))) / steps;
}

/// Sums a series whose term n is term n - 1 times `ratio(n)`, until it stops changing.
constexpr double Series(double first, auto ratio) {
  double sum = 0.0;
  double term = first;
  for (int n = 1; sum + term != sum; term *= ratio(n++)) sum += term;
  return sum;
}

/// sin(πx) and cos(πx)
constexpr double SinPi(double x) {
  const double whole = RoundTo(x, 1.0);
  const double angle = kPi * (static_cast<int64_t>(whole) % 2 == 0 ? x - whole : whole - x);
  return Series(angle, [angle](int n) { return -angle * angle / (2 * n * (2 * n + 1)); });
}
constexpr double CosPi(double x) { return SinPi(x + 0.5); }

constexpr double Sinc(double x) { return x == 0.0 ? 1.0 : SinPi(x) / (kPi * x); }
/// The same from the C library, for the filters built at run time.
inline double RunTimeSinc(double x) { return x == 0.0 ? 1.0 : std::sin(kPi * x) / (kPi * x); }

/// For x of 0 or more.
constexpr double Exp(double x) {
  return Series(1.0, [x](int n) { return x / n; });
}

/// The modified Bessel function of order 0, of the root of `square`.
constexpr double BesselI0OfRoot(double square) {
  return Series(1.0, [square](int n) { return square / (4 * n * n); });
}

/// The Kaiser window, for x from -1 to 1.
struct Kaiser {
  constexpr double operator()(double x) const {
    return BesselI0OfRoot(beta * beta * (1.0 - x * x)) / BesselI0OfRoot(beta * beta);
  }
  double beta;
};

/// The Kaiser windows are tabulated for a beta of 1, 1.5 and so on to 10. This finds the nearest.
inline constexpr size_t kKaiserWindowCount = 19;
constexpr size_t KaiserWindowIndex(double beta) {
  for (size_t index = 0; index < kKaiserWindowCount; ++index) {
    if (beta < 1.25 + 0.5 * index) return index;
  }
  return kKaiserWindowCount - 1;
}

constexpr double Sum(std::span<const double> taps) {
  double sum = 0.0;
  for (const double tap : taps) sum += tap;
  return sum;
}

/// Gives the taps a sum of 1.
constexpr void Normalize(std::span<double> taps) {
  const double sum = Sum(taps);
  for (double& tap : taps) tap /= sum;
}

/// The window is at least as long as the taps.
constexpr void Multiply(std::span<double> taps, std::span<const double> window) {
  for (size_t i = 0; i < taps.size(); ++i) taps[i] *= window[i];
}

/// Empty if there is no memory for so many.
inline std::vector<double> Zeros(uint64_t count) {
  if (count > std::vector<double>().max_size()) return {};
  try {
    return std::vector<double>(static_cast<size_t>(count));
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace vexa::filter_math
