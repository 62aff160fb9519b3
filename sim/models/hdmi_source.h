#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/board.h"

namespace vexa::sim {

/// What an HDMI source sends. Copy a constant below and change what matters.
struct HdmiSignal {
  enum Encoding : uint8_t { kRgb, kYCbCr422, kYCbCr444, kYCbCr420 };

  /// A line in pixels, or a field in lines. The second field has one more line of back porch.
  struct Axis {
    constexpr uint32_t Blanking() const { return frontPorch + sync + backPorch; }
    constexpr uint32_t Total() const { return active + Blanking(); }

    uint32_t active = 0;
    uint32_t frontPorch = 0;
    uint32_t sync = 0;
    uint32_t backPorch = 0;
  };

  constexpr HdmiSignal As(Encoding other, uint32_t bits = 8) const {
    HdmiSignal signal = *this;
    signal.encoding = other;
    signal.bitDepth = bits;
    return signal;
  }
  constexpr HdmiSignal AsDvi() const {
    HdmiSignal signal = As(kRgb);
    signal.dvi = true;
    return signal;
  }

  /// The line on the link, which 4:2:0 halves.
  Axis LinkLine() const;
  /// The TMDS character rate.
  double LinkHz() const;
  double FrameRate() const;

  /// The codes by which the FPGA blocks report a raster and a frame rate; 7 and 0 for one without.
  uint32_t StandardCode() const;
  uint32_t RateCode() const;
  /// The status register of the block behind a receiver chip, as far as the three agree.
  uint32_t VideoStatus() const;
  /// 0, 1 or 2 for a link clock that is stretched for 8, 10 or 12 bits.
  uint32_t DeepColorCode() const { return encoding == kYCbCr422 ? 0 : (bitDepth - 8) / 2; }

  /// Type, version, length, checksum and payload; empty if the source sends none.
  std::vector<uint8_t> AviInfoFrame() const;
  std::vector<uint8_t> VendorInfoFrame() const;

  Axis line;
  Axis field;
  double pixelHz = 0;
  uint8_t vic = 0;
  uint8_t hdmiVic = 0;
  bool interlaced = false;
  bool pixelsTwice = false;
  bool positiveSync = true;
  bool dvi = false;
  Encoding encoding = kRgb;
  uint32_t bitDepth = 8;
  std::optional<uint8_t> structure3D = {};
};

// clang-format off
inline constexpr HdmiSignal kHdmi480i2997 {{720, 19, 62, 57},     {240, 4, 3, 15},   13.5e6,          6, 0, true, true, false};
inline constexpr HdmiSignal kHdmi576i25   {{720, 12, 63, 69},     {288, 2, 3, 19},   13.5e6,         21, 0, true, true, false};
inline constexpr HdmiSignal kHdmi480p5994 {{720, 16, 62, 60},     {480, 9, 6, 30},   27e6,            2, 0, false, false, false};
inline constexpr HdmiSignal kHdmi576p50   {{720, 12, 64, 68},     {576, 5, 5, 39},   27e6,           17, 0, false, false, false};
inline constexpr HdmiSignal kHdmi720p50   {{1280, 440, 40, 220},  {720, 5, 5, 20},   74.25e6,        19};
inline constexpr HdmiSignal kHdmi720p5994 {{1280, 110, 40, 220},  {720, 5, 5, 20},   74.25e6 / 1.001, 4};
inline constexpr HdmiSignal kHdmi1080i25  {{1920, 528, 44, 148},  {540, 2, 5, 15},   74.25e6,        20, 0, true};
inline constexpr HdmiSignal kHdmi1080i2997{{1920, 88, 44, 148},   {540, 2, 5, 15},   74.25e6 / 1.001, 5, 0, true};
inline constexpr HdmiSignal kHdmi1080p24  {{1920, 638, 44, 148},  {1080, 4, 5, 36},  74.25e6,        32};
inline constexpr HdmiSignal kHdmi1080p5994{{1920, 88, 44, 148},   {1080, 4, 5, 36},  148.5e6 / 1.001, 16};
inline constexpr HdmiSignal kHdmi1080p60  {{1920, 88, 44, 148},   {1080, 4, 5, 36},  148.5e6,        16};
inline constexpr HdmiSignal kHdmi2Kp24    {{2048, 638, 44, 20},   {1080, 4, 5, 36},  74.25e6};
inline constexpr HdmiSignal kHdmiUhd25    {{3840, 1056, 88, 296}, {2160, 8, 10, 72}, 297e6,          94, 2};
inline constexpr HdmiSignal kHdmiUhd5994  {{3840, 176, 88, 296},  {2160, 8, 10, 72}, 594e6 / 1.001,  97};
inline constexpr HdmiSignal kHdmi4K24     {{4096, 1020, 88, 296}, {2160, 8, 10, 72}, 297e6,          98, 4};
// clang-format on

/// An HDMI input's connector. It starts with nothing plugged in.
class HdmiInput : public Model {
 public:
  /// Replaces the source that is there.
  void Plug(const HdmiSignal& signal) { Connect(true, &signal); }
  /// A source that gives its +5 V but no signal.
  void PlugSilent() { Connect(true, nullptr); }
  void Unplug() { Connect(false, nullptr); }

 protected:
  using Model::Model;

  /// Shows the source in the receiver's registers, with the board locked.
  virtual void Show(bool powered, const HdmiSignal* signal) = 0;

 private:
  void Connect(bool powered, const HdmiSignal* signal) {
    const auto lock = mBoard.Lock();
    Show(powered, signal);
  }
};

}  // namespace vexa::sim
