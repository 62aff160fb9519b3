#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "vexa/common/code_table.h"
#include "vexa/common/status.h"
#include "vexa/device/registers/field.h"

class VexaRegisterCache;

namespace vexa {

/// What a field holds: an integer, a flag or an enumeration.
template <typename T>
concept FieldValue = std::integral<T> || std::is_enum_v<T>;

struct FieldWrite {
  template <FieldValue T>
  constexpr FieldWrite(const Field& target, T content) : field(target), value(static_cast<uint32_t>(content)) {}
  template <FieldValue T>
  constexpr FieldWrite(const Register& target, T content) : FieldWrite(target.Whole(), content) {}

  Field field;
  uint32_t value;
};

/// A field and the output that `RegisterBank::ReadTogether` gives its part of the word: `FieldRead{kMajor, major}`.
template <FieldValue T>
struct FieldRead {
  Field field;
  T& value;
};
template <FieldValue T>
FieldRead(Field, T&) -> FieldRead<T>;

/// The registers of one block: the device's register cache and a base. A field access is one access of the cache with
/// the field's mask and shift, and gives its status. A bank without a cache gives QAZ_STATUS_NULL.
///
/// A bank reads and writes under one of three rules, chosen where a block reads or writes:
/// - `mBank.Read(...)`: a status below 1 is a failure, and a failed read leaves the output alone.
/// - `mBank.Exact().Read(...)`: only QAZ_STATUS_SUCCESS itself is success; the output is stored only then, and
///   `WriteEach` and the code reads stop at any other status.
/// - `mBank.Straight().Read(...)`: the read goes straight into the output, whatever the status: it takes what the
///   register cache wrote, which is the driver's answer once the message was delivered, and keeps its own value when
///   the cache wrote nothing (a failed transport, a cached register that could not be fetched).
class RegisterBank {
 public:
  enum class Rule : uint8_t { kAboveZero, kExactlyTwo, kStraight };

  constexpr RegisterBank() = default;
  constexpr RegisterBank(VexaRegisterCache* cache, uint32_t base, Rule rule = Rule::kAboveZero)
      : mCache(cache), mBase(base), mRule(rule) {}

  /// The same registers under another rule.
  constexpr RegisterBank Exact() const { return {mCache, mBase, Rule::kExactlyTwo}; }
  constexpr RegisterBank Straight() const { return {mCache, mBase, Rule::kStraight}; }

  /// Whether a status counts as success under this bank's rule; a straight bank counts as success what is above 0.
  constexpr bool Accepts(QazStatus status) const {
    return mRule == Rule::kExactlyTwo ? IsExactSuccess(status) : QazSucceeded(status);
  }

  constexpr uint32_t Base() const { return mBase; }

  /// The bank that starts `offset` registers further on, under the same rule.
  constexpr RegisterBank Moved(uint32_t offset) const { return {mCache, mBase + offset, mRule}; }

  /// The board-wide number of a register.
  constexpr uint32_t Number(const Register& reg) const { return mBase + reg.offset; }
  constexpr uint32_t Number(const Field& field) const { return mBase + field.offset; }

  /// A flag is true for any value but 0.
  template <FieldValue T>
  [[nodiscard]] QazStatus Read(const Field& field, T& value) const {
    auto bits = static_cast<uint32_t>(value);
    const auto [status, stored] = ReadField(field, bits);
    if (stored) value = static_cast<T>(bits);
    return status;
  }

  template <FieldValue T>
  [[nodiscard]] QazStatus Read(const Register& reg, T& value) const {
    return Read(reg.Whole(), value);
  }

  /// Reads the field as a two's complement number of its own width.
  template <std::signed_integral T>
  [[nodiscard]] QazStatus ReadSigned(const Field& field, T& value) const {
    uint32_t bits = static_cast<uint32_t>(value) & LowBits(field.width);
    const auto [status, stored] = ReadField(field, bits);
    if (stored) value = static_cast<T>(SignExtend(bits, field.width));
    return status;
  }

  /// Fields of one register from a single read of it, each into its output. A read that the bank's rule does not
  /// store from leaves every output alone.
  template <FieldValue... T>
  [[nodiscard]] QazStatus ReadTogether(const Register& reg, FieldRead<T>... fields) const {
    uint32_t word = (fields.field.Pack(static_cast<uint32_t>(fields.value)) | ... | 0u);
    const auto [status, stored] = ReadField(reg.Whole(), word);
    if (stored) ((fields.value = static_cast<T>(fields.field.Unpack(word))), ...);
    return status;
  }

  /// Bits of the value beyond the field's width fall away.
  template <FieldValue T>
  [[nodiscard]] QazStatus Write(const Field& field, T value) const {
    return WriteMasked(field.offset, static_cast<uint32_t>(value), field.Mask(), field.shift);
  }

  template <FieldValue T>
  [[nodiscard]] QazStatus Write(const Register& reg, T value) const {
    return Write(reg.Whole(), value);
  }

  /// One write each, in order, up to the first failure under the bank's rule: `WriteEach({{kMatteCr, cr}, {kMatteCb,
  /// cb}})`.
  [[nodiscard]] QazStatus WriteEach(std::initializer_list<FieldWrite> writes) const;

  /// Fields of one register in a single write, with their masks joined and shift 0.
  [[nodiscard]] QazStatus WriteTogether(std::initializer_list<FieldWrite> writes) const;

  /// Writes the hardware code of `value`. A value without one gives `refusal` and writes nothing.
  template <typename Value, size_t N>
  [[nodiscard]] QazStatus WriteCode(const Field& field, const CodeTable<Value, N>& codes,
                                    std::type_identity_t<Value> value, QazStatus refusal) const {
    const auto code = codes.Encode(value);
    return code ? Write(field, *code) : refusal;
  }

  /// Reads the value of the field's code. A code without one gives `refusal` and leaves `value` alone, as does a failed
  /// read, under any rule.
  template <typename Value, size_t N>
  [[nodiscard]] QazStatus ReadCode(const Field& field, const CodeTable<Value, N>& codes, Value& value,
                                   QazStatus refusal) const {
    uint32_t code = 0;
    const QazStatus status = Read(field, code);
    if (!Accepts(status)) return status;
    const auto decoded = codes.Decode(code);
    if (!decoded) return refusal;
    value = *decoded;
    return status;
  }

  /// Reads the value of the field's code. A code without one reads as `fallback`.
  template <typename Value, size_t N>
  [[nodiscard]] QazStatus ReadCodeOr(const Field& field, const CodeTable<Value, N>& codes, Value& value,
                                     std::type_identity_t<Value> fallback) const {
    uint32_t code = 0;
    const auto [status, stored] = ReadField(field, code);
    if (stored) value = codes.Decode(code).value_or(fallback);
    return status;
  }

  /// Goes to the hardware at once, even while the write cache is on.
  [[nodiscard]] QazStatus WriteNoCache(const Field& field, uint32_t value) const;

  /// For a mask and shift that are not those of a field. Under the straight rule the cache reads into `value` itself.
  [[nodiscard]] QazStatus ReadMasked(uint32_t offset, uint32_t& value, uint32_t mask, uint32_t shift) const;
  [[nodiscard]] QazStatus WriteMasked(uint32_t offset, uint32_t value, uint32_t mask, uint32_t shift) const;

 private:
  /// A read's status, and whether its word now holds what the bank's rule stores in the caller's output.
  struct WordRead {
    QazStatus status;
    bool stored;
  };

  /// Under the straight rule the cache reads into `word` itself, which holds its answer exactly when the cache says
  /// that it wrote it: a delivered message, whatever the driver's status, or a fetched cached register; a derived cache
  /// that answers by itself wrote it where it changed it. Under the other rules `word` takes the answer only when the
  /// rule accepts the status.
  WordRead ReadWord(uint32_t offset, uint32_t& word, uint32_t mask, uint32_t shift) const;
  WordRead ReadField(const Field& field, uint32_t& word) const {
    return ReadWord(field.offset, word, field.Mask(), field.shift);
  }

  VexaRegisterCache* mCache = nullptr;
  uint32_t mBase = 0;
  Rule mRule = Rule::kAboveZero;
};

}  // namespace vexa
