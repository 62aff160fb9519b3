#pragma once

#include "vexa/device/registers/field.h"
#include "vexa/widgets/input_select.h"

namespace vexa::time_code_burn {

enum Character : int32_t { kColon = 10, kSemicolon, kPercent, kLetterS, kDash, kSpace };

inline constexpr NamedValue kStandards[] = {{0, "1080i"}, {1, "720p"},  {2, "480i"},     {3, "576i"},
                                            {4, "1080p"}, {5, "1556i"}, {6, "2Kx1080p"}, {7, "2Kx1080i"}};
inline constexpr NamedValue kSamplings[] = {{0, "422"}, {1, "444"}};
inline constexpr NamedValue kModes[] = {{0, "Stop"},        {1, "Pause"},       {2, "Play"},
                                        {3, "FastForward"}, {4, "FastReverse"}, {5, "Record"}};
inline constexpr NamedValue kColorSpaces[] = {{0, "YCbCr"}, {1, "RGB"}};
inline constexpr NamedValue kVerticals[] = {{0, "Bottom"}, {1, "BelowMiddle"}, {2, "AboveMiddle"}, {3, "Top"}};
inline constexpr NamedValue kHorizontals[] = {{0, "Center"}, {1, "Left"}, {2, "Right"}};
inline constexpr NamedValue kBarStates[] = {{0, "Audio Bars Disable"}, {1, "Audio Bars Enable"}};
inline constexpr NamedValue kBarSources[] = {{0, "Hardware"}, {1, "Register5"}};
inline constexpr NamedValue kCharacters[] = {{0, "0"},
                                             {1, "1"},
                                             {kColon, "Char Colon"},
                                             {kSemicolon, "Char Semicolon"},
                                             {kPercent, "Char Percent"},
                                             {kLetterS, "Char S"},
                                             {kDash, "Char Dash"},
                                             {kSpace, "Char Space"}};
inline constexpr NamedValue kLevels[] = {{1, "No Bars"},         {2, "1 Green Bar"},     {3, "2 Green Bars"},
                                         {4, "3 Green Bars"},    {5, "4 Green Bars"},    {6, "5 Green Bars"},
                                         {7, "6 Green Bars"},    {8, "7 Green Bars"},    {9, "8 Green Bars"},
                                         {10, "9 Green Bars"},   {11, "10 Yellow Bars"}, {12, "11 Yellow Bars"},
                                         {13, "12 Yellow Bars"}, {14, "13 Yellow Bars"}, {15, "14 Yellow Bars"}};

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kStandard = kControl.Bits(0, 2, "VidStd", kStandards);
inline constexpr Field kSampling444 = kControl.Bit(3, "Sampling", kSamplings);
inline constexpr Field kTransportMode = kControl.Bits(4, 6, "TransportMode", kModes);
inline constexpr Field kRgb = kControl.Bit(7, "ColorSpace", kColorSpaces);
inline constexpr Field kVertical = kControl.Bits(8, 9, "VerticalPosition", kVerticals);
inline constexpr Field kTopLineSize = kControl.Bits(10, 11, "Top Line Size");
inline constexpr Field kOverlay = kControl.Bit(12, "Overlay", kDisableEnable);
inline constexpr Field kBottomOverlay = kControl.Bit(13, "Bottom Overlay", kDisableEnable);
inline constexpr Field kHorizontal = kControl.Bits(16, 17, "HorizontalPosition", kHorizontals);
inline constexpr Field kBarsEnable = kControl.Bit(18, "Audio Bars Enable", kBarStates);
inline constexpr Field kBarSource = kControl.Bit(19, "Audio Bars Source", kBarSources);
inline constexpr Field kSurround = kControl.Bits(20, 23, "Character Surround");
inline constexpr Field kBarUpdateRate = kControl.Bits(24, 27, "Audio Bar Update Rate");
inline constexpr Field kBarDecay = kControl.Bits(28, 31, "Audio Bar Decay Factor");

inline constexpr Register kTimeCodeLow{1, "TimeCode Low"};
inline constexpr Register kTimeCodeHigh{2, "TimeCode High"};

// A storage state, or a pair of audio levels, has byte `number` from `first` on, counted from 1.
constexpr Field Right(const Register& first, uint32_t number) {
  return first.Bits(0, 3).Moved((number - 1) / 4, (number - 1) % 4 * 8);
}
constexpr Field Left(const Register& first, uint32_t number) { return Right(first, number).Moved(0, 4); }

inline constexpr uint32_t kStateCount = 5;
inline constexpr Register kStorage{3, "Storage State 1 4"};
inline constexpr Register kStorage5{4, "Storage State 5"};
inline constexpr Field kValidStates = kStorage5.Bits(24, 26, "Valid Storage States");
inline constexpr Field kSlot = kStorage5.Bit(28, "Slot", kCharacters);
inline constexpr Field kShowS = kStorage5.Bit(29, "Show S");

inline constexpr uint32_t kPairCount = 4;
inline constexpr Register kAudioLevel{5, "Audio Level"};

inline constexpr InputSelect kInput{"TimeCodeBurn InputSelect"};

inline constexpr Register kConfiguration = Register{0, "VideoConfiguration"}.Virtual();

}  // namespace vexa::time_code_burn
