#pragma once

#include "vexa/common/buffer/anc_buffer_configuration.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/device/tracks/frame_track_widget.h"
#include "vexa/device/widget.h"

/// What the second version adds to the extractor or inserter `Block`: a ring of card buffers with one for each slot of
/// a sequence, and configurations that are stored in virtual registers for every client of the device.
///
/// Only the two getters load what is stored; all else uses what this object last set or got. The configurations must
/// not change while a sequence is prepared.
template <typename Block>
class VexaAncRingWidget : public Block, public VexaFrameTrackWidget {
 public:
  /// Sets the ring, and selects the buffer that the configuration names.
  virtual QazStatus SetConfiguration(const VexaAncBufferConfiguration* configuration);
  virtual QazStatus GetConfiguration(VexaAncBufferConfiguration* configuration);
  /// Points the block at that buffer of the ring.
  virtual QazStatus UpdateBufferNumber(uint32_t number);

  /// Either argument may be null.
  virtual QazStatus GetSourceConfiguration(VexaVideoConfiguration* configuration, VexaSDITransport* transport);

  /// QAZ_STATUS_FAIL unless the extractor captures or the inserter plays.
  QazStatus PrepareSequence(bool capture, bool widgetSetup, uint32_t slotCount) override;
  QazStatus ReleaseSequence(bool capture, bool widgetSetup, uint32_t slotCount) override;
  QazStatus GetSequencePipelineDepth(uint32_t advance, uint32_t& depth) override;
  QazStatus GetSequenceFrameBuffer(uint32_t slot, uint32_t index, uint32_t& address, uint32_t& size) override;

 protected:
  struct CardRange {
    uint32_t address = 0;
    uint32_t size = 0;
  };

  /// One buffer of the ring, and its share for each field of an interlaced picture.
  struct Buffer {
    CardRange whole;
    CardRange field1;
    CardRange field2;
  };

  explicit VexaAncRingWidget(bool captures) : mCaptures(captures) {}

  /// Sets both banks, or neither.
  [[nodiscard]] QazStatus BindBothBanks(_VexaFeature registers, _VexaFeature virtualRegisters);
  Buffer BufferAt(uint32_t number) const;
  [[nodiscard]] QazStatus StoreSourceConfiguration();
  /// The caller's transport, else the plain one of the configuration's format, else the one held until now.
  VexaSDITransport SourceTransport(const VexaVideoConfiguration& configuration,
                                   const VexaSDITransport* transport) const;

  VexaAncBufferConfiguration mAncConfiguration;
  VexaVideoConfiguration mVideoConfiguration;
  VexaSDITransport mSDITransport;
  uint32_t mSequenceSlots = 0;

 private:
  virtual QazStatus SelectBuffer(const Buffer& buffer) = 0;

  const bool mCaptures;
};
