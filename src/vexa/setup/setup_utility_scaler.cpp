/*
 * Routes pictures through a card in an expansion slot, either on the way to the outputs or behind
 * the inputs. In playout, converters to RGB sit before the card and converters from RGB behind it,
 * and a side that is RGB already does without its set. For input, only the feeding of the card is
 * set up. Channel numbers index converters, sources and outputs alike, so a card that returns only
 * some channels can leave the others as they were.
 */
#include "vexa/common/status.h"
#include "vexa/setup/recipe_helpers.h"
#include "vexa/setup/setup_utility.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/management/expansion_slot_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"

namespace vexa {

using namespace setup;

namespace {

/// The channels on which a card's results come back.
struct CardOutputs {
  uint32_t firstChannel;
  Sources sources;
};

// The second card returns channels 2 and 3 only. Its Unused entries keep each source at the index
// of its channel, and loops that start at firstChannel never select them.
constexpr CardOutputs kCards[] = {
    {0,
     {VEXA_VideoSource_ExpansionCard1A, VEXA_VideoSource_ExpansionCard1B, VEXA_VideoSource_ExpansionCard1C,
      VEXA_VideoSource_ExpansionCard1D}},
    {2,
     {VEXA_VideoSource_Unused, VEXA_VideoSource_Unused, VEXA_VideoSource_ExpansionCard2A,
      VEXA_VideoSource_ExpansionCard2B}},
};

void FeedCard(VexaExpansionSlotWidget& slot, const Sources& sources) {
  slot.SetBusAVideoSource(sources[0]);
  slot.SetBusBVideoSource(sources[1]);
  slot.SetBusCVideoSource(sources[2]);
  slot.SetBusDVideoSource(sources[3]);
}

void FeedConverters(std::span<VexaCSCWidget* const> converters, const Sources& sources, uint32_t firstChannel = 0) {
  // An empty span does nothing, so callers need not test whether converters are in use.
  for (size_t channel = firstChannel; channel < converters.size(); ++channel) {
    converters[channel]->SetCSC_InputSelect(sources[channel]);
  }
}

}  // namespace

// The card works in RGB, so each YUV side of it gets four converters.
QazStatus SetupUtility::RoutePlayoutThroughScaler(const VexaVideoConfiguration* output,
                                                  const VexaVideoConfiguration* playout, uint32_t slot) {
  VEXA_TRY(Require(output, playout));
  // Checked before slot indexes expansionSlots and kCards. With two cards, slot 2 is already out
  // of range.
  if (slot >= std::size(kCards)) return QAZ_STATUS_RANGE;
  const bool rgbPlayout = IsRgb(*playout);
  const bool rgbOutput = IsRgb(*output);
  // With YUV output the output converters are busy behind the card, so the input converters have
  // to work before it. With RGB output both sets are free, and the traits of the board choose.
  const uint32_t firstBefore = rgbOutput ? mTraits.convertersBeforeScaler : kFirstInputConverter;
  const auto before = Some(mWidgets.converters, rgbPlayout ? 0 : kQuad, firstBefore);
  const auto behind = Some(mWidgets.converters, rgbOutput ? 0 : kQuad, kFirstOutputConverter);
  VEXA_TRY(Require(mWidgets.expansionSlots[slot], before, behind, mWidgets.dualLinkOutputs));
  VexaExpansionSlotWidget& slotWidget = *mWidgets.expansionSlots[slot];
  const CardOutputs& card = kCards[slot];
  VexaVideoConfiguration played = *playout;

  if (rgbOutput) {
    if (!rgbPlayout) {
      FeedConverters(before, kPlayBuffers);
      for (VexaCSCWidget* converter : before) Convert(*converter, played);
      FeedCard(slotWidget, firstBefore == kFirstInputConverter ? kInputConverters : kOutputConverters);
    }
    for (uint32_t channel = card.firstChannel; channel < kQuad; ++channel) {
      mWidgets.dualLinkOutputs[channel]->SetVideoSource(card.sources[channel]);
    }
    return QAZ_STATUS_SUCCESS;
  }

  FeedConverters(before, kPlayBuffers);
  FeedCard(slotWidget, rgbPlayout ? kPlayBuffers : kInputConverters);
  FeedConverters(behind, card.sources, card.firstChannel);
  if (rgbPlayout) return QAZ_STATUS_SUCCESS;  // The output path already converts from RGB.

  // The converters behind the card must be told what they receive: the output picture, but in RGB
  // 4:4:4, as the card delivers it.
  VexaVideoConfiguration scaled = *output;
  scaled.SetVideoColorSpace(VEXA_VideoColorSpace_RGB);
  scaled.SetVideoSampling(VEXA_VideoSampling_444);
  if (mTraits.smpteRgb) scaled.SetVideoColorRange(VEXA_VideoColorRange_SMPTE);
  for (uint32_t channel = card.firstChannel; channel < kQuad; ++channel) {
    Convert(*behind[channel], scaled);
    mWidgets.dualLinkOutputs[channel]->SetVideoSource(kOutputConverters[channel]);
  }
  for (VexaCSCWidget* converter : before) Convert(*converter, played);
  return QAZ_STATUS_SUCCESS;
}

QazStatus SetupUtility::insertScalerInInputPath(VexaVideoConfiguration* input, VexaVideoConfiguration* /*capture*/,
                                                uint32_t slot) {
  VEXA_TRY(Require(input));
  if (slot >= std::size(kCards)) return QAZ_STATUS_RANGE;
  const bool rgb = IsRgb(*input);
  const auto converters = Some(mWidgets.converters, rgb ? 0 : kQuad, kFirstInputConverter);
  VEXA_TRY(Require(mWidgets.expansionSlots[slot], converters));

  FeedCard(*mWidgets.expansionSlots[slot], rgb ? kDualLinkInputs : kInputConverters);
  // A copy, so that setting up the converters cannot change the caller's input.
  VexaVideoConfiguration picture = *input;
  for (VexaCSCWidget* converter : converters) Convert(*converter, picture);
  FeedConverters(converters, kDualLinkInputs);
  return QAZ_STATUS_SUCCESS;
}

}  // namespace vexa
