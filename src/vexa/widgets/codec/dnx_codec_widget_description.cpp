/*
 * Builds the index that gives the block's registers their names, fields and, for the interrupts,
 * the meaning of each value. The description of a field follows that of its register, and the
 * description of a value follows that of its field, so the order of the calls matters. Definitions
 * come from the shared register tables, and small local helpers walk the lists.
 */
#include "vexa/common/format.h"
#include "vexa/widgets/codec/dnx_codec_widget.h"
#include "vexa/widgets/codec/dnx_registers.h"

using namespace vexa::dnx;
using vexa::Field;
using vexa::Register;

QazStatus VexaDNxcodecWidget::BuildRegisterIndex() {
  // For registers whose fields are kept in a table; the others list theirs in the call.
  const auto describeWith = [this](const Register& reg, std::span<const Field> fields) {
    Describe(reg);
    for (const Field& field : fields) DescribeField(field);
  };
  const auto describeEach = [this](std::initializer_list<Register> registers) {
    for (const Register& reg : registers) Describe(reg);
  };
  // Names are numbered from 0, with the id and the parameter of a location side by side. Each
  // formatted name lives only to the end of its statement, so its text must not be needed after
  // that.
  const auto describeRam = [this](const ParameterRam& ram) {
    for (uint32_t n = 0; n < ram.describedLocations; ++n) {
      Describe(ram.Vcid(n).Named(vexa::Format("%s %u", ram.vcidName, n).c_str()));
      Describe(ram.Parameter(n).Named(vexa::Format("%s %u", ram.parameterName, n).c_str()));
    }
  };

  Describe(kDeviceId);
  Describe(kRevision, {kBuilderFiller, kBuilderId, kMinorRevision, kMajorRevision});
  Describe(kDiagnostics);
  describeWith(kReset, kResets);
  Describe(kControl, {kEncoderEnable, kDecoderEnable, kMemoryEnable, k3G, kUhd, kAltMode, kFirstChannel,
                      kReadbackChannel, kActiveDecoders, kInputSelect});
  describeWith(kStatus, kStatusFields);
  Describe(kInterrupt);
  // One table serves both interrupt registers, so a bit has the same number and name in each. Only
  // the status register also gets the meanings of 1 and 0.
  for (const Interrupt& interrupt : kInterrupts) {
    DescribeField(kInterrupt.Bit(interrupt.bit, interrupt.name));
    DescribeValue({1, interrupt.whenSet});
    DescribeValue({0, interrupt.whenClear});
  }
  Describe(kInterruptEnable);
  for (const Interrupt& interrupt : kInterrupts) DescribeField(kInterruptEnable.Bit(interrupt.bit, interrupt.name));
  Describe(kDebugStatus1);
  Describe(kDebugStatus2, {kResetDone});
  describeEach({kDebugStatus3, kDebugStatus4});
  Describe(kSources, {kSourceA, kSourceB, kSourceC, kSourceD});
  Describe(kTimeout, {kTimeoutAddress, kTimeoutDirection});
  // DescribeTiming hands over the timing registers one by one, and the callback enters them in
  // this widget's index.
  DescribeTiming([this](const Register& reg, std::initializer_list<Field> fields) { Describe(reg, fields); });
  Describe(kBufferBase, {kBufferBaseAddress});
  Describe(kFramePointer, {kFramePointerAddress});

  // These five share one layout, a start and an end.
  for (const Register& reg : {kField1, kField1Active, kField2, kField2Active, kHorizontal}) {
    Describe(reg, {StartOf(reg), EndOf(reg)});
  }
  for (const Register& reg : {kChromaClipping, kLumaClipping}) Describe(reg, {MinOf(reg), MaxOf(reg)});
  for (const Register& reg : kFormatterParameters) Describe(reg);
  for (const Register& reg : kFormatterTiming) Describe(reg);

  describeEach({kEncoderInterrupt, kEncoderControl, kEncoderInterruptEnable, kRateControlAddress, kRateControlReadData,
                kMacroblockLine, kRateControlIndex, kDctPackerIndex, kEncoderTablePort, kEncoderDebug, kEncoderVcid});
  describeRam(kEncoderRam);

  Describe(kDecoderInterrupt);
  describeWith(kDecoderControl, kDecoderControlFields);
  describeEach({kDecoderInterruptEnable, kDecodeTime, kFrameCount, kDecoderTablePort, kDecoderDebug, kPipe1Stall1,
                kPipe1Stall2, kPipe2Stall1, kPipe2Stall2, kDecoderVcid});
  describeRam(kDecoderRam);

  DescribeConfiguration();
  return QAZ_STATUS_SUCCESS;
}
