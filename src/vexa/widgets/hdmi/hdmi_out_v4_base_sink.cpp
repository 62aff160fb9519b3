// Reaching the sink, reading its EDID, and choosing what it is sent.

#include <utility>

#include "qaz/debug.h"
#include "vexa/common/display/edid_layout.h"
#include "vexa/common/video/text.h"
#include "vexa/device/registers/poll.h"
#include "vexa/widgets/hdmi/hdmi_out_v4_base.h"
#include "vexa/widgets/hdmi/hdmi_out_v4_link.h"
#include "vexa/widgets/hdmi/output_support.h"
#include "vexa/widgets/hdmi/reports.h"

namespace vexa {

using namespace hdmi_out_v4;
using hdmi::VideoCoding;
using hdmi::YesNo;

namespace {

// No count of the block's four bits equals it.
constexpr uint32_t kForcedHotPlug = 0xFFFF;

// Narrower pictures take the generation's SD color space when sent as YCbCr: 720 does, 1280 gets
// BT.709.
constexpr uint32_t kHdWidth = 1280;
constexpr uint32_t k2kWidth = 2048;
// Only a raster wider than this counts as 4K, so 4096 may need the centre cut and 3840 does not.
constexpr uint32_t kUhdWidth = 3840;

/// Chooses what a sink is sent for one source with a valid format.
class Resolver {
 public:
  /// Without a class name nothing is reported.
  Resolver(const VexaVideoConfiguration& source, const VexaDisplayIDSinkVideoStatus& sink, const char* className,
           const char* sourceFile)
      : mSource(source), mSink(sink), mClass(className), mFile(sourceFile) {}

  // Every protocol other than HDMI counts as DVI, an unrecognised one included.
  bool IsDvi() const { return mSink.protocol != VEXA_DisplayIDProtocol_HDMI; }

  // Picks the best coding for source and sink, then lowers it to what the link carries, and last
  // swaps in the format that is sent. mOutput carries the result from step to step and is not
  // reset at the start, so a Resolver serves one call.
  VideoCoding Resolve(VexaVideoFormat format, VexaVideoColorRange defaultRange, VexaVideoColorSpace sdColorSpace,
                      bool centerCut) {
    const uint32_t width = VexaVideoFormatInfo::GetImageWidth(format);
    // Set before ChooseCoding, since UseYCbCr carries over this field alone and ReportChoice
    // prints it.
    mOutput.format = format;
    mOutput.range = defaultRange;
    ReportChoice(ChooseCoding(width < kHdWidth ? sdColorSpace : VEXA_VideoColorSpace_YUV709));

    if (width > k2kWidth) {
      // Nothing wider than 2048 goes to a DVI sink: the answer is a default VideoCoding, not the
      // basic one.
      if (IsDvi()) return {};
      const bool is4k = width > kUhdWidth;
      if (!FitQuadLink(is4k)) mOutput = {};
      // The cut is forced if the sink does not list smpte4k24. centerCut is a copy, so the caller
      // sees this only in the resulting format.
      if (is4k && !centerCut && !mSink.smpte4k24) {
        centerCut = true;
        Report("limit 4k to uhd");
      }
    }
    // Comes last because the step above may still have turned the cut on.
    mOutput.format = hdmi::SentFormat(mOutput.format, centerCut);
    return mOutput;
  }

 private:
  // Improves on 8-bit RGB as far as source and sink allow, and gives the report's word for the choice.
  const char* ChooseCoding(VexaVideoColorSpace yuv) {
    if (IsDvi()) return "default dvi";

    const bool deep = mSource.IsDepth10Bit() || mSource.IsDepth12Bit();
    if (mSource.IsColorSpaceRGB()) {
      mOutput.depth = hdmi::DeepColorDepth(mSource, mSink);
      // A deep source left at 8 bits goes out with 12 if the sink takes 36-bit color, so a 10-bit
      // source gains spare bits rather than losing two.
      if (deep && !mOutput.IsDeep() && mSink.deepColor36) mOutput.depth = VEXA_VideoBitDepth_12Bit;
    } else if ((mSource.IsSampling444() || mSource.IsSampling4444()) && mSink.yCbCr444) {
      UseYCbCr(yuv, VEXA_VideoSampling_444, hdmi::DeepColorDepth(mSource, mSink));
    } else if ((mSource.IsSampling422() || mSource.IsSampling4224()) && mSink.yCbCr422) {
      // With subsampled chroma the extra bits fit in the 24 of an ordinary pixel.
      UseYCbCr(yuv, VEXA_VideoSampling_422, deep ? VEXA_VideoBitDepth_10Bit : VEXA_VideoBitDepth_8Bit);
      // The call above gives 10 bits for either deep depth, so a 12-bit source is raised here.
      if (mSource.IsDepth12Bit()) mOutput.depth = VEXA_VideoBitDepth_12Bit;
    } else {
      // A 4:4:4 source also ends here if the sink lists only 4:2:2 YCbCr: it goes out as 8-bit
      // RGB, not with reduced sampling.
      return "default hdmi";
    }
    return "hdmi";
  }

  // Rebuilds the coding, so the default range gives way to SMPTE and only the format survives. The
  // initialiser is positional and relies on the member order of VideoCoding.
  void UseYCbCr(VexaVideoColorSpace colorSpace, VexaVideoSampling sampling, VexaVideoBitDepth depth) {
    mOutput = {mOutput.format, colorSpace, VEXA_VideoColorRange_SMPTE, sampling, depth};
  }

  // Lowers the coding to what the link carries at 2160 lines. False if the sink cannot take the raster at all.
  bool FitQuadLink(bool is4k) {
    // Whole frames, so that 23.98 Hz counts with 24 and 29.97 with 30.
    const uint32_t rate = mSource.GetVideoFrameRateScale() / mSource.GetVideoFrameRateDuration();
    // A scale of 30000 over a duration of 1001 gives 29 and lands here; 60000 over 1001 gives 59
    // and needs scdc or 4:2:0.
    if (rate <= 30) {
      // Rates of 26 to 30 ask for quad30, 25 alone for quad25, and 24 or less for quad24.
      const bool listed = rate > 25 ? mSink.quad30 : (rate > 24 ? mSink.quad25 : mSink.quad24);
      if (!listed && !(is4k && mSink.smpte4k24)) return false;
      if (!mSink.scdc) LimitRgbDepth();
    } else if (mSink.scdc) {
      // cHDMIClockData lists RGB at its two fastest clocks in 8 bits only, while 4:2:2 goes up to
      // 12 there and may keep its depth.
      LimitRgbDepth();
    } else if (mSink.yCbCr420) {
      // Replaces whatever ChooseCoding picked, RGB included. BT.709 at 8 bits is the one 4:2:0
      // coding in cHDMIClockData.
      UseYCbCr(VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_420, VEXA_VideoBitDepth_8Bit);
      Report("limit 4k/uhd to 420 8 bit");
    } else {
      return false;
    }
    return true;
  }

  void LimitRgbDepth() {
    if (!mSource.IsColorSpaceRGB() || !mOutput.IsDeep()) return;
    mOutput.depth = VEXA_VideoBitDepth_8Bit;
    Report("limit 4k/uhd to RGB 8 bit");
  }

  void Report(const char* text) const {
    if (mClass) VEXA_HDMI_INFO(mFile, kUnit, "%s::ResolveHDMIVideo - %s", mClass, text);
  }

  void ReportChoice(const char* choice) const {
    if (mClass == nullptr) return;
    VEXA_HDMI_INFO(mFile, kUnit, "%s::ResolveHDMIVideo - %s(%s) %s %s %d", mClass, choice,
                   VexaText::GetInstance()->mVideoFormatText[mOutput.format].c_str(), mOutput.IsRgb() ? "rgb" : "yuv",
                   mOutput.Is444() ? "444" : "422", mOutput.Is12Bit() ? 12 : (mOutput.Is10Bit() ? 10 : 8));
  }

  // Held by reference, as is the sink, so both must outlive the Resolver.
  const VexaVideoConfiguration& mSource;
  const VexaDisplayIDSinkVideoStatus& mSink;
  const char* const mClass;
  const char* const mFile;
  VideoCoding mOutput = hdmi::kBasicCoding;
};

}  // namespace

// A failed read counts as idle, so true means that the block itself said it is not done.
bool HDMIOutV4Base::IsActiveI2C() {
  bool done = true;
  return QazSucceeded(mBank.Read(kDone, done)) && !done;
}

// `first` lets the done bit be read once even when mMonitor is off. From the second pass on, an
// mMonitor that is off fails the wait at once instead of using up the timeout.
QazStatus HDMIOutV4Base::WaitForI2C(uint32_t timeoutMs) {
  return Poll({.timeoutMs = timeoutMs, .sleepMs = 0}, [this, first = true](bool& done) mutable {
    if (!std::exchange(first, false) && !mMonitor.IsOn()) return QAZ_STATUS_FAIL;
    return mBank.Read(kDone, done);
  });
}

// Waits for the previous transfer, not for its own: success means only that the write was handed
// to the block.
QazStatus HDMIOutV4Base::WriteI2C(uint32_t device, uint32_t subAddress, uint32_t data) {
  VEXA_TRY(WaitForI2C(mGeneration.ddcTimeoutMs));
  VEXA_TRY(mBank.Write(kI2CControl, kDevAddress.Pack(device) | kSubAddress.Pack(subAddress) | kWriteData.Pack(data)));
  VEXA_HDMI_INFO(mGeneration.sourceFile, VEXA_DebugUnit_HDMIOutI2c, "%s::WriteI2C  dev %02x  addr %02x  data %02x",
                 mClass, device, subAddress, data);
  return QAZ_STATUS_SUCCESS;
}

QazStatus HDMIOutV4Base::ReadI2C(uint32_t device, uint32_t subAddress, uint32_t& data) {
  VEXA_TRY(WaitForI2C(mGeneration.ddcTimeoutMs));
  VEXA_TRY(mBank.Write(kI2CControl, kDevAddress.Pack(device) | kSubAddress.Pack(subAddress) | kRead.Mask()));
  // This wait is for the transfer just started; without it kReadData could be read before the byte
  // has arrived.
  VEXA_TRY(WaitForI2C(mGeneration.ddcTimeoutMs));
  VEXA_TRY(mBank.Straight().Read(kReadData, data));
  VEXA_HDMI_INFO(mGeneration.sourceFile, VEXA_DebugUnit_HDMIOutI2c, "%s::ReadI2C   dev %02x  addr %02x  data %02x",
                 mClass, device, subAddress, data);
  return QAZ_STATUS_SUCCESS;
}

QazStatus HDMIOutV4Base::UpdateEDID() {
  VEXA_HDMI_INFO(mGeneration.sourceFile, VEXA_DebugUnit_HDMIOutI2c, "%s::UpdateEDID", mClass);
  std::ignore = WaitForI2C(mGeneration.ddcTimeoutMs);  // A transfer to the previous sink may never end.
  // Only starts the update; ReadSinkData waits for its end.
  VEXA_TRY(mBank.Write(kUpdate, true));
  return QAZ_STATUS_SUCCESS;
}

// Takes no lock, though another call between the address and the data would change the byte
// returned. ParseSinkData holds one around its dump.
QazStatus HDMIOutV4Base::ReadEDID(uint32_t address, uint32_t& value) {
  VEXA_TRY(WaitForI2C(mGeneration.ddcTimeoutMs));
  VEXA_TRY(mBank.Write(kEdidAddress, address));
  VEXA_TRY(WaitForI2C(mGeneration.ddcTimeoutMs));
  VEXA_TRY(mBank.Straight().Read(kEdidData, value));
  return QAZ_STATUS_SUCCESS;
}

QazStatus HDMIOutV4Base::ReadEDIDRegister(void* context, uint8_t block, uint8_t offset, uint8_t& value) {
  if (context == nullptr) return QAZ_STATUS_NULL;
  if (!edid::IsReadable(block, offset)) return QAZ_STATUS_BAD_PARAM;

  // The context must have been an HDMIOutV4Base pointer when it became void*, as `this` is in
  // ParseSinkData.
  auto& widget = *static_cast<HDMIOutV4Base*>(context);
  uint32_t byte = 0;
  // Without a sink the byte is 0 and the call succeeds. With EDID's blocks of 128 bytes, block 1
  // offset 5 is address 133.
  if (widget.IsSinkPresent()) VEXA_TRY(widget.ReadEDID(block * edid::kBlockSize + offset, byte));
  value = static_cast<uint8_t>(byte);
  return QAZ_STATUS_SUCCESS;
}

bool HDMIOutV4Base::IsSinkPresent() { return IsSet(kPresent); }

// Stores a handled count that the block cannot reach, so the next IsNewHotPlugEvent finds a
// difference.
QazStatus HDMIOutV4Base::GenerateHotPlugEvent() {
  return vexa::SuccessUnlessFailed(mVirtualBank.Write(kStoredHotPlugCount, kForcedHotPlug));
}

// Reports an event once, because the count is stored as handled before true is returned: with 3
// stored and 4 counted, the first call gives true and the second false. Any difference counts, so
// the wrap from 15 to 0 does too. If the store fails, the answer is false and the event stays
// pending.
bool HDMIOutV4Base::IsNewHotPlugEvent() {
  uint32_t handled = 0;
  uint32_t count = 0;
  return QazSucceeded(mVirtualBank.Read(kStoredHotPlugCount, handled)) &&
         QazSucceeded(mBank.Read(kHotPlugCount, count)) && count != handled &&
         QazSucceeded(mVirtualBank.Write(kStoredHotPlugCount, count));
}

uint32_t HDMIOutV4Base::GetHotPlugCount() {
  const QazAutoLock lock(&mConfigurationLock);
  return mHotPlugCount;
}

void HDMIOutV4Base::CountHotPlug() {
  const QazAutoLock lock(&mConfigurationLock);
  ++mHotPlugCount;
}

// Shares its lock with ParseSinkData, so that a status is not copied out halfway through an
// update.
QazStatus HDMIOutV4Base::GetVideoSinkStatus(VexaDisplayIDSinkVideoStatus& status) {
  const QazAutoLock lock(&mConfigurationLock);
  return mSink.GetVideoStatus(status);
}

QazStatus HDMIOutV4Base::GetAudioSinkStatus(VexaDisplayIDSinkAudioStatus& status) {
  const QazAutoLock lock(&mConfigurationLock);
  return mSink.GetAudioStatus(status);
}

VexaDisplayIDProtocol HDMIOutV4Base::SinkProtocol() {
  const QazAutoLock lock(&mConfigurationLock);
  VexaDisplayIDSinkVideoStatus status;
  mSink.GetVideoStatus(status);
  return status.protocol;
}

QazStatus HDMIOutV4Base::UpdateSinkStatus(uint32_t timeoutMs) {
  VEXA_TRY(ReadSinkData(timeoutMs));
  return ParseSinkData();
}

// Does the work of UpdateSinkStatus but reports which step failed. `failed` itself returns false,
// so it can end either return statement.
bool HDMIOutV4Base::RefreshSink(const char* what) {
  const auto failed = [&](const char* step) {
    VEXA_HDMI_WARNING(mGeneration.sourceFile, kUnit, "%s::MonitorThread - %s sink %s failed", mClass, step, what);
    return false;
  };
  if (QazFailed(ReadSinkData(kEdidTimeoutMs))) return failed("read");
  return QazSucceeded(ParseSinkData()) || failed("parse");
}

QazStatus HDMIOutV4Base::ReadSinkData(uint32_t /*timeoutMs*/) {
  if (!IsSinkPresent()) return QAZ_STATUS_SUCCESS;
  // Covers both the trigger and the wait, and is released before ParseSinkData takes
  // mConfigurationLock.
  const QazAutoLock lock(&mHardwareLock);
  VEXA_TRY(UpdateEDID());
  return WaitForI2C(kEdidTimeoutMs);
}

QazStatus HDMIOutV4Base::ParseSinkData() {
  // The block has one byte select, so the dump too must not run beside another thread's parse.
  const QazAutoLock lock(&mConfigurationLock);
  // Comes before the update, so that the bytes have been dumped even if the update fails.
  hdmi::DumpEdid(mClass, ReadEDIDRegister, this, mGeneration.sourceFile);
  VEXA_TRY(mSink.UpdateStatus());
  VEXA_TRY(StoreState(&mSink, kStoredSink));  // Or the next ReadState would bring the old sink back.

  VexaDisplayIDSinkVideoStatus video;
  VexaDisplayIDSinkAudioStatus audio;
  VEXA_TRY(mSink.GetVideoStatus(video));
  VEXA_TRY(mSink.GetAudioStatus(audio));
  ReportSink(video, audio);
  return QAZ_STATUS_SUCCESS;
}

void HDMIOutV4Base::ReportCapabilities(const VexaDisplayIDSinkVideoStatus& video) const {
  VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::ParseSinkData - YCbCr444[%s]  YCbCr422[%s]  YCbCr420[%s]", mClass,
                 YesNo(video.yCbCr444), YesNo(video.yCbCr422), YesNo(video.yCbCr420));
  VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::ParseSinkData - 444 30bit[%s]  36bit[%s]  48bit[%s]  Y444[%s]",
                 mClass, YesNo(video.deepColor30), YesNo(video.deepColor36), YesNo(video.deepColor48),
                 YesNo(video.deepColorY444));
  VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::ParseSinkData - quad24[%s]  quad25[%s]  quad30[%s]  4k24[%s]",
                 mClass, YesNo(video.quad24), YesNo(video.quad25), YesNo(video.quad30), YesNo(video.smpte4k24));
  VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::ParseSinkData - scdc[%s]  420 30bit[%s]  36bit[%s]  48bit[%s]",
                 mClass, YesNo(video.scdc), YesNo(video.deepColor420_30), YesNo(video.deepColor420_36),
                 YesNo(video.deepColor420_48));
}

QazStatus HDMIOutV4Base::ResolveHDMIVideo(const VexaVideoConfiguration* source,
                                          const VexaDisplayIDSinkVideoStatus* sink, VexaHDMIConfiguration* output,
                                          VexaVideoColorRange defaultRange, bool centerCut, bool report) const {
  if (source == nullptr || sink == nullptr || output == nullptr) return QAZ_STATUS_NULL;
  // FitQuadLink divides by the duration.
  if (source->GetVideoFrameRateDuration() == 0) return QAZ_STATUS_FAIL;
  VexaVideoFormat format{};
  VEXA_TRY(source->GetVideoFormat(format));

  Resolver resolver(*source, *sink, report ? mClass : nullptr, mGeneration.sourceFile);
  // Working on a copy leaves *output untouched on failure and carries over the settings that the
  // coding does not replace.
  VexaHDMIConfiguration resolved(*output);
  VEXA_TRY(resolver.Resolve(format, defaultRange, mGeneration.sdColorSpace, centerCut).WriteTo(resolved));
  VEXA_TRY(resolved.SetDVIMode(resolver.IsDvi()));
  *output = resolved;
  return QAZ_STATUS_SUCCESS;
}

// A dry run of the choice: the resolved configuration is thrown away, and the color space counts
// only if some raster of the format has a clock for the coding. A failed step, a format without
// rasters and a coding without a clock row all give nullopt.
std::optional<VexaVideoColorSpace> HDMIOutV4Base::SentColorSpace(const VexaVideoConfiguration* source, bool report) {
  VexaDisplayIDSinkVideoStatus sink;
  VexaHDMIConfiguration output;
  VideoCoding coding;
  if (QazFailed(mSink.GetVideoStatus(sink)) ||
      QazFailed(ResolveHDMIVideo(source, &sink, &output, mCurrent.defaultRange, mCurrent.centerCut, report)) ||
      QazFailed(coding.ReadFrom(&output))) {
    return std::nullopt;
  }

  for (int n = 0; const auto* raster = mGeneration.GetFormatData(coding.format, n); ++n) {
    if (mGeneration.GetClockData(raster->clock, coding)) return coding.colorSpace;
  }
  return std::nullopt;
}

// Nothing lies between two and eight channels here, so a sink with six gets 2Channel.
VexaHDMIOutV4AudioMode HDMIOutV4Base::BestAudioMode(const VexaDisplayIDSinkAudioStatus& sink) {
  if (sink.protocol != VEXA_DisplayIDProtocol_HDMI || !sink.basicAudio) return VEXA_HDMIOutV4AudioMode_Disable;
  return sink.channels >= 8 ? VEXA_HDMIOutV4AudioMode_8Channel : VEXA_HDMIOutV4AudioMode_2Channel;
}

}  // namespace vexa
