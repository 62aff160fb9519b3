/*
 * Sets up the histogram block's matrix, buckets and write address, and records the configurations
 * where other clients can read them. Initialize has to run first, as it binds both the block's
 * registers and the virtual ones. A buffer configuration is copied into the object, turned into an
 * address, written to the block and then stored; a source configuration is copied, turned into
 * pixel formats and a matrix preset, and then stored. In both paths the shared record comes last,
 * so a failed hardware write ends the call before anything is published.
 */
#include "vexa/widgets/color/histogram_widget.h"

#include <string_view>

#include "vexa/common/table.h"
#include "vexa/widgets/color/conversion.h"
#include "vexa/widgets/color/histogram_registers.h"

using namespace vexa::histogram;
using namespace vexa::matrix;

namespace {

// Used when the configured size is 0; without it every buffer number would give the base address.
constexpr uint32_t kDefaultBufferSize = 0x100000;

}  // namespace

QazStatus VexaHistogramWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(RequireRegisterBases());
  // The shared configurations live in the virtual registers, so without that feature the widget
  // refuses to start, before it binds either set of registers.
  if (!HasInstance(VEXA_Feature_HistogramVirtual)) return QAZ_STATUS_NO_FEATURE;
  VEXA_TRY(BindRegisters(VEXA_Feature_HistogramWidget));
  BindVirtualRegisters(VEXA_Feature_HistogramVirtual);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHistogramWidget::InitializeHardware() {
  // The edge mode goes first, and if it fails the filter is not selected.
  VEXA_TRY(SetChromaFilterEdgeMode(VEXA_CSCChromaFilterEdge_Extend));
  return vexa::SuccessUnlessFailed(SetChromaFilterSelect(VEXA_CSCChromaFilterSelect_Full));
}

QazStatus VexaHistogramWidget::SetConfiguration(VexaHistogramBufferConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // Copied before anything else because UpdateBufferNumber takes base address and size from
  // mBuffers, not from the argument.
  mBuffers = *configuration;
  uint32_t number = 0;
  mBuffers.GetBufferNumber(number);
  return UpdateBufferNumber(number);
}

QazStatus VexaHistogramWidget::GetConfiguration(VexaHistogramBufferConfiguration* configuration) {
  // Loads even when the caller passes null. Such a call refreshes mBuffers with what another
  // client may have stored, so that a following UpdateBufferNumber starts from the shared values.
  VEXA_TRY(LoadState(&mBuffers, kBufferConfiguration));
  if (configuration != nullptr) *configuration = mBuffers;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHistogramWidget::UpdateBufferNumber(uint32_t number) {
  uint32_t address = 0;
  uint32_t size = 0;
  // The new number is recorded only after the address has been written. If the write fails, the
  // configuration keeps naming the earlier buffer.
  VEXA_TRY(ComputeFrameBufferAddress(number, address, size));
  VEXA_TRY(SetWriteAddress(address));
  mBuffers.SetBufferNumber(number);
  return vexa::SuccessUnlessFailed(StoreState(&mBuffers, kBufferConfiguration));
}

QazStatus VexaHistogramWidget::ComputeFrameBufferAddress(uint32_t number, uint32_t& address, uint32_t& size) {
  uint32_t base = 0;
  mBuffers.GetBufferBaseAddress(base);
  mBuffers.GetBufferSize(size);
  if (size == 0) size = kDefaultBufferSize;
  // With base 0x10000000, a configured size of 0 and number 3 the address is 0x10000000 + 3 *
  // 0x100000 = 0x10300000. The arithmetic is in 32 bits, so the caller must choose numbers whose
  // buffers stay within that range.
  address = base + number * size;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHistogramWidget::SetSourceConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  mSource = *configuration;
  // Runs before the store, so the shared source configuration changes only once the matrix has
  // been set up for it.
  VEXA_TRY(ConfigureCSC(configuration));
  return vexa::SuccessUnlessFailed(StoreState(&mSource, kSourceConfiguration));
}

QazStatus VexaHistogramWidget::GetSourceConfiguration(VexaVideoConfiguration* configuration) {
  // As with the buffers, a null pointer still refreshes this object's copy.
  VEXA_TRY(LoadState(&mSource, kSourceConfiguration));
  if (configuration != nullptr) *configuration = mSource;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHistogramWidget::SetBucketsLog(uint32_t log2) {
  // 8 selects 256 buckets; 0 and 11 are answered with QAZ_STATUS_RANGE and the register is not
  // written.
  return vexa::IsBetween(log2, kMinBucketsLog, kMaxBucketsLog)
             ? vexa::SuccessUnlessFailed(mBank.Write(kBucketsLog, log2))
             : QAZ_STATUS_RANGE;
}

QazStatus VexaHistogramWidget::GetBucketsLog(uint32_t& log2) {
  return vexa::SuccessUnlessFailed(mBank.Read(kBucketsLog, log2));
}
QazStatus VexaHistogramWidget::SetLittleEndian(bool enable) {
  return vexa::SuccessUnlessFailed(mBank.Write(kLittleEndian, enable));
}
QazStatus VexaHistogramWidget::GetLittleEndian(bool& enable) {
  return vexa::SuccessUnlessFailed(mBank.Read(kLittleEndian, enable));
}
QazStatus VexaHistogramWidget::SetWriteEnable(bool enable) {
  return vexa::SuccessUnlessFailed(mBank.Write(kWriteEnable, enable));
}
QazStatus VexaHistogramWidget::GetWriteEnable(bool& enable) {
  return vexa::SuccessUnlessFailed(mBank.Read(kWriteEnable, enable));
}
QazStatus VexaHistogramWidget::GetFrameCount(uint32_t& count) {
  return vexa::SuccessUnlessFailed(mBank.Read(kFrameCount, count));
}
// Writes the level it is given and does not release the reset again; that takes a second call with
// false. SetResetNonCSC works the same way on its own bit.
QazStatus VexaHistogramWidget::SetResetCSC(bool reset) {
  return vexa::SuccessUnlessFailed(mBank.Write(kMatrixReset, reset));
}
QazStatus VexaHistogramWidget::GetResetCSC(bool& reset) {
  return vexa::SuccessUnlessFailed(mBank.Read(kMatrixReset, reset));
}
QazStatus VexaHistogramWidget::SetResetNonCSC(bool reset) {
  return vexa::SuccessUnlessFailed(mBank.Write(kReset, reset));
}
QazStatus VexaHistogramWidget::GetResetNonCSC(bool& reset) {
  return vexa::SuccessUnlessFailed(mBank.Read(kReset, reset));
}
// Moves the block directly and leaves mBuffers and the stored configuration as they are, so
// GetConfiguration goes on giving the earlier buffer number. UpdateBufferNumber keeps them in
// step.
QazStatus VexaHistogramWidget::SetWriteAddress(uint32_t address) {
  return vexa::SuccessUnlessFailed(mBank.Write(kAddress, address));
}
QazStatus VexaHistogramWidget::GetWriteAddress(uint32_t& address) {
  return vexa::SuccessUnlessFailed(mBank.Read(kAddress, address));
}

QazStatus VexaHistogramWidget::SetUnityCSC() {
  // Leaves the stored source configuration untouched, so that one may describe a picture other
  // than the one the matrix is now set for.
  return Convert(VEXA_CSCPixelFormat_YCbCr444, VEXA_CSCPixelFormat_YCbCr444, VEXA_CSCMatrix_Preset_Unity);
}

QazStatus VexaHistogramWidget::ConfigureCSC(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // Sets the hardware for the configuration without recording it; SetSourceConfiguration does
  // both.
  const Conversion conversion = ConversionBySampling(*configuration, RgbRange::kSMPTE);
  return Convert(conversion.inputFormat, conversion.outputFormat, conversion.preset);
}

QazStatus VexaHistogramWidget::Convert(VexaCSCPixelFormat input, VexaCSCPixelFormat output,
                                       VexaCSCMatrix_Preset preset) {
  VexaCSCMatrix matrix(preset);
  // Formats first, then the matrix. A failure part of the way leaves the earlier writes in place.
  VEXA_TRY(SetInputPixelFormat(input));
  VEXA_TRY(SetOutputPixelFormat(output));
  return vexa::SuccessUnlessFailed(SetCSCMatrix(matrix));
}

QazStatus VexaHistogramWidget::SetInputPixelFormat(VexaHistogramCSCPixelFormat format) {
  return mBank.WriteCode(kInputFormat, kPixelFormatCodes, format, QAZ_STATUS_RANGE);
}

QazStatus VexaHistogramWidget::GetInputPixelFormat(VexaHistogramCSCPixelFormat& format) {
  // A code that the table does not list is given as Unknown.
  return mBank.ReadCodeOr(kInputFormat, kPixelFormatCodes, format, VEXA_CSCPixelFormat_Unknown);
}

QazStatus VexaHistogramWidget::SetOutputPixelFormat(VexaHistogramCSCPixelFormat format) {
  return mBank.WriteCode(kOutputFormat, kPixelFormatCodes, format, QAZ_STATUS_RANGE);
}

QazStatus VexaHistogramWidget::GetOutputPixelFormat(VexaHistogramCSCPixelFormat& format) {
  return mBank.ReadCodeOr(kOutputFormat, kPixelFormatCodes, format, VEXA_CSCPixelFormat_Unknown);
}

QazStatus VexaHistogramWidget::SetChromaFilterEdgeMode(VexaHistogramCSCChromaFilterEdge edge) {
  return mBank.WriteCode(kFilterEdge, kEdgeCodes, edge, QAZ_STATUS_RANGE);
}

QazStatus VexaHistogramWidget::GetChromaFilterEdgeMode(VexaHistogramCSCChromaFilterEdge& edge) {
  return mBank.ReadCodeOr(kFilterEdge, kEdgeCodes, edge, VEXA_CSCChromaFilterEdge_Unknown);
}

QazStatus VexaHistogramWidget::SetChromaFilterSelect(VexaHistogramCSCChromaFilterSelect filter) {
  return mBank.WriteCode(kFilterSelect, kFilterCodes, filter, QAZ_STATUS_RANGE);
}

QazStatus VexaHistogramWidget::GetChromaFilterSelect(VexaHistogramCSCChromaFilterSelect& filter) {
  return mBank.ReadCodeOr(kFilterSelect, kFilterCodes, filter, VEXA_CSCChromaFilterSelect_Unknown);
}

// Unlike the other blocks, this one takes and gives each coefficient as a whole 32-bit register.
QazStatus VexaHistogramWidget::SetCSCMatrix(VexaCSCMatrix& matrix) {
  // The preset is written last, so it is recorded only when all offsets and coefficients have gone
  // through.
  for (size_t i = 0; i < kInputOffsets.size(); ++i) VEXA_TRY(mBank.Write(kInputOffsets[i], matrix.mPreOffset[i]));
  for (size_t i = 0; i < kCoefficients.size(); ++i) {
    // The limit applies to the word, after conversion: 1.0 becomes 0x1000000 and passes, while 5.0
    // becomes 0x5000000 and is brought down to just below 4.0.
    VEXA_TRY(mBank.Write(kCoefficients[i], CSCHardwareLimit(CSCConvertFloatToInt(CoefficientAt(&matrix, i)))));
  }
  for (size_t i = 0; i < kOutputOffsets.size(); ++i) VEXA_TRY(mBank.Write(kOutputOffsets[i], matrix.mPostOffset[i]));
  return vexa::SuccessUnlessFailed(mVirtualBank.Write(kPreset, matrix.mPreset));
}

QazStatus VexaHistogramWidget::GetCSCMatrix(VexaCSCMatrix& matrix) {
  // Read as signed, so that a negative offset does not come back as a large positive number.
  for (size_t i = 0; i < kInputOffsets.size(); ++i) VEXA_TRY(mBank.ReadSigned(kInputOffsets[i], matrix.mPreOffset[i]));
  for (size_t i = 0; i < kCoefficients.size(); ++i) {
    int32_t word = 0;
    VEXA_TRY(mBank.Read(kCoefficients[i], word));
    // CoefficientAt gives a reference into the matrix, so the assignment fills it in place. A
    // coefficient that was limited when set comes back limited.
    CoefficientAt(&matrix, i) = CSCConvertIntToFloat(word);
  }
  for (size_t i = 0; i < kOutputOffsets.size(); ++i) {
    VEXA_TRY(mBank.ReadSigned(kOutputOffsets[i], matrix.mPostOffset[i]));
  }
  // This is the preset last recorded, not one worked out from the coefficients just read.
  return vexa::SuccessUnlessFailed(mVirtualBank.Read(kPreset, matrix.mPreset));
}

QazStatus VexaHistogramWidget::SetCSC_InputSelect(VexaVideoSource source) { return WriteSource(kInput.source, source); }
QazStatus VexaHistogramWidget::GetCSC_InputSelect(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kInput.source, source);
}

// SetCSCMatrix and GetCSCMatrix convert through these virtual methods, so an override changes what
// reaches the registers.
int32_t VexaHistogramWidget::CSCConvertFloatToInt(double value) { return ToWord(value); }
double VexaHistogramWidget::CSCConvertIntToFloat(int32_t word) { return ToReal(word); }
int32_t VexaHistogramWidget::CSCHardwareLimit(int32_t word) { return Limit(word); }

QazStatus VexaHistogramWidget::BuildRegisterIndex() {
  // The shared field definitions get this block's names and value tables here.
  Describe(kMode.Named("CSC Mode"), {kInputFormat.Named("CSC InputPixelFormat").Values(kInputFormats),
                                     kOutputFormat.Named("CSC OutputPixelFormat").Values(kOutputFormats),
                                     kFilterEdge.Named("CSC ChromaFilterEdge").Values(kLongEdges),
                                     kFilterSelect.Named("CSC ChromaFilterSelect").Values(kLongFilters)});
  DescribeStage(0, "CSC", [this](const auto& reg, auto fields) {
    Describe(reg);
    for (const vexa::Field& field : fields) {
      // The name is wrapped in a string_view so that its characters are compared, not the address
      // of a string.
      DescribeField(std::string_view(field.name) == "CSC CoefficientC0" ? field.Named("Contro CSC CoefficientC0")
                                                                        : field);
    }
  });
  Describe(kInfo, {kFrameCount});
  Describe(kControl, {kBucketsLog, kLittleEndian, kWriteEnable, kMatrixReset, kReset});
  Describe(kWriteAddress, {kAddress});
  Describe(kInput.reg, {kInput.source});
  // The virtual registers are listed without fields, as they hold whole states rather than
  // separate bit ranges.
  Describe(kBufferConfiguration);
  Describe(kSourceConfiguration);
  Describe(kPreset);
  return QAZ_STATUS_SUCCESS;
}
