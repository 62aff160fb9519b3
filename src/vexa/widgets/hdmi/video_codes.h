#pragma once

#include <cstdint>

#include "vexa/common/display/vesa_format.h"
#include "vexa/common/table.h"
#include "vexa/common/video/video_format.h"

namespace vexa::hdmi {

struct VideoCode {
  const char* text;
  VexaVesaFormat timing = VEXA_VesaFormat_Unknown;
};

/// By CTA-861 video identification code.
// clang-format off
inline constexpr VideoCode videoCodes[] = {
    /*   0 */ {"Unknown/extended"},
    /*   1 */ {"640x480p 59.94Hz/60Hz", VEXA_VesaFormat_640x480_60},
    /*   2 */ {"720x480p 59.94Hz/60Hz", VEXA_VesaFormat_HDMI_720x480p_60},
    /*   3 */ {"720x480p 59.94Hz/60Hz", VEXA_VesaFormat_HDMI_720x480p_60},
    /*   4 */ {"1280x720p 59.94Hz/60Hz", VEXA_VesaFormat_HDMI_1280x720p_60},
    /*   5 */ {"1920x1080i 59.94Hz/60Hz", VEXA_VesaFormat_HDMI_1920x1080i_60},
    /*   6 */ {"720(1440)x480i 59.94Hz/60Hz", VEXA_VesaFormat_HDMI_720x480i_60},
    /*   7 */ {"720(1440)x480i 59.94Hz/60Hz", VEXA_VesaFormat_HDMI_720x480i_60},
    /*   8 */ {"720(1440)x240p 59.94Hz/60Hz"},
    /*   9 */ {"720(1440)x240p 59.94Hz/60Hz"},
    /*  10 */ {"2880x480i 59.94Hz/60Hz"},
    /*  11 */ {"2880x480i 59.94Hz/60Hz"},
    /*  12 */ {"2880x240p 59.94Hz/60Hz"},
    /*  13 */ {"2880x240p 59.94Hz/60Hz"},
    /*  14 */ {"1440x480p 59.94Hz/60Hz"},
    /*  15 */ {"1440x480p 59.94Hz/60Hz"},
    /*  16 */ {"1920x1080p 59.94Hz/60Hz", VEXA_VesaFormat_HDMI_1920x1080p_60},
    /*  17 */ {"720x576p 50Hz", VEXA_VesaFormat_HDMI_720x576p_50},
    /*  18 */ {"720x576p 50Hz", VEXA_VesaFormat_HDMI_720x576p_50},
    /*  19 */ {"1280x720p 50Hz", VEXA_VesaFormat_HDMI_1280x720p_50},
    /*  20 */ {"1920x1080i 50Hz", VEXA_VesaFormat_HDMI_1920x1080i_50},
    /*  21 */ {"720(1440)x576i 50Hz", VEXA_VesaFormat_HDMI_720x576i_50},
    /*  22 */ {"720(1440)x576i 50Hz", VEXA_VesaFormat_HDMI_720x576i_50},
    /*  23 */ {"720(1440)x288p 50Hz"},
    /*  24 */ {"720(1440)x288p 50Hz"},
    /*  25 */ {"2880x576i 50Hz"},
    /*  26 */ {"2880x576i 50Hz"},
    /*  27 */ {"2880x288p 50Hz"},
    /*  28 */ {"2880x288p 50Hz"},
    /*  29 */ {"1440x576p 50Hz"},
    /*  30 */ {"1440x576p 50Hz"},
    /*  31 */ {"1920x1080p 50Hz", VEXA_VesaFormat_HDMI_1920x1080p_50},
    /*  32 */ {"1920x1080p 23.98Hz/24Hz", VEXA_VesaFormat_HDMI_1920x1080p_24},
    /*  33 */ {"1920x1080p 25Hz", VEXA_VesaFormat_HDMI_1920x1080p_25},
    /*  34 */ {"1920x1080p 29.97Hz/30Hz", VEXA_VesaFormat_HDMI_1920x1080p_30},
    /*  35 */ {"2880x480p 59.94Hz/60Hz"},
    /*  36 */ {"2880x480p 59.94Hz/60Hz"},
    /*  37 */ {"2880x576p 50Hz"},
    /*  38 */ {"2880x576p 50Hz"},
    /*  39 */ {"1920x1080i(1250total) 50Hz"},
    /*  40 */ {"1920x1080i 100Hz"},
    /*  41 */ {"1280x720p 100Hz"},
    /*  42 */ {"720x576p 100Hz"},
    /*  43 */ {"720x576p 100Hz"},
    /*  44 */ {"720(1440)x576i 100Hz"},
    /*  45 */ {"720(1440)x576i 100Hz"},
    /*  46 */ {"1920x1080i 119.88/120Hz"},
    /*  47 */ {"1280x720p 119.88/120Hz"},
    /*  48 */ {"720x480p 119.88/120Hz"},
    /*  49 */ {"720x480p 119.88/120Hz"},
    /*  50 */ {"720(1440)x480i 119.88/120Hz"},
    /*  51 */ {"720(1440)x480i 119.88/120Hz"},
    /*  52 */ {"720x576p 200Hz"},
    /*  53 */ {"720x576p 200Hz"},
    /*  54 */ {"720(1440)x576i 200Hz"},
    /*  55 */ {"720(1440)x576i 200Hz"},
    /*  56 */ {"720x480p 239.76/240Hz"},
    /*  57 */ {"720x480p 239.76/240Hz"},
    /*  58 */ {"720(1440)x480i 239.76/240Hz"},
    /*  59 */ {"720(1440)x480i 239.76/240Hz"},
    /*  60 */ {"1280x720p 23.98Hz/24Hz", VEXA_VesaFormat_HDMI_1280x720p_24},
    /*  61 */ {"1280x720p 25Hz", VEXA_VesaFormat_HDMI_1280x720p_25},
    /*  62 */ {"1280x720p 29.97Hz/30Hz", VEXA_VesaFormat_HDMI_1280x720p_30},
    /*  63 */ {"1920x1080p 119.88/120Hz"},
    /*  64 */ {"1920x1080p 100Hz"},
    /*  65 */ {"1280x720p 23.98Hz/24Hz"},
    /*  66 */ {"1280x720p 25Hz"},
    /*  67 */ {"1280x720p 29.97Hz/30Hz"},
    /*  68 */ {"1280x720p 50Hz"},
    /*  69 */ {"1280x720p 59.94Hz/60Hz"},
    /*  70 */ {"1280x720p 100Hz"},
    /*  71 */ {"1280x720p 119.88/120Hz"},
    /*  72 */ {"1920x1080p 23.98Hz/24Hz"},
    /*  73 */ {"1920x1080p 25Hz"},
    /*  74 */ {"1920x1080p 29.97Hz/30Hz"},
    /*  75 */ {"1920x1080p 50Hz"},
    /*  76 */ {"1920x1080p 59.94Hz/60Hz"},
    /*  77 */ {"1920x1080p 100Hz"},
    /*  78 */ {"1920x1080p 119.88/120Hz"},
    /*  79 */ {"1680x720p 23.98Hz/24Hz"},
    /*  80 */ {"1680x720p 25Hz"},
    /*  81 */ {"1680x720p 29.97Hz/30Hz"},
    /*  82 */ {"1680x720p 50Hz"},
    /*  83 */ {"1680x720p 59.94Hz/60Hz"},
    /*  84 */ {"1680x720p 100Hz"},
    /*  85 */ {"1680x720p 119.88/120Hz"},
    /*  86 */ {"2560x1080p 23.98Hz/24Hz"},
    /*  87 */ {"2560x1080p 25Hz"},
    /*  88 */ {"2560x1080p 29.97Hz/30Hz"},
    /*  89 */ {"2560x1080p 50Hz"},
    /*  90 */ {"2560x1080p 59.94Hz/60Hz"},
    /*  91 */ {"2560x1080p 100Hz"},
    /*  92 */ {"2560x1080p 119.88/120Hz"},
    /*  93 */ {"3840x2160p 23.98Hz/24Hz"},
    /*  94 */ {"3840x2160p 25Hz"},
    /*  95 */ {"3840x2160p 29.97Hz/30Hz"},
    /*  96 */ {"3840x2160p 50Hz"},
    /*  97 */ {"3840x2160p 59.94Hz/60Hz"},
    /*  98 */ {"4096x2160p 23.98Hz/24Hz"},
    /*  99 */ {"4096x2160p 25Hz"},
    /* 100 */ {"4096x2160p 29.97Hz/30Hz"},
    /* 101 */ {"4096x2160p 50Hz"},
    /* 102 */ {"4096x2160p 59.94Hz/60Hz"},
    /* 103 */ {"3840x2160p 23.98Hz/24Hz"},
    /* 104 */ {"3840x2160p 25Hz"},
    /* 105 */ {"3840x2160p 29.97Hz/30Hz"},
    /* 106 */ {"3840x2160p 50Hz"},
    /* 107 */ {"3840x2160p 59.94Hz/60Hz"},
};
// clang-format on

constexpr VexaVesaFormat TimingOfVic(uint8_t vic) { return RowOrFirst(videoCodes, vic).timing; }

/// The same without VGA, the one computer timing that has a code.
constexpr VexaVesaFormat TelevisionTimingOfVic(uint8_t vic) {
  const VexaVesaFormat timing = TimingOfVic(vic);
  return timing == VEXA_VesaFormat_640x480_60 ? VEXA_VesaFormat_Unknown : timing;
}

/// The video formats of a television timing.
struct TimingFormats {
  VexaVesaFormat timing;
  VexaVideoFormat integerRate;
  VexaVideoFormat fractionalRate = VEXA_VideoFormat_Unknown;  ///< Slower by 1.001.
};

// clang-format off
inline constexpr TimingFormats vesaToVideo[] = {
    {VEXA_VesaFormat_HDMI_1920x1080p_24, VEXA_VideoFormat_1920x1080p_2400, VEXA_VideoFormat_1920x1080p_2398},
    {VEXA_VesaFormat_HDMI_1920x1080p_25, VEXA_VideoFormat_1920x1080p_2500},
    {VEXA_VesaFormat_HDMI_1920x1080p_30, VEXA_VideoFormat_1920x1080p_3000, VEXA_VideoFormat_1920x1080p_2997},
    {VEXA_VesaFormat_HDMI_1920x1080p_50, VEXA_VideoFormat_1920x1080p_5000},
    {VEXA_VesaFormat_HDMI_1920x1080p_60, VEXA_VideoFormat_1920x1080p_6000, VEXA_VideoFormat_1920x1080p_5994},
    {VEXA_VesaFormat_HDMI_1920x1080i_60, VEXA_VideoFormat_1920x1080i_3000, VEXA_VideoFormat_1920x1080i_2997},
    {VEXA_VesaFormat_HDMI_1920x1080i_50, VEXA_VideoFormat_1920x1080i_2500},
    {VEXA_VesaFormat_HDMI_1280x720p_24,  VEXA_VideoFormat_1280x720p_2400,  VEXA_VideoFormat_1280x720p_2398},
    {VEXA_VesaFormat_HDMI_1280x720p_25,  VEXA_VideoFormat_1280x720p_2500},
    {VEXA_VesaFormat_HDMI_1280x720p_30,  VEXA_VideoFormat_1280x720p_3000,  VEXA_VideoFormat_1280x720p_2997},
    {VEXA_VesaFormat_HDMI_1280x720p_50,  VEXA_VideoFormat_1280x720p_5000},
    {VEXA_VesaFormat_HDMI_1280x720p_60,  VEXA_VideoFormat_1280x720p_6000,  VEXA_VideoFormat_1280x720p_5994},
    {VEXA_VesaFormat_HDMI_720x480i_60,   VEXA_VideoFormat_720x486i_2997,   VEXA_VideoFormat_720x486i_2997},
    {VEXA_VesaFormat_HDMI_720x480p_60,   VEXA_VideoFormat_720x486p_5994,   VEXA_VideoFormat_720x486p_5994},
    {VEXA_VesaFormat_HDMI_720x576i_50,   VEXA_VideoFormat_720x576i_2500},
    {VEXA_VesaFormat_HDMI_720x576p_50,   VEXA_VideoFormat_720x576p_5000},
};
// clang-format on

}  // namespace vexa::hdmi
