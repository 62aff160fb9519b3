/*
 * Gives the SDI widget tests their common tools. Small functions turn a transport, a configuration
 * or an input status into values that compare and print easily, and two templates run whole
 * checks, one over ranges of signals and one over a single register field. AskedTransport and
 * AskedSignal stand in for a caller's transport: each overridden getter passes its question and
 * the base class's answer to Ask, which keeps the list that a test compares. That list grows for
 * as long as the object lives, so a test that wants a fresh one builds a new transport.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "sim/models/sdi_receiver.h"
#include "tests/support/asked_configuration.h"
#include "tests/support/value_of.h"
#include "tests/support/widget_test.h"
#include "vexa/common/video/sdi_status.h"

namespace vexa::test {

using sim::SdiSignal;
using testing::FieldsAre;
using testing::HasSubstr;

inline constexpr sim::Failure kBroken = sim::Failure::Transport();

// The link is always link 1. Without a map the constructor receives Unknown, which is how the
// tests build the transport they expect from a format alone.
inline VexaSDITransport Wire(VexaVideoFormat format, VexaTransportMap map = VEXA_TransportMap_Unknown) {
  return {format, map, VEXA_TransportLink_1};
}

inline VexaVideoFormat FormatOf(const VexaVideoConfiguration& configuration) {
  return ValueOf(configuration, &VexaVideoConfiguration::GetVideoFormat);
}

inline VexaVideoFormat FormatOf(const VexaSDIInputStatus& status) { return FormatOf(status.videoConfiguration); }

/// The flags that are set, as a text: "locked found present used".
inline std::string FlagsOf(const VexaSDIInputStatus& status) {
  // Names are added in a fixed order, so a test can compare the whole text: a locked signal known
  // by its timing gives "locked found", and no flags give an empty text.
  std::string flags;
  // The first entry spells out std::pair to give the list its type; the braces after it rely on
  // that. Each name starts with the space that separates it from the one before.
  for (const auto& [set, name] : {std::pair{status.locked, " locked"},
                                  {status.hardwareFormatFound, " found"},
                                  {status.vpidPresent, " present"},
                                  {status.vpidUsed, " used"}}) {
    if (set) flags += name;
  }
  // Drops the leading space. The empty text is returned as it is, because substr(1) on it would
  // throw.
  return flags.empty() ? flags : flags.substr(1);
}

/// Colour space, range, sampling and aspect ratio.
inline auto CodingOf(const VexaSDIInputStatus& status) {
  // The reference is only used while the tuple is built. The tuple holds its own values and does
  // not refer to the status.
  const VexaVideoConfiguration& picture = status.videoConfiguration;
  return std::tuple(ValueOf(picture, &VexaVideoConfiguration::GetVideoColorSpace),
                    ValueOf(picture, &VexaVideoConfiguration::GetVideoColorRange),
                    ValueOf(picture, &VexaVideoConfiguration::GetVideoSampling),
                    ValueOf(picture, &VexaVideoConfiguration::GetVideoAspectRatio));
}

/// Consecutive formats on one map.
struct SignalRun {
  // The run goes by enumerator number and includes both ends, so every number from first to last
  // must be a format that exists on this map.
  VexaVideoFormat first;
  VexaVideoFormat last;
  VexaTransportMap map;
};

/// Expects a receiver to know each signal by its timing alone, and gives their number.
template <typename Widget>
int ExpectRecognised(Widget& widget, sim::SdiReceiver& cable, std::initializer_list<SignalRun> runs) {
  // Counts the signals tried, whether or not their checks passed, so a caller can notice a run
  // that covers more or fewer formats than it meant to.
  int count = 0;
  for (const auto& [first, last, map] : runs) {
    // Walks the numbers as integers, since the enumeration has no increment. A run from 10 to 12
    // adds 3 to the count, and one whose first is above its last adds nothing.
    for (int32_t number = first; number <= last; ++number, ++count) {
      SCOPED_TRACE(testing::Message() << "format " << number << " on map " << map);
      const auto format = static_cast<VexaVideoFormat>(number);
      // With the payload identifiers taken away, timing is all the receiver has to go by. That is
      // why the flags below must lack "present" and "used".
      cable.Connect(SdiSignal(format, map).WithoutPayloadIDs());
      const auto status = Get(widget, &Widget::GetInputStatus);
      EXPECT_EQ(FormatOf(status), format);
      EXPECT_EQ(status.sdiTransport, Wire(format, map));
      EXPECT_EQ(FlagsOf(status), "locked found");
    }
  }
  return count;
}

/// Expects a setter to send exactly this write, and its getter to give the value back.
template <typename Widget, typename Class, typename Value>
void ExpectField(sim::Board& board, Widget& widget, QazStatus (Class::*setter)(Value),
                 QazStatus (Class::*getter)(Value&), std::type_identity_t<Value> value, const sim::Access& write) {
  // Value is deduced from the setter and getter only, as type_identity_t keeps the value argument
  // out of it. A plain 572 can therefore be passed for a uint32_t field. Class is separate from
  // Widget so that the members may come from a base class.
  SCOPED_TRACE(testing::Message() << write);
  // The log is compared in full below, so it must hold nothing from earlier calls.
  board.ClearLog();
  EXPECT_EQ((widget.*setter)(value), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, getter), value);
  // Exactly one write and then one read of the same register, mask and shift. A setter that read
  // the register first would fail here.
  EXPECT_THAT(board.Log(), ElementsAre(write, Read(write.reg, write.mask, write.shift)));
}

/// A caller's own transport, which answers as the one it was built as and records each getter it is asked, in order.
class AskedTransport : public VexaSDITransport {
 public:
  using VexaSDITransport::VexaSDITransport;

  QazStatus GetVideoStandard(VexaVideoStandard& value) const override {
    // The qualified call reaches the base class's version. An unqualified one would come back to
    // this override without end.
    return Ask("standard", [&] { return VexaSDITransport::GetVideoStandard(value); });
  }
  QazStatus GetVideoFrameRate(VexaVideoRate& value) const override {
    // The failure is decided inside the answer, so the question is on the list even when it fails,
    // and the output is not touched.
    return Ask("rate",
               [&] { return failing == "rate" ? QAZ_STATUS_FAIL : VexaSDITransport::GetVideoFrameRate(value); });
  }
  QazStatus GetTransportMap(VexaTransportMap& value) const override {
    // Fails in the same way as the rate when failing is "map". The other getters pay no attention
    // to failing.
    return Ask("map", [&] { return failing == "map" ? QAZ_STATUS_FAIL : VexaSDITransport::GetTransportMap(value); });
  }
  QazStatus GetVideoHeight(uint32_t& value) const override {
    return Ask("height", [&] { return VexaSDITransport::GetVideoHeight(value); });
  }
  QazStatus GetVideoWidth(uint32_t& value) const override {
    return Ask("width", [&] { return VexaSDITransport::GetVideoWidth(value); });
  }
  QazStatus GetActiveWidth(uint32_t& value) const override {
    return Ask("active", [&] { return VexaSDITransport::GetActiveWidth(value); });
  }
  QazStatus GetField1BlankLineStart(uint32_t& value) const override {
    return Ask("f1 blank start", [&] { return VexaSDITransport::GetField1BlankLineStart(value); });
  }
  QazStatus GetField2BlankLineStart(uint32_t& value) const override {
    return Ask("f2 blank start", [&] { return VexaSDITransport::GetField2BlankLineStart(value); });
  }
  QazStatus GetField1BlankLineEnd(uint32_t& value) const override {
    return Ask("f1 blank end", [&] { return VexaSDITransport::GetField1BlankLineEnd(value); });
  }
  QazStatus GetField2BlankLineEnd(uint32_t& value) const override {
    return Ask("f2 blank end", [&] { return VexaSDITransport::GetField2BlankLineEnd(value); });
  }
  QazStatus GetFIDTransitionLineLow(uint32_t& value) const override {
    return Ask("fid low", [&] { return VexaSDITransport::GetFIDTransitionLineLow(value); });
  }
  QazStatus GetFIDTransitionLineHigh(uint32_t& value) const override {
    return Ask("fid high", [&] { return VexaSDITransport::GetFIDTransitionLineHigh(value); });
  }
  QazStatus GetField1PayloadIDLine(uint32_t& value) const override {
    return Ask("f1 payload line", [&] { return VexaSDITransport::GetField1PayloadIDLine(value); });
  }

  // Mutable because the getters that add to it are const.
  mutable std::vector<std::string> asked;
  /// The getter, "rate" or "map", that answers -2 and leaves its output alone.
  std::string failing;

 protected:
  /// Records a question, unless the transport asks it of itself while it answers another.
  template <typename Answer>
  std::invoke_result_t<Answer> Ask(const char* question, Answer answer) const {
    // The base class may call its own virtual getters while it works out an answer, and those
    // calls land in the overrides too. They are answered but not listed, so the list shows only
    // what the caller asked.
    if (mAsking) return answer();
    asked.push_back(question);
    mAsking = true;
    // The result is held so that the flag can be cleared before returning; otherwise no later
    // question would be recorded. The return type follows the answer, which lets statuses, bools
    // and the 64-bit clock share this function.
    const auto result = answer();
    mAsking = false;
    return result;
  }

 private:
  // True while an outermost question is being answered. AskedSignal's questions go through the
  // same Ask and so share this flag.
  mutable bool mAsking = false;
};

/// A caller's own transport that also records each question about its kind of signal, as "SD?" or "3Gb?", and its
/// pixel clock. A question that the transport asks itself on the way is not recorded.
class AskedSignal : public AskedTransport {
 public:
  using AskedTransport::AskedTransport;

  // Questions about the kind of signal carry a question mark in the list, which tells them apart
  // from the getters that AskedTransport records.
  bool IsTransportSD() const override {
    return Ask("SD?", [this] { return VexaSDITransport::IsTransportSD(); });
  }
  bool IsTransportHD() const override {
    return Ask("HD?", [this] { return VexaSDITransport::IsTransportHD(); });
  }
  bool IsTransport3G() const override {
    return Ask("3G?", [this] { return VexaSDITransport::IsTransport3G(); });
  }
  bool IsTransport3Ga() const override {
    return Ask("3Ga?", [this] { return VexaSDITransport::IsTransport3Ga(); });
  }
  bool IsTransport3Gb() const override {
    return Ask("3Gb?", [this] { return VexaSDITransport::IsTransport3Gb(); });
  }
  bool IsTransport6G() const override {
    return Ask("6G?", [this] { return VexaSDITransport::IsTransport6G(); });
  }
  bool IsTransport6Ga() const override {
    return Ask("6Ga?", [this] { return VexaSDITransport::IsTransport6Ga(); });
  }
  bool IsTransport6Gb() const override {
    return Ask("6Gb?", [this] { return VexaSDITransport::IsTransport6Gb(); });
  }
  bool IsTransport12G() const override {
    return Ask("12G?", [this] { return VexaSDITransport::IsTransport12G(); });
  }
  bool IsTransport12Ga() const override {
    return Ask("12Ga?", [this] { return VexaSDITransport::IsTransport12Ga(); });
  }
  bool IsTransport12Gb() const override {
    return Ask("12Gb?", [this] { return VexaSDITransport::IsTransport12Gb(); });
  }
  bool IsTransportDualLink() const override {
    return Ask("dual?", [this] { return VexaSDITransport::IsTransportDualLink(); });
  }
  bool IsProgressive() const override {
    return Ask("progressive?", [this] { return VexaSDITransport::IsProgressive(); });
  }
  // Listed as "clock". If the base class needs the frame rate or the map to work it out, those
  // questions stay off the list.
  uint64_t GetVideoPixelRateDuration() const override {
    return Ask("clock", [&] { return VexaSDITransport::GetVideoPixelRateDuration(); });
  }
};

}  // namespace vexa::test
