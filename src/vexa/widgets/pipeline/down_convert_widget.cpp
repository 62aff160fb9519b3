/*
 * Binds the down converter's registers and lists them for diagnostics as plain numbered entries,
 * one per register, since no fields are defined for them.
 */
#include "vexa/widgets/pipeline/down_convert_widget.h"

#include "vexa/common/format.h"
#include "vexa/device/features/device_features.h"

namespace {

constexpr uint32_t kDefaultRegisterCount = 64;
constexpr uint32_t kBytesPerRegister = 4;

}  // namespace

QazStatus VexaDownConvertWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_DownConvertWidget);
}

QazStatus VexaDownConvertWidget::BuildRegisterIndex() {
  // A device without this widget adds no entries and still reports success.
  if (mFeatures == nullptr || !mFeatures->QueryExist(VEXA_Feature_DownConvertWidget)) return QAZ_STATUS_SUCCESS;
  const uint32_t first = BankOf(VEXA_Feature_DownConvertWidget).Base();
  // The device's own register count takes precedence; without that feature, 64 registers are
  // listed.
  const bool sized = mFeatures->QueryExist(VEXA_Feature_DownConvertWidgetSize);
  const uint32_t count = sized ? FeatureValue(VEXA_Feature_DownConvertWidgetSize) : kDefaultRegisterCount;

  for (uint32_t offset = 0; offset < count; ++offset) {
    // The base counts registers while the description shows bytes: a base of 100 and offset 2 give
    // (100 + 2) * 4 = 408.
    const auto address = static_cast<int32_t>((first + offset) * kBytesPerRegister);
    const std::string name = vexa::Format("%.48s: Reg%d", "Down Convert Widget", static_cast<int32_t>(offset));
    const std::string description = vexa::Format("Register offset %d  size 1", address);
    Describe({offset, name.c_str(), description.c_str()});
  }
  return QAZ_STATUS_SUCCESS;
}
