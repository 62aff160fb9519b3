/*
 * Turns audio codes into report texts and prints a sink's EDID as hex, reading it byte by byte
 * through the caller's callback and sending one debug line for every sixteen bytes.
 */
#include "vexa/widgets/hdmi/output_support.h"

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/display/edid_layout.h"
#include "vexa/common/status.h"

namespace vexa::hdmi {

const char* AudioFormatText(VexaAudioFormat format) {
  constexpr const char* kTexts[] = {"unknown", "2 channel", "4 channel", "8 channel", "16 channel"};
  return RowOrFirst(kTexts, format);
}

const char* AudioModeText(int32_t mode) {
  constexpr const char* kTexts[] = {"unknown", "disable", "2 channel", "8 channel"};
  return RowOrFirst(kTexts, mode);
}

// Gives this file as the source; a caller with a unit name of its own uses the longer overload.
void DumpEdid(const char* className, VexaDisplayID::RegisterCallback read, void* context) {
  DumpEdid(className, read, context, __FILE__);
}

void DumpEdid(const char* className, VexaDisplayID::RegisterCallback read, void* context, const char* source) {
  if (!QazDebug::IsActive(VEXA_DebugUnit_HDMIOutEdid)) return;

  constexpr uint8_t kBytesPerLine = 16;
  for (const uint8_t block : {edid::kBaseBlock, edid::kExtensionBlock}) {
    // The inner loop advances `offset`, so the block size must be a multiple of 16: 128 bytes make
    // eight lines.
    for (uint8_t offset = 0; offset < edid::kBlockSize;) {
      // Zeroed anew for each line, because the result of `read` is dropped.
      uint8_t b[kBytesPerLine] = {};
      for (uint8_t& byte : b) std::ignore = read(context, block, offset++, byte);
      QazDebug::Report(
          VEXA_DebugUnit_HDMIOutEdid, QAZ_DebugSeverity_Info, source, __LINE__,
          "%s::ParseSinkData - %02x %02x %02x %02x %02x %02x %02x %02x %02x %02x %02x %02x %02x %02x %02x %02x",
          className, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14],
          b[15]);
    }
  }
}

}  // namespace vexa::hdmi
