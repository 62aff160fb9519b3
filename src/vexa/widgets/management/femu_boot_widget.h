#pragma once

#include "vexa/device/widget.h"

/// The boot FPGA of the Femu board. Its configuration pins, resets, buttons and knobs have no operations; the register
/// description lists them for direct access.
class VexaFemuBootWidget : public VexaWidget {
 public:
  enum FemuGPISelector : int32_t { FemuGPI1 = 0, FemuGPI2, FemuGPI3, FemuGPI4, FemuGPI5, FemuGPI6, FemuGPI7, FemuGPI8 };

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Whether the contact on a general-purpose input is closed.
  QazStatus GetGPIState(FemuGPISelector gpi, bool& closed);
  QazStatus GetProductID(uint32_t& id);

 private:
  void DescribeFpgaPins(const char* fpga, uint32_t firstBit);
  void DescribeGpis(const vexa::Register& reg, const char* low, const char* high);
  void DescribeFlag(const vexa::Register& reg, uint32_t bit, const std::string& name, const char* low,
                    const char* high);
};
