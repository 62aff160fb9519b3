#include <algorithm>
#include <iomanip>
#include <ostream>

#include "vexa/common/anc/ancillary_data.h"
#include "vexa/common/table.h"

namespace {

constexpr size_t kBytesPerLine = 16;
constexpr size_t kBytesPerGroup = 4;

struct Hex {
  uint8_t byte;
};

std::ostream& operator<<(std::ostream& out, Hex hex) {
  return out << std::hex << std::nouppercase << std::noshowbase << std::right << std::setw(2) << unsigned{hex.byte}
             << std::dec;
}

const char* NameOf(int32_t value, const char* zero, const char* one, const char* other) {
  return value == 0 ? zero : value == 1 ? one : other;
}

}  // namespace

void VexaAncillaryData::AppendDebugString(std::ostream& out, bool withPayload) const {
  if (!vexa::IsBetween(mType, VEXA_AncillaryDataType_Smpte2016_3, VEXA_AncillaryDataType_FrameStatusInfo5251)) {
    out << "   Unknown Ancillary Type (" << (mCoding == VEXA_AncillaryDataCoding_Digital ? "Digital" : "Analog")
        << ")\n";
  }
  out << std::setfill('0');
  out << "   DID = 0x" << Hex{mDID} << "   SID = 0x" << Hex{mSID} << "   DC = " << GetDC()
      << "   Checksum = " << Hex{mChecksum} << '\n';
  out << "   Location:\n";
  out << "      Link: " << NameOf(mLocation.link, "A", "B", "?");
  out << "   Stream: " << NameOf(mLocation.stream, "C", "Y", "?");
  out << "   Space: " << NameOf(mLocation.space, "VANC", "HANC", "????");
  out << "   Frame Line: " << mLocation.lineNumber << "\n\n";
  if (withPayload) AppendDebugStringPayload(out);
}

void VexaAncillaryData::AppendDebugStringPayload(std::ostream& out) const {
  out << "   Payload:\n";
  if (mPayload.empty()) out << "      (null)\n";
  for (size_t start = 0; start < mPayload.size(); start += kBytesPerLine) {
    out << "     ";
    for (size_t i = start; i < std::min(start + kBytesPerLine, mPayload.size()); ++i) {
      out << ' ' << Hex{mPayload[i]};
      if ((i + 1) % kBytesPerGroup == 0) out << ' ';
    }
    out << '\n';
  }
  out << '\n';
}
