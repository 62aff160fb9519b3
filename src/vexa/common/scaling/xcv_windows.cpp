/*
 * Computes the window functions that weight the XCV downscaler's filter taps and the upscaler's
 * interpolator coefficients, and publishes them as constant tables. A window is a callable of x;
 * Short or Long samples it through Tabulate into an array, PlainTable presents that array in the
 * type of a public reference, and the lists at the end gather those references as spans.
 * Everything is constexpr, so the arithmetic is done at compile time and the tables are ready
 * before any dynamic initializer runs. The lists carry no keys: a row is known by its position
 * alone.
 */
#include <array>
#include <utility>

#include "vexa/common/scaling/filter_math.h"
#include "vexa/common/scaling/xcv_coefficients.h"
#include "vexa/common/scaling/xcv_tables.h"

using namespace vexa::filter_math;
using vexa::xcv::PlainTable;

namespace {

using FilterWindow = std::array<double, VEXA_XCV_NumDownscaleDecimatorFilterTaps>;
using InterpolatorWindow = std::array<double, VEXA_XCV_NumCoefsPerUpscaleInterpolator>;

// Each window is a function of x, which runs from -1 at the first tap to 1 at the last.

constexpr int kTaps = VEXA_XCV_NumDownscaleDecimatorFilterTaps;
// Integer division: 19 taps give 9, the distance from the middle tap to either end. The symmetry
// needs an odd count, since 18 taps would also give 9 but leave the last tap only 8 from the
// middle.
constexpr int kCenter = kTaps / 2;

// The argument has no effect but must stay, because Tabulate calls every window with one double.
constexpr double Rectangle(double) { return 1.0; }
// Falls in a straight line from 1 at the center to 0 at both ends, so a table sampled over the
// full range begins and ends with 0.
constexpr double Bartlett(double x) { return 1.0 - Abs(x); }
// The constants balance at the extremes: x = 0 gives 0.62 + 0.38 = 1, and x = -1 or 1 gives 0.62 -
// 0.24 - 0.38 = 0.
constexpr double BartlettHann(double x) { return 0.62 - 0.24 * Abs(x) + 0.38 * CosPi(x); }
// The sine takes Abs(x) because it is an odd function; with plain x the two halves would differ.
// The center gives 1, x = 0.5 gives 0 + 1 / pi, about 0.318, and the ends give 0.
constexpr double Bohman(double x) { return (1.0 - Abs(x)) * CosPi(x) + SinPi(Abs(x)) / kPi; }

/// Tapers the outer half.
constexpr double Tukey(double x) { return Abs(x) <= 0.5 ? 1.0 : 0.5 * (1.0 + CosPi(2.0 * Abs(x) - 1.0)); }

/// Reaches 0 half a tap beyond the ends.
constexpr double Parzen(double x) {
  // The divisor must stay 2.0: with an integer 2, 19 taps would give 9 instead of 9.5, r would
  // reach 1 and the end taps would become 0. As it stands, r is 9 / 9.5 at the ends, about 0.947,
  // and the window there is about 0.0003.
  const double r = Abs(x) * kCenter / (kTaps / 2.0);
  // Two cubic pieces that meet at r = 0.5, where both give 0.25: 1 - 1.5 + 0.75 from the first and
  // 2 * 0.125 from the second. Changing one alone would put a jump into the window.
  return r <= 0.5 ? 1.0 - 6.0 * r * r + 6.0 * r * r * r : 2.0 * (1.0 - r) * (1.0 - r) * (1.0 - r);
}

// A weighted sum of cosines. As x is 0 at the center, all terms are added, where the textbook form
// that counts from the first tap alternates the signs. The center is therefore the plain sum of
// the weights and the ends are their alternating sum: 0.42, 0.5 and 0.08 give 1 at the center and
// 0.42 - 0.5 + 0.08 = 0 at the ends.
struct CosineSum {
  constexpr double operator()(double x) const {
    double sum = 0.0;
    int harmonic = 0;
    // The harmonic is raised after its use, so the first weight meets CosPi(0) = 1 and is the
    // constant term, the second meets CosPi(x), the third CosPi(2x). The order of the weights
    // therefore matters.
    for (const double weight : weights) sum += weight * CosPi(harmonic++ * x);
    return sum;
  }
  // An initializer with fewer than five weights leaves the rest at 0, and their terms add nothing.
  double weights[5];
};

// A bell curve whose ends lie alpha standard deviations from the center, so a larger alpha gives a
// narrower window. The center is 1 whatever alpha is; with 2.5 the ends have the exponent 0.5 *
// 6.25 = 3.125 and the value 0.044.
struct Gaussian {
  // Exp receives an exponent of 0 or more, and the reciprocal supplies the minus sign of the bell
  // curve.
  constexpr double operator()(double x) const { return 1.0 / Exp(0.5 * alpha * x * alpha * x); }
  double alpha;
};

/// The Dolph-Chebyshev window: the inverse transform of a Chebyshev polynomial.
class Chebyshev {
 public:
  /// The main lobe is `ratio` times as high as the side lobes.
  explicit constexpr Chebyshev(double ratio) {
    // Searches upward from 1 with steps that halve each time. For 19 taps and a ratio of 100, the
    // trials from 1.5 down to 1.0625 are refused (the last gives about 281), 1.03125 is kept
    // (about 44), and the search closes in on about 1.0436. It ends once the step is too small to
    // change mPeak in double arithmetic.
    for (double step = 0.5; mPeak + step != mPeak; step /= 2) {
      // Relies on the polynomial being 1 at x = 1 and rising steadily beyond it, so `ratio` has to
      // be at least 1. The steps cannot carry mPeak past 2, which bounds the ratios that can be
      // met.
      if (Polynomial(mPeak + step) <= ratio) mPeak += step;
    }
  }

  // Multiplying by kCenter turns x back into a distance in taps. Dividing by the center sample
  // makes the center 1 and cancels any constant factor, which is why Sample can leave its sum
  // unscaled.
  constexpr double operator()(double x) const { return Sample(x * kCenter) / Sample(0.0); }

 private:
  // Chebyshev polynomial of degree kTaps - 1, built from 1 and x by the recurrence 2x * current -
  // previous; x = 2 runs through 1, 2, 7, 26. It stays within -1 and 1 while x does and grows fast
  // above 1, which is what sets the main lobe apart from the side lobes.
  static constexpr double Polynomial(double x) {
    double previous = 1.0;
    double current = x;
    // The new value is computed from the old pair before std::exchange stores it in `current` and
    // hands back the old `current` to become `previous`. Starting from degree 1, kTaps - 2 rounds
    // reach degree kTaps - 1.
    for (int degree = 1; degree < kTaps - 1; ++degree) previous = std::exchange(current, 2.0 * x * current - previous);
    return current;
  }

  // Evaluates the transform at a distance of `tap` from the center. The spectrum has the same
  // value at k and -k, so the sine parts would cancel and cosines are enough.
  constexpr double Sample(double tap) const {
    double sum = 0.0;
    for (int k = -kCenter; k <= kCenter; ++k) {
      // Without the cast this would be an integer division, and since k is always smaller in size
      // than kTaps, each frequency would be 0.
      const double frequency = static_cast<double>(k) / kTaps;
      // At k = 0 the polynomial's argument is mPeak and the result is about `ratio`, the top of
      // the main lobe. Further out the cosine pulls the argument below 1, where the result stays
      // within -1 and 1 and forms the side lobes.
      sum += Polynomial(mPeak * CosPi(frequency)) * CosPi(2.0 * frequency * tap);
    }
    return sum;
  }

  double mPeak = 1.0;  ///< Where the polynomial reaches the main lobe's height.
};

// Samples a window evenly over a table of either length. `window` may be a plain function, a
// lambda or an object with a call operator. The table needs at least two entries, because `center`
// is a divisor and would otherwise be 0.
template <typename Table>
constexpr Table Tabulate(auto window) {
  constexpr double kTenDecimals = 1e10;
  Table table{};
  // The size is halved as an integer before the conversion, so `center` is a whole index and x is
  // exactly 0 at that entry.
  const auto center = static_cast<double>(table.size() / 2);
  // The subtraction is done in double because `center` is one; in size_t the entries left of the
  // center would wrap to huge values. With 19 entries, i = 0 gives -1, i = 9 gives 0 and i = 18
  // gives 1.
  for (size_t i = 0; i < table.size(); ++i) table[i] = RoundTo(window((i - center) / center), kTenDecimals);
  return table;
}

// Short and Long fix only the table type, so one window definition serves both lengths, as
// Bartlett and Gaussian do below.
constexpr auto Short(auto window) { return Tabulate<FilterWindow>(window); }
constexpr auto Long(auto window) { return Tabulate<InterpolatorWindow>(window); }

constexpr FilterWindow kShortRectangle19 = Short(Rectangle);
constexpr FilterWindow kShortBartlett19 = Short(Bartlett);
constexpr FilterWindow kShortBartlett_Hanning19 = Short(BartlettHann);
constexpr FilterWindow kShortBlackman19 = Short(CosineSum{0.42, 0.5, 0.08});
// The ends stay just above 0: 0.35875 - 0.48829 + 0.14128 - 0.01168 = 0.00006.
constexpr FilterWindow kShortBlackman_Harris19 = Short(CosineSum{0.35875, 0.48829, 0.14128, 0.01168});
constexpr FilterWindow kShortBohman19 = Short(Bohman);
// A ratio of 100 puts the side lobes 40 dB below the main lobe.
constexpr FilterWindow kShortChebyshev19 = Short(Chebyshev(100.0));
// This window leaves the range from 0 to 1: its weights add up to 1.000000003 at the center, and
// their alternating sum makes the ends about -0.00042.
constexpr FilterWindow kShortFlatTop19 =
    Short(CosineSum{0.21557895, 0.41663158, 0.277263158, 0.083578947, 0.006947368});
// The end values shrink as alpha grows: about 0.135 for 2.0, 0.044 for 2.5 and 0.011 for 3.0.
constexpr FilterWindow kShortGaussian2p0_19 = Short(Gaussian{2.0});
constexpr FilterWindow kShortGaussian2p5_19 = Short(Gaussian{2.5});
constexpr FilterWindow kShortGaussian3p0_19 = Short(Gaussian{3.0});
// The unequal weights leave the ends on a pedestal of 0.54 - 0.46 = 0.08, while the equal weights
// of the Hann window bring them to 0.
constexpr FilterWindow kShortHamming19 = Short(CosineSum{0.54, 0.46});
constexpr FilterWindow kShortHann19 = Short(CosineSum{0.5, 0.5});
// With 19 taps the factor 0.9 turns a tap n places from the center into n / 10, so the argument
// stops at 0.9 rather than 1 on the end taps.
constexpr FilterWindow kShortLanczos19 = Short([](double x) { return Sinc(0.9 * x); });
constexpr FilterWindow kShortNutall19 = Short(CosineSum{0.3635819, 0.4891775, 0.1365995, 0.0106411});
constexpr FilterWindow kShortParzen19 = Short(Parzen);
// The same slope idea as Bartlett, but the factor keeps the end taps in use: they get 1 - 0.9 =
// 0.1 instead of 0.
constexpr FilterWindow kShortTriangle19 = Short([](double x) { return Bartlett(0.9 * x); });
constexpr FilterWindow kShortTukey19 = Short(Tukey);

// One table for each parameter from 1.0 to 10.0 in steps of 0.5. The names write the decimal point
// as p, and kFilterKaiserWindows depends on the full series being there.
constexpr FilterWindow kShortKaiser1p0_19 = Short(Kaiser{1.0});
constexpr FilterWindow kShortKaiser1p5_19 = Short(Kaiser{1.5});
constexpr FilterWindow kShortKaiser2p0_19 = Short(Kaiser{2.0});
constexpr FilterWindow kShortKaiser2p5_19 = Short(Kaiser{2.5});
constexpr FilterWindow kShortKaiser3p0_19 = Short(Kaiser{3.0});
constexpr FilterWindow kShortKaiser3p5_19 = Short(Kaiser{3.5});
constexpr FilterWindow kShortKaiser4p0_19 = Short(Kaiser{4.0});
constexpr FilterWindow kShortKaiser4p5_19 = Short(Kaiser{4.5});
constexpr FilterWindow kShortKaiser5p0_19 = Short(Kaiser{5.0});
constexpr FilterWindow kShortKaiser5p5_19 = Short(Kaiser{5.5});
constexpr FilterWindow kShortKaiser6p0_19 = Short(Kaiser{6.0});
constexpr FilterWindow kShortKaiser6p5_19 = Short(Kaiser{6.5});
constexpr FilterWindow kShortKaiser7p0_19 = Short(Kaiser{7.0});
constexpr FilterWindow kShortKaiser7p5_19 = Short(Kaiser{7.5});
constexpr FilterWindow kShortKaiser8p0_19 = Short(Kaiser{8.0});
constexpr FilterWindow kShortKaiser8p5_19 = Short(Kaiser{8.5});
constexpr FilterWindow kShortKaiser9p0_19 = Short(Kaiser{9.0});
constexpr FilterWindow kShortKaiser9p5_19 = Short(Kaiser{9.5});
constexpr FilterWindow kShortKaiser10p0_19 = Short(Kaiser{10.0});

constexpr InterpolatorWindow kLongRectangle14x16 = Long(Rectangle);
constexpr InterpolatorWindow kLongBartlett14x16 = Long(Bartlett);
constexpr InterpolatorWindow kLongGaussian14x16_3p0 = Long(Gaussian{3.0});
// Passes x on unscaled, whereas the short Lanczos window multiplies it by 0.9 first.
constexpr InterpolatorWindow kLongLanczos14x16 = Long(Sinc);

constexpr InterpolatorWindow kLongKaiser14x16_1p0 = Long(Kaiser{1.0});
constexpr InterpolatorWindow kLongKaiser14x16_1p5 = Long(Kaiser{1.5});
constexpr InterpolatorWindow kLongKaiser14x16_2p0 = Long(Kaiser{2.0});
constexpr InterpolatorWindow kLongKaiser14x16_2p5 = Long(Kaiser{2.5});
constexpr InterpolatorWindow kLongKaiser14x16_3p0 = Long(Kaiser{3.0});
constexpr InterpolatorWindow kLongKaiser14x16_3p5 = Long(Kaiser{3.5});
constexpr InterpolatorWindow kLongKaiser14x16_4p0 = Long(Kaiser{4.0});
constexpr InterpolatorWindow kLongKaiser14x16_4p5 = Long(Kaiser{4.5});
constexpr InterpolatorWindow kLongKaiser14x16_5p0 = Long(Kaiser{5.0});
constexpr InterpolatorWindow kLongKaiser14x16_5p5 = Long(Kaiser{5.5});
constexpr InterpolatorWindow kLongKaiser14x16_6p0 = Long(Kaiser{6.0});
constexpr InterpolatorWindow kLongKaiser14x16_6p5 = Long(Kaiser{6.5});
constexpr InterpolatorWindow kLongKaiser14x16_7p0 = Long(Kaiser{7.0});
constexpr InterpolatorWindow kLongKaiser14x16_7p5 = Long(Kaiser{7.5});
constexpr InterpolatorWindow kLongKaiser14x16_8p0 = Long(Kaiser{8.0});
constexpr InterpolatorWindow kLongKaiser14x16_8p5 = Long(Kaiser{8.5});
constexpr InterpolatorWindow kLongKaiser14x16_9p0 = Long(Kaiser{9.0});
constexpr InterpolatorWindow kLongKaiser14x16_9p5 = Long(Kaiser{9.5});
constexpr InterpolatorWindow kLongKaiser14x16_10p0 = Long(Kaiser{10.0});

}  // namespace

// The arrays sit in an unnamed namespace and cannot be named from other files; these references
// give them global names. A constexpr reference must bind to static storage, so the tables stay
// valid for the whole run and spans over them cannot dangle.
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Rectangle19 = PlainTable<kShortRectangle19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Bartlett19 = PlainTable<kShortBartlett19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Bartlett_Hanning19 =
    PlainTable<kShortBartlett_Hanning19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Blackman19 = PlainTable<kShortBlackman19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Blackman_Harris19 =
    PlainTable<kShortBlackman_Harris19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Bohman19 = PlainTable<kShortBohman19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Chebyshev19 = PlainTable<kShortChebyshev19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_FlatTop19 = PlainTable<kShortFlatTop19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Gaussian2p0_19 = PlainTable<kShortGaussian2p0_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Gaussian2p5_19 = PlainTable<kShortGaussian2p5_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Gaussian3p0_19 = PlainTable<kShortGaussian3p0_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Hamming19 = PlainTable<kShortHamming19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Hann19 = PlainTable<kShortHann19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Lanczos19 = PlainTable<kShortLanczos19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Nutall19 = PlainTable<kShortNutall19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Parzen19 = PlainTable<kShortParzen19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Triangle19 = PlainTable<kShortTriangle19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Tukey19 = PlainTable<kShortTukey19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser1p0_19 = PlainTable<kShortKaiser1p0_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser1p5_19 = PlainTable<kShortKaiser1p5_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser2p0_19 = PlainTable<kShortKaiser2p0_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser2p5_19 = PlainTable<kShortKaiser2p5_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser3p0_19 = PlainTable<kShortKaiser3p0_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser3p5_19 = PlainTable<kShortKaiser3p5_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser4p0_19 = PlainTable<kShortKaiser4p0_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser4p5_19 = PlainTable<kShortKaiser4p5_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser5p0_19 = PlainTable<kShortKaiser5p0_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser5p5_19 = PlainTable<kShortKaiser5p5_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser6p0_19 = PlainTable<kShortKaiser6p0_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser6p5_19 = PlainTable<kShortKaiser6p5_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser7p0_19 = PlainTable<kShortKaiser7p0_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser7p5_19 = PlainTable<kShortKaiser7p5_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser8p0_19 = PlainTable<kShortKaiser8p0_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser8p5_19 = PlainTable<kShortKaiser8p5_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser9p0_19 = PlainTable<kShortKaiser9p0_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser9p5_19 = PlainTable<kShortKaiser9p5_19>();
constexpr const VexaXCVFilterWindow& VEXA_XCV_DownscaleFilterWindow_Kaiser10p0_19 = PlainTable<kShortKaiser10p0_19>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Rectangle14x16 =
    PlainTable<kLongRectangle14x16>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Bartlett14x16 = PlainTable<kLongBartlett14x16>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Gaussian14x16_3p0 =
    PlainTable<kLongGaussian14x16_3p0>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Lanczos14x16 = PlainTable<kLongLanczos14x16>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_1p0 =
    PlainTable<kLongKaiser14x16_1p0>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_1p5 =
    PlainTable<kLongKaiser14x16_1p5>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_2p0 =
    PlainTable<kLongKaiser14x16_2p0>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_2p5 =
    PlainTable<kLongKaiser14x16_2p5>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_3p0 =
    PlainTable<kLongKaiser14x16_3p0>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_3p5 =
    PlainTable<kLongKaiser14x16_3p5>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_4p0 =
    PlainTable<kLongKaiser14x16_4p0>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_4p5 =
    PlainTable<kLongKaiser14x16_4p5>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_5p0 =
    PlainTable<kLongKaiser14x16_5p0>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_5p5 =
    PlainTable<kLongKaiser14x16_5p5>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_6p0 =
    PlainTable<kLongKaiser14x16_6p0>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_6p5 =
    PlainTable<kLongKaiser14x16_6p5>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_7p0 =
    PlainTable<kLongKaiser14x16_7p0>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_7p5 =
    PlainTable<kLongKaiser14x16_7p5>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_8p0 =
    PlainTable<kLongKaiser14x16_8p0>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_8p5 =
    PlainTable<kLongKaiser14x16_8p5>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_9p0 =
    PlainTable<kLongKaiser14x16_9p0>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_9p5 =
    PlainTable<kLongKaiser14x16_9p5>();
constexpr const VexaXCVInterpolatorWindow& VEXA_XCV_InterpolatorWindow_Kaiser14x16_10p0 =
    PlainTable<kLongKaiser14x16_10p0>();

namespace vexa::xcv {

// Rows are told apart by position, so inserting or moving one changes the meaning of those after
// it. Rows 0 and 12 are empty spans, with size 0 and no data, so a reader must test for them
// before taking an element. Of the three Gaussian tables only the one for 2.5 is listed.
constexpr std::span<const double> kFilterWindows[] = {
    {},
    VEXA_XCV_DownscaleFilterWindow_Rectangle19,
    VEXA_XCV_DownscaleFilterWindow_Bartlett19,
    VEXA_XCV_DownscaleFilterWindow_Bartlett_Hanning19,
    VEXA_XCV_DownscaleFilterWindow_Blackman19,
    VEXA_XCV_DownscaleFilterWindow_Blackman_Harris19,
    VEXA_XCV_DownscaleFilterWindow_Bohman19,
    VEXA_XCV_DownscaleFilterWindow_Chebyshev19,
    VEXA_XCV_DownscaleFilterWindow_FlatTop19,
    VEXA_XCV_DownscaleFilterWindow_Gaussian2p5_19,
    VEXA_XCV_DownscaleFilterWindow_Hamming19,
    VEXA_XCV_DownscaleFilterWindow_Hann19,
    {},  // Chosen by the parameter
    VEXA_XCV_DownscaleFilterWindow_Lanczos19,
    VEXA_XCV_DownscaleFilterWindow_Nutall19,
    VEXA_XCV_DownscaleFilterWindow_Parzen19,
    VEXA_XCV_DownscaleFilterWindow_Triangle19,
    VEXA_XCV_DownscaleFilterWindow_Tukey19,
};

// Row n holds the parameter 1.0 + n / 2, so a parameter p is at (p - 1) * 2: 2.5 is row 3, and
// 10.0 is row 18, the last. A gap or a swap would break that arithmetic.
constexpr std::span<const double> kFilterKaiserWindows[] = {
    VEXA_XCV_DownscaleFilterWindow_Kaiser1p0_19,  VEXA_XCV_DownscaleFilterWindow_Kaiser1p5_19,
    VEXA_XCV_DownscaleFilterWindow_Kaiser2p0_19,  VEXA_XCV_DownscaleFilterWindow_Kaiser2p5_19,
    VEXA_XCV_DownscaleFilterWindow_Kaiser3p0_19,  VEXA_XCV_DownscaleFilterWindow_Kaiser3p5_19,
    VEXA_XCV_DownscaleFilterWindow_Kaiser4p0_19,  VEXA_XCV_DownscaleFilterWindow_Kaiser4p5_19,
    VEXA_XCV_DownscaleFilterWindow_Kaiser5p0_19,  VEXA_XCV_DownscaleFilterWindow_Kaiser5p5_19,
    VEXA_XCV_DownscaleFilterWindow_Kaiser6p0_19,  VEXA_XCV_DownscaleFilterWindow_Kaiser6p5_19,
    VEXA_XCV_DownscaleFilterWindow_Kaiser7p0_19,  VEXA_XCV_DownscaleFilterWindow_Kaiser7p5_19,
    VEXA_XCV_DownscaleFilterWindow_Kaiser8p0_19,  VEXA_XCV_DownscaleFilterWindow_Kaiser8p5_19,
    VEXA_XCV_DownscaleFilterWindow_Kaiser9p0_19,  VEXA_XCV_DownscaleFilterWindow_Kaiser9p5_19,
    VEXA_XCV_DownscaleFilterWindow_Kaiser10p0_19,
};

// The position rule of kFilterWindows holds here too, but the order is a different one: Lanczos is
// row 5 here and row 13 there. Rows 0 and 4 are the empty ones.
constexpr std::span<const double> kInterpolatorWindows[] = {
    {},
    VEXA_XCV_InterpolatorWindow_Rectangle14x16,
    VEXA_XCV_InterpolatorWindow_Bartlett14x16,
    VEXA_XCV_InterpolatorWindow_Gaussian14x16_3p0,
    {},  // Chosen by the parameter
    VEXA_XCV_InterpolatorWindow_Lanczos14x16,
};

// Has the same 19 steps in the same order as kFilterKaiserWindows, so one row number stands for
// the same parameter in both lists.
constexpr std::span<const double> kInterpolatorKaiserWindows[] = {
    VEXA_XCV_InterpolatorWindow_Kaiser14x16_1p0,  VEXA_XCV_InterpolatorWindow_Kaiser14x16_1p5,
    VEXA_XCV_InterpolatorWindow_Kaiser14x16_2p0,  VEXA_XCV_InterpolatorWindow_Kaiser14x16_2p5,
    VEXA_XCV_InterpolatorWindow_Kaiser14x16_3p0,  VEXA_XCV_InterpolatorWindow_Kaiser14x16_3p5,
    VEXA_XCV_InterpolatorWindow_Kaiser14x16_4p0,  VEXA_XCV_InterpolatorWindow_Kaiser14x16_4p5,
    VEXA_XCV_InterpolatorWindow_Kaiser14x16_5p0,  VEXA_XCV_InterpolatorWindow_Kaiser14x16_5p5,
    VEXA_XCV_InterpolatorWindow_Kaiser14x16_6p0,  VEXA_XCV_InterpolatorWindow_Kaiser14x16_6p5,
    VEXA_XCV_InterpolatorWindow_Kaiser14x16_7p0,  VEXA_XCV_InterpolatorWindow_Kaiser14x16_7p5,
    VEXA_XCV_InterpolatorWindow_Kaiser14x16_8p0,  VEXA_XCV_InterpolatorWindow_Kaiser14x16_8p5,
    VEXA_XCV_InterpolatorWindow_Kaiser14x16_9p0,  VEXA_XCV_InterpolatorWindow_Kaiser14x16_9p5,
    VEXA_XCV_InterpolatorWindow_Kaiser14x16_10p0,
};

}  // namespace vexa::xcv
