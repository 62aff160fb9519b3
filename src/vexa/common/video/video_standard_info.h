#pragma once

#include <cstdint>

#include "vexa/common/video/video_format.h"
#include "vexa/common/video/video_rate.h"
#include "vexa/common/video/video_standard.h"

/// Whether the value is a standard, other than Unknown.
bool CheckStandard(VexaVideoStandard standard);

/// The line structure of each standard. Lines are numbered from 1, and 0 means that the standard has no such line; a
/// progressive frame is field 1. A value that fails CheckStandard gives 0 (Unknown, false).
class VexaVideoStandardInfo {
 public:
  VexaVideoStandardInfo() = delete;

  static uint32_t GetActiveWidth(VexaVideoStandard standard);
  static uint32_t GetActiveHeight(VexaVideoStandard standard);
  /// The samples of a line with its blanking, rounded down; 0 if any argument is invalid.
  static uint32_t GetTotalWidth(VexaVideoStandard standard, VexaVideoRate rate, VexaPixelRate pixelRate);
  static uint32_t GetTotalHeight(VexaVideoStandard standard);
  /// The samples of one timing reference signal.
  static uint32_t GetTRSWidth(VexaVideoStandard standard);

  static uint32_t GetField1ActiveLineStart(VexaVideoStandard standard);
  static uint32_t GetField1ActiveLineEnd(VexaVideoStandard standard);
  static uint32_t GetField2ActiveLineStart(VexaVideoStandard standard);
  static uint32_t GetField2ActiveLineEnd(VexaVideoStandard standard);
  static uint32_t GetField1PayloadIDLine(VexaVideoStandard standard);
  static uint32_t GetField2PayloadIDLine(VexaVideoStandard standard);
  static uint32_t GetField1SwitchingLine(VexaVideoStandard standard);
  static uint32_t GetField2SwitchingLine(VexaVideoStandard standard);
  /// The lines at which the field identification goes low and high.
  static uint32_t GetFIDTransitionLineLow(VexaVideoStandard standard);
  static uint32_t GetFIDTransitionLineHigh(VexaVideoStandard standard);
  static uint32_t GetAlignmentLine(VexaVideoStandard standard);

  /// The scan on the wire, where a PsF picture travels interlaced.
  static VexaVideoScan GetTransportVideoScan(VexaVideoStandard standard);
  static bool IsTransportProgressive(VexaVideoStandard standard);
  /// Also true for a progressive transport.
  static bool IsTransportTopFieldFirst(VexaVideoStandard standard);
  static bool IsTransportBottomFieldFirst(VexaVideoStandard standard);
};
