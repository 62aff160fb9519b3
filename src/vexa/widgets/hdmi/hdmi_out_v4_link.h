#pragma once

#include <span>
#include <string>

#include "vexa/common/debug_units.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/device/features/feature.h"
#include "vexa/widgets/hdmi/hdmi_out_v4_clocks.h"
#include "vexa/widgets/hdmi/infoframe.h"
#include "vexa/widgets/hdmi/video_coding.h"

namespace vexa::hdmi_out_v4 {

inline constexpr int kUnit = VEXA_DebugUnit_HDMIOut;

/// The time that the monitors give an EDID to arrive.
inline constexpr uint32_t kEdidTimeoutMs = 200;
/// The time for which the output stays off after the sink's scrambling has been switched.
inline constexpr uint32_t kScramblerSettleMs = 1;

/// The facts in which the two generations differ.
struct Generation {
  /// The `n`-th raster of the format, or null. A Quad or SID format has those of its HDMI counterpart.
  const hdmi::RasterRow* GetFormatData(VexaVideoFormat format, int n) const;
  const ClockRow* GetClockData(VexaHDMIClockType clock, const hdmi::VideoCoding& coding) const;

  _VexaFeature registers;
  _VexaFeature virtualRegisters;
  std::span<const hdmi::RasterRow> rasters;
  std::span<const ClockRow> clocks;
  uint32_t ddcTimeoutMs;
  VexaVideoColorSpace sdColorSpace;  ///< Of YCbCr in standard definition.
  bool takesUnfixedOutput;           ///< A sink configuration without a format is applied for its HDR settings.

  // Words of the reports.
  const char* sourceFile;
  const char* className;
  const char* cannot;
  const char* fixedOutputReport;  ///< Null for none.
  const char* defaultOutputReport;
};

/// A format has at most this many rasters.
inline constexpr int kMaxRasters = 10;

/// One programming of the video: what was asked for, and then how the block does it.
struct Link {
  [[nodiscard]] QazStatus ReadSource(const VexaVideoConfiguration* configuration);
  /// The generations that send Dolby Vision read its flag.
  [[nodiscard]] QazStatus ReadOutput(const VexaHDMIConfiguration* configuration, bool withDolbyVision);

  /// SD, whose pixels are sent twice.
  bool IsReplicated() const { return clock.clock <= VEXA_HDMIClockType_2700; }
  /// 2160 lines, which pass through the block four pixels at a time.
  bool IsInterleaved() const { return clock.clock >= VEXA_HDMIClockType_29670; }
  /// Above 340 MHz.
  bool IsScrambled() const { return clock.clock >= VEXA_HDMIClockType_Deep29670; }

  /// Encoding, colorimetry, aspect and video code. An SD picture is announced as 16:9 if `wideSd`.
  hdmi::AviContent Avi(bool wideSd) const;
  /// The transfer function read, and the luminances that the configuration read by ReadOutput gives now, with the
  /// primaries of `gamut`.
  [[nodiscard]] QazStatus ReadHdrMetadata(VexaVideoColoremitry gamut, VexaHDRInfoFrameData& data) const;

  hdmi::VideoCoding source;
  VexaVideoAspectRatio sourceAspect{};
  VexaVideoColoremitry sourceColorimetry{};
  VexaVideoEOTF sourceEotf{};

  hdmi::VideoCoding output;
  bool dvi = false;
  bool hdr = false;
  bool dolbyVision = false;
  VexaVideoColoremitry colorimetry{};
  VexaVideoEOTF eotf{};
  const VexaHDMIConfiguration* outputConfiguration = nullptr;  // Asked for its luminances only if they are sent.

  hdmi::RasterRow raster;
  ClockRow clock{};
  bool centerCut = false;
  bool convertsTo420 = false;
};

/// The register values that each generation chooses for itself.
struct Signalling {
  uint32_t replicateFactor = 0;
  bool dvi = false;
  bool syncActiveHigh = true;
};

/// "color: RGB(3)  range: ...", for the report of what is sent.
std::string OutputText(const hdmi::VideoCoding& output);
/// Likewise for the source, with its aspect.
std::string SourceText(const Link& link);

}  // namespace vexa::hdmi_out_v4
