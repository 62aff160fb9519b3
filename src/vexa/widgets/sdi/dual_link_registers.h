#pragma once

#include <optional>

#include "vexa/widgets/sdi/dual_link_in_widget.h"
#include "vexa/widgets/sdi/sdi_codes.h"

namespace vexa::dual_link {

/// How the blocks are set for a transport map.
struct MapRow {
  VexaTransportMap map;
  std::optional<VexaDualLinkMappingType> mapping;  ///< Without one the block is bypassed.
  std::optional<VexaSDIIO3GLevel> level;           ///< Without one the level stays as it is.
};

// clang-format off
inline constexpr MapRow kMaps[] = {
    {VEXA_TransportMap_SingleLink_LowRate,  std::nullopt,                        std::nullopt},
    {VEXA_TransportMap_DualLink_HighRate,   VEXA_DualLinkMappingType_422_10Bit,  VEXA_SDIIO3GLevel_B},
    {VEXA_TransportMap_DualLink_4444_10Bit, VEXA_DualLinkMappingType_4444_10Bit, VEXA_SDIIO3GLevel_B},
    {VEXA_TransportMap_DualLink_444_12Bit,  VEXA_DualLinkMappingType_444_12Bit,  VEXA_SDIIO3GLevel_B},
    {VEXA_TransportMap_DualLink_4224_12Bit, VEXA_DualLinkMappingType_4224_12Bit, VEXA_SDIIO3GLevel_B},
    {VEXA_TransportMap_3Ga_HighRate,        std::nullopt,                        VEXA_SDIIO3GLevel_A},
    {VEXA_TransportMap_3Ga_4444_10Bit,      VEXA_DualLinkMappingType_4444_10Bit, VEXA_SDIIO3GLevel_A},
    {VEXA_TransportMap_3Ga_444_12Bit,       VEXA_DualLinkMappingType_444_12Bit,  VEXA_SDIIO3GLevel_A},
    {VEXA_TransportMap_3Ga_4224_12Bit,      VEXA_DualLinkMappingType_4224_12Bit, VEXA_SDIIO3GLevel_A},
    {VEXA_TransportMap_3Gb_2xLowRate,       std::nullopt,                        std::nullopt},
    {VEXA_TransportMap_3Gb_HighRate,        VEXA_DualLinkMappingType_422_10Bit,  VEXA_SDIIO3GLevel_B},
    {VEXA_TransportMap_3Gb_4444_10Bit,      VEXA_DualLinkMappingType_4444_10Bit, VEXA_SDIIO3GLevel_B},
    {VEXA_TransportMap_3Gb_444_12Bit,       VEXA_DualLinkMappingType_444_12Bit,  VEXA_SDIIO3GLevel_B},
    {VEXA_TransportMap_3Gb_4224_12Bit,      VEXA_DualLinkMappingType_4224_12Bit, VEXA_SDIIO3GLevel_B},
};
// clang-format on

inline constexpr auto kMappingCodes = MakeCodeTable<VexaDualLinkMappingType>({
    {VEXA_DualLinkMappingType_422_10Bit, 0},
    {VEXA_DualLinkMappingType_4444_10Bit, 1},
    {VEXA_DualLinkMappingType_444_12Bit, 2},
    {VEXA_DualLinkMappingType_4224_12Bit, 3},
});
inline constexpr NamedValue kMappingNames[] = {
    {0, "422 10b YCbCr"}, {1, "4444 10b RGBAYCbCrA"}, {2, "444 12b RGBXYZYCbCr"}, {3, "4224 12b YCbCrA"}};

inline constexpr Register kControl{0, "Map"};
inline constexpr Field kLevel = kControl.Bit(30, "3GLevel", sdi::kLevelNames);
inline constexpr Register kVideoFormat = Register{0, "VideoFormat"}.Virtual();

/// What both directions have, though not in the same places.
struct Layout {
  _VexaFeature feature;
  _VexaFeature virtualFeature;
  Field mapping;
  Field bypass;
  Field activeLength;
  uint32_t blankOffset;

  Register blank = Register{blankOffset, "Y C Blank"}.Decimal();
  Field chromaBlank = blank.Bits(0, 15, "C Blank");
  Field lumaBlank = blank.Bits(16, 31, "Y Blank");
};

namespace in {

inline constexpr auto kChromaCodes = MakeCodeTable<VexaDualLinkInChromaType>({
    {VEXA_DualLinkInChromaType_RGB, 0},
    {VEXA_DualLinkInChromaType_YC, 1},
});
inline constexpr NamedValue kChromaNames[] = {{0, "RGB"}, {1, "YC"}};
inline constexpr NamedValue kResetNames[] = {{0, "Idle"}, {1, "Active"}};

inline constexpr Field kChromaType = kControl.Bit(4, "YC RGBn", kChromaNames);
inline constexpr Field kReset = kControl.Bit(28, "Reset", kResetNames);

inline constexpr Register kLengths{1, "LineLength"};
inline constexpr Field kLineLength = kLengths.Bits(16, 27, "LineLength");

inline constexpr Register kRgbaBlank = Register{3, "RGB Blank"}.Decimal();
inline constexpr Field kRgbBlank = kRgbaBlank.Bits(0, 15, "RGB Blank");
inline constexpr Field kAlphaBlank = kRgbaBlank.Bits(16, 31, "A Blank");

inline constexpr Register kSelect{63, "DualLinkIn InputSelect"};
inline constexpr Field kSourceA = sdi::SourceSelect(kSelect.Bits(0, 7, "InputXPTSelA"));
inline constexpr Field kSourceB = sdi::SourceSelect(kSelect.Bits(16, 23, "InputXPTSelB"));

inline constexpr Layout kLayout{
    .feature = VEXA_Feature_DualLinkInWidget,
    .virtualFeature = VEXA_Feature_DualLinkInVirtual,
    .mapping = kControl.Bits(0, 1, "Map", kMappingNames),
    .bypass = kControl.Bit(8, "Bypass", kOffOn),
    .activeLength = kLengths.Bits(0, 11, "APLength"),
    .blankOffset = 2,
};

}  // namespace in

namespace out {

inline constexpr NamedValue kBlankVNames[] = {{0, "NoBlank"}, {1, "Blank"}};
inline constexpr NamedValue kDelayLimits[] = {{5, "Min"}, {2048, "Max"}};

inline constexpr Field kLimit = kControl.Bit(12, "Limit", kDisableEnable);
inline constexpr Field kBlankV = kControl.Bit(16, "BlankV", kBlankVNames);

inline constexpr Register kLines{1, "VideoDescription"};
inline constexpr Field kTotalLines = kLines.Bits(0, 10, "TotalLines");
inline constexpr Field kField1ActiveStart = kLines.Bits(16, 26, "F1ActiveStart");

inline constexpr Register kExtMode{2, "ExtMode"};
inline constexpr Field kRgbDelay = kExtMode.Bits(0, 11, "RGBDelay", kDelayLimits);

inline constexpr Register kSelect{63, "DualLinkOut InputSelect"};
inline constexpr Field kSource = sdi::SourceSelect(kSelect.Bits(0, 7, "InputXPTSel"));

inline constexpr Layout kLayout{
    .feature = VEXA_Feature_DualLinkOutWidget,
    .virtualFeature = VEXA_Feature_DualLinkOutVirtual,
    .mapping = kControl.Bits(28, 29, "Map", kMappingNames),
    .bypass = kControl.Bit(31, "Bypass", kOffOn),
    .activeLength = kControl.Bits(0, 11, "APLength"),
    .blankOffset = 3,
};

}  // namespace out
}  // namespace vexa::dual_link
