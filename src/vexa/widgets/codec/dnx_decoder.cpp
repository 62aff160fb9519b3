/*
 * Gives typed access to the decoder's registers and loads its code tables. Most methods move one
 * whole register word and turn the status into a flag. Loading passes a description of the
 * decoder, with two callbacks into this class, to the shared table loader, and SetDNXHRRasterSize
 * then adjusts a parameter that belongs to an id in the RAM.
 */
#include "vexa/widgets/codec/dnx_decoder.h"

#include "vexa/common/codec/dnx_standard_info.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/widgets/codec/dnx_diagnostics.h"
#include "vexa/widgets/codec/dnx_registers.h"
#include "vexa/widgets/codec/dnx_table_loader.h"

using namespace vexa::dnx;

// Static, so one flag serves all decoder objects in the process, and not one for each block.
constinit std::atomic<bool> CDNXDecoder::mAreVCIDTablesLoaded = false;

QazStatus CDNXDecoder::Initialize(uint32_t base, VexaRegisterCache* cache) {
  return Bind(mBank, base, cache, "virtual QazStatus CDNXDecoder::Initialize(uint32_t, VexaRegisterCache*)");
}

// Replaces the whole word, so a caller must pass every flag that is to stay set.
bool CDNXDecoder::SetControl(const DNXDecoderBlockControl& control) {
  return QazSucceeded(mBank.Write(kDecoderControl, control.word));
}

bool CDNXDecoder::GetControl(DNXDecoderBlockControl& control) {
  return QazSucceeded(mBank.Read(kDecoderControl, control.word));
}

bool CDNXDecoder::SetVCID(uint32_t vcid) { return QazSucceeded(mBank.Write(kDecoderVcid, vcid)); }

bool CDNXDecoder::ClearInterrupts(const DNXDecoderBlockInterrupt& bits) {
  return QazSucceeded(mBank.Write(kDecoderInterrupt, bits.word));
}

bool CDNXDecoder::GetInterrupts(DNXDecoderBlockInterrupt& bits) {
  return QazSucceeded(mBank.Read(kDecoderInterrupt, bits.word));
}

bool CDNXDecoder::EnableInterrupts(const DNXDecoderBlockInterruptEnable& bits) {
  return QazSucceeded(mBank.Write(kDecoderInterruptEnable, bits.word));
}

bool CDNXDecoder::GetEnableInterrupts(DNXDecoderBlockInterruptEnable& bits) {
  return QazSucceeded(mBank.Read(kDecoderInterruptEnable, bits.word));
}

bool CDNXDecoder::GetDebugRegister(DNXDecoderBlockDebug& debug) {
  return QazSucceeded(mBank.Read(kDecoderDebug, debug.word));
}

bool CDNXDecoder::GetDecodeTime(DNXDecoderBlockDecodeTime& time) {
  return QazSucceeded(mBank.Read(kDecodeTime, time.word));
}

bool CDNXDecoder::GetFrameCount(DNXDecoderBlockFrameCount& count) {
  return QazSucceeded(mBank.Read(kFrameCount, count.word));
}

bool CDNXDecoder::GetPipe1StallStatus1(DNXDecoderBlockPipe1StallStatus1Reg& status) {
  return QazSucceeded(mBank.Read(kPipe1Stall1, status.word));
}

bool CDNXDecoder::GetPipe1StallStatus2(DNXDecoderBlockPipe1StallStatus2Reg& status) {
  return QazSucceeded(mBank.Read(kPipe1Stall2, status.word));
}

bool CDNXDecoder::GetPipe2StallStatus1(DNXDecoderBlockPipe2StallStatus1Reg& status) {
  return QazSucceeded(mBank.Read(kPipe2Stall1, status.word));
}

bool CDNXDecoder::GetPipe2StallStatus2(DNXDecoderBlockPipe2StallStatus2Reg& status) {
  return QazSucceeded(mBank.Read(kPipe2Stall2, status.word));
}

// Any format outside the two 3G groups clears the bit, so a setting from an earlier format does
// not survive.
bool CDNXDecoder::Set3GBit(VexaVideoFormat format) {
  return QazSucceeded(mBank.Write(k3G, VexaVideoFormatInfo::is1080p3G(format) || VexaVideoFormatInfo::is2K3G(format)));
}

bool CDNXDecoder::SetDNXHRRasterSize(uint32_t vcid, VexaVideoFormat format) {
  // The size comes from the format but the bit depth from the id, so the two must belong together.
  const uint32_t raster = kRasterHeight.Pack(VexaVideoFormatInfo::GetImageHeight(format)) |
                          kRasterTenBits.Pack(VexaDNxStandardInfo::GetDNxBitDepth(vcid) == 10) |
                          kRasterWidth.Pack(VexaVideoFormatInfo::GetImageWidth(format));
  for (uint32_t location = 0; location < ParameterRam::kLocations; ++location) {
    uint32_t held = 0;
    // A location that cannot be read is passed over like one with another id. The first match
    // wins, and the parameter at the same location takes the raster.
    if (QazSucceeded(mBank.Read(kDecoderRam.Vcid(location), held)) && held == vcid) {
      return QazSucceeded(mBank.Write(kDecoderRam.Parameter(location), raster));
    }
  }
  return Fail(stderr, "%s, vcid not found in %d parameter ram locations\n",
              "bool CDNXDecoder::SetDNXHRRasterSize(uint32_t, VexaVideoFormat)", ParameterRam::kLocations);
}

bool CDNXDecoder::LoadTables(const std::string& fileName) {
  std::fprintf(stderr, "%s Loading VCID_ALL\n", "bool CDNXDecoder::LoadTables(const string&)");
  return ManualVCIDLoad(fileName, kVCID_All);
}

bool CDNXDecoder::ManualVCIDLoad(const std::string& fileName, uint32_t vcid) {
  // Switching the load on or off writes the whole control word and so clears the other flags.
  // Tables therefore have to be loaded before InitializeDecoder sets its control word, or its
  // flags are lost.
  const TableTarget target{
      .className = "CDNXDecoder::",
      .countByte = 5,
      .tableWords = 3072,
      .bank = mBank,
      .ram = kDecoderRam,
      .tablePort = kDecoderTablePort,
      .vcidSelect = kDecoderVcid,
      .enableLoad = [this](bool on) { return SetControl({on ? DNXDecoderBlockControl::kCodeTableLoadEnable : 0}); },
      .waitForDone = [this](bool waitForClear) { return WaitForTableLoadDone(waitForClear); },
      .loaded = mAreVCIDTablesLoaded,
  };
  return LoadTableFile(target, fileName, vcid);
}

// With true it waits for the done bit to read 0, and with false for it to read 1, on every
// channel.
bool CDNXDecoder::WaitForTableLoadDone(bool waitForClear) {
  const auto isReady = [&](int32_t channel) {
    // The channel must be selected before the read, which reports on the selected one. If either
    // access fails, the channel counts as not ready.
    const QazStatus selected = mBank.Write(kReadbackChannel, channel);
    bool done = false;
    return QazSucceeded(mBank.Read(kDecoderLoadDone, done)) && QazSucceeded(selected) && done != waitForClear;
  };

  bool ready = false;
  for (int attempt = 0; attempt < kHandshakeAttempts && !ready; ++attempt) {
    ready = true;
    // The &= does not short-circuit, so each pass asks every channel, and all must be ready in the
    // same pass. There is no sleep between passes.
    for (const vexa::NamedValue& channel : kChannels) ready &= isReady(channel.value);
  }
  // Channel 0 is selected again after a timeout as well as after success.
  std::ignore = mBank.Write(kReadbackChannel, 0);
  return ready || Fail(stderr, "CDNXDecoder::%s: The decoder control register timed out\n", __func__);
}
