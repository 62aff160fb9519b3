/*
 * Controls one end of a four-lane link through a register bank and routes its four inputs.
 * Initialize binds the bank that the accessors then use. The source methods share two helpers,
 * which translate between a video source and a crosspoint code and call the input's own code
 * accessor, so each input's field is touched in one setter and one getter. BuildRegisterIndex
 * describes the same registers by name and makes up the names of the lanes as it goes.
 */
#include "vexa/widgets/pipeline/aurora_wyn_widget.h"

#include "vexa/common/format.h"
#include "vexa/widgets/pipeline/aurora_wyn_registers.h"

using namespace vexa::aurora;
using vexa::Format;

// The base class goes first, and a failure there returns before the registers are bound.
QazStatus VexaAuroraWynWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_AuroraWynWidget);
}

QazStatus VexaAuroraWynWidget::SetFullReset(bool reset) { return mBank.Write(kFullReset, reset); }

QazStatus VexaAuroraWynWidget::GetChannelUpStatus(bool& up) { return mBank.Read(kChannelUp, up); }
// Moved takes registers first and bits second, so all four lanes stay in the status register: lane
// 0 reads bit 4 and lane 3 reads bit 7.
QazStatus VexaAuroraWynWidget::GetLane0UpStatus(bool& up) { return mBank.Read(kLaneUp.Moved(0, 0), up); }
QazStatus VexaAuroraWynWidget::GetLane1UpStatus(bool& up) { return mBank.Read(kLaneUp.Moved(0, 1), up); }
QazStatus VexaAuroraWynWidget::GetLane2UpStatus(bool& up) { return mBank.Read(kLaneUp.Moved(0, 2), up); }
QazStatus VexaAuroraWynWidget::GetLane3UpStatus(bool& up) { return mBank.Read(kLaneUp.Moved(0, 3), up); }

// The four inputs share one register with a byte for each, so a uint8_t always fits its field:
// code 0x12 for input 2 goes to bits 8 to 15.
QazStatus VexaAuroraWynWidget::SetInput1XptDirect(uint8_t code) { return mBank.Write(kInput1, code); }
QazStatus VexaAuroraWynWidget::GetInput1XptDirect(uint8_t& code) { return mBank.Read(kInput1, code); }
QazStatus VexaAuroraWynWidget::SetInput2XptDirect(uint8_t code) { return mBank.Write(kInput2, code); }
QazStatus VexaAuroraWynWidget::GetInput2XptDirect(uint8_t& code) { return mBank.Read(kInput2, code); }
QazStatus VexaAuroraWynWidget::SetInput3XptDirect(uint8_t code) { return mBank.Write(kInput3, code); }
QazStatus VexaAuroraWynWidget::GetInput3XptDirect(uint8_t& code) { return mBank.Read(kInput3, code); }
QazStatus VexaAuroraWynWidget::SetInput4XptDirect(uint8_t code) { return mBank.Write(kInput4, code); }
QazStatus VexaAuroraWynWidget::GetInput4XptDirect(uint8_t& code) { return mBank.Read(kInput4, code); }

// Encodes before it writes, so a source that cannot be encoded leaves the input's selection as it
// was. The pointer is to a virtual method, and a call through it still reaches an override in a
// derived class.
QazStatus VexaAuroraWynWidget::SelectSource(QazStatus (VexaAuroraWynWidget::*setCode)(uint8_t),
                                            VexaVideoSource source) {
  uint32_t code = 0;
  VEXA_TRY(EncodeSource(source, code));
  return (this->*setCode)(static_cast<uint8_t>(code));
}

// A failed read returns before the decoding, and the caller's source is then left untouched.
QazStatus VexaAuroraWynWidget::FindSource(QazStatus (VexaAuroraWynWidget::*getCode)(uint8_t&),
                                          VexaVideoSource& source) {
  uint8_t code = 0;
  VEXA_TRY((this->*getCode)(code));
  return DecodeSource(code, source);
}

QazStatus VexaAuroraWynWidget::SetInput1Source(VexaVideoSource source) {
  return SelectSource(&VexaAuroraWynWidget::SetInput1XptDirect, source);
}

QazStatus VexaAuroraWynWidget::GetInput1Source(VexaVideoSource& source) {
  return FindSource(&VexaAuroraWynWidget::GetInput1XptDirect, source);
}

QazStatus VexaAuroraWynWidget::SetInput2Source(VexaVideoSource source) {
  return SelectSource(&VexaAuroraWynWidget::SetInput2XptDirect, source);
}

QazStatus VexaAuroraWynWidget::GetInput2Source(VexaVideoSource& source) {
  return FindSource(&VexaAuroraWynWidget::GetInput2XptDirect, source);
}

QazStatus VexaAuroraWynWidget::SetInput3Source(VexaVideoSource source) {
  return SelectSource(&VexaAuroraWynWidget::SetInput3XptDirect, source);
}

QazStatus VexaAuroraWynWidget::GetInput3Source(VexaVideoSource& source) {
  return FindSource(&VexaAuroraWynWidget::GetInput3XptDirect, source);
}

QazStatus VexaAuroraWynWidget::SetInput4Source(VexaVideoSource source) {
  return SelectSource(&VexaAuroraWynWidget::SetInput4XptDirect, source);
}

QazStatus VexaAuroraWynWidget::GetInput4Source(VexaVideoSource& source) {
  return FindSource(&VexaAuroraWynWidget::GetInput4XptDirect, source);
}

QazStatus VexaAuroraWynWidget::BuildRegisterIndex() {
  Describe(kReset);
  // The string from Format lives until the end of the statement, so the pointer taken from it is
  // good for this one call.
  for (uint32_t lane = 0; lane < kLanes; ++lane) {
    DescribeField(kInRetimerReset.Moved(0, lane).Named(Format("InRetimerReset%u", lane).c_str()));
  }
  for (uint32_t lane = 0; lane < kLanes; ++lane) {
    DescribeField(kOutRetimerReset.Moved(0, lane).Named(Format("OutRetimerReset%u", lane).c_str()));
  }
  DescribeField(kFullReset);

  Describe(kStatus, {kHardError, kSoftError, kChannelUp});
  // Gives Lane0Up to Lane3Up for bits 4 to 7, the same bits that the four lane getters read.
  for (uint32_t lane = 0; lane < kLanes; ++lane) {
    DescribeField(kLaneUp.Moved(0, lane).Named(Format("Lane%uUp", lane).c_str()));
  }

  for (uint32_t lane = 0; lane < kLanes; ++lane) {
    Describe(kFifoStatus.Moved(lane).Named(Format("Lane%uFifoStatus", lane).c_str()));
    DescribeField(kFifoActive.Named(Format("Lane%uFifoActive", lane).c_str()));
    DescribeField(kInFifoMaxDepth.Named(Format("Lane%uInFifoMaxDepth", lane).c_str()));
    DescribeField(kInFifoMinDepth.Named(Format("Lane%uInFifoMinDepth", lane).c_str()));
    DescribeField(kOutFifoMaxDepth.Named(Format("Lane%uOutFifoMaxDepth", lane).c_str()));
  }

  Describe(kSourceSelect, {kInput1, kInput2, kInput3, kInput4});
  return QAZ_STATUS_SUCCESS;
}
