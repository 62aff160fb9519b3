#include "vexa/widgets/audio/audio_in_main_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/device/features/device_features.h"
#include "vexa/widgets/audio/audio_in_registers.h"

using namespace vexa;
using namespace vexa::audio_in;

QazStatus VexaAudioInMainWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_AudioInMainWidget);
}

QazStatus VexaAudioInMainWidget::GetPCMStatus(VEXA_AudioInProcID proc, uint32_t channel, bool& pcm) {
  if (!IsDestination(proc)) return QAZ_STATUS_BAD_PARAM;
  uint32_t status = 0;
  VEXA_TRY(mBank.Read(kPcmStatus[proc], status));
  return Assign(pcm, channel < kInputs && Pcm(proc, channel).Unpack(status) != 0);
}

QazStatus VexaAudioInMainWidget::BuildRegisterIndex() {
  if (mFeatures == nullptr || !mFeatures->QueryExist(VEXA_Feature_AudioInMainWidget)) return QAZ_STATUS_SUCCESS;

  DescribeEntries();
  for (uint32_t destination = 0; destination < kDestinations; ++destination) {
    Describe(kPcmStatus[destination]);
    for (uint32_t input = 0; input < kInputs; ++input) {
      DescribeField(Pcm(destination, input).Named(Format("In%u PCM", input + 1).c_str()));
    }
  }
  return QAZ_STATUS_SUCCESS;
}
