#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "sim/board.h"

namespace vexa::sim {

using Edid = std::array<uint8_t, 256>;

/// What a display says of itself. Everything but `hdmi` is said in the CTA-861 extension, which a DVI display lacks.
struct Display {
  bool hdmi = true;
  bool yCbCr444 = false;
  bool yCbCr422 = false;
  bool yCbCr420 = false;
  bool deepColor30 = false;
  bool deepColor36 = false;
  bool deepColorY444 = false;
  std::array<uint8_t, 4> hdmiVics = {};  ///< The HDMI video codes of the 2160-line formats, ended by any 0.
  bool scdc = false;                     ///< Rates up to 600 MHz, with deep colour in 4:2:0 as in 4:4:4.
  uint8_t audioChannels = 0;             ///< L-PCM, up to 8; 0 for no audio.
};

inline constexpr Display kDviMonitor{.hdmi = false};
inline constexpr Display kHdTelevision{.yCbCr444 = true, .yCbCr422 = true, .audioChannels = 2};
inline constexpr Display kUhdTelevision{.yCbCr444 = true,
                                        .yCbCr422 = true,
                                        .yCbCr420 = true,
                                        .deepColor30 = true,
                                        .deepColor36 = true,
                                        .deepColorY444 = true,
                                        .hdmiVics = {1, 2, 3, 4},
                                        .scdc = true,
                                        .audioChannels = 8};

/// The display's EDID, with valid checksums.
Edid MakeEdid(const Display& display);

/// The far end of an HDMI output's cable. An output's model owns one, and reaches it over the display data channel.
/// It starts with kUhdTelevision plugged in, which counts as one hot plug.
class HdmiSink {
 public:
  static constexpr uint8_t kEdidDevice = 0x50;
  static constexpr uint8_t kScdcDevice = 0x54;

  explicit HdmiSink(Board& board) : mBoard(board) { Plug(kUhdTelevision); }

  /// Either replaces the display that is there. One given as bytes has no SCDC.
  void Plug(const Display& display);
  void Plug(const Edid& edid);
  void Unplug();

  bool IsPlugged() const;
  /// The number of times that a display has been plugged in.
  uint32_t HotPlugCount() const;

  /// One byte over the display data channel. Nothing, or false, if no device answers. The EDID cannot be written; the
  /// SCDC registers are plain memory that a hot plug clears, but for the sink's version.
  std::optional<uint8_t> Read(uint8_t device, uint8_t reg) const;
  bool Write(uint8_t device, uint8_t reg, uint8_t value);

 private:
  Board& mBoard;
  std::optional<Edid> mEdid;
  std::optional<std::array<uint8_t, 256>> mScdc;
  uint32_t mHotPlugs = 0;
};

}  // namespace vexa::sim
