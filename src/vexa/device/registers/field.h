#pragma once

#include <cstdint>
#include <span>

#include "vexa/common/numeric.h"

enum VexaFieldType : int32_t {
  VEXA_FieldType_None = 0,
  VEXA_FieldType_Unsigned = 1,
  VEXA_FieldType_Signed = 2,
  VEXA_FieldType_FixedPoint = 3,  ///< The significand size is the number of fraction bits.
  VEXA_FieldType_Temperature = 4,
  VEXA_FieldType_Voltage = 5,
};

/// A hint to a program that shows registers; the library does not interpret it.
enum VexaFieldDisplayPreference : int32_t {
  VEXA_FieldDisplayPreference_Decimal = 0,
  VEXA_FieldDisplayPreference_Hex = 1,
};

// A block states its registers and fields once, as constants. Its accessors (RegisterBank) and its register
// description (VexaWidget::Describe) both read them:
//
//     inline constexpr Register kControl{0, "Control"};
//     inline constexpr Field kEnable = kControl.Bit(0, "Enable", kOffOn);
//     inline constexpr Field kGain = kControl.Bits(4, 28, "Gain").FixedPoint(12).Decimal();
namespace vexa {

struct NamedValue {
  int32_t value = 0;
  const char* name = "";
  const char* description = "";
};

inline constexpr NamedValue kOffOn[] = {{0, "Off"}, {1, "On"}};
inline constexpr NamedValue kDisableEnable[] = {{0, "Disable"}, {1, "Enable"}};
inline constexpr NamedValue kDisabledEnabled[] = {{0, "Disabled"}, {1, "Enabled"}};

/// Adjacent bits of one register. Texts and values are borrowed.
struct Field {
 private:
  // Clang 14 evaluates a member template only if it is defined before its uses.
  template <typename T>
  constexpr Field With(T Field::*member, T value) const {
    Field copy = *this;
    copy.*member = value;
    return copy;
  }

 public:
  constexpr uint32_t Mask() const { return shift < 32 ? LowBits(width) << shift : 0; }
  constexpr uint32_t Max() const { return LowBits(width); }

  /// The bits of `value` at the field's place, for a register that is written in one piece.
  constexpr uint32_t Pack(uint32_t value) const { return shift < 32 ? (value << shift) & Mask() : 0; }
  /// The field's value in a register that was read in one piece.
  constexpr uint32_t Unpack(uint32_t word) const { return shift < 32 ? (word & Mask()) >> shift : 0; }

  /// The same field of a repeated group: `registers` registers and `bits` bits further on.
  constexpr Field Moved(uint32_t registers, uint32_t bits = 0) const {
    return With(&Field::offset, offset + registers).With(&Field::shift, shift + bits);
  }

  constexpr Field Named(const char* text) const { return With(&Field::name, text); }
  constexpr Field Described(const char* text) const { return With(&Field::description, text); }
  constexpr Field Values(std::span<const NamedValue> named) const { return With(&Field::values, named); }
  /// Its named values are the board's video sources, by select code.
  constexpr Field VideoSources() const { return With(&Field::namesVideoSources, true); }
  constexpr Field Type(VexaFieldType kind) const { return With(&Field::type, kind); }
  constexpr Field Signed() const { return Type(VEXA_FieldType_Signed); }
  constexpr Field Significand(uint32_t bits) const { return With(&Field::significand, bits); }
  constexpr Field FixedPoint(uint32_t bits) const { return Type(VEXA_FieldType_FixedPoint).Significand(bits); }
  constexpr Field Decimal() const { return With(&Field::display, VEXA_FieldDisplayPreference_Decimal); }
  constexpr Field Hex() const { return With(&Field::display, VEXA_FieldDisplayPreference_Hex); }

  uint32_t offset = 0;  ///< Of its register, from the block's base.
  uint32_t shift = 0;
  uint32_t width = 32;
  const char* name = "";
  const char* description = "";
  std::span<const NamedValue> values = {};
  VexaFieldType type = VEXA_FieldType_Unsigned;
  VexaFieldDisplayPreference display = VEXA_FieldDisplayPreference_Hex;
  uint32_t significand = 0;
  bool namesVideoSources = false;
};

/// One register of a block, or a run of `range` like it. Texts are borrowed.
struct Register {
 private:
  template <typename T>
  constexpr Register With(T Register::*member, T value) const {
    Register copy = *this;
    copy.*member = value;
    return copy;
  }

 public:
  /// Bits `first` to `last`, both included, counted from the least significant.
  constexpr Field Bits(uint32_t first, uint32_t last, const char* fieldName = "",
                       std::span<const NamedValue> values = {}) const {
    return {.offset = offset,
            .shift = first,
            .width = last + 1 - first,
            .name = fieldName,
            .values = values,
            .display = display};
  }
  constexpr Field Bit(uint32_t bit, const char* fieldName = "", std::span<const NamedValue> values = {}) const {
    return Bits(bit, bit, fieldName, values);
  }
  constexpr Field Whole(const char* fieldName = "") const { return Bits(0, 31, fieldName); }

  /// The same register of a repeated group, `registers` further on.
  constexpr Register Moved(uint32_t registers) const { return With(&Register::offset, offset + registers); }

  constexpr Register Named(const char* text) const { return With(&Register::name, text); }
  constexpr Register Range(uint32_t count) const { return With(&Register::range, count); }
  constexpr Register ReadOnly() const { return With(&Register::readOnly, true); }
  constexpr Register WriteOnly() const { return With(&Register::writeOnly, true); }
  /// Held by the driver; the offset counts from the block's virtual base.
  constexpr Register Virtual() const { return With(&Register::isVirtual, true).With(&Register::hardware, false); }
  /// Its fields are shown in decimal unless they say otherwise.
  constexpr Register Decimal() const { return With(&Register::display, VEXA_FieldDisplayPreference_Decimal); }

  uint32_t offset = 0;  ///< From the block's base.
  const char* name = "";
  const char* description = "";
  uint32_t range = 1;
  bool readOnly = false;
  bool writeOnly = false;
  bool hardware = true;
  bool isVirtual = false;
  VexaFieldDisplayPreference display = VEXA_FieldDisplayPreference_Hex;
};

/// A register that the block's register description does not list.
constexpr Register Unlisted(uint32_t offset) { return {.offset = offset}; }

}  // namespace vexa
