#include "vexa/device/tracks/register_track_data.h"

VexaRegisterTrackData::~VexaRegisterTrackData() = default;

void VexaRegisterTrackData::Clear() {
  syncNumber = 0;
  context = nullptr;
}
