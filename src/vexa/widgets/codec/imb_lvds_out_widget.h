#pragma once

#include <array>
#include <cstdint>

#include "vexa/common/video/video_format.h"
#include "vexa/device/widget.h"

class VexaVideoConfiguration;

/// The display raster of the LVDS links for one format: thirteen words, the first of them a VexaVideoFormat.
struct VexaIMBLVDSOutHwCfg {
  struct Lines {
    uint32_t total = 0;
    uint32_t firstActive = 0;
    uint32_t lastActive = 0;
  };

  uint32_t format = VEXA_VideoFormat_Unknown;
  uint32_t flags = 0x80000000;  ///< Not used.
  uint32_t activePixels = 0;    ///< More than 2048 select the 4K mode.
  uint32_t totalPixels = 0;
  Lines field1 = {};
  Lines field2 = {};
  std::array<uint32_t, 2> reserved = {};
  uint32_t readFifoBStart = 0;
};
static_assert(sizeof(VexaIMBLVDSOutHwCfg) == 13 * sizeof(uint32_t));

/// The two LVDS links that take a media block's picture to a cinema projector.
class VexaIMBLVDSOutWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Sets the raster and the 4K mode. It takes progressive 1920x1080 and 2048x1080, and dual-link 4096x2160 at 24, 25
  /// or 30 frames a second; any other format gives QAZ_STATUS_UNSUPPORTED.
  QazStatus SetSourceConfiguration(const VexaVideoConfiguration* configuration);
  /// The block does not keep it: QAZ_STATUS_NO_FEATURE.
  QazStatus GetSourceConfiguration(VexaVideoConfiguration* configuration);
  QazStatus SetupHardwareConfig(const VexaIMBLVDSOutHwCfg* raster);

  QazStatus Set3DEnabled(bool enabled);
  QazStatus Get3DEnabled(bool& enabled);
  QazStatus Set4KEnabled(bool enabled);
  QazStatus Get4KEnabled(bool& enabled);

  QazStatus SetVideoSourceLinkA(VexaVideoSource source);
  QazStatus GetVideoSourceLinkA(VexaVideoSource& source);
  QazStatus SetVideoSourceLinkB(VexaVideoSource source);
  QazStatus GetVideoSourceLinkB(VexaVideoSource& source);

  /// By offset in the block.
  QazStatus RegisterWrite(uint32_t offset, uint32_t value, uint32_t mask, uint32_t shift);
  QazStatus RegisterRead(uint32_t offset, uint32_t* value, uint32_t mask, uint32_t shift);
};
