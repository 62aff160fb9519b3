/*
 * Builds the Gorrin image media block from two compile-time tables. kWidgets says how each widget
 * is created, in the order in which Initialize maps them, while kNamingOrder holds copies of its
 * rows in the order in which BuildWidgetIndex names them. Initialize adds the features, maps the
 * widgets and then builds the index. A new block needs a row in kWidgets, and also a RowOf entry
 * in kNamingOrder if it is to be named.
 */
#include "vexa/boards/gorrin_device.h"

#include <algorithm>

#include "vexa/boards/common_rows.h"
#include "vexa/boards/device_registration.h"
#include "vexa/device/dma/dma_io_widget.h"
#include "vexa/widgets/codec/decryptor_dma_widget.h"
#include "vexa/widgets/codec/imb_lvds_out_widget.h"
#include "vexa/widgets/codec/intopix_jp2k_dec_widget.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_widget.h"
#include "vexa/widgets/management/gorrin_control_widget.h"
#include "vexa/widgets/pipeline/ghostbuster_widget.h"
#include "vexa/widgets/pipeline/simple_keyer_widget.h"
#include "vexa/widgets/scaling/xcv_widget.h"
#include "vexa/widgets/sdi/dual_link_in_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"
#include "vexa/widgets/sdi/sdi_input_widget.h"
#include "vexa/widgets/sdi/sdi_output_widget.h"
#include "vexa/widgets/sync/gorrin_sync_gen_widget.h"

using namespace vexa;

namespace {

// Set as the adjust hook of the frame buffer row. The device parameter is there for the hook's
// signature and is not used.
void EnablePixelAccurateROI(VexaDevice&, VexaWidget& frameBuffer) {
  // The cast is unchecked and relies on the row's create function making a VexaFrameBufferWidget.
  // On a row that creates another class it would be undefined behaviour.
  static_cast<VexaFrameBufferWidget&>(frameBuffer).SetEnablePixelAccurateROI(true);
}

// Each type occurs once here, which RowOf relies on, as it stops at the first match. The last row,
// for DMA, has no feature, name or description: Exactly fixes its count at one, and kNamingOrder
// leaves it out, so sixteen of the seventeen rows are named.
constexpr WidgetRow kWidgets[] = {
    {.type = VEXA_WidgetType_GorrinControl,
     .create = Create<VexaGorrinControlWidget>,
     .feature = VEXA_Feature_GorrinControlWidget,
     .instances = Exactly(1),
     .name = "Gorrin Control",
     .description = "Widget provides interface to the Gorrin control hardware block."},
    {.type = VEXA_WidgetType_SyncGenerator,
     .create = Create<VexaGorrinSyncGenWidget>,
     .feature = VEXA_Feature_SyncGeneratorWidget,
     .instances = Exactly(1),
     .name = "Sync Generator",
     .description = "Widget provides interface to the Sync Generator hardware block."},
    common_rows::kAudioBuffer,
    {.type = VEXA_WidgetType_FrameBuffer,
     .create = Create<VexaFrameBufferWidget>,
     .feature = VEXA_Feature_FrameBufferWidget,
     .name = "Frame Buffer",
     .description = "Frame buffer widget controls frame buffer <=> video formatting.",
     .adjust = EnablePixelAccurateROI},
    {.type = VEXA_WidgetType_SDIInput,
     .create = Create<VexaSDIInputWidget>,
     .feature = VEXA_Feature_SDIInputWidget,
     .name = "SDI In",
     .description = "Widget provides interface to the SDI Input 0 hardware block."},
    {.type = VEXA_WidgetType_SDIOutput,
     .create = Create<VexaSDIOutputWidget>,
     .feature = VEXA_Feature_SDIOutputWidget,
     .name = "SDI Out",
     .description = "Widget provides interface to the SDI Output 0 hardware block."},
    {.type = VEXA_WidgetType_CSC,
     .create = Create<VexaCSCWidget>,
     .feature = VEXA_Feature_CSCWidget,
     .name = "Color Converter",
     .description = "Widget provides interface to the Color Space Converter."},
    {.type = VEXA_WidgetType_DualLinkOut,
     .create = Create<VexaDualLinkOutWidget>,
     .feature = VEXA_Feature_DualLinkOutWidget,
     .name = "Dual Link Out",
     .description = "Widget provides interface to the Dual Link Output hardware block."},
    {.type = VEXA_WidgetType_DualLinkIn,
     .create = Create<VexaDualLinkInWidget>,
     .feature = VEXA_Feature_DualLinkInWidget,
     .name = "Dual Link In",
     .description = "Widget provides interface to the Dual Link Input hardware block."},
    common_rows::kHDMIIn,
    {.type = VEXA_WidgetType_IMBLVDSOut,
     .create = Create<VexaIMBLVDSOutWidget>,
     .feature = VEXA_Feature_IMBLVDSOutWidget,
     .name = "DCI IMB LVDS Out",
     .description = "Widget provides interface to the DCI IMB LVDS Out hardware block."},
    {.type = VEXA_WidgetType_IntopixJP2KDec,
     .create = Create<VexaIntopixJP2KDecWidget>,
     .feature = VEXA_Feature_IntopixJP2KDecWidget,
     .name = "Intopix JP2K Decoder",
     .description = "Widget provides interface to the Intopix JP2K Decoder"},
    {.type = VEXA_WidgetType_DecryptorDma,
     .create = Create<VexaDecryptorDmaWidget>,
     .feature = VEXA_Feature_DecryptorDmaWidget,
     .name = "Essence Decryptor",
     .description = "Widget provides interface to the Essence Decryptor DMA"},
    {.type = VEXA_WidgetType_Ghostbuster,
     .create = Create<VexaGhostbusterWidget>,
     .feature = VEXA_Feature_GhostbusterWidget,
     .name = "Ghostbuster",
     .description = "Widget provides interface to the 3D Ghostbuster"},
    {.type = VEXA_WidgetType_SimpleKeyer,
     .create = Create<VexaSimpleKeyerWidget>,
     .feature = VEXA_Feature_SimpleKeyerWidget,
     .name = "Simple Keyer",
     .description = "Widget provides interface to the simple keyer."},
    {.type = VEXA_WidgetType_XCV,
     .create = Create<VexaXCVWidget>,
     .feature = VEXA_Feature_XCVWidget,
     .name = "XCV",
     .description = "Widget provides interface to the XCV - VP1 hardware block."},
    {.type = VEXA_WidgetType_DmaIO, .create = Create<VexaDmaIO>, .instances = Exactly(1)},
};

// Compares the type member of each row in turn; RowOf(VEXA_WidgetType_CSC) passes six rows and
// yields the seventh. Nothing tests for a miss, and nothing needs to while the calls stand in a
// constexpr initialiser: reading past the end of kWidgets is not a constant expression, so a type
// without a row stops the build. A call at run time would not have that guard.
constexpr const WidgetRow& RowOf(VexaWidgetType type) { return *std::ranges::find(kWidgets, type, &WidgetRow::type); }

// The index names the blocks of the video path first, and the three single blocks last.
constexpr WidgetRow kNamingOrder[] = {
    RowOf(VEXA_WidgetType_CSC),           RowOf(VEXA_WidgetType_FrameBuffer),   RowOf(VEXA_WidgetType_SDIInput),
    RowOf(VEXA_WidgetType_SDIOutput),     RowOf(VEXA_WidgetType_DualLinkIn),    RowOf(VEXA_WidgetType_DualLinkOut),
    RowOf(VEXA_WidgetType_HDMIIn),        RowOf(VEXA_WidgetType_IMBLVDSOut),    RowOf(VEXA_WidgetType_IntopixJP2KDec),
    RowOf(VEXA_WidgetType_DecryptorDma),  RowOf(VEXA_WidgetType_Ghostbuster),   RowOf(VEXA_WidgetType_SimpleKeyer),
    RowOf(VEXA_WidgetType_XCV),           RowOf(VEXA_WidgetType_SyncGenerator), RowOf(VEXA_WidgetType_AudioBuffer),
    RowOf(VEXA_WidgetType_GorrinControl),
};

}  // namespace

VexaDevice* VexaGorrinDevice::Create() { return new VexaGorrinDevice; }

void VexaGorrinDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  // Inside the class, Create means the static method above and not the Create<> template that the
  // rows use.
  if (registration != nullptr) registration->RegisterDevice("Gorrin", Create);
}

uint32_t VexaGorrinDevice::GetBoardID() { return 0x10363700; }

QazStatus VexaGorrinDevice::Initialize() {
  // The status is dropped, so the widgets are mapped whatever AddFeatures returns. The Femu family
  // stops at this point unless it succeeds exactly.
  std::ignore = AddFeatures(*this, VEXA_FeatureTable_GorrinPPC);
  VEXA_TRY(MapWidgets(*this, kWidgets));
  return BuildWidgetIndex();
}

QazStatus VexaGorrinDevice::BuildWidgetIndex() {
  // Goes by kNamingOrder and not kWidgets, so the color converter leads the index although the
  // control widget is the first to be mapped.
  NameWidgets(*this, kNamingOrder);
  return QAZ_STATUS_SUCCESS;
}
