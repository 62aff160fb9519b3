#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/table.h"
#include "vexa/widgets/framebuffer/frame_buffer_registers.h"

using namespace vexa::frame_buffer;
using vexa::IsOneOf;

namespace {

// In 4K 10-bit mode the halves of a line meet inside a cadence of six pixels. The left channel writes that cadence,
// and the right channel starts after it.
constexpr uint32_t kLeftBytes = 5472;
constexpr uint32_t kLeftPixels = 2052;
constexpr uint32_t kRightBytes = 5456;
constexpr uint32_t kRightPixels = 2046;
constexpr uint32_t kRightPixelsSkipped = 4;

// The bytes by which a sequence starts the right-hand channels of 1440p early.
constexpr uint32_t k1440pRightLead = 48;

}  // namespace

QazStatus VexaFrameBufferCaptureWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  return Place(control, instance, VEXA_Feature_FrameBufferCaptureWidget, VEXA_Feature_FrameBufferCaptureVirtual);
}

QazStatus VexaFrameBufferCaptureWidget::InitializeHardware() { return SetRegisterSync(VEXA_RegisterSync_Frame); }

QazStatus VexaFrameBufferCaptureWidget::SetEnable(bool enable) {
  return SetVideoMode(enable ? VEXA_FrameBufferVideoMode_Capture : VEXA_FrameBufferVideoMode_Off);
}

QazStatus VexaFrameBufferCaptureWidget::GetEnable(bool& enable) {
  return IsInMode(VEXA_FrameBufferVideoMode_Capture, enable);
}

QazStatus VexaFrameBufferCaptureWidget::SetVideoSource(VexaVideoSource source, bool immediate) {
  if (!immediate) return SetVideoSource(source);
  VexaRegisterSync sync = {};
  VEXA_TRY(GetRegisterSync(sync));
  VEXA_TRY(SetRegisterSync(VEXA_RegisterSync_Immediate));
  // Left at immediate, the block would tear the picture on every later change: the caller's sync goes back even when
  // the switch failed.
  const QazStatus selected = SetVideoSource(source);
  const QazStatus restored = SetRegisterSync(sync);
  return QazFailed(selected) ? selected : restored;
}

QazStatus VexaFrameBufferCaptureWidget::GetInputVideoConfiguration(VexaVideoConfiguration* video) {
  return GetVideoConfiguration(video);
}

QazStatus VexaFrameBufferCaptureWidget::WritePreset() {
  VEXA_TRY(VexaFrameBufferBaseWidget::WritePreset());
  if (!Is4k10BitMode()) return QAZ_STATUS_SUCCESS;

  if (IsOneOf(KeptChannel(), VEXA_VideoChannel_1, VEXA_VideoChannel_3)) {
    const bool dpx = KeptPixelFormat() == VEXA_PixelFormat_YCbCr_DPX;
    VEXA_TRY(SetPixelType(dpx ? VEXA_PixelFormat_YCbCr_DPX_4K_LQ : VEXA_PixelFormat_YCbCr10_4K_LQ));
    return mBank.WriteEach({{kLineLength, kLeftBytes}, {kRegionWidth, kLeftPixels}});
  }

  uint32_t pixel = 0;
  uint32_t line = 0;
  VEXA_TRY(GetVideoField1Position(pixel, line));
  VEXA_TRY(SetVideoField1Position(pixel + kRightPixelsSkipped, line));
  VEXA_TRY(GetVideoField2Position(pixel, line));
  VEXA_TRY(SetVideoField2Position(pixel + kRightPixelsSkipped, line));
  return mBank.WriteEach({{kLineLength, kRightBytes}, {kRegionWidth, kRightPixels}});
}

QazStatus VexaFrameBufferCaptureWidget::LocateFields(uint32_t address, FieldAddresses& fields) const {
  if (Is4k10BitMode()) return vexa::Assign(fields, Locate4k10BitFields(address, kLeftBytes));
  return VexaFrameBufferBaseWidget::LocateFields(address, fields);
}

QazStatus VexaFrameBufferCaptureWidget::WriteSequenceTasks(uint32_t frame, uint32_t advance, uint32_t& address,
                                                           uint32_t& size, _VexaRegSequenceTask* tasks) {
  VEXA_TRY(VexaFrameBufferBaseWidget::WriteSequenceTasks(frame, advance, address, size, tasks));
  if (vexa::IsBetween(KeptVideoFormat(), VEXA_VideoFormat_2560x1440p_5000_Quad,
                      VEXA_VideoFormat_2560x1440p_6000_Quad) &&
      IsOneOf(KeptChannel(), VEXA_VideoChannel_2, VEXA_VideoChannel_4)) {
    _VexaRegSequenceTask& field1 = tasks[0];
    field1.taskValue -= k1440pRightLead;
  }
  return QAZ_STATUS_SUCCESS;
}
