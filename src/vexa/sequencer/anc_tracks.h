#pragma once

#include <array>
#include <cstdint>

#include "vexa/sequencer/frame_track.h"

/// The transfer of the ancillary packets of both video fields. Data moves in multiples of 4 bytes, so a buffer must
/// have room for its data size rounded up.
class VexaAncTrackBuffer : public VexaFrameTrackTransfer {
 public:
  /// Leaves the status alone.
  void Clear();

  void* field1Buffer = nullptr;  ///< Null skips the field.
  uint32_t field1BufferSize = 0;
  uint32_t field1DataSize = 0;  ///< Inserter: the bytes to send, 0 to skip the field. Extractor: out.
  void* field2Buffer = nullptr;
  uint32_t field2BufferSize = 0;
  uint32_t field2DataSize = 0;
  uint32_t field1DeviceAddress = 0;  ///< Out; 0 if nothing was moved.
  uint32_t field2DeviceAddress = 0;
  VexaFrameTrackBufferStatus status;  ///< Out, in place of the base's.
};

namespace vexa {

/// A frame track whose slots hold one block for each video field.
class AncTrack : public VexaFrameTrack {
 protected:
  struct Field;
  using Fields = std::array<Field, 2>;

  using VexaFrameTrack::VexaFrameTrack;

  /// Runs the DMAs that `plan(fields, slot)` asks for, unless it fails. A slot that is not ready is reported from
  /// `source`.
  template <typename Plan>
  QazStatus TransferFields(VexaAncTrackBuffer* buffer, const char* source, const char* notReady, Plan plan);

  /// A field moves in whole multiples of this plus 1 bytes.
  uint32_t mAlignMask = 3;
};

}  // namespace vexa

/// Captures the packets that an ancillary extractor finds in each frame.
class VexaAncExtractorTrack : public vexa::AncTrack {
 public:
  VexaAncExtractorTrack();

  using VexaFrameTrack::NextTrackBufferDeviceAddress;
  using VexaFrameTrack::TransferTrackBuffer;

  /// Where the two fields of the next transfer lie on the card.
  virtual QazStatus NextTrackBufferDeviceAddress(uint32_t& address1, uint32_t& size1, uint32_t& address2,
                                                 uint32_t& size2);

  /// Fails, and keeps the slot for another try, if a field does not fit into its buffer. Null discards the slot's data.
  virtual QazStatus TransferTrackBuffer(VexaAncTrackBuffer* buffer);

  bool TaskInitRequired() override;
  bool TaskReadRequired() override;
};

/// Gives an ancillary inserter the packets of each frame.
class VexaAncInserterTrack : public vexa::AncTrack {
 public:
  VexaAncInserterTrack();

  using VexaFrameTrack::TransferTrackBuffer;

  /// Fails, with nothing changed, if a data size exceeds its buffer size, unless that is 0. A field that does not fit
  /// into the slot on the card is left out of the queued frame, which gives QAZ_STATUS_RANGE. Null sends again what the
  /// slot holds.
  virtual QazStatus TransferTrackBuffer(VexaAncTrackBuffer* buffer);

  bool TaskWriteRequired() override;
};
