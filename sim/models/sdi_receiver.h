#pragma once

#include <cstdint>
#include <optional>

#include "sim/board.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"

namespace vexa::sim {

/// What arrives on an SDI cable: a timing, and the payload identifiers that a correct source sends with it.
struct SdiSignal {
  /// Without a map, the usual single cable: 6G or 12G for a SID format, else single link or 3G level A.
  SdiSignal(VexaVideoFormat format, VexaTransportMap map = VEXA_TransportMap_Unknown);
  SdiSignal(const VexaVideoConfiguration& picture, const VexaSDITransport& wire);

  /// The same timing with other identifiers; 0 for none.
  SdiSignal WithPayloadIDs(uint32_t linkA, uint32_t linkB = 0) const;
  SdiSignal WithoutPayloadIDs() const { return WithPayloadIDs(0); }

  VexaSDITransport transport;
  uint32_t payloadA = 0;  ///< Byte 1 is the least significant.
  uint32_t payloadB = 0;
};

/// The input of an SDI receiver of any generation. It starts without a cable. Each change is stored in the block's
/// status registers, where the board's back doors can alter it further.
///
///     board.Attach<Sdi12gInput>(320).Connect(VEXA_VideoFormat_3840x2160p_5994_SID);
class SdiReceiver : public Model {
 public:
  void Connect(const SdiSignal& signal);
  void Disconnect();

  /// Makes the signal, and any later one, arrive with broken fields.
  void SetBadField(bool bad);

 protected:
  /// What every generation measures, in the codes that they share. All zero without a cable.
  struct Measurement {
    bool locked = false;
    bool badField = false;
    VexaVideoStandard standard = VEXA_VideoStandard_Unknown;
    uint32_t rateCode = 0;  ///< 0 for a rate without a code, as 47.95 and 48 are.
    uint32_t modeCode = 0;
    bool levelB = false;
    bool fractional = false;
    uint32_t payloadA = 0;
    uint32_t payloadB = 0;
    VexaSDITransport transport;
  };

  enum ModeCode : uint32_t { kHD, kSD, k3G, k6G, k12G };

  /// A signal of a faster mode than `fastest` gives no lock.
  SdiReceiver(Board& board, uint32_t base, ModeCode fastest) : Model(board), mBase(base), mFastest(fastest) {}

  static constexpr uint32_t Bit(bool set, uint32_t position) { return uint32_t{set} << position; }

  /// Called with the board locked.
  virtual void Present(const Measurement& signal) = 0;

  const uint32_t mBase;

 private:
  Measurement Measure() const;

  const ModeCode mFastest;
  std::optional<SdiSignal> mSignal;
  bool mBadField = false;
};

}  // namespace vexa::sim
