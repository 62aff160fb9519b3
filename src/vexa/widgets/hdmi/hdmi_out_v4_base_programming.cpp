// Bringing the settings into the hardware.

#include <utility>

#include "qaz/debug.h"
#include "vexa/common/video/video_standard_info.h"
#include "vexa/widgets/hdmi/hdmi_out_v4_base.h"
#include "vexa/widgets/hdmi/hdmi_out_v4_link.h"
#include "vexa/widgets/hdmi/output_support.h"
#include "vexa/widgets/hdmi/reports.h"

namespace vexa {

using namespace hdmi_out_v4;
using hdmi::VideoCoding;

namespace {

// The state goes into the first byte of a slot, ahead of the packet. That leaves 31 of the slot's
// 32 bytes for the packet itself.
enum SlotState : uint8_t { kSlotOff = 0, kSlotOn = 1 };

// The source information of the product description.
constexpr uint8_t kHardDiskRecorder = 4;

// Any depth that is neither 12 nor 10 bits is coded as 8 bits.
DepthCode DepthCodeOf(const VideoCoding& coding) {
  return coding.Is12Bit() ? k12Bit : (coding.Is10Bit() ? k10Bit : k8Bit);
}

// RGB is tested first, so its sampling is not looked at. Whatever is neither 4:2:0 nor 4:2:2 after
// that counts as 4:4:4.
ColorCode ColorCodeOf(const VideoCoding& coding) {
  if (coding.IsRgb()) return kRgb444;
  return coding.Is420() ? kYCbCr420 : (coding.Is422() ? kYCbCr422 : kYCbCr444);
}

}  // namespace

// Moves the pending changes to mChangesTaken under the configuration lock, so that a setter called
// from now on raises a fresh bit in mChanges for the next pass. Sink and names are copied under
// the same lock and therefore match the settings.
HDMIOutV4Base::Snapshot HDMIOutV4Base::TakeSnapshot() {
  const QazAutoLock lock(&mConfigurationLock);
  mChangesTaken = std::exchange(mChanges, 0);

  Snapshot snapshot;
  // Each setting is picked by its own change bit, so a snapshot can mix new and current values.
  // The two flags for a fixed choice go by the bit of the value they describe and must not be
  // separated from it.
  snapshot.settings = {
      .source = Expected(kSourceChange).source,
      .output = Expected(kOutputChange).output,
      .audioFormat = Expected(kAudioFormatChange).audioFormat,
      .audioMode = Expected(kAudioModeChange).audioMode,
      .defaultRange = Expected(kDefaultRangeChange).defaultRange,
      .centerCut = Expected(kCenterCutChange).centerCut,
      .mute = Expected(kMuteChange).mute,
      .outputFixed = Expected(kOutputChange).outputFixed,
      .audioModeFixed = Expected(kAudioModeChange).audioModeFixed,
  };
  snapshot.changes = mChangesTaken;
  snapshot.names = mNames;
  mSink.GetVideoStatus(snapshot.sinkVideo);
  mSink.GetAudioStatus(snapshot.sinkAudio);
  return snapshot;
}

// The snapshot comes by value because Program writes the chosen output and audio mode into it.
// These become current only if the whole programming succeeds. The configuration lock is not held
// during the programming, so setters and getters need not wait for the hardware.
QazStatus HDMIOutV4Base::Apply(Snapshot snapshot, bool reset) {
  if (!reset && snapshot.changes == 0) return QAZ_STATUS_SUCCESS;

  const QazAutoLock hardwareLock(&mHardwareLock);
  const QazStatus status = Program(snapshot, reset);

  const QazAutoLock configurationLock(&mConfigurationLock);
  // Comes before the status check, so that changes that failed no longer count as being applied.
  // mCurrent then keeps its former values.
  mChangesTaken = 0;
  VEXA_TRY(status);
  mCurrent = snapshot.settings;
  return WriteState();
}

// Video goes before audio, and programming the video makes the audio due as well. For example,
// kCenterCutChange alone programs both if the source has a format, while kMuteChange alone
// programs only the audio.
QazStatus HDMIOutV4Base::Program(Snapshot& snapshot, bool reset) {
  if (reset) {
    VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::ConfigureHardware - hardware reset", mClass);
    VEXA_TRY(ClearAuxData());
    VEXA_TRY(ConfigureHDMIName(snapshot.names.vendor.Text(), snapshot.names.product.Text()));
  }

  bool audioDue = reset || snapshot.Has(kAudioFormatChange | kAudioModeChange | kMuteChange);
  if (reset || snapshot.Has(kSourceChange | kOutputChange | kDefaultRangeChange | kCenterCutChange)) {
    VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::ConfigureHardware - video source: %s  sink: %s  center cut: %s",
                   mClass, snapshot.Age(kSourceChange), snapshot.Age(kOutputChange), snapshot.Age(kCenterCutChange));
    // Without a source format the video registers are left alone and this is no failure, so the
    // new settings still become current.
    if (hdmi::HasFormat(snapshot.settings.source)) {
      VEXA_TRY(ChooseOutput(snapshot));
      VEXA_TRY(ConfigureVideo(&snapshot.settings.source, &snapshot.settings.output, snapshot.sinkVideo.scdc));
      audioDue = true;
    }
  }
  return audioDue ? ProgramAudio(snapshot) : QAZ_STATUS_SUCCESS;
}

// Leaves in the snapshot the output that ConfigureVideo is to send. A fixed output is taken as it
// is, unless it has no format; then it gets the same fallback as one that could not be resolved.
QazStatus HDMIOutV4Base::ChooseOutput(Snapshot& snapshot) {
  Settings& settings = snapshot.settings;
  if (!settings.outputFixed) {
    VEXA_TRY(ResolveHDMIVideo(&settings.source, &snapshot.sinkVideo, &settings.output, settings.defaultRange,
                              settings.centerCut, /*report=*/true));
  } else if (mGeneration.fixedOutputReport) {
    VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::ConfigureHardware - %s", mClass, mGeneration.fixedOutputReport);
  }
  if (hdmi::HasFormat(settings.output)) return QAZ_STATUS_SUCCESS;

  // A sink may show more than it declares, so it is sent the source as it comes.
  VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::ConfigureHardware - %s", mClass, mGeneration.defaultOutputReport);
  VideoCoding coding;
  VEXA_TRY(coding.ReadFrom(&settings.source));
  // PrepareLink recognises a centre cut only by a difference between the two formats, so the cut
  // has to be worked into the output format here.
  coding.format = hdmi::SentFormat(coding.format, settings.centerCut);
  coding.depth = VEXA_VideoBitDepth_8Bit;
  VEXA_TRY(coding.WriteTo(settings.output));
  return settings.output.SetDVIMode(false);
}

QazStatus HDMIOutV4Base::ProgramAudio(Snapshot& snapshot) {
  VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::ConfigureHardware - audio source: %s  sink: %s  audio mute: %s",
                 mClass, snapshot.Age(kAudioFormatChange), snapshot.Age(kAudioModeChange), snapshot.Age(kMuteChange));
  Settings& settings = snapshot.settings;
  // Without a known source format the audio hardware keeps its state. ConfigureHDMIAudio, called
  // directly with such a format, would switch the audio off instead.
  if (settings.audioFormat == VEXA_AudioFormat_Unknown) return QAZ_STATUS_SUCCESS;

  if (!settings.audioModeFixed) {
    VEXA_TRY(ResolveAudio(settings.audioFormat, &snapshot.sinkAudio, settings.audioMode, /*report=*/true));
  }
  if (settings.audioMode == VEXA_HDMIOutV4AudioMode_Unknown) {
    VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::ConfigureHardware - using default sink audio config", mClass);
    // Asking for eight channels is the widest choice; ConfigureHDMIAudio still falls back to two
    // if the source format does not fill them.
    settings.audioMode = VEXA_HDMIOutV4AudioMode_8Channel;
  }
  return ConfigureHDMIAudio(settings.audioFormat, settings.audioMode, settings.mute);
}

// The infoframe is stopped first and the audio is enabled last, after the channel count and the
// new infoframe are in place. The mute only reaches the report.
QazStatus HDMIOutV4Base::ConfigureHDMIAudio(VexaAudioFormat format, VexaHDMIOutV4AudioMode mode, bool mute) {
  if (format == VEXA_AudioFormat_Unknown) mode = VEXA_HDMIOutV4AudioMode_Disable;
  ReportAudio(format, mode, mute);

  VEXA_TRY(ClearAuxData(kAudioSlot));
  if (IsOneOf(mode, VEXA_HDMIOutV4AudioMode_Unknown, VEXA_HDMIOutV4AudioMode_Disable)) {
    VEXA_TRY(mBank.Write(kAudioMode, false));
    return QAZ_STATUS_SUCCESS;
  }

  // The register and the infoframe must tell the same channel count, so both take it from here.
  // With the 8-channel mode and a format that does not fill eight, both say two, though the stored
  // mode remains 8-channel.
  const bool eightChannels = mode == VEXA_HDMIOutV4AudioMode_8Channel && hdmi::FillsEightChannels(format);
  VEXA_TRY(mBank.WriteEach({{kAudioChannels, eightChannels}, {kAudioSelect, kLowerChannels}}));
  VEXA_TRY(WritePacket(kAudioSlot, hdmi::AudioInfoFrame(eightChannels).Bytes()));
  VEXA_TRY(mBank.Write(kAudioMode, true));
  return QAZ_STATUS_SUCCESS;
}

// Stops the old packet before the names are prepared, so if a name is refused, no product packet
// is sent. The generation has the last word on the names through NamesToSend.
QazStatus HDMIOutV4Base::ConfigureHDMIName(const char* vendor, const char* product) {
  VEXA_TRY(ClearAuxData(kProductSlot));
  hdmi::SourceNames names;
  VEXA_TRY(names.vendor.Set(vendor));
  VEXA_TRY(names.product.Set(product));
  names = NamesToSend(names);
  return WritePacket(kProductSlot,
                     hdmi::ProductInfoFrame(names.vendor.Text(), names.product.Text(), kHardDiskRecorder).Bytes());
}

// A format can have several rasters, each with its own clock. The first one whose clock supports
// the output's coding wins, so the order of the rasters is their preference. The coding must be
// final beforehand, since its depth takes part in the search.
QazStatus HDMIOutV4Base::FindRows(Link& link) const {
  const VideoCoding& output = link.output;
  for (int n = 0; n < kMaxRasters; ++n) {
    const auto* raster = mGeneration.GetFormatData(output.format, n);
    if (raster == nullptr) {
      VEXA_HDMI_ERROR(mGeneration.sourceFile, kUnit, "%s::ConfigureHDMIVideo - unsupported hdmi video format: %d",
                      mClass, output.format);
      return QAZ_STATUS_FAIL;
    }
    // Is stored before its clock is looked up, because the report after the loop names the clock
    // of the last raster tried.
    link.raster = *raster;
    if (const auto* clock = mGeneration.GetClockData(raster->clock, output)) {
      link.clock = *clock;
      return QAZ_STATUS_SUCCESS;
    }
  }
  VEXA_HDMI_ERROR(mGeneration.sourceFile, kUnit, "%s::ConfigureHDMIVideo - unsupported hdmi video clock: %d %d %d %d",
                  mClass, link.raster.clock, output.colorSpace, output.sampling, output.depth);
  return QAZ_STATUS_FAIL;
}

// The packets are stopped only after all checks have passed, so a refused request leaves the
// running ones alone. The source and output depths are not compared; format, colour space and
// sampling are.
QazStatus HDMIOutV4Base::PrepareLink(Link& link) {
  const VideoCoding& source = link.source;
  VideoCoding& output = link.output;
  const auto unknown = [&](const char* side) {
    VEXA_HDMI_ERROR(mGeneration.sourceFile, kUnit, "%s::ConfigureHDMIVideo - unknown %s video format %d", mClass, side,
                    VEXA_VideoFormat_Unknown);
    return QAZ_STATUS_FAIL;
  };
  const auto cannotConvert = [&](const char* what, int32_t from, int32_t to) {
    VEXA_HDMI_ERROR(mGeneration.sourceFile, kUnit, "%s::ConfigureHDMIVideo - %s convert src %s %d to dst %d", mClass,
                    mGeneration.cannot, what, from, to);
    return QAZ_STATUS_FAIL;
  };

  // The sampling dictates the depth here, whatever was asked: 4:2:0 with 12 bits becomes 8 bits,
  // and 4:2:2 with 8 bits becomes 10. This must precede FindRows, which looks up the clock by
  // depth.
  if (output.Is420()) output.depth = VEXA_VideoBitDepth_8Bit;
  if (output.Is422()) output.depth = VEXA_VideoBitDepth_10Bit;
  if (source.format == VEXA_VideoFormat_Unknown) return unknown("source");
  if (output.format == VEXA_VideoFormat_Unknown) return unknown("hdmi");
  VEXA_TRY(FindRows(link));

  // Differing formats are accepted only as a centre cut, and only if the output is exactly the
  // crop format of the source. WriteLink later switches the cut on through kCropMode.
  link.centerCut = source.format != output.format;
  if (link.centerCut) {
    if (VexaVideoFormatInfo::GetCropFormat(source.format) != output.format) {
      return cannotConvert("format", source.format, output.format);
    }
    VEXA_TRY(mBank.Write(kCropLocation, kCenterCutWindow));
  }
  VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::ConfigureHDMIVideo - center cut %s", mClass,
                 link.centerCut ? "enabled" : "disabled");

  if (source.colorSpace != output.colorSpace) return cannotConvert("color", source.colorSpace, output.colorSpace);
  // The one conversion of sampling allowed is from 4:2:2 to 4:2:0. A 4:4:4 source for a 4:2:2
  // output, for instance, is refused.
  link.convertsTo420 = source.Is422() && output.Is420();
  if (source.sampling != output.sampling && !link.convertsTo420) {
    return cannotConvert("sampling", source.sampling, output.sampling);
  }

  // Keeps packets about the former picture from accompanying the new link. AnnounceLink refills
  // the first two slots, but the HDR slot only for an HDR picture, so without this an earlier HDR
  // packet would go on being sent.
  for (const Slot slot : {kAviSlot, kVendorSlot, kHdrSlot}) VEXA_TRY(ClearAuxData(slot));
  return QAZ_STATUS_SUCCESS;
}

QazStatus HDMIOutV4Base::WriteLink(const Link& link, const Signalling& signalling) {
  // An interleaved link carries four pixels per clock, any other one. The interleave and 4:2:0
  // bits of kPixelControl below come from the same properties of the link and have to agree with
  // these.
  const uint32_t videoControl = kScrambleMode.Pack(link.IsScrambled()) | kTranceiverMode.Pack(link.IsScrambled()) |
                                k420Mode.Pack(link.convertsTo420) | kPixelPerClock.Pack(link.IsInterleaved() ? 4 : 1) |
                                kPixelReplicate.Pack(link.IsReplicated()) |
                                kReplicateFactor.Pack(signalling.replicateFactor) | kLineRate.Pack(link.clock.lineRate);
  // The audio source is the client's; every other bit starts afresh.
  VEXA_TRY(mBank.WriteMasked(kVideoControl.offset, videoControl, ~kAudioSource.Mask(), 0));

  VEXA_TRY(mBank.Write(kPixelControl, kLineInterleave.Pack(link.IsInterleaved()) |
                                          kPixelInterleave.Pack(link.IsInterleaved()) |
                                          k420Convert.Pack(link.convertsTo420) | kCropMode.Pack(link.centerCut) |
                                          kRefSelect.Pack(link.clock.reference)));

  const bool progressive =
      VexaVideoStandardInfo::IsTransportProgressive(VexaVideoFormatInfo::GetVideoStandard(link.output.format));
  VEXA_TRY(mBank.Write(kVideoSetup0, kColorDepth.Pack(DepthCodeOf(link.output)) |
                                         kColorSpace.Pack(ColorCodeOf(link.output)) | kScanMode.Pack(progressive) |
                                         kInterfaceMode.Pack(signalling.dvi) |
                                         kSyncPolarity.Pack(signalling.syncActiveHigh)));

  const hdmi::RasterTiming& timing = link.raster.timing;
  // Each register holds two timing values. The table names the members of RasterTiming for its low
  // and high fields, so a new pair needs only a table row.
  for (const auto& pair : kRasterRegisters) {
    VEXA_TRY(mBank.Write(pair.reg, pair.Low().Pack(timing.*pair.low) | pair.High().Pack(timing.*pair.high)));
  }
  // The sink rebuilds the audio clock from the link clock by the ratio of N to CTS. Both therefore
  // come from the clock row chosen for this link.
  for (size_t i = 0; i < std::size(kAudioCts); ++i) VEXA_TRY(mBank.Write(kAudioCts[i], link.clock.audioCts[i]));
  return mBank.Write(kAudioN, link.clock.audioN);
}

// Relies on PrepareLink having stopped the three slots. Without a gamut the HDR slot simply stays
// off.
QazStatus HDMIOutV4Base::AnnounceLink(const Link& link, const hdmi::AviContent& avi,
                                      std::optional<VexaVideoColoremitry> hdrGamut) {
  VEXA_TRY(WritePacket(kAviSlot, hdmi::AviInfoFrame(avi).Bytes()));
  VEXA_TRY(WritePacket(kVendorSlot, hdmi::VendorInfoFrame(link.raster.hdmiVic).Bytes()));
  if (hdrGamut) {
    VexaHDRInfoFrameData hdr;
    VEXA_TRY(link.ReadHdrMetadata(*hdrGamut, hdr));
    VEXA_TRY(WritePacket(kHdrSlot, hdmi::DynamicRangeInfoFrame(hdr).Bytes()));
  }
  // Marks the configuration valid last, once the packets are in place. If one of them fails, this
  // is not reached.
  return mBank.Write(kTxConfigMode, kConfigValid);
}

// Address, data and write strobe share one register, so each byte of a packet costs one register
// write.
QazStatus HDMIOutV4Base::WriteAuxByte(uint32_t address, uint8_t byte) {
  return mBank.Write(kAuxControl, kAuxWrite.Mask() | kAuxAddress.Pack(address) | kAuxData.Pack(byte));
}

QazStatus HDMIOutV4Base::ClearAuxData() {
  // Slots start at multiples of 32, so the last one starts below the highest address: were that
  // 255, the loop would end with slot 224.
  for (uint32_t slot = 0; slot < kAuxAddress.Max(); slot += kSlotSize) VEXA_TRY(ClearAuxData(slot));
  return QAZ_STATUS_SUCCESS;
}

// Only the state byte is written; the old packet stays in the memory until WritePacket overwrites
// it.
QazStatus HDMIOutV4Base::ClearAuxData(uint32_t slot) { return vexa::SuccessUnlessFailed(WriteAuxByte(slot, kSlotOff)); }

// Writes the packet behind the state byte and switches the slot on last, so that sending starts
// with a complete packet. For slot 64, 17 bytes go to addresses 65 to 81, then the state to 64.
// The length is not checked here: more than 31 bytes would run into the next slot.
QazStatus HDMIOutV4Base::WritePacket(uint32_t slot, std::span<const uint8_t> bytes) {
  uint32_t address = slot;
  for (const uint8_t byte : bytes) VEXA_TRY(WriteAuxByte(++address, byte));
  VEXA_TRY(WriteAuxByte(slot, kSlotOn));
  return QAZ_STATUS_SUCCESS;
}

QazStatus HDMIOutV4Base::WriteAuxData(uint32_t slot, uint32_t length, uint8_t* data, bool checksum) {
  constexpr size_t kChecksumIndex = hdmi::InfoFrame::kChecksumIndex;
  if (data == nullptr) return QAZ_STATUS_NULL;
  // Allows 0 to 31 bytes, or 4 to 31 with a checksum, whose own byte must lie within the packet.
  if (length >= kSlotSize || (checksum && length <= kChecksumIndex)) return QAZ_STATUS_RANGE;
  // Changes the caller's buffer. The checksum brings the sum of all bytes to 0 modulo 256: if the
  // others add up to 0x1A3, it is 0x5D. A value already in its place would be counted in.
  if (checksum) data[kChecksumIndex] = hdmi::InfoFrameChecksum({data, length});
  return WritePacket(slot, {data, length});
}

}  // namespace vexa
