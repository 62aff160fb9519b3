/*
 * Manages three VexaLUTChannel objects by index, checking the index and passing the work on.
 * Setting parameters and building tables are separate steps: after SetChannelData or SetUnity the
 * old table stays until Construct runs. The stored checksum is likewise independent of the
 * generated one.
 */
#include "vexa/common/color/lut_configuration.h"

// WriteLUT is defined beside VexaLUT1DWidget, since this layer includes no widget.

VexaLUTConfiguration::VexaLUTConfiguration() { Construct(); }

VexaLUTConfiguration::~VexaLUTConfiguration() = default;

QazStatus VexaLUTConfiguration::SetChannelData(uint32_t channel, const VexaLUTData* data) {
  if (channel >= mChannel.size()) return QAZ_STATUS_RANGE;
  // Checked here because the channel ignores a null pointer without reporting it. An invalid
  // channel is reported first if both are wrong.
  if (!data) return QAZ_STATUS_NULL;
  mChannel[channel].SetData(data);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLUTConfiguration::GetChannelData(uint32_t channel, VexaLUTData& data) const {
  if (channel >= mChannel.size()) return QAZ_STATUS_RANGE;
  mChannel[channel].GetData(data);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLUTConfiguration::SetUnity() {
  for (VexaLUTChannel& channel : mChannel) channel.SetUnity();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLUTConfiguration::Construct() {
  for (VexaLUTChannel& channel : mChannel) channel.ConstructTable();
  return QAZ_STATUS_SUCCESS;
}

// Rebuilds one table, which spares the other two when a single channel has changed.
QazStatus VexaLUTConfiguration::Construct(uint32_t channel) {
  if (channel >= mChannel.size()) return QAZ_STATUS_RANGE;
  mChannel[channel].ConstructTable();
  return QAZ_STATUS_SUCCESS;
}

VexaVideoLut* VexaLUTConfiguration::GetLUT(uint32_t channel) { return GetChannel(channel)->GetLut(); }

// The pointer leads into mChannel, so it is owned by this object and must not outlive it.
VexaLUTChannel* VexaLUTConfiguration::GetChannel(uint32_t channel) {
  return &mChannel[channel < mChannel.size() ? channel : 0];
}

// A result of 0 does not prove that the channel is invalid, as a checksum may itself be 0.
uint32_t VexaLUTConfiguration::GenerateChecksum(uint32_t channel) const {
  return channel < mChannel.size() ? mChannel[channel].GenerateChecksum() : 0;
}

QazStatus VexaLUTConfiguration::SetChecksum(uint32_t channel, uint32_t value) {
  if (channel >= mChannel.size()) return QAZ_STATUS_RANGE;
  mChannel[channel].SetChecksum(value);
  return QAZ_STATUS_SUCCESS;
}

uint32_t VexaLUTConfiguration::GetChecksum(uint32_t channel) const {
  return channel < mChannel.size() ? mChannel[channel].GetChecksum() : 0;
}
