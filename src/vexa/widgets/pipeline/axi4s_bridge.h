#pragma once

#include "vexa/device/widget.h"

namespace vexa {

namespace axi4s {
struct Converter420;
}  // namespace axi4s

/// What both AXI4-Stream bridges have: a software reset, the stream's error flags and a 4:2:0 converter, which not
/// every instance of a block has. The switch, flag and interpolator getters take what the register cache read,
/// whatever the status: the driver's answer once the message was delivered, and the caller's own value when it was not.
template <typename Transport, Transport kInvalidTransport, typename Interpolator, Interpolator kSampleHold>
class Axi4sBridge : public VexaWidget {
 public:
  virtual QazStatus SetSoftwareReset(bool reset);
  virtual QazStatus GetSoftwareReset(bool& reset);

  /// Reading does not clear an error.
  virtual QazStatus GetBadFormatError(bool& error);
  virtual QazStatus GetFifoOverflowError(bool& error);
  virtual QazStatus GetFifoUnderflowError(bool& error);

  virtual QazStatus Set420ConvertEnable(bool enable);
  virtual QazStatus Get420ConvertEnable(bool& enable);
  /// Refuses Invalid and anything unlisted with QAZ_STATUS_RANGE; the getter gives Invalid after a failed read.
  virtual QazStatus Set420ConvertVideoTransport(Transport transport);
  virtual QazStatus Get420ConvertVideoTransport(Transport& transport);
  /// Any value but SampleHold selects Bilinear.
  virtual QazStatus Set420ConvertVInterpolator(Interpolator interpolator);
  virtual QazStatus Get420ConvertVInterpolator(Interpolator& interpolator);
  virtual QazStatus Set420ConvertBypass(bool bypass);
  virtual QazStatus Get420ConvertBypass(bool& bypass);
  virtual QazStatus Get420ConvertPresent(bool& present);

 protected:
  /// The block's own 4:2:0 converter register, which outlives it.
  explicit Axi4sBridge(const axi4s::Converter420& converter) : m420(converter) {}

 private:
  const axi4s::Converter420& m420;
};

}  // namespace vexa
