#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "vexa/device/widget.h"

namespace vexa {

/// An audio block whose registers the board's features lay out: a list of named inputs, each with a run of registers
/// that hold the same fields for a few channels apiece. Its register description is complete after Initialize.
class InputChannelsWidget : public VexaWidget {
 protected:
  struct Layout {
    _VexaFeature numberOfFields;  ///< Channels in a register.
    _VexaFeature fieldAlignment;  ///< Bits from one channel to the next.
    _VexaFeature inputs;
    _VexaFeature inputCounts;
    uint32_t channelsPerField = 1;      ///< 2 for a block that treats a pair as one channel.
    const char* placeholder = nullptr;  ///< The name of an input that only takes up register numbers.
  };

  /// Places and describes every channel. `fields` are those of a register's first channel; their names go between the
  /// input's name and the channel's number.
  [[nodiscard]] QazStatus CreateInputRegisters(const Layout& layout, std::initializer_list<Field> fields);

  /// The channels that an input's registers have room for, which may be more than it has.
  uint32_t ChannelsOf(const Layout& layout, uint32_t input) const;

  /// One of those fields, moved to a channel of an input, if there is such a channel.
  std::optional<Field> Locate(const std::string& input, uint32_t channel, const Field& field) const;

 private:
  struct Place {
    uint32_t registerOffset = 0;
    uint32_t shift = 0;
  };

  std::map<std::string, std::map<uint16_t, Place>> mInputRegisters;
};

}  // namespace vexa
