/*
 * Drives four scaler FPGAs as one scaler. SetConfiguration computes one element for each FPGA and
 * records the rectangles in virtual registers, where GetCurrentCrops reads them back and checks
 * their sum. GenerateCoefficients computes a filter, loads it into the bank that is not playing
 * and then switches banks. While a sequence is prepared, both keep their results in memory for the
 * effect track instead. mLock guards these kept results.
 */
#include "vexa/widgets/scaling/scaler_4k_widget.h"

#include <cmath>

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/format.h"
#include "vexa/device/features/device_features.h"
#include "vexa/widgets/scaling/scaler_4k_registers.h"

using namespace vexa::scaler_4k;
using vexa::Unlisted;

QazStatus VexaScaler4kWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(RequireRegisterBases());
  VEXA_TRY(BindRegisters(VEXA_Feature_Scaler4kWidget));
  BindVirtualRegisters(VEXA_Feature_Scaler4kVirtual);

  constexpr _VexaFeature kOffsets = VEXA_Feature_Scaler4kWidget_Processor_Offset;
  constexpr _VexaFeature kPhaseBits = VEXA_Feature_Scaler4kWidget_Coefficient_SubpixelBits;
  constexpr _VexaFeature kTaps = VEXA_Feature_Scaler4kWidget_Coefficient_Taps;
  for (const _VexaFeature feature : {kOffsets, kPhaseBits, kTaps}) {
    // Each feature needs one value for each FPGA, so the loop below can index it by fpga. A list
    // of three values fails here.
    if (mFeatures->QueryNumValues(feature) < kFpgaCount) return QAZ_STATUS_NO_FEATURE;
  }

  for (uint32_t fpga = 0; fpga < kFpgaCount; ++fpga) {
    const uint32_t base = mBank.Base() + FeatureValue(kOffsets, fpga);
    // The feature gives the number of subpixel bits, and the scaler wants the number of phases: 5
    // bits make 32 phases.
    const auto phases = vexa::SaturatingCast<uint32_t>(std::exp2(FeatureValue(kPhaseBits, fpga)));
    VEXA_TRY(mScalers[fpga].Initialize(control, base, phases, FeatureValue(kTaps, fpga)));
  }
  // One generator serves all four FPGAs, with the taps and subpixel bits of BH.
  return mCoeffGen.initialize(control, mBank.Base(), FeatureValue(kTaps, kBH), FeatureValue(kPhaseBits, kBH));
}

QazStatus VexaScaler4kWidget::InitializeHardware() {
  for (const Fpga fpga : kLeadFpgas) {
    VexaScaler1DCT& scaler = mScalers[fpga];
    VEXA_TRY(scaler.SetBypass(false));
    VEXA_TRY(scaler.SetActiveReadback(true));
    // Playing and writing both start at bank 0, which matches the initial mPlayoutBank. PrepCoeffs
    // turns the writes away before a load.
    VEXA_TRY(scaler.SetCoeffPlayoutBank(0));
    VEXA_TRY(scaler.SetCoeffWriteBank(0));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler4kWidget::SetConfiguration(VexaScaler4KConfiguration& configuration) {
  const VexaScalerCrop& input = configuration.GetInputRect();
  QAZ_INFO(VEXA_DebugUnit_General, "VexaScaler4kWidget::SetScaler4KConfiguration widget=%d l=%f r=%f t=%f b=%f",
           static_cast<int>(GetIndex()), input.left, input.right, input.top, input.bottom);
  // Comes before the lock and the first write, so a configuration that cannot be computed leaves
  // the hardware and the kept one alone.
  VEXA_TRY(configuration.Compute());

  const QazAutoLock lock(&mLock);
  // A direct configuration clears the flag, so an older kept one no longer counts as the newest.
  mConfigurationKept = InSequence();
  for (uint32_t fpga = 0; fpga < kFpgaCount; ++fpga) {
    VEXA_TRY(mScalers[fpga].ConfigureFromScalerElementDvr(&configuration.GetElements()[fpga]));
  }
  // WriteVirtualRegs takes mLock again while it is held here, so the lock has to admit its own
  // thread a second time.
  return WriteVirtualRegs(configuration.GetVirtualRegs().data());
}

QazStatus VexaScaler4kWidget::WriteVirtualRegs(const virtualBlockRegs* registers) {
  if (registers == nullptr) return QAZ_STATUS_NULL;
  const QazAutoLock lock(&mLock);
  // The shadow's size sets the count even for direct writes, so the caller's array must have at
  // least as many entries.
  for (virtualBlockRegs& kept : mVirtualShadow) {
    const auto [offset, value] = *registers++;
    if (InSequence()) {
      // The kept entry holds an absolute register number, while the direct write below takes the
      // offset within the bank.
      kept = {mVirtualBank.Base() + offset, value};
    } else {
      VEXA_TRY(mVirtualBank.Write(Unlisted(offset), value));
    }
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler4kWidget::GetCurrentCrops(VexaScalerCrop& input, VexaScalerCrop& output) {
  const QazAutoLock lock(&mLock);
  uint32_t offset = 0;
  uint32_t sum = 0;
  for (VexaScalerCrop* rect : {&input, &output}) {
    // The order of the edges, with the high word first, has to match the order in which the
    // configuration lays out its words. Two rectangles of four edges take offsets 0 to 15, which
    // leaves 16 for the check word.
    for (double* edge : {&rect->left, &rect->right, &rect->top, &rect->bottom}) {
      uint32_t high = 0;
      uint32_t low = 0;
      VEXA_TRY(mVirtualBank.Read(Unlisted(offset++), high));
      VEXA_TRY(mVirtualBank.Read(Unlisted(offset++), low));
      *edge = VexaRegsToDouble(high, low);
      // The sum is unsigned and wraps at 32 bits, so the check word has to be formed the same way.
      sum += high + low;
    }
  }

  uint32_t check = 0;
  VEXA_TRY(mVirtualBank.Read(Unlisted(offset), check));
  if (check == sum) return QAZ_STATUS_SUCCESS;
  QAZ_ERROR(VEXA_DebugUnit_General, "VexaScaler4kWidget::GetCurrentCrops: %s",
            vexa::Format(" reg read= %x reg calc= %x", check, sum).c_str());
  return QAZ_STATUS_IO;
}

QazStatus VexaScaler4kWidget::SetFilterTypes(VexaScaler4kFilterType filter, VexaScaler4kWindowFunction window,
                                             VexaScaler4kFilterType interpolator) {
  // Keeps the filter choice from changing in the middle of a generation.
  const QazAutoLock lock(&mLock);
  return mCoeffGen.setupFilters(filter, window, interpolator);
}

QazStatus VexaScaler4kWidget::GenerateCoefficients(double inputSize, double outputSize, double /*secondInputSize*/,
                                                   double /*secondOutputSize*/) {
  QAZ_INFO(VEXA_DebugUnit_General, "VexaScaler4kWidget::GenerateCoefficients widget=%d", static_cast<int>(GetIndex()));
  const QazAutoLock lock(&mLock);
  VEXA_TRY(mCoeffGen.generateCoefficients(inputSize, outputSize));
  if (InSequence()) {
    // The coefficients stay in mCoeffGen, and the flag tells the next effect to carry them.
    mCoeffsPending = true;
    return QAZ_STATUS_SUCCESS;
  }

  // A sequence or another client may have switched banks since the last load.
  VEXA_TRY(mScalers[kLH].GetCoeffPlayoutBank(mPlayoutBank));
  // With bank 0 playing, the writes go to bank 1, both tables are loaded, and only then does bank
  // 1 play. If a table fails to load, bank 0 goes on playing.
  VEXA_TRY(PrepCoeffs());
  VEXA_TRY(mCoeffGen.writeVCoefficients());
  VEXA_TRY(mCoeffGen.writeHCoefficients());
  return CommitCoeffs();
}

QazStatus VexaScaler4kWidget::PrepCoeffs() {
  for (const Fpga fpga : kLeadFpgas) VEXA_TRY(mScalers[fpga].SetCoeffWriteBank(OtherBank(mPlayoutBank)));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler4kWidget::CommitCoeffs() {
  // Takes the bank that PrepCoeffs chose, as long as mPlayoutBank has not changed in between. A
  // second call without a new load would go back to the old bank.
  mPlayoutBank = OtherBank(mPlayoutBank);
  for (const Fpga fpga : kLeadFpgas) VEXA_TRY(mScalers[fpga].SetCoeffPlayoutBank(mPlayoutBank));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler4kWidget::SetBypass(bool bypass) {
  VEXA_TRY(mScalers[kLH].SetBypass(bypass));
  return mScalers[kTH].SetBypass(bypass);
}

QazStatus VexaScaler4kWidget::GetBypass(bool& bypass) {
  bool vertical = false;
  bool horizontal = false;
  VEXA_TRY(mScalers[kLH].GetBypass(vertical));
  VEXA_TRY(mScalers[kTH].GetBypass(horizontal));
  bypass = vertical || horizontal;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler4kWidget::SetInterlacedOutput(bool interlaced) {
  // Output timing is set on TH alone, here and in SetOutputAdvance.
  return mScalers[kTH].SetInterlacedOutput(interlaced);
}

QazStatus VexaScaler4kWidget::GetInterlacedOutput(bool& interlaced) {
  return mScalers[kTH].GetInterlacedOutput(interlaced);
}

QazStatus VexaScaler4kWidget::SetOutputAdvance(uint32_t vertical, uint32_t horizontal) {
  VEXA_TRY(mScalers[kTH].Set_V_OutputSyncAdvance(vertical));
  return mScalers[kTH].Set_H_OutputSyncAdvance(horizontal);
}

QazStatus VexaScaler4kWidget::GetOutputAdvance(uint32_t& vertical, uint32_t& horizontal) {
  VEXA_TRY(mScalers[kTH].Get_V_OutputSyncAdvance(vertical));
  return mScalers[kTH].Get_H_OutputSyncAdvance(horizontal);
}

std::string VexaScaler4kWidget::GetFirmwareInfo() {
  uint32_t date = 0;
  uint32_t version = 0;
  std::ignore = mScalers[kLH].GetFPGAVersion(date);
  std::ignore = mScalers[kLH].GetScalerVersion(version);

  // The date holds one decimal digit in each 4 bits, with position 7 at the top: 0x12252019 prints
  // as 12/25/2019.
  const auto digit = [date](uint32_t position) { return date >> 4 * position & 0xF; };
  return vexa::Format("4K Scaler Firmware Version=%u Date: %u%u/%u%u/%u%u%u%u", version & vexa::LowBits(16), digit(7),
                      digit(6), digit(5), digit(4), digit(3), digit(2), digit(1), digit(0));
}

// The pointer leads into the widget's own array, so it must not be deleted or outlive the widget.
VexaScaler1DCT* VexaScaler4kWidget::GetLHScaler() { return &mScalers[kLH]; }
VexaScaler1DCT* VexaScaler4kWidget::GetRHScaler() { return &mScalers[kRH]; }
VexaScaler1DCT* VexaScaler4kWidget::GetTHScaler() { return &mScalers[kTH]; }
VexaScaler1DCT* VexaScaler4kWidget::GetBHScaler() { return &mScalers[kBH]; }
