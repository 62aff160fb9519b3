/*
 * Lays out the system monitor's registers 0 to 4: 16-bit measurement codes, two to a register
 * where both halves are used, and a register of alarm bits. The widget reads these fields and
 * converts the codes to degrees or volts.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::system_monitor {

inline constexpr NamedValue kOvertemp[] = {{0, "Nominal"}, {1, "Overtemp"}};
inline constexpr NamedValue kAlarm[] = {{0, "Nominal"}, {1, "Alarm"}};
inline constexpr NamedValue kSummary[] = {{0, "User Alarms Clear"}, {1, "User Alarms Set"}};

// The codes are listed as signed, but converted as unsigned.
inline constexpr Register kRegister1{0, "Register1"};
// A code with bit 15 set shows the difference: 0x9770 is -26768 when signed, but GetDieTemp
// returns 38768.
inline constexpr Field kDieTemp = kRegister1.Bits(0, 15, "Die Temp").Signed();
inline constexpr Field kInternalVcc = kRegister1.Bits(16, 31, "Vcc Internal").Signed();

inline constexpr Register kRegister2{1, "Register2"};
inline constexpr Field kAuxVcc = kRegister2.Bits(0, 15, "Vcc Aux").Signed();
inline constexpr Field kExternalVcc = kRegister2.Bits(16, 31, "Vcc External").Signed();

inline constexpr Register kRegister3{2, "Register3"};
// Bit 0 and the user alarm in bit 3 are separate over-temperature flags that share one name table.
inline constexpr Field kOvertempAlarm = kRegister3.Bit(0, "Overtemp Alarm", kOvertemp);
inline constexpr Field kVccAuxAlarm = kRegister3.Bit(1, "Vcc Aux Alarm", kAlarm);
inline constexpr Field kVccInternalAlarm = kRegister3.Bit(2, "Vcc Internal Alarm", kAlarm);
inline constexpr Field kUserOvertempAlarm = kRegister3.Bit(3, "User Overtemp Alarm", kOvertemp);
inline constexpr Field kVccBRAMAlarm = kRegister3.Bit(4, "Vcc BRAM Alarm", kAlarm);
inline constexpr Field kUserAlarmSummary = kRegister3.Bit(8, "User Alarm Summary", kSummary);

inline constexpr Register kRegister4{3, "Register4"};
inline constexpr Field kVRefP = kRegister4.Bits(0, 15, "VRefP").Signed();
inline constexpr Field kVRefN = kRegister4.Bits(16, 31, "VRefN").Signed();

inline constexpr Register kRegister5{4, "Register5"};
// Only the low half of this register has a field.
inline constexpr Field kVccBRAM = kRegister5.Bits(0, 15, "Vcc BRAM").Signed();

}  // namespace vexa::system_monitor
