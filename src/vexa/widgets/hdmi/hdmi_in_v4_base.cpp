/*
 * Measures the HDMI input, turns a recognized format into register settings and two
 * configurations, and shares the result between processes through virtual registers. The members
 * are a working copy: getters refresh them with ReadState, and whoever changes them reads first,
 * changes, and calls WriteState under one hold of mLock. An identification runs from
 * HasVideoInputChanged through Program420 and ProgramPipeline to Adopt, or ends in Reject. Neither
 * of these last two publishes, so WriteState has to follow.
 */
#include "vexa/widgets/hdmi/hdmi_in_v4_base.h"

#include "qaz/debug.h"
#include "vexa/common/assign.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/format.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/widgets/hdmi/hdmi_in_v4_registers.h"
#include "vexa/widgets/hdmi/reports.h"
#include "vexa/widgets/hdmi/video_coding.h"

using namespace vexa::hdmi_in_v4;
using vexa::hdmi::VideoCoding;

namespace {

constexpr uint32_t kWidestSinglePixelRaster = 2048;
constexpr double kAbove30Fps = 31.0;
// Lies between the film rates and 25: 23.98 and 24 fall below it, 25 does not.
constexpr double kBelow25Fps = 24.5;

// A field of several bits counts only when all of them are set: three lanes have to read 7, and 6
// is not locked. A failed read answers false.
bool IsAllOnes(const vexa::RegisterBank& bank, const vexa::Field& field) {
  uint32_t value = 0;
  return QazSucceeded(bank.Read(field, value)) && value == field.Max();
}

// Starts from 8-bit YCbCr 4:4:4 and changes only what the detected codes call for, so an unlisted
// colour or depth code keeps that default. The range is the caller's setting and is not detected.
VideoCoding LinkCoding(VexaVideoFormat format, uint32_t coding, VexaVideoColorRange range) {
  VideoCoding link{
      .format = format,
      .colorSpace = VexaVideoFormatInfo::isSD(format) ? VEXA_VideoColorSpace_YUV601 : VEXA_VideoColorSpace_YUV709,
      .range = range,
      .sampling = VEXA_VideoSampling_444,
      .depth = VEXA_VideoBitDepth_8Bit};
  const uint32_t color = kColorSpace.Unpack(coding);
  if (color == kRgb444) link.colorSpace = VEXA_VideoColorSpace_RGB;
  if (color == kYCbCr422) link.sampling = VEXA_VideoSampling_422;
  // 4:2:0 is taken as BT.709 whatever the format, which overrides the SD choice above.
  if (color == kYCbCr420) {
    link.colorSpace = VEXA_VideoColorSpace_YUV709;
    link.sampling = VEXA_VideoSampling_420;
  }

  const uint32_t depth = kColorDepth.Unpack(coding);
  if (depth == k10Bit) link.depth = VEXA_VideoBitDepth_10Bit;
  if (depth == k12Bit) link.depth = VEXA_VideoBitDepth_12Bit;
  return link;
}

}  // namespace

VexaHDMIInV4Base::VexaHDMIInV4Base(const Generation& generation, QazThread::Entry monitor, void* context)
    : mGeneration(generation), mMonitor(monitor, context) {}

QazStatus VexaHDMIInV4Base::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(mGeneration.registers));
  BindVirtualRegisters(mGeneration.virtualRegisters);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInV4Base::SetMonitorState(bool on) { return mMonitor.SetState(on); }
QazStatus VexaHDMIInV4Base::GetMonitorState(bool& on) { return vexa::Assign(on, mMonitor.IsOn()); }

QazStatus VexaHDMIInV4Base::GetVideoConfiguration(VexaVideoConfiguration* configuration) {
  return configuration ? GetPublished(mVideoConfiguration, *configuration) : QAZ_STATUS_NULL;
}

QazStatus VexaHDMIInV4Base::GetHDMIConfiguration(VexaHDMIConfiguration* configuration) {
  return configuration ? GetPublished(mHDMIConfiguration, *configuration) : QAZ_STATUS_NULL;
}

QazStatus VexaHDMIInV4Base::GetAudioFormat(VexaAudioFormat& format) { return GetPublished(mAudioFormat, format); }

QazStatus VexaHDMIInV4Base::ResetConfiguration() {
  const QazAutoLock lock(&mLock);
  // WriteState writes the settings along with the rest. Without this read, a setting made by
  // another process would be overwritten with this process's older copy.
  VEXA_TRY(ReadState());
  mHDMIConfiguration = {};
  mVideoConfiguration = {};
  SetProtocol(false);
  return WriteState();
}

uint32_t VexaHDMIInV4Base::GetConfigurationCount() {
  const QazAutoLock lock(&mLock);
  return mConfigurationCount;
}

// A value equal to the published one changes nothing and returns at once. A new one also sets
// mConfigurationChanged, which makes the monitor thread identify the source again although its
// signal is the same.
QazStatus VexaHDMIInV4Base::SetDefaultVideoColorRange(VexaVideoColorRange range) {
  return ChangeSetting(mDefaultRange, range);
}

QazStatus VexaHDMIInV4Base::GetDefaultVideoColorRange(VexaVideoColorRange& range) {
  return GetPublished(mDefaultRange, range);
}

QazStatus VexaHDMIInV4Base::SetCenterCut(bool enable) { return ChangeSetting(mCenterCut, enable); }
QazStatus VexaHDMIInV4Base::GetCenterCut(bool& enable) { return GetPublished(mCenterCut, enable); }

QazStatus VexaHDMIInV4Base::RegisterWriteRaw(uint32_t offset, uint32_t value) {
  VEXA_TRY(mBank.Write(vexa::Unlisted(offset), value));
  VEXA_HDMI_INFO(mGeneration.sourceFile, VEXA_DebugUnit_HDMIOut, "%s::%s - regNum: %d, value: %d",
                 mGeneration.className, __func__, offset, value);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInV4Base::RegisterReadRaw(uint32_t offset, uint32_t& value) {
  VEXA_TRY(mBank.Read(vexa::Unlisted(offset), value));
  VEXA_HDMI_INFO(mGeneration.sourceFile, VEXA_DebugUnit_HDMIOut, "%s::%s - regNum: %d, currentValue: %d",
                 mGeneration.className, __func__, offset, value);
  return QAZ_STATUS_SUCCESS;
}

// The hot-plug line is written in both cases, so it drops when the +5 V goes. If that write fails
// the answer is false, even with a source connected.
bool VexaHDMIInV4Base::IsInputPresent() {
  bool present = false;
  return QazSucceeded(mBank.Read(kHDMI5vDetect, present)) && QazSucceeded(mBank.Write(kHotPlugDetect, present)) &&
         present;
}

bool VexaHDMIInV4Base::IsInputLocked() { return IsAllOnes(mBank, kInputLock); }
bool VexaHDMIInV4Base::IsDeserializerLocked() { return IsAllOnes(mBank, kDeserializerLock); }

// A pulse answers what its end answered, unless it never began.
QazStatus VexaHDMIInV4Base::ResetLock() {
  const QazStatus raised = mBank.Write(kReset, true);
  // Lowered even if raising it reported a failure, so that the receiver is not left in reset.
  const QazStatus lowered = mBank.Write(kReset, false);
  VEXA_TRY(raised);
  return lowered;
}

bool VexaHDMIInV4Base::HasVideoInputChanged() {
  const QazAutoLock lock(&mLock);
  Measurements now;
  // A failed measurement counts as no change and leaves the previous one in place, since Measure
  // fills a local copy.
  if (QazFailed(Measure(now))) return false;

  const Measurements before = mMeasured;
  // The old clock is carried over on purpose: followClock needs it for its comparison and then
  // puts the new one in its place.
  mMeasured = {now.control & ~mGeneration.ignoredControlBits, now.coding, now.raster, before.tmdsHz};
  // followClock stands first because it also stores the clock. Behind another condition, the ||
  // would skip it whenever that one was true, and the stored clock would go stale.
  return mGeneration.followClock(now.tmdsHz, mMeasured.tmdsHz) || mMeasured.control != before.control ||
         mMeasured.coding != before.coding || mMeasured.raster != before.raster;
}

QazStatus VexaHDMIInV4Base::Measure(Measurements& measured) const {
  VEXA_TRY(mBank.Read(kVideoControl, measured.control));
  VEXA_TRY(mBank.Read(kVideoDetect0, measured.coding));
  for (const RasterRegister& pair : kRasterRegisters) {
    uint32_t word = 0;
    VEXA_TRY(mBank.Read(pair.reg, word));
    // Each register holds two raster values, and the table names the member that each half goes
    // to.
    measured.raster.*pair.low = pair.Low().Unpack(word);
    measured.raster.*pair.high = pair.High().Unpack(word);
  }
  return mBank.Read(kTMDSClockFrequency, measured.tmdsHz);
}

QazStatus VexaHDMIInV4Base::WriteState() {
  const QazAutoLock lock(&mLock);
  VEXA_TRY(StoreState(&mVideoConfiguration, kVideoConfiguration));
  VEXA_TRY(StoreState(&mHDMIConfiguration, kHDMIConfiguration));
  VEXA_TRY(mVirtualBank.WriteEach({{kAudioFormat, mAudioFormat},
                                   {kHDMIFormat, mHDMIFormat},
                                   {kVideoCropMode, mCenterCut},
                                   {kDefaultVideoRange, mDefaultRange}}));
  if (!mGeneration.hasTolerances) return QAZ_STATUS_SUCCESS;
  return mVirtualBank.WriteEach({{kVideoHMax, mFormatHMax}, {kVideoVMax, mFormatVMax}});
}

// Overwrites the members, so changes not yet written by WriteState are lost. A failure part way
// leaves the values read so far in place.
QazStatus VexaHDMIInV4Base::ReadState() {
  const QazAutoLock lock(&mLock);
  VEXA_TRY(LoadState(&mVideoConfiguration, kVideoConfiguration));
  VEXA_TRY(LoadState(&mHDMIConfiguration, kHDMIConfiguration));
  VEXA_TRY(mVirtualBank.Read(kAudioFormat, mAudioFormat));
  VEXA_TRY(mVirtualBank.Read(kHDMIFormat, mHDMIFormat));
  VEXA_TRY(mVirtualBank.Read(kVideoCropMode, mCenterCut));
  VEXA_TRY(mVirtualBank.Read(kDefaultVideoRange, mDefaultRange));
  if (!mGeneration.hasTolerances) return QAZ_STATUS_SUCCESS;
  VEXA_TRY(mVirtualBank.Read(kVideoHMax, mFormatHMax));
  VEXA_TRY(mVirtualBank.Read(kVideoVMax, mFormatVMax));
  return QAZ_STATUS_SUCCESS;
}

void VexaHDMIInV4Base::ReportMonitor(const char* text) const {
  VEXA_HDMI_INFO(mGeneration.sourceFile, VEXA_DebugUnit_HDMIIn, "%s::MonitorThread %s", mGeneration.className, text);
}

// The two switches sit in different registers and have to agree. They are also written for other
// codings, to undo an earlier 4:2:0 source.
QazStatus VexaHDMIInV4Base::Program420() {
  const bool convert = kColorSpace.Unpack(mMeasured.coding) == kYCbCr420;
  return mBank.WriteEach({{k420Mode, convert}, {k420Convert, convert}});
}

QazStatus VexaHDMIInV4Base::ProgramPipeline(const Pipeline& pipeline) {
  const bool fast = pipeline.frameRate > kAbove30Fps;
  if (pipeline.width > kWidestSinglePixelRaster) {
    // Wide rasters move four pixels per clock. Their HSync is divided at 60 and at 24 frames per
    // second, but not at 25 or 30.
    VEXA_TRY(mBank.WriteTogether({{kPixelsPerClock, 4}, {kHSyncDivide, fast || pipeline.frameRate < kBelow25Fps}}));
    return mBank.WriteTogether(
        {{kLineInterleave, true}, {kPixelInterleave, true}, {kHLineFilter, false}, {kClockRatio, 0}});
  }

  // With the default minimum width, 1920 at 60 frames per second gives 1, while 1920 at 30 and
  // 1280 at 60 both give 2.
  const uint32_t clockRatio = fast && pipeline.width >= pipeline.minimumHdWidth ? 1 : 2;
  VEXA_TRY(mBank.WriteTogether({{kPixelsPerClock, 1}, {kHSyncDivide, false}}));
  return mBank.WriteTogether({{kLineInterleave, false},
                              {kPixelInterleave, false},
                              {kHLineFilter, pipeline.lineFilter},
                              {kClockRatio, clockRatio}});
}

// The coding on the link is stored first, because the steps after it turn the same picture into
// what leaves the block: 4:2:0 becomes 4:2:2, and a centre cut replaces the format.
QazStatus VexaHDMIInV4Base::Adopt(VexaVideoFormat format, VideoCoding& picture) {
  const bool dvi = kInterfaceMode.Unpack(mMeasured.coding) != 0;
  picture = LinkCoding(format, mMeasured.coding, mDefaultRange);
  VEXA_TRY(picture.WriteTo(mHDMIConfiguration));
  VEXA_TRY(mHDMIConfiguration.SetDVIMode(dvi));

  if (picture.Is420()) picture.sampling = VEXA_VideoSampling_422;
  VEXA_TRY(CutCenter(picture.format));

  // Has to be read before the new picture is written over it. The range is left out of the
  // comparison, so a new default range alone does not raise the count.
  VideoCoding before;
  VEXA_TRY(before.ReadFrom(&mVideoConfiguration));
  if (picture.format != before.format || picture.colorSpace != before.colorSpace ||
      picture.sampling != before.sampling || picture.depth != before.depth) {
    VEXA_HDMI_INFO(mGeneration.sourceFile, VEXA_DebugUnit_HDMIIn,
                   "%s::UpdateInputState video configuration change detected", mGeneration.className);
    ++mConfigurationCount;
  }

  SetProtocol(!dvi);
  VEXA_TRY(mVideoConfiguration.SetDefaultFormat(picture.format));
  // Written after the default format, so that the detected coding has the last word.
  return picture.WriteTo(mVideoConfiguration);
}

QazStatus VexaHDMIInV4Base::CutCenter(VexaVideoFormat& format) {
  // Unknown means that the format has no cropped counterpart. The picture then passes uncut even
  // with the setting on.
  const VexaVideoFormat cropped = VexaVideoFormatInfo::GetCropFormat(format);
  const bool cut = mCenterCut && cropped != VEXA_VideoFormat_Unknown;
  if (cut) {
    // The window is set before the crop is switched on below, so the block does not cut with an
    // old one.
    VEXA_TRY(mBank.Write(kCropLocation, kCenterCutWindow));
    format = cropped;
  }
  VEXA_HDMI_INFO(mGeneration.sourceFile, VEXA_DebugUnit_HDMIIn, "%s::UpdateInputState - %s", mGeneration.className,
                 cut ? "center cut enabled" : "center cut disabled");
  return mBank.Write(kCropMode, cut);
}

void VexaHDMIInV4Base::Reject(const char* measurement) {
  // An unknown source is tried again at every poll, so only the first failure is reported. The
  // count returns to 0 when a source is identified, not when the input is lost.
  if (mUnrecognizedCount++ == 0) {
    VEXA_HDMI_WARNING(mGeneration.sourceFile, VEXA_DebugUnit_HDMIIn,
                      "%s::UpdateInputState  unrecognized hardware %s data", mGeneration.className, measurement);
  }
  mHDMIConfiguration.SetVideoFormat(VEXA_VideoFormat_Unknown);
  mVideoConfiguration.SetVideoFormat(VEXA_VideoFormat_Unknown);
  SetProtocol(false);
}

// Keeps the two values in step: there is an audio format exactly when the source is HDMI. They
// reach other processes with the next WriteState.
void VexaHDMIInV4Base::SetProtocol(bool hdmi) {
  mHDMIFormat = hdmi ? 1 : 0;
  mAudioFormat = hdmi ? VEXA_AudioFormat_2Channel_48kHz : VEXA_AudioFormat_Unknown;
}

// Lists the registers with the fields that belong to each. A new register or field has to be added
// here as well as in the header. The virtual registers are listed for both receivers, including
// the two that are used only with tolerances.
QazStatus VexaHDMIInV4Base::BuildRegisterIndex() {
  Describe(kVideoControl,
           {kScrambleDetect, kDescrambleMode, kSCDCRateDetect, kSCDCRateMode, k420Mode, kPixelsPerClock, kHSyncDivide,
            kFormatLock, kLineRate, kDeserializerLock, kInputLock, kHDMI5vDetect, kHotPlugDetect, kResetDone, kReset});
  Describe(kVideoDetect0, {kColorDepth, kColorSpace, kScanMode, kInterfaceMode, kSyncPolarity});
  for (const RasterRegister& pair : kRasterRegisters) {
    Describe(pair.reg.Named(vexa::Format("VideoDetect%u", pair.Number()).c_str()), {pair.Low(), pair.High()});
  }
  Describe(kAuxControl, {kAuxActive, kAuxRead, kAuxWrite, kBank0Count, kBank1Count});
  Describe(kReceiverStatus, {kErrorCount});
  for (const vexa::Register& reg : kAuxPacketIgnore) Describe(reg);
  Describe(kRedriverControl, {kPower, kPinMode, kVODRange, kDeemphasis, kPreemphasis, kBoost});
  for (const vexa::Register& reg : {kRefClockFrequency, kTMDSClockFrequency, kRxClockFrequency}) Describe(reg);
  Describe(kRxOversampling, {kRatioFraction, kRatioInteger, kOversamplingMode});
  Describe(kCropLocation, {kCropStart, kCropEnd});
  Describe(kPixelControl, {kLineInterleave, kPixelInterleave, k420Convert, kCropMode, kHLineFilter, kClockRatio});
  for (const vexa::Register& reg : {kVirtualPixelControl, kVideoConfiguration, kHDMIConfiguration, kAudioFormat,
                                    kHDMIFormat, kVideoCropMode, kDefaultVideoRange, kVideoHMax, kVideoVMax}) {
    Describe(reg);
  }
  return QAZ_STATUS_SUCCESS;
}
