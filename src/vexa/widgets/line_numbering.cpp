#include "vexa/widgets/line_numbering.h"

#include "vexa/common/video/video_transport.h"

namespace vexa {

QazStatus LineNumbering::Write(const RegisterBank& bank, const Field& field, uint32_t line) const {
  const auto counted = static_cast<int32_t>(line + 1 - field1BlankStart);
  return bank.Write(field, VexaVideoTransport::ModuloLines(counted, totalLines));
}

QazStatus LineNumbering::Read(const RegisterBank& bank, const Field& field, uint32_t& line) const {
  uint32_t counted = 0;
  const QazStatus status = bank.Read(field, counted);
  if (QazSucceeded(status)) {
    line = VexaVideoTransport::ModuloLines(static_cast<int32_t>(counted + field1BlankStart - 1), totalLines);
  }
  return status;
}

}  // namespace vexa
