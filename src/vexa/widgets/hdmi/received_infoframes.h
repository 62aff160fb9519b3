#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "qaz/status.h"
#include "vexa/widgets/hdmi/hdmi_in_types.h"

class VexaI2cIo;

namespace vexa {
class RegisterBank;
}

// The infoframes in a receiver chip whose infoframe map is selected. A decoder gives QAZ_STATUS_IO for any failed read
// and QAZ_STATUS_BAD_PARAM for a wrong type or version. It tells the block about 3D, whether or not that write works.
namespace vexa::hdmi_in_chip {

/// After a failure `params` is as it was.
QazStatus DecodeAviInfoFrame(VexaI2cIo& bus, const RegisterBank& block, VEXA_HDMI_AVI_Params& params);

/// `describe` is given the fields of a valid infoframe as a line of text, before they are acted on.
QazStatus DecodeVendorInfoFrame(VexaI2cIo& bus, const RegisterBank& block, VexaHDMI_3D_FORMAT& format3D,
                                VexaHDMI4KStatus& status4K,
                                const std::function<void(const std::string&)>& describe = {});

/// Lines for a log.
std::vector<std::string> DescribeAvi(const VEXA_HDMI_AVI_Params& params);
const char* NameOf(VexaHDMI_3D_FORMAT format);

}  // namespace vexa::hdmi_in_chip
