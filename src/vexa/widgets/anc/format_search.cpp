/*
 * Finds the video format whose raster agrees with a block's registers, trying formats in ascending
 * order so that the first match wins.
 */
#include "vexa/widgets/anc/format_search.h"

#include "vexa/common/assign.h"

namespace vexa::anc {

QazStatus CompareFields(const RegisterBank& bank, std::initializer_list<FieldWrite> expected, bool& equal) {
  for (const auto& [field, value] : expected) {
    // Starts at 0 for each field, so an accepted read that stores nothing is not compared with the
    // previous field's value.
    uint32_t found = 0;
    if (const QazStatus status = bank.Read(field, found); !bank.Accepts(status)) return status;
    if (found != value) return Assign(equal, false);
  }
  return Assign(equal, true);
}

QazStatus SearchFormats(VexaVideoConfiguration& configuration,
                        const std::function<QazStatus(const Raster&, bool& equal)>& compare) {
  for (int32_t format = kFirstSearchedFormat; format <= kLastSearchedFormat; ++format) {
    // Set before the comparison, so a match leaves the configuration on the right format, and an
    // error leaves it on the one being tried.
    configuration.SetDefaultFormat(VexaVideoFormat{format});
    bool equal = false;
    const VexaSDITransport plain(VexaVideoFormat{format}, VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown);
    VEXA_TRY_EXACT(compare(Raster(plain), equal));
    if (equal) return QAZ_STATUS_SUCCESS;
  }
  configuration.SetVideoFormat(VEXA_VideoFormat_Unknown);
  return QAZ_STATUS_FAIL;
}

}  // namespace vexa::anc
