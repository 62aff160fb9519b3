/*
 * Recognises the incoming signal by comparing measured line widths, mode and scan with a format
 * table, refines the match by the payload identifiers, and programs the block to suit. Detection
 * runs from `ProcessInputStatus` through the lock check, the table search and the row's
 * description; the result then goes to `SetVideoConfiguration`, which sets line count, rate,
 * blanking and interrupts in that order. The interrupt control object exists only for inputs that
 * have the feature, and its absence is a normal state. Separately, three read tasks for each frame
 * bring time code to a register track.
 */
#include "vexa/widgets/sdi/sdi_input_v3_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/device/interrupts/interrupt_control_widget.h"
#include "vexa/device/tracks/task_builder.h"
#include "vexa/device/tracks/time_code_track_data.h"
#include "vexa/widgets/sdi/sdi_input_v3_formats.h"

using namespace vexa;
using namespace vexa::sdi;
using namespace vexa::sdi_input::v3;

using sdi_input::kVBlankSizes;
using sdi_input::VBlankSize;

namespace {

// Indexes into the task array. `InitializeSequenceTasks` and `ReadSequenceTasks` find the same
// task by them, and `kTaskCount` is the array size that is reported, so a new task belongs before
// it.
enum Task : uint32_t { kStatusTask, kLowTask, kHighTask, kTaskCount };

// The level and rxm cells may accept either value, while the other compared cells must be equal.
// The row's `frameRate` is not compared: it is an answer, not a criterion, so of two rows that
// differ in nothing else the earlier one wins.
bool Matches(const VexaFormatDetectV3& row, const VexaFormatDetectV3& measured) {
  return row.rxMode == measured.rxMode && CellMatches(row.levelB, measured.levelB) &&
         row.activeWidth == measured.activeWidth && row.lineWidth == measured.lineWidth &&
         row.interlaced == measured.interlaced && CellMatches(row.rxm, measured.rxm);
}

}  // namespace

// The base keeps a reference to the layout, not a copy. This one has static storage, so it
// outlives every widget.
VexaSDIInputV3Widget::VexaSDIInputV3Widget() : VexaSDIInputV2Widget(kLayout) {}
// Defined here because the header only forward-declares `VexaInterruptControlWidget`, and
// `std::unique_ptr` needs the complete type to delete it.
VexaSDIInputV3Widget::~VexaSDIInputV3Widget() = default;

QazStatus VexaSDIInputV3Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaSDIInputV2Widget::Initialize(control, instance));
  // Both features are needed, one for the interrupt block's index and one for the offset within
  // it. Without them the pointer stays null, `SetupInterrupt` succeeds without doing anything and
  // `GetInterruptControlIndex` fails.
  if (!HasInstance(VEXA_Feature_SDIInputWidgetInterruptIndex) ||
      !HasInstance(VEXA_Feature_SDIInputWidgetInterruptOffset)) {
    return QAZ_STATUS_SUCCESS;
  }
  mInterruptControl = std::make_unique<VexaInterruptControlWidget>();
  VEXA_TRY(mInterruptControl->Initialize(control, FeatureValue(VEXA_Feature_SDIInputWidgetInterruptIndex, instance)));
  mInterruptOffset = FeatureValue(VEXA_Feature_SDIInputWidgetInterruptOffset, instance);
  return QAZ_STATUS_SUCCESS;
}

// Calls `ProcessInputStatus` rather than `GetInputStatus`, which would already program the block
// and so do it twice.
QazStatus VexaSDIInputV3Widget::InitializeHardware() {
  VexaSDIInputStatus status;
  if (QazSucceeded(ProcessInputStatus(status)) && status.hardwareFormatFound) {
    std::ignore = SetVideoConfiguration(&status.videoConfiguration, &status.sdiTransport);
  } else {
    // This fallback reaches only the interrupts; line count, rate and blanking keep what they had.
    const VexaVideoConfiguration configuration(VEXA_VideoFormat_1920x1080i_2997);
    const VexaSDITransport transport = DefaultTransport(&configuration);
    std::ignore = SetupInterrupt(&configuration, &transport);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIInputV3Widget::GetInputStatus(VexaSDIInputStatus& status) {
  VEXA_TRY(ProcessInputStatus(status));
  // A format that came from the payload identifier is enough here, whereas `InitializeHardware`
  // asks for a table match. Since this runs on every successful call, polling the status also
  // rewrites the configuration registers.
  if (status.hardwareFormatFound || status.vpidUsed) {
    std::ignore = SetVideoConfiguration(&status.videoConfiguration, &status.sdiTransport);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIInputV3Widget::ProcessInputStatus(VexaSDIInputStatus& status) {
  ClearDetection(status);
  uint32_t index = 0;
  VEXA_TRY(DetectInputStatus(status, index));
  // `DetectInputStatus` is virtual, so its index is checked again before the row is used.
  const VexaFormatDetectV3* row = RowAt(sHardwareFormat, index);
  if (row == nullptr) return QAZ_STATUS_NO_DATA;
  std::ignore = SetupConfigFromHardware(row, status);
  // Comes after the row has been described, because the identifiers refine that description within
  // the row's standard.
  return ProcessVpid(status, row->videoFormat, row->videoStandard);
}

QazStatus VexaSDIInputV3Widget::DetectInputStatus(VexaSDIInputStatus& status, uint32_t& index) {
  bool locked = false;
  bool badField = false;
  VEXA_TRY(mBank.Read(kLayout.locked, locked));
  VEXA_TRY(mBank.Read(kLayout.badField, badField));
  // Without lock, or with a bad field, the measurements below can't be relied on, so none is read
  // and `status.locked` stays cleared. Once past this point `locked` is true even if no row
  // matches, which lets a caller tell an unknown signal from no signal although both give
  // QAZ_STATUS_NO_DATA.
  if (!locked || badField) return QAZ_STATUS_NO_DATA;
  status.locked = true;

  VexaFormatDetectV3 measured;
  uint32_t lines = 0;
  VEXA_TRY(mBank.Read(kLayout.mode, measured.rxMode));
  VEXA_TRY(mBank.Read(kLayout.level, measured.levelB));
  VEXA_TRY(mBank.Read(kScan, measured.interlaced));
  VEXA_TRY(mBank.Read(kLayout.rxm, measured.rxm));
  VEXA_TRY(mBank.Read(kActiveWidth, measured.activeWidth));
  VEXA_TRY(mBank.Read(kLineWidth, measured.lineWidth));
  VEXA_TRY(mBank.Read(kFrameLength, lines));

  // The first match wins, so the order of the table matters. If nothing matches, `index` ends at
  // the table size, one past the last row.
  for (index = 0; index < std::size(sHardwareFormat); ++index) {
    if (Matches(sHardwareFormat[index], measured)) return QAZ_STATUS_SUCCESS;
  }
  return QAZ_STATUS_NO_DATA;
}

QazStatus VexaSDIInputV3Widget::SetupConfigFromHardware(const VexaFormatDetectV3* row, VexaSDIInputStatus& status) {
  if (row == nullptr) return QAZ_STATUS_NULL;
  // The description is built from the row, not from the registers: even the level and the 1001
  // family come from its cells. A rate or mode code that has no translation becomes Unknown rather
  // than an error.
  const HardwareFormat found{
      .format = row->videoFormat,
      .standard = row->videoStandard,
      .map = row->transportMap,
      .rate = kRateCodesV3.Decode(row->frameRate).value_or(VEXA_VideoRate_Unknown),
      .mode = kModeCodes.Decode(row->rxMode).value_or(VEXA_SDIIOMode_Unknown),
      .levelA = row->levelB == kLevelA,
      .fractional = row->rxm == k1001,
  };
  ReportHardwareFormat(found, {}, status);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIInputV3Widget::ProcessVpid(VexaSDIInputStatus& status, VexaVideoFormat /*format*/,
                                            VexaVideoStandard standard) {
  PayloadIDs ids;
  // An identifier that isn't valid stays 0 and is no error; only a failed read of a valid flag
  // ends the method here.
  VEXA_TRY(ReadPayloadIDs(ids));
  RefineWithinStandard(ids, standard, status);
  return QAZ_STATUS_SUCCESS;
}

// Unlike the base method, this decodes the mode without first asking for a mode lock flag, which
// has no place in this generation's status register. A failed read leaves Unknown.
QazStatus VexaSDIInputV3Widget::GetDetectedMode(VexaSDIIOMode& mode) {
  mode = VEXA_SDIIOMode_Unknown;
  return mBank.Exact().ReadCodeOr(kLayout.mode, kModeCodes, mode, VEXA_SDIIOMode_Unknown);
}

QazStatus VexaSDIInputV3Widget::SetVideoConfiguration(const VexaVideoConfiguration* configuration,
                                                      const VexaSDITransport* transport) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  const TransportOrDefault wire(configuration, transport);
  auto format = VEXA_VideoFormat_Unknown;
  VEXA_TRY(configuration->GetVideoFormat(format));
  // Standard and rate come from this combination of format and transport, not directly from the
  // configuration, whereas the interrupts are later given the configuration and the wire transport
  // themselves.
  const VexaInternalTransport picture(format, wire.get());
  VEXA_TRY(SetVideoStandard(StandardOf(picture)));
  // Each step returns on failure without undoing the earlier ones: a rate outside the table gives
  // QAZ_STATUS_BAD_PARAM when the line count is already written, and leaves blanking and
  // interrupts as they were.
  VEXA_TRY(SetVideoRate(RateOf(picture)));

  const VBlankSize* blanking = FindRow(kVBlankSizes, &VBlankSize::standard, StandardOf(picture));
  // A standard without a row gets zero blanking, so that the sizes of the previous signal don't
  // linger.
  VEXA_TRY(blanking != nullptr ? SetVBlankSize(blanking->field1, blanking->field2) : SetVBlankSize(0, 0));
  return SetupInterrupt(configuration, wire.get());
}

QazStatus VexaSDIInputV3Widget::SetupInterrupt(const VexaVideoConfiguration* configuration,
                                               const VexaVideoTransport* transport) {
  if (!mInterruptControl) return QAZ_STATUS_SUCCESS;
  const QazStatus status = mInterruptControl->SetConfiguration(configuration, transport, mInterruptOffset);
  // QAZ_STATUS_BAD_PARAM means a timing that can't be configured, and the interrupts are still
  // enabled. Any other failure returns before that.
  if (QazFailed(status) && status != QAZ_STATUS_BAD_PARAM) return status;
  return SuccessUnlessFailed(mInterruptControl->SetInterruptEnable(true));
}

QazStatus VexaSDIInputV3Widget::GetInterruptControlIndex(uint32_t& index) {
  return mInterruptControl ? Assign(index, mInterruptControl->GetIndex()) : QAZ_STATUS_FAIL;
}

QazStatus VexaSDIInputV3Widget::Set2kVideoCropMode(VexaVideoCropMode mode) {
  VEXA_TRY(VexaSDIInputV2Widget::Set2kVideoCropMode(mode));
  // The base call sets the mode; this one writes stop, start and enable of the window together as
  // one word.
  return SuccessUnlessFailed(mBank.Write(kLayout.crop.control, crop_2k::WindowWord(mode)));
}

QazStatus VexaSDIInputV3Widget::SetVideoStandard(VexaVideoStandard standard) {
  // Never fails for want of a code: 576i writes 2, and 1080p, which the table doesn't list, writes
  // 4 for 1125 lines.
  return mBank.Write(kLinesPerFrame, kLinesCodes.Encode(standard).value_or(k1125));
}

QazStatus VexaSDIInputV3Widget::SetVideoRate(VexaVideoRate rate) {
  return mBank.WriteCode(kFrameRate, kRateCodesV3, rate, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaSDIInputV3Widget::SetTimeCodeSelect(uint32_t select) { return mBank.Write(kExtractSelect, select); }
QazStatus VexaSDIInputV3Widget::GetTimeCodeSelect(uint32_t& select) { return mBank.Read(kExtractSelect, select); }

// Both flags are taken from one read, so they describe the same moment. A word of 0x00010000 gives
// true and false: there is time code, but not of the selected kind.
QazStatus VexaSDIInputV3Widget::GetTimeCodeDetect(bool& anyPresent, bool& selectedPresent) {
  uint32_t word = 0;
  VEXA_TRY(mBank.Read(kTimeCodeStatus, word));
  anyPresent = kPresentAny.Unpack(word) != 0;
  selectedPresent = kPresentSelect.Unpack(word) != 0;
  return QAZ_STATUS_SUCCESS;
}

// A failed read of the high word is reported too: the pair would otherwise pass for a time code.
QazStatus VexaSDIInputV3Widget::GetTimeCodeData(uint32_t& low, uint32_t& high) {
  VEXA_TRY(mBank.Read(kTimeCodeLow, low));
  return SuccessUnlessFailed(mBank.Read(kTimeCodeHigh, high));
}

// The bytes share the status word with the presence flags. From 0x00031234 come 0x34 for `dbb1`
// and 0x12 for `dbb2`.
QazStatus VexaSDIInputV3Widget::GetTimeCodeDBB(uint32_t& dbb1, uint32_t& dbb2) {
  uint32_t word = 0;
  VEXA_TRY(mBank.Read(kTimeCodeStatus, word));
  dbb1 = kDbb1.Unpack(word);
  dbb2 = kDbb2.Unpack(word);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIInputV3Widget::PrepareSequence(bool syncWrite, bool, uint32_t, bool) {
  return syncWrite ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIInputV3Widget::ReleaseSequence(bool, bool, uint32_t, bool) { return QAZ_STATUS_SUCCESS; }

// The reads are placed at `advance - 1`, the last step within a depth of `advance`.
QazStatus VexaSDIInputV3Widget::GetSequencePipelineDepth(bool, bool, uint32_t, uint32_t advance, uint32_t& depth) {
  return Assign(depth, advance);
}

QazStatus VexaSDIInputV3Widget::GetSequenceNumTasks(bool, bool, uint32_t, uint32_t& count) {
  return Assign(count, kTaskCount);
}

// `tasks` must have room for `kTaskCount` entries, and `advance` must be at least 1: it is
// unsigned, so 0 would wrap round in the subtraction.
QazStatus VexaSDIInputV3Widget::InitializeSequenceTasks(bool, bool, uint32_t, uint32_t, uint32_t advance,
                                                        _VexaRegSequenceTask* tasks) {
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  // A frame's time code is complete only at the interrupt after it.
  tasks[kStatusTask] = ReadTask(advance - 1, mBank, kTimeCodeStatus);
  tasks[kLowTask] = ReadTask(advance - 1, mBank, kTimeCodeLow);
  tasks[kHighTask] = ReadTask(advance - 1, mBank, kTimeCodeHigh);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIInputV3Widget::ReadSequenceTasks(bool, bool, uint32_t, uint32_t, uint32_t, _VexaRegSequenceTask* tasks,
                                                  VexaRegisterTrackData* data) {
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  // The flag is that of the selected time code, not of any. It was read at the same interrupt as
  // the two words, so it speaks for them.
  StoreReadTimeCode(data, kPresentSelect.Unpack(tasks[kStatusTask].taskResult) != 0,
                    {tasks[kLowTask].taskResult, tasks[kHighTask].taskResult});
  return QAZ_STATUS_SUCCESS;
}

// Replaces the base list rather than adding to it, since the registers differ. The PLL field is
// left out because in this layout it is the lock bit again.
QazStatus VexaSDIInputV3Widget::BuildRegisterIndex() {
  const auto& rx = kLayout;
  Describe(rx.status, {kScan, rx.rxm, rx.locked, rx.mode, rx.level, rx.vpidAValid, rx.vpidBValid, rx.badField});
  Describe(kWidths, {kLineWidth, kActiveWidth});
  Describe(kLengths, {kFrameLength, kVFallToFRise});
  Describe(kActiveLengths, {kField1Length, kField2Length});
  Describe(rx.vpidA);
  Describe(rx.vpidB);
  Describe(rx.control, {rx.clearErrors, rx.reset});
  Describe(kVideoConfig, {kFrameRate, kLinesPerFrame});
  Describe(rx.vBlankSize, {rx.vBlankField1, rx.vBlankField2});
  Describe(kTimeCodeControl, {kExtractSelect});
  Describe(kTimeCodeLow);
  Describe(kTimeCodeHigh);
  Describe(kTimeCodeStatus, {kDbb1, kDbb2, kPresentAny, kPresentSelect});
  Describe(rx.crop.control, {rx.crop.stop, rx.crop.start, rx.crop.enable});
  return QAZ_STATUS_SUCCESS;
}
