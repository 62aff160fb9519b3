/*
 * Programs the region, its cursor and the timing that the generator needs to place them in the
 * raster. Enum settings pass through the code tables, blanking counts through a limited write, and
 * region edges go to their fields unchanged. SetVideoConfiguration derives transport, field
 * dominance and blanking from a format and applies them with the single setters, leaving the
 * region, its enable and the cursor mode alone. Initialize has to succeed before the other calls,
 * since it binds the registers.
 */
#include "vexa/widgets/pipeline/roi_cursor_gen_widget.h"

#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/video_standard_info.h"
#include "vexa/widgets/limited_write.h"
#include "vexa/widgets/pipeline/roi_cursor_gen_registers.h"

using namespace vexa::roi_cursor;

namespace {

// Blanking lines in front of each field, in the order in which BlankingOf fills its braces.
struct Blanking {
  uint16_t field1;
  uint16_t field2;
};

Blanking BlankingOf(VexaVideoStandard standard) {
  using Info = VexaVideoStandardInfo;
  const auto between = [&](uint32_t end, uint32_t start) {
    // A start that is not past the end belongs to the next frame, so the frame height is added
    // first; without it the unsigned subtraction would wrap.
    return static_cast<uint16_t>((start > end ? start : start + Info::GetTotalHeight(standard)) - end - 1);
  };
  const uint32_t start1 = Info::GetField1ActiveLineStart(standard);
  const uint32_t end1 = Info::GetField1ActiveLineEnd(standard);
  // A progressive frame has a single active area, so its one gap, from the end back round to the
  // start, serves both counts.
  if (Info::IsTransportProgressive(standard)) return {between(end1, start1), between(end1, start1)};

  // The picture of 486i starts on the second active line of field 1.
  const uint32_t firstPictureLine = standard == VEXA_VideoStandard_486i ? start1 + 1 : start1;
  // The gap before field 1 begins after field 2 of the previous frame, while the gap before field
  // 2 lies within the frame. The 486i shift therefore adds one line to field 1 only.
  return {between(Info::GetField2ActiveLineEnd(standard), firstPictureLine),
          between(end1, Info::GetField2ActiveLineStart(standard))};
}

}  // namespace

// The base class is initialised first, and if that fails no registers are bound.
QazStatus VexaROICursorGenWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_ROICursorGenWidget);
}

QazStatus VexaROICursorGenWidget::SetROIEnable(VexaROICursorGen_ROIEnable enable) {
  return mBank.WriteCode(kEnable, kEnableCodes, enable, QAZ_STATUS_RANGE);
}

// Both values of the bit have a row in the table, so whatever is read back matches an enum value
// other than Unknown.
QazStatus VexaROICursorGenWidget::GetROIEnable(VexaROICursorGen_ROIEnable& enable) {
  return mBank.ReadCode(kEnable, kEnableCodes, enable, QAZ_STATUS_RANGE);
}

QazStatus VexaROICursorGenWidget::SetVideoTransport(VexaROICursorGen_VideoTransport transport) {
  return mBank.WriteCode(kTransport, kTransportCodes, transport, QAZ_STATUS_RANGE);
}

QazStatus VexaROICursorGenWidget::GetVideoTransport(VexaROICursorGen_VideoTransport& transport) {
  return mBank.ReadCode(kTransport, kTransportCodes, transport, QAZ_STATUS_RANGE);
}

QazStatus VexaROICursorGenWidget::SetVideoFieldDominance(VexaROICursorGen_VideoFieldDominance dominance) {
  return mBank.WriteCode(kDominance, kDominanceCodes, dominance, QAZ_STATUS_RANGE);
}

QazStatus VexaROICursorGenWidget::GetVideoFieldDominance(VexaROICursorGen_VideoFieldDominance& dominance) {
  return mBank.ReadCode(kDominance, kDominanceCodes, dominance, QAZ_STATUS_RANGE);
}

QazStatus VexaROICursorGenWidget::SetROICursorMode(VexaROICursorGen_CursorMode mode) {
  return mBank.WriteCode(kCursor, kCursorCodes, mode, QAZ_STATUS_RANGE);
}

QazStatus VexaROICursorGenWidget::GetROICursorMode(VexaROICursorGen_CursorMode& mode) {
  return mBank.ReadCode(kCursor, kCursorCodes, mode, QAZ_STATUS_RANGE);
}

// The 16-bit argument can exceed the six-bit field, hence WriteLimited instead of a plain bank
// write.
QazStatus VexaROICursorGenWidget::SetNumLinesVBlanking_F1(uint16_t lines) {
  return WriteLimited(mBank, kField1Blanking, lines);
}

QazStatus VexaROICursorGenWidget::GetNumLinesVBlanking_F1(uint16_t& lines) {
  return mBank.Read(kField1Blanking, lines);
}

QazStatus VexaROICursorGenWidget::SetNumLinesVBlanking_F2(uint16_t lines) {
  return WriteLimited(mBank, kField2Blanking, lines);
}

QazStatus VexaROICursorGenWidget::GetNumLinesVBlanking_F2(uint16_t& lines) {
  return mBank.Read(kField2Blanking, lines);
}

// Stops at the first failure, and settings written before it stay in place.
QazStatus VexaROICursorGenWidget::SetVideoConfiguration(const VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  const VexaInternalTransport transport(configuration);
  VexaVideoStandard standard = {};
  // The standard is fetched before the first write, so a configuration without one leaves the
  // registers as they were.
  VEXA_TRY(transport.GetVideoStandard(standard));

  // The transport has two codes only, so PsF is programmed as interlaced along with true
  // interlace.
  VEXA_TRY(SetVideoTransport(transport.IsProgressive() ? VEXA_ROICursorGen_VideoTransport_Progressive
                                                       : VEXA_ROICursorGen_VideoTransport_Interlaced));
  VEXA_TRY(SetVideoFieldDominance(transport.IsBottomFieldFirst() ? VEXA_ROICursorGen_VideoFieldDominance_Lower
                                                                 : VEXA_ROICursorGen_VideoFieldDominance_Upper));
  const Blanking blanking = BlankingOf(standard);
  VEXA_TRY(SetNumLinesVBlanking_F1(blanking.field1));
  return SetNumLinesVBlanking_F2(blanking.field2);
}

// Writes the edges one by one, so a failure leaves the earlier edges new and the later ones old.
// First and last are not compared.
QazStatus VexaROICursorGenWidget::SetROI(uint16_t firstPixel, uint16_t lastPixel, uint16_t firstLine,
                                         uint16_t lastLine) {
  VEXA_TRY(SetROIFirstHPixel(firstPixel));
  VEXA_TRY(SetROILastHPixel(lastPixel));
  VEXA_TRY(SetROIFirstVLine(firstLine));
  VEXA_TRY(SetROILastVLine(lastLine));
  return QAZ_STATUS_SUCCESS;
}

// After a failure the arguments that follow the failing one are left untouched.
QazStatus VexaROICursorGenWidget::GetROI(uint16_t& firstPixel, uint16_t& lastPixel, uint16_t& firstLine,
                                         uint16_t& lastLine) {
  VEXA_TRY(GetROIFirstHPixel(firstPixel));
  VEXA_TRY(GetROILastHPixel(lastPixel));
  VEXA_TRY(GetROIFirstVLine(firstLine));
  VEXA_TRY(GetROILastVLine(lastLine));
  return QAZ_STATUS_SUCCESS;
}

// Each edge owns a 16-bit half of a register, so a uint16_t fits and needs no limit, unlike the
// blanking counts.
QazStatus VexaROICursorGenWidget::SetROIFirstHPixel(uint16_t pixel) { return mBank.Write(kFirstPixel, pixel); }
QazStatus VexaROICursorGenWidget::GetROIFirstHPixel(uint16_t& pixel) { return mBank.Read(kFirstPixel, pixel); }
QazStatus VexaROICursorGenWidget::SetROILastHPixel(uint16_t pixel) { return mBank.Write(kLastPixel, pixel); }
QazStatus VexaROICursorGenWidget::GetROILastHPixel(uint16_t& pixel) { return mBank.Read(kLastPixel, pixel); }
QazStatus VexaROICursorGenWidget::SetROIFirstVLine(uint16_t line) { return mBank.Write(kFirstLine, line); }
QazStatus VexaROICursorGenWidget::GetROIFirstVLine(uint16_t& line) { return mBank.Read(kFirstLine, line); }
QazStatus VexaROICursorGenWidget::SetROILastVLine(uint16_t line) { return mBank.Write(kLastLine, line); }
QazStatus VexaROICursorGenWidget::GetROILastVLine(uint16_t& line) { return mBank.Read(kLastLine, line); }

// Pairs each register with its fields, lowest bits first. A field added to the registers header
// has to be added here too, or it is missing from the description.
QazStatus VexaROICursorGenWidget::BuildRegisterIndex() {
  Describe(kModes, {kEnable, kTransport, kDominance, kCursor, kField1Blanking, kField2Blanking});
  Describe(kHPosition, {kLastPixel, kFirstPixel});
  Describe(kVPosition, {kLastLine, kFirstLine});
  return QAZ_STATUS_SUCCESS;
}
