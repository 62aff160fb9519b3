#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "qaz/status.h"
#include "vexa/device/interrupts/interrupt_source.h"
#include "vexa/device/interrupts/interrupt_tables.h"

class VexaDeviceFeatures;

/// Translates interrupt sources into one board's driver masks, and keeps a current mask that a caller builds source by
/// source. Any thread may translate; the current mask is not guarded.
class VexaInterruptVector {
 public:
  VexaInterruptVector() = default;
  /// A vector that chooses among `tables`, which must outlive it, in place of SystemInterruptTables.
  explicit VexaInterruptVector(std::span<const _VexaDeviceInterruptTable> tables) : mTables(tables) {}
  virtual ~VexaInterruptVector() = default;

  /// Borrows the feature store, which may be filled later. Succeeds even for a board without an interrupt table.
  virtual QazStatus Initialize(VexaDeviceFeatures* features, std::string boardName, uint32_t version);

  virtual QazStatus SetSource(VexaInterruptSource source);
  virtual QazStatus ClearSource(VexaInterruptSource source);
  /// Whether the current mask has any bit of the source.
  virtual bool IsSource(VexaInterruptSource source) const;

  virtual QazStatus SetMask(unsigned long long mask);
  virtual unsigned long long GetMask() const;
  virtual QazStatus ClearMask();

  /// A board without a table gives QAZ_STATUS_NULL and leaves `mask` alone; any other failure sets it to 0. A source
  /// that the board lacks gives QAZ_STATUS_NO_FEATURE.
  virtual QazStatus SourceToMask(VexaInterruptSource source, unsigned long long& mask) const;
  /// The same into a uint64_t, where that is another type than unsigned long long.
  template <std::same_as<uint64_t> Mask>
  requires(!std::same_as<Mask, unsigned long long>) QazStatus SourceToMask(VexaInterruptSource source, Mask& mask)
  const {
    unsigned long long wide = mask;
    const QazStatus status = SourceToMask(source, wide);
    mask = wide;
    return status;
  }
  virtual QazStatus SourceToIndex(VexaInterruptSource source, uint32_t& index) const;

  /// The number of the lowest set bit. A zero mask fails, with index 0.
  virtual QazStatus MaskToIndex(unsigned long long mask, uint32_t& index) const;

 private:
  std::span<const _VexaDeviceInterruptTable> mTables = SystemInterruptTables;
  VexaDeviceFeatures* mFeatures = nullptr;
  std::optional<vexa::InterruptTable> mTable;
  unsigned long long mMask = 0;
};
