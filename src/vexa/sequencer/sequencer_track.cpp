#include "vexa/sequencer/sequencer_track.h"

namespace {

constexpr uint32_t kDefaultValidCount = 2;

}  // namespace

VexaSequencerTrack::~VexaSequencerTrack() = default;

void VexaSequencerTrack::SetActive(bool active) { mActive = active; }
bool VexaSequencerTrack::GetActive() { return mActive; }

VexaSequencerTrackType VexaSequencerTrack::GetTrackType() { return mTrackType; }
void VexaSequencerTrack::SetTrackID(uint32_t id) { mTrackID = id; }
uint32_t VexaSequencerTrack::GetTrackID() { return mTrackID; }
uint32_t VexaSequencerTrack::GetTrackAdvance() { return 0; }
uint32_t VexaSequencerTrack::GetTrackFlags() { return 0; }

uint32_t VexaSequencerTrack::NumTasksRequired() { return 0; }
uint32_t VexaSequencerTrack::PipelineDepthRequired() { return 0; }

bool VexaSequencerTrack::TaskInitRequired() { return false; }
bool VexaSequencerTrack::TaskWriteRequired() { return false; }
bool VexaSequencerTrack::TaskReadRequired() { return false; }
bool VexaSequencerTrack::SeqStateRequired() { return false; }
bool VexaSequencerTrack::SlotValidRequired() { return false; }
bool VexaSequencerTrack::SlotDoneRequired() { return false; }

QazStatus VexaSequencerTrack::Prepare(VexaSequencerMode, uint32_t, int64_t, int64_t, QazEvent*) {
  return QAZ_STATUS_SUCCESS;
}
QazStatus VexaSequencerTrack::Release() { return QAZ_STATUS_SUCCESS; }

QazStatus VexaSequencerTrack::Start(int64_t) { return QAZ_STATUS_SUCCESS; }
QazStatus VexaSequencerTrack::Stop(int64_t) { return QAZ_STATUS_SUCCESS; }
QazStatus VexaSequencerTrack::Step() { return QAZ_STATUS_SUCCESS; }
QazStatus VexaSequencerTrack::Flush(VexaSequencerData*) { return QAZ_STATUS_SUCCESS; }

QazStatus VexaSequencerTrack::TaskInit(uint32_t, _VexaRegSequenceTask*) { return QAZ_STATUS_SUCCESS; }
QazStatus VexaSequencerTrack::TaskWrite(uint32_t, _VexaRegSequenceTask*) { return QAZ_STATUS_SUCCESS; }
QazStatus VexaSequencerTrack::TaskRead(uint32_t, _VexaRegSequenceTask*) { return QAZ_STATUS_SUCCESS; }
uint32_t VexaSequencerTrack::TaskValid(uint32_t) { return kDefaultValidCount; }

QazStatus VexaSequencerTrack::SequenceState(VexaSequencerData*, VexaSequencerTrackData*) { return QAZ_STATUS_SUCCESS; }
QazStatus VexaSequencerTrack::SlotValid(VexaSequencerData*) { return QAZ_STATUS_SUCCESS; }
QazStatus VexaSequencerTrack::SlotDone(VexaSequencerData*) { return QAZ_STATUS_SUCCESS; }
