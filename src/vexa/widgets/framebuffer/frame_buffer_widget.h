#pragma once

#include "vexa/widgets/framebuffer/frame_buffer_base_widget.h"

/// A frame buffer that captures or plays, as SetVideoMode chooses.
class VexaFrameBufferWidget : public VexaFrameBufferBaseWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
};
