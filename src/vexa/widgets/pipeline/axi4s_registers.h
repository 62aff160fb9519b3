/*
 * Describes the registers of two stream bridges as compile-time constants. The mode register's
 * shared fields and the converter and debug layouts come first; the input and output namespaces
 * then add their own fields and place the shared layouts at their own offsets. The small structs
 * work out their registers and fields from an offset, so a block is placed by giving a few
 * numbers. The same register number can mean different things in the two namespaces, so code
 * should use just the one for its block.
 */
#pragma once

#include "vexa/widgets/pipeline/sync_gen_registers.h"

// What both AXI4-Stream bridges have, and then what each has alone.
namespace vexa::axi4s {

using sync_gen::kTransports;

// Names all 16 codes of the 4-bit pixel format field, including the three that stand for no
// format, so a lookup by code finds a name for whatever is read.
inline constexpr NamedValue kPixelFormats[] = {{0, "YUV422"},  {1, "YUV444"},  {2, "RGB"},   {3, "YUV420"},
                                               {4, "YUVA422"}, {5, "YUVA444"}, {6, "RGBA"},  {7, "YUVA420"},
                                               {8, "YUVD422"}, {9, "YUVD444"}, {10, "RGBD"}, {11, "YUVD420"},
                                               {12, "MONO"},   {13, "NA13"},   {14, "NA14"}, {15, "NA15"}};
inline constexpr NamedValue kBitDepths[] = {{0, "8"}, {1, "10"}, {2, "12"}, {3, "16"}};
inline constexpr NamedValue kInterpolators[] = {{0, "Bilinear"}, {1, "SampleHold"}};
inline constexpr NamedValue kPresences[] = {{0, "Missing"}, {1, "Present"}};

// Shared by both directions, but not bit for bit: bit 12 is the video fill on the input side and
// the output enable on the output side, and bit 30 is named for the input side alone.
inline constexpr Register kMode{0, "Mode"};
inline constexpr Field kPixelFormat = kMode.Bits(0, 3, "PixelFormat", kPixelFormats);
inline constexpr Field kBitDepth = kMode.Bits(8, 9, "BitDepth", kBitDepths);
inline constexpr Field kReset = kMode.Bit(24, "SW Reset", kOffOn);
inline constexpr Field kBadFormat = kMode.Bit(28, "BadFormat");
inline constexpr Field kFifoOverflow = kMode.Bit(29, "FifoOverflow");
inline constexpr Field kFifoUnderflow = kMode.Bit(31, "FifoUnderflow");

// Give the offset and the transport bit, and the default initializers do the rest. Members are
// initialized in the order of declaration, so these two have to stay ahead of the register, and
// the register ahead of the fields cut from it.
struct Converter420 {
  uint32_t offset = 0;
  uint32_t transportBit = 0;

  Register reg{offset, "420Convert"};
  Field enable = reg.Bit(0, "420Convert", kOffOn);
  Field transport = reg.Bit(transportBit, "420Transport", kTransports);
  Field interpolator = reg.Bit(8, "420Interpolator", kInterpolators);
  Field bypass = reg.Bit(12, "420Bypass", kOffOn);
  Field present = reg.Bit(31, "420Instantiated", kPresences);
};

// The frame count has 16 bits and so holds at most 65535.
struct DebugStatus {
  uint32_t offset = 0;

  Register reg{offset, "DebugStatus"};
  Field frameCount = reg.Bits(0, 15, "FrameCount").Decimal();
  Field ready = reg.Bit(16, "AXIReady");
  Field valid = reg.Bit(17, "AXIValid");
};

namespace input {

inline constexpr Field kVideoFill = kMode.Bit(12, "VideoFill", kOffOn);
inline constexpr Field kUnlocked = kMode.Bit(30, "AxiVideoUnlocked");

// The two converters differ in register and in the place of the transport bit: register 2 and bit
// 4 here, register 3 and bit 1 on the output side.
inline constexpr Converter420 k420{.offset = 2, .transportBit = 4};

using sync_gen::Interval;
// Has a mode and a count register, which is why the first interval comes at 5.
inline constexpr sync_gen::Horizontal kHorizontal{3};
inline constexpr Interval kHBlanking1{5, "SyncGen HBlanking1", "SyncGen HBlkg1 Start", "SyncGen HBlkg1 End"};
inline constexpr Interval kHBlanking2{6, "SyncGen HBlanking2", "SyncGen HBlkg2 Start", "SyncGen HBlkg2 End"};
inline constexpr Interval kHSync{7, "SyncGen HSync", "SyncGen HSync Start", "SyncGen HSync End"};
// Again a mode and a count register, with the next interval at 10.
inline constexpr sync_gen::Vertical kVertical{8};
inline constexpr Interval kVBlanking1F1{10, "SyncGen VBlanking1 F1", "SyncGen VBlkg1 F1 Start",
                                        "SyncGen VBlkg1 F1 End"};
inline constexpr Interval kVBlanking1F2{11, "SyncGen VBlanking1 F2", "SyncGen VBlkg1 F2 Start",
                                        "SyncGen VBlkg1 F2 End"};
inline constexpr Interval kVBlanking2F1{12, "SyncGen VBlanking2 F1", "SyncGen VBlkg2 F1 Start",
                                        "SyncGen VBlkg2 F1 End"};
inline constexpr Interval kVBlanking2F2{13, "SyncGen VBlanking2 F2", "SyncGen VBlkg2 F2 Start",
                                        "SyncGen VBlkg2 F2 End"};
inline constexpr Interval kVSyncF1{14, "SyncGen VSync F1", "SyncGen VSync F1 Start", "SyncGen VSync F1 End"};
inline constexpr Interval kVSyncF2{15, "SyncGen VSync F2", "SyncGen VSync F2 Start", "SyncGen VSync F2 End"};
inline constexpr Interval kFieldId = sync_gen::FieldIdAt(16);

// One channel's fill values, the active picture's in the low half and the blanking's in the high
// half. A value of 0x00400200 is 512 for active and 64 for blanking.
struct Matte {
  uint32_t offset = 0;
  const char* name = "";
  const char* activeName = "";
  const char* blankingName = "";

  Register reg{offset, name};
  Field active = reg.Bits(0, 15, activeName).Decimal();
  Field blanking = reg.Bits(16, 31, blankingName).Decimal();
};

inline constexpr Matte kMatte1{17, "MatteFill Ch1", "MatteFill Ch1 Active", "MatteFill Ch1 Blkg"};
inline constexpr Matte kMatte2{18, "MatteFill Ch2", "MatteFill Ch2 Active", "MatteFill Ch2 Blkg"};
inline constexpr Matte kMatte3{19, "MatteFill Ch3", "MatteFill Ch3 Active", "MatteFill Ch3 Blkg"};
inline constexpr Matte kMatte4{20, "MatteFill Ch4", "MatteFill Ch4 Active", "MatteFill Ch4 Blkg"};

inline constexpr Register kState{21, "State"};
// The fields below overlap this one and name its parts: 0x180 here has bits 7 and 8 set, fine
// alignment both active and locked.
inline constexpr Field kAllStates = kState.Bits(0, 11, "AllModuleStates");
inline constexpr Field kIdle = kState.Bit(0, "Idle");
inline constexpr Field kCoarseAlignment = kState.Bits(1, 2, "Coarse Alignment");
inline constexpr Field kFineAlignment = kState.Bits(3, 6, "Fine Alignment");
inline constexpr Field kFineAlignActive = kState.Bit(7, "Fine Align Active");
inline constexpr Field kFineAlignLocked = kState.Bit(8, "Fine Align Locked");
inline constexpr Field kLostAlignment = kState.Bits(9, 12, "Lost Alignment");

inline constexpr DebugStatus kDebug{22};

}  // namespace input

namespace output {

inline constexpr Field kOutputEnable = kMode.Bit(12, "AXIOut Enable", kOffOn);

inline constexpr Register kMode2{1, "Mode2"};

inline constexpr Register kRegenerator{2, "BlankingRegen"};
inline constexpr Field kRegenEnable = kRegenerator.Bit(0, "Regen", kOffOn);
inline constexpr Field kRegenTransport = kRegenerator.Bit(1, "Transport", kTransports);
// 12 bits, so up to 4095 lines, while the two blanking counts after it have 8 bits and reach 255.
inline constexpr Field kRegenActiveLines = kRegenerator.Bits(4, 15, "Regen ActiveLineCount");
inline constexpr Field kRegenField2Lines = kRegenerator.Bits(16, 23, "Regen F2BlkgLineCount");
inline constexpr Field kRegenField1Lines = kRegenerator.Bits(24, 31, "Regen F1BlkgLineCount");

inline constexpr Converter420 k420{.offset = 3, .transportBit = 1};

inline constexpr DebugStatus kDebug{4};
// Lies in the debug register's top byte, which the shared layout leaves free.
inline constexpr Field kIrqDrops = kDebug.reg.Bits(24, 31, "IrqDrops");

inline constexpr Register kDebug2{5, "DebugStatus2"};
// Shares its word with the drop count, which leaves 24 bits for the gap, up to 16777215.
inline constexpr Field kLongestGap = kDebug2.Bits(0, 23, "AxiStreamGapMax").Decimal();
inline constexpr Field kGapDrops = kDebug2.Bits(24, 31, "AxiStreamGapDrops");

inline constexpr Register kFrameCounter{6, "FrameCounter"};
// Takes the whole 32-bit word, unlike the 16-bit frame count in the debug register.
inline constexpr Field kInputFrames = kFrameCounter.Whole("FrameCount").Decimal();

// No width gives mask 0, which the register cache takes as the whole word while it still applies the shift.
inline constexpr Register kInputSelect{63, "SourceSelect"};
inline constexpr Field kSource{.offset = kInputSelect.offset, .shift = 8, .width = 0, .name = "SourceSelect"};

}  // namespace output
}  // namespace vexa::axi4s
