#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "vexa/widgets/hdmi/infoframe.h"
#include "vexa/widgets/hdmi/video_coding.h"

// The transmitter chip behind both generations of the 4K HDMI output, and the register lists that program it.
namespace vexa::hdmi_4k {

enum class ChipRegister : uint8_t {
  kPixelClock = 0x00,  // These four have 16 bits, the low byte first.
  kVerticalRate = 0x02,
  kTotalPixels = 0x04,
  kTotalLines = 0x06,
  kClockPhase = 0x08,
  kInputFormat = 0x09,
  kOutputFormat = 0x0A,
  kAviInfoFrame = 0x0C,  // From its checksum on.
  kLinkControl = 0x1A,
  kAudioLaneMap = 0x1F,
  kAudioInput = 0x20,
  kAudioSampleRate = 0x24,
  kAudioSampleSize = 0x25,
  kAudioControl = 0x26,
  kAudioFormat = 0x27,
  kColorDepth = 0x40,   // When written.
  kClockStatus = 0x40,  // When read.
  kSyncControl = 0x60,
  kIndirectPage = 0xBC,
  kIndirectAddress = 0xBD,
  kIndirectData = 0xBE,
  kInfoFrameSelect = 0xBF,
  kInfoFrame = 0xC0,
  kHostMode = 0xC7,
  kInfoFrameEnd = 0xDE,
};

/// Values of kLinkControl.
enum LinkControl : uint8_t { kLinkDvi = 0x00, kLinkHdmi = 0x01, kLinkLendDdc = 0x07, kLinkOff = 0x10 };

/// The range conversion bits of kInputFormat and of kOutputFormat.
enum InputRange : uint8_t { kExpandRange = 0x04, kKeepInputRange = 0x08 };
enum OutputRange : uint8_t { kKeepOutputRange = 0x04, kCompressRange = 0x08 };

/// The depth and the colour coding bits of kInputFormat and kOutputFormat.
uint8_t DepthBits(const hdmi::VideoCoding& coding);
uint8_t ColorBits(const hdmi::VideoCoding& coding);

/// RGB, YCbCr 4:2:2 or else YCbCr 4:4:4.
hdmi::AviContent::Encoding AviEncodingOf(const hdmi::VideoCoding& coding);

/// In units of 10 kHz.
enum PixelClock : uint16_t { kClockSD = 2700, kClockHD = 7425, kClock3G = 14850, kClockQuad = 29700 };

/// What the chip is told of a format.
struct Timing {
  uint16_t rate = 0;  ///< Frames or fields a second, rounded.
  uint16_t totalPixels = 0;
  uint16_t totalLines = 0;
  uint8_t vic = 0;  ///< Of the 16:9 picture.
  uint8_t hdmiVic = 0;
};

/// Null for a format that the chip cannot send.
const Timing* FindTiming(VexaVideoFormat format);

/// Whether the format is progressive, of 1080 lines or more and of 50 frames a second or more.
bool IsHighRate(VexaVideoFormat format);

struct VideoSettings {
  bool deepColor = false;
  PixelClock pixelClock = kClockHD;
  Timing timing;
  uint16_t clockPhaseItem = 0;
  uint8_t inputFormat = 0;
  uint8_t outputFormat = 0;
  hdmi::AviContent avi;
};

inline constexpr size_t regArraySize = 64;
inline constexpr uint16_t kEndOfList = 0xFFFF;

constexpr uint16_t Item(ChipRegister reg, uint8_t value) {
  return static_cast<uint16_t>(static_cast<uint8_t>(reg) << 8 | value);
}

/// Register writes for the chip, in the form that WriteI2C takes.
class RegisterList {
 public:
  RegisterList() { mItems.fill(kEndOfList); }

  const uint16_t* Items() const { return mItems.data(); }

  RegisterList& Add(ChipRegister reg, uint8_t value) { return AddItem(Item(reg, value)); }

  /// Switches the link off and sets up the picture with its AVI infoframe. StartLink switches it on again.
  RegisterList& SetVideo(const VideoSettings& settings);
  /// Code 0 stops the vendor-specific infoframe.
  RegisterList& SetHdmiVic(uint8_t hdmiVic);
  RegisterList& StartLink(bool dvi) { return Add(ChipRegister::kLinkControl, dvi ? kLinkDvi : kLinkHdmi); }

  RegisterList& StartAudio(bool eightChannels, bool mute);
  RegisterList& StopAudio();

  RegisterList& SetNames(const char* vendor, const char* product);

 private:
  enum InfoFrameSlot : uint8_t { kProductSlot = 1, kAudioSlot = 2, kVendorSlot = 6 };

  RegisterList& AddItem(uint16_t item);
  void AddBytes(ChipRegister first, std::span<const uint8_t> bytes);
  void AddWord(ChipRegister first, uint16_t word);
  void AddInfoFrame(InfoFrameSlot slot, const hdmi::InfoFrame& frame);

  std::array<uint16_t, regArraySize> mItems;
  size_t mSize = 0;
};

}  // namespace vexa::hdmi_4k
