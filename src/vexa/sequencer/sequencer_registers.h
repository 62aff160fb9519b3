/*
 * Describes the sequencer's registers as compile-time constants, giving names to bit ranges and,
 * for some, to the values they hold; nothing here reads or writes a register. Registers 0 to 2
 * pack the identity, configuration and status of the sequence into fields, and 3 to 19 hold times
 * and counters as whole words. From 32 on, each track has a pair of registers, described once for
 * the first track.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::sequencer {

inline constexpr NamedValue kModes[] = {{0, "Disable"}, {1, "ValidWait"}, {2, "FreeRun"}};
inline constexpr NamedValue kStates[] = {{0, "None"},  {1, "Open"}, {2, "Start"}, {3, "Fill"}, {4, "Run"},
                                         {5, "Flush"}, {6, "Stop"}, {7, "Drop"},  {8, "Dead"}};

// The codes are the values of VexaSequencerTrackType.
inline constexpr NamedValue kTrackTypes[] = {
    {0, "Unknown"},       {1, "Video"},         {2, "Audio"},         {3, "Effect"},
    {4, "Frame"},         {5, "Register"},      {6, "AncExtractor"},  {7, "AncInserter"},
    {8, "ProResEncoder"}, {9, "ProResDecoder"}, {10, "TimeCodeRead"}, {11, "TimeCodeWrite"},
};

inline constexpr Register kSequence{0, "Sequence"};
inline constexpr Field kSequenceId = kSequence.Bits(0, 7, "ID");
// A word of 0x0102 reads as ID 2 in mode 1, ValidWait.
inline constexpr Field kMode = kSequence.Bits(8, 15, "Mode", kModes);

inline constexpr Register kConfig{1, "Config"};
inline constexpr Field kSlots = kConfig.Bits(0, 7, "Slots");
inline constexpr Field kPipelineDepth = kConfig.Bits(8, 15, "Pipeline Depth");
// With 8 slots, a depth of 3 and 40 tasks the word is 0x00280308. Slots and depth have 8 bits
// each, so neither field can show more than 255.
inline constexpr Field kTasks = kConfig.Bits(16, 31, "Tasks");

inline constexpr Register kStatus{2, "Status"};
inline constexpr Field kState = kStatus.Bits(0, 7, "State", kStates);
inline constexpr Field kCurrentSlot = kStatus.Bits(8, 15, "Current Slot");
inline constexpr Field kValidSlot = kStatus.Bits(16, 23, "Valid  Slot");
inline constexpr Field kQueueDepth = kStatus.Bits(24, 31, "Queue Depth");

// Each time is 64 bits wide and takes two registers, low half first: the start time is register 5
// shifted left by 32, plus register 4.
inline constexpr Register kTimesAndCounters[] = {
    {3, "Interrupt Period"},  {4, "Start Time Low"},     {5, "Start Time High"},     {6, "Stop Time Low"},
    {7, "Stop Time High"},    {8, "Interrupt Time Low"}, {9, "Interrupt Time High"}, {10, "Device Time Low"},
    {11, "Device Time High"}, {12, "System Time Low"},   {13, "System Time High"},   {14, "Start State"},
    {15, "Fill State"},       {16, "Run State"},         {17, "Flush State"},        {18, "Stop State"},
    {19, "Drop State"},
};

inline constexpr uint32_t kTrackCount = 16;
// The 16 pairs fill registers 32 to 63. Track 3 has its configuration in 32 + 3 * 2 = 38 and its
// state in 39.
inline constexpr uint32_t kTrackStride = 2;

inline constexpr Register kTrackConfig{32, "Track Config"};
inline constexpr Field kTrackId = kTrackConfig.Bits(0, 7, "ID");
inline constexpr Field kTrackType = kTrackConfig.Bits(8, 15, "Type", kTrackTypes);
inline constexpr Field kTrackAdvance = kTrackConfig.Bits(16, 23, "Advance");
inline constexpr Field kTrackRead = kTrackConfig.Bit(24, "Read");
inline constexpr Field kTrackWrite = kTrackConfig.Bit(25, "Write");
inline constexpr Field kTrackTransfer = kTrackConfig.Bit(26, "Transfer");

inline constexpr Register kTrackState{33, "Track State"};
inline constexpr Field kTrackDropCount = kTrackState.Bits(0, 7, "Drop Count");
inline constexpr Field kTrackValidSlot = kTrackState.Bits(8, 15, "Valid Slot");
inline constexpr Field kTrackCompleteSlot = kTrackState.Bits(16, 23, "Complete Slot");
inline constexpr Field kTrackQueueDepth = kTrackState.Bits(24, 31, "Queue Depth");

}  // namespace vexa::sequencer
