#include "vexa/sequencer/time_code_tracks.h"

VexaTimeCodeReadTrack::VexaTimeCodeReadTrack() {
  mTrackType = VEXA_SequencerTrackType_TimeCodeRead;
  mSyncReadMode = true;
}

QazStatus VexaTimeCodeReadTrack::TransferTimeCodeData(VexaTimeCodeReadTrackData* data) {
  return VexaRegisterTrack::TransferReadData(data);
}

QazStatus VexaTimeCodeReadTrack::WaitForTimeCodeData(uint32_t timeoutMs) {
  return VexaRegisterTrack::WaitForReadData(timeoutMs);
}

VexaTimeCodeWriteTrack::VexaTimeCodeWriteTrack() {
  mTrackType = VEXA_SequencerTrackType_TimeCodeWrite;
  mSyncWriteMode = true;
}

QazStatus VexaTimeCodeWriteTrack::TransferTimeCodeData(VexaTimeCodeWriteTrackData* data) {
  return VexaRegisterTrack::TransferWriteData(data);
}

QazStatus VexaTimeCodeWriteTrack::WaitForTimeCodeData(uint32_t timeoutMs) {
  return VexaRegisterTrack::WaitForWriteData(timeoutMs);
}
