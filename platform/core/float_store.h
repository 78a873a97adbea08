#pragma once
// Rounding a computed value to the float or double that the chart's arithmetic holds, the same
// on every floating-point unit.
//
// An x87 unit (Debian's i386) computes in 80 bits, and GCC's default there may leave a value in
// that width where the source converts it to float or double: it even turns
// float(double(a) - double(b)) into one float subtraction, done in 80 bits and never rounded.
// A store through a volatile object always leaves the value of its own type in memory, so every
// value that decides a pixel or a text goes through one of these. Where the unit computes in
// double already (amd64, arm64) the store changes no bit.

// The value rounded to the nearest float. The argument may arrive wider than a double; a
// sum, difference or quotient of the chart's small numbers still rounds to the same float.
inline float StoreFloat(double value) {
  const volatile float stored = static_cast<float>(value);
  return stored;
}

// The value rounded to the nearest double. Right for a value that is exact in 80 bits, such as
// a product of a double and a small integer; a wider intermediate would be rounded twice.
inline double StoreDouble(double value) {
  const volatile double stored = value;
  return stored;
}
