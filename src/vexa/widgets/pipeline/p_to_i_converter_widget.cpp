/*
 * Programs the block that turns 1080-line progressive video into interlaced video.
 * SetConfiguration maps the input format to an output format through a table, has WriteRaster send
 * the output timing through the single-value setters, and then remembers both configurations. The
 * configuration getters answer from that memory and the other getters from the registers, so a
 * value set directly never shows in the stored configurations. Initialize has to succeed first,
 * and the interlacer is enabled by a separate call.
 */
#include "vexa/widgets/pipeline/p_to_i_converter_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/widgets/pipeline/p_to_i_converter_registers.h"

using namespace vexa::p_to_i;

namespace {

struct Conversion {
  VexaVideoFormat input;
  VexaVideoFormat output;
};

// Each output serves two inputs, one at its own frame rate and one at twice that. 1920x1080p_5000
// and 1920x1080p_2500 both give 1920x1080i_2500, whose 25 frames a second carry 50 fields. Rows
// are matched on the input alone, so an input belongs in one row only.
constexpr Conversion kConversions[] = {
    {VEXA_VideoFormat_1920x1080p_2500, VEXA_VideoFormat_1920x1080i_2500},
    {VEXA_VideoFormat_1920x1080p_5000, VEXA_VideoFormat_1920x1080i_2500},
    {VEXA_VideoFormat_1920x1080p_2997, VEXA_VideoFormat_1920x1080i_2997},
    {VEXA_VideoFormat_1920x1080p_5994, VEXA_VideoFormat_1920x1080i_2997},
    {VEXA_VideoFormat_1920x1080p_3000, VEXA_VideoFormat_1920x1080i_3000},
    {VEXA_VideoFormat_1920x1080p_6000, VEXA_VideoFormat_1920x1080i_3000},
    {VEXA_VideoFormat_2048x1080p_2500, VEXA_VideoFormat_2048x1080i_2500},
    {VEXA_VideoFormat_2048x1080p_5000, VEXA_VideoFormat_2048x1080i_2500},
    {VEXA_VideoFormat_2048x1080p_2997, VEXA_VideoFormat_2048x1080i_2997},
    {VEXA_VideoFormat_2048x1080p_5994, VEXA_VideoFormat_2048x1080i_2997},
    {VEXA_VideoFormat_2048x1080p_3000, VEXA_VideoFormat_2048x1080i_3000},
    {VEXA_VideoFormat_2048x1080p_6000, VEXA_VideoFormat_2048x1080i_3000},
};

// The same phase serves every output in the table. Both values must fit their fields, which end at
// 16383 for the horizontal phase and 2047 for the vertical one.
constexpr uint32_t kOutputHPhase = 4126;
constexpr uint32_t kOutputVPhase = 1125;

// The block counts from the first blanking line of field 1, two lines before line 1, and starts field 2 a line late.
constexpr uint32_t kLineOffset = 2;
constexpr uint32_t kField2StartOffset = kLineOffset + 1;

}  // namespace

QazStatus VexaPtoIConverterWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_PtoIConverterWidget);
}

// Looks up the row before any register is written, so a null pointer, a format that cannot be read
// or an unlisted one leaves the raster and the stored configurations as they were.
QazStatus VexaPtoIConverterWidget::SetConfiguration(const VexaVideoConfiguration* input) {
  if (input == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format = {};
  VEXA_TRY(input->GetVideoFormat(format));
  const Conversion* conversion = vexa::FindRow(kConversions, &Conversion::input, format);
  if (conversion == nullptr) return QAZ_STATUS_UNSUPPORTED;

  VEXA_TRY(WriteRaster(conversion->output));
  // Reached only after the whole raster was written. The output starts as a copy of the input, so
  // the other settings carry over and only the format is replaced.
  mOutput = mInput = *input;
  return mOutput.SetVideoFormat(conversion->output);
}

// The timing comes from the output format, not the input. The first failing step ends the method,
// and registers written before it keep their new values.
QazStatus VexaPtoIConverterWidget::WriteRaster(VexaVideoFormat format) {
  const VexaInternalTransport transport(format);
  VEXA_TRY(SetVideoPhase(kOutputHPhase, kOutputVPhase));
  VEXA_TRY(SetHorizontalCadence(0));

  uint32_t count = 0;
  VEXA_TRY(transport.GetInternalWidth(count));
  VEXA_TRY(SetHorizontalTotalClocks(count));
  VEXA_TRY(transport.GetActiveWidth(count));
  VEXA_TRY(SetHorizontalActivePixels(count));
  VEXA_TRY(transport.GetVideoHeight(count));
  VEXA_TRY(SetLinesPerFrame(count));

  // Both variables are used twice, for blanking lines and then for field starts, so each pair must
  // be sent before the next is fetched.
  uint32_t field1 = 0;
  uint32_t field2 = 0;
  VEXA_TRY(transport.GetField2BlankLineStart(field2));
  VEXA_TRY(SetField2VerticalBlankingStartLine(field2 + kField2StartOffset));
  VEXA_TRY(transport.GetField1BlankLineEnd(field1));
  VEXA_TRY(transport.GetField2BlankLineEnd(field2));
  VEXA_TRY(SetEndOfLines(field1 + kLineOffset, field2 + kLineOffset));
  // The field flag marks where a field starts: its change to low for field 1, to high for field 2.
  // Only field 2 takes the extra line.
  VEXA_TRY(transport.GetFIDTransitionLineLow(field1));
  VEXA_TRY(transport.GetFIDTransitionLineHigh(field2));
  return SetStartOfLines(field1 + kLineOffset, field2 + kField2StartOffset);
}

// Before the first successful SetConfiguration this hands out a default-constructed configuration.
QazStatus VexaPtoIConverterWidget::GetConfiguration(VexaVideoConfiguration* input) {
  return input != nullptr ? vexa::Assign(*input, mInput) : QAZ_STATUS_NULL;
}

QazStatus VexaPtoIConverterWidget::GetOutputConfiguration(VexaVideoConfiguration* output) {
  return output != nullptr ? vexa::Assign(*output, mOutput) : QAZ_STATUS_NULL;
}

QazStatus VexaPtoIConverterWidget::SetVideoPhase(uint32_t horizontal, uint32_t vertical) {
  VEXA_TRY(mBank.Write(kHPhase, horizontal));
  return mBank.Write(kVPhase, vertical);
}

QazStatus VexaPtoIConverterWidget::GetVideoPhase(uint32_t& horizontal, uint32_t& vertical) {
  VEXA_TRY(mBank.Straight().Read(kHPhase, horizontal));
  return mBank.Straight().Read(kVPhase, vertical);
}

QazStatus VexaPtoIConverterWidget::SetHorizontalCadence(uint32_t cadence) { return mBank.Write(kHCadence, cadence); }
QazStatus VexaPtoIConverterWidget::GetHorizontalCadence(uint32_t& cadence) {
  return mBank.Straight().Read(kHCadence, cadence);
}
QazStatus VexaPtoIConverterWidget::SetHorizontalTotalClocks(uint32_t clocks) {
  return mBank.Write(kTotalClocks, clocks);
}
QazStatus VexaPtoIConverterWidget::GetHorizontalTotalClocks(uint32_t& clocks) {
  return mBank.Straight().Read(kTotalClocks, clocks);
}

QazStatus VexaPtoIConverterWidget::SetHorizontalActivePixels(uint32_t pixels) {
  return mBank.Write(kActivePixels, pixels);
}

QazStatus VexaPtoIConverterWidget::GetHorizontalActivePixels(uint32_t& pixels) {
  return mBank.Straight().Read(kActivePixels, pixels);
}

QazStatus VexaPtoIConverterWidget::SetLinesPerFrame(uint32_t lines) { return mBank.Write(kLinesPerFrame, lines); }
QazStatus VexaPtoIConverterWidget::GetLinesPerFrame(uint32_t& lines) {
  return mBank.Straight().Read(kLinesPerFrame, lines);
}

QazStatus VexaPtoIConverterWidget::SetField2VerticalBlankingStartLine(uint32_t line) {
  return mBank.Write(kField2BlankStart, line);
}

QazStatus VexaPtoIConverterWidget::GetField2VerticalBlankingStartLine(uint32_t& line) {
  return mBank.Straight().Read(kField2BlankStart, line);
}

// The two lines share a register but go out as two writes, field 1 first; when that one fails,
// field 2 is not written.
QazStatus VexaPtoIConverterWidget::SetStartOfLines(uint32_t field1, uint32_t field2) {
  VEXA_TRY(mBank.Write(kField1Start, field1));
  return mBank.Write(kField2Start, field2);
}

QazStatus VexaPtoIConverterWidget::GetStartOfLines(uint32_t& field1, uint32_t& field2) {
  VEXA_TRY(mBank.Straight().Read(kField1Start, field1));
  return mBank.Straight().Read(kField2Start, field2);
}

QazStatus VexaPtoIConverterWidget::SetEndOfLines(uint32_t field1, uint32_t field2) {
  VEXA_TRY(mBank.Write(kField1End, field1));
  return mBank.Write(kField2End, field2);
}

QazStatus VexaPtoIConverterWidget::GetEndOfLines(uint32_t& field1, uint32_t& field2) {
  VEXA_TRY(mBank.Straight().Read(kField1End, field1));
  return mBank.Straight().Read(kField2End, field2);
}

QazStatus VexaPtoIConverterWidget::EnableInterlacer(bool enable) { return mBank.Write(kInterlacerEnable, enable); }

QazStatus VexaPtoIConverterWidget::GetInterlacterEnableState(bool& enable) {
  return mBank.Straight().Read(kInterlacerEnable, enable);
}

// A field added to the register header has to be added here too to appear in the index.
QazStatus VexaPtoIConverterWidget::BuildRegisterIndex() {
  Describe(kPhase, {kHPhase, kVPhase});
  Describe(kCadence, {kHCadence});
  Describe(kWidth, {kTotalClocks, kActivePixels});
  Describe(kHeight, {kLinesPerFrame});
  Describe(kBlankStart, {kField2BlankStart});
  Describe(kEndLine, {kField2End, kField1End});
  Describe(kStartLine, {kField2Start, kField1Start});
  Describe(kEnable, {kInterlacerEnable, kBlankingToggle});
  return QAZ_STATUS_SUCCESS;
}
