/*
 * Keeps the settings of the image tweak block in the driver's registers and offers its four data
 * registers to the register track. Initialize has to come first, since it binds the register
 * ranges that the other methods use. SetSource and SetTarget both turn a widget into a register
 * address through WriteBlock. What they and SetInterruptSource were given is also kept in members
 * once the writes have succeeded, and the matching getters answer from those members without
 * reading a register.
 */
#include "vexa/widgets/camera/image_tweak_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/device/features/device_features.h"
#include "vexa/device/interrupts/interrupt_vector.h"
#include "vexa/device/tracks/task_builder.h"
#include "vexa/widgets/camera/image_tweak_registers.h"

using namespace vexa::image_tweak;

QazStatus VexaImageTweakWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_ImageTweakWidget, VEXA_Feature_VirtualRegisterBase));
  // kConfiguration lies in this second range, so SetConfiguration and GetConfiguration depend on
  // this call.
  BindVirtualRegisters(VEXA_Feature_ImageTweakVirtual);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaImageTweakWidget::SetConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // The member is replaced before it is stored, so after a failed store it already holds the new
  // configuration.
  mConfiguration = *configuration;
  return vexa::SuccessUnlessFailed(StoreState(&mConfiguration, kConfiguration));
}

QazStatus VexaImageTweakWidget::GetConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY(LoadState(&mConfiguration, kConfiguration));
  return vexa::Assign(*configuration, mConfiguration);
}

// The enumeration runs one ahead of the stored code: VEXA_ImageTweakMode_Average is 2 and is
// written as 1. VEXA_ImageTweakMode_Unknown has no code and is refused.
QazStatus VexaImageTweakWidget::SetTweakMode(VexaImageTweakMode mode) {
  return mBank.WriteCode(kMode, kModeCodes, mode, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaImageTweakWidget::GetTweakMode(VexaImageTweakMode& mode) {
  return vexa::SuccessUnlessFailed(mBank.ReadCodeOr(kMode, kModeCodes, mode, VEXA_ImageTweakMode_Disable));
}

// Both counts go into kAverage together: 8 frames and a minimum of 2 become 0x0208 in its low 16
// bits. The upper 16 bits belong to SetAverageMaxOffset.
QazStatus VexaImageTweakWidget::SetAverageNumFrames(uint32_t frames, uint32_t minFrames) {
  return mBank.WriteTogether({{kFrames, frames}, {kMinFrames, minFrames}});
}

QazStatus VexaImageTweakWidget::GetAverageNumFrames(uint32_t& frames, uint32_t& minFrames) {
  uint32_t word = 0;
  VEXA_TRY(mBank.Read(kAverage, word));
  frames = kFrames.Unpack(word);
  minFrames = kMinFrames.Unpack(word);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaImageTweakWidget::SetAverageMaxOffset(uint32_t offset) { return mBank.Write(kMaxOffset, offset); }
QazStatus VexaImageTweakWidget::GetAverageMaxOffset(uint32_t& offset) { return mBank.Read(kMaxOffset, offset); }

QazStatus VexaImageTweakWidget::SetInterruptSource(VexaInterruptSource source) {
  if (mInterruptVector == nullptr) return QAZ_STATUS_NULL;
  uint64_t mask = 0;
  VEXA_TRY(mInterruptVector->SourceToMask(source, mask));
  // The 64-bit mask is split over two registers: its bit 37 becomes bit 5 of kMaskHigh.
  VEXA_TRY(mBank.WriteEach({{kMaskLow, mask}, {kMaskHigh, mask >> 32}}));
  return vexa::Assign(mInterruptSource, source);
}

QazStatus VexaImageTweakWidget::GetInterruptSource(VexaInterruptSource& source) {
  return vexa::Assign(source, mInterruptSource);
}

// The values are matched to kData by position, green1, blue, red and green2 for registers 2 to 5,
// and GetTweakData relies on the same order.
QazStatus VexaImageTweakWidget::SetTweakData(int32_t green1, int32_t blue, int32_t red, int32_t green2) {
  return vexa::FirstFailure(
      {mBank.WriteEach({{kData[0], green1}, {kData[1], blue}, {kData[2], red}, {kData[3], green2}})});
}

QazStatus VexaImageTweakWidget::GetTweakData(int32_t& green1, int32_t& blue, int32_t& red, int32_t& green2) {
  VEXA_TRY(mBank.Read(kData[0], green1));
  VEXA_TRY(mBank.Read(kData[1], blue));
  VEXA_TRY(mBank.Read(kData[2], red));
  return vexa::SuccessUnlessFailed(mBank.Read(kData[3], green2));
}

// Points a source or a target at a block by its register address. An existing instance gets mode 1
// and the video register base plus its own offset. One that the board lacks is not an error in
// itself: with two such blocks, instance 2 writes mode 0 and address 0, which also clears an
// earlier choice.
QazStatus VexaImageTweakWidget::WriteBlock(const vexa::Field& mode, const vexa::Register& base, _VexaFeature feature,
                                           uint32_t instance) {
  const bool exists = mFeatures != nullptr && instance < mFeatures->QueryNumValues(feature);
  const uint32_t first = exists ? FeatureValue(VEXA_Feature_VideoRegisterBase) + FeatureValue(feature, instance) : 0;
  return mBank.WriteEach({{mode, exists}, {base, first}});
}

QazStatus VexaImageTweakWidget::SetSource(VexaWidgetType type, uint32_t instance) {
  const auto feature = type == VEXA_WidgetType_RawCalibration ? VEXA_Feature_RawCalibrationWidget : VEXA_Feature_None;
  VEXA_TRY(WriteBlock(kSourceMode, kSourceBase, feature, instance));
  // Kept even if WriteBlock has disabled the source, so GetSource returns the request and does not
  // tell whether it took effect.
  return vexa::Assign(mSource, {type, instance});
}

QazStatus VexaImageTweakWidget::GetSource(VexaWidgetType& type, uint32_t& instance) {
  type = mSource.type;
  instance = mSource.instance;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaImageTweakWidget::SetSourceAdvance(uint32_t advance) { return mBank.Write(kAdvance, advance); }
QazStatus VexaImageTweakWidget::GetSourceAdvance(uint32_t& advance) { return mBank.Read(kAdvance, advance); }

QazStatus VexaImageTweakWidget::SetTarget(uint32_t index, VexaWidgetType type, uint32_t instance) {
  if (index >= kTargetCount) return QAZ_STATUS_RANGE;
  // Each target has two registers, from 16 on: index 3 uses 22 and 23, and the last index, 15,
  // uses 46 and 47.
  const Target target{index};
  const auto feature = type == VEXA_WidgetType_FrameBufferPlay ? VEXA_Feature_FrameBufferPlayWidget : VEXA_Feature_None;
  VEXA_TRY(WriteBlock(target.mode, target.base, feature, instance));
  return vexa::Assign(mTargets[index], {type, instance});
}

QazStatus VexaImageTweakWidget::GetTarget(uint32_t index, VexaWidgetType& type, uint32_t& instance) {
  if (index >= kTargetCount) return QAZ_STATUS_RANGE;
  type = mTargets[index].type;
  instance = mTargets[index].instance;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaImageTweakWidget::SetTargetDelay(uint32_t index, uint32_t delay) {
  return index < kTargetCount ? mBank.Write(Target{index}.delay, delay) : QAZ_STATUS_RANGE;
}

QazStatus VexaImageTweakWidget::GetTargetDelay(uint32_t index, uint32_t& delay) {
  return index < kTargetCount ? mBank.Read(Target{index}.delay, delay) : QAZ_STATUS_RANGE;
}

QazStatus VexaImageTweakWidget::PrepareSequence(bool, bool, uint32_t, bool) { return QAZ_STATUS_SUCCESS; }
QazStatus VexaImageTweakWidget::ReleaseSequence(bool, bool, uint32_t, bool) { return QAZ_STATUS_SUCCESS; }

// Agrees with the steps that the tasks below are given: reads at advance, writes one later. With
// an advance of 3, a read gives a depth of 3 and a write alone gives 4. With neither, depth keeps
// the caller's value.
QazStatus VexaImageTweakWidget::GetSequencePipelineDepth(bool syncWrite, bool syncRead, uint32_t, uint32_t advance,
                                                         uint32_t& depth) {
  if (syncWrite || syncRead) depth = syncRead ? advance : advance + 1;
  return QAZ_STATUS_SUCCESS;
}

// One task for each register of kData, so 4 in either direction; the two methods below fill that
// many entries of tasks.
QazStatus VexaImageTweakWidget::GetSequenceNumTasks(bool, bool, uint32_t, uint32_t& count) {
  return vexa::Assign(count, kData.size());
}

QazStatus VexaImageTweakWidget::InitializeSequenceTasks(bool, bool syncRead, uint32_t, uint32_t, uint32_t advance,
                                                        _VexaRegSequenceTask* tasks) {
  if (!syncRead) return QAZ_STATUS_SUCCESS;
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  for (size_t i = 0; i < kData.size(); ++i) tasks[i] = vexa::ReadTask(advance, mBank, kData[i], vexa::kWholeRegister);
  return QAZ_STATUS_SUCCESS;
}

// Each task writes the constant 0, so the track data goes unused, as does the slot number. Without
// a write, tasks is not looked at and may be null.
QazStatus VexaImageTweakWidget::WriteSequenceTasks(bool syncWrite, bool, uint32_t, uint32_t, uint32_t advance,
                                                   _VexaRegSequenceTask* tasks, VexaRegisterTrackData*) {
  if (!syncWrite) return QAZ_STATUS_SUCCESS;
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  for (size_t i = 0; i < kData.size(); ++i) tasks[i] = vexa::WriteTask(advance + 1, mBank, kData[i], 0);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaImageTweakWidget::BuildRegisterIndex() {
  Describe(kControl, {kDescribedMode});
  for (const vexa::Register& data : kData) Describe(data);
  Describe(kMaskLow);
  Describe(kMaskHigh);
  Describe(kSourceConfig, {kDescribedSourceMode, kAdvance});
  Describe(kSourceBase);
  Describe(kAverage, {kFrames, kMinFrames, kMaxOffset});
  for (int i = 0; i < int{kTargetCount}; ++i) {
    const Target target{static_cast<uint32_t>(i)};
    Describe(target.config.Named(vexa::Format("TargetConfig_%d", i).c_str()), {target.describedMode, target.delay});
    Describe(target.base.Named(vexa::Format("TargetRegister_%d", i).c_str()));
  }
  return QAZ_STATUS_SUCCESS;
}
