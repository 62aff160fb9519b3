#pragma once

#include <cstdint>
#include <functional>

#include "vexa/common/video/video_transport.h"
#include "vexa/device/registers/register_bank.h"
#include "vexa/widgets/line_numbering.h"

namespace vexa::sdi {
struct RasterLayout;
}

/// The programmable raster of the SDI inputs and outputs from the second generation on.
///
/// Lines are those of the transport. The block counts from the start of field 1's blanking, so each is converted with
/// the start and the height that were last set through this object.
class VexaSDIRaster {
 public:
  VexaSDIRaster(const VexaSDIRaster&) = delete;
  VexaSDIRaster& operator=(const VexaSDIRaster&) = delete;
  virtual ~VexaSDIRaster() = default;

  /// Height and width include the blanking.
  virtual QazStatus SetVideoHeight(uint32_t lines);
  virtual QazStatus GetVideoHeight(uint32_t& lines);
  virtual QazStatus SetVideoWidth(uint32_t samples);
  virtual QazStatus GetVideoWidth(uint32_t& samples);
  virtual QazStatus SetActiveWidth(uint32_t samples);
  virtual QazStatus GetActiveWidth(uint32_t& samples);

  /// Has no register. Set it, and the height, before the other lines.
  virtual QazStatus SetField1BlankLineStart(uint32_t line);
  virtual QazStatus GetField1BlankLineStart(uint32_t& line);

  virtual QazStatus SetField2BlankLineStart(uint32_t line);
  virtual QazStatus GetField2BlankLineStart(uint32_t& line);
  virtual QazStatus SetField1BlankLineEnd(uint32_t line);
  virtual QazStatus GetField1BlankLineEnd(uint32_t& line);
  virtual QazStatus SetField2BlankLineEnd(uint32_t line);
  virtual QazStatus GetField2BlankLineEnd(uint32_t& line);
  virtual QazStatus SetFIDTransitionLineLow(uint32_t line);
  virtual QazStatus GetFIDTransitionLineLow(uint32_t& line);
  virtual QazStatus SetFIDTransitionLineHigh(uint32_t line);
  virtual QazStatus GetFIDTransitionLineHigh(uint32_t& line);

  virtual QazStatus SetVideoHCadence(uint32_t cadence);
  virtual QazStatus GetVideoHCadence(uint32_t& cadence);
  virtual QazStatus SetVideoTimingVPhase(uint32_t phase);
  virtual QazStatus GetVideoTimingVPhase(uint32_t& phase);
  virtual QazStatus SetVideoTimingHPhase(uint32_t phase);
  virtual QazStatus GetVideoTimingHPhase(uint32_t& phase);

 protected:
  /// Borrows both; the bank need not be bound yet.
  VexaSDIRaster(const vexa::RegisterBank& bank, const vexa::sdi::RasterLayout& layout)
      : mRasterBank(bank), mRaster(layout) {}

  /// For a block that counts two clocks to a sample: scales the widths read from the transport before they are
  /// written, or fails.
  using Widen = std::function<QazStatus(uint32_t& totalWidth, uint32_t& activeWidth)>;

  /// Sets all but the phases.
  [[nodiscard]] QazStatus ProgramRaster(const VexaVideoTransport& transport, const Widen& widen = {});

 private:
  [[nodiscard]] QazStatus WriteLine(const vexa::Field& field, uint32_t line);
  [[nodiscard]] QazStatus ReadLine(const vexa::Field& field, uint32_t& line);

  const vexa::RegisterBank& mRasterBank;
  const vexa::sdi::RasterLayout& mRaster;
  vexa::LineNumbering mLines;
};
