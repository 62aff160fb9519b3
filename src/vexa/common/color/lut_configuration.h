#pragma once

#include <array>
#include <cstdint>

#include "qaz/status.h"
#include "vexa/common/color/lut_channel.h"

class VexaLUT1DWidget;

/// The three tables of a colour block (0 green, 1 blue, 2 red), each described by a few parameters. Changed parameters
/// reach a table with Construct. A channel above 2 gives QAZ_STATUS_RANGE, or a checksum of 0.
class VexaLUTConfiguration {
 public:
  /// Three identity tables.
  VexaLUTConfiguration();
  VexaLUTConfiguration(const VexaLUTConfiguration&) = default;
  VexaLUTConfiguration& operator=(const VexaLUTConfiguration&) = default;
  virtual ~VexaLUTConfiguration();

  QazStatus SetChannelData(uint32_t channel, const VexaLUTData* data);
  QazStatus GetChannelData(uint32_t channel, VexaLUTData& data) const;
  QazStatus SetUnity();

  QazStatus Construct();
  QazStatus Construct(uint32_t channel);

  /// Never null: a channel above 2 gives channel 0.
  VexaVideoLut* GetLUT(uint32_t channel);
  VexaLUTChannel* GetChannel(uint32_t channel);

  uint32_t GenerateChecksum(uint32_t channel) const;
  QazStatus SetChecksum(uint32_t channel, uint32_t value);
  uint32_t GetChecksum(uint32_t channel) const;

  /// Loads the tables into the idle bank of `block` and then switches to it, so that they appear together. After a
  /// failure the old bank stays on screen.
  static QazStatus WriteLUT(VexaLUT1DWidget* block, VexaVideoLut& table0, VexaVideoLut& table1, VexaVideoLut& table2);

 private:
  std::array<VexaLUTChannel, 3> mChannel;
};
