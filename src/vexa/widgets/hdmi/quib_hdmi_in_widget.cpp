/*
 * Finds the video format of an HDMI input by reading the detected standard and rate from the
 * status register and looking the pair up in a table. Initialize must come first, since it binds
 * the register bank that the other calls use. Nothing is cached, so each query reads the hardware
 * again.
 */
#include "vexa/widgets/hdmi/quib_hdmi_in_widget.h"

#include "vexa/common/assign.h"
#include "vexa/widgets/hdmi/quib_hdmi_in_registers.h"

using namespace vexa::quib_hdmi_in;

namespace {

// One format with the pair of codes that identifies it. Interlaced rows carry the frame rate, not
// the field rate: 1080i at 25 frames has rate 2500.
struct FormatRow {
  VexaVideoFormat format;
  VexaVideoStandard standard;
  VexaVideoRate rate;
};

// Each pair of standard and rate occurs once, so the order of the rows does not matter. A detected
// pair without a row, such as 720p at 24, is reported as Unknown.
constexpr FormatRow cHDMIFormatData[] = {
    {VEXA_VideoFormat_720x486i_2997, VEXA_VideoStandard_486i, VEXA_VideoRate_2997},
    {VEXA_VideoFormat_720x576i_2500, VEXA_VideoStandard_576i, VEXA_VideoRate_2500},
    {VEXA_VideoFormat_1280x720p_5000, VEXA_VideoStandard_720p, VEXA_VideoRate_5000},
    {VEXA_VideoFormat_1280x720p_5994, VEXA_VideoStandard_720p, VEXA_VideoRate_5994},
    {VEXA_VideoFormat_1280x720p_6000, VEXA_VideoStandard_720p, VEXA_VideoRate_6000},
    {VEXA_VideoFormat_1920x1080i_2500, VEXA_VideoStandard_1080i, VEXA_VideoRate_2500},
    {VEXA_VideoFormat_1920x1080i_2997, VEXA_VideoStandard_1080i, VEXA_VideoRate_2997},
    {VEXA_VideoFormat_1920x1080i_3000, VEXA_VideoStandard_1080i, VEXA_VideoRate_3000},
    {VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoStandard_1080p, VEXA_VideoRate_2398},
    {VEXA_VideoFormat_1920x1080p_2400, VEXA_VideoStandard_1080p, VEXA_VideoRate_2400},
    {VEXA_VideoFormat_1920x1080p_2500, VEXA_VideoStandard_1080p, VEXA_VideoRate_2500},
    {VEXA_VideoFormat_1920x1080p_2997, VEXA_VideoStandard_1080p, VEXA_VideoRate_2997},
    {VEXA_VideoFormat_1920x1080p_3000, VEXA_VideoStandard_1080p, VEXA_VideoRate_3000},
    {VEXA_VideoFormat_1920x1080p_4795, VEXA_VideoStandard_1080p, VEXA_VideoRate_4795},
    {VEXA_VideoFormat_1920x1080p_4800, VEXA_VideoStandard_1080p, VEXA_VideoRate_4800},
    {VEXA_VideoFormat_1920x1080p_5000, VEXA_VideoStandard_1080p, VEXA_VideoRate_5000},
    {VEXA_VideoFormat_1920x1080p_5994, VEXA_VideoStandard_1080p, VEXA_VideoRate_5994},
    {VEXA_VideoFormat_1920x1080p_6000, VEXA_VideoStandard_1080p, VEXA_VideoRate_6000},
};

// Leaves the outputs alone without a locked source.
QazStatus ReadSignal(const vexa::RegisterBank& bank, VexaVideoStandard& standard, VexaVideoRate& rate) {
  // Presence is read before lock, and the first one not met ends the search with success: no
  // signal is a valid answer, not an error.
  for (const vexa::Field& condition : {kRxDetected, kLockStatus}) {
    bool met = false;
    VEXA_TRY(bank.Read(condition, met));
    if (!met) return QAZ_STATUS_SUCCESS;
  }
  // A code missing from its table becomes Unknown, which matches no row.
  VEXA_TRY(bank.ReadCodeOr(kVideoStandard, sVexaVideoStandardContainer, standard, VEXA_VideoStandard_Unknown));
  return bank.ReadCodeOr(kFrameRate, sVexaVideoRateContainer, rate, VEXA_VideoRate_Unknown);
}

}  // namespace

QazStatus VexaQuibHDMIInWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  // The base class comes first, and its failure leaves the registers unbound.
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_QuibHDMIInWidget);
}

QazStatus VexaQuibHDMIInWidget::GetVideoFormat(VexaVideoFormat& format) {
  // These starting values survive when ReadSignal finds no locked source, and lead to an Unknown
  // format.
  VexaVideoStandard standard = VEXA_VideoStandard_Unknown;
  VexaVideoRate rate = VEXA_VideoRate_Unknown;
  if (QazFailed(ReadSignal(mBank, standard, rate))) return QAZ_STATUS_FAIL;

  // Set only after the reads have succeeded, so a failure leaves the caller's value as it was.
  format = VEXA_VideoFormat_Unknown;
  for (const FormatRow& row : cHDMIFormatData) {
    if (row.standard == standard && row.rate == rate) return vexa::Assign(format, row.format);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaQuibHDMIInWidget::SetFormatLock(bool lock) { return mBank.Write(kFormatLock, lock); }
QazStatus VexaQuibHDMIInWidget::GetFormatLock(bool& lock) {
  return vexa::SuccessUnlessFailed(mBank.Read(kFormatLock, lock));
}

QazStatus VexaQuibHDMIInWidget::BuildRegisterIndex() {
  Describe(kControl, {kForceHotPlug, kFormatLock});
  Describe(kVideoStatus, {kVideoStandard, kRxDetected, kFrameRate, kLockStatus, kReset});
  return QAZ_STATUS_SUCCESS;
}
