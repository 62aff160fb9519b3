#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "qaz/status.h"

class VexaAudioSourceMap;
class VexaAudioStreamMap;
class VexaBaseIO;
class VexaBaseMessage;
class VexaDeviceFeatures;
class VexaInterruptLink;
class VexaInterruptVector;
class VexaRegisterCache;
class VexaVideoSourceMap;

/// The hub of one device: it owns what all of its widgets share. Every getter gives null before Initialize.
class VexaDeviceControl {
 public:
  VexaDeviceControl();
  virtual ~VexaDeviceControl();
  VexaDeviceControl(const VexaDeviceControl&) = delete;
  VexaDeviceControl& operator=(const VexaDeviceControl&) = delete;

  /// Once only. Borrows the transport, and leaves the feature store empty for the board to fill.
  virtual QazStatus Initialize(VexaBaseIO* transport, std::string boardName, uint32_t version);

  virtual VexaBaseMessage* GetMessageControl();
  virtual VexaRegisterCache* GetRegisterCache();
  virtual VexaInterruptLink* GetInterruptLink();
  virtual VexaDeviceFeatures* GetDeviceFeatures();
  virtual VexaVideoSourceMap* GetVideoSourceMap();
  virtual VexaAudioSourceMap* GetAudioSourceMap();
  virtual VexaAudioStreamMap* GetAudioStreamMap();
  virtual VexaInterruptVector* GetInterruptVector();
  virtual VexaBaseIO* GetBaseIO();

 private:
  VexaBaseIO* mTransport = nullptr;
  std::unique_ptr<VexaRegisterCache> mRegisterCache;
  std::unique_ptr<VexaBaseMessage> mMessage;
  std::unique_ptr<VexaDeviceFeatures> mFeatures;
  std::unique_ptr<VexaInterruptVector> mInterruptVector;
  std::unique_ptr<VexaVideoSourceMap> mVideoSourceMap;
  std::unique_ptr<VexaAudioSourceMap> mAudioSourceMap;
  std::unique_ptr<VexaAudioStreamMap> mAudioStreamMap;
  std::unique_ptr<VexaInterruptLink> mInterruptLink;  // Goes first: its thread's callbacks may use the others.
};
