// Lists a local and a networked board, both simulated, and moves a register and a DMA buffer through each.

#include <numeric>
#include <random>
#include <vector>

#include "examples/example.h"
#include "sim/driver.h"
#include "sim/equipment.h"
#include "sim/network_box.h"

namespace {

// The register value is only printed, while the DMA buffer is compared byte for byte and a
// difference ends the program.
void Exercise(VexaDevice& device) {
  constexpr uint32_t kMatteRegister = 7233;
  auto& registers = GetWidget<VexaRegisterIO>(device, VEXA_WidgetType_RegisterIO);
  uint32_t value = 0;
  Check(registers.RegisterWrite(kMatteRegister, 0x20080040, 0, 0), "write a register");
  Check(registers.RegisterRead(kMatteRegister, &value, 0, 0), "read a register");
  std::printf("  register %u reads back %08X\n", kMatteRegister, value);

  auto& dma = GetWidget<VexaDmaIO>(device, VEXA_WidgetType_DmaIO);
  std::vector<uint8_t> sent(1 << 20);
  std::vector<uint8_t> received(sent.size());
  // The counter is a single byte and wraps after 255, so the 1 MiB buffer holds the run 0 to 255
  // repeated 4096 times.
  std::iota(sent.begin(), sent.end(), uint8_t{0});
  const auto size = static_cast<uint32_t>(sent.size());
  // Both transfers name the same place on the card, so the second fetches what the first has
  // stored.
  VexaDmaTransferBuffer toCard{VEXA_DmaTransferType_SystemToCard, sent.data(), 0, size};
  VexaDmaTransferBuffer fromCard{VEXA_DmaTransferType_CardToSystem, received.data(), 0, size};
  Check(dma.DoDma(&toCard), "send a buffer");
  Check(dma.DoDma(&fromCard), "fetch the buffer");
  Check(received == sent ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL, "get the same bytes back");
  std::printf("  %u bytes come back by DMA unchanged\n", size);
}

void RunClient(const std::string& boxAddress) {
  VexaDeviceFactory factory;
  std::vector<NamedInstanceType> boards;
  // The box must be added before the search, or only local boards would be listed.
  Check(factory.AddIP(boxAddress), "add the box");
  Check(factory.FindAllDevices(), "look for boards");
  Check(factory.GetAllDevices(boards), "list the boards");

  for (const NamedInstanceType& key : boards) {
    std::printf("%s %u on %s (%s)\n", key.name.c_str(), key.instance, key.host.c_str(), key.ipAddress.c_str());
    // The temporary pointer lives until the end of this statement, so each device is deleted
    // before the next is opened.
    Exercise(*OpenDevice(factory, key));
  }
}

}  // namespace

int main() {
  // A real box has its own key. The simulated one takes this process's, so any will do.
  std::random_device random;
  // Setting the lowest bit keeps the modulus odd, and so never zero.
  VexaSetAccessKey(VexaAccessKey{.multiplier = random(), .modulus = random() | 1});

  // The driver and the box outlive RunClient, whose factory and devices are gone by the time it
  // returns.
  vexa::sim::Driver driver;
  vexa::sim::NetworkBox box;
  vexa::sim::Equip(driver.AddBoard(VEXA_DeviceType_Femu));
  vexa::sim::Equip(box.AddBoard(VEXA_DeviceType_Femu));
  RunClient(box.Address());
}
