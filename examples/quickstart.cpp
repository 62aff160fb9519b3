// Finds a Femu, and converts what arrives on its first SDI input to 1080p 59.94 on SDI and HDMI.
// The board is simulated unless --hardware is given.

#include <string_view>
#include <vector>

#include "examples/example.h"
#include "sim/driver.h"
#include "sim/equipment.h"
#include "sim/models/sdi_12g_input.h"

namespace {

constexpr VexaVideoFormat kOutputFormat = VEXA_VideoFormat_1920x1080p_5994;

// Reads the first SDI input and hands back its configuration, which Convert needs as its source.
VexaVideoConfiguration DetectInput(VexaDevice& device) {
  auto& input = GetWidget<VexaSDI12gInputWidget>(device, VEXA_WidgetType_SDI12gInput);
  VexaSDI12gInputStatus status;
  Check(input.GetInputStatus(status), "read the input");
  // Reading the status can succeed with no signal present, so the lock is tested separately.
  Check(status.locked ? QAZ_STATUS_SUCCESS : QAZ_STATUS_NO_DATA, "find a signal on SDI In 1");

  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  Check(status.videoConfiguration.GetVideoFormat(format), "get the input's format");
  std::printf("SDI In 1    %s\n", NameOf(format));
  return status.videoConfiguration;
}

// Sets up the path from the input through the converter. The source describes both the receiver's
// input and the converter's, and the destination both the converter's output and the timing, so
// each pair must stay in step.
void Convert(VexaDevice& device, const VexaVideoConfiguration& source, const VexaVideoConfiguration& destination) {
  auto& sync = GetWidget<VexaSyncGeneratorMultiChanWidget>(device, VEXA_WidgetType_SyncGeneratorMultiChan);
  // The output takes its timing from the incoming signal, so the two do not drift apart.
  Check(sync.SetReferenceSource(VEXA_SyncGeneratorMultiChanReferenceSource_VideoIn1), "lock to the input");
  Check(sync.SetDestinationConfiguration(VEXA_SyncGeneratorMultiChanOutput_1, &destination), "time the output");

  auto& receiver = GetWidget<VexaDualLinkInWidget>(device, VEXA_WidgetType_DualLinkIn);
  // Only link A is routed, and so the second configuration below is null.
  Check(receiver.SetVideoSourceLinkA(VEXA_VideoSource_SDIIn1), "route the input");
  Check(receiver.SetConfiguration(&source, nullptr), "set up the processor's input");

  auto& converter = GetWidget<VexaXCVWidget>(device, VEXA_WidgetType_XCV);
  const VexaXCVState conversion(&source, &destination);
  Check(converter.InitXCVFilters(), "load the converter's filters");
  Check(converter.SetVideoSource(VEXA_VideoSource_VPDefault), "route the converter");
  Check(converter.SetXCVState(&conversion), "set the conversion");
  std::printf("VP1         converts to %s\n", NameOf(kOutputFormat));
}

// Takes the same configuration that the converter was given as its destination, since the output
// carries the converter's picture as it is.
void SendToSdi(VexaDevice& device, const VexaVideoConfiguration& picture) {
  auto& output = GetWidget<VexaSDI12gOutputWidget>(device, VEXA_WidgetType_SDI12gOutput);
  Check(output.SetVideoConfiguration(&picture, nullptr), "set up the SDI output");
  Check(output.SetVideoSource(VEXA_SDI12gOutputLink_0A, VEXA_VideoSource_VideoProcessor1), "route the SDI output");

  uint8_t id[4] = {};
  // Read only after the configuration is set, so that the printed bytes belong to the new format.
  Check(output.GetPayloadIDBytes(VEXA_SDI12gOutputLink_0A, id[0], id[1], id[2], id[3]), "read the payload identifier");
  std::printf("SDI Out 1   VP1, payload identifier %02X %02X %02X %02X\n", id[0], id[1], id[2], id[3]);
}

void SendToHdmi(VexaDevice& device, const VexaVideoConfiguration& picture) {
  auto& output = GetWidget<VexaHDMI4kOutV2Widget>(device, VEXA_WidgetType_HDMI4kOut);
  Check(output.SetVideoSourceA(VEXA_VideoSource_VideoProcessor1), "route the HDMI output");
  Check(output.SetSourceConfiguration(&picture), "set up the HDMI output");

  VexaHDMIConfiguration sent;
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  // The printed format comes from the widget and not from `picture`, so it shows what is really
  // sent to the display.
  Check(output.GetSinkConfiguration(&sent), "read what the display gets");
  Check(sent.GetVideoFormat(format), "get the display's format");
  std::printf("HDMI Out    VP1, %s\n", NameOf(format));
}

// Knows nothing of the simulation: it finds boards through the factory, and runs the same steps on
// a real and a simulated one.
int RunClient() {
  VexaDeviceFactory factory;
  std::vector<NamedInstanceType> boards;
  Check(factory.FindLocalDevices(), "look for boards");
  Check(factory.GetLocalDevicesByName("Femu", boards), "list the boards");
  // Listing can succeed and find nothing, and front() on an empty vector is undefined.
  if (boards.empty()) {
    std::fprintf(stderr, "There is no Femu board in this machine. Without --hardware a simulated one stands in.\n");
    return EXIT_FAILURE;
  }

  const auto device = OpenDevice(factory, boards.front());
  Check(device->InitializeHardware(), "initialise the board");
  std::printf("Board       %s (%s), identifier %08X\n", device->GetName().c_str(), device->GetDescription().c_str(),
              device->GetBoardID());

  const VexaVideoConfiguration destination(kOutputFormat);
  // The argument is evaluated first, so nothing is routed until a signal has been found and its
  // format read.
  Convert(*device, DetectInput(*device), destination);
  SendToSdi(*device, destination);
  SendToHdmi(*device, destination);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  // Returns before a simulated driver exists, so the factory sees only what the machine has.
  if (argc == 2 && std::string_view(argv[1]) == "--hardware") return RunClient();
  if (argc != 1) {
    std::fprintf(stderr, "Usage: %s [--hardware]\n", argv[0]);
    return EXIT_FAILURE;
  }

  // Has to live until RunClient returns, because the client's device works on the board that it
  // holds.
  vexa::sim::Driver driver;
  vexa::sim::Board& board = vexa::sim::Equip(driver.AddBoard(VEXA_DeviceType_Femu));
  // Gives DetectInput a signal to lock to, on the same first input. 29.97 interlaced frames carry
  // 59.94 fields a second, so the conversion yields one progressive frame for each field.
  board.Attached<vexa::sim::Sdi12gInput>(0)->Connect(VEXA_VideoFormat_1920x1080i_2997);
  return RunClient();
}
