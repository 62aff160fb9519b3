#include "vexa/widgets/codec/intopix_jp2k_dec_widget.h"

#include <cstdarg>
#include <cstdio>

#include "qaz/debug.h"
#include "qaz/format.h"
#include "qaz/time.h"
#include "vexa/common/debug_units.h"
#include "vexa/device/features/device_features.h"
#include "vexa/widgets/codec/intopix_jp2k_dec_registers.h"
#include "vexa/widgets/codec/intopix_jp2k_dec_support.h"

using namespace vexa::jp2k;

namespace {

constexpr int32_t kResponseTimeoutMs = 50;
constexpr int32_t kClearTimeoutMs = 500;
constexpr uint32_t kBusPollMicroseconds = 500;

constexpr auto intopixFrameRate = vexa::MakeCodeTable<int32_t>({
    {24, 0x80},
    {25, 0x91},
    {30, 0x92},
    {48, 0x81},
    {50, 0xA1},
    {60, 0xA2},
    {96, 0xB0},
    {100, 0xB1},
    {120, 0xB2},
});

// A decoded pixel has three components of 12 bits.
constexpr uint32_t PitchOf(int32_t width) { return static_cast<uint32_t>(width / 8) * 36; }

}  // namespace

void vexa::jp2k::__msg(int line, const char* file, const char* prefix, const char* format, ...) {
  char message[256];
  va_list arguments;
  va_start(arguments, format);
  QazVFormat(message, sizeof message, format, arguments);
  va_end(arguments);

  const std::string text = Format("%s:%d %s%s", file, line, prefix != nullptr ? prefix : "", message);
  std::fputs(text.c_str(), stderr);
  QazDebug::Report(VEXA_DebugUnit_Jpeg2000, QAZ_DebugSeverity_Error, file, line, "%s", text.c_str());
}

QazStatus VexaIntopixJP2KDecWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  JP2K_TRY(VexaWidget::Initialize(control, instance), "Initialize failed\n");
  if (const QazStatus status = BindRegisters(VEXA_Feature_IntopixJP2KDecWidget); QazFailed(status)) {
    JP2K_REPORT("mWidgetIndex > values\n");
    return status;
  }
  mFrameDoneMask = mFeatures->QueryInteger(VEXA_Feature_InterruptSource_IpxFrameDone, 0);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::BuildRegisterIndex() {
  Describe(kOpbControl, {kOpbRead, kCoreReset});
  for (const auto& reg : {kOpbAddress, kOpbWriteData, kOpbReadData}) Describe(reg);
  Describe(kOpbStatus, {kOpbBusy});
  for (const auto& reg : {kInputControl, kInputAddress, kInputSize, kInputFrame, kOutputFrame}) Describe(reg);
  Describe(kVideoControl);
  for (const vexa::Field& field : kVideoControlFields) DescribeField(field);
  Describe(kVideoMode, {kModeSelect});
  Describe(kPixelClock, {kClockSelect});
  for (const auto& reg : {kHActive, kHTotal, kF1ActiveStart, kF1ActiveEnd, kFrameLengthBase}) Describe(reg);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::RegisterWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift) {
  return mBank.WriteMasked(reg, value, mask, shift);
}

QazStatus VexaIntopixJP2KDecWidget::RegisterRead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift) {
  return value != nullptr ? mBank.Straight().ReadMasked(reg, *value, mask, shift) : QAZ_STATUS_NULL;
}

QazStatus VexaIntopixJP2KDecWidget::RegisterWait(int32_t timeoutMs, uint32_t reg, uint32_t value, uint32_t mask,
                                                 uint32_t shift) {
  constexpr uint32_t kReadsPerSleep = 10;
  const QazTimer timer = StartedTimer();
  for (uint32_t reads = 0;; ++reads) {
    uint32_t held = 0;
    JP2K_TRY(RegisterRead(reg, &held, mask, shift), "Failed to read register 0x%08X\n", reg);
    if (held == value) return QAZ_STATUS_SUCCESS;
    if (timeoutMs != 0 && HasPassed(timer, timeoutMs)) return QAZ_STATUS_TIMEOUT;
    if (reads % kReadsPerSleep == 0) QazTime::Sleep(1);
  }
}

QazStatus VexaIntopixJP2KDecWidget::WaitForField(const vexa::Field& field, uint32_t value) {
  return RegisterWait(kResponseTimeoutMs, field.offset, value, field.Mask(), field.shift);
}

QazStatus VexaIntopixJP2KDecWidget::OpbWrite(uint32_t address, uint32_t data) {
  const QazAutoLock lock(&mOpbLock);
  JP2K_TRY(mBank.Write(kOpbAddress, address), "Failed to write address 0x%08X\n", address);
  JP2K_TRY(mBank.Write(kOpbWriteData, data), "Failed to write data 0x%08X\n", data);
  JP2K_TRY(mBank.Write(kOpbRequest, kWriteRequest), "Failed to write opb ctl\n");
  JP2K_TRY(OpbBusyWait(), "OPB Busy wait failed\n");
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::OpbRead(uint32_t address, uint32_t* data) {
  if (data == nullptr) return QAZ_STATUS_NULL;
  const QazAutoLock lock(&mOpbLock);
  JP2K_TRY(mBank.Write(kOpbAddress, address), "Failed to write address 0x%08X\n", address);
  JP2K_TRY(mBank.Write(kOpbRequest, kReadRequest), "Failed to write opb ctl\n");
  JP2K_TRY(OpbBusyWait(), "OPB Busy wait failed\n");
  JP2K_TRY(mBank.Read(kOpbReadData, *data), "Failed to read data\n");
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::OpbBusyWait() { return WaitForField(kOpbBusy, 0); }

QazStatus VexaIntopixJP2KDecWidget::SetMode(int32_t engine, int32_t mode) {
  JP2K_TRY(OpbWrite(engine, mode), "Failed to write mode\n");
  JP2K_TRY(WaitForMode(engine, mode), "Wait for mode 0x%X at addr 0x%X failed\n", mode, engine);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::WaitForMode(int32_t engine, int32_t mode) {
  for (const QazTimer timer = StartedTimer();; QazTime::SleepInMicroseconds(kBusPollMicroseconds)) {
    uint32_t word = 0;
    JP2K_TRY(OpbRead(engine, &word), "OpbRead of 0x%X failed\n", engine);
    if (opb::kMode.Unpack(word) == static_cast<uint32_t>(mode)) return QAZ_STATUS_SUCCESS;
    if (HasPassed(timer, kResponseTimeoutMs)) return QAZ_STATUS_TIMEOUT;
  }
}

QazStatus VexaIntopixJP2KDecWidget::StartPRP() {
  JP2K_TRY(SetMode(kPRP, opb::kStarted), "Failed to set start prp mode\n");
  QazTime::Sleep(50);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::StopPRP() { return SetMode(kPRP, opb::kStopped); }
QazStatus VexaIntopixJP2KDecWidget::PlayOncePOP() { return SetMode(kPOP, opb::kPlayOnce); }
QazStatus VexaIntopixJP2KDecWidget::StopPOP() { return SetMode(kPOP, opb::kStopped); }

QazStatus VexaIntopixJP2KDecWidget::ReadStatus(int32_t engine, int32_t max, uint32_t* replies, int32_t* count) {
  const uint32_t statusAddress = engine + opb::kStatus.offset;
  const uint32_t replyAddress = engine + opb::kReply.offset;
  if (count != nullptr) *count = 0;
  for (int32_t i = 0; i < max; ++i) {
    uint32_t word = 0;
    JP2K_TRY(OpbRead(statusAddress, &word), "Opb Read 0x%X failed\n", statusAddress);
    if (opb::kRepliesEmpty.Unpack(word) != 0) break;
    JP2K_TRY(OpbRead(replyAddress, &word), "Obp Read 0x%X failed\n", replyAddress);
    if (replies != nullptr) replies[i] = word;
    if (count != nullptr) ++*count;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::ReadPRPStatus(int32_t max, uint32_t* replies, int32_t* count) {
  return ReadStatus(kPRP, max, replies, count);
}

QazStatus VexaIntopixJP2KDecWidget::ReadPOPStatus(int32_t max, uint32_t* replies, int32_t* count) {
  return ReadStatus(kPOP, max, replies, count);
}

bool VexaIntopixJP2KDecWidget::LastStatus(int32_t engine, uint32_t* reply) {
  std::array<uint32_t, opb::kMaxReplies> replies{};
  int32_t count = 0;
  if (QazFailed(ReadStatus(engine, opb::kMaxReplies, replies.data(), &count))) return false;
  if (reply != nullptr) *reply = count > 0 ? replies[count - 1] : 0;
  return count > 0;
}

void VexaIntopixJP2KDecWidget::WaitForEmptyCmdFifo(int32_t engine) {
  constexpr int kMaxReads = 10;
  for (int reads = 0; reads < kMaxReads; ++reads) {
    uint32_t word = 0;
    if (QazSucceeded(OpbRead(engine + opb::kStatus.offset, &word)) && opb::kCommandsEmpty.Unpack(word) != 0) return;
    QazTime::Sleep(1);
  }
}

// Gives the code field of the input engine's newest reply, in its place.
QazStatus VexaIntopixJP2KDecWidget::AwaitReply(int32_t timeoutMs, uint32_t& reply) {
  const QazTimer timer = StartedTimer();
  while (!LastStatus(kPRP, &reply)) {
    if (HasPassed(timer, timeoutMs)) return QAZ_STATUS_TIMEOUT;
    QazTime::SleepInMicroseconds(kBusPollMicroseconds);
  }
  reply &= opb::kCode.Mask();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::ClearInputBuffer() {
  JP2K_TRY(OpbWrite(kPRP + opb::kCommand.offset, CommandWord(opb::kClearInput)),
           "Write PRP CMD to clear input buffer failed\n");
  uint32_t reply = 0;
  VEXA_TRY(AwaitReply(kClearTimeoutMs, reply));
  if (reply == Acknowledgement(opb::kClearInput)) return QAZ_STATUS_SUCCESS;
  JP2K_REPORT("Clear input buffer failed with status of 0x%08X", reply);
  return QAZ_STATUS_FAIL;
}

QazStatus VexaIntopixJP2KDecWidget::SetOptions(uint16_t options) {
  JP2K_TRY(OpbWrite(kPRP + opb::kCommand.offset, CommandWord(opb::kSetOptions, options)),
           "Write options 0x%hX failed\n", options);
  uint32_t reply = 0;
  VEXA_TRY(AwaitReply(kResponseTimeoutMs, reply));
  if (reply == Acknowledgement(opb::kSetOptions)) return QAZ_STATUS_SUCCESS;
  JP2K_REPORT("Set options 0x%hX failed with status of 0x%08X\n", options, reply);
  return QAZ_STATUS_FAIL;
}

QazStatus VexaIntopixJP2KDecWidget::SetFrameRate(int32_t framesPerSecond) {
  const auto code = intopixFrameRate.Encode(framesPerSecond);
  if (!code) {
    JP2K_REPORT("%d is not a supported frame rate\n", framesPerSecond);
    return QAZ_STATUS_BAD_PARAM;
  }
  JP2K_TRY(OpbWrite(kPRP + opb::kCommand.offset, CommandWord(opb::kSetFrameRate, *code)),
           "Write PRP CMD to set fps to %d failed\n", framesPerSecond);
  uint32_t reply = 0;
  VEXA_TRY(AwaitReply(kResponseTimeoutMs, reply));
  if (reply == Acknowledgement(opb::kSetFrameRate)) return QAZ_STATUS_SUCCESS;
  JP2K_REPORT("Set frame rate %d failed with status of 0x%08X\n", framesPerSecond, reply);
  return QAZ_STATUS_FAIL;
}

QazStatus VexaIntopixJP2KDecWidget::SetOutputEnable(bool enable) { return mBank.Write(kOutputEnable, enable); }
QazStatus VexaIntopixJP2KDecWidget::SetOutputGoBit() { return mBank.Write(kOutputGo, true); }

QazStatus VexaIntopixJP2KDecWidget::WaitForOutputIdle(int32_t timeoutMs) {
  return RegisterWait(timeoutMs, kOutputGo.offset, 0, kOutputGo.Mask(), 0);
}

QazStatus VexaIntopixJP2KDecWidget::StartDecoder() {
  JP2K_TRY(SetOutputEnable(true), "Failed to enable output\n");
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::StopDecoder() {
  JP2K_TRY(SetOutputEnable(false), "Failed to disable output\n");
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::ClearInputGoBits() {
  for (uint32_t slot = 0; slot < kSlotCount; ++slot) {
    JP2K_TRY(mBank.Write(kFrameLengthBase.Moved(slot), 0), "Failed to clear go bit %d\n", slot);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::ResetInputStateMachine(bool reset) {
  if (!reset) return QAZ_STATUS_SUCCESS;
  JP2K_TRY(mBank.Write(kInitMemRead, true), "Failed to write video out ctl\n");
  JP2K_TRY(WaitForField(kPlayerState, kPlayerIdle), "Failed to enter state 0\n");
  JP2K_TRY(WaitForField(kInputFrame.Whole(), 0), "Wait for input frame to zero failed\n");
  JP2K_TRY(mBank.Write(kVideoControl, kRegSync.Pack(kSyncImmediate.value) | kStartPlay.Mask()),
           "Failed to write video out ctl\n");
  JP2K_TRY(WaitForField(kPlayerState, kPlayerWaiting), "Failed to enter state 3\n");
  QazTime::Sleep(30);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::ResetIntopix() {
  for (const bool reset : {true, false}) {
    JP2K_TRY(mBank.Write(kCoreReset, reset), "Failed to write opb ctl\n");
    QazTime::SleepInMicroseconds(5000);
  }
  JP2K_TRY(mBank.Write(kPrerollMemRead, true), "Failed to set bit 1 of 0x20\n");
  QazTime::SleepInMicroseconds(5);
  JP2K_TRY(mBank.Write(kPrerollMemRead, false), "Failed to clear bit 1 of 0x20\n");
  QazTime::SleepInMicroseconds(100);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::ResetOutputStateMachine() {
  JP2K_TRY(mBank.Write(kOutputReset, true), "Failed to set output state machine reset high\n");
  QazTime::SleepInMicroseconds(500);
  JP2K_TRY(mBank.Write(kOutputReset, false), "Failed to set output state machine reset low\n");
  QazTime::SleepInMicroseconds(500);
  JP2K_TRY(WaitForField(kOutputFrame.Whole(), 0), "Wait for output frame to zero failed\n");
  JP2K_TRY(mBank.Write(kVpm3Reset, true), "Failed to set bit 18 of 0x20\n");
  JP2K_TRY(mBank.Write(kVpm3Reset, false), "Failed to clear bit 18 of 0x20\n");
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::ResetDecoder(int32_t width, int32_t, int32_t framesPerSecond) {
  mInputCount = mOutputCount = 0;
  mQueued = {};

  JP2K_TRY(mBank.Write(kNoContinuousRead, true), "Failed to disable continuous OPB read\n");
  JP2K_TRY(SetOutputEnable(false), "Failed to disable output writes\n");
  JP2K_TRY(ClearInputGoBits(), "Failed to clear input go bits\n");
  JP2K_TRY(ResetInputStateMachine(true), "Failed to reset input state machine\n");
  QazTime::SleepInMicroseconds(100);
  JP2K_TRY(ResetIntopix(), "Failed to reset intopix\n");
  JP2K_TRY(StopPRP(), "Failed to stop PRP\n");
  JP2K_TRY(StopPOP(), "Failed to stop POP\n");
  JP2K_TRY(ClearInputBuffer(), "Failed to clear input buffer\n");
  JP2K_TRY(ResetOutputStateMachine(), "Failed to reset output state machine\n");

  JP2K_TRY(mBank.Write(kVideoOutputPitch, PitchOf(width)), "Set pitch %d failed\n", PitchOf(width));
  JP2K_TRY(SetFrameRate(framesPerSecond), "Set frame rate %d failed\n", framesPerSecond);
  JP2K_TRY(SetOptions(0), "Set options failed\n");
  JP2K_TRY(OpbWrite(opb::kOutputSetup.offset, opb::kOutputSetupValue), "OpbWrite failed\n");
  return QAZ_STATUS_SUCCESS;
}
