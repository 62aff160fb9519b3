/*
 * Translates between register codes and the references they stand for. Reading a reference decodes
 * rate, height and scan, then tries the known formats in order until one has all three. Choosing a
 * source goes the other way: the code to write comes from a device feature, and a code read back
 * is matched against those same features.
 */
#include "vexa/widgets/sync/reference.h"

#include "vexa/common/table.h"
#include "vexa/device/features/device_features.h"
#include "vexa/widgets/sync/output_timing.h"

namespace vexa::sync {
namespace {

constexpr auto kHeightCodes = MakeCodeTable<uint32_t>({{486, 1}, {576, 2}, {720, 3}, {1080, 4}});

std::optional<uint32_t> CodeOf(const VexaDeviceFeatures* features, _VexaFeature feature) {
  if (features == nullptr || !features->QueryExist(feature)) return std::nullopt;
  return static_cast<uint32_t>(features->QueryInteger(feature, 0));
}

}  // namespace

// Reads the register once, at the rate field's offset, so the three fields describe the same
// moment. They must therefore share one register.
QazStatus ReadReference(const RegisterBank& bank, const ReferenceStatus& status,
                        VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  uint32_t word = 0;
  VEXA_TRY(bank.Read(Unlisted(status.rate.offset), word));
  const auto rate = kCommonRateCodes.Decode(status.rate.Unpack(word));
  const auto height = kHeightCodes.Decode(status.lines.Unpack(word));
  const bool progressive = status.scan.Unpack(word);
  // Line code 0 is not in the height table, so it ends here as no reference.
  if (!rate || !height) return configuration->SetVideoFormat(VEXA_VideoFormat_Unknown);

  // The caller's configuration doubles as scratch space: each try overwrites it, and the one that
  // fits is left in place. Format order thus decides between formats that share height, rate and
  // scan.
  for (int32_t format = 1; format < kVexaVideoFormatCount; ++format) {
    VEXA_TRY(configuration->SetDefaultFormat(static_cast<VexaVideoFormat>(format)));
    const Cadence cadence = CadenceOf(configuration);
    uint32_t lines = 0;
    std::ignore = configuration->GetPictureHeight(lines);
    if (cadence.rate == rate && lines == height && cadence.progressive == progressive) return QAZ_STATUS_SUCCESS;
  }
  std::ignore = configuration->SetVideoFormat(VEXA_VideoFormat_Unknown);
  return QAZ_STATUS_FAIL;
}

// A choice outside the table gives QAZ_STATUS_RANGE, one whose feature the device lacks
// QAZ_STATUS_NO_FEATURE; neither writes anything.
QazStatus ReferenceSelect::Write(const RegisterBank& bank, const VexaDeviceFeatures* features, int32_t choice) const {
  const _VexaFeature* feature = RowAt(choices, choice);
  if (feature == nullptr) return QAZ_STATUS_RANGE;
  const auto code = CodeOf(features, *feature);
  return code ? bank.Write(field, *code) : QAZ_STATUS_NO_FEATURE;
}

int32_t ReferenceSelect::ChoiceOf(const VexaDeviceFeatures* features, uint32_t code) const {
  for (size_t choice = 0; choice < choices.size(); ++choice) {
    // A choice without its feature has no code and so equals nothing, not even code 0.
    if (CodeOf(features, choices[choice]) == code) return static_cast<int32_t>(choice);
  }
  return 0;
}

}  // namespace vexa::sync
