/*
 * Drives the block through fields of its register bank, which Initialize has to bind first.
 * Formats, filters and 4K settings go through code tables, while channel masks, banks and the
 * table mode are written as they are once they fit. The table can be loaded in two ways: from a
 * VexaVideoLut, level by level through the virtual write methods, or from ready words sent
 * straight to the registers. Both depend on the block's write index, so they reset it before the
 * first entry.
 */
#include "vexa/widgets/color/dual_matrix_lut_widget.h"

#include "vexa/common/color/video_lut.h"
#include "vexa/widgets/color/dual_matrix_lut_registers.h"
#include "vexa/widgets/color/dual_matrix_registers.h"

using namespace vexa::dual_matrix_lut;
using namespace vexa::matrix;

namespace {

using Widget = VexaDualMatrixLUTWidget;

// For the enumerations whose values are their own codes, and fill their field.
QazStatus WriteIfFits(const vexa::RegisterBank& bank, const vexa::Field& field, uint32_t value) {
  // The unsigned parameter also catches negative values: -1 arrives as 4294967295 and is refused.
  // For a one-bit bank field, 2 is already too large.
  return value > field.Max() ? QAZ_STATUS_RANGE : bank.Write(field, value);
}

// Reads the bank, then writes the other one. If the read fails, nothing is written. The member
// pointers refer to virtual methods, so a subclass's override is used for both steps.
QazStatus Toggle(Widget& widget, QazStatus (Widget::*get)(VexaLUT3DLUTBankSelect&),
                 QazStatus (Widget::*set)(VexaLUT3DLUTBankSelect)) {
  auto bank = VEXA_LUT3DLUTBankSelect_Bank0;
  VEXA_TRY((widget.*get)(bank));
  return (widget.*set)(bank == VEXA_LUT3DLUTBankSelect_Bank0 ? VEXA_LUT3DLUTBankSelect_Bank1
                                                             : VEXA_LUT3DLUTBankSelect_Bank0);
}

// Clamping comes before the narrowing cast, since a large number would wrap: 40000 gives 1535
// here, but would be -25536 if it were cast first.
int16_t LimitLevel(int32_t level) { return static_cast<int16_t>(std::clamp(level, kMinLevel, kMaxLevel)); }

}  // namespace

QazStatus VexaDualMatrixLUTWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  // The subclass chose mFeature in its constructor, and with it the registers that this object
  // drives.
  return BindRegisters(mFeature);
}

QazStatus VexaDualMatrixLUTWidget::SetInputPixelFormat(VexaLUT3DPixelFormat format) {
  return mBank.WriteCode(kInputFormat, kPixelFormatCodes, format, QAZ_STATUS_RANGE);
}

QazStatus VexaDualMatrixLUTWidget::GetInputPixelFormat(VexaLUT3DPixelFormat& format) {
  // A code that the table doesn't list is reported as Unknown.
  return mBank.ReadCodeOr(kInputFormat, kPixelFormatCodes, format, VEXA_CSCPixelFormat_Unknown);
}

QazStatus VexaDualMatrixLUTWidget::SetOutputPixelFormat(VexaLUT3DPixelFormat format) {
  return mBank.WriteCode(kOutputFormat, kPixelFormatCodes, format, QAZ_STATUS_RANGE);
}

QazStatus VexaDualMatrixLUTWidget::GetOutputPixelFormat(VexaLUT3DPixelFormat& format) {
  return mBank.ReadCodeOr(kOutputFormat, kPixelFormatCodes, format, VEXA_CSCPixelFormat_Unknown);
}

QazStatus VexaDualMatrixLUTWidget::SetChromaFilterEdgeMode(VexaLUT3DChromaFilterEdge edge) {
  return mBank.WriteCode(kWideFilterEdge, kEdgeCodes, edge, QAZ_STATUS_RANGE);
}

QazStatus VexaDualMatrixLUTWidget::GetChromaFilterEdgeMode(VexaLUT3DChromaFilterEdge& edge) {
  return mBank.ReadCodeOr(kWideFilterEdge, kEdgeCodes, edge, VEXA_CSCChromaFilterEdge_Unknown);
}

QazStatus VexaDualMatrixLUTWidget::SetChromaInterpolatorFilterSelect(VexaLUT3DChromaFilterSelect filter) {
  return mBank.WriteCode(kInterpolator, kFilterCodes, filter, QAZ_STATUS_RANGE);
}

QazStatus VexaDualMatrixLUTWidget::GetChromaInterpolatorFilterSelect(VexaLUT3DChromaFilterSelect& filter) {
  return mBank.ReadCodeOr(kInterpolator, kFilterCodes, filter, VEXA_CSCChromaFilterSelect_Unknown);
}

QazStatus VexaDualMatrixLUTWidget::SetChromaDecimatorFilterSelect(VexaLUT3DChromaFilterSelect filter) {
  return mBank.WriteCode(kDecimator, kFilterCodes, filter, QAZ_STATUS_RANGE);
}

QazStatus VexaDualMatrixLUTWidget::GetChromaDecimatorFilterSelect(VexaLUT3DChromaFilterSelect& filter) {
  return mBank.ReadCodeOr(kDecimator, kFilterCodes, filter, VEXA_CSCChromaFilterSelect_Unknown);
}

QazStatus VexaDualMatrixLUTWidget::Set4KMode(VexaLUT3D4KEnableMode mode) {
  // Unknown isn't in the table, so it is refused with QAZ_STATUS_RANGE.
  return mBank.WriteCode(k4KMode, k4KModeCodes, mode, QAZ_STATUS_RANGE);
}

QazStatus VexaDualMatrixLUTWidget::Get4KMode(VexaLUT3D4KEnableMode& mode) {
  return mBank.ReadCodeOr(k4KMode, k4KModeCodes, mode, VEXA_LUT3D4KEnableMode_Unknown);
}

QazStatus VexaDualMatrixLUTWidget::Get4KFirstWidget(VexaLUT3D4KFirstWidget& first) {
  return mBank.ReadCodeOr(kFirstWidget, kFirstWidgetCodes, first, VEXA_LUT3D4KFirstWidget_Unknown);
}

QazStatus VexaDualMatrixLUTWidget::SetLUTChannelWriteEnable(VexaLUT3DLUTChannelWriteEnable channels) {
  // Any mask up to 7 fits, so channels 0 and 2 together, which make 5, are accepted although the
  // enumeration has no name for them.
  return WriteIfFits(mBank, kWriteChannels, channels);
}

QazStatus VexaDualMatrixLUTWidget::GetLUTChannelWriteEnable(VexaLUT3DLUTChannelWriteEnable& channels) {
  return mBank.Read(kWriteChannels, channels);
}

QazStatus VexaDualMatrixLUTWidget::SetLUTBankSelect0(VexaLUT3DLUTBankSelect bank) {
  return WriteIfFits(mBank, kBankSelect0, bank);
}

QazStatus VexaDualMatrixLUTWidget::GetLUTBankSelect0(VexaLUT3DLUTBankSelect& bank) {
  return mBank.Read(kBankSelect0, bank);
}

QazStatus VexaDualMatrixLUTWidget::ToggleLUTBankSelect0() {
  return Toggle(*this, &Widget::GetLUTBankSelect0, &Widget::SetLUTBankSelect0);
}

QazStatus VexaDualMatrixLUTWidget::SetLUTBankSelect1(VexaLUT3DLUTBankSelect bank) {
  return WriteIfFits(mBank, kBankSelect1, bank);
}

QazStatus VexaDualMatrixLUTWidget::GetLUTBankSelect1(VexaLUT3DLUTBankSelect& bank) {
  return mBank.Read(kBankSelect1, bank);
}

QazStatus VexaDualMatrixLUTWidget::ToggleLUTBankSelect1() {
  return Toggle(*this, &Widget::GetLUTBankSelect1, &Widget::SetLUTBankSelect1);
}

QazStatus VexaDualMatrixLUTWidget::SetLUTBankSelect2(VexaLUT3DLUTBankSelect bank) {
  return WriteIfFits(mBank, kBankSelect2, bank);
}

QazStatus VexaDualMatrixLUTWidget::GetLUTBankSelect2(VexaLUT3DLUTBankSelect& bank) {
  return mBank.Read(kBankSelect2, bank);
}

QazStatus VexaDualMatrixLUTWidget::ToggleLUTBankSelect2() {
  return Toggle(*this, &Widget::GetLUTBankSelect2, &Widget::SetLUTBankSelect2);
}

QazStatus VexaDualMatrixLUTWidget::SetLUTMode(VexaLUT3DLUTMode mode) { return WriteIfFits(mBank, kLUTEnable, mode); }
QazStatus VexaDualMatrixLUTWidget::GetLUTMode(VexaLUT3DLUTMode& mode) { return mBank.Read(kLUTEnable, mode); }

// The position of the bit depends on the block, so the field comes from the constructor.
QazStatus VexaDualMatrixLUTWidget::ResetLUTWriteIndex() { return mBank.Write(mAddressReset, true); }

QazStatus VexaDualMatrixLUTWidget::WriteLUTData(int16_t level, int32_t extra) {
  // Level -1 becomes 2047 in bits 0 to 10, and an extra of 3 adds 3 << 11, or 6144, which makes
  // the word 8191. A level of 2000 is first cut to 1535.
  return WriteLUTDataToHardware(kDataLevel.Pack(LimitLevel(level)) | kDataExtra.Pack(extra));
}

QazStatus VexaDualMatrixLUTWidget::WriteLUTDataToHardware(uint32_t word) { return mBank.Write(kDataWord, word); }

QazStatus VexaDualMatrixLUTWidget::LoadLUT(VexaVideoLut* lut, VexaLUT3DLUTChannelWriteEnable channels) {
  if (lut == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY_EXACT(SetLUTChannelWriteEnable(channels));
  VEXA_TRY_EXACT(ResetLUTWriteIndex());
  // The mask and the index reset have still taken effect when this returns.
  if (channels == VEXA_LUT3DLUTChannelWriteEnable_None) return QAZ_STATUS_SUCCESS;

  // An entry's address is the low 11 bits of its input level, which puts the negative levels last.
  for (int32_t entry = 0; entry < kEntries; ++entry) {
    int32_t value = 0;
    // Entries 0 to 1535 take their own number as the level. Entry 1536 takes 1536 - 2048 = -512,
    // and entry 2047 takes -1. A failure here ends the load with the earlier entries already
    // written.
    VEXA_TRY(lut->GetLUTValueForInputLevel(entry <= kMaxLevel ? entry : entry - kEntries, value));
    // Limited before the call, because the int16_t parameter would wrap a larger value.
    VEXA_TRY_EXACT(WriteLUTData(LimitLevel(value), 0));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDualMatrixLUTWidget::LoadLUT(uint16_t* words, uint32_t count, VexaLUT3DLUTChannelWriteEnable) {
  // A null pointer with a count of zero is accepted: the mode register is still set up, and the
  // loop has nothing to write.
  if (words == nullptr && count > 0) return QAZ_STATUS_NULL;
  // This writes the whole register, so besides raising the reset bit it clears the enable, bank
  // and channel bits.
  VEXA_TRY(mBank.WriteNoCache(kLUTMode.Whole(), mAddressReset.Mask()));
  // The second full write drops the reset bit again and leaves 0x101: the enable in bit 0 and
  // channel 0 in bit 8.
  VEXA_TRY(mBank.WriteNoCache(kLUTMode.Whole(), kLUTEnable.Pack(VEXA_LUT3DLUTMode_Enable) |
                                                    kWriteChannels.Pack(VEXA_LUT3DLUTChannelWriteEnable_Channel0)));
  // A 16-bit word reaches bits 0 to 15 of the data register: the level and the low five of the
  // seven extra bits. The level isn't limited on this path.
  for (const uint16_t word : std::span(words, count)) VEXA_TRY(mBank.WriteNoCache(kDataWord, word));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDualMatrixLUTWidget::GetLUTLimits(int32_t& max, int32_t& min) {
  max = kMaxLevel;
  min = kMinLevel;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDualMatrixLUTWidget::SetVideoSelect(uint32_t select) { return mBank.Write(kSourceSelect, select); }
QazStatus VexaDualMatrixLUTWidget::GetVideoSelect(uint32_t& select) { return mBank.Read(kSourceSelect, select); }

QazStatus VexaDualMatrixLUTWidget::SetVideoSource(VexaVideoSource source) {
  uint32_t select = 0;
  // A source that can't be encoded ends the call here, before the select register is written.
  VEXA_TRY(EncodeSource(source, select));
  return SetVideoSelect(select);
}

QazStatus VexaDualMatrixLUTWidget::GetVideoSource(VexaVideoSource& source) {
  uint32_t select = 0;
  VEXA_TRY(GetVideoSelect(select));
  return DecodeSource(select, source);
}

QazStatus VexaDualMatrixLUTWidget::BuildRegisterIndex() {
  Describe(kMode, {kInputFormat, kOutputFormat, kWideFilterEdge, kInterpolator, kDecimator, k4KMode, kFirstWidget});
  DescribeMatrix(kFirst, "CSC1");
  // Of the two reset fields in the register header, the index shows just the one this widget was
  // built with.
  Describe(kLUTMode, {kLUTEnable, kBankSelect0, kBankSelect1, kBankSelect2, kWriteChannels, mAddressReset});
  Describe(kLUTData, {kDataWord});
  DescribeMatrix(kSecond, "CSC2");
  DescribeLimiter(vexa::dual_matrix::kYLimiter, "CSC2 YLimit");
  DescribeLimiter(vexa::dual_matrix::kCLimiter, "CSC2 CLimit");
  Describe(kSource, {kSourceSelect});
  return QAZ_STATUS_SUCCESS;
}
