#pragma once

#include "vexa/widgets/anc/anc_inserter_base_widget.h"
#include "vexa/widgets/anc/anc_ring_widget.h"

extern template class VexaAncRingWidget<VexaAncInserterBaseWidget>;

/// The second version of the ancillary inserter, which a VexaAncInserterTrack can drive. Set the source, then the ring,
/// and then enable the insertion.
///
/// Outside a sequence the block is given half the buffer size from each field's offset on, or for a progressive signal
/// the whole size from that of field 1. The ring's field sizes are not used.
class VexaAncInserterV2Widget : public VexaAncRingWidget<VexaAncInserterBaseWidget> {
 public:
  VexaAncInserterV2Widget();

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  /// These answer success once every step gave a status above 0, as do the other operations here that take several
  /// steps.
  QazStatus SetConfiguration(const VexaAncBufferConfiguration* configuration) override;
  QazStatus UpdateBufferNumber(uint32_t number) override;

  /// Programs the raster of the transport, or of the format if the transport is null, switches the payload identifier
  /// on and drops the chroma blanking lines. A new scan reaches the ring when a buffer is next selected.
  /// QAZ_STATUS_BAD_PARAM without a video standard, QAZ_STATUS_FAIL without both rates.
  virtual QazStatus SetSourceConfiguration(const VexaVideoConfiguration* configuration,
                                           const VexaSDITransport* transport);

  /// Switches all four kinds of blanking, the packets from memory and the payload identifier. The identifier's copy in
  /// the chroma of 3G level A comes back only with SetSourceConfiguration or SetPayloadIDCEnable.
  virtual QazStatus EnableInsertion();
  virtual QazStatus DisableInsertion();

  /// The bytes of the payload identifier alone. The transport may be null.
  virtual QazStatus SetPayloadIDConfiguration(const VexaVideoConfiguration* configuration,
                                              const VexaSDITransport* transport);
  /// Bytes that describe no known signal give QAZ_STATUS_FAIL and the defaults of the unknown format.
  virtual QazStatus GetPayloadIDConfiguration(VexaVideoConfiguration* configuration, VexaSDITransport* transport);

  /// Any status above 0 reads as success.
  QazStatus GetPayloadIDByte(uint8_t number, uint8_t& value) override;

  QazStatus GetSequenceNumTasks(uint32_t& count) override;
  /// Each count is rounded up to a multiple of 4 and keeps its low 16 bits.
  QazStatus WriteSequenceTasks(uint32_t slot, uint32_t advance, uint32_t field1Offset, uint32_t field2Offset,
                               uint32_t field1Bytes, uint32_t field2Bytes, _VexaRegSequenceTask* tasks) override;

 private:
  QazStatus SelectBuffer(const Buffer& buffer) override;
};
