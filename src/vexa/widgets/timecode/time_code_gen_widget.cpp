/*
 * Turns calls into reads and writes of the driver-held registers that control how time code is
 * counted and routed. Source and target calls look up a table row, check that the board has the
 * block, and work on one settings layout through shared helpers and a moved register bank.
 * Initialize() has to bind the registers first. In a sequence, write tasks come before read tasks,
 * and InitializeSequenceTasks() must build the reads before ReadSequenceTasks() takes their
 * results. The configuration is stored for other clients, while the interrupt source and the time
 * code source are remembered per object.
 */
#include "vexa/widgets/timecode/time_code_gen_widget.h"

#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/device/features/device_features.h"
#include "vexa/device/interrupts/interrupt_vector.h"
#include "vexa/device/tracks/task_builder.h"
#include "vexa/device/tracks/time_code_track_data.h"
#include "vexa/widgets/timecode/ltc_io_registers.h"
#include "vexa/widgets/timecode/time_code_burn_registers.h"
#include "vexa/widgets/timecode/time_code_gen_registers.h"

using namespace vexa::time_code_gen;
using vexa::RegisterBank;

namespace {

// Each code is the frame rate itself. SetFrameRate(uint32_t) relies on this: it looks the number
// up as a code and then writes it unchanged.
constexpr auto kRateCodes = vexa::MakeCodeTable<VexaVideoRate>({
    {VEXA_VideoRate_2400, 24},
    {VEXA_VideoRate_2500, 25},
    {VEXA_VideoRate_3000, 30},
});

struct Counting {
  VexaVideoRate pictureRate;
  uint32_t framesPerSecond;
  bool fieldMode;
};

// Fractional rates count with the next whole number, so 23.98 counts as 24 and 29.97 as 30. Rates
// from 50 up count at half the nominal picture rate with field mode on: 59.94 gives 30 and true. A
// rate without a row, such as 48, makes SetConfiguration() fail.
constexpr Counting kCountings[] = {
    {VEXA_VideoRate_2398, 24, false}, {VEXA_VideoRate_2400, 24, false}, {VEXA_VideoRate_2500, 25, false},
    {VEXA_VideoRate_2997, 30, false}, {VEXA_VideoRate_3000, 30, false}, {VEXA_VideoRate_5000, 25, true},
    {VEXA_VideoRate_5994, 30, true},  {VEXA_VideoRate_6000, 30, true},
};

// Says where a source keeps its time code: the feature that locates its block, the first time code
// register in that block, and the bit that shows that time code is present.
struct SourceRow {
  VexaTimeCodeGenSource source;
  _VexaFeature block;
  vexa::Register timeCode;
  vexa::Field present;
};

constexpr SourceRow kSources[] = {
    {VEXA_TimeCodeGenSource_AncExtractor, VEXA_Feature_AncExtractorWidget, vexa::Unlisted(24),
     vexa::Unlisted(26).Bit(17)},
    {VEXA_TimeCodeGenSource_LTCIn, VEXA_Feature_LTCIOWidget, vexa::ltc_io::kInLow, vexa::ltc_io::kInputPresent},
};

struct TargetRow {
  VexaTimeCodeGenTarget target;
  _VexaFeature block;
  uint32_t instance;
  vexa::Register timeCode;
};

// Counted from the start of an SDI output's block, so one offset serves all the SDI rows.
constexpr vexa::Register kSdiTimeCode = vexa::Unlisted(33);

// In the order of their register pairs.
constexpr TargetRow kTargets[kTargetCount] = {
    {VEXA_TimeCodeGenTarget_SDIOut1, VEXA_Feature_SDIOutputWidget, 0, kSdiTimeCode},
    {VEXA_TimeCodeGenTarget_SDIOut2, VEXA_Feature_SDIOutputWidget, 1, kSdiTimeCode},
    {VEXA_TimeCodeGenTarget_SDIOut3, VEXA_Feature_SDIOutputWidget, 2, kSdiTimeCode},
    {VEXA_TimeCodeGenTarget_SDIOut4, VEXA_Feature_SDIOutputWidget, 3, kSdiTimeCode},
    {VEXA_TimeCodeGenTarget_SDIOut5, VEXA_Feature_SDIOutputWidget, 4, kSdiTimeCode},
    {VEXA_TimeCodeGenTarget_SDIOut6, VEXA_Feature_SDIOutputWidget, 5, kSdiTimeCode},
    {VEXA_TimeCodeGenTarget_SDIOut11, VEXA_Feature_SDIOutputWidget, 10, kSdiTimeCode},
    {VEXA_TimeCodeGenTarget_LTCOut, VEXA_Feature_LTCIOWidget, 0, vexa::ltc_io::kOutLow},
    {VEXA_TimeCodeGenTarget_Burn, VEXA_Feature_TimeCodeBurnWidget, 0, vexa::time_code_burn::kTimeCodeLow},
};

constexpr uint32_t kTasksPerDirection = 2;
// With both directions, the writes hold tasks 0 and 1 and the reads 2 and 3. Reads alone start at
// 0.
constexpr uint32_t FirstReadTask(bool syncWrite) { return syncWrite ? kTasksPerDirection : 0; }

// Subtracting from 0u keeps the negation unsigned, so even the lowest int has a defined result.
// For example, -3 gives 3.
constexpr uint32_t Magnitude(int frames) { return frames < 0 ? 0u - frames : frames; }
constexpr int Signed(uint32_t frames, bool positive) { return static_cast<int>(positive ? frames : 0u - frames); }

// Writes eight nibbles, one to each byte of the time code: its low nibble for shift 0, its high one for 4.
QazStatus Jam(const RegisterBank& bank, uint32_t nibbles, uint32_t shift) {
  QazStatus status = QAZ_STATUS_SUCCESS;
  for (const auto& reg : {kTimeCodeLow, kTimeCodeHigh}) {
    uint32_t word = 0;
    // Takes the lowest nibble first and carries on into the second register: 0x23595924 with shift
    // 0 gives 0x05090204 for the low word and 0x02030509 for the high one.
    for (int byte = 0; byte < 4; ++byte, nibbles >>= 4) word |= (nibbles & 0xF) << 8 * byte;
    // The mask covers just the nibbles being set, so digits and user bits can change without
    // disturbing each other. A nibble is replaced whole, including the flag bits that ST 12 keeps
    // beside some tens digits.
    status = bank.WriteMasked(reg.offset, word << shift, 0x0F0F0F0Fu << shift, 0);
    VEXA_TRY(status);
  }
  return status;
}

QazStatus WriteOffset(const RegisterBank& settings, uint32_t frames, bool advance) {
  // Size and direction are passed as a pair because neither means anything alone. The register
  // holds a delay bit, hence the negation.
  return settings.WriteTogether({{kOffsetFrames, frames}, {kDelay, !advance}});
}

QazStatus ReadOffset(const RegisterBank& settings, uint32_t& frames, bool& advance) {
  uint32_t word = 0;
  // One read supplies both values, so they belong to the same moment. If it fails, the outputs
  // keep what the caller had in them.
  const QazStatus status = settings.Read(kSettings, word);
  if (QazFailed(status)) return status;
  frames = kOffsetFrames.Unpack(word);
  advance = !kDelay.Unpack(word);
  return status;
}

QazStatus WriteCopying(const RegisterBank& settings, bool timeCode, bool userBits) {
  return settings.WriteTogether({{kCopyTimeCode, timeCode}, {kCopyUserBits, userBits}});
}

QazStatus ReadCopying(const RegisterBank& settings, bool& timeCode, bool& userBits) {
  uint32_t word = 0;
  const QazStatus status = settings.Read(kSettings, word);
  if (QazFailed(status)) return status;
  timeCode = kCopyTimeCode.Unpack(word);
  userBits = kCopyUserBits.Unpack(word);
  return status;
}

}  // namespace

QazStatus VexaTimeCodeGenWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_TimeCodeGenWidget, VEXA_Feature_VirtualRegisterBase));
  BindVirtualRegisters(VEXA_Feature_TimeCodeGenVirtual);
  return QAZ_STATUS_SUCCESS;
}

std::optional<RegisterBank> VexaTimeCodeGenWidget::FindBlock(_VexaFeature feature, uint32_t instance) const {
  if (mFeatures == nullptr || instance >= mFeatures->QueryNumValues(feature)) return std::nullopt;
  return RegisterBank(mRegisterCache, FeatureValue(VEXA_Feature_VideoRegisterBase) + FeatureValue(feature, instance));
}

std::optional<VexaTimeCodeGenWidget::Target> VexaTimeCodeGenWidget::FindTarget(VexaTimeCodeGenTarget target) const {
  // VEXA_TimeCodeGenTarget_None has no row and ends like a missing block: the callers turn the
  // empty result into QAZ_STATUS_FAIL.
  const TargetRow* row = vexa::FindRow(kTargets, &TargetRow::target, target);
  const auto block = row != nullptr ? FindBlock(row->block, row->instance) : std::nullopt;
  if (!block) return std::nullopt;
  // The row's index is the pair number. LTCOut is 9 in the enumeration but row 7 here, so its
  // settings start at 16 + 2 * 7 = 30. The second value is the register in the target's own block
  // that holds its time code.
  return Target{mBank.Moved(TargetStart(row - kTargets)), block->Number(row->timeCode)};
}

QazStatus VexaTimeCodeGenWidget::SetConfiguration(const VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoRate rate = VEXA_VideoRate_Unknown;
  // The rate is settled before the first write, so a configuration refused here changes no
  // register and no stored state.
  if (QazFailed(configuration->GetVideoFrameRate(rate))) return QAZ_STATUS_FAIL;
  const Counting* counting = vexa::FindRow(kCountings, &Counting::pictureRate, rate);
  if (counting == nullptr) return QAZ_STATUS_FAIL;

  VEXA_TRY(SetFrameRate(counting->framesPerSecond));
  VEXA_TRY(SetFieldModeEnable(counting->fieldMode));
  // Kept and stored after the register writes, so that GetConfiguration() does not report a
  // configuration whose rate was never set.
  mConfiguration = *configuration;
  return StoreState(&mConfiguration, kConfiguration);
}

QazStatus VexaTimeCodeGenWidget::GetConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // Loads first, since another client may have stored a newer configuration than the copy in this
  // object.
  VEXA_TRY(LoadState(&mConfiguration, kConfiguration));
  *configuration = mConfiguration;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTimeCodeGenWidget::SetFrameRate(VexaVideoRate rate) {
  return mBank.WriteCode(kFrameRate, kRateCodes, rate, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaTimeCodeGenWidget::GetFrameRate(VexaVideoRate& rate) {
  return mBank.ReadCodeOr(kFrameRate, kRateCodes, rate, VEXA_VideoRate_Unknown);
}

// The lookup is only a membership test: 25 is written as it is, while 50 gives
// QAZ_STATUS_BAD_PARAM.
QazStatus VexaTimeCodeGenWidget::SetFrameRate(uint32_t framesPerSecond) {
  return kRateCodes.Decode(framesPerSecond) ? mBank.Write(kFrameRate, framesPerSecond) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaTimeCodeGenWidget::GetFrameRate(uint32_t& framesPerSecond) {
  return mBank.Read(kFrameRate, framesPerSecond);
}

QazStatus VexaTimeCodeGenWidget::SetDropFrameEnable(bool enable) { return mBank.Write(kDropFrame, enable); }
QazStatus VexaTimeCodeGenWidget::GetDropFrameEnable(bool& enable) { return mBank.Read(kDropFrame, enable); }
QazStatus VexaTimeCodeGenWidget::SetFieldModeEnable(bool enable) { return mBank.Write(kFieldMode, enable); }
QazStatus VexaTimeCodeGenWidget::GetFieldModeEnable(bool& enable) { return mBank.Read(kFieldMode, enable); }
QazStatus VexaTimeCodeGenWidget::SetRunEnable(bool enable) { return mBank.Write(kRun, enable); }
QazStatus VexaTimeCodeGenWidget::GetRunEnable(bool& enable) { return mBank.Read(kRun, enable); }
QazStatus VexaTimeCodeGenWidget::SetRunReverse(bool enable) { return mBank.Write(kReverse, enable); }
QazStatus VexaTimeCodeGenWidget::GetRunReverse(bool& enable) { return mBank.Read(kReverse, enable); }
QazStatus VexaTimeCodeGenWidget::SetSourceValidate(bool enable) { return mBank.Write(kValidate, enable); }
QazStatus VexaTimeCodeGenWidget::GetSourceValidate(bool& enable) { return mBank.Read(kValidate, enable); }
QazStatus VexaTimeCodeGenWidget::SetSourceVerify(bool enable) { return mBank.Write(kVerify, enable); }
QazStatus VexaTimeCodeGenWidget::GetSourceVerify(bool& enable) { return mBank.Read(kVerify, enable); }
// kVitc is shared with the targets, so it must be moved to the source's settings here. kValidate
// and kVerify are already defined there.
QazStatus VexaTimeCodeGenWidget::SetSourceVitc(bool enable) { return mBank.Write(kVitc.Moved(kSourceStart), enable); }
QazStatus VexaTimeCodeGenWidget::GetSourceVitc(bool& enable) { return mBank.Read(kVitc.Moved(kSourceStart), enable); }

QazStatus VexaTimeCodeGenWidget::SetInterruptSource(VexaInterruptSource source) {
  if (mInterruptVector == nullptr) return QAZ_STATUS_NULL;
  uint64_t mask = 0;
  VEXA_TRY(mInterruptVector->SourceToMask(source, mask));
  // The 64-bit mask is split over two registers: a source at bit 40 would give 0 here and 0x100 in
  // the high one.
  VEXA_TRY(mBank.Write(kInterruptLow, mask));
  const QazStatus status = mBank.Write(kInterruptHigh, mask >> 32);
  VEXA_TRY(status);
  // Remembered after both halves are written, because GetInterruptSource() answers from this field
  // and not from the registers.
  mInterruptSource = source;
  return status;
}

QazStatus VexaTimeCodeGenWidget::GetInterruptSource(VexaInterruptSource& source) {
  source = mInterruptSource;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTimeCodeGenWidget::ClearInterruptMask() {
  VEXA_TRY(mBank.Write(kInterruptLow, 0));
  // Keeps GetInterruptSource() from naming a source whose mask has been cleared.
  mInterruptSource = {};
  return mBank.Write(kInterruptHigh, 0);
}

QazStatus VexaTimeCodeGenWidget::SetTimeCode(uint32_t low, uint32_t high) {
  VEXA_TRY(mBank.Write(kTimeCodeLow, low));
  return mBank.Write(kTimeCodeHigh, high);
}

QazStatus VexaTimeCodeGenWidget::GetTimeCode(uint32_t& low, uint32_t& high) {
  VEXA_TRY(mBank.Read(kTimeCodeLow, low));
  return mBank.Read(kTimeCodeHigh, high);
}

// ST 12 puts the time digits in the low nibble of each byte and the user bits in the high one, so
// the shift is all that tells this call from JamUserBits().
QazStatus VexaTimeCodeGenWidget::JamTimeCode(uint32_t digits) { return Jam(mBank, digits, 0); }
QazStatus VexaTimeCodeGenWidget::JamUserBits(uint32_t bits) { return Jam(mBank, bits, 4); }

// Points the driver at the source but turns on neither copying nor validation: SetSourceWrite()
// and SetSourceValidate() do that. VEXA_TimeCodeGenSource_None has no row and gives
// QAZ_STATUS_FAIL.
QazStatus VexaTimeCodeGenWidget::SetSource(VexaTimeCodeGenSource source) {
  const SourceRow* row = vexa::FindRow(kSources, &SourceRow::source, source);
  const auto block = row != nullptr ? FindBlock(row->block, 0) : std::nullopt;
  if (!block) return QAZ_STATUS_FAIL;
  VEXA_TRY(mBank.Write(kSourceRegister, block->Number(row->timeCode)));
  VEXA_TRY(mBank.Write(kValidateRegister, block->Number(row->present)));
  VEXA_TRY(mBank.Write(kValidateMask, row->present.Mask()));
  // The compare value equals the mask, which asks for the present bit to be set. For the extractor
  // that is bit 17, so both registers get 0x20000.
  const QazStatus status = mBank.Write(kValidateCompare, row->present.Mask());
  VEXA_TRY(status);
  mSource = source;
  return status;
}

QazStatus VexaTimeCodeGenWidget::GetSource(VexaTimeCodeGenSource& source) {
  source = mSource;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTimeCodeGenWidget::SetSourceOffset(uint32_t frames, bool advance) {
  return WriteOffset(mBank.Moved(kSourceStart), frames, advance);
}

QazStatus VexaTimeCodeGenWidget::GetSourceOffset(uint32_t& frames, bool& advance) {
  return ReadOffset(mBank.Moved(kSourceStart), frames, advance);
}

// Stores -5 as a delay of 5. Zero is marked as an advance here and as a delay by SetSourceDelay(),
// but reads back as 0 either way.
QazStatus VexaTimeCodeGenWidget::SetSourceAdvance(int frames) {
  return SetSourceOffset(Magnitude(frames), frames >= 0);
}
QazStatus VexaTimeCodeGenWidget::SetSourceDelay(int frames) { return SetSourceOffset(Magnitude(frames), frames < 0); }

QazStatus VexaTimeCodeGenWidget::GetSourceAdvance(int& frames) {
  uint32_t magnitude = 0;
  bool advance = false;
  const QazStatus status = GetSourceOffset(magnitude, advance);
  if (QazFailed(status)) return status;
  frames = Signed(magnitude, advance);
  return status;
}

QazStatus VexaTimeCodeGenWidget::GetSourceDelay(int& frames) {
  uint32_t magnitude = 0;
  bool advance = false;
  const QazStatus status = GetSourceOffset(magnitude, advance);
  if (QazFailed(status)) return status;
  // The direction is flipped against GetSourceAdvance(), so a stored delay of 5 gives 5 here and
  // -5 there.
  frames = Signed(magnitude, !advance);
  return status;
}

QazStatus VexaTimeCodeGenWidget::SetSourceWrite(bool timeCode, bool userBits) {
  return WriteCopying(mBank.Moved(kSourceStart), timeCode, userBits);
}

QazStatus VexaTimeCodeGenWidget::GetSourceWrite(bool& timeCode, bool& userBits) {
  return ReadCopying(mBank.Moved(kSourceStart), timeCode, userBits);
}

// Changes only the settings register of the pair. The target's address is left to
// SetTargetWrite(), so an offset may be set before or after it.
QazStatus VexaTimeCodeGenWidget::SetTargetOffset(VexaTimeCodeGenTarget target, uint32_t frames, bool advance) {
  const auto found = FindTarget(target);
  return found ? WriteOffset(found->settings, frames, advance) : QAZ_STATUS_FAIL;
}

QazStatus VexaTimeCodeGenWidget::GetTargetOffset(VexaTimeCodeGenTarget target, uint32_t& frames, bool& advance) {
  const auto found = FindTarget(target);
  return found ? ReadOffset(found->settings, frames, advance) : QAZ_STATUS_FAIL;
}

QazStatus VexaTimeCodeGenWidget::SetTargetAdvance(VexaTimeCodeGenTarget target, int frames) {
  return SetTargetOffset(target, Magnitude(frames), frames >= 0);
}

// Reverses the sign test of SetTargetAdvance(): 5 is stored as a delay of 5, and -5 as an advance
// of 5.
QazStatus VexaTimeCodeGenWidget::SetTargetDelay(VexaTimeCodeGenTarget target, int frames) {
  return SetTargetOffset(target, Magnitude(frames), frames < 0);
}

QazStatus VexaTimeCodeGenWidget::GetTargetAdvance(VexaTimeCodeGenTarget target, int& frames) {
  uint32_t magnitude = 0;
  bool advance = false;
  const QazStatus status = GetTargetOffset(target, magnitude, advance);
  if (QazFailed(status)) return status;
  frames = Signed(magnitude, advance);
  return status;
}

QazStatus VexaTimeCodeGenWidget::GetTargetDelay(VexaTimeCodeGenTarget target, int& frames) {
  uint32_t magnitude = 0;
  bool advance = false;
  const QazStatus status = GetTargetOffset(target, magnitude, advance);
  if (QazFailed(status)) return status;
  frames = Signed(magnitude, !advance);
  return status;
}

QazStatus VexaTimeCodeGenWidget::SetTargetVitc(VexaTimeCodeGenTarget target, bool enable) {
  const auto found = FindTarget(target);
  return found ? found->settings.Write(kVitc, enable) : QAZ_STATUS_FAIL;
}

QazStatus VexaTimeCodeGenWidget::GetTargetVitc(VexaTimeCodeGenTarget target, bool& enable) {
  const auto found = FindTarget(target);
  return found ? found->settings.Read(kVitc, enable) : QAZ_STATUS_FAIL;
}

QazStatus VexaTimeCodeGenWidget::SetTargetWrite(VexaTimeCodeGenTarget target, bool timeCode, bool userBits) {
  const auto found = FindTarget(target);
  if (!found) return QAZ_STATUS_FAIL;
  // The address goes in before the copy bits, so that the driver does not find copying turned on
  // while the pair still lacks its register. It is written even when both flags are false.
  VEXA_TRY(found->settings.Write(kAddress, found->timeCodeRegister));
  return WriteCopying(found->settings, timeCode, userBits);
}

QazStatus VexaTimeCodeGenWidget::GetTargetWrite(VexaTimeCodeGenTarget target, bool& timeCode, bool& userBits) {
  const auto found = FindTarget(target);
  // Reports the two copy bits alone and does not look at the address in the pair's second
  // register.
  return found ? ReadCopying(found->settings, timeCode, userBits) : QAZ_STATUS_FAIL;
}

QazStatus VexaTimeCodeGenWidget::PrepareSequence(bool, bool, uint32_t, bool) { return QAZ_STATUS_SUCCESS; }
QazStatus VexaTimeCodeGenWidget::ReleaseSequence(bool, bool, uint32_t, bool) { return QAZ_STATUS_SUCCESS; }

QazStatus VexaTimeCodeGenWidget::GetSequencePipelineDepth(bool syncWrite, bool syncRead, uint32_t, uint32_t advance,
                                                          uint32_t& depth) {
  // Writes are placed one step later than reads, to match the advance + 1 in WriteSequenceTasks().
  // With an advance of 2, a sequence that writes has depth 3 and one that only reads has 2. With
  // neither, depth is left alone.
  if (syncWrite || syncRead) depth = syncWrite ? advance + 1 : advance;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTimeCodeGenWidget::GetSequenceNumTasks(bool syncWrite, bool syncRead, uint32_t, uint32_t& count) {
  // Has to agree with FirstReadTask(): four tasks leave room for the reads behind the writes.
  count = syncWrite && syncRead ? 2 * kTasksPerDirection : kTasksPerDirection;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTimeCodeGenWidget::InitializeSequenceTasks(bool syncWrite, bool syncRead, uint32_t, uint32_t,
                                                         uint32_t advance, _VexaRegSequenceTask* tasks) {
  // Only the reads can be built ahead. The write tasks depend on the time code in the track data,
  // so WriteSequenceTasks() builds them.
  if (!syncRead) return QAZ_STATUS_SUCCESS;
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  _VexaRegSequenceTask* read = tasks + FirstReadTask(syncWrite);
  // The order matters: ReadSequenceTasks() takes the results by position, the low word first.
  for (const auto& reg : {kTimeCodeLow, kTimeCodeHigh})
    *read++ = vexa::ReadTask(advance, mBank, reg, vexa::kWholeRegister);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTimeCodeGenWidget::WriteSequenceTasks(bool syncWrite, bool, uint32_t, uint32_t, uint32_t advance,
                                                    _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data) {
  return syncWrite ? vexa::WriteTimeCodeTasks(tasks, advance + 1, mBank.Number(kTimeCodeLow), data)
                   : QAZ_STATUS_SUCCESS;
}

QazStatus VexaTimeCodeGenWidget::ReadSequenceTasks(bool syncWrite, bool syncRead, uint32_t, uint32_t, uint32_t,
                                                   _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data) {
  if (!syncRead) return QAZ_STATUS_SUCCESS;
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  const _VexaRegSequenceTask* reads = tasks + FirstReadTask(syncWrite);
  vexa::StoreReadTimeCode(data, true, {reads[0].taskResult, reads[1].taskResult});
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTimeCodeGenWidget::BuildRegisterIndex() {
  // Serves the source and the targets, with a prefix that gives names such as SrcOffsetFrames and
  // TrgOffsetFrames. The fields are passed without being moved to start, so they have to follow
  // the Describe() of their register.
  const auto describeSettings = [this](uint32_t start, const std::string& name, const std::string& prefix) {
    Describe(kSettings.Moved(start).Named(name.c_str()));
    for (const auto& field : {kOffsetFrames, kDelay, kVitc, kCopyTimeCode, kCopyUserBits})
      DescribeField(field.Named((prefix + field.name).c_str()));
  };

  Describe(kControl, {kFrameRate, kDropFrame, kFieldMode, kRun, kReverse});
  for (const auto& reg : {kInterruptLow, kInterruptHigh, kTimeCodeLow, kTimeCodeHigh}) Describe(reg);
  describeSettings(kSourceStart, "SourceConfig", "Src");
  DescribeField(kValidate);
  for (const auto& reg : {kSourceRegister, kValidateRegister, kValidateMask, kValidateCompare, kValidCount})
    Describe(reg);
  // The number in a name is the register pair, not the output: TargetConfig_6 at register 28 and
  // TargetRegister_6 at 29 belong to SDIOut11.
  for (uint32_t pair = 0; pair < kTargetCount; ++pair) {
    describeSettings(TargetStart(pair), vexa::Format("TargetConfig_%d", pair), "Trg");
    Describe(kAddress.Moved(TargetStart(pair)).Named(vexa::Format("TargetRegister_%d", pair).c_str()));
  }
  return QAZ_STATUS_SUCCESS;
}
