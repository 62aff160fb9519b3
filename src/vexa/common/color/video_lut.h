#pragma once

#include <cstdint>
#include <memory>

#include "qaz/status.h"

/// What VexaVideoLut::GenerateLut writes, and what its parameters p1 and p2 mean.
enum VexaVideoLut_Preset : int32_t {
  VEXA_VideoLut_Preset_None = 0,         ///< Nothing.
  VEXA_VideoLut_Preset_Custom = 1,       ///< Nothing: the entries are the caller's.
  VEXA_VideoLut_Preset_Unity = 2,        ///< The level.
  VEXA_VideoLut_Preset_Invert = 3,       ///< White minus the level.
  VEXA_VideoLut_Preset_Power = 4,        ///< A power curve of exponent p1, or -1 / p1 if that is negative.
  VEXA_VideoLut_Preset_Clip = 5,         ///< The level, no higher than p1 and no lower than p2.
  VEXA_VideoLut_Preset_LinToRec709 = 6,  ///< The ITU-R BT.709 transfer function.
  VEXA_VideoLut_Preset_Rec709ToLin = 7,  ///< Its inverse.
};

/// A one-dimensional lookup table: a value for every integer level of a closed range. It has no table until Init or
/// LoadLut, and what needs one gives QAZ_STATUS_NULL until then. Copies are deep.
class VexaVideoLut {
 public:
  VexaVideoLut() = default;
  VexaVideoLut(const VexaVideoLut& other);
  /// A null pointer gives an empty object.
  VexaVideoLut(const VexaVideoLut* other);
  /// Leaves the object without a table if there is no memory for one.
  VexaVideoLut& operator=(const VexaVideoLut& other);
  virtual ~VexaVideoLut();

  /// Makes a table of zeros for the levels between the two, in either order, with black and white at its ends.
  virtual QazStatus Init(int32_t level1, int32_t level2);
  virtual QazStatus GenerateLut(VexaVideoLut_Preset preset, double p1, double p2);
  /// Makes a table for the levels 0 to `count` - 1 from `values`.
  virtual QazStatus LoadLut(uint32_t count, const int16_t* values);

  virtual QazStatus GetNumEntries(uint32_t& count) const;
  virtual QazStatus GetMaxMinInputLevel(int32_t& max, int32_t& min) const;

  /// The reference levels of the power curve, the inversion and ReverseLUT. They need not lie within the range.
  virtual QazStatus SetBlackWhiteInputLevel(int32_t black, int32_t white);
  virtual QazStatus GetBlackWhiteInputLevel(int32_t& black, int32_t& white) const;

  /// A level outside the range gives QAZ_STATUS_RANGE.
  virtual QazStatus SetLUTValueForInputLevel(int32_t level, int32_t value);
  /// A level outside the range takes the value of the nearer end.
  virtual QazStatus GetLUTValueForInputLevel(int32_t level, int32_t& value) const;

  /// Becomes this table followed by `other`, over this table's range. Only QAZ_STATUS_SUCCESS from each lookup lets it
  /// go on; any other status is returned and changes nothing.
  virtual QazStatus AppendLUT(const VexaVideoLut& other);
  /// Becomes `other` followed by this table, over this table's range. A failure changes nothing.
  virtual QazStatus PrependLUT(const VexaVideoLut& other);
  /// Becomes the inverse of a rising table, which may be this one, interpolating the values that it skips. The range
  /// of `source` must hold 0 and its highest value, or the work stops part-way with QAZ_STATUS_RANGE.
  virtual QazStatus ReverseLUT(const VexaVideoLut& source);

  /// Releases the table and forgets the levels and the preset.
  virtual QazStatus Clear();
  /// Replaces the table by `count` zeros and leaves the range, which should have as many levels. QAZ_STATUS_FAIL, and
  /// no table, for a count of 0 or one that is too large.
  virtual QazStatus AllocLutMemory(uint32_t count);
  /// Releases the table only.
  virtual QazStatus FreeLutMemory();

  /// The power curve through black and white, mirrored below black. A gamma of 0 gives 0.
  virtual int32_t GetPowerFunction(int32_t level, double gamma) const;
  /// The ITU-R BT.709 transfer function and its inverse, scaled to the number of levels and limited to the range.
  virtual int32_t ConvertLinToRec709(int32_t level) const;
  virtual int32_t ConvertRec709ToLin(int32_t level) const;

 protected:
  std::unique_ptr<int32_t[]> mLut;  ///< Null without a table. Entry 0 belongs to the lowest level.
  uint32_t mNumEntries = 0;         ///< As many as mLut holds.
  int32_t mMinInputLevel = 0;
  int32_t mMaxInputLevel = 0;
  int32_t mBlackInputLevel = 0;
  int32_t mWhiteInputLevel = 0;
  VexaVideoLut_Preset mPreset = VEXA_VideoLut_Preset_None;

 private:
  int64_t LevelCount() const;
  int32_t ScaleToRange(double fraction) const;
  template <typename Curve>
  void Fill(Curve curve);
  QazStatus Compose(const VexaVideoLut& other, bool otherFirst);
  QazStatus Interpolate(int32_t fromLevel, int32_t fromValue, int32_t toLevel, int32_t toValue);
};
