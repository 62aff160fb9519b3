#pragma once

#include <cstdint>

#include "vexa/common/video/sdi_status.h"
#include "vexa/device/registers/field.h"

// The window that cuts lines of 2048 samples down to 1920, for the blocks that have one.
namespace vexa::crop_2k {

/// The register that holds the window: `inline constexpr Window kCrop{25};`
struct Window {
  uint32_t offset = 0;

  Register control{offset, "VideoCropControl"};
  Field stop = control.Bits(0, 11, "StopCrop");
  Field start = control.Bits(16, 27, "StartCrop");
  Field enable = control.Bit(31, "CropEnable");
};

/// False for NoCrop and for any value outside the enumeration.
bool HasWindow(VexaVideoCropMode mode);

/// The mode that a stored word stands for: NoCrop unless it names a window.
VexaVideoCropMode ModeOf(uint32_t word);

/// The whole register for a mode; 0 if it has no window.
uint32_t WindowWord(VexaVideoCropMode mode);

/// Whether a block can crop one quadrant of a 4096-wide picture.
enum class Quadrants { kUncropped, kCropped };

/// Whether a picture of that format on that standard has a narrower partner. No format at 47.95 or 48 frames a second
/// has one.
bool HasPartner(VexaVideoFormat format, VexaVideoStandard standard, Quadrants quadrants);

/// Changes the format and the standard to those of the cropped picture, whatever the mode; both stay as they are if
/// either has no narrower partner. A failure to get or set either is returned.
[[nodiscard]] QazStatus Narrow(Quadrants quadrants, VexaVideoConfiguration& configuration,
                               VexaVideoTransport& transport);

/// Changes the format and the standard to those of the cropped picture. False, with both untouched, if the mode has no
/// window or either has no narrower partner. No format at 47.95 or 48 frames a second has one.
bool Crop(VexaVideoCropMode mode, Quadrants quadrants, VexaVideoConfiguration& configuration,
          VexaVideoTransport& transport);

}  // namespace vexa::crop_2k
