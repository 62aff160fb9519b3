/*
 * Describes, as compile-time constants, the registers of three generations of SDI transmitter and
 * the bit fields inside them. The code tables translate API enumerators to field codes for the
 * widgets' setters and getters, while the name tables give text to the register index. What sits
 * at the same offset in each generation is a free constant; the audio and payload registers, which
 * move, are gathered in Layout and reached through the instance a widget was constructed with. The
 * second and third generations also pass a raster layout to their raster base.
 */
#pragma once

#include "vexa/widgets/crop_2k.h"
#include "vexa/widgets/sdi/sdi_codes.h"
#include "vexa/widgets/sdi/sdi_output_widget.h"
#include "vexa/widgets/sdi/sdi_raster_registers.h"

namespace vexa::sdi_output {

// An enumerator missing from one of these tables cannot be written: the setters answer it with
// QAZ_STATUS_BAD_PARAM.
inline constexpr auto kLimitCodes = MakeCodeTable<VexaSDIOutLimit>({
    {VEXA_SDIOutLimit_AllowAll, 0},
    {VEXA_SDIOutLimit_NormalSDI, 1},
});
inline constexpr auto kRangeCodes = MakeCodeTable<VexaSDIOutRGBRangeSelect>({
    {VEXA_SDIOutRGBRangeSelect_Full, 0},
    {VEXA_SDIOutRGBRangeSelect_Legal, 1},
});
inline constexpr auto kBlackLevelCodes = MakeCodeTable<VexaSDIOutRGBBlackLevelSelect>({
    {VEXA_SDIOutRGBBlackLevelSelect_040, 0},
    {VEXA_SDIOutRGBBlackLevelSelect_FollowRange, 1},
});
// The codes agree with kIntegerClock, which WriteSignalCodes fills from a bool: 1 selects the 1485
// clock, 0 the one divided by 1.001.
inline constexpr auto kClockCodes = MakeCodeTable<VexaSDIOutRefClkSelect>({
    {VEXA_SDIOutRefClkSelect_1485d1001, 0},
    {VEXA_SDIOutRefClkSelect_1485, 1},
});

// clang-format off
inline constexpr NamedValue kRasterNames[] = {
    {sdi::raster::k1080i, "1080i"},
    {sdi::raster::k720p, "720p"},
    {sdi::raster::k480i, "480i"},
    {sdi::raster::k576i, "576i"},
    {sdi::raster::k1080p, "1080p"},
    {sdi::raster::k2K1556, "1556i"},
    {sdi::raster::k2K1080p, "2Kx1080p"},
    {sdi::raster::k2K1080i, "2Kx1080i"},
};
// clang-format on
inline constexpr NamedValue kLimitNames[] = {{0, "AllowAll"}, {1, "NormalSDI"}};
inline constexpr NamedValue kRangeNames[] = {{0, "000 3ff"}, {1, "040 3ac"}};
inline constexpr NamedValue kBlackLevelNames[] = {{0, "040"}, {1, "FollowRange"}};
inline constexpr NamedValue kOutputModeNames[] = {{0, "Enable"}, {1, "Disable"}};
inline constexpr NamedValue kClockNames[] = {{0, "1485d1001"}, {1, "1485"}};
inline constexpr NamedValue kProcessorNames[] = {
    {0, "AudioProc1"}, {1, "AudioProc2"}, {2, "AudioProc3"}, {3, "AudioProc4"}};

// The same in all three generations, though the third describes some of them differently.

inline constexpr Register kControl{0, "TXControl1"};
// The third generation encodes rates with kRateCodesV3 instead, so its index replaces these value
// names.
inline constexpr Field kFrameRate = kControl.Bits(0, 3, "FrameRate", sdi::kRateNames);
// Three bits hold eight codes, as many as kRasterNames lists.
inline constexpr Field kVidStd = kControl.Bits(8, 10, "VidStd", kRasterNames);
inline constexpr Field kLimit = kControl.Bit(16, "Limit", kLimitNames);
inline constexpr Field kRgbRange = kControl.Bit(17, "RGBRange", kRangeNames);
inline constexpr Field kRgbBlackLevel = kControl.Bit(18, "RGBBlackLevel", kBlackLevelNames);
// Active low as an output enable: 1 stops the output, so SetOutputEnable writes the inverse of its
// argument.
inline constexpr Field kDisable = kControl.Bit(19, "OutputMode", kOutputModeNames);
inline constexpr Field kMode = kControl.Bits(20, 21, "TXMode", sdi::kModeNames);
inline constexpr Field kIntegerClock = kControl.Bit(24, "TXRefclkSel", kClockNames);
// Set for level B. WriteSignalCodes leaves it 0 for level A as well as for SD and HD.
inline constexpr Field kLevel = kControl.Bit(25, "3GTXLevel", sdi::kLevelNames);
inline constexpr Field kReset = kControl.Bit(26, "TXReset", sdi::kNormalReset);
inline constexpr Field kForceBlackA = kControl.Bit(28, "ForceBlackA", sdi::kNormalForceBlack);
inline constexpr Field kForceBlackB = kControl.Bit(29, "ForceBlackB", sdi::kNormalForceBlack);
inline constexpr Field kSquelchA = kControl.Bit(30, "Squelch LinkA", kDisableEnable);
inline constexpr Field kSquelchB = kControl.Bit(31, "Squelch LinkB", kDisableEnable);

inline constexpr Register kStatus{1, "TXStatus1"};
inline constexpr Field kPllLocked = kStatus.Bit(0, "PllStatus", sdi::kUnlockedLocked);

// The two DBB bytes share this register with the insertion enable, so write them as fields and not
// as a whole word.
inline constexpr Register kTimeCodeControl{32, "TimeCodeControl"};
inline constexpr Field kDbb1 = kTimeCodeControl.Bits(0, 7, "DBB1");
inline constexpr Field kDbb2 = kTimeCodeControl.Bits(8, 15, "DBB2");
inline constexpr Field kTimeCodeEnable = kTimeCodeControl.Bit(28, "Output", kDisableEnable);
// The third generation's track hands on the number of the low word alone, though it counts two
// tasks. Keep the two registers adjacent, low word first.
inline constexpr Register kTimeCodeLow{33, "TimeCodeDataLow"};
inline constexpr Register kTimeCodeHigh{34, "TimeCodeDataHigh"};

inline constexpr Register kSelect{63, "SDIOutput InputSelect"};
inline constexpr Field kSourceA = sdi::SourceSelect(kSelect.Bits(0, 7, "SDIOutInSelLinkA"));
inline constexpr Field kSourceB = sdi::SourceSelect(kSelect.Bits(16, 23, "SDIOutInSelLinkB"));

// Has the same number as kTimeCodeControl but lives among the virtual registers, so it must be
// accessed through mVirtualBank and not mBank.
inline constexpr Register kCropMode = Register{32, "VideoCropMode"}.Virtual();

/// The four registers, from offset `first` on, of what the block embeds: audio and the payload identifier.
struct Layout {
  /// Calls `describe(register, fields)` for each of the payload identifier's, in order.
  void DescribePayloadWith(auto describe) const {
    using Fields = std::initializer_list<Field>;
    // The audio register is left to the caller, because its field list differs: the third
    // generation adds kGroups34.
    describe(vpidLines, Fields{field1Line, field2Line});
    describe(vpidBytes, Fields{byte1, byte2, byte3, byte4A});
    describe(vpidControl, Fields{byte4B, overwrite, field2Enable, globalEnable});
  }

  // The member initialisers below compute from these three values, so they must stay declared
  // first. With first = 6 the registers are 6 to 9; with first = 9 they are 9 to 12.
  uint32_t first = 0;
  // At least 1, since the selector's top bit is this value less one.
  uint32_t processorBits = 0;
  // At most 4, the length of kProcessorNames. It is also the limit against which WriteProcessor
  // and ReadProcessor check.
  uint32_t processors = 0;

  Register audio{first, "EmbeddedAudioOut"};
  // Four bits give bits 0 to 3, one bit gives bit 0 alone. The field may be able to hold more
  // codes than there are processors: four bits reach 15, but only 0 to 3 are accepted.
  Field processorA = audio.Bits(0, processorBits - 1, "InputSelect A", std::span(kProcessorNames).first(processors));
  // Derived from link A's field so that a change of its width or names reaches both links.
  Field processorB = processorA.Moved(0, 4).Named("InputSelect B");
  Field muteA = audio.Bit(16, "EmbedderMute A", sdi::kNormalMute);
  Field muteB = audio.Bit(20, "EmbedderMute B", sdi::kNormalMute);
  Field suppressA = audio.Bit(24, "EmbedderSuppress A", sdi::kAllowSuppress);
  Field suppressB = audio.Bit(28, "EmbedderSuppress B", sdi::kAllowSuppress);

  Register vpidLines{first + 1, "TXVPIDControl1"};
  Field field1Line = vpidLines.Bits(0, 10, "VPIDField1Line");
  Field field2Line = vpidLines.Bits(16, 26, "VPIDField2Line");

  Register vpidBytes{first + 2, "TXVPIDControl2"};
  Field byte1 = vpidBytes.Bits(0, 7, "PyldIDByte1");
  Field byte2 = vpidBytes.Bits(8, 15, "PyldIDByte2");
  Field byte3 = vpidBytes.Bits(16, 23, "PyldIDByte3");
  // The fourth byte for channel 1. Channel 2 has its own in byte4B, while bytes 1 to 3 serve both.
  Field byte4A = vpidBytes.Bits(24, 31, "PyldIDByte4a");

  Register vpidControl{first + 3, "TXVPIDControl3"};
  // Shares its register with the enables at bits 20, 24 and 28, so a write of the byte must leave
  // the rest of the word alone.
  Field byte4B = vpidControl.Bits(0, 7, "PyldIDByte4b");
  Field overwrite = vpidControl.Bit(20, "VPIDOverwrite", kOffOn);
  Field field2Enable = vpidControl.Bit(24, "VPIDField2Enable", kDisableEnable);
  Field globalEnable = vpidControl.Bit(28, "VPIDGlobalEnable", kDisableEnable);
};

// The first and second generations.

inline constexpr Layout kLayout{.first = 6, .processorBits = 4, .processors = 4};
inline constexpr sdi::RasterLayout kRaster{.first = 11};
// The window the hardware applies. The requested mode is kept apart in kCropMode, and the second
// generation's SetVideoConfiguration carries it over to here.
inline constexpr crop_2k::Window kCrop{26};

// The third generation.

inline constexpr NamedValue kRangeNamesV3[] = {{0, "000 3fb"}, {1, "040 3ac"}};
// Only the index text differs from the earlier generations; the widget still writes this bit
// through kBlackLevelCodes.
inline constexpr NamedValue kBlackLevelNamesV3[] = {{0, "040"}, {1, "004"}};
inline constexpr NamedValue kDisableNamesV3[] = {{0, "Normal"}, {1, "Disable"}};

// Gives the new base and the names that changed; whatever is not listed keeps the defaults of
// RasterLayout.
inline constexpr sdi::RasterLayout kRasterV3{
    .first = 2,
    .modeName = "VideoTimingHCadence",
    .totalWidthName = "TotalClocks",
    .activeWidthName = "ActivePixels",
    .verticalName = "VideoTimingTotalLines",
    .totalHeightName = "TotalLines",
};

// Two processors behind a one-bit selector, so a request for the third or fourth is refused here
// although the earlier layout takes it.
inline constexpr Layout kLayoutV3{.first = 9, .processorBits = 1, .processors = 2};
inline constexpr Field kGroups34 = kLayoutV3.audio.Bit(8, "Embedder Group34", kOffOn);

inline constexpr Register kRetime{13, "OutputRetimeVV"};
// Fourteen bits count to 16383, which leaves room for the largest SD retime count, 8180.
inline constexpr Field kRetimeCount = kRetime.Bits(0, 13, "Count");

// Described for the register index, with its fields added one at a time from the array below.
inline constexpr Register kBuild{60, "HWBuild"};
// clang-format off
inline constexpr Field kBuildFields[] = {
    kBuild.Bits(0, 7, "API Rev"),
    kBuild.Bits(8, 15, "Widget Rev"),
    kBuild.Bit(16, "Audio Embed"),
    kBuild.Bit(18, "Audio ClkSynth"),
    kBuild.Bit(20, "RP188 Insert"),
    kBuild.Bit(21, "RP188 Extract"),
    kBuild.Bit(22, "Canon Extract"),
    kBuild.Bit(24, "EDH Insert"),
    kBuild.Bit(25, "EDH Extract"),
    kBuild.Bit(28, "Retime AP Width"),
    kBuild.Bit(29, "Retime H Width"),
};
// clang-format on

}  // namespace vexa::sdi_output
