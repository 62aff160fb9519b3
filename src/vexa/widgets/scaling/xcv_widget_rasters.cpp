/*
 * Programs the source and destination rasters from a video configuration and works a configuration
 * back out of the registers. Both sides share the algorithm: a constant Side lists the widget's
 * accessors for one raster, RasterWriter derives the settings and writes them through it, and
 * ReadRaster reads a few back and looks the format up in a table. The public accessors below use
 * the same field definitions, moved to the base of their raster. The sides differ in failure
 * handling: the source stops at the first failure, while the destination goes on writing and
 * reports the first failure at the end.
 */
#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/scaling/xcv_registers.h"
#include "vexa/widgets/scaling/xcv_widget.h"

using namespace vexa::xcv;

namespace {

using Widget = VexaXCVWidget;

// Raster fields are defined once, relative to a raster's start. Every access to one has to go
// through this or Destination, which supply the base.
constexpr vexa::Field Source(const vexa::Field& field) { return field.Moved(kSourceRaster); }
constexpr vexa::Field Destination(const vexa::Field& field) { return field.Moved(kDestinationRaster); }

// A setter takes its value by copy and a getter fills a reference. The value type also selects the
// right overload when a method's address is taken.
template <typename Value>
using Setter = QazStatus (Widget::*)(Value);
template <typename Value>
using Getter = QazStatus (Widget::*)(Value&);

// The members stand in the same order as those of FieldLines. The tables below fill them by
// position and all three have one type, so a swapped pair would compile unnoticed.
struct FieldSetters {
  Setter<uint16_t> blankingStart;
  Setter<uint16_t> blankingEnd;
  Setter<uint16_t> fieldIDStart;
};

/// The operations on one of the two rasters.
struct Side {
  // Besides deciding whether work goes on after a failure, this selects which status a successful
  // run returns, in both RasterWriter and ReadRaster.
  bool stopsAtFailure;
  Setter<VexaXCVFieldDominance> setFieldDominance;
  Setter<VexaXCVVideoContent> setContent;
  Setter<VexaXCVVideoScan> setScan;
  Setter<uint8_t> setHCadence;
  Setter<uint16_t> setTotalHClocks;
  Setter<uint16_t> setActivePixels;
  Setter<uint16_t> setTotalLines;
  Setter<uint16_t> setActiveLines;
  FieldSetters field1;
  FieldSetters field2;
  // Only what ReadRaster needs to recognise a format has a getter here. Line totals and blanking
  // lines are written but not read back.
  Getter<VexaXCVVideoContent> getContent;
  Getter<VexaXCVVideoScan> getScan;
  Getter<uint16_t> getTotalHClocks;
  Getter<uint16_t> getActivePixels;
  Getter<uint16_t> getActiveLines;
};

// Each entry must name a source method; a destination method has the same type and would be
// accepted just as well.
constexpr Side kSource = {
    .stopsAtFailure = true,
    .setFieldDominance = &Widget::SetSourceVideoFieldDominance,
    .setContent = &Widget::SetSourceVideoContent,
    .setScan = &Widget::SetSourceVideoScan,
    .setHCadence = &Widget::SetSourceVideoHCadence,
    .setTotalHClocks = &Widget::SetSourceVideoTotalHClocks,
    .setActivePixels = &Widget::SetSourceVideoActivePixels,
    .setTotalLines = &Widget::SetSourceVideoTotalLines,
    .setActiveLines = &Widget::SetSourceVideoActiveLines,
    .field1 = {&Widget::SetSourceVideoBlankingStartF1, &Widget::SetSourceVideoBlankingEndF1,
               &Widget::SetSourceVideoFieldIDStartLineF1},
    .field2 = {&Widget::SetSourceVideoBlankingStartF2, &Widget::SetSourceVideoBlankingEndF2,
               &Widget::SetSourceVideoFieldIDStartLineF2},
    .getContent = &Widget::GetSourceVideoContent,
    .getScan = &Widget::GetSourceVideoScan,
    .getTotalHClocks = &Widget::GetSourceVideoTotalHClocks,
    .getActivePixels = &Widget::GetSourceVideoActivePixels,
    .getActiveLines = &Widget::GetSourceVideoActiveLines,
};

constexpr Side kDestination = {
    .stopsAtFailure = false,
    .setFieldDominance = &Widget::SetDestinationVideoFieldDominance,
    .setContent = &Widget::SetDestinationVideoContent,
    .setScan = &Widget::SetDestinationVideoScan,
    .setHCadence = &Widget::SetDestinationVideoHCadence,
    .setTotalHClocks = &Widget::SetDestinationVideoTotalHClocks,
    .setActivePixels = &Widget::SetDestinationVideoActivePixels,
    .setTotalLines = &Widget::SetDestinationVideoTotalLines,
    .setActiveLines = &Widget::SetDestinationVideoActiveLines,
    .field1 = {&Widget::SetDestinationVideoBlankingStartF1, &Widget::SetDestinationVideoBlankingEndF1,
               &Widget::SetDestinationVideoFieldIDStartLineF1},
    .field2 = {&Widget::SetDestinationVideoBlankingStartF2, &Widget::SetDestinationVideoBlankingEndF2,
               &Widget::SetDestinationVideoFieldIDStartLineF2},
    .getContent = &Widget::GetDestinationVideoContent,
    .getScan = &Widget::GetDestinationVideoScan,
    .getTotalHClocks = &Widget::GetDestinationVideoTotalHClocks,
    .getActivePixels = &Widget::GetDestinationVideoActivePixels,
    .getActiveLines = &Widget::GetDestinationVideoActiveLines,
};

/// The lines at which something happens in one field, numbered as the video standard does.
struct FieldLines {
  // First blanked line after the active picture, so one more than the last active line.
  uint32_t blankingStart;
  // Last blanked line before the active picture, so one less than the first active line.
  uint32_t blankingEnd;
  uint32_t fieldIDStart;
};

// The difference between the line numbers of the standard and those of the converter. It depends
// on whether one frame or a pair forms the raster, and a standard without a row gives 0xFFFF.
uint16_t LineOffset(VexaVideoStandard standard, bool twoFrames) {
  constexpr uint16_t kUnknownStandard = 0xFFFF;
  const LineNumbering* numbering = vexa::FindRow(kLineNumberings, &LineNumbering::standard, standard);
  if (!numbering) return kUnknownStandard;
  return twoFrames ? numbering->twoFrameOffset : numbering->offset;
}

/// A 525-line raster has no whole number of internal clocks to a line.
uint8_t HCadence(VexaVideoStandard standard, VexaVideoRate rate) {
  // The rate is looked at for these two standards only; every other one gets 0 whatever its rate.
  if (standard == VEXA_VideoStandard_486i) return rate == VEXA_VideoRate_2398 ? 5 : 4;
  if (standard == VEXA_VideoStandard_486p) return rate == VEXA_VideoRate_4795 ? 6 : 2;
  return 0;
}

/// Programs one raster, and keeps the first failure of its queries and writes.
class RasterWriter {
 public:
  // Keeps references to the widget, the side and the configuration, so all of them have to outlive
  // the writer. WriteRaster uses it as a temporary for a single run.
  RasterWriter(Widget& widget, const Side& side, const VexaVideoConfiguration& configuration)
      : mWidget(widget), mSide(side), mConfiguration(configuration), mTransport(&configuration) {}

  // The order matters: the line total and offset must be known before the first WriteField,
  // because ConverterLine uses both. For the source, a failure turns the remaining queries and
  // writes into no-ops, so no status check is needed between the steps.
  QazStatus Run(bool twoFrames) {
    const VexaVideoStandard standard = Ask(mTransport, &Transport::GetVideoStandard);
    const bool interlaced = !mTransport.IsProgressive();
    // Interlace takes precedence: twoFrames changes the scan only for a progressive transport.
    const VexaXCVVideoScan scan = interlaced  ? VEXA_XCV_VideoScan_Interlaced
                                  : twoFrames ? VEXA_XCV_VideoScan_ProgressiveTwoFrameCadence
                                              : VEXA_XCV_VideoScan_Progressive;
    // A progressive raster counts as upper field first, whatever the transport says about its
    // fields.
    const bool lowerFirst = interlaced && !mTransport.IsTopFieldFirst();

    // Content is taken from the configuration, whereas the scan comes from the transport. A
    // progressive picture carried in two fields is thus written as progressive content with an
    // interlaced scan, which is how GetVideoFormat later tells psf from interlaced.
    Write(mSide.setContent,
          mConfiguration.IsProgressive() ? VEXA_XCV_VideoContent_Progressive : VEXA_XCV_VideoContent_Interlaced);
    Write(mSide.setScan, scan);
    Write(mSide.setFieldDominance, lowerFirst ? VEXA_XCV_FieldDominance_Lower : VEXA_XCV_FieldDominance_Upper);
    Write(mSide.setHCadence, HCadence(standard, Ask(mTransport, &Transport::GetVideoFrameRate)));
    // The line length is counted in internal clocks and the active part in pixels, so the two are
    // not directly comparable.
    Write(mSide.setTotalHClocks, Ask(mTransport, &VexaInternalTransport::GetInternalWidth));
    Write(mSide.setActivePixels, Ask(mConfiguration, &VexaVideoConfiguration::GetPictureWidth));

    const uint32_t frameLines = Ask(mTransport, &Transport::GetVideoHeight);
    // A pair of frames is treated as one tall raster: 750 lines become 1500.
    mTotalLines = scan == VEXA_XCV_VideoScan_ProgressiveTwoFrameCadence ? 2 * frameLines : frameLines;
    mLineOffset = LineOffset(standard, twoFrames);
    Write(mSide.setTotalLines, mTotalLines);
    Write(mSide.setActiveLines, Ask(mConfiguration, &VexaVideoConfiguration::GetPictureHeight));

    const uint32_t extraBlanking = standard == VEXA_VideoStandard_486i ? 1 : 0;
    const uint32_t blankingEnd = Ask(mTransport, &Transport::GetField1ActiveLineStart) - 1 + extraBlanking;
    const uint32_t afterField1 = Ask(mTransport, &Transport::GetField1ActiveLineEnd) + 1;
    const uint32_t firstLine = mLineOffset + 1;
    if (interlaced) {
      WriteField(mSide.field1, {Ask(mTransport, &Transport::GetField2ActiveLineEnd) + 1, blankingEnd,
                                Ask(mTransport, &Transport::GetFIDTransitionLineLow)});
      WriteField(mSide.field2, {afterField1, Ask(mTransport, &Transport::GetField2ActiveLineStart) - 1,
                                Ask(mTransport, &Transport::GetFIDTransitionLineHigh)});
    } else if (twoFrames) {
      // The blanking of the first frame starts at the end of the second.
      WriteField(mSide.field1, {afterField1 + frameLines, blankingEnd, firstLine});
      WriteField(mSide.field2, {afterField1 + 2 * frameLines, blankingEnd + frameLines, firstLine + frameLines});
    } else {
      // A single frame has no second field. This value is written directly and not through
      // WriteField, because the modulo there would turn it into an ordinary line of the raster.
      constexpr uint16_t kNever = 0xFFFF;
      WriteField(mSide.field1, {afterField1, blankingEnd, firstLine});
      Write(mSide.field2.blankingStart, kNever);
      Write(mSide.field2.blankingEnd, kNever);
      Write(mSide.field2.fieldIDStart, kNever);
    }
    // The source answers with its last write, the destination with success.
    if (QazFailed(mStatus)) return mStatus;
    // By now nothing has failed, so the last write can only differ from plain success by a status
    // that does not count as a failure.
    return mSide.stopsAtFailure ? mLastWrite : QAZ_STATUS_SUCCESS;
  }

 private:
  using Transport = VexaVideoTransport;

  /// A query that fails answers 0. A raster that stops at a failure asks nothing more after it.
  template <typename Object, typename Value>
  Value Ask(const std::type_identity_t<Object>& object, QazStatus (Object::*query)(Value&) const) {
    // Object is deduced from the query alone, so the transport can also be asked through methods
    // declared in VexaVideoTransport. The value starts at zero, which is what callers go on
    // calculating with after a failure.
    Value value{};
    if (mSide.stopsAtFailure && QazFailed(mStatus)) return value;
    // The earlier status stands first in the list, so a later failure does not replace it.
    mStatus = vexa::FirstFailure({mStatus, (object.*query)(value)});
    return value;
  }

  template <typename Value>
  void Write(Setter<Value> setter, auto value) {
    // For the destination this never returns early, so later settings are still written after one
    // has failed.
    if (mSide.stopsAtFailure && QazFailed(mStatus)) return;
    // The value type comes from the setter. Line arithmetic is done in 32 bits and cut down to the
    // setter's type only here.
    mLastWrite = (mWidget.*setter)(static_cast<Value>(value));
    mStatus = vexa::FirstFailure({mStatus, mLastWrite});
  }

  // Expects line numbers in the standard's numbering and converts each one just before it is
  // written.
  void WriteField(const FieldSetters& setters, const FieldLines& lines) {
    Write(setters.blankingStart, ConverterLine(lines.blankingStart));
    Write(setters.blankingEnd, ConverterLine(lines.blankingEnd));
    Write(setters.fieldIDStart, ConverterLine(lines.fieldIDStart));
  }

  uint16_t ConverterLine(uint32_t line) const {
    return Widget::ModuloLines(static_cast<int16_t>(line - mLineOffset), mTotalLines);
  }

  Widget& mWidget;
  const Side& mSide;
  const VexaVideoConfiguration& mConfiguration;
  const VexaInternalTransport mTransport;
  // This and the offset are zero until Run has worked them out, so no line may be converted before
  // that.
  uint32_t mTotalLines = 0;
  uint32_t mLineOffset = 0;
  // The first failure of a query or write; it also acts as the stop switch for the source.
  QazStatus mStatus = QAZ_STATUS_SUCCESS;
  // Replaced by every write that is carried out, but not by queries.
  QazStatus mLastWrite = QAZ_STATUS_SUCCESS;
};

// A missing configuration is refused before the widget is touched.
QazStatus WriteRaster(Widget& widget, const Side& side, const VexaVideoConfiguration* configuration, bool twoFrames) {
  return configuration ? RasterWriter(widget, side, *configuration).Run(twoFrames) : QAZ_STATUS_NULL;
}

// Reads the settings that identify a format and fills the configuration from the match. The flag
// pointer is optional, the configuration is not. A failed read returns before either output has
// been written.
QazStatus ReadRaster(Widget& widget, const Side& side, VexaVideoConfiguration* configuration, bool* twoFrames) {
  if (!configuration) return QAZ_STATUS_NULL;
  uint16_t clocks = 0;
  uint16_t pixels = 0;
  uint16_t lines = 0;
  VexaXCVVideoContent content = VEXA_XCV_VideoContent_Progressive;
  VexaXCVVideoScan scan = VEXA_XCV_VideoScan_Progressive;
  VEXA_TRY((widget.*side.getTotalHClocks)(clocks));
  VEXA_TRY((widget.*side.getActivePixels)(pixels));
  VEXA_TRY((widget.*side.getActiveLines)(lines));
  VEXA_TRY((widget.*side.getContent)(content));
  // Kept in a variable because the source returns this very status at the end, so the scan has to
  // remain the last read.
  const QazStatus scanRead = (widget.*side.getScan)(scan);
  VEXA_TRY(scanRead);

  const bool paired = scan == VEXA_XCV_VideoScan_ProgressiveTwoFrameCadence;
  // Written before the format is applied, so the caller has it even if the configuration then
  // rejects the format.
  if (twoFrames) *twoFrames = paired;
  // The table knows nothing of frame pairs, so a pair is looked up as plain progressive. Without
  // that, 1920 by 1080 at 5500 clocks would miss the progressive row and come out as psf.
  const VexaVideoFormat format =
      widget.GetVideoFormat(pixels, lines, clocks, paired ? VEXA_XCV_VideoScan_Progressive : scan, content);
  // A raster that matches no row is not an error by itself here: the configuration is told the
  // format is unknown, and its answer decides.
  VEXA_TRY(format == VEXA_VideoFormat_Unknown ? configuration->SetVideoFormat(format)
                                              : configuration->SetDefaultFormat(format));
  // The source answers with its scan read, the destination with success.
  return side.stopsAtFailure ? scanRead : QAZ_STATUS_SUCCESS;
}

// What a row demands beyond size and clocks: the scan separates progressive from the rest, the
// content separates psf from interlaced.
enum Condition { kAlways, kIfProgressiveScan, kIfProgressiveContent };
// Stands in the clocks column for a row that accepts every line length.
constexpr uint16_t kAny = 0;

// Within one size, rows with a clock count must come before the kAny row, and rows with a
// condition before the kAlways row of the same clocks. Otherwise the broader row would hide them.
struct KnownRaster {
  uint16_t pixels;
  uint16_t lines;
  uint16_t clocks;
  Condition condition;
  VexaVideoFormat format;
};

// The first row that fits wins.
// clang-format off
constexpr KnownRaster kKnownRasters[] = {
    { 720,  486, 4714, kAlways,               VEXA_VideoFormat_720x486p_5994},
    { 720,  486, kAny, kAlways,               VEXA_VideoFormat_720x486i_2997},
    { 720,  576, 4752, kAlways,               VEXA_VideoFormat_720x576p_5000},
    { 720,  576, kAny, kAlways,               VEXA_VideoFormat_720x576i_2500},
    {1280,  720, 8250, kAlways,               VEXA_VideoFormat_1280x720p_2398},
    {1280,  720, 7920, kAlways,               VEXA_VideoFormat_1280x720p_2500},
    {1280,  720, 6600, kAlways,               VEXA_VideoFormat_1280x720p_2997},
    {1280,  720, 3960, kAlways,               VEXA_VideoFormat_1280x720p_5000},
    {1280,  720, kAny, kAlways,               VEXA_VideoFormat_1280x720p_5994},
    {1920, 1080, 5500, kIfProgressiveScan,    VEXA_VideoFormat_1920x1080p_2398},
    {1920, 1080, 5500, kAlways,               VEXA_VideoFormat_1920x1080psf_2398},
    {1920, 1080, 5280, kIfProgressiveScan,    VEXA_VideoFormat_1920x1080p_2500},
    {1920, 1080, 5280, kIfProgressiveContent, VEXA_VideoFormat_1920x1080psf_2500},
    {1920, 1080, 5280, kAlways,               VEXA_VideoFormat_1920x1080i_2500},
    {1920, 1080, 4400, kIfProgressiveScan,    VEXA_VideoFormat_1920x1080p_2997},
    {1920, 1080, 4400, kIfProgressiveContent, VEXA_VideoFormat_1920x1080psf_2997},
    {1920, 1080, 4400, kAlways,               VEXA_VideoFormat_1920x1080i_2997},
    {1920, 1080, 2640, kAlways,               VEXA_VideoFormat_1920x1080p_5000},
    {1920, 1080, kAny, kAlways,               VEXA_VideoFormat_1920x1080p_5994},
    {2048, 1080, 5500, kIfProgressiveScan,    VEXA_VideoFormat_2048x1080p_2398},
    {2048, 1080, 5500, kAlways,               VEXA_VideoFormat_2048x1080psf_2398},
    {2048, 1080, 5280, kIfProgressiveScan,    VEXA_VideoFormat_2048x1080p_2500},
    {2048, 1080, 5280, kIfProgressiveContent, VEXA_VideoFormat_2048x1080psf_2500},
    {2048, 1080, 5280, kAlways,               VEXA_VideoFormat_2048x1080i_2500},
    {2048, 1080, 4400, kIfProgressiveScan,    VEXA_VideoFormat_2048x1080p_2997},
    {2048, 1080, 4400, kIfProgressiveContent, VEXA_VideoFormat_2048x1080psf_2997},
    {2048, 1080, 4400, kAlways,               VEXA_VideoFormat_2048x1080i_2997},
    {2048, 1080, 2640, kAlways,               VEXA_VideoFormat_2048x1080p_5000},
    {2048, 1080, kAny, kAlways,               VEXA_VideoFormat_2048x1080p_5994},
};
// clang-format on

}  // namespace

// Goes through the table from the top. 1920 by 1080 at 5280 clocks with an interlaced scan and
// progressive content skips the 2500 progressive row and stops at psf_2500; with interlaced
// content it goes one further, to i_2500. Every listed size has a kAny row, so only an unlisted
// size ends as unknown, while an unexpected clock count falls to that row.
VexaVideoFormat VexaXCVWidget::GetVideoFormat(uint16_t activePixels, uint16_t activeLines, uint16_t totalHClocks,
                                              VexaXCVVideoScan scan, VexaXCVVideoContent content) {
  for (const KnownRaster& raster : kKnownRasters) {
    if (raster.pixels != activePixels || raster.lines != activeLines) continue;
    // The row's own count is the value being tested. A caller's total of 0 therefore matches the
    // kAny rows only, not every row.
    if (!vexa::IsOneOf(raster.clocks, kAny, totalHClocks)) continue;
    if (raster.condition == kIfProgressiveScan && scan != VEXA_XCV_VideoScan_Progressive) continue;
    if (raster.condition == kIfProgressiveContent && content != VEXA_XCV_VideoContent_Progressive) continue;
    return raster.format;
  }
  return VEXA_VideoFormat_Unknown;
}

// Stops at the first failure, leaving the settings written before it in place. Extra blanking and
// prefill lines are not part of this and have to be set through their own methods.
QazStatus VexaXCVWidget::SetSourceConfiguration(const VexaVideoConfiguration* configuration,
                                                bool progressiveFromInterlace) {
  return WriteRaster(*this, kSource, configuration, progressiveFromInterlace);
}

// The flag may be null if the caller does not need it; it is true when the raster holds a pair of
// frames.
QazStatus VexaXCVWidget::GetSourceConfiguration(VexaVideoConfiguration* configuration, bool* progressiveFromInterlace) {
  return ReadRaster(*this, kSource, configuration, progressiveFromInterlace);
}

QazStatus VexaXCVWidget::SetSourceVideoFieldDominance(VexaXCVFieldDominance dominance) {
  return WriteChoice(mBank, Source(kFieldDominance), dominance);
}
QazStatus VexaXCVWidget::GetSourceVideoFieldDominance(VexaXCVFieldDominance& dominance) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, Source(kFieldDominance), dominance));
}

// Describes the picture, not how it is scanned; together with the scan it identifies psf.
QazStatus VexaXCVWidget::SetSourceVideoContent(VexaXCVVideoContent content) {
  return WriteChoice(mBank, Source(kProgressiveContent), content);
}
QazStatus VexaXCVWidget::GetSourceVideoContent(VexaXCVVideoContent& content) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, Source(kProgressiveContent), content));
}

QazStatus VexaXCVWidget::SetSourceVideoScan(VexaXCVVideoScan scan) {
  return WriteChoice(mBank, Source(kProgressiveScan), scan);
}
QazStatus VexaXCVWidget::GetSourceVideoScan(VexaXCVVideoScan& scan) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, Source(kProgressiveScan), scan));
}

QazStatus VexaXCVWidget::SetSourceVideoHCadence(uint8_t cadence) { return mBank.Write(Source(kHCadence), cadence); }
QazStatus VexaXCVWidget::GetSourceVideoHCadence(uint8_t& cadence) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kHCadence), cadence));
}

// This count exists for the source raster alone; the destination has no such field.
QazStatus VexaXCVWidget::SetSourceVideoNumLinesExtraBlankingF1(uint8_t lines) {
  return mBank.Write(Source(kExtraBlankingF1), lines);
}
QazStatus VexaXCVWidget::GetSourceVideoNumLinesExtraBlankingF1(uint8_t& lines) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kExtraBlankingF1), lines));
}

QazStatus VexaXCVWidget::SetSourceVideoNumLinesExtraBlankingF2(uint8_t lines) {
  return mBank.Write(Source(kExtraBlankingF2), lines);
}
QazStatus VexaXCVWidget::GetSourceVideoNumLinesExtraBlankingF2(uint8_t& lines) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kExtraBlankingF2), lines));
}

// The unit is internal clocks, although the field is named after pixels. This is the value by
// which GetVideoFormat tells rates of the same size apart.
QazStatus VexaXCVWidget::SetSourceVideoTotalHClocks(uint16_t clocks) {
  return mBank.Write(Source(kHTotalPixels), clocks);
}
QazStatus VexaXCVWidget::GetSourceVideoTotalHClocks(uint16_t& clocks) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kHTotalPixels), clocks));
}

QazStatus VexaXCVWidget::SetSourceVideoActivePixels(uint16_t pixels) {
  return mBank.Write(Source(kHActivePixels), pixels);
}
QazStatus VexaXCVWidget::GetSourceVideoActivePixels(uint16_t& pixels) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kHActivePixels), pixels));
}

QazStatus VexaXCVWidget::SetSourceVideoTotalLines(uint16_t lines) { return mBank.Write(Source(kVTotalLines), lines); }
QazStatus VexaXCVWidget::GetSourceVideoTotalLines(uint16_t& lines) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kVTotalLines), lines));
}

QazStatus VexaXCVWidget::SetSourceVideoActiveLines(uint16_t lines) { return mBank.Write(Source(kVActiveLines), lines); }
QazStatus VexaXCVWidget::GetSourceVideoActiveLines(uint16_t& lines) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kVActiveLines), lines));
}

// The blanking, prefill and field ID setters store the line as given. A caller using them directly
// has to supply the converter's numbering, with the line offset removed and the result wrapped
// into the raster.
QazStatus VexaXCVWidget::SetSourceVideoBlankingStartF1(uint16_t line) { return mBank.Write(Source(kVBLStartF1), line); }
QazStatus VexaXCVWidget::GetSourceVideoBlankingStartF1(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kVBLStartF1), line));
}

QazStatus VexaXCVWidget::SetSourceVideoBlankingStartF2(uint16_t line) { return mBank.Write(Source(kVBLStartF2), line); }
QazStatus VexaXCVWidget::GetSourceVideoBlankingStartF2(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kVBLStartF2), line));
}

QazStatus VexaXCVWidget::SetSourceVideoBlankingEndF1(uint16_t line) { return mBank.Write(Source(kVBLEndF1), line); }
QazStatus VexaXCVWidget::GetSourceVideoBlankingEndF1(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kVBLEndF1), line));
}

// In a raster of one progressive frame, SetSourceConfiguration passes 0xFFFF for all three lines
// of field 2.
QazStatus VexaXCVWidget::SetSourceVideoBlankingEndF2(uint16_t line) { return mBank.Write(Source(kVBLEndF2), line); }
QazStatus VexaXCVWidget::GetSourceVideoBlankingEndF2(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kVBLEndF2), line));
}

QazStatus VexaXCVWidget::SetSourceVideoPrefillLineF1(uint16_t line) { return mBank.Write(Source(kVPrefillF1), line); }
QazStatus VexaXCVWidget::GetSourceVideoPrefillLineF1(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kVPrefillF1), line));
}

QazStatus VexaXCVWidget::SetSourceVideoPrefillLineF2(uint16_t line) { return mBank.Write(Source(kVPrefillF2), line); }
QazStatus VexaXCVWidget::GetSourceVideoPrefillLineF2(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kVPrefillF2), line));
}

QazStatus VexaXCVWidget::SetSourceVideoFieldIDStartLineF1(uint16_t line) {
  return mBank.Write(Source(kFieldIDF1), line);
}
QazStatus VexaXCVWidget::GetSourceVideoFieldIDStartLineF1(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kFieldIDF1), line));
}

QazStatus VexaXCVWidget::SetSourceVideoFieldIDStartLineF2(uint16_t line) {
  return mBank.Write(Source(kFieldIDF2), line);
}
QazStatus VexaXCVWidget::GetSourceVideoFieldIDStartLineF2(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Source(kFieldIDF2), line));
}

// Carries on after a failure, so the other settings still reach the hardware. The status returned
// is the first failure, and later ones are not reported separately.
QazStatus VexaXCVWidget::SetDestinationConfiguration(const VexaVideoConfiguration* configuration,
                                                     bool twoFrameCadence) {
  return WriteRaster(*this, kDestination, configuration, twoFrameCadence);
}

// Unlike the source, this returns plain success when nothing has failed, not the status of the
// scan read.
QazStatus VexaXCVWidget::GetDestinationConfiguration(VexaVideoConfiguration* configuration, bool* twoFrameCadence) {
  return ReadRaster(*this, kDestination, configuration, twoFrameCadence);
}

QazStatus VexaXCVWidget::SetDestinationVideoFieldDominance(VexaXCVFieldDominance dominance) {
  return WriteChoice(mBank, Destination(kFieldDominance), dominance);
}
QazStatus VexaXCVWidget::GetDestinationVideoFieldDominance(VexaXCVFieldDominance& dominance) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, Destination(kFieldDominance), dominance));
}

QazStatus VexaXCVWidget::SetDestinationVideoContent(VexaXCVVideoContent content) {
  return WriteChoice(mBank, Destination(kProgressiveContent), content);
}
QazStatus VexaXCVWidget::GetDestinationVideoContent(VexaXCVVideoContent& content) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, Destination(kProgressiveContent), content));
}

// The two-frame cadence is a scan value of its own. Setting it here does not double the line total
// or move the blanking; only SetDestinationConfiguration does all of that together.
QazStatus VexaXCVWidget::SetDestinationVideoScan(VexaXCVVideoScan scan) {
  return WriteChoice(mBank, Destination(kProgressiveScan), scan);
}
QazStatus VexaXCVWidget::GetDestinationVideoScan(VexaXCVVideoScan& scan) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, Destination(kProgressiveScan), scan));
}

QazStatus VexaXCVWidget::SetDestinationVideoHCadence(uint8_t cadence) {
  return mBank.Write(Destination(kHCadence), cadence);
}
QazStatus VexaXCVWidget::GetDestinationVideoHCadence(uint8_t& cadence) {
  return vexa::SuccessUnlessFailed(mBank.Read(Destination(kHCadence), cadence));
}

QazStatus VexaXCVWidget::SetDestinationVideoTotalHClocks(uint16_t clocks) {
  return mBank.Write(Destination(kHTotalPixels), clocks);
}
QazStatus VexaXCVWidget::GetDestinationVideoTotalHClocks(uint16_t& clocks) {
  return vexa::SuccessUnlessFailed(mBank.Read(Destination(kHTotalPixels), clocks));
}

QazStatus VexaXCVWidget::SetDestinationVideoActivePixels(uint16_t pixels) {
  return mBank.Write(Destination(kHActivePixels), pixels);
}
QazStatus VexaXCVWidget::GetDestinationVideoActivePixels(uint16_t& pixels) {
  return vexa::SuccessUnlessFailed(mBank.Read(Destination(kHActivePixels), pixels));
}

// Counts both frames when the raster holds a pair, whereas the active lines remain those of one
// picture.
QazStatus VexaXCVWidget::SetDestinationVideoTotalLines(uint16_t lines) {
  return mBank.Write(Destination(kVTotalLines), lines);
}
QazStatus VexaXCVWidget::GetDestinationVideoTotalLines(uint16_t& lines) {
  return vexa::SuccessUnlessFailed(mBank.Read(Destination(kVTotalLines), lines));
}

QazStatus VexaXCVWidget::SetDestinationVideoActiveLines(uint16_t lines) {
  return mBank.Write(Destination(kVActiveLines), lines);
}
QazStatus VexaXCVWidget::GetDestinationVideoActiveLines(uint16_t& lines) {
  return vexa::SuccessUnlessFailed(mBank.Read(Destination(kVActiveLines), lines));
}

// For a pair of frames this lies after the second frame's picture, as the two blanking intervals
// are shared out crosswise.
QazStatus VexaXCVWidget::SetDestinationVideoBlankingStartF1(uint16_t line) {
  return mBank.Write(Destination(kVBLStartF1), line);
}
QazStatus VexaXCVWidget::GetDestinationVideoBlankingStartF1(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Destination(kVBLStartF1), line));
}

QazStatus VexaXCVWidget::SetDestinationVideoBlankingStartF2(uint16_t line) {
  return mBank.Write(Destination(kVBLStartF2), line);
}
QazStatus VexaXCVWidget::GetDestinationVideoBlankingStartF2(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Destination(kVBLStartF2), line));
}

QazStatus VexaXCVWidget::SetDestinationVideoBlankingEndF1(uint16_t line) {
  return mBank.Write(Destination(kVBLEndF1), line);
}
QazStatus VexaXCVWidget::GetDestinationVideoBlankingEndF1(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Destination(kVBLEndF1), line));
}

QazStatus VexaXCVWidget::SetDestinationVideoBlankingEndF2(uint16_t line) {
  return mBank.Write(Destination(kVBLEndF2), line);
}
QazStatus VexaXCVWidget::GetDestinationVideoBlankingEndF2(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Destination(kVBLEndF2), line));
}

// Not touched by SetDestinationConfiguration, so a value set earlier remains after the raster is
// changed.
QazStatus VexaXCVWidget::SetDestinationVideoPrefillLineF1(uint16_t line) {
  return mBank.Write(Destination(kVPrefillF1), line);
}
QazStatus VexaXCVWidget::GetDestinationVideoPrefillLineF1(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Destination(kVPrefillF1), line));
}

QazStatus VexaXCVWidget::SetDestinationVideoPrefillLineF2(uint16_t line) {
  return mBank.Write(Destination(kVPrefillF2), line);
}
QazStatus VexaXCVWidget::GetDestinationVideoPrefillLineF2(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Destination(kVPrefillF2), line));
}

QazStatus VexaXCVWidget::SetDestinationVideoFieldIDStartLineF1(uint16_t line) {
  return mBank.Write(Destination(kFieldIDF1), line);
}
QazStatus VexaXCVWidget::GetDestinationVideoFieldIDStartLineF1(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Destination(kFieldIDF1), line));
}

// With a pair of frames this is the first line of the second frame, one frame height after the
// field 1 value.
QazStatus VexaXCVWidget::SetDestinationVideoFieldIDStartLineF2(uint16_t line) {
  return mBank.Write(Destination(kFieldIDF2), line);
}
QazStatus VexaXCVWidget::GetDestinationVideoFieldIDStartLineF2(uint16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.Read(Destination(kFieldIDF2), line));
}
