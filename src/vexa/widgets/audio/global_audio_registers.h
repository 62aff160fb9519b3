/*
 * Lays out the registers that a board's audio channels share, as constants evaluated at compile
 * time. A Register gives an offset and a name; a Field is cut from its register as one bit or a
 * range of bits, some with a table that names their values. The widget uses the same constants for
 * two jobs: reading and writing the hardware, and describing it by name in BuildRegisterIndex. The
 * processor fields are laid down for processor 1 alone, and the widget moves them by
 * kProcessorStride to reach processor 2. Code tables stand beside the fields whose codes differ
 * from the values of the public enumerations.
 */
#pragma once

#include "vexa/common/code_table.h"
#include "vexa/common/video/video_standard.h"
#include "vexa/device/registers/field.h"
#include "vexa/widgets/audio/audio_value_names.h"
#include "vexa/widgets/audio/global_audio_widget.h"

namespace vexa::global_audio {

// The registers of processor 2 lie this far after those of processor 1, with their fields in the same places.
inline constexpr uint32_t kProcessorStride = 16;

inline constexpr NamedValue kDebugBypass[] = {{0, "Debug"}, {1, "Bypass"}};
inline constexpr NamedValue kNormalActive[] = {{0, "Normal"}, {1, "Active"}};
// A set bit means sound and a clear bit means mute, although the field that uses these names is
// labelled "P1MuteAll".
inline constexpr NamedValue kMuteStates[] = {{0, "P1Mute"}, {1, "P1UnMute"}};
// The two processors' descriptions give the tone bit opposite meanings, so each has its own names.
// BuildRegisterIndex puts kProc2Tones in place of these when it describes processor 2.
inline constexpr NamedValue kProc1Tones[] = {{1, "400Hz"}, {0, "1KHz"}};
inline constexpr NamedValue kProc2Tones[] = {{0, "400Hz"}, {1, "1KHz"}};
inline constexpr NamedValue kEmbedResets[] = {{0, "P1EmbedAudResetToAud Debug"}, {1, "P1EmbedAudResetToAud Connect"}};
// Only code 0 of the two-bit field has a name; codes 1 to 3 have none.
inline constexpr NamedValue kEqualizerMixes[] = {{0, "Enable"}};
// The enumeration counts 400 Hz as 0 and 1 kHz as 1, the reverse of the codes here, so a frequency
// must pass through this table and not be written as it stands. Asking for 400 Hz, value 0, writes
// a 1 to bit 12.
inline constexpr auto kToneCodes = MakeCodeTable<VexaGlobalAudioToneFrequencySelect>({
    {VEXA_GlobalAudioToneFrequency_400Hz, 1},
    {VEXA_GlobalAudioToneFrequency_1KHz, 0},
});

// At offset 0 for processor 1 and, one stride on, at offset 16 for processor 2.
inline constexpr Register kControl{0, "Proc1Control"};
inline constexpr Field kReset = kControl.Bit(0, "P1Reset", audio::kIdleActive);
inline constexpr Field kSoftwarePhaseSync = kControl.Bit(1, "P1SWPhaseSync", kDisabledEnabled);
inline constexpr Field kBypassPhase = kControl.Bit(3, "P1BypassPhase", kDebugBypass);
inline constexpr Field kLoopback = kControl.Bit(4, "P1Loopback", kNormalActive);
// Named for what a 1 does. SetUnMuteAll sets this bit to let the sound through.
inline constexpr Field kUnMuteAll = kControl.Bit(7, "P1MuteAll", kMuteStates);
inline constexpr Field kToneEnable = kControl.Bit(8, "P1ToneEnable", kDisabledEnabled);
inline constexpr Field kToneFrequency = kControl.Bit(12, "P1ToneFrequency", kProc1Tones);
inline constexpr Field kEmbedReset = kControl.Bit(13, "P1EmbedAudioResetToAud", kEmbedResets);
inline constexpr Field kPhaseSyncEnable = kControl.Bit(14, "P1PhaseSyncEnable", kDisabledEnabled);
inline constexpr Field kMeasureEnable = kControl.Bit(15, "P1MeasureEnable", kDisabledEnabled);
// Bits 16 to 21 make six bits, hence the range of 0 to 63 for the added delay.
inline constexpr Field kAesAddedDelay = kControl.Bits(16, 21, "P1AESAddedDelay");
inline constexpr Field kMadiLoopback = kControl.Bits(24, 26, "P1MADILoopback");
inline constexpr Field kMadiSerdesReset = kControl.Bit(27, "P1MADISerdesReset", kDisableEnable);
inline constexpr Field kMadiEqualizerMix = kControl.Bits(28, 29, "P1MADI RxEqMix", kEqualizerMixes);
inline constexpr Field kMadiDruReset = kControl.Bit(30, "P1MADI DRUReset", kDisableEnable);
inline constexpr Field kHaltCodecSpi = kControl.Bit(31, "P1Halt801SPI", kDisableEnable);

// More than names: SetDelayMode and GetDelayMode accept a mode only if it has a row here, so a new
// row also widens what they let through. The field is two bits wide and can hold 3, which has no
// row and is reported as QAZ_STATUS_RANGE.
inline constexpr NamedValue kDelayModes[] = {{0, "TrackOutput"}, {1, "TrackVP1"}, {2, "TrackVP2"}};
inline constexpr NamedValue kTrackingResets[] = {{0, "DisableTrackingReset"}, {1, "EnableTrackingReset"}};
// The bit disables, so 0 is the state with auto-mute at work. The framer bit below has the same
// sense.
inline constexpr NamedValue kAutoMutes[] = {{0, "EnableAutoMute"}, {1, "DisableAutoMute"}};
inline constexpr NamedValue kFramerStates[] = {{0, "EnableDolbyFramer"}, {1, "DisableDolbyFramer"}};
inline constexpr NamedValue kXcvTrackingModes[] = {{0, "Off"}, {1, "Dolby"}, {2, "PCM"}, {3, "Invalid"}};

// Written when a video rate has no code. The description calls 0 "Uninitialized", so it cannot be
// mistaken for a real rate.
inline constexpr uint32_t kNoRate = 0;
inline constexpr NamedValue kRates[] = {{0, "Uninitialized"}, {1, "6000"}, {2, "5994"}, {3, "3000"}, {4, "2997"},
                                        {5, "2500"},          {6, "2400"}, {7, "2398"}, {8, "5000"}};

// Stands for a standard without a code. Zero could not serve as it does for the rate, because 0 is
// the code of 1080i; all ones lies outside the three-bit field and so equals none of the codes 0
// to 7.
inline constexpr uint32_t kNoStandard = 0xFFFFFFFF;
inline constexpr NamedValue kProc1Standards[] = {{0, "P1VidStd1080i"},    {1, "P1VidStd720p"},    {2, "P1VidStd480i"},
                                                 {3, "P1VidStd576i"},     {4, "P1VidStd1080p"},   {5, "P1VidStd1556i"},
                                                 {6, "P1VidStd2Kx1080p"}, {7, "P1VidStd2Kx1080i"}};
inline constexpr NamedValue kProc2Standards[] = {{0, "P2VidStd1080i"},    {1, "P2VidStd720p"},    {2, "P2VidStd480i"},
                                                 {3, "P2VidStd576i"},     {4, "P2VidStd1080p"},   {5, "P2VidStd1556i"},
                                                 {6, "P2VidStd2Kx1080p"}, {7, "P2VidStd2Kx1080i"}};
// The standards that SetVideoOutputConfiguration can encode. Codes 6 and 7 have names in the
// tables above but no row here, so this table never yields them.
inline constexpr auto kStandardCodes = MakeCodeTable<VexaVideoStandard>({
    {VEXA_VideoStandard_1080i, 0},
    {VEXA_VideoStandard_720p, 1},
    {VEXA_VideoStandard_486i, 2},
    {VEXA_VideoStandard_576i, 3},
    {VEXA_VideoStandard_1080p, 4},
    {VEXA_VideoStandard_2k1556i, 5},
});

// At offset 1 for processor 1 and offset 17 for processor 2.
inline constexpr Register kTracking{1, "Proc1DelayTrackingControl"};
inline constexpr Field kDelayMode = kTracking.Bits(0, 1, "P1DelayMode", kDelayModes);
inline constexpr Field kResetTracking = kTracking.Bit(2, "ResetTracking", kTrackingResets);
inline constexpr Field kTrackEnable = kTracking.Bit(3, "P1TrackEnable", kDisabledEnabled);
// Three bits for eight channel pairs, 0 to 7. The same audio::kChannelPairs table decides which
// pairs SetDolbyFramerTrackingPair accepts.
inline constexpr Field kTrackingPair = kTracking.Bits(4, 6, "P1TrackingChPair", audio::kChannelPairs);
inline constexpr Field kAutoMuteDisable = kTracking.Bit(7, "AutoMuteDisable", kAutoMutes);
inline constexpr Field kAddDropSync = kTracking.Bit(8, "P1AddDropSyncEnable");
inline constexpr Field kTriggerSync = kTracking.Bit(9, "P1TriggerSyncEnable");
inline constexpr Field kManualDelaySync = kTracking.Bit(10, "P1ManualDelaySync");
// Set to turn the framer off, whatever the label "P1DolbyFramerEnable" suggests: value 1 is named
// "DisableDolbyFramer".
inline constexpr Field kFramerDisable = kTracking.Bit(11, "P1DolbyFramerEnable", kFramerStates);
inline constexpr Field kXcvTrackingMode = kTracking.Bits(16, 17, "P1XCVTrackingMode", kXcvTrackingModes);
inline constexpr Field kOutputRate = kTracking.Bits(20, 23, "P1FrameRateOut", kRates);
inline constexpr Field kFramerLock = kTracking.Bit(27, "P1DolbyFramerLock");
inline constexpr Field kOutputStandard = kTracking.Bits(28, 30, "P1OutVidStd", kProc1Standards);
inline constexpr Field kStereoDelayMode = kTracking.Bit(31, "P1StereoDelayMode");

inline constexpr NamedValue kMadiModes[] = {{0, "MADI64CHANNEL"}, {1, "MADI56CHANNEL"}};

// One register serves both MADI interfaces, whichever processor is meant, so its fields are never
// moved by the stride. Each fibre field lies 16 bits above its BNC twin: the 56-channel input
// flag, for example, is bit 9 for BNC and bit 25 for fibre.
inline constexpr Register kMadiControl{2, "MADIControl"};
inline constexpr Field kInputDisable = kMadiControl.Bits(0, 7, "in sel disable");
inline constexpr Field kBncIn56 = kMadiControl.Bit(9, "bnc madi in 56ch", kMadiModes);
inline constexpr Field kBncActive = kMadiControl.Bit(10, "bnc madi active");
// Set when no signal is there. GetMADIPresence turns the sense round for this bit and for its
// fibre twin, bit 27.
inline constexpr Field kBncAbsent = kMadiControl.Bit(11, "bnc madi kill rdy");
inline constexpr Field kBncOut56 = kMadiControl.Bit(12, "bnc madi out 56ch");
inline constexpr Field kBncLossReset = kMadiControl.Bit(15, "bnc madi los reset");
inline constexpr Field kMadiWindow = kMadiControl.Bits(16, 19, "madi fs window");
inline constexpr Field kFiberIn56 = kMadiControl.Bit(25, "fiber madi in 56ch");
inline constexpr Field kFiberActive = kMadiControl.Bit(26, "fiber madi active");
inline constexpr Field kFiberAbsent = kMadiControl.Bit(27, "fiber madi kill rdy");
inline constexpr Field kFiberOut56 = kMadiControl.Bit(28, "fiber madi out 56ch");
inline constexpr Field kFiberLossReset = kMadiControl.Bit(31, "fiber madi los reset");

inline constexpr NamedValue kErrorResets[] = {{0, "MADIErrorDisableReset"}, {1, "MADIErrorEnableReset"}};
inline constexpr Register kMadiErrors{3, "MADIErrorControl"};
inline constexpr Field kBncErrorReset = kMadiErrors.Bit(15, "MADIBNC ResetErrorCount");
inline constexpr Field kFiberErrorReset = kMadiErrors.Bit(31, "MADIFiber ResetErrorCount", kErrorResets);

inline constexpr NamedValue kSyncBytes[] = {{0, "MADISendCommaCharacter"}, {1, "MADISendLegalSyncBytes"}};
inline constexpr Register kMadiSync{4, "MADISync"};
inline constexpr Field kBncSyncBytes = kMadiSync.Bit(15, "MADIBNC SendSyncBytes");
inline constexpr Field kFiberSyncBytes = kMadiSync.Bit(31, "MADIFiber SendSyncBytes", kSyncBytes);

// The two converter registers have one bit for each VexaGlobalAudioSourceSelect.
inline constexpr const char* kSourceNames[] = {"AES",  "SDI1", "SDI2", "SDI3",    "SDI4",     "SDI5",
                                               "SDI6", "SDI7", "SDI8", "MADIBNC", "MADIFiber"};
// A 1 takes the converter out of the path, so the enable methods of the widget invert this bit.
// The automatic mode further down has the plain sense, where 1 is on.
inline constexpr NamedValue kConverterStates[] = {{0, "SampleRateConverterOn"}, {1, "SampleRateConverterBypass"}};
inline constexpr Register kConverterBypass{6, "SampleRateConverter"};

inline constexpr Register kPresence{7, "SignalPresence"};
inline constexpr Field kAesPresent = kPresence.Bits(0, 7, "AESPairPresent");
// Eleven bits, one for each source in the order of VexaGlobalAudioSourceSelect. Source 9, the BNC
// MADI input, is therefore bit 25 of the register and bit 9 of the field's value.
inline constexpr Field kNonPcm = kPresence.Bits(16, 26, "InputIsNonPCM");

inline constexpr NamedValue kAutoStates[] = {{0, "AutoSampleRateConverterBypass"}, {1, "AutoSampleRateConverterOn"}};
inline constexpr Register kConverterAuto{8, "SampleRateConverterAutoMode"};
// The whole range as one field, for the description. The widget's methods take single bits of
// kConverterAuto instead, numbered by source.
inline constexpr Field kConverterAutoSources = kConverterAuto.Bits(0, 10, "SampleRateConverterAutoMode", kAutoStates);

inline constexpr Register kMonitor{9, "HDMIMonitorSelect"};
inline constexpr Field kMonitorSource = kMonitor.Bits(0, 3, "HDMIMonitorSelect");

inline constexpr Register kVersion{63, "FPGAVersion"};
inline constexpr Field kRevision = kVersion.Bits(0, 7, "FPGA Revision");
inline constexpr Field kMinorRevision = kVersion.Bits(8, 15, "FPGA MinorRev");
inline constexpr Field kMajorRevision = kVersion.Bits(16, 23, "FPGA MajorRev");

}  // namespace vexa::global_audio
