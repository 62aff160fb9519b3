/*
 * Reads the SDI inputs for the setup utility and locks the sync generator to a reference.
 * ReadInputs keeps two copies of each reading: mStatuses holds it as it came, while mInputs may
 * have its format changed to a quad one. InputsChanged compares fresh readings with mStatuses, so
 * it needs an earlier ReadInputs and goes on reporting a change until the next one.
 * waitForVideoInput refreshes only the flags in mInputs and does not move that baseline.
 */
#include <cstdio>

#include "qaz/time.h"
#include "qaz/timer.h"
#include "vexa/common/status.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/setup/recipe_helpers.h"
#include "vexa/setup/setup_utility.h"
#include "vexa/widgets/sdi/sdi_input_widget.h"
#include "vexa/widgets/sync/sync_generator_widget.h"

namespace vexa {

using namespace setup;

namespace {

constexpr uint32_t kInputPollMs = 50;
constexpr uint32_t kLockPollMs = 100;
constexpr uint32_t kLockRetries = 40;

void CopyFlags(const VexaSDIInputStatus& from, VexaSDIInputStatus& to) {
  to.locked = from.locked;
  to.hardwareFormatFound = from.hardwareFormatFound;
  to.vpidPresent = from.vpidPresent;
  to.vpidUsed = from.vpidUsed;
}

// A receiver without a signal leaves most of a status as it was, so readings compare only if each starts afresh.
QazStatus ReadStatus(VexaSDIInputWidget& input, VexaSDIInputStatus& status) {
  status = {};
  return input.GetInputStatus(status);
}

}  // namespace

QazStatus SetupUtility::waitForVideoInput(uint32_t timeoutMs) {
  VEXA_TRY(Require(mWidgets.sdiInputs[0]));
  VexaSDIInputStatus status;
  // Old flags are cleared on all inputs, though only the first is polled, so that none still
  // claims a lock from an earlier read.
  for (VexaSDIInputStatus& input : mInputs) CopyFlags(status, input);
  std::puts("waiting for valid video input...");

  QazTimer timer;
  timer.Start();
  while (!timer.Timeout(timeoutMs)) {
    ReadStatus(*mWidgets.sdiInputs[0], status);
    CopyFlags(status, mInputs[0]);
    // The result of the read is not used. The flags alone end the wait, so a read that finds
    // nothing just costs another poll.
    if (status.locked && status.hardwareFormatFound) return QAZ_STATUS_SUCCESS;
    QazTime::Sleep(kInputPollMs);
  }
  return QAZ_STATUS_TIMEOUT;
}

QazStatus SetupUtility::ReadInputs(VexaVideoConfiguration& configuration, uint32_t count, bool strict,
                                   uint32_t& matching) {
  VEXA_TRY(Require());
  if (count > mInputs.size()) return QAZ_STATUS_RANGE;
  VEXA_TRY(Require(Some(mWidgets.sdiInputs, count)));
  matching = 0;
  if (count == 0) return QAZ_STATUS_SUCCESS;

  // Set before the first read, so that change detection works even when no signal is found.
  mInputsWereRead = true;
  if (QazFailed(ReadStatus(*mWidgets.sdiInputs[0], mStatuses[0])) && strict) return QAZ_STATUS_NO_DATA;
  mInputs[0] = mStatuses[0];
  configuration = mInputs[0].videoConfiguration;
  if (!mInputs[0].hardwareFormatFound) return QAZ_STATUS_NO_DATA;

  matching = 1;
  for (uint32_t i = 1; i < count; ++i) {
    ReadStatus(*mWidgets.sdiInputs[i], mStatuses[i]);
    mInputs[i] = mStatuses[i];
    // Four equal inputs count 1, 2, 3, 4. A mismatch restarts the count at 0, so the quad case
    // below needs all inputs to equal the first.
    matching = mStatuses[0].isSame(mStatuses[i]) ? matching + 1 : 0;
  }

  if (matching == kQuad) {
    const VexaVideoFormat quad = VexaVideoFormatInfo::GetQuadFormat(FormatOf(configuration));
    // mStatuses keeps the formats as they were read; otherwise InputsChanged would see a
    // difference on unchanged inputs.
    for (VexaSDIInputStatus& input : mInputs) input.videoConfiguration.SetVideoFormat(quad);
    if (strict) {
      configuration = mInputs[0].videoConfiguration;
    } else {
      configuration.SetVideoFormat(quad);
    }
  }
  return QAZ_STATUS_SUCCESS;
}

bool SetupUtility::InputsChanged(uint32_t count) {
  if (QazFailed(Require(Some(mWidgets.sdiInputs, count)))) return false;
  for (uint32_t i = 0; i < count; ++i) {
    VexaSDIInputStatus status;
    ReadStatus(*mWidgets.sdiInputs[i], status);
    if (!status.isSame(mStatuses[i])) return true;
  }
  return false;
}

QazStatus SetupUtility::LockToReference(VexaSyncGeneratorReferenceSource reference,
                                        const VexaVideoConfiguration& configuration, bool endToEnd,
                                        const VexaSDITransport* transport) {
  VEXA_TRY(Require(mWidgets.syncGenerator));
  VexaSyncGeneratorWidget& generator = *mWidgets.syncGenerator;
  VEXA_TRY(PrintIfFailed(generator.SetConfiguration(&configuration, transport, endToEnd),
                         "Syncgen: SetConfiguration: FAILED"));
  VEXA_TRY(PrintIfFailed(generator.SetReferenceSource(reference), "SetReferenceSource: FAILED"));

  // 40 tries of 100 ms give the generator up to about 4 seconds. Running out prints a warning but
  // is no failure, so callers go on without a lock.
  uint32_t retries = kLockRetries;
  for (; !generator.IsLocked() && retries > 0; --retries) QazTime::Sleep(kLockPollMs);
  if (retries == 0) std::puts("Warning: continuing without syngcgen genlock");
  return QAZ_STATUS_SUCCESS;
}

}  // namespace vexa
