/*
 * Derives from one signal description what a receiver would report: link clock, frame rate, status
 * codes and infoframes. The rates are computed from the pixel clock and the raster, and the status
 * word is built from the codes found for them. Nothing is cached, so a changed copy of a signal
 * gives matching results.
 */
#include "sim/models/hdmi_source.h"

#include <cmath>
#include <numeric>

namespace vexa::sim {
namespace {

std::vector<uint8_t> Packet(uint8_t type, uint8_t version, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> bytes = {type, version, static_cast<uint8_t>(payload.size()), 0};
  for (const uint8_t byte : payload) bytes.push_back(byte);
  // The checksum place holds 0 while summing. 1080p60 in RGB sums to 161, so the checksum is 95.
  bytes[3] = static_cast<uint8_t>(-std::accumulate(bytes.begin(), bytes.end(), 0));
  return bytes;
}

}  // namespace

HdmiSignal::Axis HdmiSignal::LinkLine() const {
  if (encoding != kYCbCr420) return line;
  return {line.active / 2, line.frontPorch / 2, line.sync / 2, line.backPorch / 2};
}

double HdmiSignal::LinkHz() const {
  const double hz = pixelHz * (pixelsTwice ? 2 : 1) / (encoding == kYCbCr420 ? 2 : 1);
  // 1080p60 at 10 bits needs 148.5 * 10 / 8 = 185.625 MHz.
  return encoding == kYCbCr422 ? hz : hz * bitDepth / 8;  // 4:2:2 has room for 12 bits in any case.
}

double HdmiSignal::FrameRate() const {
  // The two fields differ by one line: 1080i25 has 2 * 562 + 1 = 1125 lines, and 74.25 MHz / 2640
  // / 1125 is 25 Hz.
  return pixelHz / line.Total() / (interlaced ? 2 * field.Total() + 1 : field.Total());
}

uint32_t HdmiSignal::StandardCode() const {
  constexpr uint32_t kLinesByCode[] = {540, 720, 240, 288, 1080, 480, 576};
  uint32_t code = 0;
  while (code < std::size(kLinesByCode) && kLinesByCode[code] != field.active) ++code;
  return code;
}

uint32_t HdmiSignal::RateCode() const {
  constexpr double kRatesFromCode1[] = {60, 59.94, 30, 29.97, 25, 24, 23.976, 50};
  for (uint32_t i = 0; i < std::size(kRatesFromCode1); ++i) {
    // The tolerance is less than the gap of 0.024 between 23.976 and 24, yet it accepts 60 / 1.001
    // as 59.94.
    if (std::abs(FrameRate() - kRatesFromCode1[i]) < 0.01) return i + 1;
  }
  return 0;
}

uint32_t HdmiSignal::VideoStatus() const {
  constexpr uint32_t kIdentifiedAndLocked = 0x30000;
  constexpr uint32_t kHdClock = 0x40000;
  // 1080p60 gives 0x70401. A clock of exactly 27 MHz does not set the HD bit.
  return RateCode() | StandardCode() << 8 | kIdentifiedAndLocked | (pixelHz > 27e6 ? kHdClock : 0);
}

std::vector<uint8_t> HdmiSignal::AviInfoFrame() const {
  if (dvi) return {};
  std::vector<uint8_t> payload(13);
  // The enumerator's value is the code that is sent, so the order of Encoding matters: 4:2:0 gives
  // 0x60.
  payload[0] = static_cast<uint8_t>(encoding << 5);
  payload[3] = vic;
  payload[4] = pixelsTwice ? 1 : 0;
  return Packet(0x82, 2, payload);
}

std::vector<uint8_t> HdmiSignal::VendorInfoFrame() const {
  if (dvi) return {};
  // A 3-D structure takes precedence over an HDMI video code. Structure 0 counts too, as only its
  // presence is tested.
  if (structure3D) return Packet(0x81, 1, {0x03, 0x0C, 0x00, 0x40, static_cast<uint8_t>(*structure3D << 4)});
  if (hdmiVic != 0) return Packet(0x81, 1, {0x03, 0x0C, 0x00, 0x20, hdmiVic});
  return {};
}

}  // namespace vexa::sim
