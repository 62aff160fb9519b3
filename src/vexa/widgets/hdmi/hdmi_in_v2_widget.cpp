/*
 * Sets up a receiver chip with several maps together with its FPGA block, switches both between
 * the 2160-line and the normal set-up, and sets the output clock. Chip registers are reached over
 * I2C: a map is selected first, and it stays selected for the accesses that follow. Loading a list
 * stops the read cycle, while reading a map needs a cycle that has filled the block's RAM.
 * Environment variables turn on logging and dumps and override some settings.
 */
#include "vexa/widgets/hdmi/hdmi_in_v2_widget.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "qaz/format.h"
#include "qaz/time.h"
#include "qaz/timer.h"
#include "vexa/common/table.h"
#include "vexa/widgets/hdmi/hdmi_in_edids.h"
#include "vexa/widgets/hdmi/hdmi_in_multi_map_lists.h"
#include "vexa/widgets/hdmi/hdmi_in_multi_map_registers.h"

using namespace vexa::hdmi_in_chip;
using namespace vexa::hdmi_in_chip::multi_map;
using namespace vexa::hdmi_in_chip::multi_map::v2;
using vexa::FirstFailure;

namespace {

constexpr uint32_t kResetMs = 10;
constexpr double kFastestRepeatedClockMHz = 41.0;
constexpr double kSlowest4KClockMHz = 279.0;
constexpr uint32_t k4KClockPhase = 18;

// Only presence counts, so QAZHDMILOG=0 turns the log on as well.
bool IsSet(const char* variable) { return std::getenv(variable) != nullptr; }

// A text that is no number counts as 0.
std::optional<int64_t> NumberIn(const char* variable) {
  const char* text = std::getenv(variable);
  if (text == nullptr) return std::nullopt;
  return std::strtoll(text, nullptr, 10);
}

}  // namespace

QazStatus VexaHDMIInV2Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_HDMIInWidget));
  mLogging = IsSet("QAZHDMILOG");
  std::ignore = mBank.Write(kChipControl, 0);  // Fails unless the device is already open.
  Select(kIoMap);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInV2Widget::InitializeHardware() {
  QazTime::Sleep(kResetMs);
  std::ignore = mBank.Write(kChipControl, kChipControlRun.Mask());
  QazTime::Sleep(kResetMs);

  SelectBank(kIoMap, false);
  WriteI2c(kChipReset, kResetAll);
  mBus.DisableReadCycle();
  QazTime::Sleep(kResetMs);

  // The IO map is still selected from the reset above, so the list can be written without Load.
  WriteMultiI2c(init_io0.data(), false);
  Load(kHdmiMap, init_hdmi1.data());
  Load(kIoMap, init_io2_non4K.data());
  Load(kCpMap, init_cp3.data());
  Load(kEdidMap, vexa::RowOrFirst(init_edids, NumberIn("QAZHDMIEDID").value_or(0)).data());
  Load(kRepeaterMap, init_rep4.data());
  Load(kDpllMap, init_dpll5_non4K.data());
  Load(kHdmiMap, init_hdmi6.data());
  // Goes to the HDMI map, which the Load before it left selected. A Load of another map in between
  // would send these values to the wrong registers.
  WriteMultiI2c(init_hdmi8.data(), false);
  SetMode_4K_Non4K(VEXA_HDMI4KStatus_Non4K);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInV2Widget::SetMode_4K_Non4K(VexaHDMI4KStatus status) {
  const bool is4K = status == VEXA_HDMI4KStatus_4K;
  // A braced list is evaluated in full, from left to right, before FirstFailure sees it. So the
  // order of the writes is certain, and a failure does not stop the ones after it. The DPLL map
  // stays selected at the end.
  const QazStatus chip = FirstFailure({
      SelectBank(kIoMap, false),
      is4K ? WriteMultiI2c(init_io2_4K.data(), false) : WriteOneByOne(kLeave4K),
      Load(kDpllMap, (is4K ? init_dpll5_4K : init_dpll5_non4K).data()),
  });
  const QazStatus block = mBank.Write(k4KStatus, is4K);
  if (QazSucceeded(block)) m4KStatus = status;
  return FirstFailure({chip, block});
}

QazStatus VexaHDMIInV2Widget::SetPixelClock() {
  // At 297 MHz the phase is 18 and the clock register gets 0x80 | 0x12 = 0x92. At 27 MHz the phase
  // is 0 and the clock is doubled, which gives 0xC0. The variable overrides the phase at any rate.
  const int64_t phase = NumberIn("QAZHDMICLOCKPHASE").value_or(mTmdsMHz >= kSlowest4KClockMHz ? k4KClockPhase : 0);
  mPixelRepetition = HasSlowClock();
  const uint32_t clock =
      kClockPhase.Pack(static_cast<uint32_t>(phase)) | (mPixelRepetition ? kDoubledClock : kSingleClock);
  return FirstFailure({
      SelectBank(kHdmiMap, false),
      WriteOneByOne(LinkClockSetup(mPixelRepetition)),
      SelectBank(kIoMap, false),
      WriteI2c(kOutputClock, static_cast<uint8_t>(clock)),
      IsSet("QAZHDMIINVERTLLC") ? WriteI2c(kOutputPolarities, kInvertedClockPolarities) : QAZ_STATUS_SUCCESS,
  });
}

bool VexaHDMIInV2Widget::HasSlowClock() const { return mTmdsMHz <= kFastestRepeatedClockMHz; }

// Hot plug follows kEdidEnable, so the last write makes the source see the input as unplugged.
QazStatus VexaHDMIInV2Widget::ClearHPD() {
  return FirstFailure({Load(kIoMap, init_io0.data()), SelectBank(kRepeaterMap, false), WriteI2c(kEdidEnable, 0)});
}

QazStatus VexaHDMIInV2Widget::CropStartOffset(uint32_t start) { return mBank.Write(kStartCrop, start); }
QazStatus VexaHDMIInV2Widget::CropEndOffset(uint32_t end) { return mBank.Write(kStopCrop, end); }
QazStatus VexaHDMIInV2Widget::EnableCrop(bool enable) { return mBank.Write(kEnableCrop, enable); }
QazStatus VexaHDMIInV2Widget::DebugRetimerWrite(uint32_t value) { return mBank.Write(kRetimerDelay, value); }

// With read set, success means that the block's RAM holds the newly selected map. A ReadI2c before
// that could return bytes of the map selected earlier.
QazStatus VexaHDMIInV2Widget::SelectBank(uint8_t bank, bool read) {
  Select(bank);
  return read ? FirstFailure({mBus.Start(), ReadRamDataReady()}) : vexa::SuccessUnlessFailed(mBus.DisableReadCycle());
}

// Unlike vexa::Poll, this does not look again once the time is up.
QazStatus VexaHDMIInV2Widget::ReadRamDataReady() {
  QazTimer timer;
  timer.Start();
  do {
    bool ready = false;
    VEXA_TRY(mBank.Read(kRamDataStatus, ready));
    if (ready) return QAZ_STATUS_SUCCESS;
    QazTime::Sleep(kRamPollMs);
  } while (!timer.Timeout(kRamTimeoutMs));
  return QAZ_STATUS_TIMEOUT;
}

QazStatus VexaHDMIInV2Widget::ReadI2c(uint8_t reg, uint8_t& value) { return mBus.RegisterRead(reg, value); }

QazStatus VexaHDMIInV2Widget::WriteI2c(uint8_t reg, uint8_t value) {
  const QazStatus status = mBus.RegisterWrite(reg, value);
  if (!vexa::IsExactSuccess(status)) Log(__LINE__, __FILE__, 0, "I2C write failed %02x <- %02x\n", reg, value);
  return status;
}

QazStatus VexaHDMIInV2Widget::WriteMultiI2c(const VEXA_I2cIoRegisterLoadItem* list, bool keepRead) {
  if (!keepRead) mBus.DisableReadCycle();
  const QazStatus status = mBus.MultiRegisterWrite(list);
  if (!keepRead) mBus.DisableReadCycle();
  return status;
}

QazStatus VexaHDMIInV2Widget::Load(uint8_t map, const VEXA_I2cIoRegisterLoadItem* list) {
  return FirstFailure({SelectBank(map, false), WriteMultiI2c(list, false)});
}

QazStatus VexaHDMIInV2Widget::WriteOneByOne(std::span<const VEXA_I2cIoRegisterLoadItem> items) {
  QazStatus status = QAZ_STATUS_SUCCESS;
  // The write is made before the statuses are combined, so a failure does not end the list. The
  // first failure is returned, and an empty list gives success.
  for (const auto& item : items) status = FirstFailure({status, WriteI2c(item.subAddress, item.value)});
  return status;
}

void VexaHDMIInV2Widget::Log(int number, const char* /*file*/, int error, const char* format, ...) {
  if (!mLogging || format == nullptr) return;

  char line[256];
  const auto head = static_cast<size_t>(error != 0 ? QazFormat(line, sizeof line, "Error %d: ", error)
                                                   : QazFormat(line, sizeof line, "[ %4d ] ", number));
  va_list arguments;
  va_start(arguments, format);
  QazVFormat(line + head, sizeof line - head, format, arguments);
  va_end(arguments);

  // The prefix is always there, so the text is not empty and the index cannot wrap below 0.
  char& last = line[std::strlen(line) - 1];
  if (last == '\n') last = '\0';
  std::fprintf(stderr, "%s\n", line);
  std::fflush(stderr);
}

QazStatus VexaHDMIInV2Widget::BuildRegisterIndex() {
  DescribeBlock({kVideoMode, kVideoMap, k420Enable, kVideoStandard, kFrameRate, k3DStructure, k4KStatus, kFrameType,
                 k3DStatus, k3DFramePackedMode});
  Describe(kVideoCrop, {kStartCrop, kStopCrop, kEnableCrop});
  Describe(kChipControl, {kChipControlRun});
  Describe(kRetimerDelay);
  Describe(kVirtualRetimerDelay);
  return QAZ_STATUS_SUCCESS;
}

// Dumps whichever map is selected, as label is only printed. The caller has to select the map for
// reading beforehand.
void dumpBank(VexaI2cIo* bus, const char* label) {
  if (bus == nullptr || label == nullptr || !IsSet("QAZHDMIDUMP")) return;
  // The counter is wider than a byte because a uint8_t would go from 255 back to 0 and the loop
  // would never end.
  for (uint32_t reg = 0; reg <= UINT8_MAX; ++reg) {
    if (reg % 16 == 0) std::printf("\n%s %02x: ", label, reg);
    uint8_t value = 0;
    bus->RegisterRead(static_cast<uint8_t>(reg), value);
    std::printf("%02x ", value);
  }
  std::printf("\n");
}
