/*
 * Turns a ProRes codec configuration into register writes for the encoder block and reads its
 * state back. SetConfiguration runs the whole sequence through the same setters that callers may
 * use one at a time: quality and link mode, scan type, DCT engines, picture geometry, rate
 * control, then the buffer. A step that fails ends the sequence without undoing earlier writes.
 * Most accessors go through mBank, with field positions taken from prores_registers.h. For
 * sequence capture, the task methods prepare two register tasks for a slot and later take the
 * coded size from the second one's result.
 */
#include "vexa/widgets/codec/prores_encoder_widget.h"

#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/device/tracks/task_builder.h"
#include "vexa/widgets/codec/prores_registers.h"

using namespace vexa::prores;
using namespace vexa::prores::encoder;
using Info = VexaProResStandardInfo;

namespace {

constexpr vexa::CodecBlock kBlock{.registers = VEXA_Feature_ProResEncoderWidget,
                                  .virtualRegisters = VEXA_Feature_ProResEncoderVirtual,
                                  .frameAddress = kFrameAddress,
                                  .captures = true,
                                  .getterSucceeds = true};
// 72 MiB, which is 75497472 bytes. GetSDMMemorySize hands it out only when the capability bit asks
// for it.
constexpr uint32_t kSdmMemorySize = 72 * 1024 * 1024;

// The values are positions in the caller's task array. kTaskCount has to stay last: it comes out
// as 2, and GetSequenceNumTasks reports it as the number of tasks in a slot.
enum Task : uint32_t { kAddressTask, kSizeTask, kTaskCount };

// Word i goes to the register i places after the matrix's first one, so the header matrix fills
// registers 64 to 95 and the encode matrix 128 to 191. Both checks come before the first write, so
// a wrong length leaves the registers untouched. A write that fails midway leaves new words in
// front and old ones behind.
QazStatus WriteMatrix(const vexa::RegisterBank& bank, const QuantizationMatrix& matrix, const uint32_t* words,
                      uint32_t count) {
  if (words == nullptr) return QAZ_STATUS_NULL;
  if (count != matrix.words) return QAZ_STATUS_BAD_PARAM;
  for (uint32_t i = 0; i < count; ++i) VEXA_TRY(bank.Write(matrix.first.Moved(i), words[i]));
  return QAZ_STATUS_SUCCESS;
}

// Mirror of WriteMatrix with the same exact length rule. If a read fails midway, the words before
// it have already been stored in the caller's array.
QazStatus ReadMatrix(const vexa::RegisterBank& bank, const QuantizationMatrix& matrix, uint32_t* words,
                     uint32_t count) {
  if (words == nullptr) return QAZ_STATUS_NULL;
  if (count != matrix.words) return QAZ_STATUS_BAD_PARAM;
  for (uint32_t i = 0; i < count; ++i) VEXA_TRY(bank.Read(matrix.first.Moved(i), words[i]));
  return QAZ_STATUS_SUCCESS;
}

}  // namespace

VexaProResEncoderWidget::VexaProResEncoderWidget() : VexaProResWidget(kBlock) {}

// Null, an unknown standard and an unsupported link count are turned down before the working copy
// or a register changes. From SetWorkingCopy on, a failure leaves the new configuration stored and
// the block partly programmed, so the caller has to configure again.
QazStatus VexaProResEncoderWidget::SetConfiguration(VexaProResCodecConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format{};
  VEXA_TRY(configuration->GetVideoFormat(format));
  const VexaProResStandard standard = Info::GetProResStandard(format);
  if (standard == VEXA_ProResStandard_Unknown) return QAZ_STATUS_FAIL;
  uint32_t links = 0;
  VEXA_TRY(VexaVideoConfiguration(format).GetNumberOfVideoChannels(links));
  // Two links are refused here although the mode enumeration has Dual. That mode can be set only
  // through SetEncodeVideoMode directly.
  if (!vexa::IsOneOf(links, 1u, 4u)) return QAZ_STATUS_FAIL;

  // Stored ahead of the register writes. SetInputVideoConfiguration later starts from this copy,
  // which is how the quality survives a change of input format.
  SetWorkingCopy(*configuration);
  VexaProResQuality quality{};
  VEXA_TRY(configuration->GetCodecQuality(quality));
  VEXA_TRY(SetEncodeQuality(quality));
  // The check above left only 1 and 4, so anything other than 1 means Quad.
  VEXA_TRY(SetEncodeVideoMode(links == 1 ? VEXA_ProResEncoderVideoMode_Single : VEXA_ProResEncoderVideoMode_Quad));

  // Scan type, field order and active width come from the transport, while slices and raster below
  // come from the standard. The two differ on four links, where the active width covers one link
  // and the raster the whole picture.
  const VexaInternalTransport transport(format);
  VEXA_TRY(SetEncodeProgressive(transport.IsProgressive()));
  VEXA_TRY(SetEncodeLowerFieldFirst(transport.IsBottomFieldFirst()));
  VEXA_TRY(ProgramEngines(standard));

  uint32_t activeWidth = 0;
  VEXA_TRY(transport.GetActiveWidth(activeWidth));
  VEXA_TRY(SetActiveWidth(activeWidth));
  VEXA_TRY(SetNumSlices(Info::GetNumSlices(standard)));
  VEXA_TRY(SetFrameRasterHSize(Info::GetRasterHSize(standard)));
  VEXA_TRY(SetFrameRasterVSize(Info::GetRasterVSize(standard)));

  // Takes the scan type as well, because the choice of encode matrix depends on it.
  VEXA_TRY(ProgramRateControl(standard, quality, transport.IsProgressive()));
  return SelectConfiguredBuffer();
}

// Frame and slice sizes depend on standard and quality, the header matrix on quality alone, and
// the encode matrix on quality and scan type. Calling SetEncodeQuality by itself therefore changes
// only the quality code and leaves sizes and matrices of the earlier quality in place.
QazStatus VexaProResEncoderWidget::ProgramRateControl(VexaProResStandard standard, VexaProResQuality quality,
                                                      bool progressive) {
  VEXA_TRY(SetTargetFrameSize(Info::GetTargetFrameSize(standard, quality)));
  VEXA_TRY(SetMaximumFrameSize(Info::GetMaximumFrameSize(standard, quality)));
  VEXA_TRY(SetAverageSliceSize(Info::GetAverageSliceSize(standard, quality)));
  VEXA_TRY(SetFifthAverageSliceSize(Info::GetFifthSliceSize(standard, quality)));
  // The sizes passed with both tables must equal the 32 and 64 words that WriteMatrix demands, or
  // the call ends with QAZ_STATUS_BAD_PARAM.
  VEXA_TRY(
      SetHeaderQuantizationMatrix(Info::GetHeaderQuantizationMatrix(quality), Info::GetHeaderQuantizationMatrixSize()));
  return SetEncodeQuantizationMatrix(Info::GetEncodeQuantizationMatrix(quality, progressive),
                                     Info::GetEncodeQuantizationMatrixSize());
}

QazStatus VexaProResEncoderWidget::SetEncodeEnable(bool enabled) { return WriteEnable(enabled); }
QazStatus VexaProResEncoderWidget::GetEncodeEnable(bool& enabled) { return ReadEnable(enabled); }

bool VexaProResEncoderWidget::CanDoSD() { return HasCapability(kCanDoSD); }

// Reads the whole capability word and tests bit 28. A word of 0x10000000 gives 75497472, while
// 0x01000000 has only bit 24 set and gives 0, meaning that no extra memory is needed. A failed
// read returns before `size` is assigned.
QazStatus VexaProResEncoderWidget::GetSDMMemorySize(uint32_t& size) {
  uint32_t word = 0;
  VEXA_TRY(mBank.Read(kCapabilities, word));
  return vexa::Assign(size, kRequiresSdm.Unpack(word) != 0 ? kSdmMemorySize : 0);
}

QazStatus VexaProResEncoderWidget::SetSDMFrameAddress(uint32_t address) { return mBank.Write(kSdmAddress, address); }
QazStatus VexaProResEncoderWidget::GetSDMFrameAddress(uint32_t& address) {
  return vexa::SuccessUnlessFailed(mBank.Read(kSdmAddress, address));
}

// Sources A to D share one register, a byte each: bits 0 to 7, 8 to 15, 16 to 23 and 24 to 31.
// Their accessors work on the Exact() bank and pass its status on unchanged, where the other field
// getters go through SuccessUnlessFailed.
QazStatus VexaProResEncoderWidget::SetVideoSourceA(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kSourceA, source);
}
QazStatus VexaProResEncoderWidget::GetVideoSourceA(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kSourceA, source);
}
QazStatus VexaProResEncoderWidget::SetVideoSourceB(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kSourceB, source);
}
QazStatus VexaProResEncoderWidget::GetVideoSourceB(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kSourceB, source);
}
QazStatus VexaProResEncoderWidget::SetVideoSourceC(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kSourceC, source);
}
QazStatus VexaProResEncoderWidget::GetVideoSourceC(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kSourceC, source);
}
QazStatus VexaProResEncoderWidget::SetVideoSourceD(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kSourceD, source);
}
QazStatus VexaProResEncoderWidget::GetVideoSourceD(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kSourceD, source);
}

QazStatus VexaProResEncoderWidget::SetEncodeEngineMemoryEnable(bool enabled) {
  return mBank.Write(kEngineMemory, enabled);
}
QazStatus VexaProResEncoderWidget::GetEncodeEngineMemoryEnable(bool& enabled) {
  return vexa::SuccessUnlessFailed(mBank.Read(kEngineMemory, enabled));
}

// Changes the control bit only. The encode matrix was picked for the scan type given to
// ProgramRateControl, so a caller that flips this alone keeps the matrix of the other scan type.
QazStatus VexaProResEncoderWidget::SetEncodeProgressive(bool progressive) {
  return mBank.Write(kProgressive, progressive);
}
QazStatus VexaProResEncoderWidget::GetEncodeProgressive(bool& progressive) {
  return vexa::SuccessUnlessFailed(mBank.Read(kProgressive, progressive));
}

QazStatus VexaProResEncoderWidget::SetEncodeQuality(VexaProResQuality quality) {
  return mBank.WriteCode(kQuality, kQualityCodes, quality, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaProResEncoderWidget::GetEncodeQuality(VexaProResQuality& quality) {
  return vexa::SuccessUnlessFailed(mBank.ReadCode(kQuality, kQualityCodes, quality, QAZ_STATUS_FAIL));
}

// The register holds a code from kVideoModeCodes, not the enumeration's own value: Quad is 3 in
// the enumeration and is written as 2.
QazStatus VexaProResEncoderWidget::SetEncodeVideoMode(VexaProResEncoderVideoMode mode) {
  return mBank.WriteCode(kVideoMode, kVideoModeCodes, mode, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaProResEncoderWidget::GetEncodeVideoMode(VexaProResEncoderVideoMode& mode) {
  return vexa::SuccessUnlessFailed(mBank.ReadCode(kVideoMode, kVideoModeCodes, mode, QAZ_STATUS_FAIL));
}

QazStatus VexaProResEncoderWidget::SetEncodeLowerFieldFirst(bool lowerFirst) {
  return mBank.Write(kLowerFieldFirst, lowerFirst);
}
QazStatus VexaProResEncoderWidget::GetEncodeLowerFieldFirst(bool& lowerFirst) {
  return vexa::SuccessUnlessFailed(mBank.Read(kLowerFieldFirst, lowerFirst));
}

QazStatus VexaProResEncoderWidget::SetActiveWidth(uint32_t samples) { return mBank.Write(kActiveWidth, samples); }
QazStatus VexaProResEncoderWidget::GetActiveWidth(uint32_t& samples) {
  return vexa::SuccessUnlessFailed(mBank.Read(kActiveWidth, samples));
}

QazStatus VexaProResEncoderWidget::SetFrameRasterHSize(uint32_t width) { return mBank.Write(kRasterWidth, width); }
QazStatus VexaProResEncoderWidget::GetFrameRasterHSize(uint32_t& width) {
  return vexa::SuccessUnlessFailed(mBank.Read(kRasterWidth, width));
}

QazStatus VexaProResEncoderWidget::SetFrameRasterVSize(uint32_t height) { return mBank.Write(kRasterHeight, height); }
QazStatus VexaProResEncoderWidget::GetFrameRasterVSize(uint32_t& height) {
  return vexa::SuccessUnlessFailed(mBank.Read(kRasterHeight, height));
}

QazStatus VexaProResEncoderWidget::SetNumSlices(uint32_t count) { return mBank.Write(kNumSlices, count); }
QazStatus VexaProResEncoderWidget::GetNumSlices(uint32_t& count) {
  return vexa::SuccessUnlessFailed(mBank.Read(kNumSlices, count));
}

QazStatus VexaProResEncoderWidget::SetTargetFrameSize(uint32_t size) { return mBank.Write(kTargetSize, size); }
QazStatus VexaProResEncoderWidget::GetTargetFrameSize(uint32_t& size) {
  return vexa::SuccessUnlessFailed(mBank.Read(kTargetSize, size));
}

QazStatus VexaProResEncoderWidget::SetMaximumFrameSize(uint32_t size) { return mBank.Write(kMaximumSize, size); }
QazStatus VexaProResEncoderWidget::GetMaximumFrameSize(uint32_t& size) {
  return vexa::SuccessUnlessFailed(mBank.Read(kMaximumSize, size));
}

QazStatus VexaProResEncoderWidget::SetAverageSliceSize(uint32_t size) { return mBank.Write(kAverageSlice, size); }
QazStatus VexaProResEncoderWidget::GetAverageSliceSize(uint32_t& size) {
  return vexa::SuccessUnlessFailed(mBank.Read(kAverageSlice, size));
}

QazStatus VexaProResEncoderWidget::SetFifthAverageSliceSize(uint32_t size) {
  return mBank.Write(kFifthAverageSlice, size);
}
QazStatus VexaProResEncoderWidget::GetFifthAverageSliceSize(uint32_t& size) {
  return vexa::SuccessUnlessFailed(mBank.Read(kFifthAverageSlice, size));
}

// Reads the register that the size task captures, but gives only its low 24 bits, while
// ReadSequenceTasks passes on the whole word.
QazStatus VexaProResEncoderWidget::GetEncodedFrameSize(uint32_t& size) {
  return vexa::SuccessUnlessFailed(mBank.Read(kEncodedSize, size));
}

QazStatus VexaProResEncoderWidget::SetHeaderQuantizationMatrix(const uint32_t* words, uint32_t count) {
  return WriteMatrix(mBank, kHeaderMatrix, words, count);
}

// `count` is an exact length and not a capacity: a buffer of 64 words is refused for this 32-word
// matrix.
QazStatus VexaProResEncoderWidget::GetHeaderQuantizationMatrix(uint32_t* words, uint32_t count) {
  return ReadMatrix(mBank, kHeaderMatrix, words, count);
}

QazStatus VexaProResEncoderWidget::SetEncodeQuantizationMatrix(const uint32_t* words, uint32_t count) {
  return WriteMatrix(mBank, kEncodeMatrix, words, count);
}

QazStatus VexaProResEncoderWidget::GetEncodeQuantizationMatrix(uint32_t* words, uint32_t count) {
  return ReadMatrix(mBank, kEncodeMatrix, words, count);
}

QazStatus VexaProResEncoderWidget::GetSequenceNumTasks(uint32_t& count) { return vexa::Assign(count, kTaskCount); }

// WriteAddressTask goes first, and if it fails the size task is not stored. The size task reads
// all of kStatus and is given `advance - 1`, so an advance of 3 makes it a read for 2. The
// subtraction is unsigned, which is why advance has to be at least 1.
QazStatus VexaProResEncoderWidget::InitializeSequenceTasks(uint32_t slot, uint32_t advance,
                                                           _VexaRegSequenceTask* tasks) {
  VEXA_TRY(WriteAddressTask(slot, advance, 0, tasks));
  // The size is known once the frame after the slot's own has begun.
  vexa::StoreKeepingResult(tasks[kSizeTask], vexa::ReadTask(advance - 1, mBank, kStatus, vexa::kWholeRegister));
  return QAZ_STATUS_SUCCESS;
}

// Slot and advance play no part, since the result sits in the slot's own tasks. A caller that
// wants the plain size has to mask the word: 0x01000400 holds a size of 0x000400, or 1024 bytes.
QazStatus VexaProResEncoderWidget::ReadSequenceTasks(uint32_t, uint32_t, uint32_t& dataOffset1, uint32_t& dataOffset2,
                                                     uint32_t& dataSize1, uint32_t& dataSize2,
                                                     _VexaRegSequenceTask* tasks) {
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  // Cleared up front because a ProRes frame here has a single piece of data starting at offset 0.
  dataOffset1 = dataOffset2 = dataSize2 = 0;
  return vexa::Assign(dataSize1, tasks[kSizeTask].taskResult);
}

// Registers the names and fields used to show the block's registers as text. A field added to
// prores_registers.h has to be added to its register's list here as well to be described.
QazStatus VexaProResEncoderWidget::BuildRegisterIndex() {
  Describe(kCapabilities, {kApiRevision, kWidgetRevision, kCanDoQuad, kCanDoHighRate, kCanDoSD, kRequiresSdm});
  Describe(kControl, {kBitstreamMemory.Named("FrameBufferMemEnable"), kEngineMemory.Named("EncEngineMemEnable"),
                      kProgressive.Named("ProgressiveEncode"), kQuality, kVideoMode, kLowerFieldFirst});
  Describe(kFrameAddress);
  DescribeEngines();
  Describe(kHorizontal, {kActiveWidth});
  DescribeConverter();
  Describe(kTargetFrame, {kTargetSize});
  Describe(kMaximumFrame, {kMaximumSize});
  Describe(kSliceCount, {kNumSlices});
  Describe(kSliceSize, {kAverageSlice, kFifthAverageSlice});
  Describe(kRaster, {kRasterWidth, kRasterHeight});
  Describe(kStatus, {kEncodedSize});
  Describe(kInputSelect, {kSourceA, kSourceB, kSourceC, kSourceD});
  Describe(kSdmAddress);
  // Only the first register of each matrix is described; the 31 and 63 that follow get no entry
  // from these two calls.
  Describe(kHeaderMatrix.first);
  Describe(kEncodeMatrix.first);
  DescribeConfiguration();
  Describe(kCscPreset);
  return QAZ_STATUS_SUCCESS;
}
