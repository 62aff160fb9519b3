/*
 * Maps the audio buffer's registers: transfer control, buffer addresses and positions, clock,
 * volumes, input levels, cross point, analog gains and input selection. Registers that repeat are
 * declared once, for the first stream or pair, and the others are found by adding an index to the
 * offset. Named values serve the register description, while the code table converts a selection
 * whose register code does not follow its number. In the input selection register some fields
 * overlap, so two of them must not be treated as independent.
 */
#pragma once

#include "vexa/common/code_table.h"
#include "vexa/device/registers/field.h"
#include "vexa/widgets/audio/audio_buffer_types.h"

namespace vexa::audio_buffer {

inline constexpr uint32_t kPairs = 8;

inline constexpr NamedValue kFalseTrue[] = {{0, "False"}, {1, "True"}};
inline constexpr NamedValue kHdmiGroups[] = {{0, "Low8Channels"}, {1, "High8Channels"}};
inline constexpr NamedValue kNormalReset[] = {{0, "Normal"}, {1, "Reset"}};
inline constexpr NamedValue kByteOrders[] = {{0, "Little"}, {1, "Big"}};
inline constexpr NamedValue kCodecStates[] = {{0, "Headphone Normal"}, {1, "Headphone Reset"}};
inline constexpr NamedValue kStreamTypes[] = {{0, "CompressedAudioStream"}, {1, "PCMAudioStream"}};
inline constexpr NamedValue kShifts[] = {{0, "Normal"}, {1, "Right"}};

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kCaptureEnable = kControl.Bit(0, "CaptureEnable", kFalseTrue);
inline constexpr Field kPlaybackEnable = kControl.Bit(1, "PlaybackEnable", kFalseTrue);
inline constexpr Field kEraseEnable = kControl.Bit(2, "EraseEnable", kFalseTrue);
inline constexpr Field kWrapTimer = kControl.Bit(3, "WrapTimer", kFalseTrue);
inline constexpr Field kCaptureTone = kControl.Bit(4, "CaptureTone", kFalseTrue);
inline constexpr Field kPlaybackPause = kControl.Bit(5, "PlaybackPause", kFalseTrue);
inline constexpr Field kPassThrough = kControl.Bit(6, "E2EMode", kFalseTrue);
inline constexpr Field kPlaybackMute = kControl.Bit(7, "PlaybackMute", kFalseTrue);
inline constexpr Field kUseSdiClock = kControl.Bit(8, "UseSDIClock", kFalseTrue);
// Holds 0 or 1, while VexaAudioHDMIOutputChannels numbers the same two choices 1 and 2.
inline constexpr Field kHdmiGroup = kControl.Bit(9, "HDMIGroup", kHdmiGroups);
inline constexpr Field kTimeStamp = kControl.Bit(10, "TimeStamp", kDisableEnable);
inline constexpr Field kEmbedReset = kControl.Bit(11, "EmbedReset", kNormalReset);
inline constexpr Field kBigEndian = kControl.Bit(12, "SampleEndian", kByteOrders);
inline constexpr Field kMute3To16 = kControl.Bit(13, "Mute3 16", kDisableEnable);
inline constexpr Field kMute9To16 = kControl.Bit(14, "Mute9 16", kDisableEnable);
// As with kEmbedReset, a set bit means reset and a clear one normal running.
inline constexpr Field kHeadphoneCodecReset = kControl.Bit(16, "HeadphoneCodecReset", kCodecStates);
// A clear bit stands for a compressed stream, so PCM has to be selected by setting it.
inline constexpr Field kPcmStream = kControl.Bit(17, "AudioStreamType", kStreamTypes);
inline constexpr Field kShiftRight = kControl.Bit(18, "ShiftAudioBits", kShifts);

// Offsets count bursts, heads bytes. The streams' registers follow that of the first.
inline constexpr Register kCaptureAddress{1, "CaptureBaseAddress"};
inline constexpr Register kCaptureOffset{2, "CaptureWriteOffset"};
inline constexpr Register kLastBurst{3, "BurstWrapCount"};
inline constexpr Register kPlaybackAddress{4, "PlaybackBaseAddress"};
// There is room for seven streams before kEraseOffset: the third has register 5 + 2 = 7, the
// seventh 11.
inline constexpr Register kStreamOffset{5, "ReadOffset"};
inline constexpr Register kEraseOffset{12, "EraseWriteOffset"};
inline constexpr Register kWrapInterruptCount{13, "WrapInterruptCount"};
inline constexpr Register kCaptureHead{16, "CaptureWriteHead"};
// Spaced like the offsets: the third stream has register 17 + 2 = 19, the seventh 23, just below
// kEraseHead.
inline constexpr Register kStreamHead{17, "ReadHead"};
inline constexpr Register kEraseHead{24, "EraseWriteHead"};

// A clock value made of both halves takes two reads, between which the low half can wrap.
inline constexpr Register kClockLow{25, "AudioClockLow"};
inline constexpr Register kClockHigh{26, "AudioClockHigh"};
inline constexpr Register kEmbeddedStatus{27, "SDIEmbeddedStatus"};

inline constexpr Register kVolume{28, "VolumeControl"};
// The right microphone lies below the left one here, whereas in kAnalogControl the left input lies
// below the right.
inline constexpr Field kMicRight = kVolume.Bits(8, 15, "MicRight");
inline constexpr Field kMicLeft = kVolume.Bits(16, 23, "MicLeft");
inline constexpr Field kHeadphoneVolume = kVolume.Bits(24, 31, "Headphone");

// One register for each pair.
inline constexpr Register kLevels = Register{29}.Decimal();
inline constexpr Field kFirstLevel = kLevels.Bits(0, 15);
inline constexpr Field kSecondLevel = kLevels.Bits(16, 31);
// This is 2^15 - 1, about half of what the 16-bit level fields could hold.
inline constexpr uint32_t kFullLevel = 32767;
// Indexed by the pair from 0, then by 0 for kFirstLevel or 1 for kSecondLevel.
inline constexpr const char* kLevelNames[kPairs][2] = {
    {"Channel1", "Channel2"}, {"Channel3", "Channel4"},   {"Channel5", "Channel6"},   {"Channel7", "Channel8"},
    {"Channe9", "Channel10"}, {"Channel11", "Channel12"}, {"Channel13", "Channel14"}, {"Channel5", "Channel16"},
};

inline constexpr NamedValue kHeadphoneSources[] = {{0, "Input"}, {1, "Stream2"}};
inline constexpr NamedValue kHdmiSources[] = {{0, "Stream1"}, {1, "Stream2"}};

inline constexpr Register kCrossPoint{48, "CrossPoint"};
// With one bit for each output, every output has just two choices. The headphone cannot take
// stream 1, and the HDMI outputs cannot take the input.
inline constexpr Field kHeadphoneFromStream2 = kCrossPoint.Bit(0, "HeadphoneSource", kHeadphoneSources);
inline constexpr Field kHdmi1FromStream2 = kCrossPoint.Bit(1, "HDMI1Source", kHdmiSources);
inline constexpr Field kHdmi2FromStream2 = kCrossPoint.Bit(2, "HDMI2Source", kHdmiSources);

inline constexpr NamedValue kLineMic[] = {{0, "Line"}, {1, "Mic"}};

inline constexpr Register kAnalogControl{62, "AnalogControl"};
// The three gains have six bits each, so they go from 0 to 63.
inline constexpr Field kHeadphoneGain = kAnalogControl.Bits(0, 5, "HeadphoneGain");
inline constexpr Field kLeftGain = kAnalogControl.Bits(8, 13, "InputLeftGain");
inline constexpr Field kRightGain = kAnalogControl.Bits(16, 21, "InputRightGain");
inline constexpr Field kLeftMic = kAnalogControl.Bit(24, "MicLineSelectLeft", kLineMic);
inline constexpr Field kRightMic = kAnalogControl.Bit(25, "MicLineSelectRight", kLineMic);
// Phantom power has bits of its own, apart from the choice between microphone and line.
inline constexpr Field kLeftPhantom = kAnalogControl.Bit(26, "PhantomPowerLeft", kDisableEnable);
inline constexpr Field kRightPhantom = kAnalogControl.Bit(27, "PhantomPowerRight", kDisableEnable);

// The codes of the last two gains are swapped: gain 3 has code 3 and gain 4 code 2. Subtracting 1
// from the enumerator would therefore be right for the first two only.
inline constexpr auto kAnalogGainCodes = MakeCodeTable<VexaAudioAnalogInputGain>({
    {VEXA_AudioAnalogInputGain_1, 0},
    {VEXA_AudioAnalogInputGain_2, 1},
    {VEXA_AudioAnalogInputGain_3, 3},
    {VEXA_AudioAnalogInputGain_4, 2},
});

inline constexpr Register kInputSelect{63, "InputSelect"};
inline constexpr Field kSourceCode = kInputSelect.Bits(0, 7);
// Three bits hold eight codes, 0 to 7, as many as VexaAudioHeadphoneSource has values, which run
// from 1 to 8.
inline constexpr Field kHeadphoneSource = kInputSelect.Bits(8, 10);
inline constexpr Field kAnalogGain = kInputSelect.Bits(12, 13);
inline constexpr Field kAnalogPassThrough = kInputSelect.Bit(16);
inline constexpr Field kHeadphoneInput = kInputSelect.Bits(24, 25);
// The top four bits have two meanings.
inline constexpr Field kPairIndex = kInputSelect.Bits(28, 29);
inline constexpr Field kPairSelect = kInputSelect.Bit(31);
// The very bits of kPairIndex, so writing either field changes what the other reads.
inline constexpr Field kSdiMonitorSource = kPairIndex;
// Its upper bit is kPairSelect: code 2 here sets bit 31, and a reader of the pair fields would
// find the pair select set.
inline constexpr Field kHdmiMonitorSource = kInputSelect.Bits(30, 31);

// Has the same offset as kControl, and the Virtual() mark tells the two apart.
inline constexpr Register kConfiguration = Register{0, "AudioBufferConfiguration"}.Virtual();

}  // namespace vexa::audio_buffer
