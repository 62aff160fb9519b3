/*
 * Describes the Yarrel board as constant tables of widget rows and brings the device up from them.
 * Two device names are registered with the same factory, and Initialize() tells them apart by
 * GetType(): it adds the matching feature table, then maps the common widgets, the widgets of that
 * one type, and the later widgets, in that order. Several hardware kinds appear in more than one
 * group, so a base row holds what the groups share, and As() makes a copy with its own instance
 * range, name and, where needed, description. The type must be set before Initialize() runs.
 */
#include "vexa/boards/yarrel_device.h"

#include <cstdio>

#include "vexa/boards/common_rows.h"
#include "vexa/boards/device_registration.h"
#include "vexa/device/interrupts/interrupt_control_widget.h"
#include "vexa/widgets/camera/de_bayer_v2_widget.h"
#include "vexa/widgets/camera/image_tweak_widget.h"
#include "vexa/widgets/camera/raw_calibration_widget.h"
#include "vexa/widgets/camera/sensor_receiver_widget.h"
#include "vexa/widgets/codec/prores_encoder_widget.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/color/histogram_widget.h"
#include "vexa/widgets/color/lut_1d_master_widget.h"
#include "vexa/widgets/color/lut_1d_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_widget.h"
#include "vexa/widgets/management/nwl_control_widget.h"
#include "vexa/widgets/management/p2p_comm_widget.h"
#include "vexa/widgets/management/yarrel_boot_widget.h"
#include "vexa/widgets/management/yarrel_control_widget.h"
#include "vexa/widgets/pipeline/fast_converter_widget.h"
#include "vexa/widgets/pipeline/fast_preview_widget.h"
#include "vexa/widgets/pipeline/p_to_i_converter_widget.h"
#include "vexa/widgets/scaling/scaler_4k2k_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"
#include "vexa/widgets/sdi/sdi_output_v2_widget.h"

using namespace vexa;

namespace {

// Base for the two interrupt controllers. It carries no name or instance range, because each use
// in kWidgets supplies both through As(): instance 0 is for SyncGen and instance 1 for Sensor.
constexpr WidgetRow kInterruptControl = {
    .type = VEXA_WidgetType_InterruptControl,
    .create = Create<VexaInterruptControlWidget>,
    .feature = VEXA_Feature_InterruptControlWidget,
    .description = "Widget provides interface to the interrupt control hardware block.",
};

// Split into instances 0 to 3 for the quad group and 4 to 5 for HDMI.
constexpr WidgetRow kDeBayer = {
    .type = VEXA_WidgetType_DeBayer,
    .create = Create<VexaDeBayerV2Widget>,
    .feature = VEXA_Feature_DeBayerWidget,
    .description = "Widget controls bayer to rgb conversion",
};

// One type serves both the "CSC" and the "CC" groups, so they share one run of instance numbers:
// quad 0 to 3, monitor 4, overlay 5, then CC quad 6 to 9, CC HDMI 10 to 11 and CC preview 12. That
// makes 13 in all. The quad group passes a numbered description in place of the one given here.
constexpr WidgetRow kCSC = {
    .type = VEXA_WidgetType_CSC,
    .create = Create<VexaCSCWidget>,
    .feature = VEXA_Feature_CSCWidget,
    .description = "Widget provides interface to the Color Space Converter - VP4 hardware block.",
};

// Kept apart from the row because both groups use the same format with different starting numbers.
// The %u is filled in by Numbered(), so the text must not be used as a description by itself.
constexpr const char* kDualLinkOutText = "Widget provides interface to the Dual Link Output %u hardware block.";
// Has no description, so each use has to pass one to As(). The monitor group starts at instance 4
// and its text at 5, so its two outputs are described as 5 and 6: the printed number is one more
// than the instance.
constexpr WidgetRow kDualLinkOut = {
    .type = VEXA_WidgetType_DualLinkOut,
    .create = Create<VexaDualLinkOutWidget>,
    .feature = VEXA_Feature_DualLinkOutWidget,
};

// Fourteen instances in six groups: quad 0 to 3, HDMI 4 to 5, preview 6 to 7, PsF 8, overlay 9 and
// raw 10 to 13.
constexpr WidgetRow kFrameBufferPlay = {
    .type = VEXA_WidgetType_FrameBufferPlay,
    .create = Create<VexaFrameBufferPlayWidget>,
    .feature = VEXA_Feature_FrameBufferPlayWidget,
    .description = "Playout frame buffer widget controls frame buffer <=> video formatting.",
};

// Four instances in two groups. Instance 0 stands alone because its name also includes PsF;
// instances 1 to 3 are named for sensor and HDMI only.
constexpr WidgetRow kFrameBufferCapture = {
    .type = VEXA_WidgetType_FrameBufferCapture,
    .create = Create<VexaFrameBufferCaptureWidget>,
    .feature = VEXA_Feature_FrameBufferCaptureWidget,
    .description = "Capture frame buffer widget controls frame buffer <=> video formatting.",
};

// Twelve instances: quad 0 to 3, monitor 4, HDMI 5 to 6, preview 7 and codec 8 to 11. The quad
// group's text is numbered from an explicit 0, so there the printed number equals the instance,
// unlike the dual link and SDI monitor texts.
constexpr WidgetRow kLUT1D = {
    .type = VEXA_WidgetType_LUT1D,
    .create = Create<VexaLUT1DWidget>,
    .feature = VEXA_Feature_LUT1DWidget,
    .description = "Widget provides interface to the 1D LUT 4 hardware block.",
};

// Instance 0 feeds the scaler group's name and instance 1 the preview group's; both keep this
// description.
constexpr WidgetRow kPtoIConverter = {
    .type = VEXA_WidgetType_PtoIConverter,
    .create = Create<VexaPtoIConverterWidget>,
    .feature = VEXA_Feature_PtoIConverterWidget,
    .description = "Widget provides interface to the P-to-I Converter hardware block.",
};

// Instance 0 is the monitor group, and instances 1 to 2 are the raw group.
constexpr WidgetRow kFastPreview = {
    .type = VEXA_WidgetType_FastPreview,
    .create = Create<VexaFastPreviewWidget>,
    .feature = VEXA_Feature_FastPreviewWidget,
    .description = "Widget provides interface to the fast preview hardware block.",
};

// Widgets that both device types have. Exactly(count, first) gives a group's size and its first
// instance, which is 0 when omitted. Where a type has several groups here, each starts at the sum
// of the counts before it, as in 4, then 4 + 1 = 5, then 6 for the CSC rows; changing one count
// means moving every later start of that type. The SDI rows list one bus per instance, counted
// from the start of the group: outputs 0 and 1 are on Bus_C, 2 and 3 on Bus_D, 4 on Bus_E and 5 on
// Bus_F.
constexpr WidgetRow kWidgets[] = {
    kInterruptControl.As(Exactly(1), "Interrupt Control SyncGen"),
    kInterruptControl.As(Exactly(1, 1), "Interrupt Control Sensor"),
    common_rows::kAudioBuffer,
    kDeBayer.As(Exactly(4), "DeBayer Quad"),
    kDeBayer.As(Exactly(2, 4), "DeBayer HDMI"),
    kCSC.As(Exactly(4), "CSC Quad",
            Numbered("Widget provides interface to the Color Space Converter - VP%u hardware block.")),
    kCSC.As(Exactly(1, 4), "CSC Mon"),
    kCSC.As(Exactly(1, 5), "CSC Overlay"),
    kCSC.As(Exactly(4, 6), "CC Quad"),
    kCSC.As(Exactly(2, 10), "CC HDMI"),
    kCSC.As(Exactly(1, 12), "CC Preview"),
    common_rows::kDma,
    kDualLinkOut.As(Exactly(4), "DL Out Quad", Numbered(kDualLinkOutText)),
    kDualLinkOut.As(Exactly(2, 4), "DL Out Mon", Numbered(kDualLinkOutText, 5)),
    kFrameBufferPlay.As(Exactly(4), "FB Play Quad"),
    kFrameBufferPlay.As(Exactly(2, 4), "FB Play HDMI"),
    kFrameBufferPlay.As(Exactly(2, 6), "FB Play Preview"),
    kFrameBufferPlay.As(Exactly(1, 8), "FB Play PsF"),
    kFrameBufferPlay.As(Exactly(1, 9), "FB Play Overlay"),
    kFrameBufferPlay.As(Exactly(4, 10), "FB Play Raw"),
    kFrameBufferCapture.As(Exactly(1), "FB Cap Sensor/HDMI/PsF"),
    kFrameBufferCapture.As(Exactly(3, 1), "FB Cap Sensor/HDMI"),
    {.type = VEXA_WidgetType_HDMI4kOut,
     .create = Create<VexaHDMI4kOutV2Widget>,
     .feature = VEXA_Feature_HDMI4kOutWidget,
     .instances = Exactly(2),
     .name = "HDMI 4k Out",
     .description = "Widget provides interface to the HDMI 4k Out hardware block."},
    {.type = VEXA_WidgetType_BoardControl,
     .create = Create<VexaYarrelControlWidget>,
     .feature = VEXA_Feature_YarrelControlWidget,
     .instances = Exactly(1),
     .name = "Yarrel Control",
     .description = "Widget provides interface to the Yarrel control hardware block."},
    kLUT1D.As(Exactly(4), "LUT Quad", Numbered("Widget provides interface to the 1D LUT %u hardware block.", 0)),
    kLUT1D.As(Exactly(1, 4), "LUT Mon"),
    kLUT1D.As(Exactly(2, 5), "LUT HDMI"),
    kLUT1D.As(Exactly(1, 7), "LUT Preview"),
    kLUT1D.As(Exactly(4, 8), "LUT Codec"),
    {.type = VEXA_WidgetType_SDIOutput,
     .create = Create<VexaSDIOutputV2Widget>,
     .feature = VEXA_Feature_SDIOutputWidget,
     .instances = Exactly(4),
     .name = "SDI Quad",
     .description = Numbered("Widget provides interface to the SDI Output %u hardware block."),
     .buses = {"Bus_C", "Bus_C", "Bus_D", "Bus_D"}},
    {.type = VEXA_WidgetType_SDIOutput,
     .create = Create<VexaSDIOutputV2Widget>,
     .feature = VEXA_Feature_SDIOutputWidget,
     .instances = Exactly(2, 4),
     .name = "SDI Mon",
     .description = Numbered("Widget provides interface to the SDI Output %u hardware block.", 5),
     .buses = {"Bus_E", "Bus_F"}},
    common_rows::kSyncGenerator,
    kPtoIConverter.As(Exactly(1), "PtoIConverter Scaler"),
    kPtoIConverter.As(Exactly(1, 1), "PtoIConverter Preview"),
    common_rows::kProResDecoder,
    {.type = VEXA_WidgetType_ProResEncoder,
     .create = Create<VexaProResEncoderWidget>,
     .feature = VEXA_Feature_ProResEncoderWidget,
     .instances = Exactly(1),
     .name = "ProRes Encoder",
     .description = "Widget provides interface to the ProRes Encoder hardware block."},
    {.type = VEXA_WidgetType_Scaler4k2k,
     .create = Create<VexaScaler4k2kWidget>,
     .feature = VEXA_Feature_Scaler4k2kWidget,
     .instances = Exactly(1),
     .name = "Scaler 4K to 2K",
     .description = "Widget provides interface to the 4K to 2K Scaler hardware block."},
    kFastPreview.As(Exactly(1), "Fast Preview Mon"),
    kFastPreview.As(Exactly(2, 1), "Fast Preview Raw"),
    {.type = VEXA_WidgetType_SensorReceiver,
     .create = Create<VexaSensorReceiverWidget>,
     .feature = VEXA_Feature_SensorReceiverWidget,
     .instances = Exactly(1),
     .name = "Sensor Receiver",
     .description = "Widget provides interface to the Sensor Receiver."},
    common_rows::kPanelDisplay,
    common_rows::kLTCIO,
    common_rows::kSimpleKeyer,
    {.type = VEXA_WidgetType_P2PComm,
     .create = Create<VexaP2PCommWidget>,
     .feature = VEXA_Feature_P2PCommWidget,
     .instances = Exactly(1),
     .name = "Proc to Proc Comm",
     .description = "Widget provides interface to the proc-to-proc comm hardware block."},
    common_rows::kTimeCodeGen,
};

// Mapped only when the type is Yarrel. The feature of this row is itself a register base, and
// .base is set to none explicitly instead of being left at its default.
constexpr WidgetRow kPCIeWidgets[] = {
    {.type = VEXA_WidgetType_NwlControl,
     .create = Create<VexaNwlControlWidget>,
     .feature = VEXA_Feature_NwlRegisterBase,
     .base = VEXA_Feature_None,
     .instances = Exactly(1),
     .name = "NWL Control",
     .description = "Widget provides interface to the NWL DMA Control hardware block."},
};

constexpr WidgetRow kPPCWidgets[] = {
    {.type = VEXA_WidgetType_BoardBoot,
     .create = Create<VexaYarrelBootWidget>,
     .feature = VEXA_Feature_YarrelBootWidget,
     .base = VEXA_Feature_CS3RegisterBase,
     .instances = Exactly(1),
     .name = "Yarrel Boot FPGA",
     .description = "Widget provides interface to the Yarrel boot FPGA hardware block."},
};

// Mapped for both types, but in a table of its own so that these rows come after the NWL or boot
// widget. The LUT master and image tweak rows name the virtual register base; the other rows
// written out here leave .base at its default.
constexpr WidgetRow kLaterWidgets[] = {
    common_rows::kSequencer,
    {.type = VEXA_WidgetType_Histogram,
     .create = Create<VexaHistogramWidget>,
     .feature = VEXA_Feature_HistogramWidget,
     .instances = Exactly(1),
     .name = "Histogram Generator",
     .description = "Widget provides interface video histogram data generator hardware block."},
    {.type = VEXA_WidgetType_LUT1DMaster,
     .create = Create<VexaLUT1DMasterWidget>,
     .feature = VEXA_Feature_LUT1DMasterWidget,
     .base = VEXA_Feature_VirtualRegisterBase,
     .instances = Exactly(1),
     .name = "LUT 1D Master",
     .description = "Widget provides interface to the LUT 1D master hardware block."},
    {.type = VEXA_WidgetType_RawCalibration,
     .create = Create<VexaRawCalibrationWidget>,
     .feature = VEXA_Feature_RawCalibrationWidget,
     .instances = Exactly(1),
     .name = "Raw Calibration",
     .description = "Widget provides interface video raw calibration hardware block."},
    {.type = VEXA_WidgetType_FastConverter,
     .create = Create<VexaFastConverterWidget>,
     .feature = VEXA_Feature_FastConverterWidget,
     .instances = Exactly(1),
     .name = "Fast Converter",
     .description = "Widget provides interface video Fast converter hardware block."},
    {.type = VEXA_WidgetType_ImageTweak,
     .create = Create<VexaImageTweakWidget>,
     .feature = VEXA_Feature_ImageTweakWidget,
     .base = VEXA_Feature_VirtualRegisterBase,
     .instances = Exactly(1),
     .name = "Image Tweak",
     .description = "Widget provides interface video image tweak hardware block."},
};

}  // namespace

// Hands over a bare object made with new. It has no features or widgets from the tables above
// until Initialize() succeeds.
VexaDevice* VexaYarrelDevice::Create() { return new VexaYarrelDevice; }

void VexaYarrelDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  // With no registration object there is nowhere to register, so this quietly does nothing.
  if (registration == nullptr) return;
  // Both names lead to the same factory, so the object does not learn from Create() which one it
  // is; Initialize() has to ask GetType().
  registration->RegisterDevice("YarrelPPC", Create);
  registration->RegisterDevice("Yarrel", Create);
}

// The same constant for both device types, so it cannot be used to tell them apart.
uint32_t VexaYarrelDevice::GetBoardID() { return 0x10424900; }

QazStatus VexaYarrelDevice::Initialize() {
  const _VexaDeviceType type = GetType();
  // Checked before anything is added or mapped, so a device of the wrong type fails without being
  // changed. It also lets the choices below test for Yarrel alone: whatever is not Yarrel must be
  // YarrelPPC.
  if (type != VEXA_DeviceType_YarrelPPC && type != VEXA_DeviceType_Yarrel) {
    std::fprintf(stderr, "%s: device type not found?\n", __func__);
    return QAZ_STATUS_FAIL;
  }
  // Features go in before any widget is mapped, since the rows refer to them. The returned status
  // is not used, so the steps after this one decide the result.
  std::ignore =
      AddFeatures(*this, type == VEXA_DeviceType_Yarrel ? VEXA_FeatureTable_Yarrel : VEXA_FeatureTable_YarrelPPC);
  // The order of the three calls is the creation order of the widgets. A failure returns at once,
  // so the later tables are not mapped and no memory mapper is created.
  VEXA_TRY(MapNamedWidgets(*this, kWidgets));
  VEXA_TRY(MapNamedWidgets(*this, type == VEXA_DeviceType_Yarrel ? kPCIeWidgets : kPPCWidgets));
  VEXA_TRY(MapNamedWidgets(*this, kLaterWidgets));
  // Runs last, once all three tables are mapped, and its status becomes the result of
  // Initialize().
  return CreateMemoryMapper(*this, mMemoryMapper);
}
