#include "vexa/device/tracks/time_code_track_data.h"

#include "vexa/device/tracks/task_builder.h"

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

QazStatus WriteTimeCodeTasks(_VexaRegSequenceTask* tasks, uint32_t frame, uint32_t low,
                             const VexaRegisterTrackData* data) {
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  const TimeCodeWords words = TimeCodeToWrite(data);
  tasks[0] = WriteTask(frame, low, words.low);
  tasks[1] = WriteTask(frame, low + 1, words.high);
  return QAZ_STATUS_SUCCESS;
}

void StoreReadTimeCode(VexaRegisterTrackData* data, bool valid, TimeCodeWords words) {
  if (auto* record = dynamic_cast<VexaTimeCodeReadTrackData*>(data)) {
    record->timeCodeValid = valid;
    record->timeCodeLow = words.low;
    record->timeCodeHigh = words.high;
  }
}

}  // namespace vexa
