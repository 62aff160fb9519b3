/*
 * Adds the expander, the line delays and a clock reset to what the V2 widget does for the 4K HDMI
 * output. Each override runs its V2 counterpart first and goes on only if that succeeds. A new
 * picture then sets the expander's mode and map, the clock inversion and one of two delay tables,
 * chosen by whether the format is quad. ConfigureHDMIVideo ends with a timed pulse of the PLL
 * reset.
 */
#include "vexa/widgets/hdmi/hdmi_4k_out_pyx_widget.h"

#include <utility>

#include "qaz/time.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_registers.h"

using namespace vexa::hdmi_4k::v2;

namespace {

constexpr uint32_t kPllResetMs = 1;

// By register and line, in the order of kDelays.
using LineDelays = uint8_t[std::size(kDelays)][DelayRegister::kLines];

// clang-format off
constexpr LineDelays kNormalDelays = {
    { 0, 31, 31, 31},
    {31, 31, 31, 31},
    {31, 31, 31, 31},
    {31, 31, 31, 31},
    {31, 31, 31, 31},
    {31, 31, 31, 31},
    {31, 31, 31, 31},
};
constexpr LineDelays kQuadDelays = {
    { 0, 16, 16, 16},
    {16, 16, 16, 16},
    {16, 16, 16, 16},
    {16, 16, 16, 16},
    {16, 16, 16, 20},
    {20, 20, 20, 20},
    {20, 16, 16, 16},
};
// clang-format on

QazStatus WriteDelays(const vexa::RegisterBank& bank, const LineDelays& delays) {
  for (size_t i = 0; i < std::size(kDelays); ++i) {
    // Only the register that holds the Load bit gets it. Words are built from zero, so nothing the
    // register held before survives. The first row of kQuadDelays, {0, 16, 16, 16}, packs to
    // 0x10101000 and becomes 0x90101000 with Load.
    uint32_t word = kDelays[i].reg.offset == kLoadDelays.offset ? kLoadDelays.Mask() : 0;
    for (uint32_t line = 0; line < DelayRegister::kLines; ++line) word |= kDelays[i].Line(line).Pack(delays[i][line]);
    VEXA_TRY(bank.Write(kDelays[i].reg, word));
  }
  return QAZ_STATUS_SUCCESS;
}

VexaHDMI4kVideoMap ExpanderMapOf(const VexaVideoConfiguration& source) {
  // Chroma is tested before depth, so a 12-bit 4:4:4 source gets the 10-bit map.
  if (source.IsSampling444() || source.IsSampling4444()) return VEXA_HDMI4kVideoMap_444_10Bit;  // No 12-bit form.
  return source.IsDepth12Bit() ? VEXA_HDMI4kVideoMap_422_12Bit : VEXA_HDMI4kVideoMap_422_10Bit;
}

}  // namespace

QazStatus VexaHDMI4kOutPyxWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaHDMI4kOutV2Widget::Initialize(control, instance));
  // A repeated call keeps the expander it already has.
  if (mExpander) return QAZ_STATUS_SUCCESS;

  auto expander = std::make_unique<VexaHDMI4kOutExpWidget>();
  // The expander's own status is replaced by QAZ_STATUS_FAIL, and mExpander stays null, since only
  // an initialized widget is moved into it.
  if (QazFailed(expander->Initialize(control, instance))) return QAZ_STATUS_FAIL;
  mExpander = std::move(expander);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMI4kOutPyxWidget::SetVideoConfiguration(const VexaVideoConfiguration* source,
                                                        const VexaHDMIConfiguration* output, bool centerCut) {
  VEXA_TRY(VexaHDMI4kOutV2Widget::SetVideoConfiguration(source, output, centerCut));

  VexaVideoFormat format{};
  VEXA_TRY(source->GetVideoFormat(format));
  if (format == VEXA_VideoFormat_Unknown) return QAZ_STATUS_FAIL;
  const bool quad = IsQuadFormat(format);
  if (mExpander) {
    VEXA_TRY(mExpander->SetQuadMode(quad));
    VEXA_TRY(mExpander->SetVideoMap(ExpanderMapOf(*source)));
  }
  VEXA_TRY(mBank.Write(kClockInvert, true));
  return WriteDelays(mBank, quad ? kQuadDelays : kNormalDelays);
}

QazStatus VexaHDMI4kOutPyxWidget::ConfigureHDMIVideo(const VexaVideoConfiguration* source,
                                                     const VexaHDMIConfiguration* output) {
  VEXA_TRY(VexaHDMI4kOutV2Widget::ConfigureHDMIVideo(source, output));
  VEXA_TRY(mBank.Write(kPllReset, true));
  QazTime::Sleep(kPllResetMs);
  VEXA_TRY(mBank.Write(kPllReset, false));
  return QAZ_STATUS_SUCCESS;
}
