/*
 * Lays out the five registers of the audio block as constants: where each field sits and which
 * names its values have. The widget picks a field from an array by stream or path number, counted
 * from 0, so the order of the entries matters. Register access and register descriptions use the
 * same constants, so a changed bit range alters both.
 */
#pragma once

#include "vexa/device/registers/field.h"

// An array has a field for each of the four streams or SDI paths. Only the last one lists their values.
namespace vexa::audio_tessaly {

// Codes 5 to 7 have no name. With the third stream set to SDIIn2, bits 8 to 11 hold 9, which is
// 0x900 in the register.
inline constexpr NamedValue kSourceNames[] = {{0, "HDMIIn1"},  {1, "HDMIIn2"},       {2, "HDMIIn3"}, {3, "HDMIIn4"},
                                              {4, "AnalogIn"}, {8, "SDIIn1"},        {9, "SDIIn2"},  {10, "SDIIn3"},
                                              {11, "SDIIn4"},  {12, "ToneGenerator"}};
inline constexpr NamedValue kConverterStates[] = {{0, "SampleRateConv Enable"}, {1, "SampleRateConv Bypass"}};
inline constexpr NamedValue kMuteStates[] = {{0, "Mute Disable"}, {1, "Mute Enable"}};
// A set bit silences the channel, so the widget's SetAnalogRightChannelEnable has to invert its
// flag.
inline constexpr NamedValue kRightStates[] = {{0, "AudioStream1 RightUnmute"}, {1, "AudioStream1 RightMute"}};

inline constexpr Register kSourceSelector{0, "SourceSelector"};
inline constexpr Field kSources[] = {
    kSourceSelector.Bits(0, 3, "AudioStream1"),
    kSourceSelector.Bits(4, 7, "AudioStream2"),
    kSourceSelector.Bits(8, 11, "AudioStream3"),
    kSourceSelector.Bits(12, 15, "AudioStream4", kSourceNames),
};
// One bit serves the whole block, unlike the bypass and mute bits, which are per stream.
inline constexpr Field kUseSdiClock = kSourceSelector.Bit(16, "Use SDIRx Clock");
inline constexpr Field kBypasses[] = {
    kSourceSelector.Bit(20, "Stream1 SRC Bypass"),
    kSourceSelector.Bit(21, "Stream2 SRC Bypass"),
    kSourceSelector.Bit(22, "Stream3 SRC Bypass"),
    kSourceSelector.Bit(23, "Stream4 SRC Bypass", kConverterStates),
};
inline constexpr Field kMutes[] = {
    kSourceSelector.Bit(24, "Stream1 Mute"),
    kSourceSelector.Bit(25, "Stream2 Mute"),
    kSourceSelector.Bit(26, "Stream3 Mute"),
    kSourceSelector.Bit(27, "Stream4 Mute", kMuteStates),
};
inline constexpr Field kRightMute = kSourceSelector.Bit(28, "AudioStream1 RightChannel", kRightStates);

// Code n stands for channels 2n+1 and 2n+2, so 5 is channels 11 and 12.
inline constexpr NamedValue kPairNames[] = {{0, "Channel1 2"},   {1, "Channel3 4"},  {2, "Channel5 6"},
                                            {3, "Channel7 8"},   {4, "Channel9 10"}, {5, "Channel11 12"},
                                            {6, "Channel13 14"}, {7, "Channel15 16"}};

inline constexpr Register kPairSelector{1, "PairSelector"};
// The fields are three bits wide but start four bits apart: code 5 for the second path is 0x50 in
// the register.
inline constexpr Field kPairs[] = {
    kPairSelector.Bits(0, 2, "SDI1 PairSelector"),
    kPairSelector.Bits(4, 6, "SDI2 PairSelector"),
    kPairSelector.Bits(8, 10, "SDI3 PairSelector"),
    kPairSelector.Bits(12, 14, "SDI4 PairSelector", kPairNames),
};

inline constexpr Register kAnalogInput{2, "Gain MicBias"};
inline constexpr Field kRightGain = kAnalogInput.Bit(0, "GainRight");
inline constexpr Field kLeftGain = kAnalogInput.Bit(1, "GainLeft");
inline constexpr Field kRightBias = kAnalogInput.Bit(2, "MicBiasRight");
inline constexpr Field kLeftBias = kAnalogInput.Bit(3, "MicBiasLeft");

inline constexpr Register kEmbedStatus{3, "EmbedChannelStatus"};
inline constexpr Field kChannelStatuses[] = {
    kEmbedStatus.Bits(0, 7, "SDI1ChannelStatus"),
    kEmbedStatus.Bits(8, 15, "SDI2ChannelStatus"),
    kEmbedStatus.Bits(16, 23, "SDI3ChannelStatus"),
    kEmbedStatus.Bits(24, 31, "SDI4ChannelStatus"),
};

// A higher code means less gain, in uneven steps of 6, 3 and 3 dB. The four names use up the
// values of a two-bit field.
inline constexpr NamedValue kGainNames[] = {
    {0, "AudioGain24dB"}, {1, "AudioGain18dB"}, {2, "AudioGain15dB"}, {3, "AudioGain12dB"}};

// The offset is 5 and does not follow on from the register above, which is at 3.
inline constexpr Register kAudioGain{5, "AudioGain"};
inline constexpr Field kGains[] = {
    kAudioGain.Bits(0, 1, "Stream1Gain"),
    kAudioGain.Bits(2, 3, "Stream2Gain"),
    kAudioGain.Bits(4, 5, "Stream3Gain"),
    kAudioGain.Bits(6, 7, "Stream4Gain", kGainNames),
};

}  // namespace vexa::audio_tessaly
