/*
 * Programs the first inserter and works out from its registers alone which signal it was set to.
 * Setting runs forward: a configuration becomes a raster and four payload bytes, which are written
 * out. Getting runs by trial: formats are tried until CompareRaster finds one that agrees with the
 * registers, and GetPayloadIDConfiguration then tries transports for that format until the payload
 * bytes agree. GetVideoFormat builds on the same format search, so both depend on which format it
 * finds first.
 */
#include "vexa/widgets/anc/anc_inserter_widget.h"

#include <functional>

#include "vexa/common/video/sdi_payload.h"
#include "vexa/widgets/anc/anc_inserter_registers.h"
#include "vexa/widgets/anc/format_search.h"

using namespace vexa::anc;
using namespace vexa::anc::inserter;
using vexa::RegisterBank;
using vexa::sdi::DefaultTransport;

namespace {

// Only success itself counts for these reads.
QazStatus CompareRaster(const RegisterBank& bank, const Raster& raster, bool& equal) {
  // There are three outcomes: a match, success with `equal` false, which lets the search go on,
  // and a failure, which ends it. The dimensions come first because the conclusion drawn from the
  // payload line below holds only once they agree.
  VEXA_TRY_EXACT(CompareFields(bank,
                               {{kHancFrontPorch, raster.hancFrontPorch},
                                {kActiveStartF1, raster.field1.firstActive},
                                {kActiveStartF2, raster.field2.firstActive},
                                {kActiveWidth, raster.activeWidth},
                                {kTotalWidth, raster.totalWidth},
                                {kTotalLines, raster.totalLines}},
                               equal));
  if (!equal) return QAZ_STATUS_SUCCESS;

  // Every format with these dimensions has this line, so none of the others could match.
  VEXA_TRY_EXACT(CompareFields(bank, {{kPayloadLineF1, raster.payloadLines.field1}}, equal));
  if (!equal) return QAZ_STATUS_FAIL;

  // A mismatch here still leaves room for another format with the same dimensions, so it counts as
  // an ordinary miss and not as a failure.
  VEXA_TRY_EXACT(CompareFields(bank, {{kFidHigh, raster.fidHigh}, {kFidLow, raster.fidLow}}, equal));
  if (!equal) return QAZ_STATUS_SUCCESS;

  // The field-2 line is read, but decides nothing.
  uint32_t field2Line = 0;
  VEXA_TRY_EXACT(bank.Read(kPayloadLineF2, field2Line));
  // The chroma bit is part of the match, so a client that flips it after setting the source makes
  // that format's comparison fail.
  return CompareFields(bank, {{kProgressive, raster.progressive}, {kPayloadInC, raster.payloadInChroma}}, equal);
}

}  // namespace

QazStatus VexaAncInserterWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  // One bank is enough, since this version stores no configuration in virtual registers.
  return BindRegisters(VEXA_Feature_AncInserterWidget);
}

QazStatus VexaAncInserterWidget::SetSourceConfiguration(const VexaVideoConfiguration* configuration,
                                                        const VexaSDITransport* transport) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  const VexaSDITransport plain = DefaultTransport(configuration);
  const Raster raster(plain);
  VEXA_TRY(CheckRaster(raster));
  // From here on a step has to give success itself. VEXA_TRY_EXACT also returns on a status above
  // 0, which the plain VEXA_TRY lets pass.
  const RegisterBank exact = mBank.Exact();
  VEXA_TRY_EXACT(WriteRaster(exact, raster));

  uint8_t id[4] = {};
  // This comes after the raster has been written, so a failure here returns with the new raster
  // and the old payload word in the registers.
  VEXA_TRY_EXACT(GetPayloadID(configuration, transport != nullptr ? transport : &plain, id));
  VEXA_TRY_EXACT(exact.Write(kPayload, vexa::sdi::PayloadWord(id[0], id[1], id[2], id[3])));
  VEXA_TRY_EXACT(WritePayloadLines(exact, raster));
  return ClearChromaWindows(raster);
}

QazStatus VexaAncInserterWidget::SetVideoFormat(VexaVideoFormat format, VexaVideoChannel channel, VexaTransportMap) {
  VexaVideoConfiguration configuration(format);
  configuration.SetVideoChannel(channel);
  return SetSourceConfiguration(&configuration, nullptr);
}

QazStatus VexaAncInserterWidget::GetSourceConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // Set before the first read, so that a caller who gets a failure finds the unknown format and
  // not a stale one.
  configuration->SetVideoFormat(VEXA_VideoFormat_Unknown);

  const RegisterBank exact = mBank.Exact();
  uint32_t vancFrontPorch = 0;
  VEXA_TRY_EXACT(exact.Read(kVancFrontPorch, vancFrontPorch));
  // CompareRaster does not look at the vertical front porch, so a nonzero one is turned away
  // before the search starts.
  if (vancFrontPorch != 0) return QAZ_STATUS_FAIL;
  return SearchFormats(*configuration,
                       [&exact](const Raster& raster, bool& equal) { return CompareRaster(exact, raster, equal); });
}

QazStatus VexaAncInserterWidget::GetVideoFormat(VexaVideoFormat& format, VexaTransportMap& map) {
  // Both results are unknown until the search succeeds, since the next step that can fail returns
  // at once.
  format = VEXA_VideoFormat_Unknown;
  map = VEXA_TransportMap_Unknown;
  VexaVideoConfiguration configuration;
  VEXA_TRY_EXACT(GetSourceConfiguration(&configuration));
  format = vexa::sdi::FormatOf(configuration);
  // The map follows from the format found, not from the payload register, so it need not be the
  // map of the transport given to SetSourceConfiguration.
  return DefaultTransport(&configuration).GetTransportMap(map);
}

QazStatus VexaAncInserterWidget::GetPayloadIDConfiguration(VexaSDITransport* transport) {
  if (transport == nullptr) return QAZ_STATUS_NULL;
  VexaVideoConfiguration picture;
  // If the raster gives no picture, this returns with the caller's transport untouched.
  VEXA_TRY(GetSourceConfiguration(&picture));

  // Tries each link and each map on it, which `chooseLink` and `chooseMap` give the transport, until the picture on it
  // has the programmed bytes.
  const RegisterBank exact = mBank.Exact();
  // The search below returns success whether or not it matched, so its callers have to look at
  // this flag. A status other than success means that a step went wrong.
  bool found = false;
  const auto searchLinksAndMaps = [&](const std::function<void(VexaTransportLink)>& chooseLink,
                                      const std::function<void(VexaTransportLink, VexaTransportMap)>& chooseMap) {
    for (int32_t link = VEXA_TransportLink_1; link <= VEXA_TransportLink_8; ++link) {
      // The link is chosen before the maps on it are tried. The two callbacks let one search
      // either set the link once and vary the map, or rebuild the whole transport for each pair.
      chooseLink(VexaTransportLink{link});
      for (int32_t map = VEXA_TransportMap_SingleLink_LowRate; map <= VEXA_TransportMap_12G_Mode1; ++map) {
        chooseMap(VexaTransportLink{link}, VexaTransportMap{map});
        uint8_t id[4] = {};
        // The bytes are built from the caller's own transport, which is altered in place for each
        // try, so on a match it already holds the answer.
        VEXA_TRY_EXACT(GetPayloadID(&picture, transport, id));
        VEXA_TRY_EXACT(CompareFields(
            exact, {{kPayloadByte1, id[0]}, {kPayloadByte2, id[1]}, {kPayloadByte3, id[2]}, {kPayloadByte4, id[3]}},
            found));
        if (found) return QAZ_STATUS_SUCCESS;
      }
    }
    return QAZ_STATUS_SUCCESS;
  };

  // The bytes do not carry the transport's own rate or raster: the first timing tried that has the picture's scan
  // would match, 525 lines at 47.95 for a 1080-line picture at 59.94. So the picture's own timing, as each map carries
  // it on each link, goes first.
  const VexaVideoFormat own = vexa::sdi::FormatOf(picture);
  VEXA_TRY_EXACT(searchLinksAndMaps(
      [](VexaTransportLink) {},
      [&](VexaTransportLink link, VexaTransportMap map) { transport->SetDefaultFormat(own, map, link); }));

  // The test of `found` skips this loop entirely if the picture's own timing has matched, and ends
  // it after the first format that does.
  for (int32_t format = kFirstSearchedFormat; format <= kLastSearchedFormat && !found; ++format) {
    // This sets the timing once for each format, and the callbacks then change only the link and
    // the map on top of it.
    transport->SetDefaultFormat(VexaVideoFormat{format}, VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown);
    VEXA_TRY_EXACT(
        searchLinksAndMaps([&](VexaTransportLink link) { transport->SetTransportLink(link); },
                           [&](VexaTransportLink, VexaTransportMap map) { transport->SetTransportMap(map); }));
  }
  if (found) return QAZ_STATUS_SUCCESS;

  // The failed tries have left their last candidate in the caller's transport, so it is cleared
  // before the failure is reported.
  transport->SetDefaultFormat(VEXA_VideoFormat_Unknown, VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown);
  return QAZ_STATUS_FAIL;
}

QazStatus VexaAncInserterWidget::GetPayloadID(const VexaVideoConfiguration* configuration,
                                              const VexaSDITransport* transport, uint8_t* payload) {
  // Only null is caught: the array must have room for four bytes, as payload[0] to payload[3] are
  // filled.
  if (payload == nullptr) return QAZ_STATUS_NULL;
  VexaSDIPayload id;
  VEXA_TRY(id.ConfigurePayload(configuration, transport, false));
  return id.GetPayloadID(payload[0], payload[1], payload[2], payload[3]);
}

// The bit means off when set, so enabling writes false and disabling writes true.
QazStatus VexaAncInserterWidget::EnableMemInsertion() { return mBank.Write(kMemReadOff, false); }
QazStatus VexaAncInserterWidget::DisableMemInsertion() { return mBank.Write(kMemReadOff, true); }

QazStatus VexaAncInserterWidget::SetVideoSource(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kInput.source, source);
}
QazStatus VexaAncInserterWidget::GetVideoSource(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kInput.source, source);
}

QazStatus VexaAncInserterWidget::SetSoftwareStatusReg1(uint32_t value) { return mBank.Write(kSoftwareStatus1, value); }
QazStatus VexaAncInserterWidget::GetSoftwareStatusReg1(uint32_t& value) {
  return mBank.Straight().Read(kSoftwareStatus1, value);
}
QazStatus VexaAncInserterWidget::SetSoftwareStatusReg2(uint32_t value) { return mBank.Write(kSoftwareStatus2, value); }
QazStatus VexaAncInserterWidget::GetSoftwareStatusReg2(uint32_t& value) {
  return mBank.Straight().Read(kSoftwareStatus2, value);
}
QazStatus VexaAncInserterWidget::SetSoftwareDebugReg(uint32_t value) { return mBank.Write(kSoftwareDebug, value); }
QazStatus VexaAncInserterWidget::GetSoftwareDebugReg(uint32_t& value) {
  return mBank.Straight().Read(kSoftwareDebug, value);
}
