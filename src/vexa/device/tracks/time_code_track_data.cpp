#include "vexa/device/tracks/time_code_track_data.h"

void VexaTimeCodeWriteTrackData::Clear() {
  VexaRegisterTrackData::Clear();
  timeCodeLow = 0;
  timeCodeHigh = 0;
}

void VexaTimeCodeReadTrackData::Clear() {
  VexaRegisterTrackData::Clear();
  timeCodeValid = false;
  timeCodeLow = 0;
  timeCodeHigh = 0;
}

namespace vexa {

TimeCodeWords TimeCodeToWrite(const VexaRegisterTrackData* data) {
  const auto* record = dynamic_cast<const VexaTimeCodeWriteTrackData*>(data);
  return record ? TimeCodeWords{record->timeCodeLow, record->timeCodeHigh} : TimeCodeWords{};
}

void StoreReadTimeCode(VexaRegisterTrackData* data, bool valid, TimeCodeWords words) {
  if (auto* record = dynamic_cast<VexaTimeCodeReadTrackData*>(data)) {
    record->timeCodeValid = valid;
    record->timeCodeLow = words.low;
    record->timeCodeHigh = words.high;
  }
}

}  // namespace vexa
