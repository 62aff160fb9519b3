#include "vexa/widgets/audio/audio_in_block_widget.h"

#include "vexa/common/format.h"
#include "vexa/widgets/audio/audio_in_registers.h"

namespace vexa {

using namespace audio_in;

QazStatus AudioInBlockWidget::SetCrosspoint(VEXA_AudioInProcID proc, uint32_t channel, uint32_t code, bool valid) {
  if (!IsDestination(proc) || channel >= kInputs) return QAZ_STATUS_BAD_PARAM;
  const QazStatus status = mBank.Write(Entry(proc, channel), code | kValid.Pack(valid));
  return QazSucceeded(status) ? QAZ_STATUS_SUCCESS : status;
}

QazStatus AudioInBlockWidget::GetCrosspoint(VEXA_AudioInProcID proc, uint32_t channel, VEXA_AudioInSourceID& source,
                                            uint32_t& sourceChannel, bool& valid) {
  if (!IsDestination(proc) || channel >= kInputs) return QAZ_STATUS_BAD_PARAM;
  uint32_t entry = 0;
  VEXA_TRY(mBank.Read(Entry(proc, channel), entry));
  valid = kValid.Unpack(entry) != 0;

  for (const Source& row : kSources) {
    const bool isOwn = FpgaOf(row.id) == mFpga;
    const uint32_t number = kSelect.Unpack(entry) - row.firstCode;
    if (isOwn != valid || number >= row.channels) continue;
    source = row.id;
    sourceChannel = number;
    return QAZ_STATUS_SUCCESS;
  }
  return QAZ_STATUS_FAIL;
}

void AudioInBlockWidget::DescribeEntries() {
  for (uint32_t destination = 0; destination < kDestinations; ++destination) {
    for (uint32_t input = 0; input < kInputs; ++input) {
      const std::string label = destination == VEXA_AudioInProc_DolbyModules
                                    ? Format("Dolby Modules, in%u", input + 1)
                                    : Format("Proc %u, in%u", destination + 1, input + 1);
      Describe(Entry(destination, input).Named(("Bus Assignment, " + label).c_str()),
               {kSelect.Named((label + " Bus Src").c_str())});
      for (const Source& row : kSources) {
        if (FpgaOf(row.id) != mFpga) continue;
        for (uint32_t number = 0; number < row.channels; ++number) {
          DescribeValue(
              {static_cast<int32_t>(row.firstCode + number), Format("%s Ch%u", row.name, number + 1).c_str()});
        }
      }
      DescribeField(kValid);
    }
  }
}

}  // namespace vexa
