#pragma once

#include "vexa/common/color/csc_matrix.h"
#include "vexa/device/widget.h"

enum VexaGhostbuster3DProcessorMode : int32_t {
  VEXA_Ghostbuster3DProcessorMode_Unknown = 0,
  VEXA_Ghostbuster3DProcessorMode_Bypass = 1,
  VEXA_Ghostbuster3DProcessorMode_Dolby3D = 2,
  VEXA_Ghostbuster3DProcessorMode_RealDGhost = 3,
};

enum VexaGhostbusterChromaFilterEdge : int32_t {
  VEXA_GhostbusterChromaFilterEdge_Unknown = 0,
  VEXA_GhostbusterChromaFilterEdge_Blanking = 1,
  VEXA_GhostbusterChromaFilterEdge_Extend = 2,
};

enum VexaGhostbusterChromaFilterSelect : int32_t {
  VEXA_GhostbusterChromaFilterSelect_Unknown = 0,
  VEXA_GhostbusterChromaFilterSelect_Full = 1,
  VEXA_GhostbusterChromaFilterSelect_Simple = 2,
  VEXA_GhostbusterChromaFilterSelect_Off = 3,
};

enum VexaGhostbuster3DChannelSelect : int32_t {
  VEXA_Ghostbuster3DChannelSelect_Left = 1,
  VEXA_Ghostbuster3DChannelSelect_Right = 2,
};

enum VexaGhostbusterRealDComponentSelect : int32_t {
  VEXA_GhostbusterRealDComponentSelect_First = 1,
  VEXA_GhostbusterRealDComponentSelect_Second = 2,
  VEXA_GhostbusterRealDComponentSelect_Third = 3,
};

/// The stereoscopic processor. It passes the pictures of both eyes through a colour matrix each (Dolby 3D), or removes
/// their cross-talk with a table (RealD). Matrices and table come from the client.
///
/// Unknown, any unlisted value and an address beyond the table are refused with QAZ_STATUS_RANGE.
class VexaGhostbusterWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus Set3DProcessorMode(VexaGhostbuster3DProcessorMode mode);
  virtual QazStatus Get3DProcessorMode(VexaGhostbuster3DProcessorMode& mode);
  virtual QazStatus SetRealDHardwareBypassEnable(bool bypass);
  virtual QazStatus GetRealDHardwareBypassEnable(bool& bypass);

  /// The filter of the chroma decimator.
  virtual QazStatus SetChromaFilterEdgeMode(VexaGhostbusterChromaFilterEdge edge);
  virtual QazStatus GetChromaFilterEdgeMode(VexaGhostbusterChromaFilterEdge& edge);
  virtual QazStatus SetChromaFilterSelect(VexaGhostbusterChromaFilterSelect filter);
  virtual QazStatus GetChromaFilterSelect(VexaGhostbusterChromaFilterSelect& filter);

  virtual QazStatus SetGammaLUTBypassEnable(bool bypass);
  virtual QazStatus GetGammaLUTBypassEnable(bool& bypass);
  virtual QazStatus SetPostProcessorCSCBypassEnable(bool bypass);
  virtual QazStatus GetPostProcessorCSCBypassEnable(bool& bypass);

  /// The RealD table has 96 entries of 15 bits: 32 zones for each of three components. With auto-increment on, each
  /// write of an entry advances the address.
  virtual QazStatus SetGhostbusterTableAddress(uint32_t address);
  virtual QazStatus GetGhostbusterTableAddress(uint32_t& address);
  virtual QazStatus SetGhostbusterTableAutoIncrement(bool enable);
  virtual QazStatus GetGhostbusterTableAutoIncrement(bool& enable);

  /// One entry: at the current address, at `address`, or of a zone.
  virtual QazStatus SetGhostbusterTableData(uint16_t data);
  virtual QazStatus GetGhostbusterTableData(uint16_t& data);
  virtual QazStatus SetGhostbusterTableData(uint32_t address, uint16_t data);
  virtual QazStatus GetGhostbusterTableData(uint32_t address, uint16_t& data);
  virtual QazStatus SetGhostbusterTableData(VexaGhostbusterRealDComponentSelect component, uint8_t zone, uint16_t data);
  virtual QazStatus GetGhostbusterTableData(VexaGhostbusterRealDComponentSelect component, uint8_t zone,
                                            uint16_t& data);

  /// A run of entries. A load that fails may leave auto-increment on.
  virtual QazStatus SetGhostbusterTableData(uint32_t start, uint32_t count, uint16_t* data);
  virtual QazStatus GetGhostbusterTableData(uint32_t start, uint32_t count, uint16_t* data);

  /// A zone above 31 gives QAZ_STATUS_RANGE, with the address of the component's first zone.
  virtual QazStatus GetRealDAddressFromComponentAndZone(VexaGhostbusterRealDComponentSelect component, uint8_t zone,
                                                        uint32_t& address);

  /// An eye's Dolby 3D matrix, without its offsets. The preset is that of the last matrix that this object loaded for
  /// either eye, or Custom once a coefficient has been set since.
  virtual QazStatus SetDolbyCSC(VexaGhostbuster3DChannelSelect channel, VexaCSCMatrix& matrix);
  virtual QazStatus GetDolbyCSC(VexaGhostbuster3DChannelSelect channel, VexaCSCMatrix& matrix);
  /// Nine coefficients, row by row.
  virtual QazStatus SetDolbyCSC_Coefficients(VexaGhostbuster3DChannelSelect channel, double* coefficients);
  virtual QazStatus GetDolbyCSC_Coefficients(VexaGhostbuster3DChannelSelect channel, double* coefficients);

  /// One coefficient, by row and column. It is limited to -4 up to just under 4; as an integer it has 24 fraction bits.
  virtual QazStatus SetDolbyCSC_Coefficient_R_X(VexaGhostbuster3DChannelSelect channel, double value);
  virtual QazStatus SetDolbyCSC_Coefficient_R_X(VexaGhostbuster3DChannelSelect channel, int32_t value);
  virtual QazStatus SetDolbyCSC_Coefficient_R_Y(VexaGhostbuster3DChannelSelect channel, double value);
  virtual QazStatus SetDolbyCSC_Coefficient_R_Y(VexaGhostbuster3DChannelSelect channel, int32_t value);
  virtual QazStatus SetDolbyCSC_Coefficient_R_Z(VexaGhostbuster3DChannelSelect channel, double value);
  virtual QazStatus SetDolbyCSC_Coefficient_R_Z(VexaGhostbuster3DChannelSelect channel, int32_t value);
  virtual QazStatus SetDolbyCSC_Coefficient_G_X(VexaGhostbuster3DChannelSelect channel, double value);
  virtual QazStatus SetDolbyCSC_Coefficient_G_X(VexaGhostbuster3DChannelSelect channel, int32_t value);
  virtual QazStatus SetDolbyCSC_Coefficient_G_Y(VexaGhostbuster3DChannelSelect channel, double value);
  virtual QazStatus SetDolbyCSC_Coefficient_G_Y(VexaGhostbuster3DChannelSelect channel, int32_t value);
  virtual QazStatus SetDolbyCSC_Coefficient_G_Z(VexaGhostbuster3DChannelSelect channel, double value);
  virtual QazStatus SetDolbyCSC_Coefficient_G_Z(VexaGhostbuster3DChannelSelect channel, int32_t value);
  virtual QazStatus SetDolbyCSC_Coefficient_B_X(VexaGhostbuster3DChannelSelect channel, double value);
  virtual QazStatus SetDolbyCSC_Coefficient_B_X(VexaGhostbuster3DChannelSelect channel, int32_t value);
  virtual QazStatus SetDolbyCSC_Coefficient_B_Y(VexaGhostbuster3DChannelSelect channel, double value);
  virtual QazStatus SetDolbyCSC_Coefficient_B_Y(VexaGhostbuster3DChannelSelect channel, int32_t value);
  virtual QazStatus SetDolbyCSC_Coefficient_B_Z(VexaGhostbuster3DChannelSelect channel, double value);
  virtual QazStatus SetDolbyCSC_Coefficient_B_Z(VexaGhostbuster3DChannelSelect channel, int32_t value);

  virtual QazStatus GetDolbyCSC_Coefficient_R_X(VexaGhostbuster3DChannelSelect channel, double& value);
  virtual QazStatus GetDolbyCSC_Coefficient_R_X(VexaGhostbuster3DChannelSelect channel, int32_t& value);
  virtual QazStatus GetDolbyCSC_Coefficient_R_Y(VexaGhostbuster3DChannelSelect channel, double& value);
  virtual QazStatus GetDolbyCSC_Coefficient_R_Y(VexaGhostbuster3DChannelSelect channel, int32_t& value);
  virtual QazStatus GetDolbyCSC_Coefficient_R_Z(VexaGhostbuster3DChannelSelect channel, double& value);
  virtual QazStatus GetDolbyCSC_Coefficient_R_Z(VexaGhostbuster3DChannelSelect channel, int32_t& value);
  virtual QazStatus GetDolbyCSC_Coefficient_G_X(VexaGhostbuster3DChannelSelect channel, double& value);
  virtual QazStatus GetDolbyCSC_Coefficient_G_X(VexaGhostbuster3DChannelSelect channel, int32_t& value);
  virtual QazStatus GetDolbyCSC_Coefficient_G_Y(VexaGhostbuster3DChannelSelect channel, double& value);
  virtual QazStatus GetDolbyCSC_Coefficient_G_Y(VexaGhostbuster3DChannelSelect channel, int32_t& value);
  virtual QazStatus GetDolbyCSC_Coefficient_G_Z(VexaGhostbuster3DChannelSelect channel, double& value);
  virtual QazStatus GetDolbyCSC_Coefficient_G_Z(VexaGhostbuster3DChannelSelect channel, int32_t& value);
  virtual QazStatus GetDolbyCSC_Coefficient_B_X(VexaGhostbuster3DChannelSelect channel, double& value);
  virtual QazStatus GetDolbyCSC_Coefficient_B_X(VexaGhostbuster3DChannelSelect channel, int32_t& value);
  virtual QazStatus GetDolbyCSC_Coefficient_B_Y(VexaGhostbuster3DChannelSelect channel, double& value);
  virtual QazStatus GetDolbyCSC_Coefficient_B_Y(VexaGhostbuster3DChannelSelect channel, int32_t& value);
  virtual QazStatus GetDolbyCSC_Coefficient_B_Z(VexaGhostbuster3DChannelSelect channel, double& value);
  virtual QazStatus GetDolbyCSC_Coefficient_B_Z(VexaGhostbuster3DChannelSelect channel, int32_t& value);

  /// Truncates toward zero and saturates at 32 bits; a NaN gives 0.
  virtual int32_t ConvertCoefFloatToInt(double value);
  virtual double ConvertCoefIntToFloat(int32_t value);
  /// The nearest value that a coefficient register holds.
  virtual int32_t HardwareLimit(int32_t value);

  /// `source` is a VexaVideoSource, not a crosspoint code.
  virtual QazStatus Set_InputSelect(VexaGhostbuster3DChannelSelect channel, uint8_t source);
  virtual QazStatus Get_InputSelect(VexaGhostbuster3DChannelSelect channel, uint8_t& source);

 private:
  QazStatus WriteCoefficient(VexaGhostbuster3DChannelSelect channel, uint32_t position, int32_t value);
  QazStatus ReadCoefficient(VexaGhostbuster3DChannelSelect channel, uint32_t position, int32_t& value);

  VexaCSCMatrix_Preset mPreset = VEXA_CSCMatrix_Preset_Custom;
};
