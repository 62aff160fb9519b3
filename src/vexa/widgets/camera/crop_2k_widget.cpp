/*
 * Switches the crop window on or off according to the signal and a mode kept in the object.
 * SetVideoConfiguration and Update2KVideoCropMode both write the same control register, so the
 * later call wins. GetCropStatus touches no register and works out the result from the stored mode
 * alone.
 */
#include "vexa/widgets/camera/crop_2k_widget.h"

#include "vexa/common/assign.h"
#include "vexa/widgets/crop_2k.h"

using namespace vexa::crop_2k;

namespace {

constexpr vexa::Register kStatus{0, "Status"};
constexpr Window kCrop{1};
constexpr vexa::NamedValue kCropOffOn[] = {{0, "CropOff"}, {1, "CropOn"}};

}  // namespace

QazStatus VexaCrop2KWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_Crop2KWidget);
}

QazStatus VexaCrop2KWidget::SetVideoConfiguration(VexaVideoConfiguration* configuration, VexaSDITransport* transport) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // Built from the configuration only when the caller gave no transport. It is a named local so
  // that the reference below stays valid to the end of the method.
  const VexaSDITransport derived =
      transport ? VexaSDITransport()
                : VexaSDITransport(configuration, VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown);
  const VexaSDITransport& timing = transport ? *transport : derived;

  auto mode = VEXA_VideoCropMode_NoCrop;
  auto format = VEXA_VideoFormat_Unknown;
  auto standard = VEXA_VideoStandard_Unknown;
  VEXA_TRY(Get2kVideoCropMode(mode));
  VEXA_TRY(configuration->GetVideoFormat(format));
  VEXA_TRY(timing.GetVideoStandard(standard));
  const bool window = HasPartner(format, standard, Quadrants::kCropped);
  // A zero word clears the enable bit together with start and stop, so the picture passes
  // uncropped.
  return vexa::SuccessUnlessFailed(mBank.Write(kCrop.control, window ? WindowWord(mode) : 0));
}

QazStatus VexaCrop2KWidget::Set2kVideoCropMode(VexaVideoCropMode mode) { return vexa::Assign(mMode, mode); }
QazStatus VexaCrop2KWidget::Get2kVideoCropMode(VexaVideoCropMode& mode) { return vexa::Assign(mode, mMode); }

QazStatus VexaCrop2KWidget::GetCropStatus(VexaSDIInputStatus* cropped, VexaSDIInputStatus* input) {
  // Crop edits its arguments in place, so it is given the copy.
  if (cropped == nullptr || input == nullptr) return QAZ_STATUS_NULL;
  *cropped = *input;
  Crop(mMode, Quadrants::kCropped, cropped->videoConfiguration, cropped->sdiTransport);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaCrop2KWidget::Update2KVideoCropMode(VexaVideoConfiguration*, VexaSDITransport*, VexaVideoCropMode mode) {
  // Stored before the write, so the new mode stays in force for the next SetVideoConfiguration
  // even if this write fails.
  mMode = mode;
  return vexa::SuccessUnlessFailed(mBank.Write(kCrop.control, WindowWord(mode)));
}

QazStatus VexaCrop2KWidget::BuildRegisterIndex() {
  Describe(kStatus, {kStatus.Bits(1, 3, "Version"), kStatus.Bit(4, "Align HVF"),
                     kStatus.Bits(16, 23, "Frames Sample Size"), kStatus.Bit(28, "Progressive")});
  Describe(kCrop.control, {kCrop.stop, kCrop.start, kCrop.enable.Values(kCropOffOn)});
  return QAZ_STATUS_SUCCESS;
}
