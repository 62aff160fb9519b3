/*
 * Prints accesses and transfers as text, with values, masks and card offsets in hexadecimal and
 * the other numbers in the stream's own base.
 */
#include "sim/access.h"

#include <ostream>

namespace vexa::sim {
namespace {

struct Hex {
  uint64_t value;
};

std::ostream& operator<<(std::ostream& out, Hex number) {
  // std::hex stays set on a stream, so without the restore the numbers printed next would turn
  // hexadecimal too.
  const auto flags = out.flags();
  out << "0x" << std::hex << std::uppercase << number.value;
  out.flags(flags);
  return out;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Access& access) {
  const bool write = access.kind == Access::Kind::kWrite;
  out << (write ? "Write(" : "Read(") << access.reg;
  if (write) out << ", " << Hex{access.value};
  // Register 5 taking 0x12 under mask 0xFF00 at shift 8 prints Write(5, 0x12, 0xFF00, 8).
  if (access.mask != kAllBits || access.shift != 0) out << ", " << Hex{access.mask} << ", " << access.shift;
  return out << ')';
}

std::ostream& operator<<(std::ostream& out, const Transfer& transfer) {
  return out << transfer.size << " bytes " << (transfer.toCard ? "to" : "from") << " card offset "
             << Hex{transfer.cardOffset} << " as " << transfer.segmentCount << " x " << transfer.segmentSize
             << ", host pitch " << transfer.hostPitch << ", card pitch " << transfer.cardPitch;
}

}  // namespace vexa::sim
