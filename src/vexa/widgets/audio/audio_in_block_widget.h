#pragma once

#include "vexa/device/widget.h"

/// What an input crosspoint feeds. Each destination has 16 inputs, counted from 0.
enum VEXA_AudioInProcID : int32_t {
  VEXA_AudioInProc_1 = 0,
  VEXA_AudioInProc_2 = 1,
  VEXA_AudioInProc_DolbyModules = 2,
};

/// With their channel counts. The first four come in through the main FPGA.
enum VEXA_AudioInSourceID : int32_t {
  VEXA_AudioInSource_SDI1 = 0,          ///< 16
  VEXA_AudioInSource_SDI2 = 1,          ///< 16
  VEXA_AudioInSource_Fiber1 = 2,        ///< 16
  VEXA_AudioInSource_Fiber2 = 3,        ///< 16
  VEXA_AudioInSource_AES = 4,           ///< 16
  VEXA_AudioInSource_Analog = 5,        ///< 8
  VEXA_AudioInSource_HDMI = 6,          ///< 8
  VEXA_AudioInSource_DolbyModule1 = 7,  ///< 10
  VEXA_AudioInSource_DolbyModule2 = 8,  ///< 10
};

enum VEXA_AudioInSubWidgetSelector : int32_t {
  VEXA_AudioInSubWidget_Expansion = 0,
  VEXA_AudioInSubWidget_Main = 1,
};

namespace vexa {

/// The audio input crosspoint of one of Pelsk's two FPGAs. Both have an entry for every input of every destination, and
/// the one that is valid is heard; VexaAudioInWidget keeps them in step. A destination or input out of range gives
/// QAZ_STATUS_BAD_PARAM.
class AudioInBlockWidget : public VexaWidget {
 public:
  /// A valid entry holds a select code of this FPGA, and an invalid one the other's.
  virtual QazStatus SetCrosspoint(VEXA_AudioInProcID proc, uint32_t channel, uint32_t code, bool valid);
  /// The source's channel counts from 0. A code that selects nothing gives QAZ_STATUS_FAIL, but still sets `valid`.
  virtual QazStatus GetCrosspoint(VEXA_AudioInProcID proc, uint32_t channel, VEXA_AudioInSourceID& source,
                                  uint32_t& sourceChannel, bool& valid);

 protected:
  explicit AudioInBlockWidget(VEXA_AudioInSubWidgetSelector fpga) : mFpga(fpga) {}

  void DescribeEntries();

 private:
  const VEXA_AudioInSubWidgetSelector mFpga;
};

}  // namespace vexa
