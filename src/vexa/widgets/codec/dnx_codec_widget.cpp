/*
 * Brings a DNx block up for decoding or encoding by driving three helpers, the shared section, the
 * decoder and the encoder, which all work on the widget's own register base and cache.
 * SetConfiguration stores the format and quality, and InitializeEncoder() and EnableEncoder read
 * them back from that working copy, whereas the decoder methods take the format from their caller.
 * Initialising checks that tables are loaded, writes a control word and ends in a reset that
 * leaves the codec disabled, so EnableDecoder or EnableEncoder has to follow.
 */
#include "vexa/widgets/codec/dnx_codec_widget.h"

#include <algorithm>

#include "qaz/time.h"
#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/widgets/codec/dnx_diagnostics.h"
#include "vexa/widgets/codec/dnx_registers.h"

using namespace vexa::dnx;

namespace {

constexpr vexa::CodecBlock kBlock{VEXA_Feature_DNxcodecWidget, VEXA_Feature_DNxcodecVirtual, kFramePointer};

// Memory is reset with the decoder alone, so ResetEncoder leaves it as it is. Bits 4, 5 and 8 make
// 0x130 here, and the encoder's bits 0 to 2 make 0x7.
constexpr uint32_t kDecoderSections = eCodecSection_Decoder | eCodecSection_SMPTEFormatter | eCodecSection_Memory;
constexpr uint32_t kEncoderSections = eCodecSection_Encoder | eCodecSection_Encoder2 | eCodecSection_SMPTEDeformatter;

// At one poll a millisecond this allows 2000 polls.
constexpr uint32_t kResetTimeoutMicroseconds = 2'000'000;
constexpr uint32_t kResetPollMicroseconds = 1000;

// The codes outside these are timing references on SDI.
constexpr uint32_t kLowestCode = 4;
// Ten bits reach 1023, so 1020 to 1023 are kept out at the top as 0 to 3 are at the bottom.
constexpr uint32_t kHighestCode = 1019;

// The complaint brings its own separator, a colon or a space, because the format puts nothing
// between it and the operation.
bool Complain(std::FILE* stream, const char* operation, const char* complaint) {
  return Fail(stream, "VexaDNxcodecWidget::%s%s\n", operation, complaint);
}

bool CheckLoad(bool loaded, const char* signature) { return loaded || Fail(stderr, "%s LoadTables Fail\n", signature); }

// Both dimensions must match, so a picture of 2160 lines with a width other than 3840 or 4096 does
// not count.
bool IsUhd(VexaVideoFormat format) {
  return VexaVideoFormatInfo::GetImageHeight(format) == 2160 &&
         vexa::IsOneOf(VexaVideoFormatInfo::GetImageWidth(format), 3840u, 4096u);
}

}  // namespace

// Bases are constructed in the order in which the class lists them, so the widget base exists
// before the timing base is given the bank.
VexaDNxcodecWidget::VexaDNxcodecWidget() : VexaCodecWidget(kBlock), VexaCodecOutputTiming(mBank, kTiming) {}

// The widget base goes first, because the helpers are then bound with the bank's base and the
// register cache.
QazStatus VexaDNxcodecWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaCodecWidget::Initialize(control, instance));
  VEXA_TRY(mCodec.Initialize(mBank.Base(), mRegisterCache));
  VEXA_TRY(mDecoder.Initialize(mBank.Base(), mRegisterCache));
  return mEncoder.Initialize(mBank.Base(), mRegisterCache);
}

// Whatever can be refused is checked before the working copy changes: a null pointer, a format
// without a DNx standard, or a quality or scan that cannot be read. Such a call leaves the earlier
// configuration in force.
QazStatus VexaDNxcodecWidget::SetConfiguration(VexaDNxcodecConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format{};
  VEXA_TRY(configuration->GetVideoFormat(format));
  const VexaDNxStandard standard = VexaDNxStandardInfo::GetDNxStandard(format);
  if (standard == VEXA_DNxStandard_Unknown) {
    std::fprintf(stderr, "%s, codecStandard failed\n",
                 "virtual QazStatus VexaDNxcodecWidget::SetConfiguration(VexaDNxcodecConfiguration*)");
    return QAZ_STATUS_FAIL;
  }
  VexaDNxQuality quality{};
  VEXA_TRY(configuration->GetCodecQuality(quality));

  // The scan of the picture, not of the transport: segmented frames count as progressive.
  VexaVideoScan scan{};
  VEXA_TRY(VexaVideoConfiguration(format).GetVideoScan(scan));

  // From here on a failure is returned with the new configuration already stored.
  SetWorkingCopy(*configuration);
  // The lines come from the transport but the scan from the picture. For 1080psf25 the scan is
  // progressive, so the callback writes 0 for the end of field 2, whatever line the transport
  // gives.
  VEXA_TRY(
      ProgramTiming(VexaInternalTransport(format), [&](uint32_t line) { return SetField2BlankLineEnd(line, scan); }));
  // This stays in the object and writes no register.
  VEXA_TRY(SetMaximumFrameSize(VexaDNxStandardInfo::GetMaximumFrameSize(standard, quality)));
  return SelectConfiguredBuffer();
}

// Only the format depends on the stored configuration. The defaults for it are set first, so that
// the fixed attributes after them have the last word.
QazStatus VexaDNxcodecWidget::GetOutputVideoConfiguration(VexaVideoConfiguration* picture) {
  if (picture == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format{};
  VEXA_TRY(LoadVideoFormat(format));
  std::ignore = picture->SetDefaultFormat(format);
  VEXA_TRY(picture->SetVideoColorSpace(VEXA_VideoColorSpace_YUV709));
  VEXA_TRY(picture->SetVideoColorRange(VEXA_VideoColorRange_SMPTE));
  VEXA_TRY(picture->SetVideoAspectRatio(VEXA_VideoAspectRatio_16x9));
  VEXA_TRY(picture->SetVideoSampling(VEXA_VideoSampling_422));
  std::ignore = picture->SetVideoChannel(VEXA_VideoChannel_1);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDNxcodecWidget::SetMaximumFrameSize(uint32_t size) { return vexa::Assign(mMaximumFrameSize, size); }
QazStatus VexaDNxcodecWidget::GetMaximumFrameSize(uint32_t& size) { return vexa::Assign(size, mMaximumFrameSize); }

QazStatus VexaDNxcodecWidget::GetWidgetRevision(uint32_t& revision) {
  return vexa::SuccessUnlessFailed(mBank.Read(kRevision, revision));
}

QazStatus VexaDNxcodecWidget::SetField2BlankLineEnd(uint32_t line, VexaVideoScan scan) {
  // A progressive picture has no second field. The 0 goes straight to the register and not through
  // WriteLine, which is for real line numbers.
  if (scan == VEXA_VideoScan_Progressive) return mBank.Write(kTiming.field2BlankEnd, 0);
  return WriteLine(kTiming.field2BlankEnd, line);
}

// A source that has no select code returns here before the register is touched. The single link is
// written through the shared section, while links A to D are fields of kSources that the widget
// writes itself.
QazStatus VexaDNxcodecWidget::SetVideoSource(VexaVideoSource source) {
  uint32_t code = 0;
  VEXA_TRY_EXACT(EncodeSource(source, code));
  return mCodec.SetVideoSource(code);
}

QazStatus VexaDNxcodecWidget::SetVideoSourceA(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kSourceA, source);
}
QazStatus VexaDNxcodecWidget::SetVideoSourceB(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kSourceB, source);
}
QazStatus VexaDNxcodecWidget::SetVideoSourceC(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kSourceC, source);
}
QazStatus VexaDNxcodecWidget::SetVideoSourceD(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kSourceD, source);
}

QazStatus VexaDNxcodecWidget::SetDecodeEnable(bool) { return QAZ_STATUS_FAIL; }
// The getters leave their argument unwritten, so a caller must check the status before using the
// value.
QazStatus VexaDNxcodecWidget::GetDecodeEnable(bool&) { return QAZ_STATUS_FAIL; }
QazStatus VexaDNxcodecWidget::GetAPIRevision(uint32_t&) { return QAZ_STATUS_FAIL; }
QazStatus VexaDNxcodecWidget::GetVideoSourceA(VexaVideoSource&) { return QAZ_STATUS_FAIL; }
QazStatus VexaDNxcodecWidget::GetVideoSourceB(VexaVideoSource&) { return QAZ_STATUS_FAIL; }
QazStatus VexaDNxcodecWidget::GetVideoSourceC(VexaVideoSource&) { return QAZ_STATUS_FAIL; }
QazStatus VexaDNxcodecWidget::GetVideoSourceD(VexaVideoSource&) { return QAZ_STATUS_FAIL; }

// The result of marking the encoder's frame valid is held back until the end, so a failure there
// does not stop the load but still makes the answer false. If the decoder's tables fail, the
// encoder's are not tried.
bool VexaDNxcodecWidget::LoadTables() {
  const bool valid = mCodec.SetEncoderFrameValid(true);
  return CheckLoad(mDecoder.LoadTables(mDecoderTablePath), "bool VexaDNxcodecWidget::LoadTables()") &&
         mEncoder.LoadTables(mEncoderTablePath, kVCID_All) && valid;
}

bool VexaDNxcodecWidget::LoadTablesEncode(uint32_t vcid) {
  const bool valid = mCodec.SetEncoderFrameValid(true);
  const bool loaded = mEncoder.LoadTables(mEncoderTablePath, vcid);
  return CheckLoad(loaded, "bool VexaDNxcodecWidget::LoadTablesEncode(uint32_t)") && valid;
}

bool VexaDNxcodecWidget::LoadTablesDecode() {
  const bool valid = mCodec.SetEncoderFrameValid(true);
  return CheckLoad(mDecoder.LoadTables(mDecoderTablePath), "bool VexaDNxcodecWidget::LoadTablesDecode()") && valid;
}

bool VexaDNxcodecWidget::LoadTablesDecode(VexaVideoFormat format, VexaDNxQuality quality) {
  const bool valid = mCodec.SetEncoderFrameValid(true);
  const bool loaded = mDecoder.LoadTables(mDecoderTablePath);
  if (!CheckLoad(loaded, "bool VexaDNxcodecWidget::LoadTablesDecode(VexaVideoFormat, VexaDNxQuality)")) return false;
  // Without a DNxHR id there is no raster to set, and the load alone decides. Otherwise the raster
  // has to come after the load, because SetDNXHRRasterSize searches the decoder's parameter RAM
  // for the id and fails if it is not there.
  const uint32_t vcid = VexaDNxStandardInfo::GetDNxHRVCID(format, quality, false);
  return (vcid == kVCID_None || mDecoder.SetDNXHRRasterSize(vcid, format)) && valid;
}

bool VexaDNxcodecWidget::IsVCIDSupported(uint32_t vcid) {
  return std::ranges::find(sSupportedVCID, vcid) != std::end(sSupportedVCID);
}

uint32_t VexaDNxcodecWidget::GetDNXFrameSize(uint32_t vcid) { return CDNXCodec::GetDNXFrameSize(vcid); }
uint32_t VexaDNxcodecWidget::GetDNXBitRate(uint32_t vcid) { return CDNXCodec::GetDNXBitRate(vcid); }

// The id goes first, because the other overload turns the flag that it sets into a control bit.
bool VexaDNxcodecWidget::InitializeDecoder(uint32_t vcid, VexaVideoFormat format) {
  return SetDecodeFromHeaderVCID(vcid) && InitializeDecoder(format);
}

// A missing table path is caught before any register is written. The check for loaded tables comes
// later, when the codec is already disabled and the formatters are set, so a failure there leaves
// those changes in place.
bool VexaDNxcodecWidget::InitializeDecoder(VexaVideoFormat format) {
  if (mDecoderTablePath.empty()) return Complain(stderr, __func__, ": No Table File Name was specified");
  bool psf = false;
  if (!mCodec.Initialize(false, false) || !mCodec.SetupSMPTEFormatterDeformatters(format, psf)) return false;
  if (!mDecoder.AreVCIDTablesLoaded()) return Complain(stderr, __func__, ": No VCID table has been loaded");

  using Control = DNXDecoderBlockControl;
  // The word is built from nothing, so flags from an earlier call do not linger. With both members
  // at their initial true, a segmented format gets all five flags.
  Control control{Control::kInputPortEnable | Control::kIgnoreCRCErrors};
  if (psf) control.word |= Control::kPSFMode;
  if (mDecodeFromHeader) control.word |= Control::kVCIDMode;
  if (mDecoderAutoReset) control.word |= Control::kAutoRestart;
  const bool controlSet = mDecoder.SetControl(control);
  mDecoder.GetControl(control);
  const bool rateSet = mDecoder.Set3GBit(format);
  // The reset runs even if the control or rate write failed. One that times out is only logged and
  // does not change the result.
  ResetDecoder(format);
  return controlSet && rateSet;
}

bool VexaDNxcodecWidget::SetDecodeFromHeaderVCID(uint32_t vcid) {
  // The id register is written at once, but this flag reaches the hardware only when
  // InitializeDecoder builds the control word.
  mDecodeFromHeader = vcid == kVCID_None;
  return mDecoder.SetVCID(vcid);
}

void VexaDNxcodecWidget::SetDecoderAutoReset(bool autoReset) { mDecoderAutoReset = autoReset; }

// The reset stands to the left of the &&, so it is carried out even when disabling failed, and the
// result covers both.
bool VexaDNxcodecWidget::ResetDecoder() {
  const bool disabled = DisableCodec();
  return mCodec.ResetCodecSections(kDecoderSections) && disabled;
}

// The format is not used. A timeout is logged and otherwise ignored, so a caller that must know
// calls GetDecoderResetDone.
void VexaDNxcodecWidget::ResetDecoder(VexaVideoFormat) {
  DisableCodec();
  // The unknown format selects none of the four decoders. They stay off until EnableDecoder names
  // a real one.
  mCodec.SetActiveDecoders(VEXA_VideoFormat_Unknown);
  ResetDecoder();
  if (!WaitForDecoderResetDone(kResetTimeoutMicroseconds)) {
    std::fprintf(stderr, "%s FAIL But proceeding as if it hasn't\n",
                 "void VexaDNxcodecWidget::ResetDecoder(VexaVideoFormat)");
  }
}

// The flag chooses the enable type and the format the number of decoders. Nothing here compares
// the two, so the caller has to keep them in agreement.
bool VexaDNxcodecWidget::EnableDecoder(bool uhd, VexaVideoFormat format) {
  if (!GetDecoderResetDone()) {
    std::fprintf(stderr, "%s GetDecoderResetDone Failed\n",
                 "bool VexaDNxcodecWidget::EnableDecoder(bool, VexaVideoFormat)");
  }
  return mCodec.SetCodecConfiguration(uhd ? eCodecEnable_DecoderUHD : eCodecEnable_Decoder, false, false) &&
         mCodec.SetActiveDecoders(format);
}

// The count adds up the sleeps and not the real time, so the wait can last longer than asked. A
// limit of 1500 polls twice, at 0 and 1000, and a limit of 0 fails without a poll. The counter has
// 64 bits because a 32-bit one would wrap from 4294967000 to 704 and never reach a limit near the
// top of the range.
bool VexaDNxcodecWidget::WaitForDecoderResetDone(uint32_t microseconds) {
  for (uint64_t elapsed = 0; elapsed < microseconds; elapsed += kResetPollMicroseconds) {
    if (GetDecoderResetDone()) return true;
    QazTime::SleepInMicroseconds(kResetPollMicroseconds);
  }
  return Fail(stderr, "timeout waiting for DecoderResetDone\n");
}

// A failed read counts as not done, so WaitForDecoderResetDone keeps polling through it.
bool VexaDNxcodecWidget::GetDecoderResetDone() {
  bool done = false;
  if (QazSucceeded(mBank.Read(kResetDone, done))) return done;
  return Fail(stderr, "%s VEXA_DNxcodecRegister_DebugStatusRegister2 read Failed\n",
              "bool VexaDNxcodecWidget::GetDecoderResetDone()");
}

// Needs SetConfiguration first, since format and quality come from the working copy. A pair
// without an id gives QAZ_STATUS_UNSUPPORTED, and a failed step after that gives QAZ_STATUS_FAIL.
QazStatus VexaDNxcodecWidget::InitializeEncoder() {
  constexpr const char* kSignature = "QazStatus VexaDNxcodecWidget::InitializeEncoder()";
  std::fprintf(stderr, "%s\n", kSignature);

  VexaDNxcodecConfiguration configuration = WorkingCopy();
  VexaDNxQuality quality{};
  VexaVideoFormat format{};
  VEXA_TRY(configuration.GetCodecQuality(quality));
  VEXA_TRY(configuration.GetVideoFormat(format));
  const uint32_t vcid = VexaDNxStandardInfo::GetDNxVCID(format, quality, true);
  if (vcid == kVCID_None) {
    std::fprintf(stderr, "%s Failed Unknown DNx VCID, videoFormat = %d, codecQuality = %d\n", kSignature, format,
                 quality);
    return QAZ_STATUS_UNSUPPORTED;
  }
  if (InitializeEncoder(vcid, format)) return QAZ_STATUS_SUCCESS;
  std::fprintf(stderr, "%s Failed InitializeEncoder\n", kSignature);
  return QAZ_STATUS_FAIL;
}

bool VexaDNxcodecWidget::InitializeEncoder(uint32_t vcid, VexaVideoFormat format) {
  return SetEncoderVCIDContext(vcid) && InitializeEncoder(format);
}

bool VexaDNxcodecWidget::InitializeEncoder(VexaVideoFormat format) {
  if (mEncoderTablePath.empty()) return Complain(stderr, __func__, ": No Table File Name was specified");
  if (!mCodec.Initialize(false, false)) return Complain(stdout, __func__, " codec Initialize Failed");
  bool psf = false;
  if (!mCodec.SetupSMPTEFormatterDeformatters(format, psf)) {
    return Complain(stdout, __func__, " SetupSMPTEFormaterrDeformatters Failed");
  }
  if (!mEncoder.AreVCIDTablesLoaded()) return Complain(stdout, __func__, " VCIDTables Not Loaded");

  DNXEncoderBlockControl control{DNXEncoderBlockControl::kEncode};
  if (psf) control.word |= DNXEncoderBlockControl::kPSFMode;
  const bool controlSet = mEncoder.SetControl(control);
  mEncoder.GetControl(control);
  // The reset runs even if the control write failed. Unlike the decoder's, its end is not polled
  // for.
  return ResetEncoder() && controlSet;
}

bool VexaDNxcodecWidget::SetEncoderVCIDContext(uint32_t vcid) { return mEncoder.SetVCID(vcid); }

bool VexaDNxcodecWidget::ResetEncoder() {
  const bool disabled = DisableCodec();
  return mCodec.ResetCodecSections(kEncoderSections) && disabled;
}

// An unknown format draws a message but does not stop the enable. 3840x2160 and 4096x2160 take the
// UHD type, and 1920x1080 the ordinary one.
bool VexaDNxcodecWidget::EnableEncoder() {
  VexaVideoFormat format{};
  std::ignore = WorkingCopy().GetVideoFormat(format);
  if (format == VEXA_VideoFormat_Unknown) {
    Complain(stdout, __func__, " Unknown video standard, enabling 1 encoder, initialization incomplete?");
  }
  return mCodec.SetCodecConfiguration(IsUhd(format) ? eCodecEnable_EncoderUHD : eCodecEnable_Encoder, false, false);
}

// The value is left alone if the read fails.
bool VexaDNxcodecWidget::GetEncoderDebugRegister(uint32_t& value) {
  DNXEncoderBlockDebug debug;
  if (!mEncoder.GetDebugRegister(debug)) return false;
  value = debug.word;
  return true;
}

// Stops at the first step that fails and names it, whereas ResetDecoder and ResetEncoder go on
// after a failed disable. The two section masks together make 0x137.
bool VexaDNxcodecWidget::ResetCodec() {
  const auto check = [](bool succeeded, const char* step) {
    return succeeded || Fail(stderr, "%s %s FAILED\n", "bool VexaDNxcodecWidget::ResetCodec()", step);
  };
  return check(DisableCodec(), "SetCodecConfiguration") &&
         check(mCodec.ResetCodecSections(kEncoderSections | kDecoderSections), "ResetCodecSections") &&
         check(mCodec.SetLumaClipping(kLowestCode, kHighestCode), "SetLumaClipping") &&
         check(mCodec.SetChromaClipping(kLowestCode, kHighestCode), "SetChromaClipping");
}

// Each reset method starts with this, so the codec is switched off before its sections are held in
// reset.
bool VexaDNxcodecWidget::DisableCodec() { return mCodec.SetCodecConfiguration(eCodecEnable_Disabled, false, false); }
