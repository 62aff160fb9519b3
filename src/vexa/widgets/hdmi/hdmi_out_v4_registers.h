/*
 * Maps the register block of the V4 HDMI transmitter to named constants, so that widget code
 * reads, writes and describes bits by name instead of by mask. Each Field is cut from a Register,
 * and a value table, where one is given, turns a field's codes into text. Small enums name the
 * codes that code has to write or compare. Registers marked Virtual hold stored settings and are
 * numbered separately from the hardware ones, so both kinds may use the same number. Pieces such
 * as kSignal and kPixelControl come in through the hdmi_v4 namespace.
 */
#pragma once

#include "vexa/widgets/hdmi/hdmi_v4_registers.h"

// The V4 and V4_1_1 outputs.
namespace vexa::hdmi_out_v4 {

using namespace hdmi_v4;

// Codes count from 0 but the names from 1: code 2 reads as AudioProc3. The four rows use up the
// two bits of kAudioSource.
inline constexpr NamedValue kAudioSources[] = {{0, "InputSelect AudioProc1"},
                                               {1, "InputSelect AudioProc2"},
                                               {2, "InputSelect AudioProc3"},
                                               {3, "InputSelect AudioProc4"}};
// The code is not the count: 0 stands for two channels and 1 for eight.
inline constexpr NamedValue kChannelCounts[] = {{0, "2"}, {1, "8"}};
enum AudioHalf : int32_t { kLowerChannels = 0, kUpperChannels = 1 };
inline constexpr NamedValue kAudioHalves[] = {{kLowerChannels, "Lower"}, {kUpperChannels, "Upper"}};
inline constexpr NamedValue kLockStates[] = {{0, "Unlocked"}, {1, "Locked"}};
enum ConfigMode : int32_t { kConfigActive = 0, kConfigValid = 1 };
inline constexpr NamedValue kConfigModes[] = {{kConfigActive, "Active"}, {kConfigValid, "Valid"}};

// Settings, state and the reset bit share this one word. ResetTransmit, for example, pulses bit 31
// and then polls bit 30 of the same register.
inline constexpr Register kVideoControl{0, "VideoControl"};
inline constexpr Field kScrambleMode = kVideoControl.Bit(1, "ScrambleMode", kDisableEnable);
inline constexpr Field kTranceiverMode = kVideoControl.Bit(3, "TranceiverMode", kDisableEnable);
inline constexpr Field k4KMode = kVideoControl.Bit(4, "4KMode", kDisableEnable);
inline constexpr Field k420Mode = kVideoControl.Bit(5, "420Mode", kDisableEnable);
inline constexpr Field kAudioSource = kVideoControl.Bits(6, 7, "InputSelect AudioOut", kAudioSources);
inline constexpr Field kPixelPerClock = kVideoControl.Bits(8, 10, "PixelPerClock");
inline constexpr Field kPixelReplicate = kVideoControl.Bit(11, "PixelReplicate", kDisableEnable);
// Four bits hold 0 to 15. The V4 widget sends 10 for a replicated picture and 0 for all others.
inline constexpr Field kReplicateFactor = kVideoControl.Bits(12, 15, "ReplicateFactor");
inline constexpr Field kLineRate = kVideoControl.Bits(16, 20, "LineRate", hdmi::kLineRateNames);
inline constexpr Field kAudioChannels = kVideoControl.Bit(24, "AudioChannels", kChannelCounts);
inline constexpr Field kAudioSelect = kVideoControl.Bit(25, "AudioSelect", kAudioHalves);
inline constexpr Field kAudioMode = kVideoControl.Bit(26, "AudioMode", kDisableEnable);
inline constexpr Field kTxLockState = kVideoControl.Bit(27, "TxLockState", kLockStates);
inline constexpr Field kTxConfigMode = kVideoControl.Bit(28, "TxConfigMode", kConfigModes);
inline constexpr Field kSinkPresent = kVideoControl.Bit(29, "SinkPresent");
inline constexpr Field kResetDone = kVideoControl.Bit(30, "ResetDone");
inline constexpr Field kReset = kVideoControl.Bit(31, "Reset");

// The same register as kSignal under another name, so its number follows kSignal and must not be
// repeated here.
inline constexpr Register kVideoSetup0 = kSignal.Named("VideoSetup0");

inline constexpr Register kAuxControl{9, "AuxControl"};
inline constexpr Field kAuxData = kAuxControl.Bits(0, 7, "AuxData");
// Eleven bits reach addresses 0 to 2047. The last slot named below takes up 192 to 223.
inline constexpr Field kAuxAddress = kAuxControl.Bits(8, 18, "AuxAddress");
inline constexpr Field kAuxWrite = kAuxControl.Bit(20, "AuxWrite");

/// The packet memory is a row of slots, each an enable byte followed by its packet. A slot is named by its address.
inline constexpr uint32_t kSlotSize = 32;
// Each value is a multiple of kSlotSize. The slot at 64 has its enable byte there and its packet
// from 65 on; the next slot starts at 96, which leaves 31 bytes for the packet.
enum Slot : uint32_t { kAviSlot = 64, kVendorSlot = 96, kAudioSlot = 128, kProductSlot = 160, kHdrSlot = 192 };

inline constexpr Register kFrequencies[] = {
    {16, "RefFrequency"}, {17, "TmdsFrequency"}, {18, "TxFrequency"}, {19, "FpllFrequency"}};
inline constexpr Register kAudioCts[] = {{20, "AudioCTS1"}, {21, "AudioCTS2"}, {22, "AudioCTS3"}, {23, "AudioCTS4"}};
inline constexpr Register kAudioN{24, "AudioN"};

enum Reference : int32_t { kRef14835 = 0, kRef14850 = 1 };
inline constexpr NamedValue kReferences[] = {{kRef14835, "148d35"}, {kRef14850, "148d50"}};

inline constexpr Field kRefSelect = kPixelControl.Bit(4, "RefSelect", kReferences);

// One word describes a whole one-byte transfer: data to write, register and device address,
// direction, and in the top byte what was read.
inline constexpr Register kI2CControl{32, "I2CControl"};
inline constexpr Field kWriteData = kI2CControl.Bits(0, 7, "WriteData");
inline constexpr Field kSubAddress = kI2CControl.Bits(8, 15, "SubAddress");
// Seven bits take a device address without its direction bit, which is kRead. kScdcDevice, 0x54,
// is in this form and must not be shifted first.
inline constexpr Field kDevAddress = kI2CControl.Bits(16, 22, "DevAddress");
inline constexpr Field kRead = kI2CControl.Bit(23, "Read");
inline constexpr Field kReadData = kI2CControl.Bits(24, 31, "ReadData");

inline constexpr Register kI2CEDID{33, "I2CEDID"};
// Eight bits select one of 256 bytes; the byte itself comes back in kEdidData, in the same
// register.
inline constexpr Field kEdidAddress = kI2CEDID.Bits(0, 7, "SubAddress");
inline constexpr Field kEdidData = kI2CEDID.Bits(8, 15, "ReadData");
inline constexpr Field kUpdate = kI2CEDID.Bit(16, "Update");
inline constexpr Field kDone = kI2CEDID.Bit(17, "Done");
inline constexpr Field kPresent = kI2CEDID.Bit(27, "Present");
// Holds 0 to 15 at most, so it cannot serve as a running total.
inline constexpr Field kHotPlugCount = kI2CEDID.Bits(28, 31, "HotPlugCount");

// Four sources of eight bits each, with SourceA in the lowest byte.
inline constexpr Register kInputSelect{63, "HDMIOutV4 InputSelect"};
inline constexpr Field kSourceA = kInputSelect.Bits(0, 7, "InputSelect SourceA");
inline constexpr Field kSourceB = kInputSelect.Bits(8, 15, "InputSelect SourceB");
inline constexpr Field kSourceC = kInputSelect.Bits(16, 23, "InputSelect SourceC");
inline constexpr Field kSourceD = kInputSelect.Bits(24, 31, "InputSelect SourceD");

// Numbers 0 and 16 appear above as hardware registers too; Virtual() is what keeps the two apart.
// The first three entries start 16 apart, so a stored value may span up to 16 registers before it
// runs into the next. From 48 on the entries are adjacent and have one register each.
inline constexpr Register kStoredSource = Register{0, "VideoConfiguration"}.Virtual();
inline constexpr Register kStoredOutput = Register{16, "HDMIConfiguration"}.Virtual();
inline constexpr Register kStoredSink = Register{32, "DisplayID"}.Virtual();
inline constexpr Register kStoredAudioFormat = Register{48, "AudioFormat"}.Virtual();
inline constexpr Register kStoredAudioMode = Register{49, "HDMIMode"}.Virtual();
inline constexpr Register kStoredMute = Register{50, "AudioMute"}.Virtual();
inline constexpr Register kStoredCenterCut = Register{51, "VideoCropMode"}.Virtual();
inline constexpr Register kStoredOutputFixed = Register{52, "HDMIConfigFixed"}.Virtual();
inline constexpr Register kStoredAudioModeFixed = Register{53, "HDMIModeFixed"}.Virtual();
inline constexpr Register kStoredHotPlugCount = Register{54, "HotPlugCount"}.Virtual();
inline constexpr Register kStoredDefaultRange = Register{55, "DefaultVideoRange"}.Virtual();
inline constexpr Register kStoredHdrEnabled = Register{56, "HDREnabled"}.Virtual();  // Reserved.

/// The sink's status and control data channel.
inline constexpr uint32_t kScdcDevice = 0x54;
// SetScrambling reads the version just for the log, reads and writes kScdcTmdsConfig, and sets
// kScdcConfig0 to 0.
enum ScdcRegister : uint32_t { kScdcSinkVersion = 0x01, kScdcTmdsConfig = 0x20, kScdcConfig0 = 0x30 };

/// Scrambling and the bit clock ratio of 1/40 go together.
constexpr uint32_t TmdsConfig(bool scrambled) { return scrambled ? 3 : 0; }

}  // namespace vexa::hdmi_out_v4
