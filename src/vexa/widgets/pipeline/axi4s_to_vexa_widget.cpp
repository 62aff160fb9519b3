/*
 * Drives the bridge from an AXI4-Stream to video: the stream's format, the sync generator's
 * timing, the fill colours and the alignment state. Most methods move one value to or from one
 * register field. SetVideoFormat builds on them: it takes a raster for the format, adds sync
 * pulses from GetHVSyncValues and writes the timing setter by setter. GetVideoFormat goes the
 * other way and recognizes a format from four values read back. Sync pulses come from a table
 * where it has the format and are otherwise estimated from the raster.
 */
#include "vexa/widgets/pipeline/axi4s_to_vexa_widget.h"

#include "vexa/common/table.h"
#include "vexa/widgets/limited_write.h"
#include "vexa/widgets/pipeline/axi4s_registers.h"
#include "vexa/widgets/pipeline/listed_field.h"
#include "vexa/widgets/pipeline/sync_gen_raster.h"

using namespace vexa::axi4s;
using namespace vexa::axi4s::input;

namespace {

// Where the sync pulses start and end: clocks within a line for the horizontal one, lines within a
// frame for the vertical ones.
struct SyncPulses {
  vexa::sync_gen::Span line;
  vexa::sync_gen::Span field1;
  // Zero at both ends for the table's progressive formats, which have one vertical pulse in a
  // frame.
  vexa::sync_gen::Span field2;
};

struct SyncRow {
  VexaVideoFormat format;
  SyncPulses pulses;
};

// clang-format off
constexpr SyncRow kSyncPulses[] = {
    {VEXA_VideoFormat_720x486i_2997,     {{ 739,  801}, {4,  7}, {266, 269}}},
    {VEXA_VideoFormat_720x486p_5994,     {{ 736,  798}, {7, 14}, {  0,   0}}},
    {VEXA_VideoFormat_720x576i_2500,     {{ 732,  795}, {1,  4}, {313, 317}}},
    {VEXA_VideoFormat_720x576p_5000,     {{ 732,  796}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1280x720p_2398,    {{3040, 3080}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1280x720p_2400,    {{3040, 3080}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1280x720p_2997,    {{3040, 3080}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1280x720p_3000,    {{3040, 3080}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1280x720p_2500,    {{3700, 3740}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1280x720p_5000,    {{1720, 1760}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1280x720p_5994,    {{1390, 1430}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1280x720p_6000,    {{1390, 1430}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1920x1080i_2500,   {{2448, 2492}, {1,  6}, {563, 569}}},
    {VEXA_VideoFormat_1920x1080psf_2500, {{2448, 2492}, {1,  6}, {563, 569}}},
    {VEXA_VideoFormat_2048x1080i_2500,   {{2448, 2492}, {1,  6}, {563, 569}}},
    {VEXA_VideoFormat_2048x1080psf_2500, {{2448, 2492}, {1,  6}, {563, 569}}},
    {VEXA_VideoFormat_1920x1080i_2997,   {{2008, 2052}, {1,  6}, {563, 569}}},
    {VEXA_VideoFormat_1920x1080i_3000,   {{2008, 2052}, {1,  6}, {563, 569}}},
    {VEXA_VideoFormat_1920x1080psf_2997, {{2008, 2052}, {1,  6}, {563, 569}}},
    {VEXA_VideoFormat_1920x1080psf_3000, {{2008, 2052}, {1,  6}, {563, 569}}},
    {VEXA_VideoFormat_1920x1080psf_2398, {{2558, 2602}, {1,  6}, {563, 569}}},
    {VEXA_VideoFormat_1920x1080psf_2400, {{2558, 2602}, {1,  6}, {563, 569}}},
    {VEXA_VideoFormat_2048x1080i_2997,   {{2102, 2146}, {1,  6}, {563, 569}}},
    {VEXA_VideoFormat_2048x1080i_3000,   {{2102, 2146}, {1,  6}, {563, 569}}},
    {VEXA_VideoFormat_2048x1080psf_2997, {{2102, 2146}, {1,  6}, {563, 569}}},
    {VEXA_VideoFormat_2048x1080psf_3000, {{2102, 2146}, {1,  6}, {563, 569}}},
    {VEXA_VideoFormat_1920x1080p_2398,   {{2558, 2602}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1920x1080p_2400,   {{2558, 2602}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1920x1080p_4795,   {{2558, 2602}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1920x1080p_4800,   {{2558, 2602}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_2048x1080p_2398,   {{2558, 2602}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_2048x1080p_2400,   {{2558, 2602}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_2048x1080p_4795,   {{2558, 2602}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_2048x1080p_4800,   {{2558, 2602}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1920x1080p_2500,   {{2448, 2492}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1920x1080p_5000,   {{2448, 2492}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_2048x1080p_2500,   {{2448, 2492}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_2048x1080p_5000,   {{2448, 2492}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1920x1080p_2997,   {{2008, 2052}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1920x1080p_3000,   {{2008, 2052}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1920x1080p_5994,   {{2008, 2052}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_1920x1080p_6000,   {{2008, 2052}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_2048x1080p_2997,   {{2102, 2146}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_2048x1080p_3000,   {{2102, 2146}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_2048x1080p_5994,   {{2102, 2146}, {1,  6}, {  0,   0}}},
    {VEXA_VideoFormat_2048x1080p_6000,   {{2102, 2146}, {1,  6}, {  0,   0}}},
};
// clang-format on

// Pulses of the shape of the 1080-line formats', placed by the format's own raster.
SyncPulses EstimateSyncPulses(VexaVideoFormat format) {
  // Clocks from the start of blanking to the pulse. The table's own distances vary, such as 2008 -
  // 1920 = 88 and 2102 - 2048 = 54, so this fixed one gives a plausible position, not an exact
  // one.
  constexpr uint32_t kFrontPorch = 100;
  // The width of the 1080-line rows, as in 2052 - 2008. The 720-line rows have 40.
  constexpr uint32_t kPulseSamples = 44;
  constexpr uint32_t kPulseLines = 5;

  const vexa::sync_gen::Raster raster = vexa::sync_gen::RasterOf(format);
  // Blanking starts where the active samples end, so a line of 3840 active samples gives a pulse
  // from 3940 to 3984.
  const uint32_t start = raster.lineBlanking.start + kFrontPorch;
  const vexa::sync_gen::Span line{start, start + kPulseSamples};
  // The names follow the span's order: high is its start, the line where the field ID rises, and
  // low is its end, where it falls.
  const auto [high, low] = raster.fieldId;
  if (raster.progressive || low == 0 || high == 0) return {line, {1, 1 + kPulseLines}, {}};
  // The second pulse starts one line before the field ID rises and so spans six lines. With high
  // 564 and low 1 this gives 1 to 6 and 563 to 569, the same as the table's interlaced 1080-line
  // rows.
  return {line, {low, low + kPulseLines}, {high - 1, high + kPulseLines}};
}

}  // namespace

// This is the input side's converter, with register 2 and transport bit 4. The base class keeps a
// reference, which holds because the constant lives as long as the program.
VexaAxi4sToVexaWidget::VexaAxi4sToVexaWidget() : Axi4sBridge(k420) {}

// The registers are bound only after the base class has been initialized, and the accessors below
// need that binding.
QazStatus VexaAxi4sToVexaWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_Axi4sToVexaWidget);
}

// Invalid and values without a name in the field's list are refused. The three setters of this
// kind here share that rule, and their getters give Invalid after a failed read.
QazStatus VexaAxi4sToVexaWidget::SetPixelFormat(VexaAxi4sToVexaPixelFormat format) {
  return WriteListed(mBank, kPixelFormat, format, VEXA_Axi4sToVexaPixelFormat_Invalid);
}

QazStatus VexaAxi4sToVexaWidget::GetPixelFormat(VexaAxi4sToVexaPixelFormat& format) {
  return ReadListed(mBank, kPixelFormat, format, VEXA_Axi4sToVexaPixelFormat_Invalid);
}

QazStatus VexaAxi4sToVexaWidget::SetBitDepth(VexaAxi4sToVexaBitDepth depth) {
  return WriteListed(mBank, kBitDepth, depth, VEXA_Axi4sToVexaBitDepth_Invalid);
}

QazStatus VexaAxi4sToVexaWidget::GetBitDepth(VexaAxi4sToVexaBitDepth& depth) {
  return ReadListed(mBank, kBitDepth, depth, VEXA_Axi4sToVexaBitDepth_Invalid);
}

QazStatus VexaAxi4sToVexaWidget::SetVideoFill(VexaAxi4sToVexaVideoFill fill) {
  return WriteListed(mBank, kVideoFill, fill, VEXA_Axi4sToVexaVideoFill_Invalid);
}

QazStatus VexaAxi4sToVexaWidget::GetVideoFill(VexaAxi4sToVexaVideoFill& fill) {
  return ReadListed(mBank, kVideoFill, fill, VEXA_Axi4sToVexaVideoFill_Invalid);
}

// This flag belongs to the input side alone, so it is not in the base class, but it is read
// through Straight like the shared ones.
QazStatus VexaAxi4sToVexaWidget::GetAxiVideoUnlockedError(bool& error) {
  return mBank.Straight().Read(kUnlocked, error);
}

// The timing setters go through WriteLimited, which is given the field along with the value, since
// their arguments can be wider than the field.
QazStatus VexaAxi4sToVexaWidget::SetSyncGenHCadence(uint8_t cadence) {
  return WriteLimited(mBank, kHorizontal.cadence, cadence);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenHCadence(uint8_t& cadence) {
  return mBank.Read(kHorizontal.cadence, cadence);
}

// SetVideoFormat writes neither this phase nor the vertical one, so a phase set here outlasts a
// change of format.
QazStatus VexaAxi4sToVexaWidget::SetSyncGenHPhase(uint32_t clocks) {
  return WriteLimited(mBank, kHorizontal.phase, clocks);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenHPhase(uint32_t& clocks) { return mBank.Read(kHorizontal.phase, clocks); }

// Part of what GetVideoFormat recognizes a format by, so a total set by hand can change its
// answer.
QazStatus VexaAxi4sToVexaWidget::SetSyncGenHTotal(uint32_t clocks) {
  return WriteLimited(mBank, kHorizontal.total, clocks);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenHTotal(uint32_t& clocks) { return mBank.Read(kHorizontal.total, clocks); }

QazStatus VexaAxi4sToVexaWidget::SetSyncGenHBlanking1Start(uint32_t clock) {
  return WriteLimited(mBank, kHBlanking1.start, clock);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenHBlanking1Start(uint32_t& clock) {
  return mBank.Read(kHBlanking1.start, clock);
}

QazStatus VexaAxi4sToVexaWidget::SetSyncGenHBlanking1End(uint32_t clock) {
  return WriteLimited(mBank, kHBlanking1.end, clock);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenHBlanking1End(uint32_t& clock) { return mBank.Read(kHBlanking1.end, clock); }

// Also read by GetVideoFormat, which takes it for the active width. The start of the first
// blanking interval plays no part there.
QazStatus VexaAxi4sToVexaWidget::SetSyncGenHBlanking2Start(uint32_t clock) {
  return WriteLimited(mBank, kHBlanking2.start, clock);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenHBlanking2Start(uint32_t& clock) {
  return mBank.Read(kHBlanking2.start, clock);
}

QazStatus VexaAxi4sToVexaWidget::SetSyncGenHBlanking2End(uint32_t clock) {
  return WriteLimited(mBank, kHBlanking2.end, clock);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenHBlanking2End(uint32_t& clock) { return mBank.Read(kHBlanking2.end, clock); }

QazStatus VexaAxi4sToVexaWidget::SetSyncGenHSyncStart(uint32_t clock) {
  return WriteLimited(mBank, kHSync.start, clock);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenHSyncStart(uint32_t& clock) { return mBank.Read(kHSync.start, clock); }
QazStatus VexaAxi4sToVexaWidget::SetSyncGenHSyncEnd(uint32_t clock) { return WriteLimited(mBank, kHSync.end, clock); }
QazStatus VexaAxi4sToVexaWidget::GetSyncGenHSyncEnd(uint32_t& clock) { return mBank.Read(kHSync.end, clock); }

// The transport of the sync generator, in the vertical mode register. The 4:2:0 converter has its
// own transport bit, which this does not touch.
QazStatus VexaAxi4sToVexaWidget::SetSyncGenVideoTransport(VexaAxi4sToVexaVideoTransport transport) {
  return WriteListed(mBank, kVertical.transport, transport, VEXA_Axi4sToVexaVideoTransport_Invalid);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVideoTransport(VexaAxi4sToVexaVideoTransport& transport) {
  return ReadListed(mBank, kVertical.transport, transport, VEXA_Axi4sToVexaVideoTransport_Invalid);
}

QazStatus VexaAxi4sToVexaWidget::SetSyncGenVPhase(uint32_t lines) {
  return WriteLimited(mBank, kVertical.phase, lines);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVPhase(uint32_t& lines) { return mBank.Read(kVertical.phase, lines); }

QazStatus VexaAxi4sToVexaWidget::SetSyncGenVTotal(uint32_t lines) {
  return WriteLimited(mBank, kVertical.total, lines);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVTotal(uint32_t& lines) { return mBank.Read(kVertical.total, lines); }

// There are two vertical blanking intervals for each of two fields. SetVideoFormat gives both
// intervals of a field the same lines, and these setters allow them to differ.
QazStatus VexaAxi4sToVexaWidget::SetSyncGenVBlanking1Field1Start(uint32_t line) {
  return WriteLimited(mBank, kVBlanking1F1.start, line);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVBlanking1Field1Start(uint32_t& line) {
  return mBank.Read(kVBlanking1F1.start, line);
}

QazStatus VexaAxi4sToVexaWidget::SetSyncGenVBlanking1Field1End(uint32_t line) {
  return WriteLimited(mBank, kVBlanking1F1.end, line);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVBlanking1Field1End(uint32_t& line) {
  return mBank.Read(kVBlanking1F1.end, line);
}

QazStatus VexaAxi4sToVexaWidget::SetSyncGenVBlanking1Field2Start(uint32_t line) {
  return WriteLimited(mBank, kVBlanking1F2.start, line);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVBlanking1Field2Start(uint32_t& line) {
  return mBank.Read(kVBlanking1F2.start, line);
}

QazStatus VexaAxi4sToVexaWidget::SetSyncGenVBlanking1Field2End(uint32_t line) {
  return WriteLimited(mBank, kVBlanking1F2.end, line);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVBlanking1Field2End(uint32_t& line) {
  return mBank.Read(kVBlanking1F2.end, line);
}

QazStatus VexaAxi4sToVexaWidget::SetSyncGenVBlanking2Field1Start(uint32_t line) {
  return WriteLimited(mBank, kVBlanking2F1.start, line);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVBlanking2Field1Start(uint32_t& line) {
  return mBank.Read(kVBlanking2F1.start, line);
}

QazStatus VexaAxi4sToVexaWidget::SetSyncGenVBlanking2Field1End(uint32_t line) {
  return WriteLimited(mBank, kVBlanking2F1.end, line);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVBlanking2Field1End(uint32_t& line) {
  return mBank.Read(kVBlanking2F1.end, line);
}

QazStatus VexaAxi4sToVexaWidget::SetSyncGenVBlanking2Field2Start(uint32_t line) {
  return WriteLimited(mBank, kVBlanking2F2.start, line);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVBlanking2Field2Start(uint32_t& line) {
  return mBank.Read(kVBlanking2F2.start, line);
}

QazStatus VexaAxi4sToVexaWidget::SetSyncGenVBlanking2Field2End(uint32_t line) {
  return WriteLimited(mBank, kVBlanking2F2.end, line);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVBlanking2Field2End(uint32_t& line) {
  return mBank.Read(kVBlanking2F2.end, line);
}

QazStatus VexaAxi4sToVexaWidget::SetSyncGenVSyncField1Start(uint32_t line) {
  return WriteLimited(mBank, kVSyncF1.start, line);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVSyncField1Start(uint32_t& line) { return mBank.Read(kVSyncF1.start, line); }

QazStatus VexaAxi4sToVexaWidget::SetSyncGenVSyncField1End(uint32_t line) {
  return WriteLimited(mBank, kVSyncF1.end, line);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVSyncField1End(uint32_t& line) { return mBank.Read(kVSyncF1.end, line); }

QazStatus VexaAxi4sToVexaWidget::SetSyncGenVSyncField2Start(uint32_t line) {
  return WriteLimited(mBank, kVSyncF2.start, line);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVSyncField2Start(uint32_t& line) { return mBank.Read(kVSyncF2.start, line); }

QazStatus VexaAxi4sToVexaWidget::SetSyncGenVSyncField2End(uint32_t line) {
  return WriteLimited(mBank, kVSyncF2.end, line);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenVSyncField2End(uint32_t& line) { return mBank.Read(kVSyncF2.end, line); }

// The start is where the field ID rises and the end where it falls. In an interlaced raster the
// end can be the smaller number, as the signal runs on over the end of the frame.
QazStatus VexaAxi4sToVexaWidget::SetSyncGenFieldIDStart(uint32_t line) {
  return WriteLimited(mBank, kFieldId.start, line);
}

QazStatus VexaAxi4sToVexaWidget::GetSyncGenFieldIDStart(uint32_t& line) { return mBank.Read(kFieldId.start, line); }

QazStatus VexaAxi4sToVexaWidget::SetSyncGenFieldIDEnd(uint32_t line) { return WriteLimited(mBank, kFieldId.end, line); }

QazStatus VexaAxi4sToVexaWidget::GetSyncGenFieldIDEnd(uint32_t& line) { return mBank.Read(kFieldId.end, line); }
// A plain Write is enough for the fill values, because a uint16_t cannot exceed the 16 bits of its
// field. The blanking and active values of a channel share one register.
QazStatus VexaAxi4sToVexaWidget::SetBlankingVideoCh1(uint16_t value) { return mBank.Write(kMatte1.blanking, value); }
QazStatus VexaAxi4sToVexaWidget::GetBlankingVideoCh1(uint16_t& value) { return mBank.Read(kMatte1.blanking, value); }
QazStatus VexaAxi4sToVexaWidget::SetBlankingVideoCh2(uint16_t value) { return mBank.Write(kMatte2.blanking, value); }
QazStatus VexaAxi4sToVexaWidget::GetBlankingVideoCh2(uint16_t& value) { return mBank.Read(kMatte2.blanking, value); }
QazStatus VexaAxi4sToVexaWidget::SetBlankingVideoCh3(uint16_t value) { return mBank.Write(kMatte3.blanking, value); }
QazStatus VexaAxi4sToVexaWidget::GetBlankingVideoCh3(uint16_t& value) { return mBank.Read(kMatte3.blanking, value); }
QazStatus VexaAxi4sToVexaWidget::SetBlankingVideoCh4(uint16_t value) { return mBank.Write(kMatte4.blanking, value); }
QazStatus VexaAxi4sToVexaWidget::GetBlankingVideoCh4(uint16_t& value) { return mBank.Read(kMatte4.blanking, value); }
QazStatus VexaAxi4sToVexaWidget::SetFillVideoCh1(uint16_t value) { return mBank.Write(kMatte1.active, value); }
QazStatus VexaAxi4sToVexaWidget::GetFillVideoCh1(uint16_t& value) { return mBank.Read(kMatte1.active, value); }
QazStatus VexaAxi4sToVexaWidget::SetFillVideoCh2(uint16_t value) { return mBank.Write(kMatte2.active, value); }
QazStatus VexaAxi4sToVexaWidget::GetFillVideoCh2(uint16_t& value) { return mBank.Read(kMatte2.active, value); }
QazStatus VexaAxi4sToVexaWidget::SetFillVideoCh3(uint16_t value) { return mBank.Write(kMatte3.active, value); }
QazStatus VexaAxi4sToVexaWidget::GetFillVideoCh3(uint16_t& value) { return mBank.Read(kMatte3.active, value); }
QazStatus VexaAxi4sToVexaWidget::SetFillVideoCh4(uint16_t value) { return mBank.Write(kMatte4.active, value); }
QazStatus VexaAxi4sToVexaWidget::GetFillVideoCh4(uint16_t& value) { return mBank.Read(kMatte4.active, value); }

// Writes the timing one field at a time and stops at the first failure. Nothing is rolled back, so
// after a failure the generator holds a mix of old and new timing until a later call gets through.
QazStatus VexaAxi4sToVexaWidget::SetVideoFormat(VexaVideoFormat format) {
  const vexa::sync_gen::Raster raster = vexa::sync_gen::RasterOf(format);
  VEXA_TRY(SetSyncGenHTotal(raster.totalClocks));
  VEXA_TRY(SetSyncGenHCadence(raster.cadence));
  VEXA_TRY(SetSyncGenHBlanking1Start(raster.lineBlanking.start));
  VEXA_TRY(SetSyncGenHBlanking1End(raster.lineBlanking.end));
  // The second interval repeats the first. It must be written as well, since GetVideoFormat takes
  // the active width from its start.
  VEXA_TRY(SetSyncGenHBlanking2Start(raster.lineBlanking.start));
  VEXA_TRY(SetSyncGenHBlanking2End(raster.lineBlanking.end));

  SyncPulses sync;
  // Asked for after the horizontal totals and blanking have been written, so a failure here leaves
  // those already changed.
  VEXA_TRY(GetHVSyncValues(format, sync.line.start, sync.line.end, sync.field1.start, sync.field1.end,
                           sync.field2.start, sync.field2.end));
  VEXA_TRY(SetSyncGenHSyncStart(sync.line.start));
  VEXA_TRY(SetSyncGenHSyncEnd(sync.line.end));

  // GetVideoFormat reads this bit back to tell a progressive format from an interlaced one with
  // the same totals.
  VEXA_TRY(SetSyncGenVideoTransport(raster.progressive ? VEXA_Axi4sToVexaVideoTransport_Progressive
                                                       : VEXA_Axi4sToVexaVideoTransport_Interlace));
  VEXA_TRY(SetSyncGenVTotal(raster.totalLines));
  VEXA_TRY(SetSyncGenVBlanking1Field1Start(raster.field1Blanking.start));
  VEXA_TRY(SetSyncGenVBlanking1Field1End(raster.field1Blanking.end));
  VEXA_TRY(SetSyncGenVBlanking1Field2Start(raster.field2Blanking.start));
  VEXA_TRY(SetSyncGenVBlanking1Field2End(raster.field2Blanking.end));
  // Same lines as the first interval, as with horizontal blanking.
  VEXA_TRY(SetSyncGenVBlanking2Field1Start(raster.field1Blanking.start));
  VEXA_TRY(SetSyncGenVBlanking2Field1End(raster.field1Blanking.end));
  VEXA_TRY(SetSyncGenVBlanking2Field2Start(raster.field2Blanking.start));
  VEXA_TRY(SetSyncGenVBlanking2Field2End(raster.field2Blanking.end));
  VEXA_TRY(SetSyncGenVSyncField1Start(sync.field1.start));
  VEXA_TRY(SetSyncGenVSyncField1End(sync.field1.end));
  // Written for progressive formats too: their zeros clear the field 2 pulse that an earlier
  // interlaced format may have left.
  VEXA_TRY(SetSyncGenVSyncField2Start(sync.field2.start));
  VEXA_TRY(SetSyncGenVSyncField2End(sync.field2.end));
  VEXA_TRY(SetSyncGenFieldIDStart(raster.fieldId.start));
  // The last status is reduced to plain success unless it is a failure, so a caller does not see
  // other non-failing codes from this write.
  return vexa::SuccessUnlessFailed(SetSyncGenFieldIDEnd(raster.fieldId.end));
}

// Sets Unknown before the first read, so a caller never keeps a stale format after a failure.
QazStatus VexaAxi4sToVexaWidget::GetVideoFormat(VexaVideoFormat& format) {
  format = VEXA_VideoFormat_Unknown;
  uint32_t clocks = 0;
  uint32_t activeWidth = 0;
  uint32_t lines = 0;
  VexaAxi4sToVexaVideoTransport transport = {};
  VEXA_TRY(GetSyncGenHTotal(clocks));
  // Blanking begins at the first clock after the active samples, counted from 0, so a start of
  // 1920 means 1920 active samples. This holds for timing written by SetVideoFormat.
  VEXA_TRY(GetSyncGenHBlanking2Start(activeWidth));
  VEXA_TRY(GetSyncGenVTotal(lines));
  // Kept rather than dropped after the check, so that the caller gets this last read's own status.
  const QazStatus status = GetSyncGenVideoTransport(transport);
  if (QazFailed(status)) return status;
  // Only the totals, the width and the scan are compared, so formats that agree in all four come
  // out as one. A transport other than Progressive counts as interlaced.
  format =
      vexa::sync_gen::FormatOf(clocks, activeWidth, lines, transport == VEXA_Axi4sToVexaVideoTransport_Progressive);
  return status;
}

// Gives the state bits undivided, and the caller picks them apart by the fields of the state
// register.
QazStatus VexaAxi4sToVexaWidget::GetModuleState(uint32_t& state) { return mBank.Straight().Read(kAllStates, state); }

// Works from the format alone and does not touch the device. It reports success for estimated
// values as well, so the status does not tell whether the table had the format.
QazStatus VexaAxi4sToVexaWidget::GetHVSyncValues(VexaVideoFormat format, uint32_t& hStart, uint32_t& hEnd,
                                                 uint32_t& field1Start, uint32_t& field1End, uint32_t& field2Start,
                                                 uint32_t& field2End) {
  // A null row means that the table lacks the format, as it does for pictures wider than 2048, and
  // the estimate takes over. For 1920x1080i at 29.97 the row gives 2008 to 2052, 1 to 6 and 563 to
  // 569.
  const SyncRow* row = vexa::FindRow(kSyncPulses, &SyncRow::format, format);
  const SyncPulses sync = row != nullptr ? row->pulses : EstimateSyncPulses(format);
  hStart = sync.line.start;
  hEnd = sync.line.end;
  field1Start = sync.field1.start;
  field1End = sync.field1.end;
  field2Start = sync.field2.start;
  field2End = sync.field2.end;
  return QAZ_STATUS_SUCCESS;
}

// Describes the registers in rising order, from the mode at 0 to the debug status at 22. A field
// added to the register constants shows up in the index only once it is listed here too.
QazStatus VexaAxi4sToVexaWidget::BuildRegisterIndex() {
  // Listed by rising bit, so the input side's own fill and unlocked bits stand between the shared
  // ones.
  Describe(kMode, {kPixelFormat, kBitDepth, kVideoFill, kReset, kBadFormat, kFifoOverflow, kUnlocked, kFifoUnderflow});
  Describe(k420.reg, {k420.enable, k420.transport, k420.interpolator, k420.bypass, k420.present});
  Describe(kHorizontal.mode, {kHorizontal.cadence});
  Describe(kHorizontal.count, {kHorizontal.phase, kHorizontal.total});
  // Registers 5 to 7. The intervals have the same layout, so one loop body serves all three.
  for (const Interval& interval : {kHBlanking1, kHBlanking2, kHSync}) {
    Describe(interval.reg, {interval.end, interval.start});
  }
  Describe(kVertical.mode, {kVertical.transport});
  Describe(kVertical.count, {kVertical.phase, kVertical.total});
  // Registers 10 to 16. The field ID has a start and an end like the blanking and sync intervals
  // and needs no case of its own.
  for (const Interval& interval :
       {kVBlanking1F1, kVBlanking1F2, kVBlanking2F1, kVBlanking2F2, kVSyncF1, kVSyncF2, kFieldId}) {
    Describe(interval.reg, {interval.end, interval.start});
  }
  // Registers 17 to 20, one for each channel.
  for (const Matte& matte : {kMatte1, kMatte2, kMatte3, kMatte4}) Describe(matte.reg, {matte.active, matte.blanking});
  // The combined field is listed beside its parts, so the same bits appear under more than one
  // name.
  Describe(kState,
           {kAllStates, kIdle, kCoarseAlignment, kFineAlignment, kFineAlignActive, kFineAlignLocked, kLostAlignment});
  Describe(kDebug.reg, {kDebug.frameCount, kDebug.ready, kDebug.valid});
  return QAZ_STATUS_SUCCESS;
}
