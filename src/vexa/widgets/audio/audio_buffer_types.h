/*
 * Gives callers of the audio buffer widget its selections and the structures for levels and gains.
 * The selections count from 1, so a zero is none of them, and a register code that starts at 0
 * differs from the enumerator. The structures start out all zero, with ranges from 0 to 0, until
 * they are filled.
 */
#pragma once

#include <cstdint>

// The selections of VexaAudioBufferWidget. What the numbered ones select depends on the board.

enum VexaAudioHeadphoneSource : int32_t {
  VEXA_AudioHeadphoneSource_1 = 1,
  VEXA_AudioHeadphoneSource_2 = 2,
  VEXA_AudioHeadphoneSource_3 = 3,
  VEXA_AudioHeadphoneSource_4 = 4,
  VEXA_AudioHeadphoneSource_5 = 5,
  VEXA_AudioHeadphoneSource_6 = 6,
  VEXA_AudioHeadphoneSource_7 = 7,
  VEXA_AudioHeadphoneSource_8 = 8,
};

enum VexaAudioHeadphoneCrossPointInput : int32_t {
  VEXA_AudioHeadphoneCrossPointInput_1 = 1,
  VEXA_AudioHeadphoneCrossPointInput_2 = 2,
  VEXA_AudioHeadphoneCrossPointInput_3 = 3,
  VEXA_AudioHeadphoneCrossPointInput_4 = 4,
};

enum VexaSDIMonitorAudioCrossPointInput : int32_t {
  VEXA_SDIMonitorAudioCrossPointInput_1 = 1,
  VEXA_SDIMonitorAudioCrossPointInput_2 = 2,
  VEXA_SDIMonitorAudioCrossPointInput_3 = 3,
  VEXA_SDIMonitorAudioCrossPointInput_4 = 4,
};

enum VexaHDMIMonitorAudioCrossPointInput : int32_t {
  VEXA_HDMIMonitorAudioCrossPointInput_1 = 1,
  VEXA_HDMIMonitorAudioCrossPointInput_2 = 2,
  VEXA_HDMIMonitorAudioCrossPointInput_3 = 3,
  VEXA_HDMIMonitorAudioCrossPointInput_4 = 4,
};

// Not in the order of the register codes: kAnalogGainCodes gives the conversion.
enum VexaAudioAnalogInputGain : int32_t {
  VEXA_AudioAnalogInputGain_1 = 1,
  VEXA_AudioAnalogInputGain_2 = 2,
  VEXA_AudioAnalogInputGain_3 = 3,
  VEXA_AudioAnalogInputGain_4 = 4,
};

enum VexaAudioHDMIOutputChannels : int32_t {
  VEXA_AudioHDMIOutputChannels_Low8 = 1,
  VEXA_AudioHDMIOutputChannels_High8 = 2,
};

// Each output has its own bit in the cross point register, so the outputs are switched
// independently.
enum VexaAudioCrossPointOutput : int32_t {
  VEXA_AudioCrossPointOutput_Headphone = 1,
  VEXA_AudioCrossPointOutput_HDMI1 = 2,
  VEXA_AudioCrossPointOutput_HDMI2 = 3,
};

enum VexaAudioCrossPointInput : int32_t {
  VEXA_AudioCrossPointInput_Input = 1,    ///< For the headphone only.
  VEXA_AudioCrossPointInput_Stream1 = 2,  ///< For the HDMI outputs only.
  VEXA_AudioCrossPointInput_Stream2 = 3,
};

// Levels and gains are the registers' own values, each with the range that it can take.

struct VexaAudioVolumeLevel {
  uint32_t micLeft = 0;
  uint32_t micLeftMin = 0;
  uint32_t micLeftMax = 0;
  uint32_t micRight = 0;
  uint32_t micRightMin = 0;
  uint32_t micRightMax = 0;
  uint32_t headphone = 0;
  uint32_t headphoneMin = 0;
  uint32_t headphoneMax = 0;
};

struct VexaAudioInputLevel {
  // Counts from 0, so channel 1 is entry 0 and channel 16 entry 15. One range serves all the
  // entries.
  uint32_t channel[16] = {};
  uint32_t levelMin = 0;
  uint32_t levelMax = 0;
};

// Each side has its own gain, input type and phantom power. By default both sides are line inputs
// without phantom power.
struct VexaAudioInputGain {
  uint32_t leftGain = 0;
  uint32_t leftGainMin = 0;
  uint32_t leftGainMax = 0;
  uint32_t rightGain = 0;
  uint32_t rightGainMin = 0;
  uint32_t rightGainMax = 0;
  bool leftMic = false;  ///< Else a line input.
  bool rightMic = false;
  bool leftPhantomPower = false;
  bool rightPhantomPower = false;
};

struct VexaAudioHeadphoneGain {
  // Six bits wide in the register, so 63 is the largest gain that fits.
  uint32_t gain = 0;
  uint32_t gainMin = 0;
  uint32_t gainMax = 0;
};
