#include "vexa/device/device_control.h"

#include "vexa/common/status.h"
#include "vexa/device/driver/base_message.h"
#include "vexa/device/features/device_features.h"
#include "vexa/device/interrupts/interrupt_link.h"
#include "vexa/device/interrupts/interrupt_vector.h"
#include "vexa/device/message_for.h"
#include "vexa/device/registers/register_cache.h"
#include "vexa/device/routing/audio_source_map.h"
#include "vexa/device/routing/audio_stream_map.h"
#include "vexa/device/routing/video_source_map.h"

namespace {

template <typename T, typename... Arguments>
QazStatus Create(std::unique_ptr<T>& object, const Arguments&... arguments) {
  object = std::make_unique<T>();
  return object->Initialize(arguments...);
}

}  // namespace

VexaDeviceControl::VexaDeviceControl() = default;
VexaDeviceControl::~VexaDeviceControl() = default;

QazStatus VexaDeviceControl::Initialize(VexaBaseIO* transport, std::string boardName, uint32_t version) {
  if (mTransport != nullptr) return QAZ_STATUS_FAIL;
  if (transport == nullptr) return QAZ_STATUS_NULL;
  mTransport = transport;

  VEXA_TRY_EXACT(Create(mRegisterCache, transport));
  VEXA_TRY_EXACT(vexa::CreateMessageFor(*transport, mMessage));
  VEXA_TRY_EXACT(Create(mInterruptLink, transport));
  mFeatures = std::make_unique<VexaDeviceFeatures>();
  VEXA_TRY(Create(mInterruptVector, mFeatures.get(), boardName, version));
  VEXA_TRY_EXACT(Create(mVideoSourceMap, boardName, version));
  VEXA_TRY_EXACT(Create(mAudioSourceMap, boardName, version));
  VEXA_TRY_EXACT(Create(mAudioStreamMap, boardName, version));
  return QAZ_STATUS_SUCCESS;
}

VexaBaseMessage* VexaDeviceControl::GetMessageControl() { return mMessage.get(); }
VexaRegisterCache* VexaDeviceControl::GetRegisterCache() { return mRegisterCache.get(); }
VexaInterruptLink* VexaDeviceControl::GetInterruptLink() { return mInterruptLink.get(); }
VexaDeviceFeatures* VexaDeviceControl::GetDeviceFeatures() { return mFeatures.get(); }
VexaVideoSourceMap* VexaDeviceControl::GetVideoSourceMap() { return mVideoSourceMap.get(); }
VexaAudioSourceMap* VexaDeviceControl::GetAudioSourceMap() { return mAudioSourceMap.get(); }
VexaAudioStreamMap* VexaDeviceControl::GetAudioStreamMap() { return mAudioStreamMap.get(); }
VexaInterruptVector* VexaDeviceControl::GetInterruptVector() { return mInterruptVector.get(); }
VexaBaseIO* VexaDeviceControl::GetBaseIO() { return mTransport; }
