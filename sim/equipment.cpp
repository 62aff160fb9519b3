#include "sim/equipment.h"

#include <span>

#include "sim/models/converter.h"
#include "sim/models/hdmi_4k_output.h"
#include "sim/models/sdi_12g_input.h"
#include "sim/models/sfp_cage.h"
#include "sim/models/si5345.h"
#include "sim/models/system_monitor.h"
#include "vexa/boards/femu_device.h"
#include "vexa/boards/glaw_device.h"
#include "vexa/boards/quib_device.h"
#include "vexa/boards/virtual_device.h"
#include "vexa/common/table.h"
#include "vexa/device/features/device_features.h"

namespace vexa::sim {
namespace {

/// The model that each instance of a block gets.
struct Fitting {
  _VexaFeature block;
  void (*attach)(Board& board, uint32_t base);
};

template <class M>
void With(Board& board, uint32_t base) {
  board.Attach<M>(base);
}

void WithSfpModule(Board& board, uint32_t base) { board.Attach<SfpCage>(base).Insert(); }

constexpr Fitting kFemuFittings[] = {
    {VEXA_Feature_HDMI4kOutWidget, With<Hdmi4kOutput>},
    {VEXA_Feature_SDI12gInputWidget, With<Sdi12gInput>},
    {VEXA_Feature_SfpI2cWidget, WithSfpModule},
    {VEXA_Feature_Si5345Widget, With<Si5345>},
    {VEXA_Feature_SystemMonitorWidget, With<SystemMonitor>},
    {VEXA_Feature_XCVWidget, With<Converter>},
};

struct Design {
  _VexaDeviceType type;
  _VexaFeatureTable table;
  std::span<const Fitting> fittings;
};

constexpr Design kDesigns[] = {
    {VEXA_DeviceType_Femu, VEXA_FeatureTable_Femu, kFemuFittings},
    {VEXA_DeviceType_Glaw, VEXA_FeatureTable_Glaw, kFemuFittings},
};

Board& Fit(Board& board, const Design* design) {
  VexaDeviceFeatures features;
  if (design == nullptr || QazFailed(features.AddTable(design->table, 0))) return board;

  const uint64_t videoBase = features.QueryInteger(VEXA_Feature_VideoRegisterBase, 0);
  for (const auto& [block, attach] : design->fittings) {
    for (uint32_t instance = 0; instance < features.QueryNumValues(block); ++instance) {
      attach(board, static_cast<uint32_t>(videoBase + features.QueryInteger(block, instance)));
    }
  }
  return board;
}

}  // namespace

Board& Equip(Board& board) { return Fit(board, FindRow(kDesigns, &Design::type, board.DeviceType())); }
Board& Equip(Board& board, _VexaFeatureTable design) { return Fit(board, FindRow(kDesigns, &Design::table, design)); }

void RegisterAllBoards(VexaDeviceRegistration* registration) {
  VexaFemuDevice::RegisterDevice(registration);
  VexaGlawDevice::RegisterDevice(registration);
  VexaQuibDevice::RegisterDevice(registration);
  VexaVirtualDevice::RegisterDevice(registration);
}

}  // namespace vexa::sim
