/*
 * Brings up the Aurora links between the main board and the scaler cards. initAurora takes the
 * slots in order and initAuroraSlot passes over an empty one; for a fitted card initAuroraIF reads
 * the status at three ends, the slot and the card's left and top scalers, and resets all three
 * until they agree that the link is up. The scalers must have been loaded before.
 */
#include "qaz/time.h"
#include "vexa/boards/board_reports.h"
#include "vexa/boards/tamsel_device.h"
#include "vexa/boards/tamsel_layout.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/format.h"
#include "vexa/common/status.h"
#include "vexa/widgets/management/expansion_slot_widget.h"
#include "vexa/widgets/scaling/scaler_1d_ct.h"
#include "vexa/widgets/scaling/scaler_4k_widget.h"

namespace {

constexpr auto kUnit = VEXA_DebugUnit_Device;
using vexa::tamsel::kReportSource;

constexpr uint32_t kScalerLinkUp = 0x03F3F111;
constexpr uint32_t kSlotLinkUp = 0x13F3F111;  // The same, and a card in the slot.

constexpr uint32_t kGoodReadingsNeeded = 2;
constexpr uint32_t kMostResets = 10;
constexpr uint32_t kResetStepMs = 100;
constexpr uint32_t kSettleMs = 1000;

/// 0 if it cannot be read.
uint32_t LinkStatus(auto& end) {
  uint32_t word = 0;
  // 0 equals neither of the link-up words, so an end that cannot be read counts as down.
  return QazFailed(end.GetAuroraStatus(word)) ? 0 : word;
}

void SetReset(auto& end, bool reset, uint32_t waitMs) {
  // A failed write is not reported here; the next status reading shows whether the link came up.
  std::ignore = end.SetAuroraReset(reset);
  QazTime::Sleep(waitMs);
}

}  // namespace

// Turns a status that is neither a failure nor exact success into QAZ_STATUS_FAIL, so callers use
// present just when the question was really answered.
QazStatus VexaTamselDevice::IsCardFitted(VexaExpansionSlotWidget& slot, bool& present) {
  const QazStatus status = slot.isBoardPresent(present);
  if (vexa::IsExactSuccess(status)) return status;
  return QazFailed(status) ? status : QAZ_STATUS_FAIL;
}

QazStatus VexaTamselDevice::initAurora() {
  for (uint32_t slot = 0; slot < vexa::tamsel::kSlots; ++slot) VEXA_TRY(initAuroraSlot(slot));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselDevice::initAuroraSlot(uint32_t slot) {
  auto* slotWidget = Find<VexaExpansionSlotWidget>(VEXA_WidgetType_ExpansionSlot, slot);
  if (slotWidget == nullptr) {
    VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: Expansion Slot Widget not found", __func__);
    return QAZ_STATUS_FAIL;
  }
  bool present = false;
  VEXA_TRY(IsCardFitted(*slotWidget, present));
  if (!present) return QAZ_STATUS_SUCCESS;

  auto* scaler = Find<VexaScaler4kWidget>(VEXA_WidgetType_Scaler4k, slot);
  if (scaler == nullptr) {
    VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: Scaler Widget not found", __func__);
    return QAZ_STATUS_FAIL;
  }
  const QazStatus status = initAuroraIF(slotWidget, scaler, slot);
  if (QazFailed(status)) mStatusText += vexa::Format("Aurora slot %u - initialization FAILED\n", slot);
  return status;
}

QazStatus VexaTamselDevice::initAuroraIF(VexaExpansionSlotWidget* slotWidget, VexaScaler4kWidget* scaler,
                                         uint32_t slot) {
  if (slotWidget == nullptr || scaler == nullptr) return QAZ_STATUS_NULL;
  VexaScaler1DCT& left = *scaler->GetLHScaler();
  VexaScaler1DCT& top = *scaler->GetTHScaler();

  uint32_t goodReadings = 0;
  uint32_t resets = 0;
  // The good readings must follow one another: good, bad, good, good succeeds with one reset. A
  // round of resets sleeps 300 ms with reset on and 1200 ms while releasing it, so ten rounds take
  // about 15 seconds.
  while (goodReadings < kGoodReadingsNeeded && resets < kMostResets) {
    const uint32_t slotWord = LinkStatus(*slotWidget);
    const uint32_t leftWord = LinkStatus(left);
    const uint32_t topWord = LinkStatus(top);
    if (slotWord == kSlotLinkUp && leftWord == kScalerLinkUp && topWord == kScalerLinkUp) {
      ++goodReadings;
      continue;
    }

    const std::string line =
        vexa::Format("Aurora slot %u fail: main=%x lh=%x th=%x\n", slot, slotWord, leftWord, topWord);
    mStatusText += line;
    VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: %s", __func__, line.c_str());
    // All three ends are in reset before the first is released. The slot is released last and gets
    // the longer wait, as the status is read right after it.
    for (const bool reset : {true, false}) {
      SetReset(top, reset, kResetStepMs);
      SetReset(left, reset, kResetStepMs);
      SetReset(*slotWidget, reset, reset ? kResetStepMs : kSettleMs);
    }
    goodReadings = 0;
    ++resets;
  }

  if (goodReadings < kGoodReadingsNeeded) {
    VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: Aurora interface (%d) init FAILURE", __func__, slot);
    return QAZ_STATUS_FAIL;
  }
  mStatusText += vexa::Format("Aurora slot %u retry count=%u\n", slot, resets);
  return QAZ_STATUS_SUCCESS;
}
