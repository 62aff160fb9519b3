/*
 * Drives a generator that plays line buffers as a picture within a raster of its own.
 * SetVideoConfiguration writes the raster, switches off the extra buffers, sets the blanking
 * levels and stores the configuration. A client then resets the line address and sends pixels with
 * SetLineData, and gives buffers 1 to 3 their start lines and enables. Line numbers pass through
 * mLines, which also holds the frame height and the start of field 1's blanking, so the height has
 * to be set before them.
 */
#include "vexa/widgets/pipeline/test_signal_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/widgets/pipeline/sync_gen_raster.h"
#include "vexa/widgets/pipeline/test_signal_colors.h"
#include "vexa/widgets/pipeline/test_signal_registers.h"

using namespace vexa::test_signal;
using vexa::Assign;

namespace {

// The components come in the order G, B, R or Y, Cb, Cr, so Y travels in the green bits. 64, 512,
// 512 packs to 0x04080200.
uint32_t PackPixel(uint32_t c1, uint32_t c2, uint32_t c3) { return kGreen.Pack(c1) | kBlue.Pack(c2) | kRed.Pack(c3); }

}  // namespace

// The virtual registers are bound last; SetVideoConfiguration and GetVideoConfiguration need them
// to store and load their state.
QazStatus VexaTestSignalWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_TestSignalWidget));
  BindVirtualRegisters(VEXA_Feature_TestSignalVirtual);
  return QAZ_STATUS_SUCCESS;
}

// Each step returns on failure, so the configuration is remembered only once the hardware has
// taken all of it. A failure part of the way leaves the earlier registers written.
QazStatus VexaTestSignalWidget::SetVideoConfiguration(const VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format = {};
  VEXA_TRY(configuration->GetVideoFormat(format));
  VEXA_TRY(WriteRaster(format));
  VEXA_TRY(SetVideoHCadence(vexa::sync_gen::CadenceOf(format)));
  // A zero clears the enable and both start lines at once, leaving buffer 0 as the only one in use
  // until a client enables others.
  for (const vexa::Register& control : kBufferControls) VEXA_TRY(mBank.Write(control, 0));

  // Blanking is at YCbCr levels in every colour space.
  VEXA_TRY(SetBlankData(cYUVBlack[0], cYUVBlack[1], cYUVBlack[2]));
  // The blank alpha is the luma of black, while the fill alpha is the first component of white in
  // the configuration's own colour space and range.
  VEXA_TRY(SetAlphaData(cYUVBlack[0], PaletteOf(*configuration).white[0]));

  // The member is updated first because StoreState is handed its address, not that of the
  // argument.
  mConfiguration = *configuration;
  return StoreState(&mConfiguration, kConfiguration);
}

// Copies the raster of a format into the timing registers through the public setters. The sizes
// are all fetched before the first write, so a format without them changes nothing.
QazStatus VexaTestSignalWidget::WriteRaster(VexaVideoFormat format) {
  const VexaInternalTransport transport(format);
  uint32_t lines = 0;
  uint32_t clocks = 0;
  uint32_t pixels = 0;
  VEXA_TRY(transport.GetVideoHeight(lines));
  VEXA_TRY(transport.GetInternalWidth(clocks));
  VEXA_TRY(transport.GetActiveWidth(pixels));
  const bool progressive = transport.IsProgressive();
  // The height goes first because SetVideoHeight also records it in mLines, through which the line
  // numbers below are written.
  VEXA_TRY(SetVideoHeight(lines));
  VEXA_TRY(SetVideoWidth(clocks));
  VEXA_TRY(SetActiveWidth(pixels));
  VEXA_TRY(SetProgressive(progressive));

  // A progressive raster repeats each line of field 1 for field 2.
  uint32_t line = 0;
  VEXA_TRY(transport.GetField1BlankLineStart(line));
  VEXA_TRY(SetField1BlankLineStart(line));
  // When progressive, line still holds field 1's value and is written again: a blanking start of
  // 1122 serves both fields. The variable must therefore not be reset between the two writes.
  if (!progressive) VEXA_TRY(transport.GetField2BlankLineStart(line));
  VEXA_TRY(SetField2BlankLineStart(line));

  VEXA_TRY(transport.GetField1BlankLineEnd(line));
  VEXA_TRY(SetField1BlankLineEnd(line));
  if (!progressive) VEXA_TRY(transport.GetField2BlankLineEnd(line));
  VEXA_TRY(SetField2BlankLineEnd(line));

  // The low transition is fetched first because it is the one a progressive raster uses for both.
  VEXA_TRY(transport.GetFIDTransitionLineLow(line));
  VEXA_TRY(SetFIDTransitionLineLow(line));
  if (!progressive) VEXA_TRY(transport.GetFIDTransitionLineHigh(line));
  return SetFIDTransitionLineHigh(line);
}

// Loads the stored state into mConfiguration before copying it out, so the caller's object is left
// alone if loading fails.
QazStatus VexaTestSignalWidget::GetVideoConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY(LoadState(&mConfiguration, kConfiguration));
  return Assign(*configuration, mConfiguration);
}

QazStatus VexaTestSignalWidget::GetNumHWBuffers(uint32_t& count) { return mBank.Read(kNumBuffers, count); }

// The hardware reports address bits; the highest address plus one is the size, so 11 bits mean
// 2047 + 1 = 2048 pixels. The output is not touched when the read fails.
QazStatus VexaTestSignalWidget::GetHWBufferSize(uint32_t& pixels) {
  uint32_t addressBits = 0;
  const QazStatus status = mBank.Read(kHActiveBits, addressBits);
  if (QazFailed(status)) return status;
  pixels = vexa::LowBits(addressBits) + 1;
  return status;
}

QazStatus VexaTestSignalWidget::SetBlankEnable(bool blank) { return mBank.Write(kBlankOut, blank); }
QazStatus VexaTestSignalWidget::GetBlankEnable(bool& blank) { return mBank.Read(kBlankOut, blank); }
QazStatus VexaTestSignalWidget::SetLineBuffer(uint32_t buffer) { return mBank.Write(kBufferSelect, buffer); }
QazStatus VexaTestSignalWidget::GetLineBuffer(uint32_t& buffer) { return mBank.Read(kBufferSelect, buffer); }

// Buffer 1 is at index 0 of the table, so buffer 2 gives index 1 and offset 6. Buffer 0 is
// refused, having no such register. The table has three rows, so cMaxNumTestPattBuffers must not
// exceed 4.
QazStatus VexaTestSignalWidget::GetLineBufferControlRegister(uint32_t buffer, uint32_t& offset) {
  if (buffer == 0 || buffer >= cMaxNumTestPattBuffers) return QAZ_STATUS_FAIL;
  return Assign(offset, kBufferControls[buffer - 1].offset);
}

QazStatus VexaTestSignalWidget::SetLineBufferEnable(uint32_t buffer, bool enable) {
  // Buffer 0 cannot be switched, so even a request to disable it succeeds and writes nothing;
  // GetLineBufferEnable then still answers true.
  if (buffer == 0) return QAZ_STATUS_SUCCESS;
  uint32_t control = 0;
  VEXA_TRY(GetLineBufferControlRegister(buffer, control));
  // The field is defined at offset 0, and moving it by the control offset lands it in this
  // buffer's register.
  return mBank.Write(kBufferEnable.Moved(control), enable);
}

QazStatus VexaTestSignalWidget::GetLineBufferEnable(uint32_t buffer, bool& enable) {
  if (buffer == 0) return Assign(enable, true);
  uint32_t control = 0;
  VEXA_TRY(GetLineBufferControlRegister(buffer, control));
  return mBank.Read(kBufferEnable.Moved(control), enable);
}

QazStatus VexaTestSignalWidget::SetLineBufferStartLine(uint32_t buffer, uint32_t field1Line, uint32_t field2Line) {
  if (buffer == 0) return QAZ_STATUS_SUCCESS;
  uint32_t control = 0;
  VEXA_TRY(GetLineBufferControlRegister(buffer, control));
  // Here the whole bank is moved instead of each field, so both fields at offset 0 reach the
  // buffer's control register.
  const vexa::RegisterBank buffers = mBank.Moved(control);
  VEXA_TRY(buffers.Write(kField1StartLine, field1Line));
  return buffers.Write(kField2StartLine, field2Line);
}

// Reads into locals so that the caller gets both lines or, on a failure, neither. Buffer 0 has no
// start lines and gives 0 and 0 with success.
QazStatus VexaTestSignalWidget::GetLineBufferStartLine(uint32_t buffer, uint32_t& field1Line, uint32_t& field2Line) {
  uint32_t first = 0;
  uint32_t second = 0;
  QazStatus status = QAZ_STATUS_SUCCESS;
  if (buffer != 0) {
    uint32_t control = 0;
    VEXA_TRY(GetLineBufferControlRegister(buffer, control));
    VEXA_TRY(mBank.Read(kField1StartLine.Moved(control), first));
    status = mBank.Read(kField2StartLine.Moved(control), second);
    if (QazFailed(status)) return status;
  }
  field1Line = first;
  field2Line = second;
  // Passes on the status of the second read, which can be something other than plain success
  // without being a failure.
  return status;
}

// Clears the pixel count along with the hardware's write address so that both start from the
// beginning of the buffer. The count is cleared even if the write then fails.
QazStatus VexaTestSignalWidget::ResetLineAddress() {
  mPixelCount = 0;
  return mBank.Write(kAddressReset, true);
}

// Pixel and write enable go out as one whole-register write; setting the components field by field
// would show the hardware half-made pixels.
QazStatus VexaTestSignalWidget::SetLineData(uint32_t c1, uint32_t c2, uint32_t c3) {
  return mBank.Write(kLineData, kWriteEnable.Mask() | PackPixel(c1, c2, c3));
}

// Takes the packing of SetLineData but no write enable, since this is a plain register and not a
// port into a buffer.
QazStatus VexaTestSignalWidget::SetBlankData(uint32_t c1, uint32_t c2, uint32_t c3) {
  return mBank.Write(kColorBlank, PackPixel(c1, c2, c3));
}

// Both alphas are replaced together, so a caller that wants to change one must pass the other
// again.
QazStatus VexaTestSignalWidget::SetAlphaData(uint32_t blank, uint32_t fill) {
  return mBank.Write(kAlpha, kFillAlpha.Pack(fill) | kBlankAlpha.Pack(blank));
}

QazStatus VexaTestSignalWidget::SetVideoHeight(uint32_t lines) {
  // The copy in mLines is what WriteLine and ReadLine work with, so the height must be set through
  // here whenever the raster changes.
  mLines.totalLines = lines;
  return mBank.Write(kTotalHeight, lines);
}

QazStatus VexaTestSignalWidget::GetVideoHeight(uint32_t& lines) { return mBank.Read(kTotalHeight, lines); }
QazStatus VexaTestSignalWidget::SetVideoWidth(uint32_t clocks) { return mBank.Write(kTotalWidth, clocks); }
QazStatus VexaTestSignalWidget::GetVideoWidth(uint32_t& clocks) { return mBank.Read(kTotalWidth, clocks); }
QazStatus VexaTestSignalWidget::SetProgressive(bool progressive) { return mBank.Write(kProgressive, progressive); }
QazStatus VexaTestSignalWidget::GetProgressive(bool& progressive) {
  // Any status that is not a failure becomes plain success here, whereas the neighbouring getters
  // pass it on as it is.
  return vexa::SuccessUnlessFailed(mBank.Read(kProgressive, progressive));
}
QazStatus VexaTestSignalWidget::SetActiveWidth(uint32_t pixels) { return mBank.Write(kActiveWidth, pixels); }
QazStatus VexaTestSignalWidget::GetActiveWidth(uint32_t& pixels) { return mBank.Read(kActiveWidth, pixels); }
QazStatus VexaTestSignalWidget::SetVideoHCadence(uint32_t cadence) { return mBank.Write(kHCadence, cadence); }
QazStatus VexaTestSignalWidget::GetVideoHCadence(uint32_t& cadence) { return mBank.Read(kHCadence, cadence); }
QazStatus VexaTestSignalWidget::SetVideoTimingVPhase(uint32_t phase) { return mBank.Write(kVPhase, phase); }
QazStatus VexaTestSignalWidget::GetVideoTimingVPhase(uint32_t& phase) { return mBank.Read(kVPhase, phase); }
QazStatus VexaTestSignalWidget::SetVideoTimingHPhase(uint32_t phase) { return mBank.Write(kHPhase, phase); }
QazStatus VexaTestSignalWidget::GetVideoTimingHPhase(uint32_t& phase) { return mBank.Read(kHPhase, phase); }

// The setters of the five line fields meet here, so that the line numbers are all handled by
// mLines with the same frame height. ReadLine is its counterpart.
QazStatus VexaTestSignalWidget::WriteLine(const vexa::Field& field, uint32_t line) {
  return mLines.Write(mBank, field, line);
}

QazStatus VexaTestSignalWidget::ReadLine(const vexa::Field& field, uint32_t& line) {
  return mLines.Read(mBank, field, line);
}

// No register holds this line, so it is only remembered in mLines and reaches no hardware by this
// call.
QazStatus VexaTestSignalWidget::SetField1BlankLineStart(uint32_t line) { return Assign(mLines.field1BlankStart, line); }
// Answers from memory with the last line set on this object; it does not read the device.
QazStatus VexaTestSignalWidget::GetField1BlankLineStart(uint32_t& line) {
  return Assign(line, mLines.field1BlankStart);
}
QazStatus VexaTestSignalWidget::SetField2BlankLineStart(uint32_t line) { return WriteLine(kField2BlankStart, line); }
QazStatus VexaTestSignalWidget::GetField2BlankLineStart(uint32_t& line) { return ReadLine(kField2BlankStart, line); }
QazStatus VexaTestSignalWidget::SetField1BlankLineEnd(uint32_t line) { return WriteLine(kField1BlankEnd, line); }
QazStatus VexaTestSignalWidget::GetField1BlankLineEnd(uint32_t& line) { return ReadLine(kField1BlankEnd, line); }
QazStatus VexaTestSignalWidget::SetField2BlankLineEnd(uint32_t line) { return WriteLine(kField2BlankEnd, line); }
QazStatus VexaTestSignalWidget::GetField2BlankLineEnd(uint32_t& line) { return ReadLine(kField2BlankEnd, line); }
QazStatus VexaTestSignalWidget::SetFIDTransitionLineLow(uint32_t line) { return WriteLine(kFidLow, line); }
QazStatus VexaTestSignalWidget::GetFIDTransitionLineLow(uint32_t& line) { return ReadLine(kFidLow, line); }
QazStatus VexaTestSignalWidget::SetFIDTransitionLineHigh(uint32_t line) { return WriteLine(kFidHigh, line); }
QazStatus VexaTestSignalWidget::GetFIDTransitionLineHigh(uint32_t& line) { return ReadLine(kFidHigh, line); }

// Registers are described with the fields they hold, and additions to the registers header must be
// repeated here. The configuration register is listed without fields, as it stands for a stored
// object.
QazStatus VexaTestSignalWidget::BuildRegisterIndex() {
  Describe(kHardwareStatus, {kNumBuffers, kHActiveBits, kHTotalBits, kVTotalBits});
  Describe(kConfig, {kBlankOut, kBufferSelect, kAddressReset});
  Describe(kLineData, {kRed, kBlue, kGreen, kWriteEnable});
  // The blank colour borrows the component fields of kLineData because its layout is the same,
  // leaving out the write enable.
  Describe(kColorBlank, {kRed, kBlue, kGreen});
  Describe(kAlpha, {kBlankAlpha, kFillAlpha});
  // The three control registers are alike, so one set of unplaced fields describes each of them.
  for (const vexa::Register& control : kBufferControls) {
    Describe(control, {kField1StartLine, kField2StartLine, kBufferEnable});
  }
  Describe(kPhase, {kHPhase, kVPhase});
  Describe(kTimingMode, {kProgressive, kHCadence});
  Describe(kHParams, {kTotalWidth, kActiveWidth});
  Describe(kVParams, {kTotalHeight});
  Describe(kBlankStart, {kField2BlankStart});
  Describe(kBlankEnd, {kField2BlankEnd, kField1BlankEnd});
  Describe(kFieldId, {kFidHigh, kFidLow});
  Describe(kConfiguration);
  return QAZ_STATUS_SUCCESS;
}
