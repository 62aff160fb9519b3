#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "vexa/device/dma/dma_transfer.h"
#include "vexa/device/widget.h"

/// Moves data between host memory and card memory, with the driver's first engine of each direction.
///
/// A transfer returns when it has ended, and its record stays the caller's. One of length 0 succeeds at once. Several
/// threads may run transfers on an open widget, but not while another opens or closes it.
class VexaDmaIO : public VexaWidget {
 public:
  struct DmaEngine {
    uint32_t widgetIndex = 0;
    uint32_t engineNumber = 0;
    VexaBaseMessage* message = nullptr;
    bool cardToSystem = false;
    bool systemToCard = false;
    uint64_t value1 = 0;  ///< Both are as the driver reports them, and unused.
    uint64_t value2 = 0;
  };

  QazStatus Initialize(VexaDeviceControl* control, uint32_t index) override;

  /// Finds the engines, unless some are known already. A failure keeps those found before it.
  QazStatus Open() override;
  QazStatus Close() override;

  /// Opens the widget if it has no engine for the direction, and fails if it then still has none.
  virtual QazStatus DoDma(VexaDmaTransferBase* transfer);

  /// Runs the transfers in order, up to the first failure.
  virtual QazStatus DoDma(const std::list<VexaDmaTransferBase*>* transfers);

  /// Runs a VexaDmaTransferSegment of these values. A count of 1 and pitches of 0 move one contiguous block.
  virtual QazStatus DoDma(bool toCard, void* host, uint32_t cardAddress, uint32_t segmentSize, uint32_t segmentCount,
                          uint32_t hostPitch, uint32_t cardPitch, bool flag);

  QazStatus DmaTransfer(DmaEngine* engine, VexaDmaTransferBase* transfer);

 private:
  static constexpr uint32_t kNoEngine = 0xFFFF;

  std::vector<DmaEngine> mEngines;
  uint32_t mEngineC2S = kNoEngine;
  uint32_t mEngineS2C = kNoEngine;
};
