/*
 * Controls one scaler FPGA through six register groups whose offsets come from the board's feature
 * table. Initialize must come first, since it sets the register bank and the group offsets that
 * the other methods use. Most accessors then work on the FPGA control group through Control(),
 * while ConfigureFromScalerElementDvr loads a whole register image starting at the WIM1 group.
 * That image is either written at once or kept as a pair table, depending on useSequencer.
 */
#include "vexa/widgets/scaling/scaler_1d_ct.h"

#include <bit>

#include "vexa/device/device_control.h"
#include "vexa/device/features/device_features.h"
#include "vexa/widgets/scaling/scaler_4k_registers.h"

using namespace vexa::scaler_4k;

VexaScaler1DCT::~VexaScaler1DCT() = default;

QazStatus VexaScaler1DCT::Initialize(VexaDeviceControl* control, uint32_t registerBase, uint32_t phases,
                                     uint32_t taps) {
  // The order must match the Group enumeration, because the same index selects the feature here
  // and the slot in mOffsets.
  constexpr _VexaFeature kGroupFeatures[kGroupCount] = {
      VEXA_Feature_Scaler1dCt_FPGA_Control_Offset,   VEXA_Feature_Scaler1dCt_WIM1_Control_Offset,
      VEXA_Feature_Scaler1dCt_WIM2_Control_Offset,   VEXA_Feature_Scaler1dCt_RSM_Control_Offset,
      VEXA_Feature_Scaler1dCt_Scaler_Control_Offset, VEXA_Feature_Scaler1dCt_Coefficient_Table_Offset,
  };

  if (control == nullptr) return QAZ_STATUS_NULL;
  const VexaDeviceFeatures* features = control->GetDeviceFeatures();
  VexaRegisterCache* cache = control->GetRegisterCache();
  if (features == nullptr || cache == nullptr) return QAZ_STATUS_NULL;

  mBank = {cache, registerBase};
  // All six features are checked before any offset is stored, so a board that lacks one leaves
  // mOffsets as it was.
  for (const _VexaFeature feature : kGroupFeatures) {
    if (!features->QueryExist(feature)) return QAZ_STATUS_NO_FEATURE;
  }
  for (size_t group = 0; group < kGroupCount; ++group) {
    mOffsets[group] = static_cast<uint32_t>(features->QueryInteger(kGroupFeatures[group], 0));
  }

  mPhases = phases;
  mTaps = taps;
  // By now the bank and the offsets are set, but mStride and mUseSequencer keep their former
  // values when this fails.
  if (phases == 0 || taps == 0) return QAZ_STATUS_BAD_PARAM;
  // The stride is the smallest power of two greater than taps + 1: 6 taps give 7, a bit width of 3
  // and a stride of 8, while 7 taps give 8, a bit width of 4 and a stride of 16. The 64-bit
  // arithmetic keeps taps + 1 from wrapping to zero.
  mStride = static_cast<uint32_t>(uint64_t{1} << std::bit_width(uint64_t{taps} + 1));
  // Every successful call returns to direct writes, so useSequencer(true) has to follow
  // Initialize.
  mUseSequencer = false;
  return QAZ_STATUS_SUCCESS;
}

// The hardware bit has the opposite sense, 1 meaning that the scaler runs, so both the setter and
// the getter invert it.
QazStatus VexaScaler1DCT::SetBypass(bool bypass) { return Control().Write(kNotBypass, !bypass); }

QazStatus VexaScaler1DCT::GetBypass(bool& bypass) {
  bool scaling = false;
  VEXA_TRY(Control().Read(kNotBypass, scaling));
  // Assigned only after a good read; on failure the caller's value is untouched.
  bypass = !scaling;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler1DCT::SetInterlacedOutput(bool interlaced) {
  return Control().Write(kInterlacedOutput, interlaced);
}

QazStatus VexaScaler1DCT::GetInterlacedOutput(bool& interlaced) {
  return vexa::SuccessUnlessFailed(Control().Read(kInterlacedOutput, interlaced));
}

QazStatus VexaScaler1DCT::SetCoeffWriteBank(uint32_t bank) { return Control().Write(kWriteBank, bank); }
QazStatus VexaScaler1DCT::GetCoeffWriteBank(uint32_t& bank) { return Control().Straight().Read(kWriteBank, bank); }

QazStatus VexaScaler1DCT::SetCoeffPlayoutBank(uint32_t bank) { return Control().Write(kPlayoutBank, bank); }
QazStatus VexaScaler1DCT::GetCoeffPlayoutBank(uint32_t& bank) { return Control().Straight().Read(kPlayoutBank, bank); }

QazStatus VexaScaler1DCT::SetActiveReadback(bool active) { return Control().Write(kActiveReadback, active); }
QazStatus VexaScaler1DCT::GetActiveReadback(bool& active) {
  return vexa::SuccessUnlessFailed(Control().Read(kActiveReadback, active));
}

QazStatus VexaScaler1DCT::SetAuroraControl(uint32_t word) { return Control().Write(kAuroraControl, word); }
QazStatus VexaScaler1DCT::GetAuroraControl(uint32_t& word) { return Control().Straight().Read(kAuroraControl, word); }

QazStatus VexaScaler1DCT::SetAuroraReset(bool reset) {
  // Both resets are packed into one whole-register write, so the two directions change together:
  // true writes 0x110 and false writes 0. Power down and loopback therefore have to be set again
  // afterwards through SetAuroraControl.
  return Control().Write(kAuroraControl, kResetTx.Pack(reset) | kResetRx.Pack(reset));
}

QazStatus VexaScaler1DCT::GetAuroraStatus(uint32_t& word) { return Control().Straight().Read(kAuroraStatus, word); }

QazStatus VexaScaler1DCT::Set_H_OutputSyncAdvance(uint32_t advance) { return Control().Write(kHAdvance, advance); }
QazStatus VexaScaler1DCT::Get_H_OutputSyncAdvance(uint32_t& advance) {
  return Control().Straight().Read(kHAdvance, advance);
}

QazStatus VexaScaler1DCT::Set_V_OutputSyncAdvance(uint32_t advance) { return Control().Write(kVAdvance, advance); }
QazStatus VexaScaler1DCT::Get_V_OutputSyncAdvance(uint32_t& advance) {
  return Control().Straight().Read(kVAdvance, advance);
}

QazStatus VexaScaler1DCT::GetGlobalStatus(uint32_t& word) { return Control().Straight().Read(kGlobalStatus, word); }
QazStatus VexaScaler1DCT::GetFPGAVersion(uint32_t& version) { return Control().Straight().Read(kFpgaVersion, version); }
QazStatus VexaScaler1DCT::GetScalerVersion(uint32_t& version) {
  return Control().Straight().Read(kScalerVersion, version);
}
QazStatus VexaScaler1DCT::GetDeviceFuse(uint32_t& fuse) { return Control().Straight().Read(kFuse, fuse); }

QazStatus VexaScaler1DCT::GetDeviceDna(uint32_t& high, uint32_t& low) {
  // The upper word waits in a local until the lower one has been read, so a failed second read
  // does not leave the caller with a new high word beside an old low one.
  uint32_t upper = 0;
  VEXA_TRY(Control().Read(kDnaHigh, upper));
  VEXA_TRY(Control().Read(kDnaLow, low));
  high = upper;
  return QAZ_STATUS_SUCCESS;
}

// Returns stored values without touching the hardware; the group offsets are zero until Initialize
// has filled them.
QazStatus VexaScaler1DCT::GetRegisterOffsets(uint32_t& base, uint32_t& fpgaControl, uint32_t& wim1, uint32_t& wim2,
                                             uint32_t& rsm, uint32_t& scalerControl, uint32_t& coefficientTable) {
  base = mBank.Base();
  fpgaControl = mOffsets[kFpgaControl];
  wim1 = mOffsets[kWim1];
  wim2 = mOffsets[kWim2];
  rsm = mOffsets[kRsm];
  scalerControl = mOffsets[kScalerControl];
  coefficientTable = mOffsets[kCoefficientTable];
  return QAZ_STATUS_SUCCESS;
}

// Reports what Initialize stored, including phases or taps that it then rejected.
QazStatus VexaScaler1DCT::GetScalerCoefficientRange(uint32_t& phases, uint32_t& stride, uint32_t& taps) {
  phases = mPhases;
  stride = mStride;
  taps = mTaps;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler1DCT::ConfigureFromScalerElementDvr(const ScalerElementDvr* element) {
  if (element == nullptr) return QAZ_STATUS_NULL;

  // An element numbers its registers through all groups from WIM1 on.
  const vexa::RegisterBank image = mBank.Moved(mOffsets[kWim1]);
  if (mUseSequencer) {
    // The new list replaces the old one entirely, and the base is added to the copy, leaving the
    // element unchanged. With the FPGA at 0x2000 and WIM1 at 0x100, element register 5 becomes
    // 0x2105. Nothing is written to the card here; the caller collects the list with GetPairTable.
    mPairTable = element->GetRegisters();
    for (ScalerRegisterPair& pair : mPairTable) pair.reg += image.Base();
  } else {
    // Direct writes leave mPairTable alone, so it may still hold an earlier element's registers.
    for (const auto& [offset, value] : element->GetRegisters()) VEXA_TRY(image.Write(vexa::Unlisted(offset), value));
  }
  return QAZ_STATUS_SUCCESS;
}

// Affects only later ConfigureFromScalerElementDvr calls; a table already kept is neither written
// nor cleared.
QazStatus VexaScaler1DCT::useSequencer(bool use) {
  mUseSequencer = use;
  return QAZ_STATUS_SUCCESS;
}
