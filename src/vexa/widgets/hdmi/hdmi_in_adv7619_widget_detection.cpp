/*
 * Follows the source and tells the block what arrives. PeriodicUpdate goes through three chip
 * maps: the infoframes give timing, 3D format and 4K status, the HDMI map gives the measured line
 * and field sizes, and the IO map tells whether there is a clock at all. FollowFormat compares the
 * findings with the members kept from the last round, and a difference leads to ChangeFormat,
 * which derives the format and programs the block and the clock. The chip reads need their map to
 * be selected and fetched first, so the order of the steps matters.
 */
#include "qaz/time.h"
#include "qaz/timer.h"
#include "vexa/common/assign.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/widgets/hdmi/hdmi_in_adv7619_widget.h"
#include "vexa/widgets/hdmi/hdmi_in_multi_map_registers.h"
#include "vexa/widgets/hdmi/received_infoframes.h"
#include "vexa/widgets/hdmi/video_codes.h"

using namespace vexa::hdmi;
using namespace vexa::hdmi_in_chip;
using namespace vexa::hdmi_in_chip::multi_map;
using namespace vexa::hdmi_in_chip::multi_map::adv7619;
using vexa::Assign;

namespace {

// clang-format off
constexpr StandardParams videoStdToParams[] = {
    {VEXA_VideoStandard_486i,        k525i,  238, 1440},
    {VEXA_VideoStandard_486p,        k525i,  244, 1440},
    {VEXA_VideoStandard_576i,        k625i,  264, 1440},
    {VEXA_VideoStandard_576p,        k625i,  264, 1440},
    {VEXA_VideoStandard_720p,        k720p,  260, 1280},
    {VEXA_VideoStandard_1080i,       k1080i, 192, 1920},
    {VEXA_VideoStandard_1080p,       k1080p, 192, 1920},
    {VEXA_VideoStandard_4k_Dual1125, k4K,      0,    0},
};

// A fractional rate has the numbers of its integer neighbour, as 1080p at 59.94 and at 60 show.
// The second and the fourth number are 0 in the progressive rows.
constexpr FormatParams videoFormatToParams[] = {
    {VEXA_VideoFormat_720x486i_2997,     27418, 28276,  418704,  416988},
    {VEXA_VideoFormat_720x486p_5994,     61744,     0,  823680,       0},
    {VEXA_VideoFormat_720x576i_2500,     37992, 38856,  497664,  497664},
    {VEXA_VideoFormat_720x576p_5000,     76008,     0,  995328,       0},
    {VEXA_VideoFormat_1280x720p_2398,    80740,     0, 2376000,       0},
    {VEXA_VideoFormat_1280x720p_2400,    80740,     0, 2376000,       0},
    {VEXA_VideoFormat_1280x720p_2500,    96580,     0, 2851200,       0},
    {VEXA_VideoFormat_1280x720p_2997,    80740,     0, 2376000,       0},
    {VEXA_VideoFormat_1280x720p_3000,    80740,     0, 2376000,       0},
    {VEXA_VideoFormat_1280x720p_5000,    49060,     0, 1425600,       0},
    {VEXA_VideoFormat_1280x720p_5994,    41140,     0, 1188000,       0},
    {VEXA_VideoFormat_1280x720p_6000,    41140,     0, 1188000,       0},
    {VEXA_VideoFormat_1920x1080i_2500,   52272, 53592, 1425600, 1425600},
    {VEXA_VideoFormat_1920x1080i_2997,   43912, 45012, 1188000, 1188000},
    {VEXA_VideoFormat_1920x1080i_3000,   43912, 45012, 1188000, 1188000},
    {VEXA_VideoFormat_1920x1080p_2398,  112112,     0, 2970000,       0},
    {VEXA_VideoFormat_1920x1080p_2400,  112112,     0, 2970000,       0},
    {VEXA_VideoFormat_1920x1080p_2500,  107712,     0, 2851200,       0},
    {VEXA_VideoFormat_1920x1080p_2997,   90112,     0, 2376000,       0},
    {VEXA_VideoFormat_1920x1080p_3000,   90112,     0, 2376000,       0},
    {VEXA_VideoFormat_1920x1080p_5000,  107712,     0, 2851200,       0},
    {VEXA_VideoFormat_1920x1080p_5994,   90112,     0, 2376000,       0},
    {VEXA_VideoFormat_1920x1080p_6000,   90112,     0, 2376000,       0},
};
// clang-format on

// A rate that is neither of the timing's means 23.98 rather than 24, but 30 or 60 rather than 29.97 or 59.94.
VexaVideoFormat FormatOf(const TimingFormats& formats, VexaVideoRate rate) {
  const VexaVideoRate integerRate = VexaVideoFormatInfo::GetFrameRate(formats.integerRate);
  // A timing without a fractional format answers its integer one whatever the rate.
  if (formats.fractionalRate == VEXA_VideoFormat_Unknown || rate == integerRate) return formats.integerRate;
  // With an unknown rate, a timing of 24 frames becomes 23.98, while one of 60 stays 60. To get
  // 59.94 the block must have measured exactly that.
  const bool fractional =
      integerRate == VEXA_VideoRate_2400 || rate == VexaVideoFormatInfo::GetFrameRate(formats.fractionalRate);
  return fractional ? formats.fractionalRate : formats.integerRate;
}

}  // namespace

QazStatus VexaHDMIInAdv7619Widget::PeriodicUpdate(bool& changed) {
  changed = false;

  // The cycle is paused before each change of map, so that the map does not change under a running
  // fetch.
  mBus.DisableReadCycle();
  Select(kInfoFrameMap);
  mBus.RegisterWrite(0, 0);
  // The result is not used: FollowFormat runs even after a timeout, and takes an infoframe that it
  // cannot decode as absent.
  AwaitRam();
  mBus.DisableReadCycle();
  FollowFormat();

  if (Fetch(kHdmiMap)) {
    // These copy their results into the block themselves, so nothing is kept here, and a failure
    // only ends that group for this round.
    GetDetectedHTiming();
    GetDetectedVTiming();
  }

  // The 4K status stays, because it is that of the chip's set-up.
  if (bool present = true; Fetch(kIoMap) && QazSucceeded(GetInputClockPresent(present)) && !present) {
    // Reached only if the chip was read and reported no clock; a timeout or a failed read keeps
    // the last format. Clearing the rate also makes the next measured rate count as a change, so
    // the format is worked out again when the clock returns, even though mVesaFormat has stayed
    // the same.
    mVideoFormat = VEXA_VideoFormat_Unknown;
    mFrameRate = VEXA_VideoRate_Unknown;
    m3DFormat = VEXA_HDMI_3D_FORMAT_None;
  }
  return QAZ_STATUS_SUCCESS;
}

void VexaHDMIInAdv7619Widget::FollowFormat() {
  // Stays Unknown if the AVI infoframe cannot be read, so a source that stops sending it loses its
  // timing, while mAVIParams keeps the last contents.
  VexaVesaFormat vesa = VEXA_VesaFormat_Unknown;
  if (VEXA_HDMI_AVI_Params avi; QazSucceeded(ReadAVIInfoFrameData(vesa, avi))) CompareAVIframeData(avi, mAVIParams);

  VexaHDMI_3D_FORMAT format3D = VEXA_HDMI_3D_FORMAT_None;
  VexaHDMI4KStatus status4K = VEXA_HDMI4KStatus_Non4K;
  if (QazFailed(ReadVSIInfoFrameData(format3D, status4K))) {
    // A failed read counts as a source without the vendor infoframe, so both values are put back
    // whatever the decoder left in them.
    format3D = VEXA_HDMI_3D_FORMAT_None;
    status4K = VEXA_HDMI4KStatus_Non4K;
  }
  bool changed = Follow(format3D);

  // Both infoframes have to be read by now, because SetMode_4K_Non4K leaves another map selected.
  if (status4K != m4KStatus && status4K != VEXA_HDMI4KStatus_Unknown) {
    // Recorded only after a complete switch. After a failure the statuses still differ, so the
    // next round that finds the same status tries again.
    if (vexa::IsExactSuccess(SetMode_4K_Non4K(status4K))) m4KStatus = status4K;
    changed = true;
  }

  // Reads the block, not the chip, so the selected map does not matter. Without a valid rate the
  // last one stays.
  if (VexaVideoRate rate{}; QazSucceeded(GetFrameRate(rate)) && Follow(rate)) changed = true;
  // Follow has to stand first: behind `changed ||` it would be skipped after any other change, and
  // ChangeFormat would work with the old timing.
  if (Follow(vesa) || changed) ChangeFormat();
}

void VexaHDMIInAdv7619Widget::ChangeFormat() {
  VexaVideoFormat format{};
  PollForVideoFormat(format, mFrameRate, mVesaFormat, m3DFormat, m4KStatus);
  // If the block cannot be programmed, mVideoFormat keeps its old value, so the next call sees the
  // difference again.
  if (format == mVideoFormat || QazFailed(VideoFormatChanged(format))) return;

  mVideoFormat = format;
  // Leaves the IO map selected, so the caller has to fetch its next map anew.
  SetPixelClock(format);
  if (bool progressive = false; QazSucceeded(IsProgressiveTransport(progressive))) SetProgressiveDetected(progressive);
}

// Whether the block has fetched the map, which is then selected.
bool VexaHDMIInAdv7619Widget::Fetch(uint8_t map) {
  // Needed because a Fetch that timed out returns with the read cycle still running.
  mBus.DisableReadCycle();
  Select(map);
  if (QazFailed(AwaitRam())) return false;
  mBus.DisableReadCycle();
  return true;
}

// The caller has to pause the cycle and select the map first; after success the cycle is still
// running.
QazStatus VexaHDMIInAdv7619Widget::AwaitRam() {
  uint32_t timeoutMs = kRamTimeoutMs;
  uint32_t pollMs = kRamPollMs;
  mBus.EnableReadCycle();
  return ReadRamDataReady(timeoutMs, pollMs);
}

// Unlike vexa::Poll, this does not take a look that comes too late.
QazStatus VexaHDMIInAdv7619Widget::ReadRamDataReady(uint32_t& timeoutMs, uint32_t& pollMs) {
  bool ready = false;
  // A first look before the timer starts, so data that is already there costs no sleep.
  VEXA_TRY(mBank.Read(kRamDataStatus, ready));

  QazTimer timer;
  timer.Start();
  while (!ready) {
    QazTime::Sleep(pollMs);
    VEXA_TRY(mBank.Read(kRamDataStatus, ready));
    if (timer.Timeout(timeoutMs)) return QAZ_STATUS_TIMEOUT;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInAdv7619Widget::ReadVSIInfoFrameData(VexaHDMI_3D_FORMAT& format3D, VexaHDMI4KStatus& status4K) {
  return DecodeVendorInfoFrame(mBus, mBank, format3D, status4K);
}

QazStatus VexaHDMIInAdv7619Widget::ReadAVIInfoFrameData(VexaVesaFormat& vesa, VEXA_HDMI_AVI_Params& params) {
  // On failure this returns before the timing is assigned, so `vesa` keeps what the caller put
  // there.
  VEXA_TRY(DecodeAviInfoFrame(mBus, mBank, params));
  return Assign(vesa, TelevisionTimingOfVic(params.vic));
}

QazStatus VexaHDMIInAdv7619Widget::CompareAVIframeData(VEXA_HDMI_AVI_Params& from, VEXA_HDMI_AVI_Params& to) {
  return Assign(to, from);
}

QazStatus VexaHDMIInAdv7619Widget::GetVideoConfiguration(VexaVideoConfiguration* configuration) {
  return VexaHDMIInChipBase::GetVideoConfiguration(configuration);
}

QazStatus VexaHDMIInAdv7619Widget::GetVideoFormat(VexaVideoFormat& format) { return FormatThrough(*this, format); }

QazStatus VexaHDMIInAdv7619Widget::Get3DFormat(VexaHDMI_3D_FORMAT& format3D) {
  return VexaHDMIInMultiMapBase::Get3DFormat(format3D);
}

QazStatus VexaHDMIInAdv7619Widget::GetVesaFormat(VexaVesaFormat& vesa) {
  return VexaHDMIInMultiMapBase::GetVesaFormat(vesa);
}

QazStatus VexaHDMIInAdv7619Widget::GetAVIframeData(VEXA_HDMI_AVI_Params& params) {
  return VexaHDMIInMultiMapBase::GetAVIframeData(params);
}

QazStatus VexaHDMIInAdv7619Widget::GetHVLocked(bool& locked) { return VexaHDMIInMultiMapBase::GetHVLocked(locked); }

QazStatus VexaHDMIInAdv7619Widget::IsProgressiveTransport(bool& progressive) {
  return VexaHDMIInMultiMapBase::IsProgressiveTransport(progressive);
}

QazStatus VexaHDMIInAdv7619Widget::DetermineInterlacedInput(bool& interlaced) {
  return VexaHDMIInMultiMapBase::DetermineInterlacedInput(interlaced);
}

QazStatus VexaHDMIInAdv7619Widget::GetFrameRate(VexaVideoRate& rate) {
  rate = VEXA_VideoRate_Unknown;
  uint32_t status = 0;
  // Validity and rate come out of one read of the status, so they belong to the same moment.
  if (QazFailed(mBank.Read(kVideoStatus, status)) || !kIdentValid.Unpack(status)) return QAZ_STATUS_IO;
  return Assign(rate, DetectedRate(status));
}

QazStatus VexaHDMIInAdv7619Widget::PollForVideoFormat(VexaVideoFormat& format, VexaVideoRate rate, VexaVesaFormat& vesa,
                                                      VexaHDMI_3D_FORMAT& /*format3D*/,
                                                      VexaHDMI4KStatus& /*status4K*/) {
  // A timing without a row gives Unknown as a normal answer, not as a failure.
  const TimingFormats* formats = vexa::FindRow(vesaToVideo, &TimingFormats::timing, vesa);
  return Assign(format, formats ? FormatOf(*formats, rate) : VEXA_VideoFormat_Unknown);
}

QazStatus VexaHDMIInAdv7619Widget::VideoFormatChanged(VexaVideoFormat format) {
  return ProgramFormat(mBank, format, videoStdToParams, videoFormatToParams);
}

QazStatus VexaHDMIInAdv7619Widget::SetProgressiveDetected(bool& progressive) {
  return mBank.Write(kProgressiveFrameType, progressive);
}

// Like the two tests below, this reads whichever map is selected; those need the HDMI map.
QazStatus VexaHDMIInAdv7619Widget::GetInputClockPresent(bool& present) {
  return ReadChip(mBus, kClockPresent, present);
}
QazStatus VexaHDMIInAdv7619Widget::TestValidHParameters(bool& valid) { return ReadChip(mBus, deFilterLocked, valid); }
QazStatus VexaHDMIInAdv7619Widget::TestValidVParameters(bool& valid) {
  return ReadChip(mBus, kVParametersValid, valid);
}

QazStatus VexaHDMIInAdv7619Widget::GetDetectedHTiming() {
  uint32_t total = 0;
  uint32_t active = 0;
  uint32_t frontPorch = 0;
  uint32_t sync = 0;
  uint32_t backPorch = 0;
  VEXA_TRY(GetDetectedHTotalPixelsPerLine(total));
  VEXA_TRY(GetDetectedHActivePixelsPerLine(active));
  VEXA_TRY(GetDetectedHFrontPorchPixels(frontPorch));
  VEXA_TRY(GetDetectedHSyncPixels(sync));
  VEXA_TRY(GetDetectedHBackPorchPixels(backPorch));
  // For 1080p at 60 this is 88 + 44 + 148 = 280, which is 2200 - 1920. Without a valid line all
  // three are 0, and so is the sum. A failed read above returns before this, and the block keeps
  // its old blanking.
  uint32_t blanking = frontPorch + sync + backPorch;
  return SetHBlankingPixels(blanking);
}

QazStatus VexaHDMIInAdv7619Widget::GetDetectedVTiming() {
  // One variable serves all four, since the values count only for what each getter writes into the
  // block.
  uint32_t lines = 0;
  VEXA_TRY(GetDetectedVTotalLinesField0(lines));
  VEXA_TRY(GetDetectedVActiveLinesField0(lines));
  VEXA_TRY(GetDetectedVTotalLinesField1(lines));
  return GetDetectedVActiveLinesField1(lines);
}

QazStatus VexaHDMIInAdv7619Widget::GetDetectedHTotalPixelsPerLine(uint32_t& pixels) {
  // Validity is tested anew for each measurement, so every getter can be called by itself while
  // the HDMI map is selected.
  return Measure(IsLineValid(), kWideHTotal, kHTotalPixelsPerLine, pixels);
}

QazStatus VexaHDMIInAdv7619Widget::GetDetectedHActivePixelsPerLine(uint32_t& pixels) {
  return Measure(IsLineValid(), kChipHActive, kHActivePixelsPerLine, pixels);
}

QazStatus VexaHDMIInAdv7619Widget::GetDetectedHSyncPixels(uint32_t& pixels) {
  return Measure(IsLineValid(), kChipHSync, kHSyncPixels, pixels);
}

QazStatus VexaHDMIInAdv7619Widget::GetDetectedHFrontPorchPixels(uint32_t& pixels) {
  return Measure(IsLineValid(), kChipHFrontPorch, kHFrontPorchPixels, pixels);
}

QazStatus VexaHDMIInAdv7619Widget::GetDetectedHBackPorchPixels(uint32_t& pixels) {
  return Measure(IsLineValid(), kChipHBackPorch, kHBackPorchPixels, pixels);
}

QazStatus VexaHDMIInAdv7619Widget::SetHBlankingPixels(uint32_t& pixels) {
  return vexa::SuccessUnlessFailed(mBank.Write(kHBlankingPixels, pixels));
}

QazStatus VexaHDMIInAdv7619Widget::GetDetectedVTotalLinesField0(uint32_t& lines) {
  return Measure(IsFieldValid(false), kChipVTotal[0], kVTotalLinesField0, lines);
}

QazStatus VexaHDMIInAdv7619Widget::GetDetectedVActiveLinesField0(uint32_t& lines) {
  return Measure(IsFieldValid(false), kChipVActive[0], kVActiveLinesField0, lines);
}

QazStatus VexaHDMIInAdv7619Widget::GetDetectedVTotalLinesField1(uint32_t& lines) {
  return Measure(IsFieldValid(true), kChipVTotal[1], kVTotalLinesField1, lines);
}

QazStatus VexaHDMIInAdv7619Widget::GetDetectedVActiveLinesField1(uint32_t& lines) {
  return Measure(IsFieldValid(true), kChipVActive[1], kVActiveLinesField1, lines);
}

// A failed read counts as not valid, so the measurement becomes 0 instead of an error.
bool VexaHDMIInAdv7619Widget::IsLineValid() {
  bool valid = false;
  return QazSucceeded(TestValidHParameters(valid)) && valid;
}

// The second field also needs an interlaced input, so for a progressive one its line counts are 0.
// The interlace test runs only for that field, and only after the parameters proved valid.
bool VexaHDMIInAdv7619Widget::IsFieldValid(bool second) {
  bool valid = false;
  bool interlaced = false;
  return QazSucceeded(TestValidVParameters(valid)) && valid &&
         (!second || (QazSucceeded(DetermineInterlacedInput(interlaced)) && interlaced));
}

QazStatus VexaHDMIInAdv7619Widget::Measure(bool valid, const vexa::Field& inChip, const vexa::Field& inBlock,
                                           uint32_t& value) {
  value = 0;
  if (valid) {
    uint8_t low = 0;
    uint8_t high = 0;
    // The chip keeps the high byte at the lower address. High 0x08 and low 0x98 join to 0x0898 =
    // 2200, from which Unpack takes the bits of the field.
    VEXA_TRY(mBus.RegisterRead(static_cast<uint8_t>(inChip.offset + 1), low));
    VEXA_TRY(mBus.RegisterRead(static_cast<uint8_t>(inChip.offset), high));
    value = inChip.Unpack(high << 8 | low);
  }
  // Written for an invalid measurement too, so that the 0 replaces the old value in the block. A
  // failed chip read returns earlier and leaves the block as it was.
  VEXA_TRY(mBank.Write(inBlock, value));
  return QAZ_STATUS_SUCCESS;
}
