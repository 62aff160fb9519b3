#include "sim/tamsel_fittings.h"

#include "sim/bitstream.h"
#include "sim/board.h"
#include "sim/models/fpga_configuration.h"
#include "sim/models/in_system_flash.h"
#include "sim/models/lut_1d.h"
#include "sim/models/serial_flash.h"
#include "sim/models/spi_engine.h"

namespace vexa::sim {

void WithTamselControl(Board& board, uint32_t base) {
  constexpr uint32_t kPcieStatus = 4;
  constexpr uint32_t kGeneration2By8 = 0x18;
  board.SetRegister(base + kPcieStatus, kGeneration2By8);

  constexpr uint32_t kMainVersion = 2;
  constexpr uint32_t kAudioExpansionVersion = 0x200004;
  constexpr uint32_t kVideoExpansionVersion = 0x240004;
  for (const uint32_t reg : {base + kMainVersion, kAudioExpansionVersion, kVideoExpansionVersion})
    board.SetRegister(reg, 1);
}

void WithTamselConfiguration(Board& board, uint32_t base) {
  constexpr uint32_t kMainBlock = 0x230000;
  constexpr uint32_t kLastSector = 0xFF0000;
  constexpr uint8_t kSerialNumber[] = "SIM000000001";

  board.Attach<FpgaConfiguration>(base);
  SpiEngine& engine = board.Attach<SpiEngine>(base);
  engine.AddFlash<InSystemFlash>(0);
  if (base != kMainBlock) return;
  FlashArray& firmware = engine.AddFlash<SerialFlash>(1).Cells();
  firmware.Program(0, MakeBitstream({.partName = "6vlx240t", .padding = 44}));
  firmware.Program(kLastSector, kSerialNumber);
}

void WithExpansionCard(Board& board, uint32_t base) {
  constexpr uint32_t kLinkStatus = 5;
  constexpr uint32_t kPresentAndUp = 0x13F3F111;
  board.SetRegister(base + kLinkStatus, kPresentAndUp);
}

void WithTamselLut(Board& board, uint32_t base) {
  constexpr uint32_t kFirstBlock = 1408;
  constexpr uint32_t kBlockSize = 64;
  constexpr uint32_t kTableSize = 16384;
  board.Attach<Lut1D>(base, kTableSize * (1 + (base - kFirstBlock) / kBlockSize));
}

}  // namespace vexa::sim
