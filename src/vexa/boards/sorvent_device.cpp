#include "vexa/boards/sorvent_device.h"

#include "vexa/boards/common_rows.h"
#include "vexa/boards/device_registration.h"
#include "vexa/device/interrupts/video_interrupt_widget.h"
#include "vexa/widgets/analog/analog_component_in_widget.h"
#include "vexa/widgets/analog/analog_component_out_widget.h"
#include "vexa/widgets/hdmi/hdmi_in_widget.h"
#include "vexa/widgets/hdmi/hdmi_out_widget.h"
#include "vexa/widgets/management/hardware_registers_widget.h"
#include "vexa/widgets/management/sorvent_boot_widget.h"
#include "vexa/widgets/pipeline/test_signal_widget.h"
#include "vexa/widgets/scaling/xcv_widget.h"
#include "vexa/widgets/sdi/sdi_input_v3_widget.h"
#include "vexa/widgets/sdi/sdi_output_v3_widget.h"
#include "vexa/widgets/sync/sync_generator_widget.h"
#include "vexa/widgets/timecode/time_code_burn_widget.h"

using namespace vexa;

namespace {

constexpr WidgetRow kWidgets[] = {
    {.type = VEXA_WidgetType_VideoInterrupt,
     .create = Create<VexaVideoInterruptWidget>,
     .feature = VEXA_Feature_VideoInterruptWidget,
     .instances = Exactly(1),
     .name = "Video Interrupt",
     .description = "Widget provides interface to the Video Interrupt hardware block."},
    {.type = VEXA_WidgetType_SyncGenerator,
     .create = Create<VexaSyncGeneratorWidget>,
     .feature = VEXA_Feature_SyncGeneratorWidget,
     .instances = Exactly(1),
     .name = "Sync Generator",
     .description = "Widget provides interface to the Sync Generator hardware block."},
    {.type = VEXA_WidgetType_XCV,
     .create = Create<VexaXCVWidget>,
     .feature = VEXA_Feature_XCVWidget,
     .instances = Exactly(1),
     .name = "XCV",
     .description = "Widget provides interface to the XCV hardware block."},
    {.type = VEXA_WidgetType_SDIInput,
     .create = Create<VexaSDIInputV3Widget>,
     .feature = VEXA_Feature_SDIInputWidget,
     .instances = Exactly(2),
     .name = "SDI In",
     .description = Numbered("Widget provides interface to the SDI Input %u hardware block.", 0)},
    {.type = VEXA_WidgetType_SDIOutput,
     .create = Create<VexaSDIOutputV3Widget>,
     .feature = VEXA_Feature_SDIOutputWidget,
     .instances = Exactly(2),
     .name = "SDI Out",
     .description = Numbered("Widget provides interface to the SDI Output %u hardware block.", 0)},
    {.type = VEXA_WidgetType_HDMIIn,
     .create = Create<VexaHDMIInWidget>,
     .feature = VEXA_Feature_HDMIInWidget,
     .instances = Exactly(1),
     .name = "HDMI In",
     .description = "Widget provides interface to the HDMI Input hardware block."},
    {.type = VEXA_WidgetType_HDMIOut,
     .create = Create<VexaHDMIOutWidget>,
     .feature = VEXA_Feature_HDMIOutWidget,
     .instances = Exactly(1),
     .name = "HDMI Out",
     .description = "Widget provides interface to the HDMI Output hardware block."},
    {.type = VEXA_WidgetType_AnalogComponentIn,
     .create = Create<VexaAnalogComponentInWidget>,
     .feature = VEXA_Feature_AnalogComponentInWidget,
     .instances = Exactly(1),
     .name = "Analog Component In",
     .description = "Widget provides interface to the Analog Component Input hardware block."},
    {.type = VEXA_WidgetType_AnalogComponentOut,
     .create = Create<VexaAnalogComponentOutWidget>,
     .feature = VEXA_Feature_AnalogComponentOutWidget,
     .instances = Exactly(1),
     .name = "Analog Component Out",
     .description = "Widget provides interface to the Analog Component Output hardware block."},
    common_rows::kLTCIO,
    {.type = VEXA_WidgetType_TestSignal,
     .create = Create<VexaTestSignalWidget>,
     .feature = VEXA_Feature_TestSignalWidget,
     .instances = Exactly(1),
     .name = "Test Signal Generator",
     .description = "Widget provides interface to the test signal generator hardware block.",
     .buses = {"Bus_A"}},
    {.type = VEXA_WidgetType_TimeCodeBurn,
     .create = Create<VexaTimeCodeBurnWidget>,
     .feature = VEXA_Feature_TimeCodeBurnWidget,
     .instances = Exactly(1),
     .name = "Time Code Burn",
     .description = "Widget provides interface to the time code burn hardware block.",
     .buses = {"Bus_A"}},
    {.type = VEXA_WidgetType_HardwareRegisters,
     .create = Create<VexaHardwareRegistersWidget>,
     .feature = VEXA_Feature_HardwareRegistersWidget,
     .instances = Exactly(1),
     .name = "Hardware Regisers",
     .description = "Widget provides interface to the hardware registers hardware block."},
    {.type = VEXA_WidgetType_BoardBoot,
     .create = Create<VexaSorventBootWidget>,
     .feature = VEXA_Feature_SorventBootWidget,
     .base = VEXA_Feature_CS3RegisterBase,
     .instances = Exactly(1),
     .name = "Sorvent Boot FPGA",
     .description = "Widget provides interface to the Sorvent boot FPGA hardware block."},
    common_rows::kDma,
};

}  // namespace

VexaDevice* VexaSorventDevice::Create() { return new VexaSorventDevice; }

void VexaSorventDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  if (registration != nullptr) registration->RegisterDevice("Sorvent", Create);
}

uint32_t VexaSorventDevice::GetBoardID() { return 0x10355900; }

QazStatus VexaSorventDevice::Initialize() {
  std::ignore = AddFeatures(*this, VEXA_FeatureTable_Sorvent);
  return MapNamedWidgets(*this, kWidgets);
}
