/*
 * Gives typed access to the settings of the quad splitter, which joins four pictures into one.
 * Modes, filters and edges pass through code tables, memory switches, addresses and black levels
 * go to their registers directly, and a source is first turned into a crosspoint code and then
 * handed to the matching XptDirect method. The class keeps no copy of any setting, so the getters
 * ask the register bank. Initialize has to succeed before the other accessors are used.
 */
#include "vexa/widgets/pipeline/quad_splitter_widget.h"

#include "vexa/widgets/pipeline/quad_splitter_registers.h"

using namespace vexa::quad_splitter;

QazStatus VexaQuadSplitterWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_QuadSplitterWidget);
}

QazStatus VexaQuadSplitterWidget::GetNumberOfHardwareChannels(uint32_t& count) {
  // Read leaves its output alone on failure, so this zero is what the caller then sees.
  count = 0;
  return mBank.Read(kChannelCount, count);
}

QazStatus VexaQuadSplitterWidget::GetVideoAlignerStatus(bool& present, uint32_t& range) {
  // The status is kept and not returned at once, because present has to be worked out from range
  // even after a failed read. A range of 16 gives true and 0 gives false.
  const QazStatus status = mBank.Straight().Read(kAlignRange, range);
  present = range != 0;
  return status;
}

// 422 is enumerator 1 but goes out as code 0, and 444 is enumerator 2 and goes out as code 1.
QazStatus VexaQuadSplitterWidget::SetVideoMode(VexaQuadSplitterVideoMode mode) {
  return mBank.WriteCode(kSampling, kSamplingCodes, mode, QAZ_STATUS_RANGE);
}

QazStatus VexaQuadSplitterWidget::GetVideoMode(VexaQuadSplitterVideoMode& mode) {
  // Unknown is given twice for two cases: this line covers a failed read, and the last argument of
  // ReadCodeOr covers a code without a row in the table. The filter and edge getters do the same.
  mode = VEXA_QuadSplitterVideoMode_Unknown;
  return mBank.ReadCodeOr(kSampling, kSamplingCodes, mode, VEXA_QuadSplitterVideoMode_Unknown);
}

QazStatus VexaQuadSplitterWidget::SetHFilterSelect(VexaQuadSplitterFilterSelect filter) {
  return mBank.WriteCode(kHFilter, kFilterCodes, filter, QAZ_STATUS_RANGE);
}

QazStatus VexaQuadSplitterWidget::GetHFilterSelect(VexaQuadSplitterFilterSelect& filter) {
  filter = VEXA_QuadSplitterFilterSelect_Unknown;
  return mBank.ReadCodeOr(kHFilter, kFilterCodes, filter, VEXA_QuadSplitterFilterSelect_Unknown);
}

QazStatus VexaQuadSplitterWidget::SetVFilterSelect(VexaQuadSplitterFilterSelect filter) {
  return mBank.WriteCode(kVFilter, kFilterCodes, filter, QAZ_STATUS_RANGE);
}

QazStatus VexaQuadSplitterWidget::GetVFilterSelect(VexaQuadSplitterFilterSelect& filter) {
  filter = VEXA_QuadSplitterFilterSelect_Unknown;
  return mBank.ReadCodeOr(kVFilter, kFilterCodes, filter, VEXA_QuadSplitterFilterSelect_Unknown);
}

QazStatus VexaQuadSplitterWidget::SetHEdgeMode(VexaQuadSplitterFilterEdge edge) {
  return mBank.WriteCode(kHEdge, kEdgeCodes, edge, QAZ_STATUS_RANGE);
}

QazStatus VexaQuadSplitterWidget::GetHEdgeMode(VexaQuadSplitterFilterEdge& edge) {
  edge = VEXA_QuadSplitterFilterEdge_Unknown;
  return mBank.ReadCodeOr(kHEdge, kEdgeCodes, edge, VEXA_QuadSplitterFilterEdge_Unknown);
}

QazStatus VexaQuadSplitterWidget::SetVEdgeMode(VexaQuadSplitterFilterEdge edge) {
  return mBank.WriteCode(kVEdge, kEdgeCodes, edge, QAZ_STATUS_RANGE);
}

QazStatus VexaQuadSplitterWidget::GetVEdgeMode(VexaQuadSplitterFilterEdge& edge) {
  edge = VEXA_QuadSplitterFilterEdge_Unknown;
  return mBank.ReadCodeOr(kVEdge, kEdgeCodes, edge, VEXA_QuadSplitterFilterEdge_Unknown);
}

// Makes three separate writes to one register. A failure stops the rest but leaves earlier levels
// changed, and the fourth blanking byte is not touched.
QazStatus VexaQuadSplitterWidget::SetVideoBlackLevels(uint8_t first, uint8_t second, uint8_t third) {
  VEXA_TRY(mBank.Write(kBlanking1, first));
  VEXA_TRY(mBank.Write(kBlanking2, second));
  return mBank.Write(kBlanking3, third);
}

QazStatus VexaQuadSplitterWidget::GetVideoBlackLevels(uint8_t& first, uint8_t& second, uint8_t& third) {
  // The first two levels wait in locals until the third has been read, so a failure at any of the
  // three reads leaves first and second as they were.
  uint8_t level1 = 0;
  uint8_t level2 = 0;
  VEXA_TRY(mBank.Read(kBlanking1, level1));
  VEXA_TRY(mBank.Read(kBlanking2, level2));
  const QazStatus status = mBank.Read(kBlanking3, third);
  if (QazFailed(status)) return status;
  first = level1;
  second = level2;
  return status;
}

// Each switch changes its own bit of MemoryControl. None of them sets the base address or the
// demux offset, which the caller programs separately.
QazStatus VexaQuadSplitterWidget::SetMemoryWriteEnable(bool enable) { return mBank.Write(kWriteEnable, enable); }
QazStatus VexaQuadSplitterWidget::GetMemoryWriteEnable(bool& enable) { return mBank.Read(kWriteEnable, enable); }
QazStatus VexaQuadSplitterWidget::SetMemoryReadEnable(bool enable) { return mBank.Write(kReadEnable, enable); }
QazStatus VexaQuadSplitterWidget::GetMemoryReadEnable(bool& enable) { return mBank.Read(kReadEnable, enable); }
QazStatus VexaQuadSplitterWidget::SetMemoryWriteVDemux(bool enable) { return mBank.Write(kWriteDemux, enable); }
QazStatus VexaQuadSplitterWidget::GetMemoryWriteVDemux(bool& enable) { return mBank.Read(kWriteDemux, enable); }

QazStatus VexaQuadSplitterWidget::SetMemoryBaseAddress(uint32_t address) { return mBank.Write(kBaseAddress, address); }

QazStatus VexaQuadSplitterWidget::GetMemoryBaseAddress(uint32_t& address) { return mBank.Read(kBaseAddress, address); }

QazStatus VexaQuadSplitterWidget::SetMemoryVDemuxOffset(uint32_t offset) { return mBank.Write(kDemuxOffset, offset); }
QazStatus VexaQuadSplitterWidget::GetMemoryVDemuxOffset(uint32_t& offset) { return mBank.Read(kDemuxOffset, offset); }

// A source that cannot be encoded returns before the write, so the select keeps its old code.
// Inputs 2 to 4 work alike, each on its own select.
QazStatus VexaQuadSplitterWidget::SetInput1Source(VexaVideoSource source) {
  uint32_t code = 0;
  VEXA_TRY(EncodeSource(source, code));
  return SetInput1XptDirect(static_cast<uint8_t>(code));
}

QazStatus VexaQuadSplitterWidget::GetInput1Source(VexaVideoSource& source) {
  uint8_t code = 0;
  // Going through the virtual direct getter means that a subclass overriding it also changes what
  // this method reports.
  VEXA_TRY(GetInput1XptDirect(code));
  return DecodeSource(code, source);
}

QazStatus VexaQuadSplitterWidget::SetInput2Source(VexaVideoSource source) {
  uint32_t code = 0;
  VEXA_TRY(EncodeSource(source, code));
  return SetInput2XptDirect(static_cast<uint8_t>(code));
}

QazStatus VexaQuadSplitterWidget::GetInput2Source(VexaVideoSource& source) {
  uint8_t code = 0;
  VEXA_TRY(GetInput2XptDirect(code));
  return DecodeSource(code, source);
}

QazStatus VexaQuadSplitterWidget::SetInput3Source(VexaVideoSource source) {
  uint32_t code = 0;
  VEXA_TRY(EncodeSource(source, code));
  return SetInput3XptDirect(static_cast<uint8_t>(code));
}

QazStatus VexaQuadSplitterWidget::GetInput3Source(VexaVideoSource& source) {
  uint8_t code = 0;
  VEXA_TRY(GetInput3XptDirect(code));
  return DecodeSource(code, source);
}

QazStatus VexaQuadSplitterWidget::SetInput4Source(VexaVideoSource source) {
  uint32_t code = 0;
  VEXA_TRY(EncodeSource(source, code));
  return SetInput4XptDirect(static_cast<uint8_t>(code));
}

QazStatus VexaQuadSplitterWidget::GetInput4Source(VexaVideoSource& source) {
  uint8_t code = 0;
  VEXA_TRY(GetInput4XptDirect(code));
  return DecodeSource(code, source);
}

// The code is written as given, without a check that it names a source.
QazStatus VexaQuadSplitterWidget::SetInput1XptDirect(uint8_t code) { return mBank.Write(kSource1, code); }
QazStatus VexaQuadSplitterWidget::GetInput1XptDirect(uint8_t& code) { return mBank.Read(kSource1, code); }
QazStatus VexaQuadSplitterWidget::SetInput2XptDirect(uint8_t code) { return mBank.Write(kSource2, code); }
QazStatus VexaQuadSplitterWidget::GetInput2XptDirect(uint8_t& code) { return mBank.Read(kSource2, code); }
QazStatus VexaQuadSplitterWidget::SetInput3XptDirect(uint8_t code) { return mBank.Write(kSource3, code); }
QazStatus VexaQuadSplitterWidget::GetInput3XptDirect(uint8_t& code) { return mBank.Read(kSource3, code); }
QazStatus VexaQuadSplitterWidget::SetInput4XptDirect(uint8_t code) { return mBank.Write(kSource4, code); }
QazStatus VexaQuadSplitterWidget::GetInput4XptDirect(uint8_t& code) { return mBank.Read(kSource4, code); }

// Fields are listed from low bits to high. The address and offset registers have none, as each
// holds one value.
QazStatus VexaQuadSplitterWidget::BuildRegisterIndex() {
  Describe(kMode, {kSampling, kHEdge, kVEdge, kHFilter, kVFilter, kAlignRange, kChannelCount});
  Describe(kBlanking, {kBlanking1, kBlanking2, kBlanking3, kBlanking4});
  Describe(kMemory, {kWriteEnable, kWriteDemux, kReadEnable, kDebugSelect});
  Describe(kBaseAddress);
  Describe(kDemuxOffset);
  Describe(kMode2, {kBlack1, kBlack2, kBlack3, kBlack4, kTimerReference});
  Describe(kInputSelect.reg, {kSource1, kSource2, kSource3, kSource4});
  return QAZ_STATUS_SUCCESS;
}
