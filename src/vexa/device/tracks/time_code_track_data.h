#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/device/tracks/register_track_data.h"
#include "vexa/device/tracks/sequence_task.h"

/// The time code to put out with one frame.
class VexaTimeCodeWriteTrackData : public VexaRegisterTrackData {
 public:
  virtual void Clear();

  uint32_t timeCodeLow = 0;
  uint32_t timeCodeHigh = 0;
};

/// The time code that was captured with one frame.
class VexaTimeCodeReadTrackData : public VexaRegisterTrackData {
 public:
  virtual void Clear();

  bool timeCodeValid = false;
  uint32_t timeCodeLow = 0;
  uint32_t timeCodeHigh = 0;
};

namespace vexa {

struct TimeCodeWords {
  uint32_t low = 0;
  uint32_t high = 0;
};

/// For a block that puts time code out: the words of a write record, and zeros for any other record or none.
TimeCodeWords TimeCodeToWrite(const VexaRegisterTrackData* data);

/// Fills two tasks that write those words, in `frame`, to the register with the board-wide number `low` and the next.
[[nodiscard]] QazStatus WriteTimeCodeTasks(_VexaRegSequenceTask* tasks, uint32_t frame, uint32_t low,
                                           const VexaRegisterTrackData* data);

/// For a block that captures time code: fills a read record, and ignores any other record or none.
void StoreReadTimeCode(VexaRegisterTrackData* data, bool valid, TimeCodeWords words);

}  // namespace vexa
