/*
 * Drives a DNx codec block through its register bank: resets, encoder or decoder mode, active
 * decoders, SMPTE formatter timing, clipping limits and interrupts. Settings for a video format
 * come from tables looked up by format or mode, and a missing row makes the call fail before it
 * writes. Changes to the control register read the word, alter some bits and write it back, so
 * concurrent callers must take turns. Most methods answer with a bool and print the reason for a
 * failure. Initialize with a base and cache has to bind the bank before the other register calls.
 */
#include "vexa/widgets/codec/dnx_codec.h"

#include "qaz/time.h"
#include "vexa/common/codec/dnx_vcid.h"
#include "vexa/common/table.h"
#include "vexa/common/video/text.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/widgets/codec/dnx_diagnostics.h"
#include "vexa/widgets/codec/dnx_formatter_tables.h"
#include "vexa/widgets/codec/dnx_registers.h"

using namespace vexa::dnx;
using vexa::Field;
using vexa::Register;
using vexa::RegisterBank;

namespace {

constexpr uint32_t kSettleMicroseconds = 1000;

// Whether the access succeeded. If not, it says so.
bool Check(QazStatus status, const char* operation, const char* complaint, std::FILE* stream = stderr) {
  return QazSucceeded(status) || Fail(stream, "CDNXCodec::%s%s\n", operation, complaint);
}

// Clears the flag before packing the new value, so the result doesn't depend on what the flag
// held, and the word's other bits stay.
constexpr uint32_t With(uint32_t word, const Field& flag, bool on) { return (word & ~flag.Mask()) | flag.Pack(on); }

bool PulseReset(const RegisterBank& bank, uint32_t sections, const char* operation, const char* whenStuck) {
  if (!Check(bank.Write(kReset, sections), operation, ": Unable to reset the codec")) return false;
  // The sections are held in reset for 1 ms before the 0 releases them. If the first write fails,
  // no release is tried.
  QazTime::SleepInMicroseconds(kSettleMicroseconds);
  return Check(bank.Write(kReset, 0), operation, whenStuck);
}

vexa::NamedValue DecodersFor(VexaVideoFormat format) {
  using Info = VexaVideoFormatInfo;
  // Unknown is singled out first; otherwise it would reach the last return and switch on all
  // decoders.
  if (format == VEXA_VideoFormat_Unknown) return kNoDecoder;
  if (Info::isHD(format)) return Info::is1080p3G(format) ? kTwoDecoders : kOneDecoder;
  if (Info::is2K(format)) return Info::is2K3G(format) ? kTwoDecoders : kOneDecoder;
  // Quad formats are expected to need all decoders. Another unhandled format gets the same answer,
  // but with a warning.
  if (!Info::isQuad(format) && !Info::isSID(format)) {
    std::puts("VexaDNxcodecWidget::SetActiveDecoders: WARNING EnableAllDecoders for un-handled video type");
  }
  return kAllDecoders;
}

// Makes every write, whatever becomes of the earlier ones.
template <size_t N>
QazStatus WriteAll(const RegisterBank& bank, const std::array<Register, N>& registers,
                   const std::array<uint32_t, N>& words) {
  QazStatus status = QAZ_STATUS_SUCCESS;
  // The write is an element of the braced list, so it is made even when `status` already holds a
  // failure, and FirstFailure keeps the earlier one.
  for (size_t i = 0; i < N; ++i) status = vexa::FirstFailure({status, bank.Write(registers[i], words[i])});
  return status;
}

const DNXPropertiesType* DNxHDProperties(uint32_t vcid) {
  // Ids from kVCID_RI_444 up get no row even if the table has one, so GetDNXFrameSize and
  // GetDNXBitRate answer 0 for them.
  return vcid < kVCID_RI_444 ? vexa::FindRow(sVCIDPropertiesContainer, &DNXPropertiesType::vcid, vcid) : nullptr;
}

}  // namespace

QazStatus CDNXCodec::Initialize(uint32_t base, VexaRegisterCache* cache) {
  return Bind(mBank, base, cache, "virtual QazStatus CDNXCodec::Initialize(uint32_t, VexaRegisterCache*)");
}

bool CDNXCodec::Initialize(bool, bool) {
  // Disabling comes first and its result is kept aside, so the interrupts are still masked and
  // cleared when it fails. Should masking fail, the && skips the clearing.
  const bool disabled = SetCodecConfiguration(eCodecEnable_Disabled, false, false);
  return SetInterruptEnable(0) && ClearInterruptBits(kAllInterrupts) && disabled;
}

bool CDNXCodec::ResetCodecSections(uint32_t sections) {
  return PulseReset(mBank, sections, __func__, ": Unable to take the codec out of reset");
}

bool CDNXCodec::ResetDecoder() {
  // The decoder and the SMPTE formatter go through reset together, in a single write.
  return PulseReset(mBank, eCodecSection_Decoder | eCodecSection_SMPTEFormatter, __func__,
                    ": Unable to reset the codec");
}

bool CDNXCodec::SetCodecConfiguration(CodecEnableType type, bool option3, bool option4) {
  uint32_t word = 0;
  if (!Check(mBank.Read(kControl, word), __func__, ": Could not obtain the control register value", stdout)) {
    return false;
  }
  // The enables and kOption5 are dropped whatever the new mode is, and the other bits of the
  // register carry over.
  word &= ~(kEncoderEnable.Mask() | kDecoderEnable.Mask() | kMemoryEnable.Mask() | kOption5.Mask());
  word = With(With(word, kOption3, option3), kOption4, option4);
  // The word is written once with the enables off, so a change of mode passes through a disabled
  // codec instead of going straight from encoder to decoder.
  if (!Check(mBank.Write(kControl, word), __func__, ": Could not clear the enable bits", stdout)) return false;

  switch (type) {
    case eCodecEnable_Encoder:
    case eCodecEnable_EncoderUHD:
      word |= kEncoderEnable.Mask() | kMemoryEnable.Mask();
      break;
    case eCodecEnable_Decoder:
    case eCodecEnable_DecoderUHD:
      word |= kDecoderEnable.Mask() | kMemoryEnable.Mask();
      break;
    case eCodecEnable_Disabled:
      // Overrides the options that the caller passed: a disabled codec has both off.
      word &= ~(kOption3.Mask() | kOption4.Mask());
      break;
    default:
      // The enables were already cleared in the hardware above, so an unsupported type leaves the
      // codec disabled.
      return Check(QAZ_STATUS_UNSUPPORTED, __func__, ": Unsupported codec enable state");
  }
  // The flag is set for the two UHD types and cleared for the others, so nothing remains from an
  // earlier UHD mode.
  word = With(word, kUhd, vexa::IsOneOf(type, eCodecEnable_EncoderUHD, eCodecEnable_DecoderUHD));
  if (QazFailed(mBank.Write(kControl, word))) return false;
  QazTime::SleepInMicroseconds(kSettleMicroseconds);
  return true;
}

bool CDNXCodec::SetActiveDecoders(VexaVideoFormat format) {
  std::fprintf(stderr, "%svideoFormat = %s\n", "bool CDNXCodec::SetActiveDecoders(VexaVideoFormat)",
               VexaText::GetInstance()->mVideoFormatText[format].c_str());
  const vexa::NamedValue decoders = DecodersFor(format);
  return QazSucceeded(mBank.Write(kActiveDecoders, decoders.value)) ||
         Fail(stdout, "VexaDNxcodecWidget::SetActiveDecoders: Could not %s\n", decoders.name);
}

bool CDNXCodec::SetEncoderFrameValid(bool valid) {
  uint32_t word = 0;
  // Validity is held in kMemoryEnable, which SetCodecConfiguration also rewrites, so a later call
  // of that replaces what was set here.
  if (QazFailed(mBank.Read(kControl, word)) || QazFailed(mBank.Write(kControl, With(word, kMemoryEnable, valid)))) {
    return Fail(stderr, "%s: Unable to write the control register\n", __func__);
  }
  return true;
}

bool CDNXCodec::EnableDiagnosticLoopback(bool enable) {
  uint32_t word = 0;
  return Check(mBank.Read(kControl, word), __func__, ": Unable to get the Control register") &&
         Check(mBank.Write(kControl, With(word, k3G, enable)), __func__, ": Unable to set the Diagnostic Loopback");
}

QazStatus CDNXCodec::SetVideoSource(uint32_t code) { return mBank.Write(kInputSelect, code); }

bool CDNXCodec::SetupSMPTEFormatterDeformatters(VexaVideoFormat format, bool& psf) {
  const auto* row = vexa::FindRow(sFormatterModeContainer, &FormatterModeRow::format, format);
  if (row == nullptr) {
    return Fail(stderr, "%s: Unable to find an appropriate Formatter/Deformatter for format %d\n", __func__, format);
  }
  // The caller gets `psf` as soon as a row is found, even if the register writes then fail; an
  // unknown format leaves it untouched.
  psf = row->entry.psf;
  return SetSMPTEFormatter(row->entry) && SetSMPTEDeformatter(row->entry);
}

bool CDNXCodec::SetSMPTEFormatter(const FormatterModeType& entry) {
  if (vexa::IsOneOf(entry.mode, eFormatter_2Kp50, eFormatter_2Kp60)) {
    std::fputs("\nWARNING: NEED TODO: eFormatter_2Kp50 and formatterMode == eFormatter_2Kp50 UNDEFINED\n\n", stderr);
  }
  const FormatterRow* row = vexa::RowAt(SMPTEFormatter, entry.mode);
  if (row == nullptr) return false;
  // Parameters are written before timing, as a braced list runs from left to right. Both groups
  // are attempted before the first failure is picked.
  return QazSucceeded(vexa::FirstFailure(
      {WriteAll(mBank, kFormatterParameters, row->parameters), WriteAll(mBank, kFormatterTiming, row->timing)}));
}

bool CDNXCodec::SetSMPTEDeformatter(const FormatterModeType& entry) {
  const DeformatterRow* row = vexa::RowAt(SMPTEDeformatFormat, entry.mode);
  if (row == nullptr) return Fail(stderr, "CDNXCodec::%s: Unknown Formatter (%d)\n", __func__, entry.mode);

  // The first line goes to the upper half, whatever the fields are called, and may carry a flag in its top bit.
  const auto write = [this](const Register& reg, Extent extent) {
    return mBank.Write(reg, extent.first << 16 | extent.last);
  };
  // The five writes are all made even if one fails, and the result is false if any did.
  return QazSucceeded(vexa::FirstFailure({
      write(kField1, row->field1),
      write(kField1Active, row->field1Active),
      write(kField2, row->field2),
      write(kField2Active, row->field2Active),
      write(kHorizontal, row->horizontal),
  }));
}

bool CDNXCodec::SetChromaClipping(uint32_t min, uint32_t max) {
  // If the minimum can't be written, the maximum is not tried and keeps its old value.
  return Check(mBank.Write(MinOf(kChromaClipping), min), __func__, ": Unable to set the min chroma limits") &&
         Check(mBank.Write(MaxOf(kChromaClipping), max), __func__, ": Unable to set the max chroma limits");
}

bool CDNXCodec::SetLumaClipping(uint32_t min, uint32_t max) {
  return Check(mBank.Write(MinOf(kLumaClipping), min), __func__, ": Unable to set the min luma limits") &&
         Check(mBank.Write(MaxOf(kLumaClipping), max), __func__, ": Unable to set the max luma limits");
}

bool CDNXCodec::GetStatus(uint32_t& status) {
  return Check(mBank.Read(kStatus, status), __func__, ": Unable to get the Status bits");
}

bool CDNXCodec::GetInterruptEnable(uint32_t& bits) {
  return Check(mBank.Read(kInterruptEnable, bits), __func__, ": Unable to get the Interrupt Enable bits");
}

bool CDNXCodec::SetInterruptEnable(uint32_t bits) {
  // Replaces the whole enable word rather than adding to it. To switch on one more interrupt, read
  // the word with GetInterruptEnable first.
  return Check(mBank.Write(kInterruptEnable, bits), __func__, ": Unable to set the Interrupt Enable bits");
}

bool CDNXCodec::GetInterruptBits(uint32_t& bits) {
  return Check(mBank.Read(kInterrupt, bits), __func__, ": Unable to get the Interrupt bits");
}

bool CDNXCodec::ClearInterruptBits(uint32_t bits) {
  // The bits go to the register that GetInterruptBits reads, so its answer can be passed back
  // here; Initialize passes kAllInterrupts.
  return Check(mBank.Write(kInterrupt, bits), __func__, ": Unable to set the Interrupt bits");
}

bool CDNXCodec::ReadDeviceID(uint32_t& id) {
  return Check(mBank.Read(kDeviceId, id), __func__, ": Unable to get the Device ID");
}

bool CDNXCodec::ReadRevision(uint16_t& major, uint16_t& minor) {
  uint32_t word = 0;
  // Both numbers come from one read, and a failed read leaves the caller's variables unchanged.
  if (!Check(mBank.Read(kRevision, word), __func__, ": Unable to get the Revision")) return false;
  major = static_cast<uint16_t>(kMajorRevision.Unpack(word));
  minor = static_cast<uint16_t>(kMinorRevision.Unpack(word));
  return true;
}

uint32_t CDNXCodec::GetDNXFrameSize(uint32_t vcid) {
  const DNXPropertiesType* row = DNxHDProperties(vcid);
  // A result of 0 means that no size is known, so callers must test for it before they size a
  // buffer.
  if (row == nullptr) {
    std::fprintf(stderr, "%sDNx Frame Size Undefined (return 0)\n", __func__);
    return 0;
  }
  std::fprintf(stderr, "%sDNx Frame Size = %u\n", __func__, row->frame.frameSize);
  return row->frame.frameSize;
}

uint32_t CDNXCodec::GetDNXBitRate(uint32_t vcid) {
  const DNXPropertiesType* row = DNxHDProperties(vcid);
  // Uses the same lookup as GetDNXFrameSize, but an unknown id gives 0 without a message.
  return row != nullptr ? row->frame.bitRate : 0;
}
