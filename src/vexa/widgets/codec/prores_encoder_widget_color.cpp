/*
 * Sets up the colour converter that brings an incoming picture into the form the coder takes.
 * SetInputVideoConfiguration is the way in: it reprograms the coder for the picture's format
 * through SetConfiguration, then works out input format, output format and matrix preset and
 * writes them with the CSC setters. Formats, filter, offsets and coefficients use shared stage
 * fields that count from the converter's first register, so they go through ConverterBank. The
 * bypass bit and the virtual preset number have block offsets of their own and use mBank and
 * mVirtualBank.
 */
#include "vexa/common/table.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/codec/prores_encoder_widget.h"
#include "vexa/widgets/codec/prores_registers.h"
#include "vexa/widgets/matrix_stage.h"

using namespace vexa::prores::encoder;
namespace stage = vexa::matrix;

namespace {

// Serves both the input and the output format field. Register codes start at 0 and the
// enumeration's usable values at 1, so the two must not be interchanged. A format without an entry
// here is refused by the setters.
constexpr auto kFormatCodes = vexa::MakeCodeTable<VexaProResEncoderCSCPixelFormat>({
    {VEXA_ProResEncoderCSCPixelFormat_RGB444, 0},
    {VEXA_ProResEncoderCSCPixelFormat_YCbCr444, 1},
    {VEXA_ProResEncoderCSCPixelFormat_YC422, 2},
});

constexpr auto kFilterCodes = vexa::MakeCodeTable<VexaProResEncoderCSCChromaFilter>({
    {VEXA_ProResEncoderCSCChromaFilter_Full, 0},
    {VEXA_ProResEncoderCSCChromaFilter_Simple, 1},
    {VEXA_ProResEncoderCSCChromaFilter_None, 2},
});

constexpr auto kEdgeCodes = vexa::MakeCodeTable<VexaProResEncoderCSCChromaFilterEdge>({
    {VEXA_ProResEncoderCSCChromaFilterEdge_Black, 0},
    {VEXA_ProResEncoderCSCChromaFilterEdge_Extend, 1},
});

// Sampling counts only for YUV. RGB is taken as 4:4:4 whatever its sampling says, and a YUV
// sampling other than 4:2:2 is treated as 4:4:4.
VexaProResEncoderCSCPixelFormat InputFormatOf(VexaVideoColorSpace space, VexaVideoSampling sampling) {
  if (space == VEXA_VideoColorSpace_RGB) return VEXA_ProResEncoderCSCPixelFormat_RGB444;
  return sampling == VEXA_VideoSampling_422 ? VEXA_ProResEncoderCSCPixelFormat_YC422
                                            : VEXA_ProResEncoderCSCPixelFormat_YCbCr444;
}

// The coder takes Rec. 601 in standard definition and Rec. 709 in all else.
VexaCSCMatrix_Preset PresetFor(VexaVideoColorSpace space, VexaVideoColorRange range, VexaProResStandard standard) {
  // Just these two standards count as standard definition; the rest, larger ones included, get
  // Rec. 709.
  const bool sd = vexa::IsOneOf(standard, VEXA_ProResStandard_486i, VEXA_ProResStandard_576i);
  if (space == VEXA_VideoColorSpace_YUV601)
    return sd ? VEXA_CSCMatrix_Preset_Unity : VEXA_CSCMatrix_Preset_YUV601ToYUV709;
  if (space == VEXA_VideoColorSpace_YUV709)
    return sd ? VEXA_CSCMatrix_Preset_YUV709ToYUV601 : VEXA_CSCMatrix_Preset_Unity;
  // Whatever is not YUV ends up here as RGB, and only here does the range matter. Full-range RGB
  // in 576i gives RGBFullToYUV601; a range other than full takes the SMPTE presets.
  if (range == VEXA_VideoColorRange_Full)
    return sd ? VEXA_CSCMatrix_Preset_RGBFullToYUV601 : VEXA_CSCMatrix_Preset_RGBFullToYUV709;
  return sd ? VEXA_CSCMatrix_Preset_RGBSMPTEToYUV601 : VEXA_CSCMatrix_Preset_RGBSMPTEToYUV709;
}

}  // namespace

// Format and colour space are checked before SetConfiguration, so a picture refused for either
// leaves the block as it was. Range and sampling are fetched afterwards; if that fails, the coder
// has the new format and the converter its earlier settings.
QazStatus VexaProResEncoderWidget::SetInputVideoConfiguration(const VexaVideoConfiguration* picture) {
  if (picture == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format{};
  VEXA_TRY(picture->GetVideoFormat(format));
  const VexaProResStandard standard = VexaProResStandardInfo::GetProResStandard(format);
  if (standard == VEXA_ProResStandard_Unknown) return QAZ_STATUS_FAIL;
  VexaVideoColorSpace space{};
  VEXA_TRY(picture->GetVideoColorSpace(space));
  // PresetFor treats anything that is not YUV as RGB, so other colour spaces have to be stopped
  // here.
  if (!vexa::IsOneOf(space, VEXA_VideoColorSpace_YUV601, VEXA_VideoColorSpace_YUV709, VEXA_VideoColorSpace_RGB)) {
    return QAZ_STATUS_BAD_PARAM;
  }

  // Changes a copy, so the stored configuration stays as it is until SetConfiguration accepts the
  // new format.
  VexaProResCodecConfiguration configuration = WorkingCopy();
  VEXA_TRY(configuration.SetVideoFormat(format));
  VEXA_TRY(SetConfiguration(&configuration));

  VexaVideoColorRange range{};
  VexaVideoSampling sampling{};
  VexaProResQuality quality{};
  VEXA_TRY(picture->GetVideoColorRange(range));
  VEXA_TRY(picture->GetVideoSampling(sampling));
  VEXA_TRY(WorkingCopy().GetCodecQuality(quality));
  const auto input = InputFormatOf(space, sampling);
  // The coder's side follows the quality and not the picture, so a 4:2:2 picture is brought to
  // 4:4:4 for a 4:4:4 quality.
  const auto output =
      Is444(quality) ? VEXA_ProResEncoderCSCPixelFormat_YCbCr444 : VEXA_ProResEncoderCSCPixelFormat_YC422;
  const VexaCSCMatrix_Preset preset = PresetFor(space, range, standard);

  // Bypass needs both equal formats and a unity matrix. Rec. 709 4:2:2 in high definition with a
  // 4:2:2 quality meets both. The same picture in 4:4:4 has a unity matrix too, but still needs
  // the converter for the change of sampling.
  VEXA_TRY(SetCSCBypass(input == output && preset == VEXA_CSCMatrix_Preset_Unity));
  // Written under bypass too, so the converter's registers match the picture if bypass is later
  // switched off.
  VEXA_TRY(SetCSCInputPixelFormat(input));
  VEXA_TRY(SetCSCOutputPixelFormat(output));
  VEXA_TRY(SetCSCMatrix(VexaCSCMatrix(preset)));
  VEXA_TRY(SetCSCChromaFilter(VEXA_ProResEncoderCSCChromaFilter_Full));
  VEXA_TRY(SetCSCChromaFilterEdgeMode(VEXA_ProResEncoderCSCChromaFilterEdge_Extend));
  return QAZ_STATUS_SUCCESS;
}

// Moves the bank by 12, so that register 0 of a stage lands on kCscMode.
vexa::RegisterBank VexaProResEncoderWidget::ConverterBank() const { return mBank.Moved(kCscMode.offset); }

// Uses mBank because kCscBypass already carries offset 12. Through ConverterBank the offset would
// be added twice, giving register 24.
QazStatus VexaProResEncoderWidget::SetCSCBypass(bool bypass) { return mBank.Write(kCscBypass, bypass); }
QazStatus VexaProResEncoderWidget::GetCSCBypass(bool& bypass) {
  return vexa::SuccessUnlessFailed(mBank.Read(kCscBypass, bypass));
}

QazStatus VexaProResEncoderWidget::SetCSCInputPixelFormat(VexaProResEncoderCSCPixelFormat format) {
  return ConverterBank().WriteCode(stage::kInputFormat, kFormatCodes, format, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaProResEncoderWidget::GetCSCInputPixelFormat(VexaProResEncoderCSCPixelFormat& format) {
  return vexa::SuccessUnlessFailed(
      ConverterBank().ReadCode(stage::kInputFormat, kFormatCodes, format, QAZ_STATUS_FAIL));
}

QazStatus VexaProResEncoderWidget::SetCSCOutputPixelFormat(VexaProResEncoderCSCPixelFormat format) {
  return ConverterBank().WriteCode(stage::kOutputFormat, kFormatCodes, format, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaProResEncoderWidget::GetCSCOutputPixelFormat(VexaProResEncoderCSCPixelFormat& format) {
  return vexa::SuccessUnlessFailed(
      ConverterBank().ReadCode(stage::kOutputFormat, kFormatCodes, format, QAZ_STATUS_FAIL));
}

QazStatus VexaProResEncoderWidget::SetCSCChromaFilter(VexaProResEncoderCSCChromaFilter filter) {
  return ConverterBank().WriteCode(stage::kFilterSelect, kFilterCodes, filter, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaProResEncoderWidget::GetCSCChromaFilter(VexaProResEncoderCSCChromaFilter& filter) {
  return vexa::SuccessUnlessFailed(
      ConverterBank().ReadCode(stage::kFilterSelect, kFilterCodes, filter, QAZ_STATUS_FAIL));
}

QazStatus VexaProResEncoderWidget::SetCSCChromaFilterEdgeMode(VexaProResEncoderCSCChromaFilterEdge edge) {
  return ConverterBank().WriteCode(stage::kFilterEdge, kEdgeCodes, edge, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaProResEncoderWidget::GetCSCChromaFilterEdgeMode(VexaProResEncoderCSCChromaFilterEdge& edge) {
  return vexa::SuccessUnlessFailed(ConverterBank().ReadCode(stage::kFilterEdge, kEdgeCodes, edge, QAZ_STATUS_FAIL));
}

QazStatus VexaProResEncoderWidget::SetCSCMatrix(const VexaCSCMatrix& matrix) {
  const vexa::RegisterBank bank = ConverterBank();
  const auto writeOffsets = [&bank](const auto& fields, const VexaCSCMatrix::Offsets& offsets) {
    // The cast keeps the low 16 bits, so a negative offset does not carry its sign into the bits
    // above: -256 becomes 0xFF00.
    for (size_t i = 0; i < offsets.size(); ++i) VEXA_TRY(bank.Write(fields[i], static_cast<uint16_t>(offsets[i])));
    return QAZ_STATUS_SUCCESS;
  };

  VEXA_TRY(writeOffsets(stage::kInputOffsets, matrix.mPreOffset));
  // Walks the coefficient registers in step with the matrix, row by row, so kCoefficients must
  // list them in that order.
  auto reg = stage::kCoefficients.begin();
  for (const auto& row : matrix.mCoef) {
    // The limit comes after the conversion because it works on words. A coefficient of 1.0 is
    // 16777216; 5.0 would be 83886080, beyond 67108863, the largest signed word of 27 bits.
    for (const double coefficient : row)
      VEXA_TRY(bank.Write(*reg++, CSCHardwareLimit(CSCConvertFloatToInt(coefficient))));
  }
  VEXA_TRY(writeOffsets(stage::kOutputOffsets, matrix.mPostOffset));
  // Comes last, so the preset number changes only after the offsets and coefficients have been
  // written.
  VEXA_TRY(mVirtualBank.Write(kCscPreset, matrix.mPreset));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaProResEncoderWidget::GetCSCMatrix(VexaCSCMatrix& matrix) {
  const vexa::RegisterBank bank = ConverterBank();
  const auto readOffsets = [&bank](const auto& fields, VexaCSCMatrix::Offsets& offsets) {
    // Undoes the setter's cast to 16 bits: 0xFF00 has to come back as -256 and not as 65280.
    for (size_t i = 0; i < offsets.size(); ++i) VEXA_TRY(bank.ReadSigned(fields[i], offsets[i]));
    return QAZ_STATUS_SUCCESS;
  };

  VEXA_TRY(readOffsets(stage::kInputOffsets, matrix.mPreOffset));
  for (size_t i = 0; i < stage::kCoefficients.size(); ++i) {
    int32_t word = 0;
    VEXA_TRY(bank.Read(stage::kCoefficients[i], word));
    // Coefficients come back as multiples of 1/16777216, so one that was set with finer detail is
    // not returned exactly.
    stage::CoefficientAt(&matrix, i) = CSCConvertIntToFloat(word);
  }
  VEXA_TRY(readOffsets(stage::kOutputOffsets, matrix.mPostOffset));
  VEXA_TRY(mVirtualBank.Read(kCscPreset, matrix.mPreset));
  return QAZ_STATUS_SUCCESS;
}

// SetCSCMatrix and GetCSCMatrix call these three virtual methods, so overriding one changes what
// is written or read there.
int32_t VexaProResEncoderWidget::CSCConvertFloatToInt(double coefficient) { return stage::ToWord(coefficient); }
double VexaProResEncoderWidget::CSCConvertIntToFloat(int32_t word) { return stage::ToReal(word); }
int32_t VexaProResEncoderWidget::CSCHardwareLimit(int32_t word) { return stage::Limit(word); }

void VexaProResEncoderWidget::DescribeConverter() {
  Describe(kCscMode,
           {stage::kInputFormat.Named("CSC InputPixelFormat"), stage::kOutputFormat.Named("CSC OutputPixelFormat"),
            stage::kFilterEdge.Named("CSC ChromaFilterEdge"), stage::kFilterSelect.Named("CSC ChromaFilterSelect"),
            kCscBypass});
  // DescribeStage hands over registers counted from the start of the stage; the callback moves
  // them by 12 to their place in this block.
  stage::DescribeStage(0, "CSC", [this](const vexa::Register& reg, std::initializer_list<vexa::Field> fields) {
    Describe(reg.Moved(kCscMode.offset), fields);
  });
}
