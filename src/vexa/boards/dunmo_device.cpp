#include "vexa/boards/dunmo_device.h"

#include <cstdio>

#include "vexa/boards/board_reports.h"
#include "vexa/boards/common_rows.h"
#include "vexa/boards/device_registration.h"
#include "vexa/common/debug_units.h"
#include "vexa/device/interrupts/interrupt_control_widget.h"
#include "vexa/widgets/anc/anc_extractor_v2_widget.h"
#include "vexa/widgets/anc/anc_inserter_v2_widget.h"
#include "vexa/widgets/audio/audio_buffer_widget.h"
#include "vexa/widgets/camera/crop_2k_widget.h"
#include "vexa/widgets/codec/dnx_codec_widget.h"
#include "vexa/widgets/codec/prores_encoder_widget.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/color/lut_1d_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"
#include "vexa/widgets/framebuffer/frame_sync_4k_widget.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_widget.h"
#include "vexa/widgets/hdmi/hdmi_in_v2_widget.h"
#include "vexa/widgets/hdmi/hdmi_in_v4_1_1_widget.h"
#include "vexa/widgets/hdmi/hdmi_out_v4_1_1_widget.h"
#include "vexa/widgets/management/dunmo_boot_widget.h"
#include "vexa/widgets/management/dunmo_control_widget.h"
#include "vexa/widgets/management/dunmo_display_control_widget.h"
#include "vexa/widgets/management/ulvo_12g_input_mezz_widget.h"
#include "vexa/widgets/management/ulvo_12g_output_mezz_widget.h"
#include "vexa/widgets/pipeline/quad_splitter_widget.h"
#include "vexa/widgets/pipeline/test_signal_widget.h"
#include "vexa/widgets/scaling/scaler_4k_tpi_2k_widget.h"
#include "vexa/widgets/sdi/dual_link_in_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"
#include "vexa/widgets/sdi/sdi_input_v2_widget.h"
#include "vexa/widgets/sdi/sdi_output_v2_widget.h"
#include "vexa/widgets/timecode/time_code_burn_widget.h"

using namespace vexa;

namespace {

constexpr char kReportSource[] = "device/dunmodevice";

constexpr uint32_t kDunmoID = 0x10592600;
constexpr uint32_t kDunmoPlusID = 0x10732000;
constexpr uint32_t kDunmo12GID = 0x10901300;

QazStatus ReadProductID(VexaDevice& device, uint32_t& id) {
  auto* boot = dynamic_cast<VexaDunmoBootWidget*>(device.GetWidget(VEXA_WidgetType_BoardBoot, 0));
  if (boot == nullptr) return QAZ_STATUS_NULL;

  std::ignore = boot->Open();
  const QazStatus status = boot->GetProductID(id);
  std::ignore = boot->Close();
  return status;
}

constexpr WidgetRow kCrop2K = {
    .type = VEXA_WidgetType_Crop2K,
    .create = Create<VexaCrop2KWidget>,
    .feature = VEXA_Feature_Crop2KWidget,
};

/// Each cropper is created right after the dual-link block it follows.
constexpr WidgetRow WithLink(WidgetRow cropper) {
  cropper.inPassesOfPrevious = true;
  return cropper;
}

constexpr const char* kFrameBufferPlayText =
    "Playout frame buffer %u widget controls frame buffer <=> video formatting.";
constexpr WidgetRow kFrameBufferPlay = {
    .type = VEXA_WidgetType_FrameBufferPlay,
    .create = Create<VexaFrameBufferPlayWidget>,
    .feature = VEXA_Feature_FrameBufferPlayWidget,
};

constexpr const char* kSDIInputText = "Widget provides interface to the SDI Input %u hardware block.";
constexpr WidgetRow kSDIInput = {
    .type = VEXA_WidgetType_SDIInput,
    .create = Create<VexaSDIInputV2Widget>,
    .feature = VEXA_Feature_SDIInputWidget,
};

constexpr const char* kSDIOutputText = "Widget provides interface to the SDI Output %u hardware block.";
constexpr WidgetRow kSDIOutput = {
    .type = VEXA_WidgetType_SDIOutput,
    .create = Create<VexaSDIOutputV2Widget>,
    .feature = VEXA_Feature_SDIOutputWidget,
};

constexpr WidgetRow kInterruptControl = {
    .type = VEXA_WidgetType_InterruptControl,
    .create = Create<VexaInterruptControlWidget>,
    .feature = VEXA_Feature_InterruptControlWidget,
};

constexpr WidgetRow kWidgets[] = {
    {.type = VEXA_WidgetType_AudioBuffer,
     .create = Create<VexaAudioBufferWidget>,
     .feature = VEXA_Feature_AudioBufferWidget,
     .name = "Audio Buffer",
     .description = Numbered("Widget controls audio %u capture/playback from frame buffer memory")},
    {.type = VEXA_WidgetType_CSC,
     .create = Create<VexaCSCWidget>,
     .feature = VEXA_Feature_CSCWidget,
     .instances = Exactly(6),
     .name = "Color Converter",
     .description = Numbered("Widget provides interface to the Color Space Converter - VP%u hardware block.")},
    common_rows::kDma,
    {.type = VEXA_WidgetType_DualLinkIn,
     .create = Create<VexaDualLinkInWidget>,
     .feature = VEXA_Feature_DualLinkInWidget,
     .instances = Exactly(4),
     .name = "Dual Link In",
     .description = Numbered("Widget provides interface to the Dual Link Input %u hardware block.")},
    WithLink(kCrop2K.As(Exactly(4), "Crop 2K In", Numbered("Interface to the Crop2K Widget for Dual Link Input %u"))),
    {.type = VEXA_WidgetType_DualLinkOut,
     .create = Create<VexaDualLinkOutWidget>,
     .feature = VEXA_Feature_DualLinkOutWidget,
     .instances = Exactly(5),
     .name = "Dual Link Out",
     .description = Numbered("Widget provides interface to the Dual Link Output %u hardware block.")},
    WithLink(
        kCrop2K.As(Exactly(5, 4), "Crop 2K Out", Numbered("Interface to the Crop2K Widget for Dual Link Output %u"))),
    kFrameBufferPlay.As(Exactly(4), "Playout Buffer", Numbered(kFrameBufferPlayText)),
    kFrameBufferPlay.As(Exactly(2, 6), "4K PsF Playout Buffer", Numbered(kFrameBufferPlayText, 7)),
    kFrameBufferPlay.As(Exactly(1, 4), "Playout Buffer Monitor", Numbered(kFrameBufferPlayText, 5)),
    kFrameBufferPlay.As(Exactly(1, 5), "Playout Buffer LCD", Numbered(kFrameBufferPlayText, 6)),
    {.type = VEXA_WidgetType_FrameBufferCapture,
     .create = Create<VexaFrameBufferCaptureWidget>,
     .feature = VEXA_Feature_FrameBufferCaptureWidget,
     .instances = Exactly(4),
     .name = "Capture Buffer",
     .description = Numbered("Capture frame buffer %u widget controls frame buffer <=> video formatting.")},
    {.type = VEXA_WidgetType_FrameSync4K,
     .create = Create<VexaFrameSync4KWidget>,
     .feature = VEXA_Feature_FrameSync4KWidget,
     .instances = Exactly(4),
     .name = "Frame Sync Control",
     .description = "Frame Sync Control Widget syncs 4 HD streams"},
    common_rows::kSimpleKeyer,
    {.type = VEXA_WidgetType_HDMIIn,
     .create = Create<VexaHDMIInV2Widget>,
     .feature = VEXA_Feature_HDMIInWidget,
     .instances = Exactly(1),
     .name = "HDMI In",
     .description = "Widget provides interface to the HDMI In hardware block."},
    {.type = VEXA_WidgetType_HDMIInV4_1_1,
     .create = Create<VexaHDMIInV4_1_1Widget>,
     .feature = VEXA_Feature_HDMIInV4_1_1Widget,
     .instances = Exactly(1),
     .name = "HDMI In V4_1_1",
     .description = "Widget provides interface to the HDMI In hardware block."},
    {.type = VEXA_WidgetType_HDMIOutV4_1_1,
     .create = Create<VexaHDMIOutV4_1_1Widget>,
     .feature = VEXA_Feature_HDMIOutV4_1_1Widget,
     .instances = Exactly(1),
     .name = "HDMI Out V4_1_1",
     .description = "Widget provides interface to the HDMI Out hardware block."},
    {.type = VEXA_WidgetType_HDMI4kOut,
     .create = Create<VexaHDMI4kOutV2Widget>,
     .feature = VEXA_Feature_HDMI4kOutWidget,
     .instances = Exactly(1),
     .name = "HDMI 4k Out",
     .description = "Widget provides interface to the HDMI 4k Out hardware block."},
    {.type = VEXA_WidgetType_BoardControl,
     .create = Create<VexaDunmoControlWidget>,
     .feature = VEXA_Feature_DunmoControlWidget,
     .instances = Exactly(1),
     .name = "Dunmo Control",
     .description = "Widget provides interface to the Dunmo control hardware block."},
    {.type = VEXA_WidgetType_LUT1D,
     .create = Create<VexaLUT1DWidget>,
     .feature = VEXA_Feature_LUT1DWidget,
     .instances = Exactly(9),
     .name = "LUT 1D",
     .description = Numbered("Widget provides interface to the 1D LUT %u hardware block.")},
    kSDIInput.As(Exactly(4), "SDI In", Numbered(kSDIInputText)),
    kSDIInput.As(Exactly(4, 4), "Fiber In", Numbered(kSDIInputText, 5)),
    {.type = VEXA_WidgetType_Ulvo12gInputMezz,
     .create = Create<VexaUlvo12gInputMezzWidget>,
     .feature = VEXA_Feature_Ulvo12gInputMezzWidget,
     .instances = Exactly(1),
     .name = "Ulvo12g Input Mezzanine Control",
     .description = "Widget provides interface to the 12g SDI Mezzanine Input"},
    {.type = VEXA_WidgetType_Ulvo12gOutputMezz,
     .create = Create<VexaUlvo12gOutputMezzWidget>,
     .feature = VEXA_Feature_Ulvo12gOutputMezzWidget,
     .instances = Exactly(1),
     .name = "Ulvo12g Output Mezzanine Control",
     .description = "Widget provides interface to the 12g SDI Mezzanine Output"},
    kSDIOutput.As(Exactly(4), "SDI Out", Numbered(kSDIOutputText)),
    kSDIOutput.As(Exactly(4, 4), "Fiber Out", Numbered(kSDIOutputText, 5)),
    kSDIOutput.As(Exactly(2, 8), "SDI to FPGA", Numbered(kSDIOutputText, 9)),
    kSDIOutput.As(Exactly(1, 10), "SDI Monitor Out", Numbered(kSDIOutputText, 11)),
    common_rows::kSyncGenerator,
    kInterruptControl.As(Exactly(1), "Interrupt Control SyncGen",
                         "Widget provides interface to the Interrupt Control hardware block."),
    kInterruptControl.As(Exactly(4, 1), "Interrupt Control Video Input",
                         Numbered("Widget provides interface to the Interrupt Control %u hardware block.", 2)),
    common_rows::kProResDecoder,
    {.type = VEXA_WidgetType_ProResEncoder,
     .create = Create<VexaProResEncoderWidget>,
     .feature = VEXA_Feature_ProResEncoderWidget,
     .name = "ProRes Encoder",
     .description = Numbered("Widget provides interface to the ProRes Encoder %u hardware block.")},
    {.type = VEXA_WidgetType_DNxcodec,
     .create = Create<VexaDNxcodecWidget>,
     .feature = VEXA_Feature_DNxcodecWidget,
     .instances = Exactly(1),
     .name = "DNx codec",
     .description = "Widget provides interface to the DNx codec hardware block."},
    {.type = VEXA_WidgetType_Scaler4kTPI2k,
     .create = Create<VexaScaler4kTPI2kWidget>,
     .feature = VEXA_Feature_Scaler4kTPI2kWidget,
     .instances = Exactly(1),
     .name = "Scaler 4K TPI to 2K",
     .description = "Widget provides interface to the 4K TPI to 2K Scaler hardware block."},
    common_rows::kPanelDisplay,
    {.type = VEXA_WidgetType_AncExtractor,
     .create = Create<VexaAncExtractorV2Widget>,
     .feature = VEXA_Feature_AncExtractorWidget,
     .instances = Exactly(1),
     .name = "Anc Extractor",
     .description = "Widget provides interface to the anc extractor hardware block."},
    {.type = VEXA_WidgetType_AncInserter,
     .create = Create<VexaAncInserterV2Widget>,
     .feature = VEXA_Feature_AncInserterWidget,
     .instances = Exactly(1),
     .name = "Anc Inserter",
     .description = "Widget provides interface to the anc inserter hardware block."},
    common_rows::kLTCIO,
    {.type = VEXA_WidgetType_TestSignal,
     .create = Create<VexaTestSignalWidget>,
     .feature = VEXA_Feature_TestSignalWidget,
     .instances = Exactly(2),
     .name = "Test Signal Generator",
     .description = "Widget provides interface to the test signal generator hardware block."},
    {.type = VEXA_WidgetType_TimeCodeBurn,
     .create = Create<VexaTimeCodeBurnWidget>,
     .feature = VEXA_Feature_TimeCodeBurnWidget,
     .instances = Exactly(1),
     .name = "Time Code Burn",
     .description = "Widget provides interface to the time code burn hardware block."},
    common_rows::kTimeCodeGen,
    {.type = VEXA_WidgetType_BoardBoot,
     .create = Create<VexaDunmoBootWidget>,
     .feature = VEXA_Feature_DunmoBootWidget,
     .base = VEXA_Feature_CS3RegisterBase,
     .instances = Exactly(1),
     .name = "Dunmo Boot FPGA",
     .description = "Widget provides interface to the Dunmo boot FPGA hardware block."},
    {.type = VEXA_WidgetType_DunmoDisplayControl,
     .create = Create<VexaDunmoDisplayControlWidget>,
     .feature = VEXA_Feature_DunmoDisplayControlWidget,
     .base = VEXA_Feature_None,
     .instances = Exactly(1),
     .name = "Dunmo Display Control",
     .description = "Widget provides interface to the Dunmo display SPI hardware block."},
    {.type = VEXA_WidgetType_QuadSplitter,
     .create = Create<VexaQuadSplitterWidget>,
     .feature = VEXA_Feature_QuadSplitterWidget,
     .instances = Exactly(1),
     .name = "Quad Split Scaler",
     .description = "Widget provides an interface to the Quad Splitter hardware block."},
    common_rows::kSequencer,
};

}  // namespace

VexaDevice* VexaDunmoDevice::Create() { return new VexaDunmoDevice; }

void VexaDunmoDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  if (registration != nullptr) registration->RegisterDevice("Dunmo", Create);
}

uint32_t VexaDunmoDevice::GetBoardID() {
  uint32_t id = mBoardID;  // The boot widget answers into the identifier that the device holds.
  if (const QazStatus status = ReadProductID(*this, id); QazFailed(status)) {
    const auto code = static_cast<uint32_t>(status);
    std::fprintf(stderr, "VexaDunmoDevice::GetBoardID: Cannot get boardID from boot widget: 0x%08x\n", code);
    VEXA_BOARD_ERROR(kReportSource, VEXA_DebugUnit_Device,
                     "VexaDunmoDevice::Initialize() problem getting board/product ID from Actel: 0x%08x", code);
    id = kDunmoID;
  }
  if (id != kDunmoID && id != kDunmo12GID) id = kDunmoPlusID;
  mBoardID = id;
  return id;
}

bool VexaDunmoDevice::IsDunmoPlus() const { return mBoardID == kDunmoPlusID || IsDunmo12G(); }
bool VexaDunmoDevice::IsDunmo12G() const { return mBoardID == kDunmo12GID; }

QazStatus VexaDunmoDevice::Initialize() {
  if (GetType() != VEXA_DeviceType_Dunmo) return QAZ_STATUS_FAIL;
  std::ignore = AddFeatures(*this, VEXA_FeatureTable_Dunmo);
  VEXA_TRY(MapNamedWidgets(*this, kWidgets));
  return CreateMemoryMapper(*this, mMemoryMapper);
}
