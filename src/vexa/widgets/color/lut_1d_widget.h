#pragma once

#include "vexa/device/widget.h"

class VexaVideoLut;

/// One look-up table for each colour channel, in one or two banks. To change the tables without showing a half-loaded
/// one, load the bank that is not on output and then switch, as VexaLUTConfiguration::WriteLUT does.
///
/// A bank, channel or entry that the block lacks gives QAZ_STATUS_RANGE. A load costs one register write an entry.
class VexaLUT1DWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus GetNumberOfBanks(uint32_t& count);
  virtual QazStatus GetNumberOfChannels(uint32_t& count);
  virtual QazStatus GetNumberOfEntries(uint32_t& count);

  /// The bank that the picture passes through.
  virtual QazStatus SetOutputBank(uint32_t bank);
  virtual QazStatus GetOutputBank(uint32_t& bank);

  /// The bank that written entries reach. Every load sets it.
  QazStatus SetWriteBank(uint32_t bank);

  virtual QazStatus LoadUnityLUT(uint32_t bank, uint32_t channel);
  virtual QazStatus LoadLUT(uint32_t bank, uint32_t channel, uint32_t index, int16_t value);
  virtual QazStatus LoadLUT(uint32_t bank, uint32_t channel, uint32_t start, uint32_t count, int16_t* values);
  /// Loads a whole channel from a table that starts at level 0. One that is larger or smaller than the block's by a
  /// power of two is scaled to it, in levels and in values.
  virtual QazStatus LoadLUT(uint32_t bank, uint32_t channel, VexaVideoLut* lut);

  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);

 private:
  QazStatus BeginLoad(uint32_t bank, uint32_t channel);
  QazStatus WriteEntry(uint32_t channel, uint32_t index, int32_t value);

  vexa::RegisterBank mTable;
  uint32_t mBanks = 0;
  uint32_t mChannels = 0;
  uint32_t mEntries = 0;
};
