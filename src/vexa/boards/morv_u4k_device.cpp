/*
 * Describes the Morv U4K board as a variation on the Velm family's design, worked out at compile
 * time into one table of widget rows. Initialize adds the features, maps the widgets from that
 * table and then indexes them from it, so a single row order serves for both.
 */
#include "vexa/boards/morv_u4k_device.h"

#include "vexa/boards/common_rows.h"
#include "vexa/boards/device_registration.h"
#include "vexa/boards/velm_family.h"
#include "vexa/widgets/color/rgb_legalizer_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"

using namespace vexa;

namespace {

// The template arguments match the lengths of two lists below, one row in afterProcAmp and two in
// afterFrameBuffer, so a row added to either needs its number raised as well. Indexing(2) yields a
// row for this table, and the family's own kXCV stays as it is.
constexpr auto kWidgets = velm_family::Rows(velm_family::Design<1, 2>{
    .ancInserter = common_rows::kAncInserter,
    .dualLinkOut = common_rows::kDualLinkOut,
    .afterProcAmp = {{{.type = VEXA_WidgetType_RGBLegalizer,
                       .create = Create<VexaRGBLegalizerWidget>,
                       .feature = VEXA_Feature_RGBLegalizerWidget,
                       .name = "RGB Legalizer",
                       .description = "Widget provides interface to the 4K RGB Legalizer hardware block."}}},
    .afterFrameBuffer = {{{.type = VEXA_WidgetType_FrameBufferCapture,
                           .create = Create<VexaFrameBufferCaptureWidget>,
                           .feature = VEXA_Feature_FrameBufferCaptureWidget,
                           .name = "Frame Buffer - Capture",
                           .description = Numbered("Widget provides interface to the VRQ Write %u Frame Buffer."),
                           .indexed = 2},
                          {.type = VEXA_WidgetType_FrameBufferPlay,
                           .create = Create<VexaFrameBufferPlayWidget>,
                           .feature = VEXA_Feature_FrameBufferPlayWidget,
                           .name = "Frame Buffer - Play",
                           .description = Numbered("Widget provides interface to the VRQ Read %u Frame Buffer."),
                           .indexed = 2}}},
    .converter = velm_family::kXCV.Indexing(2),
});

}  // namespace

VexaDevice* VexaMorvU4KDevice::Create() { return new VexaMorvU4KDevice; }

void VexaMorvU4KDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  if (registration != nullptr) registration->RegisterDevice("MorvU4K", Create);
}

uint32_t VexaMorvU4KDevice::GetBoardID() { return 0x10625300; }

QazStatus VexaMorvU4KDevice::Initialize() {
  // The features go in before MapWidgets, because the rows refer to them by their identifiers.
  VEXA_TRY_EXACT(AddFeatures(*this, VEXA_FeatureTable_MorvU4K));
  VEXA_TRY(MapWidgets(*this, kWidgets));
  return BuildWidgetIndex();
}

QazStatus VexaMorvU4KDevice::BuildWidgetIndex() {
  IndexWidgets(*this, kWidgets);
  return QAZ_STATUS_SUCCESS;
}
