#pragma once

#include <cstdint>

#include "vexa/common/color/video_lut.h"
#include "vexa/common/state_register_object.h"

/// The parameters of a 12-bit table: a ramp from black to white, then a power curve between the two, then an offset.
/// The defaults give a table of zeros, not the identity; for that see VexaLUTChannel::SetUnity.
struct VexaLUTData {
  double gamma = 1.0;          ///< Above 1 darkens, below 1 lightens.
  double whiteLevel = 0.0;     ///< The ramp's level at entry 4095.
  double blackLevel = 0.0;     ///< The ramp's level at entry 0.
  double offset = 0.0;         ///< Added after the power curve.
  double pivotInput = 2039.0;  ///< The entry at which the ramp bends.
  double pivotLevel = 2039.0;  ///< The ramp's level there.
  uint32_t pivotEnable = 0;    ///< 0 for a straight ramp.
  uint32_t checksum = 0;       ///< Only ever what the client stores.
};

/// One channel of a LUT configuration: parameters, and the table that ConstructTable last built from them. No other
/// operation touches the table. The state words hold the parameters in single precision.
class VexaLUTChannel : public VexaStateRegisterObject {
 public:
  /// The unity parameters, and no table yet.
  VexaLUTChannel();

  /// Compares the parameters, and neither the checksum word nor the table.
  bool operator==(const VexaLUTChannel& other) const;
  bool operator!=(const VexaLUTChannel& other) const { return !(*this == other); }

  uint32_t GetStateSize() const override;
  uint32_t SaveState(uint32_t index) const override;
  void RestoreState(uint32_t index, uint32_t value) override;

  /// A null pointer changes nothing.
  virtual void SetData(const VexaLUTData* data);
  virtual void GetData(VexaLUTData& data) const;
  /// The parameters of the identity. The checksum word stays.
  virtual void SetUnity();

  /// Builds the 4096 entries. One that the parameters leave undefined is 0.
  virtual void ConstructTable();
  VexaVideoLut* GetLut() { return &mTable; }

  /// The checksum of the parameters. It is not stored; that is what SetChecksum is for.
  virtual uint32_t GenerateChecksum() const;
  virtual void SetChecksum(uint32_t value);
  virtual uint32_t GetChecksum() const;

  /// The power curve between black and white. Other levels pass through.
  double GetPowerFunction(double level) const;
  /// Limits a value to 0 to 4095.
  double Limit(double value);
  /// Rotates left by one bit.
  uint32_t Rotate(uint32_t value);

 private:
  double RampLevel(double entry) const;

  VexaLUTData mData;
  VexaVideoLut mTable;
};
