#pragma once

#include <array>
#include <cstdint>

/// The values of VexaDmaTransferBase::transferType.
enum VexaDmaTransferType : uint32_t {
  VEXA_DmaTransferType_None = 0,
  VEXA_DmaTransferType_SystemToCard = 1,
  VEXA_DmaTransferType_CardToSystem = 2,
};

/// What every transfer record has. VexaDmaIO runs the two kinds below.
class VexaDmaTransferBase {
 public:
  virtual ~VexaDmaTransferBase();

  void Clear();

  uint32_t transferType = VEXA_DmaTransferType_None;  ///< A VexaDmaTransferType.
  std::array<uint32_t, 2> reserved{};
};

/// One contiguous block.
class VexaDmaTransferBuffer : public VexaDmaTransferBase {
 public:
  VexaDmaTransferBuffer() = default;
  VexaDmaTransferBuffer(uint32_t type, void* hostStart, uint32_t cardStart, uint32_t bytes);

  void Clear();

  void* host = nullptr;
  uint32_t cardAddress = 0;
  uint32_t size = 0;  ///< In bytes.
};

/// A run of equal segments, such as the lines of a picture. Sizes and pitches are in bytes.
class VexaDmaTransferSegment : public VexaDmaTransferBase {
 public:
  /// Leaves the flag alone.
  void Clear();

  /// The span of host memory from the start of the first segment to the end of the last. A count of 0 is taken as 1.
  uint64_t TotalLength() const;

  void* host = nullptr;
  uint32_t cardAddress = 0;
  uint32_t segmentSize = 0;
  uint32_t hostPitch = 0;
  uint32_t cardPitch = 0;
  uint32_t segmentCount = 0;
  bool flag = false;  ///< Has no effect on the transfer.
};
