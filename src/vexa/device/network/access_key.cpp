#include "vexa/device/network/access_key.h"

#include <mutex>

namespace {

constinit std::mutex gKeyMutex;
constinit std::optional<VexaAccessKey> gKey;

}  // namespace

void VexaSetAccessKey(const std::optional<VexaAccessKey>& key) {
  const std::lock_guard lock(gKeyMutex);
  gKey = key;
}

std::optional<VexaAccessKey> VexaGetAccessKey() {
  const std::lock_guard lock(gKeyMutex);
  return gKey;
}
