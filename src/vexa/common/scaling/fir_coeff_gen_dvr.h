#pragma once

#include <cstdint>
#include <vector>

enum VexaScaler4kFilterType : int32_t {
  VEXA_Scaler4kFilterType_Linear = 0,
  VEXA_Scaler4kFilterType_Cubic = 1,  ///< Six-point, fourth-order cubic convolution.
  VEXA_Scaler4kFilterType_SincLowPass = 2,
  VEXA_Scaler4kFilterType_SincLowPass2 = 3,  ///< The same kernel as SincLowPass.
  VEXA_Scaler4kFilterType_ZeroOrder = 4,     ///< The nearest sample.
};

enum VexaScaler4kWindowFunction : int32_t {
  VEXA_Scaler4kWindowFunction_Rectangle = 0,
  VEXA_Scaler4kWindowFunction_Bartlett = 1,
  VEXA_Scaler4kWindowFunction_Hanning = 2,
  VEXA_Scaler4kWindowFunction_Hamming = 3,
  VEXA_Scaler4kWindowFunction_Blackman = 4,
  VEXA_Scaler4kWindowFunction_Kaiser = 5,
};

/// One register of a coefficient table.
struct tblElement {
  uint32_t offset = 0;  ///< From the table's base.
  uint32_t value = 0;
};

/// Computes the coefficient table of a polyphase FIR scaler.
///
/// A kernel or window is an array of taps x phases doubles, phase by phase. Tap k of phase p weighs the sample at the
/// distance k - taps / 2 + p / phases from the output position. An operation that is handed a null array does nothing.
///
/// A table has one row for each phase: the taps as two's complement multiples of 2^-(23 + e), which add up to exactly
/// 1, and then the row's shift e, 0 to 7. The rows lie at multiples of the smallest power of two above the tap count.
class VexaFIRCoeffGenDvr {
 public:
  static constexpr uint32_t kMaxTableSize = 1 << 22;

  /// Starts with a sinc filter, a rectangle window, a cubic interpolator and the table of unity ratio. The table is
  /// empty if there are no taps, or if it would exceed kMaxTableSize.
  VexaFIRCoeffGenDvr(uint32_t taps, uint32_t phaseBits);

  /// Both axes share one table.
  uint32_t getCoeffTblSize() const { return static_cast<uint32_t>(mTable.size()); }
  tblElement* getVCoeffs() { return mTable.data(); }
  tblElement* getHCoeffs() { return mTable.data(); }

  /// Each gives what it has stored, which is -1 for a value outside the enumeration. Such a kernel is linear, and such
  /// a window stays the one before. The table changes with the next make_coef_set.
  int32_t set_filter_type(VexaScaler4kFilterType type);
  int32_t set_interpolator_type(VexaScaler4kFilterType type);
  int32_t set_window_type(VexaScaler4kWindowFunction type);  ///< A Kaiser window has a beta of 6.
  int32_t set_window_type(VexaScaler4kWindowFunction type, double beta);
  int32_t get_filter_type() const { return mFilterType; }
  int32_t get_interpolator_type() const { return mInterpolatorType; }
  int32_t get_window_type() const { return mWindowType; }

  /// Fills the table: with the interpolator for a ratio of 1 or more, with the windowed filter up to 0.8, and with a
  /// blend between. A size of 0 counts as 0.001, and a ratio that is not a number as 1.
  void make_coef_set(double inputSize, double outputSize);

  /// The `cutoff`, as a fraction of the input's Nyquist frequency, concerns only the sinc kernel.
  void build_selected_kernel(double* kernel, double cutoff, VexaScaler4kFilterType type);
  void build_linear_interp(double* kernel);
  void build_oh4_cubic(double* kernel);
  void build_sinc_lpf_table(double* kernel, double cutoff);
  void build_zero_order_kernel(double* kernel);

  double oh4_cubic_function(double x);
  double sinc_lpf_function(double x, double cutoff);
  /// The modified Bessel function of order 0, to about nine digits.
  double I0(double x);

  void build_rectangle_window(double* window);
  void build_bartlett_window(double* window);
  void build_hanning_window(double* window);
  void build_hamming_window(double* window);
  void build_blackman_window(double* window);
  void build_kaiser_window(double* window, double beta);

  /// Gives each phase a sum of 1.
  void normalize_kernel(double* kernel);
  void apply_selected_window(double* kernel, const double* window);
  /// From `a` at a `t` of 0 or less to `b` at 1 or more.
  void mix_tables(const double* a, const double* b, double* out, double t);
  /// Sets the values of a table, and leaves its offsets.
  void setup_fixed_point_data(const double* kernel, tblElement* table);

 private:
  // Sets each element to `weight(position)`. The position is the tap plus the phase's fraction of a sample.
  void FillByPosition(double* array, auto weight);
  // The same, but counted from the centre tap.
  void FillByDistance(double* array, auto weight);

  uint32_t mTaps = 0;
  uint32_t mPhases = 0;
  std::vector<tblElement> mTable;
  std::vector<double> mWindow;
  std::vector<double> mFilter;
  std::vector<double> mInterpolator;
  VexaScaler4kWindowFunction mWindowType = VEXA_Scaler4kWindowFunction_Rectangle;
  VexaScaler4kFilterType mFilterType = VEXA_Scaler4kFilterType_SincLowPass;
  VexaScaler4kFilterType mInterpolatorType = VEXA_Scaler4kFilterType_Cubic;
};
