/*
 * Describes the quad splitter's registers: where each setting sits, what its codes are called, and
 * which enumerator stands for which code. The NamedValue lists label codes, while the code tables
 * translate between the widget's enumerators and the hardware, and may cover fewer codes than the
 * lists. Because the enumerators keep 0 for Unknown, they run one ahead of the codes and cannot be
 * written as they are.
 */
#pragma once

#include "vexa/common/code_table.h"
#include "vexa/widgets/input_select.h"
#include "vexa/widgets/pipeline/quad_splitter_widget.h"

namespace vexa::quad_splitter {

inline constexpr NamedValue kSamplings[] = {{0, "Mode 422"}, {1, "Mode 444"}};
inline constexpr auto kSamplingCodes = MakeCodeTable<VexaQuadSplitterVideoMode>({
    {VEXA_QuadSplitterVideoMode_422, 0},
    {VEXA_QuadSplitterVideoMode_444, 1},
});

inline constexpr NamedValue kHEdges[] = {{0, "H BlankingBlack"}, {1, "H Extend"}, {2, "H Bypass"}};
inline constexpr NamedValue kVEdges[] = {{0, "V BlankingBlack"}, {1, "V Extend"}, {2, "V Bypass"}};
// One table serves both directions, since the horizontal and vertical fields use the same codes.
// The two-bit fields can also hold 3, which has no entry and reads back as Unknown.
inline constexpr auto kEdgeCodes = MakeCodeTable<VexaQuadSplitterFilterEdge>({
    {VEXA_QuadSplitterFilterEdge_BlankingBlack, 0},
    {VEXA_QuadSplitterFilterEdge_Extend, 1},
    {VEXA_QuadSplitterFilterEdge_Bypass, 2},
});

inline constexpr NamedValue kHFilters[] = {{0, "H 21Tap"}, {1, "H 5Tap"},  {2, "H Unity"}, {3, "H Spare1"},
                                           {4, "H 17Tap"}, {5, "H 13Tap"}, {6, "H 9Tap"},  {7, "H Spare2"}};
inline constexpr NamedValue kVFilters[] = {{0, "V 21Tap"}, {1, "V 5Tap"},  {2, "V Unity"}, {3, "V Spare1"},
                                           {4, "V 17Tap"}, {5, "V 13Tap"}, {6, "V 9Tap"},  {7, "V Spare2"}};
// Only three of the eight named filters have an enumerator. A block set to code 4, H 17Tap,
// therefore reads as Unknown, and the setters cannot choose it.
inline constexpr auto kFilterCodes = MakeCodeTable<VexaQuadSplitterFilterSelect>({
    {VEXA_QuadSplitterFilterSelect_21Tap, 0},
    {VEXA_QuadSplitterFilterSelect_5Tap, 1},
    {VEXA_QuadSplitterFilterSelect_Unity, 2},
});

inline constexpr NamedValue kInputStates[] = {{0, "Normal"}, {1, "Black"}};
inline constexpr NamedValue kInputs[] = {{0, "Video1"}, {1, "Video2"}, {2, "Video3"}, {3, "Video4"}};

inline constexpr Register kMode{0, "Mode"};
inline constexpr Field kSampling = kMode.Bit(0, "Mode444", kSamplings);
inline constexpr Field kHEdge = kMode.Bits(4, 5, "HEdgeMode", kHEdges);
inline constexpr Field kVEdge = kMode.Bits(8, 9, "VEdgeMode", kVEdges);
inline constexpr Field kHFilter = kMode.Bits(12, 14, "HFilterSelect", kHFilters);
inline constexpr Field kVFilter = kMode.Bits(16, 18, "VFilterSelect", kVFilters);
// This range and the channel count share the Mode register with the settings below bit 19; the
// widget only reads them.
inline constexpr Field kAlignRange = kMode.Bits(20, 27, "HAlignRange");
inline constexpr Field kChannelCount = kMode.Bits(28, 31, "NumChannels");

inline constexpr Register kBlanking{1, "BlankingLevel"};
inline constexpr Field kBlanking1 = kBlanking.Bits(0, 7, "Blanking Ch1");
inline constexpr Field kBlanking2 = kBlanking.Bits(8, 15, "Blanking Ch2");
inline constexpr Field kBlanking3 = kBlanking.Bits(16, 23, "Blanking Ch3");
inline constexpr Field kBlanking4 = kBlanking.Bits(24, 31, "Blanking Ch4");

inline constexpr Register kMemory{2, "MemoryControl"};
inline constexpr Field kWriteEnable = kMemory.Bit(0, "MemWriteEnable", kOffOn);
inline constexpr Field kWriteDemux = kMemory.Bit(4, "MemWriteDemux", kOffOn);
inline constexpr Field kReadEnable = kMemory.Bit(8, "MemReadEnable", kOffOn);
inline constexpr Field kDebugSelect = kMemory.Bits(24, 31, "MemDebugSelect");

inline constexpr Register kBaseAddress{3, "MemoryBaseAddress"};
inline constexpr Register kDemuxOffset{4, "MemoryDemuxOffset"};

inline constexpr Register kMode2{5, "Mode2"};
inline constexpr Field kBlack1 = kMode2.Bit(0, "VideoIn1", kInputStates);
inline constexpr Field kBlack2 = kMode2.Bit(1, "VideoIn2", kInputStates);
inline constexpr Field kBlack3 = kMode2.Bit(2, "VideoIn3", kInputStates);
inline constexpr Field kBlack4 = kMode2.Bit(3, "VideoIn4", kInputStates);
inline constexpr Field kTimerReference = kMode2.Bits(8, 9, "AutoTimerReference", kInputs);

inline constexpr InputSelect kInputSelect{"QuadSplitter InputSelect", "SourceSelect1"};
// All four selects lie in one register. Moved shifts the first select up by 8, 16 and 24 bits and
// keeps the register offset at 0, and Named gives each copy a name of its own.
inline constexpr Field kSource1 = kInputSelect.source;
inline constexpr Field kSource2 = kSource1.Moved(0, 8).Named("SourceSelect2");
inline constexpr Field kSource3 = kSource1.Moved(0, 16).Named("SourceSelect3");
inline constexpr Field kSource4 = kSource1.Moved(0, 24).Named("SourceSelect4");

}  // namespace vexa::quad_splitter
