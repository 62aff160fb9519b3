#include "vexa/widgets/anc/anc_inserter_base_widget.h"

#include "vexa/common/table.h"
#include "vexa/widgets/anc/anc_inserter_registers.h"
#include "vexa/widgets/anc/line_window.h"
#include "vexa/widgets/anc/raster.h"

using namespace vexa::anc;
using namespace vexa::anc::inserter;
using vexa::Field;
using vexa::Register;
using vexa::RegisterBank;
using vexa::RowAt;

namespace {

using Widget = VexaAncInserterBaseWidget;

constexpr Field kPayloadBytes[] = {kPayloadByte1, kPayloadByte2, kPayloadByte3, kPayloadByte4};

// By VexaAncInsertField.
constexpr LineWindow<Widget> kBlankingWindows[] = {
    {&Widget::GetCBlankStartField1Line, &Widget::GetCBlankField1Lines, &Widget::SetCBlankField1Lines},
    {&Widget::GetCBlankStartField2Line, &Widget::GetCBlankField2Lines, &Widget::SetCBlankField2Lines},
};

// Both outputs only once both reads gave success itself.
QazStatus ReadInsertion(const vexa::RegisterBank& bank, const Field& count, const Register& address,
                        uint32_t& byteCount, uint32_t& startAddress) {
  uint32_t bytes = 0;
  uint32_t start = 0;
  VEXA_TRY_EXACT(bank.Exact().Read(count, bytes));
  VEXA_TRY_EXACT(bank.Exact().Read(address, start));
  byteCount = bytes;
  startAddress = start;
  return QAZ_STATUS_SUCCESS;
}

}  // namespace

QazStatus VexaAncInserterBaseWidget::InitializeHardware() {
  return mBank.Exact().WriteEach({{kMemReadOff, true},
                                  {kPayloadInF1, false},
                                  {kPayloadInF2, false},
                                  {kHancY, true},
                                  {kVancY, true},
                                  {kHancC, true},
                                  {kVancC, true}});
}

QazStatus VexaAncInserterBaseWidget::CheckRaster(const Raster& raster) {
  if (!raster.HasStandard()) return QAZ_STATUS_BAD_PARAM;
  return raster.totalWidth == 0 ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncInserterBaseWidget::WriteRaster(const RegisterBank& bank, const Raster& raster) {
  if (const QazStatus status = bank.WriteEach({{kHancFrontPorch, raster.hancFrontPorch},
                                               {kVancFrontPorch, 0},
                                               {kActiveStartF1, raster.field1.firstActive},
                                               {kActiveStartF2, raster.field2.firstActive},
                                               {kActiveWidth, raster.activeWidth},
                                               {kTotalWidth, raster.totalWidth},
                                               {kTotalLines, raster.totalLines}});
      !bank.Accepts(status)) {
    return status;
  }
  if (const QazStatus status = bank.WriteTogether({{kFidHigh, raster.fidHigh}, {kFidLow, raster.fidLow}});
      !bank.Accepts(status)) {
    return status;
  }
  return bank.Write(kProgressive, raster.progressive);
}

QazStatus VexaAncInserterBaseWidget::WritePayloadLines(const RegisterBank& bank, const Raster& raster) {
  if (const QazStatus status = bank.WriteTogether(
          {{kPayloadLineF1, raster.payloadLines.field1}, {kPayloadLineF2, raster.payloadLines.field2}});
      !bank.Accepts(status)) {
    return status;
  }
  return bank.WriteTogether(
      {{kPayloadInY, true}, {kPayloadInC, raster.payloadInChroma}, {kPayloadInF1, true}, {kPayloadInF2, true}});
}

QazStatus VexaAncInserterBaseWidget::ClearChromaWindows(const Raster& raster) {
  VEXA_TRY(SetCBlankStartField1Line(raster.field1.first));
  VEXA_TRY(SetCBlankStartField2Line(raster.field2.first));
  VEXA_TRY(SetCBlankField1Lines(0));
  return vexa::SuccessUnlessFailed(SetCBlankField2Lines(0));
}

QazStatus VexaAncInserterBaseWidget::SetupMemInsertion(uint32_t field1ByteCount, uint32_t field1StartAddress,
                                                       uint32_t field2ByteCount, uint32_t field2StartAddress) {
  VEXA_TRY_EXACT(SetField1MemInsertion(field1ByteCount, field1StartAddress));
  return SetField2MemInsertion(field2ByteCount, field2StartAddress);
}

QazStatus VexaAncInserterBaseWidget::SetField1MemInsertion(uint32_t byteCount, uint32_t startAddress) {
  return mBank.Exact().WriteEach({{kBytesF1, byteCount}, {kAddressF1, startAddress}});
}
QazStatus VexaAncInserterBaseWidget::GetField1MemInsertion(uint32_t& byteCount, uint32_t& startAddress) {
  return ReadInsertion(mBank, kBytesF1, kAddressF1, byteCount, startAddress);
}
QazStatus VexaAncInserterBaseWidget::SetField2MemInsertion(uint32_t byteCount, uint32_t startAddress) {
  return mBank.Exact().WriteEach({{kBytesF2, byteCount}, {kAddressF2, startAddress}});
}
QazStatus VexaAncInserterBaseWidget::GetField2MemInsertion(uint32_t& byteCount, uint32_t& startAddress) {
  return ReadInsertion(mBank, kBytesF2, kAddressF2, byteCount, startAddress);
}

QazStatus VexaAncInserterBaseWidget::SetMemInsertionEnable(bool enable) { return mBank.Write(kMemReadOff, !enable); }
QazStatus VexaAncInserterBaseWidget::GetMemInsertionEnable(bool& enable) {
  bool off = false;
  const QazStatus status = mBank.Read(kMemReadOff, off);
  if (QazSucceeded(status)) enable = !off;
  return status;
}

QazStatus VexaAncInserterBaseWidget::SetHancYEnable(bool enable) { return mBank.Write(kHancY, enable); }
QazStatus VexaAncInserterBaseWidget::GetHancYEnable(bool& enable) { return mBank.Read(kHancY, enable); }
QazStatus VexaAncInserterBaseWidget::SetVancYEnable(bool enable) { return mBank.Write(kVancY, enable); }
QazStatus VexaAncInserterBaseWidget::GetVancYEnable(bool& enable) { return mBank.Read(kVancY, enable); }
QazStatus VexaAncInserterBaseWidget::SetHancCEnable(bool enable) { return mBank.Write(kHancC, enable); }
QazStatus VexaAncInserterBaseWidget::GetHancCEnable(bool& enable) { return mBank.Read(kHancC, enable); }
QazStatus VexaAncInserterBaseWidget::SetVancCEnable(bool enable) { return mBank.Write(kVancC, enable); }
QazStatus VexaAncInserterBaseWidget::GetVancCEnable(bool& enable) { return mBank.Read(kVancC, enable); }

QazStatus VexaAncInserterBaseWidget::SetProgressiveMode(bool progressive) {
  return mBank.Write(kProgressive, progressive);
}
QazStatus VexaAncInserterBaseWidget::GetProgressiveMode(bool& progressive) {
  return mBank.Read(kProgressive, progressive);
}
QazStatus VexaAncInserterBaseWidget::SetHancFrontPorch(uint32_t porch) { return mBank.Write(kHancFrontPorch, porch); }
QazStatus VexaAncInserterBaseWidget::GetHancFrontPorch(uint32_t& porch) {
  return mBank.Straight().Read(kHancFrontPorch, porch);
}
QazStatus VexaAncInserterBaseWidget::SetVancFrontPorch(uint32_t porch) { return mBank.Write(kVancFrontPorch, porch); }
QazStatus VexaAncInserterBaseWidget::GetVancFrontPorch(uint32_t& porch) {
  return mBank.Straight().Read(kVancFrontPorch, porch);
}
QazStatus VexaAncInserterBaseWidget::SetField1ActiveStart(uint32_t line) { return mBank.Write(kActiveStartF1, line); }
QazStatus VexaAncInserterBaseWidget::GetField1ActiveStart(uint32_t& line) {
  return mBank.Straight().Read(kActiveStartF1, line);
}
QazStatus VexaAncInserterBaseWidget::SetField2ActiveStart(uint32_t line) { return mBank.Write(kActiveStartF2, line); }
QazStatus VexaAncInserterBaseWidget::GetField2ActiveStart(uint32_t& line) {
  return mBank.Straight().Read(kActiveStartF2, line);
}
QazStatus VexaAncInserterBaseWidget::SetActiveH(uint32_t samples) { return mBank.Write(kActiveWidth, samples); }
QazStatus VexaAncInserterBaseWidget::GetActiveH(uint32_t& samples) {
  return mBank.Straight().Read(kActiveWidth, samples);
}
QazStatus VexaAncInserterBaseWidget::SetTotalH(uint32_t samples) { return mBank.Write(kTotalWidth, samples); }
QazStatus VexaAncInserterBaseWidget::GetTotalH(uint32_t& samples) {
  return mBank.Straight().Read(kTotalWidth, samples);
}
QazStatus VexaAncInserterBaseWidget::SetTotalLines(uint32_t lines) { return mBank.Write(kTotalLines, lines); }
QazStatus VexaAncInserterBaseWidget::GetTotalLines(uint32_t& lines) {
  return mBank.Straight().Read(kTotalLines, lines);
}
QazStatus VexaAncInserterBaseWidget::SetFieldIDHighLine(uint32_t line) { return mBank.Write(kFidHigh, line); }
QazStatus VexaAncInserterBaseWidget::GetFieldIDHighLine(uint32_t& line) {
  return mBank.Straight().Read(kFidHigh, line);
}
QazStatus VexaAncInserterBaseWidget::SetFieldIDLowLine(uint32_t line) { return mBank.Write(kFidLow, line); }
QazStatus VexaAncInserterBaseWidget::GetFieldIDLowLine(uint32_t& line) { return mBank.Straight().Read(kFidLow, line); }

QazStatus VexaAncInserterBaseWidget::SetPayloadIDYEnable(bool enable) { return mBank.Write(kPayloadInY, enable); }
QazStatus VexaAncInserterBaseWidget::GetPayloadIDYEnable(bool& enable) { return mBank.Read(kPayloadInY, enable); }
QazStatus VexaAncInserterBaseWidget::SetPayloadIDCEnable(bool enable) { return mBank.Write(kPayloadInC, enable); }
QazStatus VexaAncInserterBaseWidget::GetPayloadIDCEnable(bool& enable) { return mBank.Read(kPayloadInC, enable); }
QazStatus VexaAncInserterBaseWidget::SetPayloadIDField1Enable(bool enable) { return mBank.Write(kPayloadInF1, enable); }
QazStatus VexaAncInserterBaseWidget::GetPayloadIDField1Enable(bool& enable) { return mBank.Read(kPayloadInF1, enable); }
QazStatus VexaAncInserterBaseWidget::SetPayloadIDField2Enable(bool enable) { return mBank.Write(kPayloadInF2, enable); }
QazStatus VexaAncInserterBaseWidget::GetPayloadIDField2Enable(bool& enable) { return mBank.Read(kPayloadInF2, enable); }
QazStatus VexaAncInserterBaseWidget::SetPayloadIDField1Line(uint32_t line) { return mBank.Write(kPayloadLineF1, line); }
QazStatus VexaAncInserterBaseWidget::GetPayloadIDField1Line(uint32_t& line) {
  return mBank.Straight().Read(kPayloadLineF1, line);
}
QazStatus VexaAncInserterBaseWidget::SetPayloadIDField2Line(uint32_t line) { return mBank.Write(kPayloadLineF2, line); }
QazStatus VexaAncInserterBaseWidget::GetPayloadIDField2Line(uint32_t& line) {
  return mBank.Straight().Read(kPayloadLineF2, line);
}

QazStatus VexaAncInserterBaseWidget::SetPayloadIDByte(uint8_t number, uint8_t value) {
  const Field* byte = RowAt(kPayloadBytes, number - 1);
  return byte ? mBank.Write(*byte, value) : QAZ_STATUS_RANGE;
}

QazStatus VexaAncInserterBaseWidget::GetPayloadIDByte(uint8_t number, uint8_t& value) {
  const Field* byte = RowAt(kPayloadBytes, number - 1);
  return byte ? mBank.Read(*byte, value) : QAZ_STATUS_RANGE;
}

QazStatus VexaAncInserterBaseWidget::SetCBlankStartField1Line(uint32_t line) {
  return mBank.Write(kBlankStartF1, line);
}
QazStatus VexaAncInserterBaseWidget::GetCBlankStartField1Line(uint32_t& line) {
  return mBank.Straight().Read(kBlankStartF1, line);
}
QazStatus VexaAncInserterBaseWidget::SetCBlankStartField2Line(uint32_t line) {
  return mBank.Write(kBlankStartF2, line);
}
QazStatus VexaAncInserterBaseWidget::GetCBlankStartField2Line(uint32_t& line) {
  return mBank.Straight().Read(kBlankStartF2, line);
}
QazStatus VexaAncInserterBaseWidget::SetCBlankField1Lines(uint32_t lines) { return mBank.Write(kBlankLinesF1, lines); }
QazStatus VexaAncInserterBaseWidget::GetCBlankField1Lines(uint32_t& lines) {
  return mBank.Straight().Read(kBlankLinesF1, lines);
}
QazStatus VexaAncInserterBaseWidget::SetCBlankField2Lines(uint32_t lines) { return mBank.Write(kBlankLinesF2, lines); }
QazStatus VexaAncInserterBaseWidget::GetCBlankField2Lines(uint32_t& lines) {
  return mBank.Straight().Read(kBlankLinesF2, lines);
}

QazStatus VexaAncInserterBaseWidget::SetChromaBlankingLines(VexaAncInsertField field, uint32_t firstLine,
                                                            uint32_t lastLine) {
  return EditLines(*this, &Widget::MakeChromaBlankingEnables, kBlankingWindows, LineEdit::kReplace, field, firstLine,
                   lastLine);
}

QazStatus VexaAncInserterBaseWidget::AddChromaBlankingLines(VexaAncInsertField field, uint32_t firstLine,
                                                            uint32_t lastLine) {
  return EditLines(*this, &Widget::MakeChromaBlankingEnables, kBlankingWindows, LineEdit::kAdd, field, firstLine,
                   lastLine);
}

QazStatus VexaAncInserterBaseWidget::RemoveChromaBlankingLines(VexaAncInsertField field, uint32_t firstLine,
                                                               uint32_t lastLine) {
  return EditLines(*this, &Widget::MakeChromaBlankingEnables, kBlankingWindows, LineEdit::kRemove, field, firstLine,
                   lastLine);
}

uint32_t VexaAncInserterBaseWidget::MakeChromaBlankingEnables(VexaAncInsertField field, uint32_t firstLine,
                                                              uint32_t lastLine) {
  return MaskOfLines(*this, RowAt(kBlankingWindows, field), firstLine, lastLine);
}

QazStatus VexaAncInserterBaseWidget::BuildRegisterIndex() {
  Describe(kAncBytes, {kBytesF1, kBytesF2});
  Describe(kControl, {kHancY, kVancY, kHancC, kVancC, kPayloadInY, kPayloadInC, kPayloadInF1, kPayloadInF2,
                      kProgressive, kMemReadOff});
  Describe(kAddressF1);
  Describe(kAddressF2);
  Describe(kFrontPorch, {kHancFrontPorch, kVancFrontPorch});
  Describe(kActiveStart, {kActiveStartF1, kActiveStartF2});
  Describe(kLineLength, {kActiveWidth, kTotalWidth});
  Describe(kFrameLines, {kTotalLines});
  Describe(kFidLines, {kFidHigh, kFidLow});
  Describe(kPayloadLines, {kPayloadLineF1, kPayloadLineF2});
  Describe(kPayload,
           {kPayloadByte1, kPayloadRate, kPayloadPictureScan, kPayloadTransportScan, kPayloadSampling, kPayloadAspect,
            kPayloadBitDepth, kPayloadChannelOf8, kPayloadChannelOf4, kPayloadByte2, kPayloadByte3, kPayloadByte4});
  Describe(kBlankStart, {kBlankStartF1, kBlankStartF2});
  Describe(kBlankF1, {kBlankLinesF1});
  Describe(kBlankF2, {kBlankLinesF2});
  Describe(kSoftwareStatus1);
  Describe(kSoftwareStatus2);
  Describe(kSoftwareDebug);
  Describe(kInput.reg, {kInput.source});
  for (const Register& reg : kStateRegisters) Describe(reg);
  return QAZ_STATUS_SUCCESS;
}
