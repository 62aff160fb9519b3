#include "vexa/widgets/sdi/sdi_input_v2_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/table.h"
#include "vexa/widgets/sdi/sdi_input_registers.h"
#include "vexa/widgets/sdi_signal.h"

using namespace vexa;
using namespace vexa::sdi_input;

namespace {

constexpr auto kQuadrants = crop_2k::Quadrants::kUncropped;

}  // namespace

VexaSDIInputV2Widget::VexaSDIInputV2Widget() : VexaSDIInputV2Widget(kLayout) {}

VexaSDIInputV2Widget::VexaSDIInputV2Widget(const Layout& layout)
    : VexaSDIInputWidget(layout), VexaSDIRaster(mBank, kRaster) {}

QazStatus VexaSDIInputV2Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaSDIInputWidget::Initialize(control, instance));
  BindVirtualRegisters(VEXA_Feature_SDIInputVirtual);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIInputV2Widget::GetInputStatus(VexaSDIInputStatus& status) {
  VEXA_TRY(VexaSDIInputWidget::GetInputStatus(status));
  if (!status.hardwareFormatFound && !status.vpidUsed) return QAZ_STATUS_SUCCESS;
  return SetVideoConfiguration(&status.videoConfiguration, &status.sdiTransport);
}

QazStatus VexaSDIInputV2Widget::SetVideoConfiguration(const VexaVideoConfiguration* configuration,
                                                      const VexaSDITransport* transport) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  const sdi::TransportOrDefault wire(configuration, transport);
  VEXA_TRY(ProgramRaster(*wire));

  auto mode = VEXA_VideoCropMode_NoCrop;
  auto format = VEXA_VideoFormat_Unknown;
  auto standard = VEXA_VideoStandard_Unknown;
  VEXA_TRY(Get2kVideoCropMode(mode));
  VEXA_TRY(configuration->GetVideoFormat(format));
  VEXA_TRY(wire->GetVideoStandard(standard));
  const bool cropped = crop_2k::HasPartner(format, standard, kQuadrants);
  VEXA_TRY(mBank.Write(kLayout.crop.control, cropped ? crop_2k::WindowWord(mode) : 0));

  const VBlankSize* blanking = FindRow(kVBlankSizes, &VBlankSize::standard, standard);
  return blanking != nullptr ? SuccessUnlessFailed(SetVBlankSize(blanking->field1, blanking->field2)) : QAZ_STATUS_FAIL;
}

QazStatus VexaSDIInputV2Widget::Set2kVideoCropMode(VexaVideoCropMode mode) {
  mCropMode = mode;
  return SuccessUnlessFailed(mVirtualBank.Write(kCropMode, mode));
}

QazStatus VexaSDIInputV2Widget::Get2kVideoCropMode(VexaVideoCropMode& mode) {
  uint32_t word = 0;
  VEXA_TRY(mVirtualBank.Read(kCropMode, word));
  mCropMode = crop_2k::ModeOf(word);
  return Assign(mode, mCropMode);
}

QazStatus VexaSDIInputV2Widget::GetCropStatus(VexaSDIInputStatus* cropped, const VexaSDIInputStatus* source) {
  if (cropped == nullptr) return QAZ_STATUS_NULL;
  VexaSDIInputStatus present;
  if (source == nullptr) VEXA_TRY(GetInputStatus(present));
  *cropped = source != nullptr ? *source : present;
  // The member is not checked against the modes that have a window: any mode but NoCrop narrows the picture.
  if (mCropMode == VEXA_VideoCropMode_NoCrop) return QAZ_STATUS_SUCCESS;
  return crop_2k::Narrow(kQuadrants, cropped->videoConfiguration, cropped->sdiTransport);
}

QazStatus VexaSDIInputV2Widget::SetVBlankSize(uint32_t field1, uint32_t field2) {
  return mBank.Write(mLayout.vBlankSize, field2 << mLayout.vBlankField2.shift | field1);
}

QazStatus VexaSDIInputV2Widget::GetVBlankSize(uint32_t& field1, uint32_t& field2) {
  uint32_t word = 0;
  VEXA_TRY(mBank.Read(mLayout.vBlankSize, word));
  field1 = mLayout.vBlankField1.Unpack(word);
  field2 = mLayout.vBlankField2.Unpack(word);
  return QAZ_STATUS_SUCCESS;
}
