/*
 * Lays out the three registers that hold the region, its cursor and the video timing, and the
 * tables that turn public enum values into field codes. Each enum keeps 0 for Unknown, so a code
 * lies one below its enum value: On is 2 in the enum and 1 in the register. Unknown has no row in
 * the tables, which is why it cannot be written.
 */
#pragma once

#include "vexa/common/code_table.h"
#include "vexa/device/registers/field.h"
#include "vexa/widgets/pipeline/roi_cursor_gen_widget.h"

namespace vexa::roi_cursor {

inline constexpr auto kEnableCodes = MakeCodeTable<VexaROICursorGen_ROIEnable>({
    {VEXA_ROICursorGen_ROIEnable_Off, 0},
    {VEXA_ROICursorGen_ROIEnable_On, 1},
});

inline constexpr NamedValue kTransportNames[] = {{0, "VideoProgressive"}, {1, "VideoInterlace PsF"}};
inline constexpr auto kTransportCodes = MakeCodeTable<VexaROICursorGen_VideoTransport>({
    {VEXA_ROICursorGen_VideoTransport_Progressive, 0},
    {VEXA_ROICursorGen_VideoTransport_Interlaced, 1},
});

inline constexpr NamedValue kDominanceNames[] = {{0, "VideoUpperFieldDom"}, {1, "VideoLowerFieldDom"}};
inline constexpr auto kDominanceCodes = MakeCodeTable<VexaROICursorGen_VideoFieldDominance>({
    {VEXA_ROICursorGen_VideoFieldDominance_Upper, 0},
    {VEXA_ROICursorGen_VideoFieldDominance_Lower, 1},
});

inline constexpr NamedValue kCursorNames[] = {
    {0, "ROICursor Off"}, {1, "ROICursor Thin"}, {2, "ROICursor Medium"}, {3, "ROICursor Thick"}};
// The four rows use up the codes of the two-bit field, so a fifth mode would need a wider field.
inline constexpr auto kCursorCodes = MakeCodeTable<VexaROICursorGen_CursorMode>({
    {VEXA_ROICursorGen_CursorMode_Off, 0},
    {VEXA_ROICursorGen_CursorMode_Thin, 1},
    {VEXA_ROICursorGen_CursorMode_Medium, 2},
    {VEXA_ROICursorGen_CursorMode_Thick, 3},
});

inline constexpr Register kModes{0, "ROI Modes"};
inline constexpr Field kEnable = kModes.Bit(0, "ROIEnable", kOffOn);
inline constexpr Field kTransport = kModes.Bit(4, "VideoTransport", kTransportNames);
inline constexpr Field kDominance = kModes.Bit(8, "FieldDominance", kDominanceNames);
inline constexpr Field kCursor = kModes.Bits(12, 13, "ROICursorMode", kCursorNames);
// Six bits for each field's count, so 63 is the largest that fits.
inline constexpr Field kField1Blanking = kModes.Bits(16, 21, "F1NumBlkgLines");
inline constexpr Field kField2Blanking = kModes.Bits(24, 29, "F2NumBlkgLines");

inline constexpr Register kHPosition = Register{1, "ROI H Position"}.Decimal();
// The last position takes the low half and the first the high half: pixels 100 to 200 read as 100
// * 65536 + 200 = 6553800.
inline constexpr Field kLastPixel = kHPosition.Bits(0, 15, "LastROIPixel");
inline constexpr Field kFirstPixel = kHPosition.Bits(16, 31, "FirstROIPixel");

inline constexpr Register kVPosition = Register{2, "ROI V Position"}.Decimal();
inline constexpr Field kLastLine = kVPosition.Bits(0, 15, "LastROILine");
inline constexpr Field kFirstLine = kVPosition.Bits(16, 31, "FirstROILine");

}  // namespace vexa::roi_cursor
