#include <utility>

#include "vexa/common/scaling/filter_math.h"
#include "vexa/common/scaling/xcv_coefficients.h"

using namespace vexa::filter_math;

namespace {

// Each window is a function of x, which runs from -1 at the first tap to 1 at the last.

constexpr int kTaps = VEXA_XCV_NumDownscaleDecimatorFilterTaps;
constexpr int kCenter = kTaps / 2;

constexpr double Rectangle(double) { return 1.0; }
constexpr double Bartlett(double x) { return 1.0 - Abs(x); }
constexpr double BartlettHann(double x) { return 0.62 - 0.24 * Abs(x) + 0.38 * CosPi(x); }
constexpr double Bohman(double x) { return (1.0 - Abs(x)) * CosPi(x) + SinPi(Abs(x)) / kPi; }

/// Tapers the outer half.
constexpr double Tukey(double x) { return Abs(x) <= 0.5 ? 1.0 : 0.5 * (1.0 + CosPi(2.0 * Abs(x) - 1.0)); }

/// Reaches 0 half a tap beyond the ends.
constexpr double Parzen(double x) {
  const double r = Abs(x) * kCenter / (kTaps / 2.0);
  return r <= 0.5 ? 1.0 - 6.0 * r * r + 6.0 * r * r * r : 2.0 * (1.0 - r) * (1.0 - r) * (1.0 - r);
}

struct CosineSum {
  constexpr double operator()(double x) const {
    double sum = 0.0;
    int harmonic = 0;
    for (const double weight : weights) sum += weight * CosPi(harmonic++ * x);
    return sum;
  }
  double weights[5];
};

struct Gaussian {
  constexpr double operator()(double x) const { return 1.0 / Exp(0.5 * alpha * x * alpha * x); }
  double alpha;
};

/// The Dolph-Chebyshev window: the inverse transform of a Chebyshev polynomial.
class Chebyshev {
 public:
  /// The main lobe is `ratio` times as high as the side lobes.
  explicit constexpr Chebyshev(double ratio) {
    for (double step = 0.5; mPeak + step != mPeak; step /= 2) {
      if (Polynomial(mPeak + step) <= ratio) mPeak += step;
    }
  }

  constexpr double operator()(double x) const { return Sample(x * kCenter) / Sample(0.0); }

 private:
  static constexpr double Polynomial(double x) {
    double previous = 1.0;
    double current = x;
    for (int degree = 1; degree < kTaps - 1; ++degree) previous = std::exchange(current, 2.0 * x * current - previous);
    return current;
  }

  constexpr double Sample(double tap) const {
    double sum = 0.0;
    for (int k = -kCenter; k <= kCenter; ++k) {
      const double frequency = static_cast<double>(k) / kTaps;
      sum += Polynomial(mPeak * CosPi(frequency)) * CosPi(2.0 * frequency * tap);
    }
    return sum;
  }

  double mPeak = 1.0;  ///< Where the polynomial reaches the main lobe's height.
};

template <typename Table>
constexpr Table Tabulate(auto window) {
  constexpr double kTenDecimals = 1e10;
  Table table{};
  const auto center = static_cast<double>(table.size() / 2);
  for (size_t i = 0; i < table.size(); ++i) table[i] = RoundTo(window((i - center) / center), kTenDecimals);
  return table;
}

constexpr auto Short(auto window) { return Tabulate<VexaXCVFilterWindow>(window); }
constexpr auto Long(auto window) { return Tabulate<VexaXCVInterpolatorWindow>(window); }

}  // namespace

constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Rectangle19 = Short(Rectangle);
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Bartlett19 = Short(Bartlett);
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Bartlett_Hanning19 = Short(BartlettHann);
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Blackman19 = Short(CosineSum{0.42, 0.5, 0.08});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Blackman_Harris19 =
    Short(CosineSum{0.35875, 0.48829, 0.14128, 0.01168});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Bohman19 = Short(Bohman);
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Chebyshev19 = Short(Chebyshev(100.0));
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_FlatTop19 =
    Short(CosineSum{0.21557895, 0.41663158, 0.277263158, 0.083578947, 0.006947368});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Gaussian2p0_19 = Short(Gaussian{2.0});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Gaussian2p5_19 = Short(Gaussian{2.5});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Gaussian3p0_19 = Short(Gaussian{3.0});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Hamming19 = Short(CosineSum{0.54, 0.46});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Hann19 = Short(CosineSum{0.5, 0.5});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Lanczos19 = Short([](double x) { return Sinc(0.9 * x); });
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Nutall19 =
    Short(CosineSum{0.3635819, 0.4891775, 0.1365995, 0.0106411});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Parzen19 = Short(Parzen);
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Triangle19 =
    Short([](double x) { return Bartlett(0.9 * x); });
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Tukey19 = Short(Tukey);

constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser1p0_19 = Short(Kaiser{1.0});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser1p5_19 = Short(Kaiser{1.5});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser2p0_19 = Short(Kaiser{2.0});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser2p5_19 = Short(Kaiser{2.5});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser3p0_19 = Short(Kaiser{3.0});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser3p5_19 = Short(Kaiser{3.5});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser4p0_19 = Short(Kaiser{4.0});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser4p5_19 = Short(Kaiser{4.5});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser5p0_19 = Short(Kaiser{5.0});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser5p5_19 = Short(Kaiser{5.5});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser6p0_19 = Short(Kaiser{6.0});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser6p5_19 = Short(Kaiser{6.5});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser7p0_19 = Short(Kaiser{7.0});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser7p5_19 = Short(Kaiser{7.5});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser8p0_19 = Short(Kaiser{8.0});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser8p5_19 = Short(Kaiser{8.5});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser9p0_19 = Short(Kaiser{9.0});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser9p5_19 = Short(Kaiser{9.5});
constexpr VexaXCVFilterWindow VEXA_XCV_DownscaleFilterWindow_Kaiser10p0_19 = Short(Kaiser{10.0});

constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Rectangle14x16 = Long(Rectangle);
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Bartlett14x16 = Long(Bartlett);
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Gaussian14x16_3p0 = Long(Gaussian{3.0});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Lanczos14x16 = Long(Sinc);

constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_1p0 = Long(Kaiser{1.0});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_1p5 = Long(Kaiser{1.5});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_2p0 = Long(Kaiser{2.0});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_2p5 = Long(Kaiser{2.5});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_3p0 = Long(Kaiser{3.0});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_3p5 = Long(Kaiser{3.5});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_4p0 = Long(Kaiser{4.0});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_4p5 = Long(Kaiser{4.5});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_5p0 = Long(Kaiser{5.0});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_5p5 = Long(Kaiser{5.5});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_6p0 = Long(Kaiser{6.0});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_6p5 = Long(Kaiser{6.5});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_7p0 = Long(Kaiser{7.0});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_7p5 = Long(Kaiser{7.5});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_8p0 = Long(Kaiser{8.0});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_8p5 = Long(Kaiser{8.5});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_9p0 = Long(Kaiser{9.0});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_9p5 = Long(Kaiser{9.5});
constexpr VexaXCVInterpolatorWindow VEXA_XCV_InterpolatorWindow_Kaiser14x16_10p0 = Long(Kaiser{10.0});
