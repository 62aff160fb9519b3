#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "qaz/lock.h"
#include "vexa/common/scaling/scaler_4k_configuration.h"
#include "vexa/device/tracks/effect_track_widget.h"
#include "vexa/device/widget.h"
#include "vexa/widgets/scaling/fir_coeff_gen.h"
#include "vexa/widgets/scaling/scaler_1d_ct.h"

/// The 4K scaler of an expansion card. Of its four FPGAs, LH and RH scale vertically, and TH and BH horizontally.
///
/// A configuration or a set of coefficients goes to the hardware at once, unless the widget is on a prepared effect
/// track: then it is kept, and lands with the next effect that the track transfers. One thread may configure the widget
/// while another transfers effects. Bypass, interlace and output advance always change at once.
class VexaScaler4kWidget : public VexaWidget, public VexaEffectTrackWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Leaves bypass, with coefficient bank 0 playing.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// Computes the configuration and applies it. The coefficients stay as they are.
  virtual QazStatus SetConfiguration(VexaScaler4KConfiguration& configuration);

  /// Loads the filter for a ratio into the bank that is not playing, and then switches to it. The first two sizes
  /// decide for both axes; the others are not used.
  virtual QazStatus GenerateCoefficients(double inputSize, double outputSize, double secondInputSize,
                                         double secondOutputSize);
  /// For the next GenerateCoefficients: the windowed filter serves for reduction, the interpolator for enlargement.
  virtual QazStatus SetFilterTypes(VexaScaler4kFilterType filter, VexaScaler4kWindowFunction window,
                                   VexaScaler4kFilterType interpolator);

  /// The getter is true if either axis is bypassed.
  virtual QazStatus SetBypass(bool bypass);
  virtual QazStatus GetBypass(bool& bypass);
  virtual QazStatus SetInterlacedOutput(bool interlaced);
  virtual QazStatus GetInterlacedOutput(bool& interlaced);

  /// The rectangles in force, whichever client set them. QAZ_STATUS_IO, with the rectangles as read, if they fail
  /// their check word, as they can while the driver or another client writes them.
  virtual QazStatus GetCurrentCrops(VexaScalerCrop& input, VexaScalerCrop& output);

  /// The widget writes directly again when each prepare has had its release.
  QazStatus PrepareSequence(bool widgetSetup, uint32_t slotCount) override;
  QazStatus ReleaseSequence(bool widgetSetup, uint32_t slotCount) override;
  QazStatus GetSequencePipelineDepth(uint32_t advance, uint32_t& depth) override;
  QazStatus GetSequenceNumTasks(uint32_t& count) override;
  QazStatus InitializeSequenceTasks(uint32_t slot, uint32_t advance, _VexaRegSequenceTask* tasks) override;
  /// Every effect carries the kept configuration, if there is one. New coefficients travel once.
  QazStatus WriteSequenceTasks(uint32_t slot, uint32_t advance, _VexaRegSequenceTask* tasks) override;

  virtual VexaScaler1DCT* GetLHScaler();
  virtual VexaScaler1DCT* GetRHScaler();
  virtual VexaScaler1DCT* GetTHScaler();
  virtual VexaScaler1DCT* GetBHScaler();

  QazStatus SetOutputAdvance(uint32_t vertical, uint32_t horizontal);
  QazStatus GetOutputAdvance(uint32_t& vertical, uint32_t& horizontal);

  /// Around a direct load: the first turns writes to the bank that is not playing, and the second plays that bank.
  QazStatus PrepCoeffs();
  QazStatus CommitCoeffs();

  /// Such as "4K Scaler Firmware Version=5 Date: 12/25/2019". What cannot be read shows as zeros.
  std::string GetFirmwareInfo();

  /// Writes the 17 words of a configuration's rectangles, or in a sequence keeps them with the kept configuration.
  QazStatus WriteVirtualRegs(const virtualBlockRegs* registers);

  /// The three stretches of an effect's run: 92 tasks, 17 tasks, and both coefficient tables with 4 tasks more. Each
  /// gives the position after its stretch, or null for null. The first two are left alone unless a configuration is
  /// kept.
  _VexaRegSequenceTask* WriteScalerTasks(uint32_t advance, _VexaRegSequenceTask* tasks);
  _VexaRegSequenceTask* WriteVirtualTasks(uint32_t advance, _VexaRegSequenceTask* tasks);
  _VexaRegSequenceTask* WriteCoeffTasks(uint32_t advance, _VexaRegSequenceTask* tasks);

  /// Each appends one group of registers to the description, from `offset` on and with `prefix` before their names.
  /// `index` is the position of the next register, and moves on. BuildRegisterIndex leaves the coefficients out.
  QazStatus BuildRegisterFPGA(const std::string& prefix, uint32_t& index, uint32_t offset);
  QazStatus BuildRegisterWIM(const std::string& prefix, uint32_t& index, uint32_t offset);
  QazStatus BuildRegisterRSM(const std::string& prefix, uint32_t& index, uint32_t offset);
  QazStatus BuildRegisterScaler(const std::string& prefix, uint32_t& index, uint32_t offset);
  QazStatus BuildRegisterCoef(const std::string& prefix, uint32_t& index, uint32_t offset, uint32_t positions,
                              uint32_t stride, uint32_t taps);

 private:
  struct DescribedRegister {
    vexa::Register reg;
    std::initializer_list<vexa::Field> fields = {};
  };

  bool InSequence() const { return mSequenceCount > 0; }
  QazStatus DescribeGroup(const std::string& prefix, uint32_t& index, uint32_t offset,
                          std::initializer_list<DescribedRegister> registers);

  // Keeps a configuration, a generation and the composing of an effect apart. An effect track's lock comes first.
  QazLock mLock;
  std::array<VexaScaler1DCT, 4> mScalers;
  VexaFIRCoeffGen mCoeffGen;
  uint32_t mPlayoutBank = 0;

  uint32_t mSequenceCount = 0;
  uint32_t mSequenceBank = 0;  // The bank that plays once the effects so far have run.
  uint32_t mNumTasks = 0;
  VexaScaler4KConfiguration::VirtualRegs mVirtualShadow;
  bool mConfigurationKept = false;  // The pair tables and mVirtualShadow hold the newest configuration.
  bool mCoeffsPending = false;
};
