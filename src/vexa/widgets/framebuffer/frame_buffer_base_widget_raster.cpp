// Programming the raster: the region in memory, its place in the picture, and the line offsets of each mode.

#include <algorithm>

#include "vexa/common/table.h"
#include "vexa/common/video/bayer_format_info.h"
#include "vexa/common/video/pixel_format_info.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/common/video/video_standard_info.h"
#include "vexa/widgets/framebuffer/frame_buffer_base_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_registers.h"

using namespace vexa::frame_buffer;
using vexa::Field;

// What the block needs added to a nominal line.
struct VexaFrameBufferBaseWidget::LineOffsets {
  int32_t position = 0;
  int32_t fid = 0;
};

namespace {

using Formats = VexaVideoFormatInfo;
using Pixels = VexaPixelFormatInfo;
using Standards = VexaVideoStandardInfo;

constexpr uint32_t kPresetTimingOffset = 1;
constexpr uint32_t k4kChannelWidth = 2048;

struct OffsetRow {
  VexaVideoStandard standard;
  int32_t capturePosition = 0;
  int32_t captureFid = 0;
  int32_t displayFid = 0;
};

// Outside capture no standard's position is offset.
constexpr OffsetRow kOffsets[] = {
    {.standard = VEXA_VideoStandard_486i, .capturePosition = -3, .displayFid = -1},
    {.standard = VEXA_VideoStandard_486p, .capturePosition = 4},
    {.standard = VEXA_VideoStandard_576i, .displayFid = -1},
    {.standard = VEXA_VideoStandard_576p, .capturePosition = 4},
    {.standard = VEXA_VideoStandard_720p, .capturePosition = 5},
    {.standard = VEXA_VideoStandard_1080i, .displayFid = -1},
    {.standard = VEXA_VideoStandard_1080p, .capturePosition = 4},
    {.standard = VEXA_VideoStandard_2k1080i, .displayFid = -1},
    {.standard = VEXA_VideoStandard_2k1080p, .capturePosition = 4},
    {.standard = VEXA_VideoStandard_2k1556i, .displayFid = -1},
    {.standard = VEXA_VideoStandard_UHD_CbFrm, .capturePosition = 4, .captureFid = 4},
    {.standard = VEXA_VideoStandard_4k_CbFrm, .capturePosition = 4, .captureFid = 4},
    {.standard = VEXA_VideoStandard_4k_ZvSen, .capturePosition = 4},
};

uint32_t ShiftPosition(uint32_t line, int32_t offset) {
  return static_cast<uint32_t>(std::max<int64_t>(int64_t{line} + offset, 0));
}

// A transition wraps around the frame, and line 0, which stands for none, stays.
uint32_t ShiftTransition(uint32_t line, int32_t offset, VexaVideoStandard standard) {
  if (line == 0) return 0;
  const int64_t total = Standards::GetTotalHeight(standard);
  int64_t shifted = int64_t{line} + offset;
  if (shifted <= 0) shifted += total;
  if (shifted > total) shifted -= total;
  return static_cast<uint32_t>(shifted);
}

}  // namespace

QazStatus VexaFrameBufferBaseWidget::WritePreset() {
  VEXA_TRY(StoreState(&mConfiguration, kConfiguration));
  const VexaVideoFormat format = KeptVideoFormat();
  mVideoStandard = Formats::GetVideoStandard(format);
  mVideoRate = Formats::GetFrameRate(format);

  uint32_t frame = 0;
  VEXA_TRY(mConfiguration.GetFrameBufferNumber(frame));
  VEXA_TRY(SetPixelSkipCount(0));
  VEXA_TRY(SetTimingOffset(kPresetTimingOffset));
  VEXA_TRY(UpdateFrameBufferNumber(frame));
  VEXA_TRY(WriteRegion());
  return vexa::SuccessUnlessFailed(WriteTransport());
}

QazStatus VexaFrameBufferBaseWidget::WriteRegion() {
  uint32_t width = 0;
  uint32_t height = 0;
  int32_t pitch = 0;
  VEXA_TRY(mConfiguration.GetChannelWidth(width));
  VEXA_TRY(mConfiguration.GetChannelHeight(height));
  VEXA_TRY(mConfiguration.GetChannelPitch(pitch));
  VEXA_TRY(SetFrameWidth(width));
  VEXA_TRY(SetFrameHeight(height));
  VEXA_TRY(SetFramePitch(pitch));

  const VexaVideoFormat format = KeptVideoFormat();
  const uint32_t firstPixel = Formats::GetImagePixelStart(format);
  VEXA_TRY(SetVideoField1Position(firstPixel, Formats::GetImageField1LineStart(format)));
  VEXA_TRY(SetVideoField2Position(firstPixel, Formats::GetImageField2LineStart(format)));
  return SetPixelType(KeptPixelFormat());
}

QazStatus VexaFrameBufferBaseWidget::WriteTransport() {
  const VexaVideoFormat format = KeptVideoFormat();
  const VexaVideoStandard standard = mVideoStandard;
  const VexaPixelRate pixelRate = Formats::GetPixelRate(format);
  VEXA_TRY(SetProgressive(Standards::IsTransportProgressive(standard)));
  VEXA_TRY(SetTransportWidth(Standards::GetActiveWidth(standard),
                             Standards::GetTotalWidth(standard, mVideoRate, pixelRate)));
  VEXA_TRY(SetTransportFIDTransition(Standards::GetFIDTransitionLineHigh(standard),
                                     Standards::GetFIDTransitionLineLow(standard)));
  VEXA_TRY(SetTransportField1Active(Standards::GetField1ActiveLineStart(standard),
                                    Standards::GetField1ActiveLineEnd(standard)));
  VEXA_TRY(SetTransportField2Active(Standards::GetField2ActiveLineStart(standard),
                                    Standards::GetField2ActiveLineEnd(standard)));
  VEXA_TRY(SetTransportPixelRate(pixelRate));
  VEXA_TRY(SetTotalLines(Standards::GetTotalHeight(standard)));
  return SetTwoSampleInterleaveMode(Formats::isSID(format));
}

QazStatus VexaFrameBufferBaseWidget::SetFrameWidth(uint32_t width) {
  const VexaPixelFormat pixels = KeptPixelFormat();
  const uint32_t cadenceBytes = Pixels::GetBytesPerCadenceWidth(pixels);
  if (mPixelAccurateROI) {
    const uint32_t cadence = Pixels::GetPixelsPerCadenceWidth(pixels);
    if (cadence == 0) return QAZ_STATUS_FAIL;
    return WritePair(kLineLength, (cadenceBytes * width + cadence - 1) / cadence, kRegionWidth, width);
  }

  const VexaVideoFormat format = KeptVideoFormat();
  uint32_t bytes = Pixels::ConvertPixelsToBytesWidth(pixels, width);
  uint32_t clocks = Pixels::ConvertBytesToPixelsWidth(pixels, bytes);
  if (Formats::isSID(format)) {
    // A channel moves whole picture lines. Two halves of 2048 pixels, each rounded up, count one cadence twice.
    bytes = 2 * bytes - (width == k4kChannelWidth ? cadenceBytes : 0);
    clocks = width;
  }
  if (const VexaBayerFormat bayer = VexaBayerFormatInfo::GetBayerFormat(format); bayer != VEXA_BayerFormat_None) {
    // A photosite has one component, and a raw raster may carry several photosites at each clock.
    bytes /= std::max(Pixels::GetComponentsPerPixel(pixels), 1u);
    clocks /= std::max(VexaBayerFormatInfo::GetPixelsPerClock(bayer), 1u);
  }
  return WritePair(kLineLength, bytes, kRegionWidth, clocks);
}

QazStatus VexaFrameBufferBaseWidget::SetFramePitch(int32_t pitch) {
  const uint32_t lines = Formats::isSID(KeptVideoFormat()) ? 2 : 1;
  return mBank.Write(kPitch, lines * static_cast<uint32_t>(pitch));
}

QazStatus VexaFrameBufferBaseWidget::SetVideoMode(VexaFrameBufferVideoMode mode) {
  uint32_t pixel1 = 0;
  uint32_t line1 = 0;
  uint32_t pixel2 = 0;
  uint32_t line2 = 0;
  uint32_t highLine = 0;
  uint32_t lowLine = 0;
  VexaRegisterSync sync = {};
  VEXA_TRY(GetVideoField1Position(pixel1, line1));
  VEXA_TRY(GetVideoField2Position(pixel2, line2));
  VEXA_TRY(GetTransportFIDTransition(highLine, lowLine));
  VEXA_TRY(GetRegisterSync(sync));

  VEXA_TRY(mBank.WriteCode(kMode, kModeCodes, mode, QAZ_STATUS_UNSUPPORTED));
  VEXA_TRY(SetVideoField1Position(pixel1, line1));
  VEXA_TRY(SetVideoField2Position(pixel2, line2));
  VEXA_TRY(SetTransportFIDTransition(highLine, lowLine));
  if (mode != VEXA_FrameBufferVideoMode_Capture) return QAZ_STATUS_SUCCESS;

  // A block that is not yet capturing may see no frame boundary at which to take the change.
  VEXA_TRY(SetRegisterSync(VEXA_RegisterSync_Immediate));
  return SetRegisterSync(sync);
}

QazStatus VexaFrameBufferBaseWidget::GetVideoMode(VexaFrameBufferVideoMode& mode) {
  return mBank.Exact().ReadCode(kMode, kModeCodes, mode, QAZ_STATUS_UNSUPPORTED);
}

QazStatus VexaFrameBufferBaseWidget::IsInMode(VexaFrameBufferVideoMode mode, bool& inMode) {
  VexaFrameBufferVideoMode current = {};
  const QazStatus status = GetVideoMode(current);
  if (QazFailed(status)) return status;
  inMode = current == mode;
  return status;
}

QazStatus VexaFrameBufferBaseWidget::ReadLineOffsets(LineOffsets& offsets) {
  bool capturing = false;
  const QazStatus status = IsInMode(VEXA_FrameBufferVideoMode_Capture, capturing);
  if (QazFailed(status)) return status;
  const OffsetRow* row = vexa::FindRow(kOffsets, &OffsetRow::standard, mVideoStandard);
  if (row == nullptr) {
    offsets = {};
  } else if (capturing) {
    offsets = {.position = row->capturePosition, .fid = row->captureFid};
  } else {
    offsets = {.fid = row->displayFid};
  }
  return status;
}

QazStatus VexaFrameBufferBaseWidget::WritePosition(const Field& across, const Field& down, uint32_t pixel,
                                                   uint32_t line) {
  LineOffsets offsets;
  VEXA_TRY(ReadLineOffsets(offsets));
  return WritePair(across, pixel, down, ShiftPosition(line, offsets.position));
}

QazStatus VexaFrameBufferBaseWidget::ReadPosition(const Field& across, const Field& down, uint32_t& pixel,
                                                  uint32_t& line) {
  uint32_t shifted = 0;
  LineOffsets offsets;
  VEXA_TRY(ReadPair(across, pixel, down, shifted));
  const QazStatus status = ReadLineOffsets(offsets);
  if (QazFailed(status)) return status;
  line = ShiftPosition(shifted, -offsets.position);
  return status;
}

QazStatus VexaFrameBufferBaseWidget::SetVideoField1Position(uint32_t pixel, uint32_t line) {
  return WritePosition(kField1Pixel, kField1Line, pixel, line);
}

QazStatus VexaFrameBufferBaseWidget::GetVideoField1Position(uint32_t& pixel, uint32_t& line) {
  return ReadPosition(kField1Pixel, kField1Line, pixel, line);
}

QazStatus VexaFrameBufferBaseWidget::SetVideoField2Position(uint32_t pixel, uint32_t line) {
  return WritePosition(kField2Pixel, kField2Line, pixel, line);
}

QazStatus VexaFrameBufferBaseWidget::GetVideoField2Position(uint32_t& pixel, uint32_t& line) {
  return ReadPosition(kField2Pixel, kField2Line, pixel, line);
}

QazStatus VexaFrameBufferBaseWidget::SetTransportFIDTransition(uint32_t highLine, uint32_t lowLine) {
  LineOffsets offsets;
  VEXA_TRY(ReadLineOffsets(offsets));
  return WritePair(kFidHigh, ShiftTransition(highLine, offsets.fid, mVideoStandard), kFidLow,
                   ShiftTransition(lowLine, offsets.fid, mVideoStandard));
}

QazStatus VexaFrameBufferBaseWidget::GetTransportFIDTransition(uint32_t& highLine, uint32_t& lowLine) {
  uint32_t high = 0;
  uint32_t low = 0;
  LineOffsets offsets;
  VEXA_TRY(ReadPair(kFidHigh, high, kFidLow, low));
  const QazStatus status = ReadLineOffsets(offsets);
  if (QazFailed(status)) return status;
  highLine = ShiftTransition(high, -offsets.fid, mVideoStandard);
  lowLine = ShiftTransition(low, -offsets.fid, mVideoStandard);
  return status;
}
