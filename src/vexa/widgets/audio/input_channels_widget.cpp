/*
 * Numbers the registers of a block from the board's features and remembers where the channels of
 * its inputs landed. CreateInputRegisters walks the inputs in feature order and fills
 * mInputRegisters, which Locate later uses to move a field to a channel. Until that has run,
 * Locate finds no channel.
 */
#include "vexa/widgets/audio/input_channels_widget.h"

#include "vexa/common/format.h"
#include "vexa/device/features/device_features.h"

namespace vexa {

QazStatus InputChannelsWidget::CreateInputRegisters(const Layout& layout, std::initializer_list<Field> fields) {
  if (mFeatures == nullptr) return QAZ_STATUS_NULL;
  const uint32_t perRegister = FeatureValue(layout.numberOfFields);
  const uint32_t alignment = FeatureValue(layout.fieldAlignment);

  // Runs on across inputs, so the order of the feature's list decides every register number.
  uint32_t offset = 0;
  for (uint32_t input = 0; const char* text = mFeatures->QueryString(layout.inputs, input); ++input) {
    const std::string name = text;
    const uint32_t channels = ChannelsOf(layout, input);
    // With no fields in a register ChannelsOf gives 0, so this loop, whose step would then be 0,
    // does not start.
    for (uint32_t first = 0; first < channels; first += perRegister, ++offset) {
      // The continue still advances the offset: a placeholder uses up its registers but is neither
      // described nor locatable.
      if (layout.placeholder != nullptr && name == layout.placeholder) continue;
      Describe({offset, text});
      for (uint32_t index = 0; index < perRegister; ++index) {
        const uint32_t channel = first + index;
        const uint32_t shift = index * alignment;
        mInputRegisters[name][static_cast<uint16_t>(channel)] = {offset, shift};
        for (const Field& field : fields) {
          DescribeField(field.Moved(offset, shift).Named(Format("%s%s%u", text, field.name, channel + 1).c_str()));
        }
      }
    }
  }
  return QAZ_STATUS_SUCCESS;
}

uint32_t InputChannelsWidget::ChannelsOf(const Layout& layout, uint32_t input) const {
  const uint32_t perRegister = FeatureValue(layout.numberOfFields);
  if (perRegister == 0) return 0;
  const uint32_t channels = FeatureValue(layout.inputCounts, input) / layout.channelsPerField;
  // Rounds up to whole registers: 6 channels at 4 a register give (6 + 3) / 4 * 4 = 8.
  return (channels + perRegister - 1) / perRegister * perRegister;
}

std::optional<Field> InputChannelsWidget::Locate(const std::string& input, uint32_t channel, const Field& field) const {
  const auto channels = mInputRegisters.find(input);
  if (channels == mInputRegisters.end()) return std::nullopt;
  const auto place = channels->second.find(static_cast<uint16_t>(channel));
  if (place == channels->second.end()) return std::nullopt;
  return field.Moved(place->second.registerOffset, place->second.shift);
}

}  // namespace vexa
