/*
 * Holds what the recipes have in common: tables that turn a channel index into a routing source,
 * lookups that fill widget pointers, and readers that take one property out of a picture or
 * transport. The index counts from zero, so entry i of one table belongs with entry i of the next.
 * A lookup can leave null and a reader can give an Unknown value without reporting an error, so
 * callers have to check what they depend on.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "vexa/common/buffer/frame_buffer_configuration.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/device/device.h"
#include "vexa/device/routing/video_source.h"
#include "vexa/device/widget.h"
#include "vexa/widgets/sync/sync_generator_widget.h"

namespace vexa::setup {

/// The channels of a picture that travels as four quarters.
inline constexpr uint32_t kQuad = 4;

// Positions in the array of converters count from zero, the sources from one: position 0 is
// ColorSpaceConverter1, and position 4 is ColorSpaceConverter5, where kInputConverters starts.
// These values and the two tables have to agree.
inline constexpr uint32_t kFirstOutputConverter = 0;
inline constexpr uint32_t kFirstInputConverter = 4;

/// One source for each channel.
using Sources = std::array<VexaVideoSource, kQuad>;

inline constexpr Sources kSdiInputsA = {VEXA_VideoSource_SDIIn1A, VEXA_VideoSource_SDIIn2A, VEXA_VideoSource_SDIIn3A,
                                        VEXA_VideoSource_SDIIn4A};
inline constexpr Sources kSdiInputsB = {VEXA_VideoSource_SDIIn1B, VEXA_VideoSource_SDIIn2B, VEXA_VideoSource_SDIIn3B,
                                        VEXA_VideoSource_SDIIn4B};
inline constexpr Sources kDualLinkInputs = {VEXA_VideoSource_DLIn1, VEXA_VideoSource_DLIn2, VEXA_VideoSource_DLIn3,
                                            VEXA_VideoSource_DLIn4};
inline constexpr Sources kPlayBuffers = {VEXA_VideoSource_FrameBuffer1, VEXA_VideoSource_FrameBuffer2,
                                         VEXA_VideoSource_FrameBuffer3, VEXA_VideoSource_FrameBuffer4};
inline constexpr Sources kOutputConverters = {
    VEXA_VideoSource_ColorSpaceConverter1, VEXA_VideoSource_ColorSpaceConverter2, VEXA_VideoSource_ColorSpaceConverter3,
    VEXA_VideoSource_ColorSpaceConverter4};
inline constexpr Sources kInputConverters = {
    VEXA_VideoSource_ColorSpaceConverter5, VEXA_VideoSource_ColorSpaceConverter6, VEXA_VideoSource_ColorSpaceConverter7,
    VEXA_VideoSource_ColorSpaceConverter8};
inline constexpr Sources kDualLinkOutputsA = {VEXA_VideoSource_DLOut1LinkA, VEXA_VideoSource_DLOut2LinkA,
                                              VEXA_VideoSource_DLOut3LinkA, VEXA_VideoSource_DLOut4LinkA};
inline constexpr Sources kDualLinkOutputsB = {VEXA_VideoSource_DLOut1LinkB, VEXA_VideoSource_DLOut2LinkB,
                                              VEXA_VideoSource_DLOut3LinkB, VEXA_VideoSource_DLOut4LinkB};

// A view of the array, not a copy, with its null entries kept, so pass it to Require before using
// them. `first` + `count` must not exceed the array's size, or the behavior is undefined. A count
// of 4 from 4 gives entries 4 to 7.
template <typename Widget, size_t kSize>
std::span<Widget* const> Some(const std::array<Widget*, kSize>& widgets, uint32_t count, uint32_t first = 0) {
  return std::span(widgets).subspan(first, count);
}

// The cast gives null for a widget of another class, so Require treats that widget as missing.
template <typename Widget>
void Fetch(VexaDevice& device, VexaWidgetType type, Widget*& widget, uint32_t instance = 0) {
  widget = dynamic_cast<Widget*>(device.GetWidget(type, instance));
}

// Entries from `count` on are not written; they are null after releaseDevice has reset them.
// `count` must not exceed the array's size.
template <typename Widget, size_t kSize>
void Fetch(VexaDevice& device, VexaWidgetType type, std::array<Widget*, kSize>& widgets, uint32_t count = kSize) {
  for (uint32_t instance = 0; instance < count; ++instance) Fetch(device, type, widgets[instance], instance);
}

// Returns the status unchanged, so the call can stand inside VEXA_TRY and the line is printed
// before the caller returns.
inline QazStatus PrintIfFailed(QazStatus status, const char* line) {
  if (QazFailed(status)) std::puts(line);
  return status;
}

// The three arguments must share one type, so two enumerations cannot be mixed. For a Brackel
// board 0 gives External, 2 gives SDIIn1, and 1 or 7 gives FreeRun.
template <typename Choice>
VexaSyncGeneratorReferenceSource ReferenceOf(Choice choice, Choice external, Choice firstInput) {
  if (choice == external) return VEXA_SyncGeneratorReferenceSource_External;
  return choice == firstInput ? VEXA_SyncGeneratorReferenceSource_SDIIn1 : VEXA_SyncGeneratorReferenceSource_FreeRun;
}

// The getter's result is not looked at: if it writes nothing, the answer is Unknown.
inline VexaVideoFormat FormatOf(const VexaVideoConfiguration& picture) {
  auto format = VEXA_VideoFormat_Unknown;
  picture.GetVideoFormat(format);
  return format;
}

inline VexaTransportMap MapOf(const VexaSDITransport& transport) {
  auto map = VEXA_TransportMap_Unknown;
  transport.GetTransportMap(map);
  return map;
}

inline VexaSDITransport UsualTransport(const VexaVideoConfiguration& picture) {
  return {FormatOf(picture), VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown};
}

inline bool IsRgb(const VexaVideoConfiguration& picture) {
  auto space = VEXA_VideoColorSpace_Unknown;
  picture.GetVideoColorSpace(space);
  return space == VEXA_VideoColorSpace_RGB;
}

/// How many channels a path serves: four for a quad picture, two for a split one if it `takesTwo`, and else one.
inline uint32_t ChannelsOf(const VexaVideoConfiguration& picture, bool takesTwo = false) {
  uint32_t count = 0;
  picture.GetNumberOfVideoChannels(count);
  return count == kQuad || (takesTwo && count == 2) ? count : 1;
}

// Relies on consecutive enumerators: index 0 is channel 1, index 3 is channel 4.
inline VexaVideoChannel ChannelAt(size_t index) { return static_cast<VexaVideoChannel>(VEXA_VideoChannel_1 + index); }

/// Gives each buffer its own channel of one frame store, from the buffer at `first` on.
template <typename Buffer>
void ShareFrames(std::span<Buffer* const> buffers, VexaFrameBufferConfiguration& layout, size_t first = 0) {
  // One layout is changed between the calls, so it ends with the last buffer's channel, channel 4
  // for a quad picture. The pointers are used unchecked, so the caller has to require them.
  for (size_t index = first; index < buffers.size(); ++index) {
    layout.SetVideoChannel(ChannelAt(index));
    buffers[index]->SetFrameBufferConfiguration(&layout);
  }
}

}  // namespace vexa::setup
