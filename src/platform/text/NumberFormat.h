#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace numerale {

// The app's one way of writing numbers. The text depends only on the value and `decimalSeparator`, never on
// the C library's locale or its rounding of floats, so the native and the WebAssembly builds agree.
class NumberFormat {
  public:
    // The separator of the current number format, one for the whole app: the Romanian decimal comma.
    std::string decimalSeparator = ",";

    // What separates the groups of three digits of a long number: a no-break space, so that a number is never
    // broken across two lines.
    static constexpr std::string_view kGroupSeparator = "\u00A0";

    // Long numbers as Romanian print writes them: every run of five digits or more in `text` is cut into
    // groups of three from the right ("9748443" gives "9 748 443", "al 36482-lea" gives "al 36 482-lea").
    // Shorter runs ("1994", "05:07") stay as they are.
    static std::string groupDigits(std::string_view text);
    // A number typed with its digits grouped, back to plain digits: one to three digits, then groups of
    // exactly three, each after a space, a no-break space (U+00A0, U+202F) or a dot ("9 748 443" and
    // "9.748.443" give "9748443"). Text that does not have that shape ("10.09", "5.3.1999") stays as it is.
    static std::string ungroupDigits(std::string_view text);

    // The nearest integer, an exact half going to the even neighbour (2.5 gives 2, -2.5 gives -2). NaN gives
    // 0; values past the int32_t limits give the limit. Expects the default floating-point rounding mode.
    static int32_t roundHalfEven(double value);

    // Two decimals, an exact half of the last digit rounded away from zero: 0.125f gives "0.13", while 2.675f
    // gives "2.67" because that float is slightly below 2.675. A value that rounds to zero is written "0.00",
    // without a sign.
    std::string fixed2(float value) const;

    // The last two characters of "0" followed by the decimal digits of `value`: 7 gives "07", 45 gives "45"
    // and 123 gives "23" (clock faces and the summary's times).
    static std::string lastTwoDigits(int32_t value);

    // The default form of a float: at most 7 significant digits, rounded half away from zero on the float's
    // exact value, without trailing zeros or a trailing separator (30.000002f gives "30", 0.1f gives "0.1").
    // Decimal exponents (of the rounded value) from -4 up to 6 are written out in full, others in scientific
    // form with at least two exponent digits: 12345675.0f gives "1.234568E+07", 1e-5f gives "1E-05" and
    // 0.0001f gives "0.0001". Both zeros give "0".
    std::string general(float value) const;

    // Both forms write the special values as "Infinity", "-Infinity" and "NaN".
};

}  // namespace numerale
