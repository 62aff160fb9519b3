/*
 * Programs the picture corrections, the dither stage, the matte and the full-field registers. Most
 * methods pass one value to or from one field or register. Those that take four channels go
 * through WriteChannels and ReadChannels, which step through neighbouring registers and leave the
 * number format to Encode and Decode. BypassCorrections builds on the public setters to put the
 * stages into a neutral state, with or without a matte. The full-field state word is the exception
 * to the shared path, as it goes through the virtual bank.
 */
#include <cmath>

#include "vexa/widgets/camera/sensor_receiver_registers.h"
#include "vexa/widgets/camera/sensor_receiver_widget.h"

using namespace vexa::sensor_receiver;
using vexa::RegisterBank;

namespace {

// 4095, the largest 12-bit value; as a high clip it leaves the full range open.
constexpr uint32_t kMaxSample = 0xFFF;

// Chosen by overload when the channel values are integers, as for the shifter and the clips. The
// scale and sign bit of the correction are ignored.
uint32_t Encode(const Correction&, uint32_t value) { return value; }

// Stores sign and magnitude, not two's complement. In steps of 1/16, -2.5 becomes 40 plus the sign
// bit. The sign bit is added, not merged, so the magnitude has to stay below it or the sum carries
// into other bits. A correction whose signBit is 0 simply loses the sign.
uint32_t Encode(const Correction& correction, double value) {
  return vexa::SaturatingCast<uint32_t>(std::fabs(value * correction.scale)) + (value < 0 ? correction.signBit : 0);
}

void Decode(const Correction&, uint32_t word, uint32_t& value) { value = word; }

// Takes the sign bit off before dividing, so in steps of 1/16 a word of 48 plus the sign bit reads
// as -3. With a signBit of 0 the whole word is magnitude and the result is not negative.
void Decode(const Correction& correction, uint32_t word, double& value) {
  const double magnitude = (word & ~correction.signBit) / correction.scale;
  value = word & correction.signBit ? -magnitude : magnitude;
}

// Index 0 is red, then green1, green2 and blue, each one register further on. A failure part way
// leaves the earlier channels with their new values and the later ones with the old.
template <typename Value>
QazStatus WriteChannels(const RegisterBank& bank, const Correction& correction, const std::array<Value, 4>& values) {
  for (uint32_t i = 0; i < values.size(); ++i) {
    VEXA_TRY(bank.Write(correction.first.Moved(i), Encode(correction, values[i])));
  }
  return QAZ_STATUS_SUCCESS;
}

// Takes pointers so that each result lands directly in the caller's variable. After a failure, the
// channel that failed and those behind it keep what the caller had in them.
template <typename Value>
QazStatus ReadChannels(const RegisterBank& bank, const Correction& correction, const std::array<Value*, 4>& values) {
  for (uint32_t i = 0; i < values.size(); ++i) {
    uint32_t word = 0;
    VEXA_TRY(bank.Read(correction.first.Moved(i), word));
    Decode(correction, word, *values[i]);
  }
  return QAZ_STATUS_SUCCESS;
}

}  // namespace

QazStatus VexaSensorReceiverWidget::ConfigurePassThrough() { return BypassCorrections(std::nullopt); }

QazStatus VexaSensorReceiverWidget::ConfigureMatte(uint32_t red, uint32_t green1, uint32_t green2, uint32_t blue) {
  return BypassCorrections(std::array{red, green1, green2, blue});
}

// Neutral means 0 for what is added or shifted, 1 for what is multiplied, and clips at the two
// ends of the range. The full-field addresses and state word are not touched. The writes are
// separate, so a failure leaves the stages before it neutral and the rest as they were.
QazStatus VexaSensorReceiverWidget::BypassCorrections(const std::optional<std::array<uint32_t, 4>>& matte) {
  // All enable bits on, the same value SetConfiguration writes into an empty dither register.
  VEXA_TRY(SetLSBDataEnable(kDataEnable.Max()));
  VEXA_TRY(SetLSBDitherEnable(0));
  VEXA_TRY(SetDitherBitShift(0));
  VEXA_TRY(SetDataBitShift(0));
  VEXA_TRY(SetColorModeEnable(false));
  VEXA_TRY(SetColorModeData(0));
  VEXA_TRY(SetFullFieldCorrectionDisable(true));
  VEXA_TRY(SetFullFieldMemoryDisable(true));
  // The colour goes in before the matte is enabled, so a newly enabled matte does not start with
  // an old colour. Without a matte the old colour stays in its registers, unused while the enable
  // is off.
  if (matte) VEXA_TRY(SetMatteColor((*matte)[0], (*matte)[1], (*matte)[2], (*matte)[3]));
  VEXA_TRY(SetMatteEnable(matte.has_value()));
  VEXA_TRY(SetBlackOffset(0, 0, 0, 0));
  VEXA_TRY(SetDitherScale(0));
  VEXA_TRY(SetBlackSubtract(0, 0, 0, 0));
  // A factor of 1 is stored as 4096, in steps of 1/4096. Zero would not be neutral here, as it
  // would multiply the picture away.
  VEXA_TRY(SetScaleMultiply(1, 1, 1, 1));
  VEXA_TRY(SetWhiteBalance(1, 1, 1, 1));
  VEXA_TRY(SetDigitalGain(1, 1, 1, 1));
  VEXA_TRY(SetRoundingAdder(0, 0, 0, 0));
  VEXA_TRY(SetBarrelShifter(0, 0, 0, 0));
  VEXA_TRY(SetLowClip(0, 0, 0, 0));
  return SetHighClip(kMaxSample, kMaxSample, kMaxSample, kMaxSample);
}

QazStatus VexaSensorReceiverWidget::SetLSBDataEnable(uint32_t bits) { return mBank.Write(kDataEnable, bits); }
QazStatus VexaSensorReceiverWidget::GetLSBDataEnable(uint32_t& bits) { return mBank.Read(kDataEnable, bits); }
QazStatus VexaSensorReceiverWidget::SetLSBDitherEnable(uint32_t bits) { return mBank.Write(kDitherEnable, bits); }
QazStatus VexaSensorReceiverWidget::GetLSBDitherEnable(uint32_t& bits) { return mBank.Read(kDitherEnable, bits); }
QazStatus VexaSensorReceiverWidget::SetDitherBitShift(uint32_t shift) { return mBank.Write(kDitherShift, shift); }
QazStatus VexaSensorReceiverWidget::GetDitherBitShift(uint32_t& shift) { return mBank.Read(kDitherShift, shift); }
QazStatus VexaSensorReceiverWidget::SetDataBitShift(uint32_t shift) { return mBank.Write(kDataShift, shift); }
QazStatus VexaSensorReceiverWidget::GetDataBitShift(uint32_t& shift) { return mBank.Read(kDataShift, shift); }
QazStatus VexaSensorReceiverWidget::SetDitherScale(uint32_t scale) { return mBank.Write(kDitherScale, scale); }
QazStatus VexaSensorReceiverWidget::GetDitherScale(uint32_t& scale) { return mBank.Read(kDitherScale, scale); }
QazStatus VexaSensorReceiverWidget::SetColorModeEnable(bool enable) { return mBank.Write(kColorMode, enable); }
QazStatus VexaSensorReceiverWidget::GetColorModeEnable(bool& enable) { return mBank.Read(kColorMode, enable); }
QazStatus VexaSensorReceiverWidget::SetColorModeData(uint32_t data) { return mBank.Write(kColorData, data); }
QazStatus VexaSensorReceiverWidget::GetColorModeData(uint32_t& data) { return mBank.Read(kColorData, data); }
QazStatus VexaSensorReceiverWidget::SetMatteEnable(bool enable) { return mBank.Write(kMatteEnable, enable); }
QazStatus VexaSensorReceiverWidget::GetMatteEnable(bool& enable) { return mBank.Read(kMatteEnable, enable); }

// Two colours share a register, so they are packed and written as one word: red with green1, then
// green2 with blue. The change is therefore not a single step, and a failure of the second write
// leaves a mixed colour.
QazStatus VexaSensorReceiverWidget::SetMatteColor(uint32_t red, uint32_t green1, uint32_t green2, uint32_t blue) {
  return mBank.WriteEach({{kMatte0, kMatteRed.Pack(red) | kMatteGreen1.Pack(green1)},
                          {kMatte1, kMatteGreen2.Pack(green2) | kMatteBlue.Pack(blue)}});
}

// If the second read fails, red and green1 already hold new values while green2 and blue are
// unchanged.
QazStatus VexaSensorReceiverWidget::GetMatteColor(uint32_t& red, uint32_t& green1, uint32_t& green2, uint32_t& blue) {
  uint32_t word = 0;
  VEXA_TRY(mBank.Read(kMatte0, word));
  red = kMatteRed.Unpack(word);
  green1 = kMatteGreen1.Unpack(word);
  VEXA_TRY(mBank.Read(kMatte1, word));
  green2 = kMatteGreen2.Unpack(word);
  blue = kMatteBlue.Unpack(word);
  return QAZ_STATUS_SUCCESS;
}

// Uses the virtual bank that Initialize binds separately from the hardware registers.
QazStatus VexaSensorReceiverWidget::SetFullFieldState(uint32_t state) {
  return mVirtualBank.Write(kFullFieldState, state);
}
QazStatus VexaSensorReceiverWidget::GetFullFieldState(uint32_t& state) {
  return mVirtualBank.Read(kFullFieldState, state);
}
// The sense is inverted compared with the enables above: true switches the correction off.
QazStatus VexaSensorReceiverWidget::SetFullFieldCorrectionDisable(bool disable) {
  return mBank.Write(kCorrectionDisable, disable);
}
QazStatus VexaSensorReceiverWidget::GetFullFieldCorrectionDisable(bool& disable) {
  return mBank.Read(kCorrectionDisable, disable);
}
QazStatus VexaSensorReceiverWidget::SetFullFieldMemoryDisable(bool disable) {
  return mBank.Write(kMemoryDisable, disable);
}
QazStatus VexaSensorReceiverWidget::GetFullFieldMemoryDisable(bool& disable) {
  return mBank.Read(kMemoryDisable, disable);
}

// Both numbers index the address table directly, so they are checked first. They are unsigned, so
// a negative argument arrives as a large number and is refused as well.
QazStatus VexaSensorReceiverWidget::SetFullFieldAddress(uint32_t field, uint32_t line, uint32_t address) {
  return field > 1 || line > 1 ? QAZ_STATUS_BAD_PARAM : mBank.Write(kFullFieldAddresses[field][line], address);
}

QazStatus VexaSensorReceiverWidget::GetFullFieldAddress(uint32_t field, uint32_t line, uint32_t& address) {
  return field > 1 || line > 1 ? QAZ_STATUS_BAD_PARAM : mBank.Read(kFullFieldAddresses[field][line], address);
}

// The array's element type selects the signed Encode. In steps of 1/2048, -0.5 is stored as 1024
// plus the sign bit.
QazStatus VexaSensorReceiverWidget::SetBlackOffset(double red, double green1, double green2, double blue) {
  return WriteChannels(mBank, kBlackOffset, std::array{red, green1, green2, blue});
}

QazStatus VexaSensorReceiverWidget::GetBlackOffset(double& red, double& green1, double& green2, double& blue) {
  return ReadChannels(mBank, kBlackOffset, std::array{&red, &green1, &green2, &blue});
}

QazStatus VexaSensorReceiverWidget::SetBlackSubtract(double red, double green1, double green2, double blue) {
  return WriteChannels(mBank, kBlackSubtract, std::array{red, green1, green2, blue});
}

QazStatus VexaSensorReceiverWidget::GetBlackSubtract(double& red, double& green1, double& green2, double& blue) {
  return ReadChannels(mBank, kBlackSubtract, std::array{&red, &green1, &green2, &blue});
}

// Truncation works on the magnitude, so it goes towards zero: 0.1 is 1.6 steps of 1/16, is stored
// as 1 and reads back as 0.0625.
QazStatus VexaSensorReceiverWidget::SetRoundingAdder(double red, double green1, double green2, double blue) {
  return WriteChannels(mBank, kRoundingAdder, std::array{red, green1, green2, blue});
}

QazStatus VexaSensorReceiverWidget::GetRoundingAdder(double& red, double& green1, double& green2, double& blue) {
  return ReadChannels(mBank, kRoundingAdder, std::array{&red, &green1, &green2, &blue});
}

QazStatus VexaSensorReceiverWidget::SetScaleMultiply(double red, double green1, double green2, double blue) {
  return WriteChannels(mBank, kScaleMultiply, std::array{red, green1, green2, blue});
}

QazStatus VexaSensorReceiverWidget::GetScaleMultiply(double& red, double& green1, double& green2, double& blue) {
  return ReadChannels(mBank, kScaleMultiply, std::array{&red, &green1, &green2, &blue});
}

// 1.5 is stored as 6144.
QazStatus VexaSensorReceiverWidget::SetWhiteBalance(double red, double green1, double green2, double blue) {
  return WriteChannels(mBank, kWhiteBalance, std::array{red, green1, green2, blue});
}

QazStatus VexaSensorReceiverWidget::GetWhiteBalance(double& red, double& green1, double& green2, double& blue) {
  return ReadChannels(mBank, kWhiteBalance, std::array{&red, &green1, &green2, &blue});
}

// A gain of -2 reads back as 2, since factors carry no sign.
QazStatus VexaSensorReceiverWidget::SetDigitalGain(double red, double green1, double green2, double blue) {
  return WriteChannels(mBank, kDigitalGain, std::array{red, green1, green2, blue});
}

QazStatus VexaSensorReceiverWidget::GetDigitalGain(double& red, double& green1, double& green2, double& blue) {
  return ReadChannels(mBank, kDigitalGain, std::array{&red, &green1, &green2, &blue});
}

// An array of uint32_t selects the plain Encode, so the words reach the registers unscaled, here
// and for the clips below.
QazStatus VexaSensorReceiverWidget::SetBarrelShifter(uint32_t red, uint32_t green1, uint32_t green2, uint32_t blue) {
  return WriteChannels(mBank, kBarrelShifter, std::array{red, green1, green2, blue});
}

QazStatus VexaSensorReceiverWidget::GetBarrelShifter(uint32_t& red, uint32_t& green1, uint32_t& green2,
                                                     uint32_t& blue) {
  return ReadChannels(mBank, kBarrelShifter, std::array{&red, &green1, &green2, &blue});
}

QazStatus VexaSensorReceiverWidget::SetLowClip(uint32_t red, uint32_t green1, uint32_t green2, uint32_t blue) {
  return WriteChannels(mBank, kLowClip, std::array{red, green1, green2, blue});
}

QazStatus VexaSensorReceiverWidget::GetLowClip(uint32_t& red, uint32_t& green1, uint32_t& green2, uint32_t& blue) {
  return ReadChannels(mBank, kLowClip, std::array{&red, &green1, &green2, &blue});
}

QazStatus VexaSensorReceiverWidget::SetHighClip(uint32_t red, uint32_t green1, uint32_t green2, uint32_t blue) {
  return WriteChannels(mBank, kHighClip, std::array{red, green1, green2, blue});
}

QazStatus VexaSensorReceiverWidget::GetHighClip(uint32_t& red, uint32_t& green1, uint32_t& green2, uint32_t& blue) {
  return ReadChannels(mBank, kHighClip, std::array{&red, &green1, &green2, &blue});
}
