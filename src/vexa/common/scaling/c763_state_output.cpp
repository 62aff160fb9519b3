// Mattes, the processing amplifier with its gamma table, and keystone correction.

#include <algorithm>
#include <cmath>
#include <new>
#include <tuple>

#include "vexa/common/assign.h"
#include "vexa/common/color/video_lut.h"
#include "vexa/common/numeric.h"
#include "vexa/common/scaling/c763_state.h"
#include "vexa/common/scaling/c763_writes.h"

using namespace vexa::c763;
using vexa::Assign;
using vexa::SaturatingCast;

namespace {

// Each names a single bit of a parameter that has other uses, so the fill and amplifier switches
// can be written without replacing the rest.
constexpr Bits kInputFillEnable = Bit(VEXA_C763Param_ICOLORCT, 4);
constexpr Bits kOutputFillEnable = Bit(VEXA_C763Param_OIMGCT, 0);
constexpr Bits kVidProcEnable = Bit(VEXA_C763Param_BGCT, 4);

constexpr Bits kGammaEnable = Bit(VEXA_C763Param_GMCT, 0);
constexpr Bits kGammaTableAndEnable{VEXA_C763Param_GMCT, 0x301, 0};
// Bit 0 enables gamma and bits 8 and 9 choose the table, which is why the mask is 0x301. Selection
// and enable go out in one write, so gamma does not come on with the previous table still
// selected.
constexpr uint32_t kUseFullTable1 = 0x001;
constexpr uint32_t kUseFullTable2 = 0x101;
constexpr uint32_t kUseInterpolatedTable = 0x301;
constexpr Bits kInterpolatedTable{VEXA_C763Param_GMBNKSEL, 0x7, 0};

// Packs Cb, Y and Cr from the high byte to the low. Y 16 with both chroma values at 128 gives
// 0x801080, the word that the presets hold for the background. The arguments are 32 bits wide, so
// shifting a byte by 16 loses nothing.
constexpr uint32_t MatteWord(uint32_t y, uint32_t cb, uint32_t cr) { return cb << 16 | y << 8 | cr; }

// The amplifier carries Y in its green channel, Cb in the blue and Cr in the red. A change of gain turns about a
// 10-bit level of 64 for Y and 512 for chroma.
constexpr double kUnityGain = 512.0;
// The largest gain is 2047 / 512, just under 4.
constexpr uint32_t kMaxGain = 2047;
constexpr double kLumaPivot = 64.0;
constexpr double kChromaPivot = 512.0;

// Gives a ten-bit two's complement number. The clamp has to come before the mask: 512 without it
// would keep only its sign bit and read as -512, while with it the result is 511. A clamped -1
// becomes 0x3FF and -512 becomes 0x200.
uint32_t SignedTenBits(double value) {
  return static_cast<uint32_t>(std::clamp(SaturatingCast<int32_t>(value + 0.5), -512, 511)) & vexa::LowBits(10);
}

// A gain of 1.0 gives 512 and 1.5 gives 768. A gain of 4.0 would give 2048 and is held at 2047.
uint32_t Gain(double gain) { return std::min(SaturatingCast<uint32_t>(gain * kUnityGain + 0.5), kMaxGain); }

// `table` must have room for VEXA_C763FullGammaEntries values. On failure it may be partly filled,
// so the caller must not use it.
QazStatus FillPowerCurve(uint16_t* table, double exponent) {
  constexpr int32_t kWhite = 1023;
  constexpr int32_t kLevelsPerEntry = (kWhite + 1) / VEXA_C763FullGammaEntries;
  VexaVideoLut curve;
  VEXA_TRY(curve.Init(kWhite, 0));
  VEXA_TRY(curve.SetBlackWhiteInputLevel(0, kWhite));
  // The power curve of exponent 0 is black throughout.
  VEXA_TRY(curve.GenerateLut(exponent == 0.0 ? VEXA_VideoLut_Preset_Unity : VEXA_VideoLut_Preset_Power, exponent, 0.0));
  // Samples the curve at the first level of each group, so the entry count must divide 1024 evenly
  // for the loop to write exactly that many. With 256 entries the step would be 4 and the last
  // level read 1020, not 1023.
  for (int32_t level = 0; level <= kWhite; level += kLevelsPerEntry) {
    int32_t value = 0;
    VEXA_TRY(curve.GetLUTValueForInputLevel(level, value));
    *table++ = static_cast<uint16_t>(value);
  }
  return QAZ_STATUS_SUCCESS;
}

// One unit of angle moves the picture edge by ten pixels on each side.
constexpr double kKeystonePixelsPerUnit = 10.0;
constexpr uint32_t kKeystoneOn = 152;
constexpr uint32_t kKeystoneDelay = 511;
constexpr uint32_t kKeystoneVCoefficient = 6;

// The fixed-point units of the first line's scale, and of the change of start and of scale from line to line.
constexpr double kKeystoneScaleUnit = 1 << 12;
// The slopes need finer units than the scale itself, since a change per line is a small fraction:
// 100 pixels over 1080 lines is about 0.093 a line, or 6068 in units of 1/65536.
constexpr double kKeystoneStartSlopeUnit = 1 << 16;
constexpr double kKeystoneScaleSlopeUnit = 1 << 22;

// The bias on a falling slope makes truncation round it down, and lies above the 16 bits that the chip takes.
int32_t Rising(double slope, double unit) { return SaturatingCast<int32_t>(slope * unit); }
// A fall of 1000.5 units at 1 << 16 becomes 131072 - 1000.5, cut to 130071. Without the bias that
// is -1001, where cutting -1000.5 directly would give -1000.
int32_t Falling(double slope, double unit) { return SaturatingCast<int32_t>(2.0 * unit - slope * unit); }

}  // namespace

QazStatus VexaC763State::SetBackgroundMatte_YC(uint8_t y, uint8_t c, bool deferCalculation) {
  mBackgroundMatteY = y;
  mBackgroundMatteC = c;
  return Recalculate(&VexaC763State::CalculateBackgroundMatteRegisters, deferCalculation);
}

QazStatus VexaC763State::GetBackgroundMatte_YC(uint8_t& y, uint8_t& c) const {
  y = mBackgroundMatteY;
  c = mBackgroundMatteC;
  return QAZ_STATUS_SUCCESS;
}

// The one chroma value serves as both Cb and Cr.
QazStatus VexaC763State::CalculateBackgroundMatteRegisters() {
  std::ignore =
      WriteEach(*this, {{VEXA_C763Param_OBKGD0, MatteWord(mBackgroundMatteY, mBackgroundMatteC, mBackgroundMatteC)}});
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763State::SetBorderMatte_YCbCr(uint8_t y, uint8_t cb, uint8_t cr, bool deferCalculation) {
  mBorderMatteY = y;
  mBorderMatteCb = cb;
  mBorderMatteCr = cr;
  return Recalculate(&VexaC763State::CalculateBorderMatteRegisters, deferCalculation);
}

QazStatus VexaC763State::GetBorderMatte_YCbCr(uint8_t& y, uint8_t& cb, uint8_t& cr) const {
  y = mBorderMatteY;
  cb = mBorderMatteCb;
  cr = mBorderMatteCr;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763State::CalculateBorderMatteRegisters() {
  // The border has a colour of its own only in BorderMatte mode. In other modes it repeats the
  // background, so the result depends on mBorderCropMode and on the background values as well as
  // on the border's.
  const uint32_t color = mBorderCropMode == VEXA_C763CropBorderMode_BorderMatte
                             ? MatteWord(mBorderMatteY, mBorderMatteCb, mBorderMatteCr)
                             : MatteWord(mBackgroundMatteY, mBackgroundMatteC, mBackgroundMatteC);
  std::ignore = WriteEach(*this, {{VEXA_C763Param_OBKGD1, color}});
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763State::SetInputFillMatte_YCbCr(uint8_t y, uint8_t cb, uint8_t cr, bool deferCalculation) {
  mInputFillMatteY = y;
  mInputFillMatteCb = cb;
  mInputFillMatteCr = cr;
  return Recalculate(&VexaC763State::CalculateInputFillMatteRegisters, deferCalculation);
}

QazStatus VexaC763State::GetInputFillMatte_YCbCr(uint8_t& y, uint8_t& cb, uint8_t& cr) const {
  y = mInputFillMatteY;
  cb = mInputFillMatteCb;
  cr = mInputFillMatteCr;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763State::SetInputFillMatteEnable(bool enable, bool deferCalculation) {
  mInputFillMatteEnable = enable;
  return Recalculate(&VexaC763State::CalculateInputFillMatteRegisters, deferCalculation);
}

QazStatus VexaC763State::GetInputFillMatteEnable(bool& enable) const { return Assign(enable, mInputFillMatteEnable); }

// Colour and enable are written together, so either setter can use this method, and a colour set
// while the fill is off is already in place when it is turned on.
QazStatus VexaC763State::CalculateInputFillMatteRegisters() {
  std::ignore =
      WriteEach(*this, {{VEXA_C763Param_IFILL, MatteWord(mInputFillMatteY, mInputFillMatteCb, mInputFillMatteCr)},
                        {kInputFillEnable, mInputFillMatteEnable}});
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763State::SetOutputFillMatte_YCbCr(uint8_t y, uint8_t cb, uint8_t cr, bool deferCalculation) {
  mOutputFillMatteY = y;
  mOutputFillMatteCb = cb;
  mOutputFillMatteCr = cr;
  return Recalculate(&VexaC763State::CalculateOutputFillMatteRegisters, deferCalculation);
}

QazStatus VexaC763State::GetOutputFillMatte_YCbCr(uint8_t& y, uint8_t& cb, uint8_t& cr) const {
  y = mOutputFillMatteY;
  cb = mOutputFillMatteCb;
  cr = mOutputFillMatteCr;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763State::SetOutputFillMatteEnable(bool enable, bool deferCalculation) {
  mOutputFillMatteEnable = enable;
  return Recalculate(&VexaC763State::CalculateOutputFillMatteRegisters, deferCalculation);
}

QazStatus VexaC763State::GetOutputFillMatteEnable(bool& enable) const { return Assign(enable, mOutputFillMatteEnable); }

QazStatus VexaC763State::CalculateOutputFillMatteRegisters() {
  std::ignore =
      WriteEach(*this, {{VEXA_C763Param_OFILL, MatteWord(mOutputFillMatteY, mOutputFillMatteCb, mOutputFillMatteCr)},
                        {kOutputFillEnable, mOutputFillMatteEnable}});
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763State::SetVidProcEnable(bool enable, bool deferCalculation) {
  mVidProcEnable = enable;
  return Recalculate(&VexaC763State::CalculateVidProcRegisters, deferCalculation);
}

QazStatus VexaC763State::GetVidProcEnable(bool& enable) const { return Assign(enable, mVidProcEnable); }

QazStatus VexaC763State::SetVidProcYGain(double gain, bool deferCalculation) {
  mVidProcYGain = gain;
  return Recalculate(&VexaC763State::CalculateVidProcRegisters, deferCalculation);
}

QazStatus VexaC763State::GetVidProcYGain(double& gain) const { return Assign(gain, mVidProcYGain); }

QazStatus VexaC763State::SetVidProcCGain(double gain, bool deferCalculation) {
  // Both chroma channels take the same gain here, while the two-argument overload sets them apart.
  mVidProcCGain[kCb] = mVidProcCGain[kCr] = gain;
  return Recalculate(&VexaC763State::CalculateVidProcRegisters, deferCalculation);
}

// Reports Cb alone, which stands for both channels only if they were last set to one gain.
QazStatus VexaC763State::GetVidProcCGain(double& gain) const { return Assign(gain, mVidProcCGain[kCb]); }

QazStatus VexaC763State::SetVidProcCGain(double cb, double cr, bool deferCalculation) {
  mVidProcCGain[kCb] = cb;
  mVidProcCGain[kCr] = cr;
  return Recalculate(&VexaC763State::CalculateVidProcRegisters, deferCalculation);
}

QazStatus VexaC763State::GetVidProcCGain(double& cb, double& cr) const {
  cb = mVidProcCGain[kCb];
  cr = mVidProcCGain[kCr];
  return QAZ_STATUS_SUCCESS;
}

// The offset is in 10-bit levels and is limited to -512 to 511 when it is written; the getter
// returns the value as given.
QazStatus VexaC763State::SetVidProcYOffset(double offset, bool deferCalculation) {
  mVidProcYOffset = offset;
  return Recalculate(&VexaC763State::CalculateVidProcRegisters, deferCalculation);
}

QazStatus VexaC763State::GetVidProcYOffset(double& offset) const { return Assign(offset, mVidProcYOffset); }

QazStatus VexaC763State::SetVidProcCOffset(double cb, double cr, bool deferCalculation) {
  mVidProcCOffset[kCb] = cb;
  mVidProcCOffset[kCr] = cr;
  return Recalculate(&VexaC763State::CalculateVidProcRegisters, deferCalculation);
}

QazStatus VexaC763State::GetVidProcCOffset(double& cb, double& cr) const {
  cb = mVidProcCOffset[kCb];
  cr = mVidProcCOffset[kCr];
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763State::SetVidProcGamma(double gamma, bool deferCalculation) {
  mVidProcGamma = gamma;
  QazStatus status = QAZ_STATUS_SUCCESS;
  if (gamma == 0.0) {
    // Gamma is held as the exponent less one, so 0 means a straight line and needs no table.
    // Freeing also puts the bank back to 0, so the next curve goes to Full2.
    FreeGammaLutMemory();
  } else {
    // The new curve goes to the table that is not on the picture.
    const uint32_t bank = (mGammaLutBank + 1) % 2;
    const auto mode = bank == 0 ? VEXA_C763VidProcGammaMode_Full1 : VEXA_C763VidProcGammaMode_Full2;
    // `bank` must be worked out before this call, because allocation frees the old table and
    // resets mGammaLutBank to 0.
    uint16_t* table = AllocGammaLutMemory(mode, VEXA_C763FullGammaEntries);
    if (!table) {
      // The old table is already gone at this point and the mode is None, so the calculation below
      // turns gamma off.
      status = QAZ_STATUS_NULL;
    } else if (QazSucceeded(FillPowerCurve(table, gamma + 1.0))) {
      // Puts back the bank that allocation cleared. Without this each new curve would go to bank
      // 1, and successive curves would no longer alternate between Full2 and Full1.
      mGammaLutBank = bank;
    } else {
      // Out of memory for the curve: no table rather than one of zeros.
      FreeGammaLutMemory();
      status = QAZ_STATUS_NULL;
    }
  }
  // Runs after a failure too, so that the registers stop selecting a table that no longer exists.
  // The caller gets the status of the table, not of this step.
  Recalculate(&VexaC763State::CalculateVidProcRegisters, deferCalculation);
  return status;
}

QazStatus VexaC763State::GetVidProcGamma(double& gamma) const { return Assign(gamma, mVidProcGamma); }

// While the amplifier is off this reports no table, though the state keeps it for later. The state
// owns the memory, and the pointer is dead after the next allocation or free. `count` is in
// entries, not bytes.
QazStatus VexaC763State::GetGammaLutInfo(VEXA_C763VidProcGammaMode& mode, uint32_t& count, uint16_t*& table) const {
  mode = mVidProcEnable ? mGammaLutMode : VEXA_C763VidProcGammaMode_None;
  count = mVidProcEnable ? mGammaLutSize : 0;
  table = mVidProcEnable ? mGammaLut.get() : nullptr;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763State::FreeGammaLutMemory() {
  mGammaLut.reset();
  mGammaLutMode = VEXA_C763VidProcGammaMode_None;
  mGammaLutBank = mGammaLutSize = 0;
  return QAZ_STATUS_SUCCESS;
}

uint16_t* VexaC763State::AllocGammaLutMemory(VEXA_C763VidProcGammaMode mode, uint32_t count) {
  // The old table goes even if the request is then refused or memory runs out, so a null result
  // always leaves the state without a table.
  FreeGammaLutMemory();
  if (mode == VEXA_C763VidProcGammaMode_None || count == 0) return nullptr;
  try {
    mGammaLut = std::make_unique<uint16_t[]>(count);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  // Mode and size are set only once the memory exists, so they never describe a missing table. The
  // new entries are zero until the caller fills them.
  mGammaLutMode = mode;
  mGammaLutSize = count;
  return mGammaLut.get();
}

QazStatus VexaC763State::CalculateVidProcRegisters() {
  const bool on = mVidProcEnable;
  // A gain of g moves the pivot to g * pivot, and adding (1 - g) * pivot brings it back. With a
  // gain of 0.5, luma gets 32, and 64 * 0.5 + 32 is 64 again; chroma gets 256. Switched off, the
  // correction is 0, although the gains are still written.
  const auto compensation = [on](double gain, double pivot) { return on ? SignedTenBits((1.0 - gain) * pivot) : 0; };
  const auto offset = [on](double value) { return on ? SignedTenBits(value) : 0; };
  std::ignore = WriteEach(*this, {{kVidProcEnable, on},
                                  {VEXA_C763Param_CONTG, Gain(mVidProcYGain)},
                                  {VEXA_C763Param_CONTB, Gain(mVidProcCGain[kCb])},
                                  {VEXA_C763Param_CONTR, Gain(mVidProcCGain[kCr])},
                                  {VEXA_C763Param_BRGTG, compensation(mVidProcYGain, kLumaPivot)},
                                  {VEXA_C763Param_BRGTB, compensation(mVidProcCGain[kCb], kChromaPivot)},
                                  {VEXA_C763Param_BRGTR, compensation(mVidProcCGain[kCr], kChromaPivot)},
                                  {VEXA_C763Param_BIASG, offset(mVidProcYOffset)},
                                  {VEXA_C763Param_BIASB, offset(mVidProcCOffset[kCb])},
                                  {VEXA_C763Param_BIASR, offset(mVidProcCOffset[kCr])}});

  // Only the choice of table is written here, not its entries. With the amplifier off the choice
  // is None whatever table the state holds.
  switch (on ? mGammaLutMode : VEXA_C763VidProcGammaMode_None) {
    case VEXA_C763VidProcGammaMode_Full1:
      std::ignore = WriteEach(*this, {{kGammaTableAndEnable, kUseFullTable1}});
      break;
    case VEXA_C763VidProcGammaMode_Full2:
      std::ignore = WriteEach(*this, {{kGammaTableAndEnable, kUseFullTable2}});
      break;
    case VEXA_C763VidProcGammaMode_Interpolated:
      // The bank is selected before the interpolated table is enabled, so the right one is in
      // place when gamma comes on.
      std::ignore =
          WriteEach(*this, {{kInterpolatedTable, mGammaLutBank}, {kGammaTableAndEnable, kUseInterpolatedTable}});
      break;
    default:
      // Clears just the enabling bit and leaves the table selection alone.
      std::ignore = WriteEach(*this, {{kGammaEnable, false}});
      break;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763State::SetKeystoneEnable(bool enable, bool deferCalculation) {
  mKeystoneEnable = enable;
  return Recalculate(&VexaC763State::CalculateKeystoneRegisters, deferCalculation);
}

QazStatus VexaC763State::GetKeystoneEnable(bool& enable) const { return Assign(enable, mKeystoneEnable); }

QazStatus VexaC763State::SetKeystoneAngle(double angle, bool deferCalculation) {
  mKeystoneAngle = angle;
  return Recalculate(&VexaC763State::CalculateKeystoneRegisters, deferCalculation);
}

QazStatus VexaC763State::GetKeystoneAngle(double& angle) const { return Assign(angle, mKeystoneAngle); }

QazStatus VexaC763State::CalculateKeystoneRegisters() {
  // islessgreater is false for 0 and also for NaN, so both count as no correction and NaN never
  // reaches the arithmetic below.
  if (!mKeystoneEnable || !std::islessgreater(mKeystoneAngle, 0.0)) {
    for (int32_t id = VEXA_C763Param_KCTRL; id <= VEXA_C763Param_KLUT_15; ++id) {
      // KDSCL keeps its value while the other parameters in the run are cleared.
      if (id != VEXA_C763Param_KDSCL) std::ignore = SetParameter(VEXA_C763ParamID{id}, 0, kAllBits, 0);
    }
    return QAZ_STATUS_SUCCESS;
  }

  // Whole pixels only: an angle of 3.14 gives 31. The sign is kept for KST, while the slopes work
  // from the absolute value.
  const auto pixels = SaturatingCast<int32_t>(mKeystoneAngle * kKeystonePixelsPerUnit);
  const double inset = std::fabs(static_cast<double>(pixels));
  const double width = mDestinationSpecs.activeWidth;
  const double lines = mDestinationSpecs.fieldActiveLines;
  // The inset is taken from both sides. At angle 10 and a width of 1920 it is 100 pixels, leaving
  // 1720 / 1920 = 0.896. Width and line count are divisors here, so mDestinationSpecs must be
  // filled in first.
  const double narrowest = (width - 2.0 * inset) / width;
  const double startSlope = inset / lines;
  const double scaleSlope = (1.0 - narrowest) / lines;

  // A positive angle starts narrow: the start moves back towards 0 while the scale grows. A
  // negative one starts at the edge, and both slopes turn round. With 1920 by 1080 and angle 10,
  // KSCL is 3669, KST is 100 and KDSCL is 404. KCTRL goes last, after the values it puts to use.
  const bool widens = mKeystoneAngle > 0.0;
  std::ignore =
      WriteEach(*this, {{VEXA_C763Param_KSCL, widens ? SaturatingCast<int32_t>(narrowest * kKeystoneScaleUnit) : 0},
                        {VEXA_C763Param_KDLY, kKeystoneDelay},
                        {VEXA_C763Param_KST, widens ? pixels : 0},
                        {VEXA_C763Param_KDST, (widens ? Falling : Rising)(startSlope, kKeystoneStartSlopeUnit)},
                        {VEXA_C763Param_KDSCL, (widens ? Rising : Falling)(scaleSlope, kKeystoneScaleSlopeUnit)},
                        {VEXA_C763Param_KVCOEFF, kKeystoneVCoefficient},
                        {VEXA_C763Param_KCTRL, kKeystoneOn}});
  return QAZ_STATUS_SUCCESS;
}
