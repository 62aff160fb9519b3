#pragma once

#include <array>

#include "vexa/device/registers/i2c_io.h"

// The EDIDs that the receiver chips offer to a source, as lists for their EDID maps.
namespace vexa::hdmi_in_chip {

using EdidList = std::array<VEXA_I2cIoRegisterLoadItem, 256>;

/// Those of VexaHDMIInV2Widget, by the value of QAZHDMIEDID.
extern const std::array<EdidList, 4> init_edids;

/// That of VexaHDMIInAdv7619Widget.
extern const EdidList init_7;

}  // namespace vexa::hdmi_in_chip
