#pragma once

#include "vexa/device/widget.h"

namespace vexa::anc {
struct Raster;
}

enum VexaAncInsertField : int32_t {
  VEXA_AncInsertField_Field1 = 0,
  VEXA_AncInsertField_Field2 = 1,
};

/// What both versions of the ancillary inserter do. The block puts packets from card memory, in the form that
/// VexaAncillaryList writes, into an SDI stream. It adds the SMPTE ST 352 payload identifier itself, and can blank the
/// chroma of chosen lines.
class VexaAncInserterBaseWidget : public VexaWidget {
 public:
  /// Opens the four kinds of blanking to packets, with neither those from memory nor the payload identifier on.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// Each field's packets in card memory. A count keeps only its low 16 bits. Only success itself counts: any other
  /// status ends these at once, and the getters write their outputs only after both reads succeeded.
  virtual QazStatus SetupMemInsertion(uint32_t field1ByteCount, uint32_t field1StartAddress, uint32_t field2ByteCount,
                                      uint32_t field2StartAddress);
  virtual QazStatus SetField1MemInsertion(uint32_t byteCount, uint32_t startAddress);
  virtual QazStatus GetField1MemInsertion(uint32_t& byteCount, uint32_t& startAddress);
  virtual QazStatus SetField2MemInsertion(uint32_t byteCount, uint32_t startAddress);
  virtual QazStatus GetField2MemInsertion(uint32_t& byteCount, uint32_t& startAddress);

  /// Whether the block reads card memory.
  virtual QazStatus SetMemInsertionEnable(bool enable);
  virtual QazStatus GetMemInsertionEnable(bool& enable);

  /// Where packets may go: the horizontal or vertical blanking of the luma or chroma stream.
  virtual QazStatus SetHancYEnable(bool enable);
  virtual QazStatus GetHancYEnable(bool& enable);
  virtual QazStatus SetVancYEnable(bool enable);
  virtual QazStatus GetVancYEnable(bool& enable);
  virtual QazStatus SetHancCEnable(bool enable);
  virtual QazStatus GetHancCEnable(bool& enable);
  virtual QazStatus SetVancCEnable(bool enable);
  virtual QazStatus GetVancCEnable(bool& enable);

  /// The raster, which SetSourceConfiguration sets. A field identifier line is the one before the transition. The
  /// number getters here and below read straight into their argument: it holds the driver's answer once the message
  /// was delivered, even with a failure, and keeps the caller's value when it never was.
  virtual QazStatus SetProgressiveMode(bool progressive);
  virtual QazStatus GetProgressiveMode(bool& progressive);
  virtual QazStatus SetHancFrontPorch(uint32_t porch);
  virtual QazStatus GetHancFrontPorch(uint32_t& porch);
  virtual QazStatus SetVancFrontPorch(uint32_t porch);
  virtual QazStatus GetVancFrontPorch(uint32_t& porch);
  virtual QazStatus SetField1ActiveStart(uint32_t line);
  virtual QazStatus GetField1ActiveStart(uint32_t& line);
  virtual QazStatus SetField2ActiveStart(uint32_t line);
  virtual QazStatus GetField2ActiveStart(uint32_t& line);
  virtual QazStatus SetActiveH(uint32_t samples);
  virtual QazStatus GetActiveH(uint32_t& samples);
  virtual QazStatus SetTotalH(uint32_t samples);
  virtual QazStatus GetTotalH(uint32_t& samples);
  virtual QazStatus SetTotalLines(uint32_t lines);
  virtual QazStatus GetTotalLines(uint32_t& lines);
  virtual QazStatus SetFieldIDHighLine(uint32_t line);
  virtual QazStatus GetFieldIDHighLine(uint32_t& line);
  virtual QazStatus SetFieldIDLowLine(uint32_t line);
  virtual QazStatus GetFieldIDLowLine(uint32_t& line);

  /// The streams, fields and lines that carry the payload identifier.
  virtual QazStatus SetPayloadIDYEnable(bool enable);
  virtual QazStatus GetPayloadIDYEnable(bool& enable);
  virtual QazStatus SetPayloadIDCEnable(bool enable);
  virtual QazStatus GetPayloadIDCEnable(bool& enable);
  virtual QazStatus SetPayloadIDField1Enable(bool enable);
  virtual QazStatus GetPayloadIDField1Enable(bool& enable);
  virtual QazStatus SetPayloadIDField2Enable(bool enable);
  virtual QazStatus GetPayloadIDField2Enable(bool& enable);
  virtual QazStatus SetPayloadIDField1Line(uint32_t line);
  virtual QazStatus GetPayloadIDField1Line(uint32_t& line);
  virtual QazStatus SetPayloadIDField2Line(uint32_t line);
  virtual QazStatus GetPayloadIDField2Line(uint32_t& line);

  /// Bytes are numbered 1 to 4; any other number gives QAZ_STATUS_RANGE.
  virtual QazStatus SetPayloadIDByte(uint8_t number, uint8_t value);
  virtual QazStatus GetPayloadIDByte(uint8_t number, uint8_t& value);

  /// Chroma blanking picks from a window of 32 lines in each field: bit n blanks the window's start line + n.
  virtual QazStatus SetCBlankStartField1Line(uint32_t line);
  virtual QazStatus GetCBlankStartField1Line(uint32_t& line);
  virtual QazStatus SetCBlankStartField2Line(uint32_t line);
  virtual QazStatus GetCBlankStartField2Line(uint32_t& line);
  virtual QazStatus SetCBlankField1Lines(uint32_t lines);
  virtual QazStatus GetCBlankField1Lines(uint32_t& lines);
  virtual QazStatus SetCBlankField2Lines(uint32_t lines);
  virtual QazStatus GetCBlankField2Lines(uint32_t& lines);

  /// The same by line number. A `lastLine` of 0 means `firstLine` alone, and lines outside the window are left out.
  /// QAZ_STATUS_RANGE for a reversed range or an unknown field.
  virtual QazStatus SetChromaBlankingLines(VexaAncInsertField field, uint32_t firstLine, uint32_t lastLine);
  virtual QazStatus AddChromaBlankingLines(VexaAncInsertField field, uint32_t firstLine, uint32_t lastLine);
  virtual QazStatus RemoveChromaBlankingLines(VexaAncInsertField field, uint32_t firstLine, uint32_t lastLine);
  /// The bits of those lines in the field's window, whose start counts as 0 if it cannot be read.
  virtual uint32_t MakeChromaBlankingEnables(VexaAncInsertField field, uint32_t firstLine, uint32_t lastLine);

 protected:
  VexaAncInserterBaseWidget() = default;

  /// QAZ_STATUS_BAD_PARAM without a video standard, QAZ_STATUS_FAIL without the rates that give a line its length.
  [[nodiscard]] static QazStatus CheckRaster(const vexa::anc::Raster& raster);
  /// These stop at the first status that the bank's rule does not accept.
  [[nodiscard]] static QazStatus WriteRaster(const vexa::RegisterBank& bank, const vexa::anc::Raster& raster);
  /// Puts the payload identifier on its lines, stopping as those do.
  [[nodiscard]] static QazStatus WritePayloadLines(const vexa::RegisterBank& bank, const vexa::anc::Raster& raster);
  /// Moves the blanking windows to the start of their fields, empty, up to the first failure below 1.
  [[nodiscard]] QazStatus ClearChromaWindows(const vexa::anc::Raster& raster);
};
