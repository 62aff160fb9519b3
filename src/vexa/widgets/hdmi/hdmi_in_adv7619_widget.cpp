/*
 * Brings the receiver chip up and switches it between its 4K and non-4K set-ups and between its
 * output clocks. The chip's registers lie in several maps, and bus accesses reach the one selected
 * last, so each step selects its map and pauses the block's read cycle before it writes. The
 * block's own registers go through mBank and need no map.
 */
#include "vexa/widgets/hdmi/hdmi_in_adv7619_widget.h"

#include "qaz/time.h"
#include "vexa/common/table.h"
#include "vexa/widgets/hdmi/hdmi_in_edids.h"
#include "vexa/widgets/hdmi/hdmi_in_multi_map_lists.h"
#include "vexa/widgets/hdmi/hdmi_in_multi_map_registers.h"

using namespace vexa::hdmi_in_chip;
using namespace vexa::hdmi_in_chip::multi_map;
using namespace vexa::hdmi_in_chip::multi_map::adv7619;
using vexa::FirstFailure;
using vexa::IsOneOf;

namespace {

constexpr uint32_t kResetMs = 50;

}  // namespace

QazStatus VexaHDMIInAdv7619Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_HDMIInAdv7619Widget));
  Select(kIoMap);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInAdv7619Widget::InitializeHardware() { return InitializeADV7619(); }

QazStatus VexaHDMIInAdv7619Widget::InitializeADV7619() {
  // Kept rather than returned, so that the reset goes out even if this fails.
  const QazStatus selected = SelectPaused(kIoMap);
  mBus.RegisterWrite(kChipReset, kResetAll);  // The chip may reset before it has acknowledged this.
  QazTime::Sleep(kResetMs);

  // Every list is loaded whatever failed before it. The answer is the first failure, else what the closing pause of
  // the read cycle answered.
  const QazStatus loaded = FirstFailure({
      selected,
      Load(kIoMap, init_io0.data()),
      Load(kHdmiMap, init_1.data()),
      Load(kIoMap, init_2_non4K.data()),
      Load(kCpMap, init_3.data()),
      Load(kRepeaterMap, init_rep4.data()),
      Load(kDpllMap, init_dpll5_non4K.data()),
      Load(kHdmiMap, init_6.data()),
      Load(kEdidMap, init_7.data()),
      SelectPaused(kHdmiMap),
      mBus.MultiRegisterWrite(init_8.data()),
  });
  const QazStatus paused = mBus.DisableReadCycle();
  VEXA_TRY(loaded);
  return paused;
}

QazStatus VexaHDMIInAdv7619Widget::SetMode_4K_Non4K(VexaHDMI4KStatus& status) {
  // Any other status is accepted and leaves the chip alone.
  if (!IsOneOf(status, VEXA_HDMI4KStatus_4K, VEXA_HDMI4KStatus_Non4K)) return QAZ_STATUS_SUCCESS;
  const bool is4K = status == VEXA_HDMI4KStatus_4K;

  VEXA_TRY(SelectPaused(kIoMap));
  if (is4K) {
    VEXA_TRY(mBus.MultiRegisterWrite(init_2_4K.data()));
  } else {
    for (const auto& item : kLeave4K) VEXA_TRY(mBus.RegisterWrite(item.subAddress, item.value));
  }
  VEXA_TRY(mBus.DisableReadCycle());

  VEXA_TRY(SelectPaused(kDpllMap));
  VEXA_TRY(mBus.MultiRegisterWrite((is4K ? init_dpll5_4K : init_dpll5_non4K).data()));
  VEXA_TRY(mBus.DisableReadCycle());
  // Comes last, so the block is told of the new mode only once both maps have taken it.
  VEXA_TRY(mBank.Write(k4KStatus, is4K));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInAdv7619Widget::SetPixelClock(VexaVideoFormat& format) {
  const bool progressiveSd = IsOneOf(format, VEXA_VideoFormat_720x486p_5994, VEXA_VideoFormat_720x576p_5000);
  const bool sd = progressiveSd || IsOneOf(format, VEXA_VideoFormat_720x486i_2997, VEXA_VideoFormat_720x576i_2500);
  VEXA_TRY(SelectPaused(kIoMap));

  // From here on a failure is collected, not returned, so that the IO map is selected again and
  // the output clock still written.
  QazStatus status = SelectPaused(kHdmiMap);
  for (const auto& item : LinkClockSetup(sd))
    status = FirstFailure({status, mBus.RegisterWrite(item.subAddress, item.value)});
  // 720x486p and 720x576p skip this pause, but not the one at the end.
  if (!progressiveSd) status = FirstFailure({status, mBus.DisableReadCycle()});
  Select(kIoMap);
  return FirstFailure(
      {status, mBus.RegisterWrite(kOutputClock, sd ? kDoubledClock : kSingleClock), mBus.DisableReadCycle()});
}

QazStatus VexaHDMIInAdv7619Widget::SelectPaused(uint8_t map) {
  Select(map);
  return mBus.DisableReadCycle();
}

// The list is written even if the select or the pause before it failed; the first failure is the
// answer.
QazStatus VexaHDMIInAdv7619Widget::Load(uint8_t map, const VEXA_I2cIoRegisterLoadItem* list) {
  return FirstFailure({SelectPaused(map), mBus.MultiRegisterWrite(list), mBus.DisableReadCycle()});
}

QazStatus VexaHDMIInAdv7619Widget::BuildRegisterIndex() {
  DescribeBlock({kVideoMode, kVideoStandard, kFrameRate, k3DStructure, k4KStatus, kProgressiveFrameType, k3DStatus,
                 k3DFramePackedMode});
  DescribeI2cMaster(2, kSecondMasterDevices);
  return QAZ_STATUS_SUCCESS;
}
