/*
 * Builds the lists of register writes that program the 4K HDMI transmitter; nothing here touches
 * the bus. The free functions turn a video format and its coding into the timing and the bits that
 * a caller puts into VideoSettings. RegisterList then packs each write into one 16-bit item, the
 * register above the value, and keeps them in the order of the calls. Every path ends in AddItem,
 * which guards the end mark behind the last write.
 */
#include "vexa/widgets/hdmi/hdmi_4k_transmitter.h"

#include "vexa/common/video/video_format_run.h"

namespace vexa::hdmi_4k {
namespace {

using enum ChipRegister;

// The pixel totals of the 2160-line formats are those that the chip is run with, not all of them CTA-861's.
// clang-format off
constexpr FormatRun<Timing> kTimings[] = {
    {VEXA_VideoFormat_720x486i_2997,        VEXA_VideoFormat_720x486i_2997,        {30, 1716,  525,   7, 0}},
    {VEXA_VideoFormat_720x576i_2500,        VEXA_VideoFormat_720x576i_2500,        {25, 1728,  625,  22, 0}},
    {VEXA_VideoFormat_1280x720p_2500,       VEXA_VideoFormat_1280x720p_2500,       {25, 3960,  750,  61, 0}},
    {VEXA_VideoFormat_1280x720p_2997,       VEXA_VideoFormat_1280x720p_3000,       {30, 3300,  750,  62, 0}},
    {VEXA_VideoFormat_1280x720p_5000,       VEXA_VideoFormat_1280x720p_5000,       {50, 1980,  750,  19, 0}},
    {VEXA_VideoFormat_1280x720p_5994,       VEXA_VideoFormat_1280x720p_6000,       {60, 1650,  750,   4, 0}},
    {VEXA_VideoFormat_1920x1080i_2500,      VEXA_VideoFormat_1920x1080i_2500,      {50, 2640, 1125,  20, 0}},
    {VEXA_VideoFormat_1920x1080i_2997,      VEXA_VideoFormat_1920x1080i_3000,      {60, 2200, 1125,   5, 0}},
    {VEXA_VideoFormat_1920x1080psf_2500,    VEXA_VideoFormat_1920x1080psf_2500,    {50, 2640, 1125,  20, 0}},
    {VEXA_VideoFormat_1920x1080psf_2997,    VEXA_VideoFormat_1920x1080psf_3000,    {60, 2200, 1125,   5, 0}},
    {VEXA_VideoFormat_1920x1080p_2398,      VEXA_VideoFormat_1920x1080p_2400,      {24, 2750, 1125,  32, 0}},
    {VEXA_VideoFormat_1920x1080p_2500,      VEXA_VideoFormat_1920x1080p_2500,      {25, 2640, 1125,  33, 0}},
    {VEXA_VideoFormat_1920x1080p_2997,      VEXA_VideoFormat_1920x1080p_3000,      {30, 2200, 1125,  34, 0}},
    {VEXA_VideoFormat_1920x1080p_5000,      VEXA_VideoFormat_1920x1080p_5000,      {50, 2640, 1125,  31, 0}},
    {VEXA_VideoFormat_1920x1080p_5994,      VEXA_VideoFormat_1920x1080p_6000,      {60, 2200, 1125,  16, 0}},
    {VEXA_VideoFormat_2048x1080i_2500,      VEXA_VideoFormat_2048x1080i_2500,      {50, 2640, 1125,   0, 0}},
    {VEXA_VideoFormat_2048x1080i_2997,      VEXA_VideoFormat_2048x1080i_3000,      {60, 2200, 1125,   0, 0}},
    {VEXA_VideoFormat_2048x1080psf_2500,    VEXA_VideoFormat_2048x1080psf_2500,    {50, 2640, 1125,   0, 0}},
    {VEXA_VideoFormat_2048x1080psf_2997,    VEXA_VideoFormat_2048x1080psf_3000,    {60, 2200, 1125,   0, 0}},
    {VEXA_VideoFormat_2048x1080p_2398,      VEXA_VideoFormat_2048x1080p_2400,      {24, 2750, 1125,   0, 0}},
    {VEXA_VideoFormat_2048x1080p_2500,      VEXA_VideoFormat_2048x1080p_2500,      {25, 2640, 1125,   0, 0}},
    {VEXA_VideoFormat_2048x1080p_2997,      VEXA_VideoFormat_2048x1080p_3000,      {30, 2200, 1125,   0, 0}},
    {VEXA_VideoFormat_2048x1080p_5000,      VEXA_VideoFormat_2048x1080p_5000,      {50, 2640, 1125,   0, 0}},
    {VEXA_VideoFormat_2048x1080p_5994,      VEXA_VideoFormat_2048x1080p_6000,      {60, 2200, 1125,   0, 0}},
    {VEXA_VideoFormat_3840x2160p_2398_HDMI, VEXA_VideoFormat_3840x2160p_2400_HDMI, {24, 5500, 2250,  93, 3}},
    {VEXA_VideoFormat_3840x2160p_2500_HDMI, VEXA_VideoFormat_3840x2160p_2500_HDMI, {25, 5500, 2250,  94, 2}},
    {VEXA_VideoFormat_3840x2160p_2997_HDMI, VEXA_VideoFormat_3840x2160p_3000_HDMI, {30, 5500, 2250,  95, 1}},
    {VEXA_VideoFormat_3840x2160p_5000_HDMI, VEXA_VideoFormat_3840x2160p_5000_HDMI, {50, 5280, 2250,  96, 0}},
    {VEXA_VideoFormat_3840x2160p_5994_HDMI, VEXA_VideoFormat_3840x2160p_6000_HDMI, {60, 5168, 2250,  97, 0}},
    {VEXA_VideoFormat_4096x2160p_2398_HDMI, VEXA_VideoFormat_4096x2160p_2400_HDMI, {24, 5500, 2250,  98, 4}},
    {VEXA_VideoFormat_4096x2160p_2500_HDMI, VEXA_VideoFormat_4096x2160p_2500_HDMI, {25, 5500, 2250,  99, 0}},
    {VEXA_VideoFormat_4096x2160p_2997_HDMI, VEXA_VideoFormat_4096x2160p_3000_HDMI, {30, 5500, 2250, 100, 0}},
    {VEXA_VideoFormat_4096x2160p_5000_HDMI, VEXA_VideoFormat_4096x2160p_5000_HDMI, {50, 5280, 2250, 101, 0}},
    {VEXA_VideoFormat_4096x2160p_5994_HDMI, VEXA_VideoFormat_4096x2160p_6000_HDMI, {60, 5168, 2250, 102, 0}},
};
// clang-format on

constexpr uint8_t kHostModeOn = 0x13;
constexpr uint8_t kSeparateSyncs = 0x04;
constexpr uint8_t kDeepColor = 0x04;

// One value of each group is ORed into a format register: 4:2:2 at 10 bits is 0x02 | 0x80 = 0x82.
// RGB and 8 bits are zero, so no mask can test for them. kFormatPreset lies within the depth bits,
// where 0x40 | 0x80 would read as 12 bits, so it needs a write to itself.
enum FormatBits : uint8_t {
  kFormatRgb = 0x00,
  kFormat444 = 0x01,
  kFormat422 = 0x02,
  kFormatBt709 = 0x10,
  kFormat8Bit = 0x00,
  kFormatPreset = 0x40,  // Precedes every output format.
  kFormat10Bit = 0x80,
  kFormat12Bit = 0xC0,
};

enum AudioControlBits : uint8_t { kAudioOff = 0x00, kAudioMuted = 0x10, kAudioEightChannels = 0x20, kAudioOn = 0x80 };
constexpr uint8_t kSerialAudioInput = 0x99;
constexpr uint8_t kAudioLanes[] = {0x80, 0x95, 0xA2, 0xB3};
constexpr uint8_t kAudio48kHz24Bit = 0xD8;
constexpr uint8_t kSampleRate48kHz = 0x02;
constexpr uint8_t kSampleSize24Bit = 0x0B;

// ORed with a slot, as in 0xC0 | 2 = 0xC2 for audio. A slot selected without these bits has its
// infoframe stopped.
constexpr uint8_t kSendInfoFrame = 0xC0;
constexpr uint8_t kUnknownSource = 0;

}  // namespace

// A depth that is neither 12 nor 10 bits counts as 8.
uint8_t DepthBits(const hdmi::VideoCoding& coding) {
  if (coding.Is12Bit()) return kFormat12Bit;
  return coding.Is10Bit() ? kFormat10Bit : kFormat8Bit;
}

uint8_t ColorBits(const hdmi::VideoCoding& coding) {
  if (coding.IsRgb()) return kFormatRgb;
  return coding.Is422() ? kFormat422 : kFormat444;
}

hdmi::AviContent::Encoding AviEncodingOf(const hdmi::VideoCoding& coding) {
  if (coding.IsRgb()) return hdmi::AviContent::kRgb;
  return coding.Is422() ? hdmi::AviContent::kYCbCr422 : hdmi::AviContent::kYCbCr444;
}

// Points into the constant table, so the result stays valid for the life of the program. A
// fractional rate shares the row of its integer neighbour: 1080p at 59.94 and at 60 both give rate
// 60, 2200 by 1125 and code 16.
const Timing* FindTiming(VexaVideoFormat format) {
  const auto* run = FindRun(kTimings, format);
  return run ? &run->value : nullptr;
}

// Each range counts on the enum keeping its entries from 50 to 60 frames together, with no other
// format between them.
bool IsHighRate(VexaVideoFormat format) {
  return IsBetween(format, VEXA_VideoFormat_1920x1080p_5000, VEXA_VideoFormat_1920x1080p_6000) ||
         IsBetween(format, VEXA_VideoFormat_2048x1080p_5000, VEXA_VideoFormat_2048x1080p_6000) ||
         IsBetween(format, VEXA_VideoFormat_3840x2160p_5000_HDMI, VEXA_VideoFormat_3840x2160p_6000_HDMI) ||
         IsBetween(format, VEXA_VideoFormat_4096x2160p_5000_HDMI, VEXA_VideoFormat_4096x2160p_6000_HDMI);
}

// Takes 16 items of the list, and one more for each infoframe byte from the checksum on.
RegisterList& RegisterList::SetVideo(const VideoSettings& settings) {
  Add(kHostMode, kHostModeOn);
  // The link goes down before the clock and the totals change, so that no picture is sent from a
  // half-written timing.
  Add(kLinkControl, kLinkOff);
  Add(kSyncControl, kSeparateSyncs);
  Add(kColorDepth, settings.deepColor ? kDeepColor : 0);
  AddWord(kPixelClock, settings.pixelClock);
  AddWord(kVerticalRate, settings.timing.rate);
  AddWord(kTotalPixels, settings.timing.totalPixels);
  AddWord(kTotalLines, settings.timing.totalLines);
  // The caller has packed register and value already. Left at its default of 0, the item would
  // write 0 to register 0x00, the low byte of the pixel clock set above.
  AddItem(settings.clockPhaseItem);
  Add(kInputFormat, settings.inputFormat);
  Add(kOutputFormat, kFormatPreset);
  // Written after the preset to the same register, so the two must not be swapped or merged. 4:2:2
  // at 10 bits without range bits gives 0x10 | 0x82 = 0x92.
  Add(kOutputFormat, kFormatBt709 | settings.outputFormat);
  // The bytes run on from register 0x0C, and kLinkControl is at 0x1A, so there is room for 14 of
  // them before they would overwrite the link state.
  AddBytes(kAviInfoFrame, hdmi::AviInfoFrame(settings.avi).Bytes().subspan(hdmi::InfoFrame::kChecksumIndex));
  return *this;
}

RegisterList& RegisterList::SetHdmiVic(uint8_t hdmiVic) {
  // The bare slot, without the send bits, is what stops the frame. Most rows of kTimings have code
  // 0 and end here; 2160p at 30 has code 1 and goes on.
  if (hdmiVic == 0) return Add(kInfoFrameSelect, kVendorSlot);
  AddInfoFrame(kVendorSlot, hdmi::VendorInfoFrame(hdmiVic));
  return Add(kInfoFrameEnd, 0);
}

RegisterList& RegisterList::StartAudio(bool eightChannels, bool mute) {
  const uint8_t control = eightChannels ? kAudioOn | kAudioEightChannels : kAudioOn;
  // Muted while the input and the format are set up; the last write of the list decides whether
  // the mute stays. Eight channels without mute write 0xB0 here and 0xA0 at the end.
  Add(kAudioControl, control | kAudioMuted);
  Add(kAudioInput, kSerialAudioInput);
  // All of these go to the same register, one after the other, unlike the consecutive registers of
  // AddBytes.
  for (const uint8_t lane : kAudioLanes) Add(kAudioLaneMap, lane);
  Add(kAudioFormat, kAudio48kHz24Bit);
  Add(kAudioSampleRate, kSampleRate48kHz);
  Add(kAudioSampleSize, kSampleSize24Bit);
  AddInfoFrame(kAudioSlot, hdmi::AudioInfoFrame(eightChannels));
  return Add(kAudioControl, mute ? control | kAudioMuted : control);
}

// Stops the infoframe along with the sound, by selecting its slot without the send bits.
RegisterList& RegisterList::StopAudio() { return Add(kAudioControl, kAudioOff).Add(kInfoFrameSelect, kAudioSlot); }

RegisterList& RegisterList::SetNames(const char* vendor, const char* product) {
  AddInfoFrame(kProductSlot, hdmi::ProductInfoFrame(vendor, product, kUnknownSource));
  return Add(kInfoFrameEnd, 0);
}

// The constructor fills the array with kEndOfList, and the last element is never overwritten, so a
// list of 64 holds at most 63 writes and always ends. Further writes are dropped without a sign,
// so whoever chains calls has to count them.
RegisterList& RegisterList::AddItem(uint16_t item) {
  if (mSize + 1 < mItems.size()) mItems[mSize++] = item;
  return *this;
}

void RegisterList::AddBytes(ChipRegister first, std::span<const uint8_t> bytes) {
  auto reg = static_cast<uint8_t>(first);
  for (const uint8_t byte : bytes) Add(ChipRegister{reg++}, byte);
}

// The low byte goes to the lower register: a clock of 7425 is 0x1D01, which puts 0x01 into
// register 0x00 and 0x1D into 0x01.
void RegisterList::AddWord(ChipRegister first, uint16_t word) {
  const uint8_t bytes[] = {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8)};
  AddBytes(first, bytes);
}

// All slots share the registers from kInfoFrame on, so the slot has to be selected before its
// bytes. The frame goes out with its header, unlike the AVI frame in SetVideo.
void RegisterList::AddInfoFrame(InfoFrameSlot slot, const hdmi::InfoFrame& frame) {
  Add(kInfoFrameSelect, kSendInfoFrame | slot);
  AddBytes(kInfoFrame, frame.Bytes());
}

}  // namespace vexa::hdmi_4k
