/*
 * Gives the shared Place step this widget's register and virtual feature IDs.
 */
#include "vexa/widgets/framebuffer/frame_buffer_widget.h"

QazStatus VexaFrameBufferWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  return Place(control, instance, VEXA_Feature_FrameBufferWidget, VEXA_Feature_FrameBufferVirtual);
}
