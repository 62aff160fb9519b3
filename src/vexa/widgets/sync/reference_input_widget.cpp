/*
 * Reports the rate and the video standard seen on the reference input, both from a single status
 * register. The standard is looked up by line code and scan bit, and anything not recognised comes
 * out as unknown. Initialize has to succeed first, as it binds the registers that the getters
 * read.
 */
#include "vexa/widgets/sync/reference_input_widget.h"

#include "vexa/common/table.h"
#include "vexa/widgets/frame_rate_codes.h"
#include "vexa/widgets/ltc_registers.h"

namespace {

// Codes 1 to 3 are named by total lines, code 4 by active ones: 525 stands for the 486-line
// standards. kStandards is indexed by the same codes.
constexpr vexa::NamedValue kLineNames[] = {{0, "Unknown"}, {1, "525"}, {2, "625"}, {3, "750"}, {4, "1080"}};

constexpr vexa::Register kStatus{0, "InputStatus"};
constexpr vexa::Field kFrameRate = kStatus.Bits(0, 3, "FrameRate", vexa::ltc::kRateNames);
constexpr vexa::Field kLines = kStatus.Bits(4, 6, "Standard", kLineNames);
constexpr vexa::Field kProgressive = kStatus.Bit(8, "Progressive");

// By line code.
constexpr struct {
  // 750 lines have no interlaced standard, so code 3 without the progressive bit gives unknown.
  VexaVideoStandard interlaced;
  VexaVideoStandard progressive;
} kStandards[] = {
    {VEXA_VideoStandard_Unknown, VEXA_VideoStandard_Unknown}, {VEXA_VideoStandard_486i, VEXA_VideoStandard_486p},
    {VEXA_VideoStandard_576i, VEXA_VideoStandard_576p},       {VEXA_VideoStandard_Unknown, VEXA_VideoStandard_720p},
    {VEXA_VideoStandard_1080i, VEXA_VideoStandard_1080p},
};

}  // namespace

QazStatus VexaReferenceInputWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(RequireRegisterBases());
  return BindRegisters(VEXA_Feature_ReferenceInputWidget);
}

QazStatus VexaReferenceInputWidget::GetInputFrameRate(VexaVideoRate& rate) {
  return vexa::SuccessUnlessFailed(mBank.ReadCodeOr(kFrameRate, vexa::kCommonRateCodes, rate, VEXA_VideoRate_Unknown));
}

QazStatus VexaReferenceInputWidget::GetInputStandard(VexaVideoStandard& standard) {
  uint32_t word = 0;
  const QazStatus status = mBank.Read(kStatus, word);
  if (QazFailed(status)) return status;
  // The code has three bits but the table five rows, so 5 to 7 fall back to the first row,
  // unknown. Code 4 with the progressive bit set gives 1080p. Both fields come from the one word
  // read above and so belong together.
  const auto& row = vexa::RowOrFirst(kStandards, kLines.Unpack(word));
  standard = kProgressive.Unpack(word) ? row.progressive : row.interlaced;
  return status;
}

QazStatus VexaReferenceInputWidget::BuildRegisterIndex() {
  Describe(kStatus, {kFrameRate, kLines, kProgressive});
  return QAZ_STATUS_SUCCESS;
}
