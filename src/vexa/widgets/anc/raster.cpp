/*
 * Copies a transport's timing into the field-by-field form of the ancillary blocks, with field
 * identifier lines for interlaced rasters only.
 */
#include "vexa/widgets/anc/raster.h"

namespace vexa::anc {
namespace {

constexpr uint32_t kHancFrontPorchSD = 4;
constexpr uint32_t kHancFrontPorchHD = 8;

}  // namespace

Raster::Raster(const VexaSDITransport& transport)
    : progressive(transport.IsProgressive()),
      hancFrontPorch(transport.IsVideoPixelRateSD() ? kHancFrontPorchSD : kHancFrontPorchHD),
      payloadLines(sdi::PayloadLinesOf(transport)),
      payloadInChroma(transport.IsTransport3Ga()) {
  // The getters' statuses are not looked at: a value that one leaves unset keeps its default, and
  // with `totalLines` at 0 HasStandard() is false.
  transport.GetVideoHeight(totalLines);
  transport.GetActiveWidth(activeWidth);
  transport.GetVideoWidth(totalWidth);
  transport.GetField1ActiveLineStart(field1.firstActive);
  transport.GetField1ActiveLineEnd(field1.lastActive);
  transport.GetField2ActiveLineStart(field2.firstActive);
  transport.GetField2ActiveLineEnd(field2.lastActive);

  // A transport names each blanking after the field that follows it, the blocks after the field that precedes it.
  transport.GetField1BlankLineStart(field2.blankingAfter);
  // Both fields share the one blanking here, and the field starts and identifier lines keep their
  // default of 1.
  if (progressive) {
    field1.blankingAfter = field2.blankingAfter;
    return;
  }
  transport.GetField2BlankLineStart(field1.blankingAfter);

  transport.GetFIDTransitionLineLow(field1.first);
  transport.GetFIDTransitionLineHigh(field2.first);
  fidHigh = field2.first - 1;
  fidLow = transport.OffsetLine(field1.first, -1);
}

}  // namespace vexa::anc
