/*
 * Numbers the parts of the library that can report, so that a report can be tied to its unit. Each
 * value is written out and the numbering has gaps, so adding or removing an entry leaves the
 * values of the others as they are.
 */
#pragma once

/// The units under which the library reports; see QazDebug::Enable.
enum VexaDebugUnit : int {
  VEXA_DebugUnit_Vocabulary = 1,
  VEXA_DebugUnit_Discovery = 5,
  VEXA_DebugUnit_Device = 6,
  VEXA_DebugUnit_Sequencer = 28,
  VEXA_DebugUnit_InterruptLink = 32,
  VEXA_DebugUnit_Features = 33,
  VEXA_DebugUnit_FpgaConfiguration = 38,
  VEXA_DebugUnit_DmaIO = 39,
  VEXA_DebugUnit_DmaBuffer = 40,
  VEXA_DebugUnit_VideoTrack = 45,
  VEXA_DebugUnit_VideoTrackSlots = 46,
  VEXA_DebugUnit_AudioTrack = 52,
  VEXA_DebugUnit_AudioTrackSlots = 53,
  VEXA_DebugUnit_Jpeg2000 = 56,
  VEXA_DebugUnit_EffectTrack = 61,
  VEXA_DebugUnit_FrameTrack = 63,
  VEXA_DebugUnit_FrameTrackSlots = 64,
  VEXA_DebugUnit_General = 65,
  VEXA_DebugUnit_RegisterTrack = 66,
  VEXA_DebugUnit_RegisterTrackSlots = 67,
  VEXA_DebugUnit_HDMIOut = 72,
  VEXA_DebugUnit_HDMIOutI2c = 73,
  VEXA_DebugUnit_HDMIOutEdid = 74,
};
