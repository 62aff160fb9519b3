#pragma once

#include "vexa/common/video/picture_coding.h"
#include "vexa/common/video/transport_map.h"
#include "vexa/common/video/video_format.h"
#include "vexa/widgets/anc/anc_inserter_base_widget.h"

class VexaSDITransport;
class VexaVideoConfiguration;

/// The first version of the ancillary inserter. It keeps no state outside its registers, and a sequencer cannot drive
/// it: the client puts the packets into card memory and tells the block where they are.
class VexaAncInserterWidget : public VexaAncInserterBaseWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  /// Programs the raster of the format, switches the payload identifier on and drops the chroma blanking lines. The
  /// transport, which may be null, affects only the identifier's bytes. A format without a video standard gives
  /// QAZ_STATUS_BAD_PARAM.
  virtual QazStatus SetSourceConfiguration(const VexaVideoConfiguration* configuration,
                                           const VexaSDITransport* transport);
  /// The same with the format's plain transport: `map` is not used.
  virtual QazStatus SetVideoFormat(VexaVideoFormat format, VexaVideoChannel channel, VexaTransportMap map);

  /// The lowest-numbered format up to 2K that has the programmed raster, with the map of its plain transport.
  /// QAZ_STATUS_FAIL if there is none, and for 720p at 23.98 and 24, whose lines are longer than the block can count.
  virtual QazStatus GetSourceConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format, VexaTransportMap& map);

  /// The first transport on which that format has the programmed payload identifier, its own timing tried before those
  /// of the other formats in turn. QAZ_STATUS_FAIL if there is none, as when a lower-numbered format shares the raster
  /// of the one that was set; that takes thousands of reads.
  virtual QazStatus GetPayloadIDConfiguration(VexaSDITransport* transport);

  /// Puts the four bytes of the payload identifier, byte 1 first, into `payload`. The transport may be null.
  static QazStatus GetPayloadID(const VexaVideoConfiguration* configuration, const VexaSDITransport* transport,
                                uint8_t* payload);

  virtual QazStatus EnableMemInsertion();
  virtual QazStatus DisableMemInsertion();

  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);

  /// Words for the client's own use.
  virtual QazStatus SetSoftwareStatusReg1(uint32_t value);
  virtual QazStatus GetSoftwareStatusReg1(uint32_t& value);
  virtual QazStatus SetSoftwareStatusReg2(uint32_t value);
  virtual QazStatus GetSoftwareStatusReg2(uint32_t& value);
  virtual QazStatus SetSoftwareDebugReg(uint32_t value);
  virtual QazStatus GetSoftwareDebugReg(uint32_t& value);
};
