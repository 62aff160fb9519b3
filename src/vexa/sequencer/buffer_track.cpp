#include "vexa/sequencer/buffer_track.h"

#include "vexa/device/device.h"
#include "vexa/device/dma/dma_io_widget.h"

namespace vexa {

VexaDmaIO* FindDmaIO(VexaDevice& device) {
  return dynamic_cast<VexaDmaIO*>(device.GetWidget(VEXA_WidgetType_DmaIO, 0));
}

QazStatus MoveBlock(VexaDmaIO* dma, bool toCard, void* host, uint32_t cardAddress, uint32_t size) {
  if (dma == nullptr) return QAZ_STATUS_NULL;
  return dma->DoDma(toCard, host, cardAddress, size, /*segmentCount=*/1, /*hostPitch=*/0, /*cardPitch=*/0,
                    /*flag=*/false);
}

}  // namespace vexa
