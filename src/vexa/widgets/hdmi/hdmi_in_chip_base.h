#pragma once

#include <span>

#include "vexa/common/status.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_format.h"
#include "vexa/device/widget.h"

/// What the HDMI inputs on a receiver chip have in common. None has a thread or a lock: a client calls PeriodicUpdate
/// at a rate of its own choosing, and runs one operation of a widget at a time.
class VexaHDMIInChipBase : public VexaWidget {
 public:
  /// What the last PeriodicUpdate found. Without a format only the configuration's format changes, to Unknown.
  QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration);

 protected:
  VexaHDMIInChipBase() = default;

  /// The format of what the widget's own GetVideoConfiguration gives; Unknown unless that answers success itself.
  template <typename Widget>
  static QazStatus FormatThrough(Widget& widget, VexaVideoFormat& format) {
    format = VEXA_VideoFormat_Unknown;
    VexaVideoConfiguration configuration;
    VEXA_TRY_EXACT(widget.GetVideoConfiguration(&configuration));
    return configuration.GetVideoFormat(format);
  }

  /// The two registers of I2C master 1 or 2. `more` are further fields of its control register.
  void DescribeI2cMaster(uint32_t number, std::span<const vexa::NamedValue> devices,
                         std::initializer_list<vexa::Field> more = {});
  /// Registers of one field each, under its name.
  void DescribeCounts(std::initializer_list<vexa::Field> counts);
  void DescribeRaster();
  /// VideoStatus, with the standards that the block detects beyond 1080p.
  void DescribeStatus(std::initializer_list<vexa::NamedValue> moreStandards);

  VexaVideoFormat mVideoFormat = VEXA_VideoFormat_Unknown;
};
