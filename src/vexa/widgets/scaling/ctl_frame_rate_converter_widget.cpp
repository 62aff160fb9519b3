/*
 * Drives the frame-rate converter module along two paths. Settings held in FPGA fields go straight
 * to mBank, while chip settings pass through WriteChip and ReadChip, which turn a field into a
 * sub-address, mask and shift for the SPI bridge. A bridge write waits for the bridge, turns reads
 * off, sends the word and then restores the read enable. mLock covers such a sequence and is taken
 * again by the nested calls, so it has to be a lock that its owner can retake. Initialize binds
 * the registers, and InitializeHardware then enables SPI reads.
 */
#include "vexa/widgets/scaling/ctl_frame_rate_converter_widget.h"

#include "qaz/time.h"
#include "vexa/common/table.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/common/video/video_standard_info.h"
#include "vexa/widgets/frame_rate_codes.h"
#include "vexa/widgets/scaling/ctl_frame_rate_converter_registers.h"

using namespace vexa::ctl;

namespace {

constexpr uint32_t kBusyLooks = 10;
constexpr uint32_t kResetMs = 250;
// With this mask SendWord replaces the whole register and skips the read.
constexpr uint16_t kWholeWord = 0xFFFF;
// Limit for shifts: from 16 on, no bit of the word would remain, and from 32 on the shift of the
// promoted int is undefined, so both directions give 0 instead.
constexpr uint16_t kWordBits = 16;
constexpr uint16_t kDefaultDetailEnhancement = 66;

// One output format in both codings: `rate` and `standard` for the FPGA's OutputFormat register,
// `chipFormat` for the chip.
struct frcOutput_t {
  VexaVideoFormat format;
  uint32_t rate;
  uint32_t standard;
  uint16_t chipFormat;
};

// A rate without a code makes value() throw, which is not allowed in a constant expression, so a
// bad row in the table below stops the build.
constexpr uint32_t RateCode(VexaVideoRate rate) { return vexa::kCommonRateCodes.Encode(rate).value(); }

// These rows are the complete set of output formats that SetOutputVideoFormat accepts. 23.98 and
// 24 share chip code 25 and differ just in the FPGA rate code. A new format also needs a row in
// ourVexaFormatForCTLVidFormat, or it reads back as Unknown.
constexpr frcOutput_t outputForVexaFormat[] = {
    {VEXA_VideoFormat_1280x720p_5000, RateCode(VEXA_VideoRate_5000), kStandard720p, 12},
    {VEXA_VideoFormat_1280x720p_5994, RateCode(VEXA_VideoRate_5994), kStandard720p, 8},
    {VEXA_VideoFormat_1920x1080p_2398, RateCode(VEXA_VideoRate_2398), kStandard1080p, 25},
    {VEXA_VideoFormat_1920x1080p_2400, RateCode(VEXA_VideoRate_2400), kStandard1080p, 25},
    {VEXA_VideoFormat_1920x1080p_2500, RateCode(VEXA_VideoRate_2500), kStandard1080p, 29},
    {VEXA_VideoFormat_1920x1080p_2997, RateCode(VEXA_VideoRate_2997), kStandard1080p, 26},
    {VEXA_VideoFormat_1920x1080p_5000, RateCode(VEXA_VideoRate_5000), kStandard1080p, 28},
    {VEXA_VideoFormat_1920x1080p_5994, RateCode(VEXA_VideoRate_5994), kStandard1080p, 24},
};

// Decodes the chip's format codes for both the detected input and the output, so it also lists
// interlaced and PsF formats that cannot be set as output. Code 25 stands for 24 alone, which
// keeps decoding unambiguous.
constexpr auto ourVexaFormatForCTLVidFormat = vexa::MakeCodeTable<VexaVideoFormat>({
    {VEXA_VideoFormat_720x486i_2997, 0},
    {VEXA_VideoFormat_720x576i_2500, 4},
    {VEXA_VideoFormat_1280x720p_5994, 8},
    {VEXA_VideoFormat_1280x720p_5000, 12},
    {VEXA_VideoFormat_1920x1080i_2997, 16},
    {VEXA_VideoFormat_1920x1080i_2500, 20},
    {VEXA_VideoFormat_1920x1080p_5994, 24},
    {VEXA_VideoFormat_1920x1080p_2400, 25},
    {VEXA_VideoFormat_1920x1080p_2997, 26},
    {VEXA_VideoFormat_1920x1080p_5000, 28},
    {VEXA_VideoFormat_1920x1080p_2500, 29},
    {VEXA_VideoFormat_1920x1080psf_2400, 49},
    {VEXA_VideoFormat_1920x1080psf_2997, 50},
    {VEXA_VideoFormat_1920x1080psf_2500, 53},
});

// Indexed by the chip's two-bit code. The enum values are not in code order: code 2 has to give
// Code2, which is 4, whereas adding one to the code would give 3, which is Code3. Four rows cover
// the two bits fully.
constexpr VexaCTLFrameRateConverterSdiTransport kTransports[] = {
    VEXA_CTLFrameRateConverterSdiTransport_Code0,
    VEXA_CTLFrameRateConverterSdiTransport_Code1,
    VEXA_CTLFrameRateConverterSdiTransport_Code2,
    VEXA_CTLFrameRateConverterSdiTransport_Code3,
};

}  // namespace

// A failure in the base class returns before the registers are bound.
QazStatus VexaCTLFrameRateConverterWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_CTLFrameRateConverterWidget);
}

QazStatus VexaCTLFrameRateConverterWidget::InitializeHardware() { return SetSPIReadEnable(true, nullptr); }

// The lock is held from the first wait to the restored read enable, because sub-address, enable
// and data are shared bridge state, and another thread on this widget could otherwise redirect the
// word. `mask` is in register position and `value` is not: PsFModeEnable(true) arrives as value 1,
// mask 0x0100, shift 8 and sends bits 0x0100 for sub-address 5.
QazStatus VexaCTLFrameRateConverterWidget::WriteSPIRegister(uint8_t subAddress, uint16_t value, uint16_t mask,
                                                            uint16_t shift) {
  const QazAutoLock lock(&mLock);
  VEXA_TRY(ResetIfFailed(SPIWaitForWriteNotBusy()));

  bool wasReading = false;
  // If the old state cannot be read, wasReading stays false, and the failure is returned below
  // without touching the enable.
  QazStatus status = SetSPIReadEnable(false, &wasReading);
  // Masking after the shift drops value bits that are too wide for the field, so they cannot spill
  // into its neighbours.
  if (QazSucceeded(status)) status = SendWord(subAddress, shift < kWordBits ? (value << shift) & mask : 0, mask);
  if (!wasReading) return status;
  // Reads are turned on again even after a failed send. The send's failure takes precedence, and a
  // failure here is reported just when the send succeeded.
  const QazStatus reenabled = SetSPIReadEnable(true, nullptr);
  return QazSucceeded(status) && QazFailed(reenabled) ? reenabled : status;
}

// Expects the caller to hold mLock and `bits` to be already shifted and masked. The bits outside
// `mask` are taken from the word that ReadSPIRegister returns: with mask 0x003F, bits 0x000C and a
// word of 0x4019, the result is 0x4000 | 0x000C = 0x400C.
QazStatus VexaCTLFrameRateConverterWidget::SendWord(uint8_t subAddress, uint16_t bits, uint16_t mask) {
  VEXA_TRY(ResetIfFailed(SPIWaitForBusNotBusy()));
  uint16_t current = 0;
  // For a whole-word mask `current` stays 0, which is harmless because ~mask then clears it
  // anyway.
  if (mask != kWholeWord) VEXA_TRY(ReadSPIRegister(subAddress, current, kWholeWord, 0));

  // The address has to be in place before the data is written. After a whole-word mask nothing
  // else has set it, as the read above was skipped.
  VEXA_TRY(SetSPISubaddress(subAddress));
  const QazStatus status = mBank.Write(kWriteData, (current & ~mask) | bits);
  std::ignore = SPIWaitForWriteNotBusy();  // A sound transfer can outlast the wait.
  return status;
}

// The lock ties the sub-address to the data read after it. If setting the address fails, `value`
// keeps what it had; if the data read fails, it becomes 0, because `word` starts at 0.
QazStatus VexaCTLFrameRateConverterWidget::ReadSPIRegister(uint8_t subAddress, uint16_t& value, uint16_t mask,
                                                           uint16_t shift) {
  const QazAutoLock lock(&mLock);
  VEXA_TRY(SetSPISubaddress(subAddress));
  uint16_t word = 0;
  const QazStatus status = mBank.Straight().Read(kReadData, word);
  value = shift < kWordBits ? (word & mask) >> shift : 0;
  return status;
}

// Raises the reset bit and lowers it again at once. If raising it fails, the second write is not
// tried.
QazStatus VexaCTLFrameRateConverterWidget::SPIReset() {
  const QazAutoLock lock(&mLock);
  VEXA_TRY(mBank.Write(kResetBridge, true));
  return mBank.Write(kResetBridge, false);
}

// Hands back the wait's own status even when the reset works, so the operation that was waiting
// still fails and is not carried on by itself. The caller has to repeat it.
QazStatus VexaCTLFrameRateConverterWidget::ResetIfFailed(QazStatus wait) {
  if (QazFailed(wait)) std::ignore = SPIReset();
  return wait;
}

QazStatus VexaCTLFrameRateConverterWidget::SPIWaitForWriteNotBusy() { return WaitUntilClear(kWriteBusy); }
QazStatus VexaCTLFrameRateConverterWidget::SPIWaitForBusNotBusy() { return WaitUntilClear(kBusBusy); }

// Succeeds at the first look that finds the bit clear. A failed read ends the loop at once with
// its own status, while a bit still set after the last look gives QAZ_STATUS_FAIL.
QazStatus VexaCTLFrameRateConverterWidget::WaitUntilClear(const vexa::Field& busy) {
  bool set = true;
  QazStatus status = QAZ_STATUS_SUCCESS;
  for (uint32_t look = 0; set && look < kBusyLooks; ++look) {
    status = mBank.Read(busy, set);
    if (QazFailed(status)) return status;
  }
  return set ? QAZ_STATUS_FAIL : status;
}

// The old state is fetched before the write, so `previous` never shows the new one. If that fetch
// fails, nothing is written.
QazStatus VexaCTLFrameRateConverterWidget::SetSPIReadEnable(bool enable, bool* previous) {
  const QazAutoLock lock(&mLock);
  if (previous != nullptr) VEXA_TRY(GetSPIReadEnable(*previous));
  return mBank.Write(kDisableRead, !enable);
}

// Leaves `enable` alone on failure, which WriteSPIRegister relies on for its wasReading.
QazStatus VexaCTLFrameRateConverterWidget::GetSPIReadEnable(bool& enable) {
  bool disabled = false;
  const QazStatus status = mBank.Read(kDisableRead, disabled);
  if (QazSucceeded(status)) enable = !disabled;
  return status;
}

// The lock here spans just this write. Whoever goes on to use kData must hold it across both
// steps, as ReadSPIRegister does.
QazStatus VexaCTLFrameRateConverterWidget::SetSPISubaddress(uint8_t subAddress) {
  const QazAutoLock lock(&mLock);
  return mBank.Write(kSubAddress, subAddress);
}

QazStatus VexaCTLFrameRateConverterWidget::GetSPISubaddress(uint8_t& subAddress) {
  return mBank.Read(kSubAddress, subAddress);
}

// The field's offset serves as the sub-address; a bool argument becomes 0 or 1.
QazStatus VexaCTLFrameRateConverterWidget::WriteChip(const vexa::Field& field, uint16_t value) {
  return WriteSPIRegister(field.offset, value, field.Mask(), field.shift);
}

// Defined in the .cpp, so it can be instantiated for new value types just from here. The cast
// gives a bool for one-bit fields and an integer for codes.
template <typename Value>
QazStatus VexaCTLFrameRateConverterWidget::ReadChip(const vexa::Field& field, Value& value) {
  uint16_t bits = 0;
  const QazStatus status = ReadSPIRegister(field.offset, bits, field.Mask(), field.shift);
  if (QazSucceeded(status)) value = static_cast<Value>(bits);
  return status;
}

// A code without a row is not an error: it gives Unknown with a successful status. A failed read
// leaves `format` alone, so callers set it to Unknown beforehand.
QazStatus VexaCTLFrameRateConverterWidget::ReadChipFormat(const vexa::Field& field, VexaVideoFormat& format) {
  uint32_t code = 0;
  const QazStatus status = ReadChip(field, code);
  if (QazSucceeded(status)) format = ourVexaFormatForCTLVidFormat.Decode(code).value_or(VEXA_VideoFormat_Unknown);
  return status;
}

// PsF carries a progressive picture over a transport that is not progressive. Such a format sets
// both flags, a truly interlaced one sets just the scan, and a progressive transport clears both.
QazStatus VexaCTLFrameRateConverterWidget::SetInputVideoFormat(VexaVideoFormat format) {
  const VexaVideoStandard standard = VexaVideoFormatInfo::GetVideoStandard(format);
  const bool interlaced = VexaVideoStandardInfo::GetTransportVideoScan(standard) != VEXA_VideoScan_Progressive;
  const bool psf = interlaced && VexaVideoFormatInfo::GetVideoScan(format) == VEXA_VideoScan_Progressive;
  // Both calls run, in this order, before FirstFailure looks at the results, so the PsF bit is
  // written even if the scan write failed.
  return vexa::FirstFailure({SetInputInterlacedScan(interlaced), PsFModeEnable(psf)});
}

// Fails also when the flag or the transport cannot be read, even if `format` has been filled by
// then.
QazStatus VexaCTLFrameRateConverterWidget::GetInputVideoFormat(VexaVideoFormat& format) {
  auto transport = VEXA_CTLFrameRateConverterSdiTransport_Unknown;
  bool flag = false;
  return GetInputVideoStatus(format, transport, flag);
}

// The lookup comes first, so an unsupported format changes nothing. After that there is no
// rollback: a failure part way leaves the earlier registers with the new format. For 1080p at 25
// the FPGA gets standard 4 with its rate code, and chip registers 3 and 4 both get 29.
QazStatus VexaCTLFrameRateConverterWidget::SetOutputVideoFormat(VexaVideoFormat format) {
  const frcOutput_t* output = vexa::FindRow(outputForVexaFormat, &frcOutput_t::format, format);
  if (output == nullptr) return QAZ_STATUS_FAIL;
  VEXA_TRY(mBank.WriteTogether({{kOutputFrameRate, output->rate}, {kOutputStandard, output->standard}}));
  VEXA_TRY(WriteChip(chip::kFormat, output->chipFormat));
  return WriteChip(chip::kSecondFormat, output->chipFormat);
}

// Looks at chip register 3 alone; register 4 is not compared with it.
QazStatus VexaCTLFrameRateConverterWidget::GetOutputVideoFormat(VexaVideoFormat& format) {
  format = VEXA_VideoFormat_Unknown;
  return ReadChipFormat(chip::kFormat, format);
}

QazStatus VexaCTLFrameRateConverterWidget::BypassConverter(bool bypass) { return mBank.Write(kBypass, bypass); }
QazStatus VexaCTLFrameRateConverterWidget::GetBypassConverter(bool& bypass) { return mBank.Read(kBypass, bypass); }

QazStatus VexaCTLFrameRateConverterWidget::SetInputInterlacedScan(bool interlaced) {
  return mBank.Write(kInputScan, interlaced);
}

QazStatus VexaCTLFrameRateConverterWidget::GetInputInterlacedScan(bool& interlaced) {
  return mBank.Read(kInputScan, interlaced);
}

QazStatus VexaCTLFrameRateConverterWidget::PsFModeEnable(bool enable) { return WriteChip(chip::kPsfMode, enable); }
QazStatus VexaCTLFrameRateConverterWidget::FreeRunEnable(bool enable) { return WriteChip(chip::kFreeRun, enable); }

QazStatus VexaCTLFrameRateConverterWidget::TPGEnable(bool enable) { return WriteChip(chip::kTestPattern, enable); }
QazStatus VexaCTLFrameRateConverterWidget::GetTPGEnable(bool& enable) { return ReadChip(chip::kTestPattern, enable); }

// No range check is made here; the field holds 0 to 16383, as does the one for the horizontal
// offset.
QazStatus VexaCTLFrameRateConverterWidget::SetVerticalOffset(uint32_t lines) {
  return mBank.Write(kNumberOfLines, lines);
}

QazStatus VexaCTLFrameRateConverterWidget::SetHorizontalOffset(uint32_t clocks) {
  return mBank.Write(kNumberOfClocks, clocks);
}

QazStatus VexaCTLFrameRateConverterWidget::GetStatus(uint32_t& moduleId) { return mBank.Read(kModuleId, moduleId); }

// The status has to be tested as well, because moduleId starts at 0, which is the code for
// present. A failed read thus counts as no module.
bool VexaCTLFrameRateConverterWidget::IsPresentFRC() {
  uint32_t moduleId = 0;
  return QazSucceeded(GetStatus(moduleId)) && moduleId == kModulePresent;
}

// The outputs get their fallbacks first, so an early return leaves them defined. A failed flag
// read ends the call before format and transport are tried.
QazStatus VexaCTLFrameRateConverterWidget::GetInputVideoStatus(VexaVideoFormat& format,
                                                               VexaCTLFrameRateConverterSdiTransport& transport,
                                                               bool& flag) {
  format = VEXA_VideoFormat_Unknown;
  transport = VEXA_CTLFrameRateConverterSdiTransport_Unknown;
  flag = false;
  VEXA_TRY(ReadChip(chip::kInputFlag, flag));

  uint32_t code = 0;
  const QazStatus formatRead = ReadChipFormat(chip::kDetectedFormat, format);
  const QazStatus transportRead = ReadChip(chip::kInputTransport, code);
  if (QazSucceeded(transportRead)) transport = vexa::RowOrFirst(kTransports, code);
  // A failed read of the format is still reported, though the transport is read after it.
  return QazFailed(formatRead) ? formatRead : transportRead;
}

// If the second read fails, `first` has already been updated.
QazStatus VexaCTLFrameRateConverterWidget::GetOutputVideoStatus(bool& first, bool& second) {
  VEXA_TRY(ReadChip(chip::kFirstOutputFlag, first));
  return ReadChip(chip::kSecondOutputFlag, second);
}

QazStatus VexaCTLFrameRateConverterWidget::GetRevisionCode(uint16_t& revision) {
  return ReadChip(chip::kRevision, revision);
}

// With `wait` the sleep takes place even when the write failed; the status is that of the write.
QazStatus VexaCTLFrameRateConverterWidget::ResetVCP(bool wait) {
  const QazStatus status = WriteChip(chip::kResetProcessor, true);
  if (wait) QazTime::Sleep(kResetMs);
  return status;
}

// Blocks the calling thread for the pause, but without holding mLock, so other bridge accesses can
// run while the receiver is in reset. If setting the bit fails, it returns at once.
QazStatus VexaCTLFrameRateConverterWidget::ResetVcpSdiRcvr() {
  VEXA_TRY(WriteChip(chip::kResetReceiver, true));
  QazTime::Sleep(kResetMs);
  return WriteChip(chip::kResetReceiver, false);
}

QazStatus VexaCTLFrameRateConverterWidget::GetVideoUnlockedStatus(bool& unlocked) {
  return mBank.Read(kUnlocked, unlocked);
}

// Max() is 255 for this 8-bit field, so 256 gives QAZ_STATUS_RANGE and nothing is written.
QazStatus VexaCTLFrameRateConverterWidget::SetUnlockStretchCount(uint32_t count) {
  return count <= kUnlockStretch.Max() ? mBank.Write(kUnlockStretch, count) : QAZ_STATUS_RANGE;
}

QazStatus VexaCTLFrameRateConverterWidget::GetUnlockStretchCount(uint32_t& count) {
  return mBank.Read(kUnlockStretch, count);
}

QazStatus VexaCTLFrameRateConverterWidget::SetGreenFrameDetectEnable(bool enable) {
  return mBank.Write(kGreenFrameDetectEnable, enable);
}

QazStatus VexaCTLFrameRateConverterWidget::GetGreenFrameDetectEnable(bool& enable) {
  return mBank.Read(kGreenFrameDetectEnable, enable);
}

QazStatus VexaCTLFrameRateConverterWidget::IsGreenFrameOutput(bool& green) {
  return mBank.Read(kGreenFrameStatus, green);
}

// A whole-word field, so the value replaces the register without a read. InitializeHardware does
// not do this; it is a separate step for the caller.
QazStatus VexaCTLFrameRateConverterWidget::InitializeDetailEnhancement() {
  return WriteChip(chip::kDetailEnhancement, kDefaultDetailEnhancement);
}

// Lists the FPGA registers alone. The `chip` fields stay out, as their offsets are sub-addresses
// and would collide with FPGA registers 0 to 6. A field added to the FPGA map needs an entry here
// too.
QazStatus VexaCTLFrameRateConverterWidget::BuildRegisterIndex() {
  Describe(kControlAndAddress, {kSubAddress, kDisableRead, kWriteBusy, kBusBusy, kResetBridge});
  Describe(kData, {kWriteData, kReadData});
  Describe(kLockStatus, {kUnlockStretch, kUnlocked, kGreenFrameStatus, kGreenFrameDetectEnable});
  Describe(kInputFormat, {kInputScan});
  Describe(kStatus, {kModuleId});
  Describe(kHorizontalFormat, {kNumberOfClocks});
  Describe(kVerticalOffset, {kNumberOfLines});
  Describe(kOutputFormat, {kOutputFrameRate, kOutputStandard});
  Describe(kBypassControl, {kBypass});
  return QAZ_STATUS_SUCCESS;
}
