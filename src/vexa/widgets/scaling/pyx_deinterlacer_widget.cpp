/*
 * Runs a C763 as a deinterlacer by setting its interface block and the chip together from one
 * input format. Initialize prepares the interface, then the chip, then the virtual registers;
 * Configure looks up the conversion and applies it in the same order. The virtual registers hold
 * the last format pair, which the two format getters read back.
 */
#include "vexa/widgets/scaling/pyx_deinterlacer_widget.h"

#include <utility>

#include "vexa/common/scaling/c763_state.h"
#include "vexa/common/table.h"
#include "vexa/widgets/scaling/c763_widget.h"

namespace {

constexpr vexa::Register kInputFormat = vexa::Unlisted(0).Virtual();
constexpr vexa::Register kOutputFormat = vexa::Unlisted(1).Virtual();

struct Conversion {
  VexaVideoFormat input;
  VexaVideoFormat output;
  VEXA_C763Preset preset;
};

// Rows are found by input format. 1080i at 29.97 and at 30 share a preset and differ only in the
// output format, 59.94 or 60.
constexpr Conversion kConversions[] = {
    {VEXA_VideoFormat_720x486i_2997, VEXA_VideoFormat_720x486p_5994, VEXA_C763Preset_525i_to_525p},
    {VEXA_VideoFormat_720x576i_2500, VEXA_VideoFormat_720x576p_5000, VEXA_C763Preset_625i_to_625p},
    {VEXA_VideoFormat_1920x1080i_2500, VEXA_VideoFormat_1920x1080p_5000, VEXA_C763Preset_1080i25_to_1080p50},
    {VEXA_VideoFormat_1920x1080i_2997, VEXA_VideoFormat_1920x1080p_5994, VEXA_C763Preset_1080i30_to_1080p60},
    {VEXA_VideoFormat_1920x1080i_3000, VEXA_VideoFormat_1920x1080p_6000, VEXA_C763Preset_1080i30_to_1080p60},
};

}  // namespace

VexaPyxDeinterlacerWidget::VexaPyxDeinterlacerWidget() = default;
// Defined here, where VexaC763Widget is a complete type, because mChip must be able to delete it.
VexaPyxDeinterlacerWidget::~VexaPyxDeinterlacerWidget() = default;

QazStatus VexaPyxDeinterlacerWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaC763IfWidget::Initialize(control, instance));
  // A repeated call keeps the existing chip widget. A new one is stored only once it has
  // initialized, so after a failure mChip stays null and Configure refuses to run.
  if (!mChip) {
    auto chip = std::make_unique<VexaC763Widget>();
    if (QazFailed(chip->Initialize(control, instance))) return QAZ_STATUS_FAIL;
    mChip = std::move(chip);
  }
  BindVirtualRegisters(VEXA_Feature_PyxDeinterlacerVirtual);
  return QAZ_STATUS_SUCCESS;
}

// The lookup comes first, so an unsupported format changes nothing. A later failure leaves the
// steps before it applied.
QazStatus VexaPyxDeinterlacerWidget::Configure(VexaVideoFormat input) {
  const Conversion* conversion = vexa::FindRow(kConversions, &Conversion::input, input);
  if (!conversion) return QAZ_STATUS_UNSUPPORTED;
  if (!mChip) return QAZ_STATUS_NOT_INITIALIZED;

  VEXA_TRY(SetInputConfiguration(input));
  VEXA_TRY(SetOutputConfiguration(conversion->output));
  VexaC763State state(conversion->preset);
  VEXA_TRY(mChip->SetState(&state));
  // Recorded last, so a failed step above leaves the previously recorded pair.
  return vexa::SuccessUnlessFailed(
      mVirtualBank.WriteEach({{kInputFormat, input}, {kOutputFormat, conversion->output}}));
}

QazStatus VexaPyxDeinterlacerWidget::GetInputFormat(VexaVideoFormat& format) {
  return vexa::SuccessUnlessFailed(mVirtualBank.Read(kInputFormat, format));
}

QazStatus VexaPyxDeinterlacerWidget::GetOutputFormat(VexaVideoFormat& format) {
  return vexa::SuccessUnlessFailed(mVirtualBank.Read(kOutputFormat, format));
}

QazStatus VexaPyxDeinterlacerWidget::SetVideoSource(VexaVideoSource source) { return SetC763_InputSelect(source); }
QazStatus VexaPyxDeinterlacerWidget::GetVideoSource(VexaVideoSource& source) { return GetC763_InputSelect(source); }
