#pragma once

#include "qaz/status.h"
#include "vexa/common/scaling/scaler_element_dvr.h"
#include "vexa/device/registers/register_bank.h"

class VexaDeviceControl;

/// One scaler FPGA on an expansion card: a one-dimensional polyphase scaler with two banks of coefficients and an
/// Aurora link to the main FPGA. It holds no lock.
class VexaScaler1DCT {
 public:
  virtual ~VexaScaler1DCT();

  /// QAZ_STATUS_NO_FEATURE unless the board places all six register groups; QAZ_STATUS_BAD_PARAM without phases or
  /// taps.
  virtual QazStatus Initialize(VexaDeviceControl* control, uint32_t registerBase, uint32_t phases, uint32_t taps);

  virtual QazStatus SetBypass(bool bypass);
  virtual QazStatus GetBypass(bool& bypass);
  virtual QazStatus SetInterlacedOutput(bool interlaced);
  virtual QazStatus GetInterlacedOutput(bool& interlaced);

  /// The coefficient bank, 0 or 1, that the host writes, and the one that the scaler uses.
  virtual QazStatus SetCoeffWriteBank(uint32_t bank);
  virtual QazStatus GetCoeffWriteBank(uint32_t& bank);
  virtual QazStatus SetCoeffPlayoutBank(uint32_t bank);
  virtual QazStatus GetCoeffPlayoutBank(uint32_t& bank);

  virtual QazStatus SetActiveReadback(bool active);
  virtual QazStatus GetActiveReadback(bool& active);

  /// The whole register: power down in bit 0, the resets in bits 4 and 8, loopback in bits 12 to 14.
  virtual QazStatus SetAuroraControl(uint32_t word);
  virtual QazStatus GetAuroraControl(uint32_t& word);
  /// Holds both directions in reset or releases them, and clears the register's other bits.
  virtual QazStatus SetAuroraReset(bool reset);
  /// 0x03F3F111 when both channels and all their lanes are up.
  virtual QazStatus GetAuroraStatus(uint32_t& word);

  /// 16 bits each.
  virtual QazStatus Set_H_OutputSyncAdvance(uint32_t advance);
  virtual QazStatus Get_H_OutputSyncAdvance(uint32_t& advance);
  virtual QazStatus Set_V_OutputSyncAdvance(uint32_t advance);
  virtual QazStatus Get_V_OutputSyncAdvance(uint32_t& advance);

  virtual QazStatus GetGlobalStatus(uint32_t& word);
  /// The build date, as the hexadecimal digits MMDDYYYY.
  virtual QazStatus GetFPGAVersion(uint32_t& version);
  virtual QazStatus GetScalerVersion(uint32_t& version);
  virtual QazStatus GetDeviceDna(uint32_t& high, uint32_t& low);
  virtual QazStatus GetDeviceFuse(uint32_t& fuse);

  /// The FPGA's first register, and the offset of each group from there.
  virtual QazStatus GetRegisterOffsets(uint32_t& base, uint32_t& fpgaControl, uint32_t& wim1, uint32_t& wim2,
                                       uint32_t& rsm, uint32_t& scalerControl, uint32_t& coefficientTable);
  /// `stride` is the distance in registers from one phase to the next.
  virtual QazStatus GetScalerCoefficientRange(uint32_t& phases, uint32_t& stride, uint32_t& taps);

  /// Writes the element's registers, up to the first failure. While the sequencer is in use it keeps them in the pair
  /// table instead.
  virtual QazStatus ConfigureFromScalerElementDvr(const ScalerElementDvr* element);
  virtual QazStatus useSequencer(bool use);

  /// What was last kept, with board-wide register numbers.
  const ScalerElementDvr::Registers& GetPairTable() const { return mPairTable; }

 private:
  enum Group { kFpgaControl, kWim1, kWim2, kRsm, kScalerControl, kCoefficientTable, kGroupCount };

  vexa::RegisterBank Control() const { return mBank.Moved(mOffsets[kFpgaControl]); }

  ScalerElementDvr::Registers mPairTable;
  vexa::RegisterBank mBank;
  std::array<uint32_t, kGroupCount> mOffsets = {};
  uint32_t mPhases = 0;
  uint32_t mTaps = 0;
  uint32_t mStride = 0;
  bool mUseSequencer = false;
};
