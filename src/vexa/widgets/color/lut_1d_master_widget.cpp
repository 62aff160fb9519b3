/*
 * Keeps colour tables and picture adjustments in virtual registers alone, so its writes are
 * records for others to read. WriteLUTData changes a channel in mConfigurations and then stores
 * it, and ReadLUTData loads it before handing it out, so object and registers move together.
 * GenerateLUTS works from what this object holds; another client's settings must be read in first.
 * Adjustments such as hue and saturation are separate single words.
 */
#include "vexa/widgets/color/lut_1d_master_widget.h"

#include <bit>

#include "qaz/debug.h"
#include "vexa/common/assign.h"
#include "vexa/common/debug_units.h"

using vexa::Register;
using vexa::RegisterBank;
using vexa::Unlisted;

namespace {

constexpr uint32_t kBanks = 2;
constexpr uint32_t kChannels = 3;
constexpr uint32_t kWordsPerChannel = 8;
// Channel order is green, blue, red, so channel 2 is red. The names serve the report.
constexpr const char* kColors[kChannels] = {"grn", "blu", "red"};

// The channel states fill words 0 to 47, 2 * 3 * 8 in all, and these words follow directly. More
// banks, channels or words would overlap them.
constexpr Register kWriteBank = Unlisted(48);
constexpr Register kHueAngle = Unlisted(49);
constexpr Register kSaturation = Unlisted(50);
constexpr Register kBrightness = Unlisted(51);
constexpr Register kWhiteBalanceBlue = Unlisted(52);
constexpr Register kWhiteBalanceRed = Unlisted(53);

constexpr bool Exists(uint32_t bank, uint32_t channel) { return bank < kBanks && channel < kChannels; }

// Bank 1, channel 2 starts at (1 * 3 + 2) * 8 = 40 and ends at 47.
constexpr Register StateOf(uint32_t bank, uint32_t channel) {
  return Unlisted((bank * kChannels + channel) * kWordsPerChannel);
}

QazStatus WriteFloat(const RegisterBank& bank, const Register& reg, float value) {
  // Stores the float's bits unchanged, so 1.0 becomes 0x3F800000; a numeric conversion would lose
  // the fraction.
  return bank.Write(reg, std::bit_cast<uint32_t>(value));
}

// The value takes the word that the register cache gave, whatever the read answered; where the cache gave none, the
// caller's value stays.
QazStatus ReadFloat(const RegisterBank& bank, const Register& reg, float& value) {
  auto word = std::bit_cast<uint32_t>(value);
  const QazStatus status = bank.Straight().Read(reg, word);
  value = std::bit_cast<float>(word);
  return status;
}

}  // namespace

QazStatus VexaLUT1DMasterWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  BindVirtualRegisters(VEXA_Feature_LUT1DMasterWidget);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLUT1DMasterWidget::InitializeHardware() {
  VEXA_TRY(SetWriteBank(0));
  // Hue 0 and saturation 1 leave colours as they are. Brightness and white balance are not written
  // here.
  VEXA_TRY(WriteHueAngle(0));
  return WriteSaturation(1);
}

QazStatus VexaLUT1DMasterWidget::SetWriteBank(uint32_t bank) {
  return bank < kBanks ? mVirtualBank.Write(kWriteBank, bank) : QAZ_STATUS_RANGE;
}

QazStatus VexaLUT1DMasterWidget::GetWriteBank(uint32_t& bank) { return mVirtualBank.Straight().Read(kWriteBank, bank); }

QazStatus VexaLUT1DMasterWidget::WriteLUTData(uint32_t bank, uint32_t channel, VexaLUTData& data) {
  if (!Exists(bank, channel)) return QAZ_STATUS_RANGE;
  const Register state = StateOf(bank, channel);
  // Has to precede StoreState, which saves the channel object that this call updates.
  VEXA_TRY(mConfigurations[bank].SetChannelData(channel, &data));
  // The report names the block's source unit.
  QazDebug::Report(VEXA_DebugUnit_Device, QAZ_DebugSeverity_Info, "widgets/lut1dmasterwidget", __LINE__,
                   "VexaLUT1DMasterWidget::%s: %s at offset %u", __func__, kColors[channel], state.offset);
  return StoreState(mConfigurations[bank].GetChannel(channel), state);
}

QazStatus VexaLUT1DMasterWidget::ReadLUTData(uint32_t bank, uint32_t channel, VexaLUTData& data) {
  if (!Exists(bank, channel)) return QAZ_STATUS_RANGE;
  // Overwrites this object's copy of the channel with the stored one.
  VEXA_TRY(LoadState(mConfigurations[bank].GetChannel(channel), StateOf(bank, channel)));
  return mConfigurations[bank].GetChannelData(channel, data);
}

QazStatus VexaLUT1DMasterWidget::GenerateLUTS(uint32_t bank, uint32_t channel) {
  // The channel is only checked; Construct is called for the bank's configuration as a whole.
  return Exists(bank, channel) ? mConfigurations[bank].Construct() : QAZ_STATUS_RANGE;
}

QazStatus VexaLUT1DMasterWidget::GetLUTPtr(uint32_t bank, uint32_t channel, VexaVideoLut& lut) {
  if (!Exists(bank, channel)) return QAZ_STATUS_RANGE;
  // Assigns to the caller's object; no pointer is handed out.
  lut = *mConfigurations[bank].GetLUT(channel);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLUT1DMasterWidget::WriteHueAngle(float angle) { return WriteFloat(mVirtualBank, kHueAngle, angle); }

QazStatus VexaLUT1DMasterWidget::GetHueAngle(float& angle) { return ReadFloat(mVirtualBank, kHueAngle, angle); }

QazStatus VexaLUT1DMasterWidget::WriteSaturation(float saturation) {
  return WriteFloat(mVirtualBank, kSaturation, saturation);
}

QazStatus VexaLUT1DMasterWidget::GetSaturation(float& saturation) {
  return ReadFloat(mVirtualBank, kSaturation, saturation);
}

QazStatus VexaLUT1DMasterWidget::WriteBrightness(float brightness) {
  return WriteFloat(mVirtualBank, kBrightness, brightness);
}

QazStatus VexaLUT1DMasterWidget::GetBrightness(float& brightness) {
  return ReadFloat(mVirtualBank, kBrightness, brightness);
}

QazStatus VexaLUT1DMasterWidget::WriteWhiteBalanceRed(float balance) {
  return WriteFloat(mVirtualBank, kWhiteBalanceRed, balance);
}

QazStatus VexaLUT1DMasterWidget::GetWhiteBalanceRed(float& balance) {
  return ReadFloat(mVirtualBank, kWhiteBalanceRed, balance);
}

QazStatus VexaLUT1DMasterWidget::WriteWhiteBalanceBlue(float balance) {
  return WriteFloat(mVirtualBank, kWhiteBalanceBlue, balance);
}

QazStatus VexaLUT1DMasterWidget::GetWhiteBalanceblue(float& balance) {
  return ReadFloat(mVirtualBank, kWhiteBalanceBlue, balance);
}
