#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "vexa/device/registers/register_bank.h"
#include "vexa/widgets/line_numbering.h"

class VexaInternalTransport;

namespace vexa {
struct OutputTimingRegisters;
}

/// The timing generator that gives a decoder's output its raster.
///
/// Lines are given as a transport numbers them. The generator counts from the start of field 1's blanking, modulo the
/// height, and only this object knows those two: set them before any other line. A getter that reads the block gives
/// the read's own status, a 1 included.
class VexaCodecOutputTiming {
 public:
  virtual ~VexaCodecOutputTiming() = default;
  VexaCodecOutputTiming(const VexaCodecOutputTiming&) = delete;
  VexaCodecOutputTiming& operator=(const VexaCodecOutputTiming&) = delete;

  /// Lines per frame and samples per line at the internal clock, blanking included.
  virtual QazStatus SetVideoHeight(uint32_t lines);
  virtual QazStatus GetVideoHeight(uint32_t& lines);
  virtual QazStatus SetVideoWidth(uint32_t samples);
  virtual QazStatus GetVideoWidth(uint32_t& samples);
  virtual QazStatus SetActiveWidth(uint32_t samples);
  virtual QazStatus GetActiveWidth(uint32_t& samples);

  virtual QazStatus SetField1BlankLineStart(uint32_t line);
  virtual QazStatus GetField1BlankLineStart(uint32_t& line);
  virtual QazStatus SetField2BlankLineStart(uint32_t line);
  virtual QazStatus GetField2BlankLineStart(uint32_t& line);
  virtual QazStatus SetField1BlankLineEnd(uint32_t line);
  virtual QazStatus GetField1BlankLineEnd(uint32_t& line);
  /// Each block has a setter of its own for this line.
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
  using Describer = std::function<void(const vexa::Register&, std::initializer_list<vexa::Field>)>;

  /// Borrows both. `numbersStraight`: the getters of a number other than a line read straight into the caller's
  /// variable, which after a failed read holds what the register cache gave.
  VexaCodecOutputTiming(const vexa::RegisterBank& bank, const vexa::OutputTimingRegisters& registers,
                        bool numbersStraight = false)
      : mTimingBank(bank), mTiming(registers), mNumbersStraight(numbersStraight) {}

  /// Calls every setter, up to the first failure.
  [[nodiscard]] QazStatus ProgramTiming(const VexaInternalTransport& transport,
                                        const std::function<QazStatus(uint32_t line)>& setField2BlankLineEnd);
  [[nodiscard]] QazStatus WriteLine(const vexa::Field& field, uint32_t line);
  void DescribeTiming(const Describer& describe) const;

 private:
  [[nodiscard]] QazStatus ReadLine(const vexa::Field& field, uint32_t& line);
  [[nodiscard]] QazStatus ReadNumber(const vexa::Field& field, uint32_t& value) const;

  const vexa::RegisterBank& mTimingBank;
  const vexa::OutputTimingRegisters& mTiming;
  vexa::LineNumbering mLines;
  const bool mNumbersStraight;
};
