#pragma once

#include "vexa/widgets/camera/image_tweak_widget.h"

// The block has no hardware: all of these lie in the driver's virtual registers.
namespace vexa::image_tweak {

inline constexpr NamedValue kModes[] = {{0, "Disable"}, {1, "Average"}};
inline constexpr auto kModeCodes = MakeCodeTable<VexaImageTweakMode>({
    {VEXA_ImageTweakMode_Disable, 0},
    {VEXA_ImageTweakMode_Average, 1},
});

// The three modes are written as 4 bits each, whatever width they are described with.
inline constexpr Register kControl{0, "Control"};
inline constexpr Field kMode = kControl.Bits(0, 3);
inline constexpr Field kDescribedMode = kControl.Bits(0, 7, "TweakMode", kModes);

inline constexpr std::array<Register, 4> kData = {{
    {2, "Tweak Data Green1"},
    {3, "Tweak Data Blue"},
    {4, "Tweak Data Red"},
    {5, "Tweak Data Green2"},
}};

inline constexpr Register kMaskLow{6, "InterruptMask Low"};
inline constexpr Register kMaskHigh{7, "InterruptMask High"};

inline constexpr Register kSourceConfig{8, "SourceConfig"};
inline constexpr Field kSourceMode = kSourceConfig.Bits(0, 3);
inline constexpr Field kDescribedSourceMode = kSourceConfig.Bit(0, "SrcMode", kDisableEnable);
inline constexpr Field kAdvance = kSourceConfig.Bits(8, 15, "Advance");
inline constexpr Register kSourceBase{9, "SourceRegister"};

inline constexpr Register kAverage{10, "AverageConfig"};
inline constexpr Field kFrames = kAverage.Bits(0, 7, "NumFrames");
inline constexpr Field kMinFrames = kAverage.Bits(8, 15, "MinFrames");
inline constexpr Field kMaxOffset = kAverage.Bits(16, 31, "MaxFrames");

struct Target {
  uint32_t index = 0;

  Register config{16 + 2 * index};
  Field mode = config.Bits(0, 3);
  Field describedMode = config.Bit(0, "TrgMode", kDisableEnable);
  Field delay = config.Bits(8, 15, "Delay");
  Register base = config.Moved(1);
};

/// In the block's second range of virtual registers.
inline constexpr Register kConfiguration = Unlisted(0);

}  // namespace vexa::image_tweak
