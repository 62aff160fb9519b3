/*
 * Reads the AVI and vendor-specific infoframes that an HDMI input chip has received and turns them
 * into plain values. Both decoders take the same path: fetch header and data over I2C, check type
 * and version, then unpack the bit fields. A bus failure ends in QAZ_STATUS_IO and an unexpected
 * header in QAZ_STATUS_BAD_PARAM. Besides their results, the decoders maintain the 3D fields in
 * the FPGA's register block, and a rejected header of either kind clears the 3D status there. The
 * remaining functions turn decoded values into report texts.
 */
#include "vexa/widgets/hdmi/received_infoframes.h"

#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/widgets/hdmi/hdmi_in_multi_map_registers.h"
#include "vexa/widgets/hdmi/infoframe.h"
#include "vexa/widgets/hdmi/video_codes.h"

namespace vexa::hdmi_in_chip {
namespace {

using namespace multi_map;
using hdmi::InfoFrameType;

// The chip keeps a header of type, version and length apart from the data. AVI data byte n is register n.
constexpr uint8_t aviInfoframePacketID = 0xE0;
constexpr uint8_t aviInfoframe1stByte = 0x01;
constexpr uint8_t aviInfoframe13thByte = 0x0D;
// The header's type; version and length follow at 0xED and 0xEE.
constexpr uint8_t vsiInfoframePacketID = 0xEC;
// The numbering counts from 1, and in HDMI's layout the three bytes before this one hold the
// vendor's identifier.
constexpr uint8_t vsiInfoframe4thByte = 0x58;
constexpr uint8_t vsiInfoframe5thByte = 0x59;

// The version must match exactly; an AVI infoframe with any other is rejected.
constexpr uint8_t aviVersion = 2;
constexpr uint8_t kVsiVersion = 1;

// The first argument of these fields is the chip's register number, which also serves as the index
// into the byte array of DecodeAviInfoFrame.
constexpr Field scanDataMask = ChipBits(1, 0, 1);
constexpr Field barDataMask = ChipBits(1, 2, 3);
constexpr Field activeFormatMask = ChipBit(1, 4);
constexpr Field colorComponentMask = ChipBits(1, 5, 6);
constexpr Field activePortionMask = ChipBits(2, 0, 3);
constexpr Field frameAspectRatioMask = ChipBits(2, 4, 5);
constexpr Field colorimetryMask = ChipBits(2, 6, 7);
constexpr Field nonUniformPictureScalingMask = ChipBits(3, 0, 1);
constexpr Field quantizationRangeMask = ChipBits(3, 2, 3);
constexpr Field extendedColorimetryMask = ChipBits(3, 4, 6);
// Seven bits, so codes up to 127 can come out.
constexpr Field kVic = ChipBits(4, 0, 6);
constexpr Field pixelRepetitionFactorMask = ChipBits(5, 0, 3);
constexpr Field iTcontentTypeMask = ChipBits(5, 4, 5);
constexpr Field yccQuantizationRangeMask = ChipBits(5, 6, 7);
// Four bar values of two bytes each, low byte first, fill registers 6 to 13.
constexpr size_t kFirstBarByte = 6;

// This field decides how the next byte is read: as an HDMI VIC or as a 3D structure.
constexpr Field kHdmiVideoFormat = ChipBits(vsiInfoframe4thByte, 5, 7);
constexpr Field kStructure = ChipBits(vsiInfoframe5thByte, 4, 7);
// The field has three bits; values 3 to 7 have no name here and are left undecoded.
enum HdmiVideoFormat : uint32_t { kNoFormat = 0, kExtendedResolution = 1, kStereoscopic = 2 };
// The same codes as `hdmiVic` in the raster table, where 1 to 4 are 2160-line formats.
constexpr int kFirst4KHdmiVic = 1;
constexpr int kLast4KHdmiVic = 4;

// Meant for decoding from code to format. The other direction is ambiguous, because several
// structures share Other or SideBySide.
constexpr auto kStructureCodes = MakeCodeTable<VexaHDMI_3D_FORMAT>({
    {VEXA_HDMI_3D_FORMAT_FramePacked, kFramePacking},
    {VEXA_HDMI_3D_FORMAT_Other, kFieldAlternative},
    {VEXA_HDMI_3D_FORMAT_Other, kLineAlternative},
    {VEXA_HDMI_3D_FORMAT_SideBySide, kSideBySideFull},
    {VEXA_HDMI_3D_FORMAT_Other, kLeftAndDepth},
    {VEXA_HDMI_3D_FORMAT_Other, kLeftDepthAndGraphics},
    {VEXA_HDMI_3D_FORMAT_TopBottom, kTopAndBottom},
    {VEXA_HDMI_3D_FORMAT_SideBySide, kSideBySideHalf},
});

// In these lists the position is the code, so an entry may be neither removed nor moved, even a
// reserved one.
constexpr const char* scanStr[] = {"nodata", "overscan", "underscan", "future"};
constexpr const char* barStr[] = {"nodata", "vertical", "horizontal", "both"};
constexpr const char* colorCompStr[] = {"RGB", "422", "444", "420"};
constexpr const char* aspectStr[] = {"nodata",          "reserved",      "box_16x9_top",   "box_14x9_top",
                                     "box_16x9_center", "invalid",       "invalid",        "invalid",
                                     "codedframe",      "4x3_center",    "16x9_center",    "14x9_center",
                                     "invalid",         "4x3center14x9", "16x9center14x9", "16x9center4x3"};
constexpr const char* frameAspectStr[] = {"nodata", "4x3", "16x9", "future"};
constexpr const char* colorimetryStr[] = {"nodata", "SMPTE170M", "ITU_R709", "Extended"};
constexpr const char* scaleStr[] = {"nodata", "horizontal", "vertical", "both"};
constexpr const char* quantStr[] = {"limited", "full", "reserved", "reserved1"};
constexpr const char* extColorimetryStr[] = {"YCC601",   "YCC709",    "sYCC701",   "AdobeYCC601",
                                             "AdobeRGB", "reserved1", "reserved1", "reserved3"};
constexpr const char* cTypeStr[] = {"graphics", "photo", "cinema", "game"};
constexpr const char* yccQuantStr[] = {"limited", "full", "reserved", "reserved1"};
// Indexed by the value of VexaHDMI_3D_FORMAT, whose order it must follow.
constexpr const char* threeDFormatName[] = {"None",         "Not present", "Frame-packed",
                                            "Side-by-side", "Top-bottom",  "Undefined"};

// A client's record may hold more bits than the field has.
template <size_t N>
const char* Text(const char* const (&texts)[N], uint8_t code) {
  // The list sizes are 4, 8 and 16, so the remainder keeps just the low bits: code 6 in a list of
  // four shows text 2.
  return texts[code % N];
}

struct Packet {
  uint8_t type = 0;
  uint8_t version = 0;
  uint8_t length = 0;
};

// The data is read before the header is judged.
QazStatus ReadPacket(VexaI2cIo& bus, uint8_t headerRegister, Packet& header, uint8_t dataRegister,
                     std::span<uint8_t> data) {
  // The three header bytes lie in consecutive registers, in the order of this list.
  for (uint8_t* byte : {&header.type, &header.version, &header.length}) {
    if (QazFailed(bus.RegisterRead(headerRegister++, *byte))) return QAZ_STATUS_IO;
  }
  return QazFailed(ReadRun(bus, dataRegister, data)) ? QAZ_STATUS_IO : QAZ_STATUS_SUCCESS;
}

QazStatus CheckHeader(const Packet& header, InfoFrameType type, uint8_t version, const RegisterBank& block) {
  if (header.type == static_cast<uint8_t>(type) && header.version == version) return QAZ_STATUS_SUCCESS;
  // Without an acceptable packet no 3D may stay signalled. The result of the write is dropped so
  // that the caller learns of the bad header instead.
  std::ignore = block.Write(k3DStatus, false);
  return QAZ_STATUS_BAD_PARAM;
}

}  // namespace

QazStatus DecodeAviInfoFrame(VexaI2cIo& bus, const RegisterBank& block, VEXA_HDMI_AVI_Params& params) {
  Packet header;
  // One byte more than the data: index 0 stays unused, so that register n lands at index n.
  std::array<uint8_t, aviInfoframe13thByte + 1> bytes{};
  // Skipping index 0 leaves a span of 13 bytes, for registers 1 to 13.
  VEXA_TRY(ReadPacket(bus, aviInfoframePacketID, header, aviInfoframe1stByte,
                      std::span(bytes).subspan(aviInfoframe1stByte)));
  VEXA_TRY(CheckHeader(header, InfoFrameType::kAvi, aviVersion, block));

  const auto value = [&](const Field& field) { return static_cast<uint8_t>(field.Unpack(bytes[field.offset])); };
  // For example, bar(0) with 0x2C in byte 6 and 0x01 in byte 7 gives 0x012C = 300; bar(3) uses
  // bytes 12 and 13.
  const auto bar = [&](size_t index) {
    const size_t low = kFirstBarByte + 2 * index;
    return static_cast<uint16_t>(bytes[low + 1] << 8 | bytes[low]);
  };
  // Reached only after both checks, so a failure leaves the caller's record untouched. The
  // initializers must keep the order of the struct's members. The repetition field counts the
  // extra copies, hence the added 1: a field of 0 means that each pixel is sent once.
  params = {
      .scanData = value(scanDataMask),
      .barData = value(barDataMask),
      .activeFormatPresent = value(activeFormatMask),
      .colorComponent = value(colorComponentMask),
      .activeAspect = value(activePortionMask),
      .frameAspect = value(frameAspectRatioMask),
      .colorimetry = value(colorimetryMask),
      .nonUniformScaling = value(nonUniformPictureScalingMask),
      .quantizationRange = value(quantizationRangeMask),
      .extendedColorimetry = value(extendedColorimetryMask),
      .itContentValid = 1,
      .itContentType = value(iTcontentTypeMask),
      .pixelRepetition = static_cast<uint8_t>(value(pixelRepetitionFactorMask) + 1),
      .yccQuantizationRange = value(yccQuantizationRangeMask),
      .topBarEndLine = bar(0),
      .bottomBarStartLine = bar(1),
      .leftBarEndPixel = bar(2),
      .rightBarStartPixel = bar(3),
      .vic = value(kVic),
  };
  return QAZ_STATUS_SUCCESS;
}

QazStatus DecodeVendorInfoFrame(VexaI2cIo& bus, const RegisterBank& block, VexaHDMI_3D_FORMAT& format3D,
                                VexaHDMI4KStatus& status4K, const std::function<void(const std::string&)>& describe) {
  // Set before the first read, so that after a failure the caller holds None and Non4K rather than
  // old values.
  format3D = VEXA_HDMI_3D_FORMAT_None;
  status4K = VEXA_HDMI4KStatus_Non4K;

  Packet header;
  std::array<uint8_t, 2> bytes{};
  VEXA_TRY(ReadPacket(bus, vsiInfoframePacketID, header, vsiInfoframe4thByte, bytes));
  VEXA_TRY(CheckHeader(header, InfoFrameType::kVendorSpecific, kVsiVersion, block));

  // For example, a first byte of 0x20 gives video format 1, and a second byte of 3 is then HDMI
  // VIC 3, a 4K format. With 0x40 the format is 2, and a second byte of 0x80 means structure 8.
  const uint32_t videoFormat = kHdmiVideoFormat.Unpack(bytes[0]);
  const uint8_t hdmiVic = bytes[1];
  const uint32_t structure = kStructure.Unpack(bytes[1]);
  // `describe` may be empty. It gets both readings of the second byte, before it is known which
  // one applies.
  if (describe) {
    describe(Format("infoFrameID = %2x Version = %2x VideoFormat = %2x hdmiVIC = %2x 3D = %2x \n", header.type,
                    header.version, videoFormat, hdmiVic, structure));
  }

  // NotPresent means a good packet without 3D, whereas None means that nothing was decoded. For
  // video formats 3 to 7 neither branch runs: the result stays None and the 3D status keeps its
  // last value.
  if (videoFormat == kNoFormat || videoFormat == kExtendedResolution) {
    format3D = VEXA_HDMI_3D_FORMAT_NotPresent;
    if (videoFormat == kExtendedResolution && IsBetween(hdmiVic, kFirst4KHdmiVic, kLast4KHdmiVic))
      status4K = VEXA_HDMI4KStatus_4K;
    std::ignore = block.Write(k3DStatus, false);
  } else if (videoFormat == kStereoscopic) {
    // An unlisted structure still counts as 3D and is reported as Other.
    const auto known = kStructureCodes.Decode(structure);
    format3D = known.value_or(VEXA_HDMI_3D_FORMAT_Other);
    std::ignore = block.Write(k3DStatus, true);
    // Written for a listed structure only; otherwise the field keeps its previous value.
    if (known) std::ignore = block.Write(k3DStructure, structure);
  }
  return QAZ_STATUS_SUCCESS;
}

// Returns one string per report line, each ending in a newline. The record may come from a client
// instead of the decoder, so its codes are not assumed to be in range.
std::vector<std::string> DescribeAvi(const VEXA_HDMI_AVI_Params& params) {
  // Null for a code beyond the table, which the first line then reports as out of range.
  const hdmi::VideoCode* code = RowAt(hdmi::videoCodes, params.vic);
  return {
      code ? Format("AVI CEA-VIC %d = %s\n", params.vic, code->text)
           : Format("AVI CEA-VIC %d out of range\n", params.vic),
      Format("AVIinfo: scan %s, bar %s activeFormatPresent %d\n", Text(scanStr, params.scanData),
             Text(barStr, params.barData), params.activeFormatPresent),
      Format(" .. component %s, activeAspect %s, frameAspect %s\n", Text(colorCompStr, params.colorComponent),
             Text(aspectStr, params.activeAspect), Text(frameAspectStr, params.frameAspect)),
      Format(" .. colorimetry %s, nup scale %s, quant %s, ext colorimetry %s\n",
             Text(colorimetryStr, params.colorimetry), Text(scaleStr, params.nonUniformScaling),
             Text(quantStr, params.quantizationRange), Text(extColorimetryStr, params.extendedColorimetry)),
      Format(" .. IT content valid %d, type %s, YCC quant range %s\n", params.itContentValid,
             Text(cTypeStr, params.itContentType), Text(yccQuantStr, params.yccQuantizationRange)),
      Format(" .. Pixel Rep %d, line end top bar %d, line start bottom bar %d\n", params.pixelRepetition,
             params.topBarEndLine, params.bottomBarStartLine),
      Format(" .. Pixel end Left Bar %d, start right bar %d\n", params.leftBarEndPixel, params.rightBarStartPixel),
  };
}

// A value outside the list falls back to the first text, "None".
const char* NameOf(VexaHDMI_3D_FORMAT format) { return RowOrFirst(threeDFormatName, format); }

}  // namespace vexa::hdmi_in_chip
