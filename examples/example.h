/*
 * Turns a failed status into a message and an immediate exit, so that the examples can call the
 * library step by step without passing errors along.
 */
#pragma once

// What the examples share. An example gives up at the first failure.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "vexa/vexa.h"

inline void Check(QazStatus status, const char* action) {
  if (QazSucceeded(status)) return;
  std::fprintf(stderr, "Could not %s: status %d\n", action, status);
  // This does not unwind the stack, so local devices and sequencers are not destroyed.
  std::exit(EXIT_FAILURE);
}

template <typename Widget>
Widget& GetWidget(VexaDevice& device, VexaWidgetType type, uint32_t instance = 0) {
  // The cast gives null for a null pointer and for a widget of another type, so both end as a
  // missing feature.
  auto* widget = dynamic_cast<Widget*>(device.GetWidget(type, instance));
  Check(widget != nullptr ? QAZ_STATUS_SUCCESS : QAZ_STATUS_NO_FEATURE, "find a block");
  return *widget;
}

/// Deleting a device is all that VexaDeviceFactory::ReleaseDevice does.
inline std::unique_ptr<VexaDevice> OpenDevice(VexaDeviceFactory& factory, const NamedInstanceType& key) {
  VexaDevice* device = nullptr;
  Check(factory.CreateDevice(key, device), "create the device");
  Check(device->Open(), "open the device");
  return std::unique_ptr<VexaDevice>(device);
}

inline const char* NameOf(VexaVideoFormat format) { return VexaText::GetInstance()->mVideoFormatText[format].c_str(); }
