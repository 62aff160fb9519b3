#include "vexa/widgets/codec/dnx_encoder.h"

#include "vexa/widgets/codec/dnx_diagnostics.h"
#include "vexa/widgets/codec/dnx_registers.h"
#include "vexa/widgets/codec/dnx_table_loader.h"

using namespace vexa::dnx;

constinit std::atomic<bool> CDNXEncoder::mAreVCIDTablesLoaded = false;

QazStatus CDNXEncoder::Initialize(uint32_t base, VexaRegisterCache* cache) {
  return Bind(mBank, base, cache, "QazStatus CDNXEncoder::Initialize(uint32_t, VexaRegisterCache*)");
}

bool CDNXEncoder::SetControl(const DNXEncoderBlockControl& control) {
  return QazSucceeded(mBank.Write(kEncoderControl, control.word));
}

bool CDNXEncoder::GetControl(DNXEncoderBlockControl& control) {
  return QazSucceeded(mBank.Read(kEncoderControl, control.word));
}

bool CDNXEncoder::SetVCID(uint32_t vcid) { return QazSucceeded(mBank.Write(kEncoderVcid, vcid)); }

bool CDNXEncoder::ClearInterrupts(const DNXEncoderBlockInterrupt& bits) {
  return QazSucceeded(mBank.Write(kEncoderInterrupt, bits.word));
}

bool CDNXEncoder::GetInterrupts(DNXEncoderBlockInterrupt& bits) {
  return QazSucceeded(mBank.Read(kEncoderInterrupt, bits.word));
}

bool CDNXEncoder::EnableInterrupts(const DNXEncoderBlockInterruptEnable& bits) {
  return QazSucceeded(mBank.Write(kEncoderInterruptEnable, bits.word));
}

bool CDNXEncoder::GetEnableInterrupts(DNXEncoderBlockInterruptEnable& bits) {
  return QazSucceeded(mBank.Read(kEncoderInterruptEnable, bits.word));
}

bool CDNXEncoder::GetDebugRegister(DNXEncoderBlockDebug& debug) {
  return QazSucceeded(mBank.Read(kEncoderDebug, debug.word));
}

bool CDNXEncoder::LoadTables(const std::string& fileName, uint32_t vcid) { return ManualVCIDLoad(fileName, vcid); }

bool CDNXEncoder::ManualVCIDLoad(const std::string& fileName, uint32_t vcid) {
  const auto reportRamFailure = [](const char* name) {
    std::fprintf(stderr, "%s RegisterWrite(mWidgetHardware + VEXA_DNxcodecRegister_%s_0 fail\n",
                 "bool CDNXEncoder::ManualVCIDLoad(const string&, uint32_t)", name);
  };
  const TableTarget target{
      .className = "CDNXEncoder::",
      .countByte = 4,
      .tableWords = 2048,
      .bank = mBank,
      .ram = kEncoderRam,
      .tablePort = kEncoderTablePort,
      .enableLoad = [this](bool on) { return SetControl({on ? DNXEncoderBlockControl::kCodeTableLoadEnable : 0}); },
      .waitForDone = [this](bool waitForClear) { return WaitForTableLoadDone(waitForClear); },
      .reportRamFailure = reportRamFailure,
      .loaded = mAreVCIDTablesLoaded,
  };
  return LoadTableFile(target, fileName, vcid);
}

bool CDNXEncoder::WaitForTableLoadDone(bool waitForClear) {
  for (int attempt = 0; attempt < kHandshakeAttempts; ++attempt) {
    DNXEncoderBlockControl control;
    if (!GetControl(control)) continue;
    const bool loading = (control.word & DNXEncoderBlockControl::kCodeTableLoadEnable) != 0;
    const bool done = (control.word & DNXEncoderBlockControl::kCodeTableLoadDone) != 0;
    if (waitForClear ? !loading : done) return true;
  }
  return Fail(stderr, "CDNXEncoder::%s: The encoder control register timed out\n", __func__);
}
