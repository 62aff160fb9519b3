#pragma once

#include "vexa/widgets/anc/anc_extractor_base_widget.h"
#include "vexa/widgets/anc/anc_ring_widget.h"

extern template class VexaAncRingWidget<VexaAncExtractorBaseWidget>;

/// The second version of the ancillary extractor, which a VexaAncExtractorTrack can drive and which also picks out one
/// time code. Set the ring and the source, in either order, and then enable the extraction.
///
/// An interlaced source fills each field's share of a buffer, a progressive one the whole buffer as field 1.
class VexaAncExtractorV2Widget : public VexaAncRingWidget<VexaAncExtractorBaseWidget> {
 public:
  VexaAncExtractorV2Widget();

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  /// Programs the raster of the transport, or of the format if the transport is null. It drops the analog capture lines
  /// and restores the default ignore list. QAZ_STATUS_BAD_PARAM without a video standard.
  virtual QazStatus SetSourceConfiguration(const VexaVideoConfiguration* configuration,
                                           const VexaSDITransport* transport);

  /// Switches all four kinds of blanking and the writes to memory. Enabling restores the default ignore list and
  /// disabling empties it.
  virtual QazStatus EnableExtraction();
  virtual QazStatus DisableExtraction();

  /// Embedded audio, and DID 0xC1.
  QazStatus GetDefaultPacketIgnoreDIDsSD(uint8_t* dids) override;
  QazStatus GetDefaultPacketIgnoreDIDsHD(uint8_t* dids) override;
  virtual QazStatus ClearPacketIgnoreDIDs();

  /// Whether analog capture keeps the most or the least significant bits of each sample.
  virtual QazStatus SetAnalogCaptureToMSB(bool msb);

  /// Which time code is picked out, whether it or any is present, and its data and distributed binary bits.
  virtual QazStatus SetTimeCodeSelect(uint32_t select);
  virtual QazStatus GetTimeCodeSelect(uint32_t& select);
  virtual QazStatus GetTimeCodeDetect(bool& any, bool& selected);
  virtual QazStatus GetTimeCodeData(uint32_t& low, uint32_t& high);
  virtual QazStatus GetTimeCodeDBB(uint32_t& dbb1, uint32_t& dbb2);

  QazStatus GetSequenceNumTasks(uint32_t& count) override;
  QazStatus InitializeSequenceTasks(uint32_t slot, uint32_t advance, _VexaRegSequenceTask* tasks) override;
  /// QAZ_STATUS_FAIL, with all four outputs set, if a field overflowed. The offset of a field without bytes means
  /// nothing.
  QazStatus ReadSequenceTasks(uint32_t slot, uint32_t advance, uint32_t& field1Offset, uint32_t& field2Offset,
                              uint32_t& field1Bytes, uint32_t& field2Bytes, _VexaRegSequenceTask* tasks) override;

 private:
  QazStatus SelectBuffer(const Buffer& buffer) override;
  Buffer FittedToScan(const Buffer& buffer) const;
  QazStatus RestoreIgnoreList(bool standardDefinition);
};
