#include "vexa/widgets/anc/anc_extractor_base_widget.h"

#include <algorithm>
#include <array>

#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/widgets/anc/anc_extractor_registers.h"
#include "vexa/widgets/anc/line_window.h"
#include "vexa/widgets/anc/raster.h"

using namespace vexa::anc;
using namespace vexa::anc::extractor;
using vexa::Register;
using vexa::RegisterBank;
using vexa::RowAt;

namespace {

using Widget = VexaAncExtractorBaseWidget;
using IgnoreList = std::array<uint8_t, Widget::kIgnoreListSize>;
static_assert(std::size(kPacketIgnore) * kDIDsPerRegister == Widget::kIgnoreListSize);

// SMPTE ST 272: the data, extended data and control packets.
constexpr IgnoreList sdAudioDIDs = {0xFF, 0xFD, 0xFB, 0xF9, 0xFE, 0xFC, 0xFA, 0xF8, 0xEF, 0xEE, 0xED, 0xEC};
// SMPTE ST 299-1 and 299-2: the data and control packets of groups 1 to 4 and 5 to 8.
constexpr IgnoreList hdAudioDIDs = {0xE7, 0xE6, 0xE5, 0xE4, 0xE3, 0xE2, 0xE1, 0xE0,
                                    0xA7, 0xA6, 0xA5, 0xA4, 0xA3, 0xA2, 0xA1, 0xA0};

constexpr uint32_t kFirstAnalogLine = 2;

// By VexaAncExtractAnalogChannel.
constexpr LineWindow<Widget> kAnalogWindows[] = {
    {&Widget::GetAnalogStartLineField1, &Widget::GetAnalogYCaptureField1, &Widget::SetAnalogYCaptureField1},
    {&Widget::GetAnalogStartLineField1, &Widget::GetAnalogCCaptureField1, &Widget::SetAnalogCCaptureField1},
    {&Widget::GetAnalogStartLineField2, &Widget::GetAnalogYCaptureField2, &Widget::SetAnalogYCaptureField2},
    {&Widget::GetAnalogStartLineField2, &Widget::GetAnalogCCaptureField2, &Widget::SetAnalogCCaptureField2},
};

QazStatus CopyList(const IgnoreList& list, uint8_t* dids) {
  if (dids == nullptr) return QAZ_STATUS_NULL;
  std::ranges::copy(list, dids);
  return QAZ_STATUS_SUCCESS;
}

QazStatus WriteBuffer(const RegisterBank& bank, const BufferRegisters& buffer, uint32_t size, uint32_t start) {
  return bank.WriteEach({{buffer.start, start}, {buffer.end, start + size - 1}});
}

QazStatus ReadBuffer(const RegisterBank& bank, const BufferRegisters& buffer, uint32_t& size, uint32_t& start) {
  uint32_t end = 0;
  VEXA_TRY(bank.Straight().Read(buffer.start, start));
  VEXA_TRY(bank.Read(buffer.end, end));
  return vexa::Assign(size, start > end ? 0 : end - start + 1);
}

QazStatus ReadByteCount(const RegisterBank& bank, const Register& count, uint32_t& bytes, bool& overflow) {
  return bank.ReadTogether(count, vexa::FieldRead{kBytes, bytes}, vexa::FieldRead{kOverflow, overflow});
}

}  // namespace

QazStatus VexaAncExtractorBaseWidget::WriteRaster(const Raster& raster) {
  const RegisterBank exact = mBank.Exact();
  VEXA_TRY_EXACT(exact.WriteTogether(
      {{kBlankingAfterF1, raster.field1.blankingAfter}, {kBlankingAfterF2, raster.field2.blankingAfter}}));
  VEXA_TRY_EXACT(exact.Write(kTotalLines, raster.totalLines));
  VEXA_TRY_EXACT(exact.WriteTogether({{kFidHigh, raster.fidHigh}, {kFidLow, raster.fidLow}}));
  VEXA_TRY_EXACT(exact.Write(kProgressive, raster.progressive));
  VEXA_TRY_EXACT(SetCutoffLineField1(raster.field1.lastActive));
  return SetCutoffLineField2(raster.field2.lastActive);
}

QazStatus VexaAncExtractorBaseWidget::ClearAnalogWindows(const Raster& raster) {
  VEXA_TRY(SetAnalogStartLineField1(std::max(raster.field1.first, kFirstAnalogLine)));
  VEXA_TRY(SetAnalogStartLineField2(std::max(raster.field2.first, kFirstAnalogLine)));
  VEXA_TRY(SetAnalogYCaptureField1(0));
  VEXA_TRY(SetAnalogYCaptureField2(0));
  VEXA_TRY(SetAnalogCCaptureField1(0));
  VEXA_TRY(SetAnalogCCaptureField2(0));
  return vexa::SuccessUnlessFailed(SetActiveLength(raster.activeWidth));
}

QazStatus VexaAncExtractorBaseWidget::SetHancYEnable(bool enable) { return mBank.Write(kHancY, enable); }
QazStatus VexaAncExtractorBaseWidget::GetHancYEnable(bool& enable) { return mBank.Read(kHancY, enable); }
QazStatus VexaAncExtractorBaseWidget::SetVancYEnable(bool enable) { return mBank.Write(kVancY, enable); }
QazStatus VexaAncExtractorBaseWidget::GetVancYEnable(bool& enable) { return mBank.Read(kVancY, enable); }
QazStatus VexaAncExtractorBaseWidget::SetHancCEnable(bool enable) { return mBank.Write(kHancC, enable); }
QazStatus VexaAncExtractorBaseWidget::GetHancCEnable(bool& enable) { return mBank.Read(kHancC, enable); }
QazStatus VexaAncExtractorBaseWidget::SetVancCEnable(bool enable) { return mBank.Write(kVancC, enable); }
QazStatus VexaAncExtractorBaseWidget::GetVancCEnable(bool& enable) { return mBank.Read(kVancC, enable); }

QazStatus VexaAncExtractorBaseWidget::SetProgressiveMode(bool progressive) {
  return mBank.Write(kProgressive, progressive);
}
QazStatus VexaAncExtractorBaseWidget::GetProgressiveMode(bool& progressive) {
  return mBank.Read(kProgressive, progressive);
}
QazStatus VexaAncExtractorBaseWidget::SetCutoffLineField1(uint32_t line) { return mBank.Write(kCutoffF1, line); }
QazStatus VexaAncExtractorBaseWidget::GetCutoffLineField1(uint32_t& line) { return mBank.Read(kCutoffF1, line); }
QazStatus VexaAncExtractorBaseWidget::SetCutoffLineField2(uint32_t line) { return mBank.Write(kCutoffF2, line); }
QazStatus VexaAncExtractorBaseWidget::GetCutoffLineField2(uint32_t& line) { return mBank.Read(kCutoffF2, line); }
QazStatus VexaAncExtractorBaseWidget::SetActiveLength(uint32_t samples) { return mBank.Write(kActiveLength, samples); }
QazStatus VexaAncExtractorBaseWidget::GetActiveLength(uint32_t& samples) { return mBank.Read(kActiveLength, samples); }

QazStatus VexaAncExtractorBaseWidget::SetAnalogStartLineField1(uint32_t line) {
  return line < kFirstAnalogLine ? QAZ_STATUS_RANGE : mBank.Write(kAnalogStartF1, line);
}
QazStatus VexaAncExtractorBaseWidget::GetAnalogStartLineField1(uint32_t& line) {
  return mBank.Read(kAnalogStartF1, line);
}
QazStatus VexaAncExtractorBaseWidget::SetAnalogStartLineField2(uint32_t line) {
  return line < kFirstAnalogLine ? QAZ_STATUS_RANGE : mBank.Write(kAnalogStartF2, line);
}
QazStatus VexaAncExtractorBaseWidget::GetAnalogStartLineField2(uint32_t& line) {
  return mBank.Read(kAnalogStartF2, line);
}

QazStatus VexaAncExtractorBaseWidget::SetAnalogYCaptureField1(uint32_t lines) { return mBank.Write(kAnalogYF1, lines); }
QazStatus VexaAncExtractorBaseWidget::GetAnalogYCaptureField1(uint32_t& lines) { return mBank.Read(kAnalogYF1, lines); }
QazStatus VexaAncExtractorBaseWidget::SetAnalogCCaptureField1(uint32_t lines) { return mBank.Write(kAnalogCF1, lines); }
QazStatus VexaAncExtractorBaseWidget::GetAnalogCCaptureField1(uint32_t& lines) { return mBank.Read(kAnalogCF1, lines); }
QazStatus VexaAncExtractorBaseWidget::SetAnalogYCaptureField2(uint32_t lines) { return mBank.Write(kAnalogYF2, lines); }
QazStatus VexaAncExtractorBaseWidget::GetAnalogYCaptureField2(uint32_t& lines) { return mBank.Read(kAnalogYF2, lines); }
QazStatus VexaAncExtractorBaseWidget::SetAnalogCCaptureField2(uint32_t lines) { return mBank.Write(kAnalogCF2, lines); }
QazStatus VexaAncExtractorBaseWidget::GetAnalogCCaptureField2(uint32_t& lines) { return mBank.Read(kAnalogCF2, lines); }

QazStatus VexaAncExtractorBaseWidget::SetAnalogCaptureLines(VexaAncExtractAnalogChannel channel, uint32_t firstLine,
                                                            uint32_t lastLine) {
  return EditLines(*this, &Widget::MakeAnalogCaptureEnables, kAnalogWindows, LineEdit::kReplace, channel, firstLine,
                   lastLine);
}

QazStatus VexaAncExtractorBaseWidget::AddAnalogCaptureLines(VexaAncExtractAnalogChannel channel, uint32_t firstLine,
                                                            uint32_t lastLine) {
  if (firstLine < kFirstAnalogLine) return QAZ_STATUS_RANGE;
  return EditLines(*this, &Widget::MakeAnalogCaptureEnables, kAnalogWindows, LineEdit::kAdd, channel, firstLine,
                   lastLine);
}

uint32_t VexaAncExtractorBaseWidget::MakeAnalogCaptureEnables(VexaAncExtractAnalogChannel channel, uint32_t firstLine,
                                                              uint32_t lastLine) {
  return MaskOfLines(*this, RowAt(kAnalogWindows, channel), firstLine, lastLine);
}

QazStatus VexaAncExtractorBaseWidget::GetDefaultPacketIgnoreDIDsSD(uint8_t* dids) {
  return CopyList(sdAudioDIDs, dids);
}
QazStatus VexaAncExtractorBaseWidget::GetDefaultPacketIgnoreDIDsHD(uint8_t* dids) {
  return CopyList(hdAudioDIDs, dids);
}

QazStatus VexaAncExtractorBaseWidget::SetPacketIgnoreDIDs(const uint8_t* dids) {
  if (dids == nullptr) return QAZ_STATUS_NULL;
  for (const Register& reg : kPacketIgnore) {
    uint32_t word = 0;
    for (uint32_t place = 0; place < kDIDsPerRegister; ++place) word |= IgnoredDID(reg, place).Pack(*dids++);
    VEXA_TRY(mBank.Write(reg, word));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncExtractorBaseWidget::GetPacketIgnoreDIDs(uint8_t* dids) {
  if (dids == nullptr) return QAZ_STATUS_NULL;
  for (const Register& reg : kPacketIgnore) {
    uint32_t word = 0;
    VEXA_TRY(mBank.Read(reg, word));
    for (uint32_t place = 0; place < kDIDsPerRegister; ++place) *dids++ = IgnoredDID(reg, place).Unpack(word);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncExtractorBaseWidget::SetExtractionBufferField1(uint32_t size, uint32_t startAddress) {
  return WriteBuffer(mBank, kBufferF1, size, startAddress);
}
QazStatus VexaAncExtractorBaseWidget::GetExtractionBufferField1(uint32_t& size, uint32_t& startAddress) {
  return ReadBuffer(mBank, kBufferF1, size, startAddress);
}
QazStatus VexaAncExtractorBaseWidget::SetExtractionBufferField2(uint32_t size, uint32_t startAddress) {
  return WriteBuffer(mBank, kBufferF2, size, startAddress);
}
QazStatus VexaAncExtractorBaseWidget::GetExtractionBufferField2(uint32_t& size, uint32_t& startAddress) {
  return ReadBuffer(mBank, kBufferF2, size, startAddress);
}

QazStatus VexaAncExtractorBaseWidget::SetExtractionEnable(bool enable) { return mBank.Write(kMemWritesOff, !enable); }
QazStatus VexaAncExtractorBaseWidget::GetExtractionEnable(bool& enable) {
  bool off = false;
  const QazStatus status = mBank.Read(kMemWritesOff, off);
  if (QazSucceeded(status)) enable = !off;
  return status;
}

QazStatus VexaAncExtractorBaseWidget::GetByteCountCurrent(uint32_t& bytes, bool& overflow) {
  return ReadByteCount(mBank, kByteCountCurrent, bytes, overflow);
}
QazStatus VexaAncExtractorBaseWidget::GetByteCountField1(uint32_t& bytes, bool& overflow) {
  return ReadByteCount(mBank, kByteCountF1, bytes, overflow);
}
QazStatus VexaAncExtractorBaseWidget::GetByteCountField2(uint32_t& bytes, bool& overflow) {
  return ReadByteCount(mBank, kByteCountF2, bytes, overflow);
}

QazStatus VexaAncExtractorBaseWidget::SignalTwoFrameCadence_1stFrame() { return mBank.Write(kCadenceFirst, true); }
QazStatus VexaAncExtractorBaseWidget::SignalTwoFrameCadence_2ndFrame() { return mBank.Write(kCadenceSecond, true); }

QazStatus VexaAncExtractorBaseWidget::SetSoftwareDebugReg(uint32_t value) { return mBank.Write(kSoftwareDebug, value); }
QazStatus VexaAncExtractorBaseWidget::GetSoftwareDebugReg(uint32_t& value) { return mBank.Read(kSoftwareDebug, value); }

QazStatus VexaAncExtractorBaseWidget::BuildRegisterIndex() {
  Describe(kControl, {kHancY, kVancY, kHancC, kVancC, kProgressive, kSyncro, kMemWritesOff, kCaptureLSB});
  for (const Register& reg : {kBufferF1.start, kBufferF1.end, kBufferF2.start, kBufferF2.end}) Describe(reg);
  Describe(kCutoffLine, {kCutoffF1, kCutoffF2});
  Describe(kByteCountCurrent, {kBytes, kOverflow});
  Describe(kByteCountF1,
           {kBytes.Named("ByteCountF1 Bytes"), kOverflow.Named("ByteCountF1 Overflow").Values(kOverflowF1Names)});
  Describe(kByteCountF2,
           {kBytes.Named("ByteCountF2 Bytes"), kOverflow.Named("ByteCountF2 Overflow").Values(kOverflowF2Names)});
  Describe(kBlankingStart, {kBlankingAfterF1, kBlankingAfterF2});
  Describe(kFrameLines, {kTotalLines});
  Describe(kFidLines, {kFidHigh, kFidLow});
  DescribeIgnoreList();
  Describe(kAnalogStartLine, {kAnalogStartF1, kAnalogStartF2});
  DescribeAnalogLines(kAnalogYF1, "YF1");
  DescribeAnalogLines(kAnalogYF2, "YF2");
  DescribeAnalogLines(kAnalogCF1, "CF1");
  DescribeAnalogLines(kAnalogCF2, "CF2");
  Describe(kCadence, {kCadenceFirst, kCadenceSecond});
  Describe(kTimeCodeControl, {kTimeCodeSelect});
  Describe(kTimeCodeLow);
  Describe(kTimeCodeHigh);
  Describe(kTimeCodeStatus, {kDBB1, kDBB2, kPresentAny, kPresentSelect});
  Describe(kLineLength, {kActiveLength});
  Describe(kSoftwareStatus1);
  Describe(kSoftwareStatus2);
  Describe(kSoftwareDebug, {kDebugFrameCount});
  Describe(kInput.reg, {kInput.source});
  for (const Register& reg : kStateRegisters) Describe(reg);
  return QAZ_STATUS_SUCCESS;
}

void VexaAncExtractorBaseWidget::DescribeIgnoreList() {
  uint32_t entry = 1;
  for (const Register& reg : kPacketIgnore) {
    Describe(reg);
    for (uint32_t place = 0; place < kDIDsPerRegister; ++place) {
      DescribeField(IgnoredDID(reg, place).Named(vexa::Format("PacketIgnore%u", entry++).c_str()));
    }
  }
}

void VexaAncExtractorBaseWidget::DescribeAnalogLines(const Register& reg, const char* channel) {
  Describe(reg);
  for (uint32_t line = 0; line < kWindowLines; ++line) {
    DescribeField(reg.Bit(line, vexa::Format("Analog%sCapture%u", channel, line).c_str(), kCodingNames));
  }
}
