/*
 * Fills items such as {0} or {1:N0} in a text from a list of arguments. FormatWith scans the text
 * and hands each item to FormatItem, which finds the argument and passes it with its format to
 * FormatValue. Numbers under N, F or a custom pattern become a Decimal, whose digits Render rounds
 * and lays out; D and X work on the integer itself. When a lower function returns no value, that
 * result travels up to FormatWith, which leaves the item in the text as it was written.
 */
#include "src/core/string_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <optional>

namespace zarvo::vrell::Util {

namespace {

std::uint64_t Magnitude(std::int64_t value) {
  // The negation is done in unsigned arithmetic because the lowest 64-bit value has no positive
  // signed counterpart; its magnitude, 9223372036854775808, still fits here.
  return value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
}

// A number as decimal digits: |value| = 0.digits x 10^point, no leading or
// trailing zeros in digits (empty for zero).
struct Decimal {
  std::string digits;
  int point = 0;
  bool negative = false;

  static Decimal Of(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    if (magnitude != 0) {
      d.digits = std::to_string(magnitude);
      // The point is set before trimming and counts from the front of the digits, so cutting
      // trailing zeros leaves the value alone: 1200 becomes digits 12 with point 4.
      d.point = static_cast<int>(d.digits.size());
    }
    d.Trim();
    return d;
  }

  static Decimal Of(std::int64_t value) { return Of(Magnitude(value), value < 0); }

  // Doubles keep 15 significant digits, as the texts' numbers always have.
  static Decimal Of(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    char buffer[32];
    // One digit before the dot and 14 after it make the 15. The value must be finite, as the code
    // below needs an 'e' in the text; FormatValue sorts out NaN and infinity beforehand.
    const int length = std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    std::string_view text(buffer, static_cast<std::size_t>(length));
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
      if (c != '.') d.digits.push_back(c);
    }
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // The printed form has one digit before its dot and Decimal has none, hence the 1. For 1234.5
    // the exponent is 3 and the point 4; for 0.05 they are -2 and -1.
    d.point = exponent + 1;
    d.Trim();
    return d;
  }

  // Rounds to `decimals` fraction digits, halves away from zero.
  void Round(int decimals) {
    // How many leading digits survive: 12.345 has point 2, so two decimals keep four digits, and
    // the dropped 5 turns 12.34 into 12.35.
    const int keep = point + decimals;
    if (keep >= static_cast<int>(digits.size())) return;
    if (keep < 0) {
      digits.clear();
      return;
    }
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
      if (i >= 0) {
        ++digits[static_cast<std::size_t>(i)];
      } else {
        // Every kept digit was a nine and is now a zero. 9.99 to one decimal leaves 00, which
        // becomes 100 with the point moved from 1 to 2, that is 10.
        digits.insert(digits.begin(), '1');
        ++point;
      }
    }
    Trim();
  }

  void Trim() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) point = 0;
  }

  bool zero() const { return digits.empty(); }
};

struct Layout {
  int min_integer_digits = 1;
  bool grouping = false;
  int min_decimals = 0;
  int max_decimals = 0;
};

std::string Render(Decimal d, const Layout& layout) {
  d.Round(layout.max_decimals);
  std::string integer;
  for (int i = 0; i < d.point; ++i) {
    // Places beyond the stored digits are trimmed zeros and are written back: 12 with point 4
    // gives 1200.
    integer.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
  }
  if (static_cast<int>(integer.size()) < layout.min_integer_digits) {
    integer.insert(0, static_cast<std::size_t>(layout.min_integer_digits) - integer.size(), '0');
  }
  if (layout.grouping) {
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (int i = static_cast<int>(integer.size()) - 3; i > 0; i -= 3) integer.insert(static_cast<std::size_t>(i), 1, ',');
  }
  std::string fraction;
  for (int i = d.point; i < static_cast<int>(d.digits.size()); ++i) {
    // A negative point stands for zeros right after the dot: 0.05 has point -1 and digit 5, which
    // gives 05.
    fraction.push_back(i < 0 ? '0' : d.digits[static_cast<std::size_t>(i)]);
  }
  if (static_cast<int>(fraction.size()) < layout.min_decimals) {
    fraction.append(static_cast<std::size_t>(layout.min_decimals) - fraction.size(), '0');
  }
  // Tested after rounding, so -0.001 with two decimals reads 0.00 without a minus.
  std::string out = (d.negative && !d.zero()) ? "-" : "";
  out += integer;
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

bool IsPlaceholder(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

// A custom pattern such as "#,0" or "##.##", with literal text before and after.
std::string RenderCustom(const Decimal& d, std::string_view pattern) {
  // The number takes the span from the first to the last '0' or '#'. With neither there is no
  // place for it, and the pattern itself is the result.
  const std::size_t first = pattern.find_first_of("0#");
  if (first == std::string_view::npos) return std::string(pattern);
  std::size_t last = pattern.find_last_of("0#");
  // The start then moves back over a dot or comma, so that in ".00" the dot belongs to the number
  // and not to the literal text before it.
  std::size_t begin = first;
  while (begin > 0 && IsPlaceholder(pattern[begin - 1])) --begin;
  std::string_view body = pattern.substr(begin, last + 1 - begin);
  const std::size_t dot = body.find('.');
  std::string_view integer = body.substr(0, dot);
  std::string_view fraction = dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);

  Layout layout;
  const std::size_t first_zero = integer.find('0');
  layout.min_integer_digits = 0;
  if (first_zero != std::string_view::npos) {
    for (char c : integer.substr(first_zero)) layout.min_integer_digits += c == '0' ? 1 : 0;
  }
  // A separator counts when a digit placeholder follows it.
  const std::size_t comma = integer.find(',');
  layout.grouping = comma != std::string_view::npos && integer.find_first_of("0#", comma) != std::string_view::npos;
  for (std::size_t i = 0; i < fraction.size(); ++i) {
    if (fraction[i] != '0' && fraction[i] != '#') continue;
    ++layout.max_decimals;
    // A '0' makes all decimals up to it required: with ".0#" 1.5 shows as 1.5, with ".#0" as 1.50.
    if (fraction[i] == '0') layout.min_decimals = layout.max_decimals;
  }
  return std::string(pattern.substr(0, begin)) + Render(d, layout) + std::string(pattern.substr(last + 1));
}

std::string Padded(std::uint64_t magnitude, bool negative, int width, bool hex) {
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, hex ? 16 : 10);
  std::string digits(buffer, end);
  // The width counts digits without the sign, so the zeros go in before the minus: -42 under D5
  // gives -00042. A width of -1 pads nothing.
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

std::string DefaultText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buffer[32];
  // Without a precision to_chars writes the shortest text that reads back as the same double, at
  // most 24 characters, so the buffer suffices.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

// The text of one argument under a format; none when the format does not apply.
std::optional<std::string> FormatValue(const FormatArg::Value& value, std::string_view spec) {
  // A text argument ignores its format.
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  const auto* real = std::get_if<double>(&value);
  const bool is_unsigned = std::holds_alternative<std::uint64_t>(value);
  const std::int64_t signed_value = is_unsigned || real ? 0 : std::get<std::int64_t>(value);
  const std::uint64_t unsigned_value = is_unsigned ? std::get<std::uint64_t>(value) : 0;
  if (spec.empty()) {
    if (real) return DefaultText(*real);
    return is_unsigned ? std::to_string(unsigned_value) : std::to_string(signed_value);
  }
  if (real && !std::isfinite(*real)) return DefaultText(*real);
  const Decimal number = real ? Decimal::Of(*real) : is_unsigned ? Decimal::Of(unsigned_value, false)
                                                                  : Decimal::Of(signed_value);

  // Clearing this bit makes an ASCII letter upper case, so n2 and N2 choose the same format. Only
  // digits may follow the letter: "N0" is standard, while "Lv0" is a custom pattern.
  const char letter = static_cast<char>(spec[0] & ~0x20);
  const bool standard = letter >= 'A' && letter <= 'Z' &&
                        spec.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
  if (!standard) return RenderCustom(number, spec);
  // A precision beyond any text's need is cut, so a stray format cannot ask for a huge text.
  constexpr int kMaxPrecision = 99;
  // Stays -1 when the format is a letter alone. Digits too many for an int make from_chars fail
  // and count as the maximum.
  int precision = -1;
  if (spec.size() > 1 && std::from_chars(spec.data() + 1, spec.data() + spec.size(), precision).ec != std::errc()) {
    precision = kMaxPrecision;
  }
  precision = std::min(precision, kMaxPrecision);
  switch (letter) {
    case 'N':
    case 'F': {
      const int decimals = precision < 0 ? 2 : precision;
      // 1234.5 gives 1,235 under N0, 1234.5 under F1 and 1,234.50 under a bare N.
      return Render(number, Layout{1, letter == 'N', decimals, decimals});
    }
    case 'D':
    case 'X': {
      if (real) return std::nullopt;
      const bool hex = letter == 'X';
      // Hexadecimal shows the two's complement of a negative number.
      const bool negative = !hex && !is_unsigned && signed_value < 0;
      const std::uint64_t magnitude = is_unsigned ? unsigned_value
                                      : negative  ? Magnitude(signed_value)
                                                  : static_cast<std::uint64_t>(signed_value);
      std::string out = Padded(magnitude, negative, precision, hex);
      // to_chars writes lower-case hex digits, so only a capital X needs the change: 255 is FF
      // under X2 and ff under x2.
      if (spec[0] == 'X') {
        for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
      return out;
    }
    case 'G':
      return real ? DefaultText(*real) : is_unsigned ? std::to_string(unsigned_value) : std::to_string(signed_value);
    default:
      return std::nullopt;
  }
}

// One item's text ("0" or "1:N0"); none when it cannot be filled.
std::optional<std::string> FormatItem(std::string_view item, std::span<const FormatArg> args) {
  const std::size_t colon = item.find(':');
  std::string_view index_text = item.substr(0, colon);
  while (!index_text.empty() && index_text.back() == ' ') index_text.remove_suffix(1);
  std::size_t index = 0;
  auto [end, ec] = std::from_chars(index_text.data(), index_text.data() + index_text.size(), index);
  // The whole index has to be a plain number; "name", "-1" and "0,5" give no value.
  if (index_text.empty() || ec != std::errc() || end != index_text.data() + index_text.size()) return std::nullopt;
  if (index >= args.size()) return std::nullopt;
  const std::string_view spec = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
  return FormatValue(args[index].value(), spec);
}

}  // namespace

std::string StringFormat::FormatWith(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size());
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    const bool doubled = i + 1 < format.size() && format[i + 1] == c;
    // Doubled braces are tested before items, so "{{0}}" comes out as {0} and takes no argument.
    if ((c == '{' || c == '}') && doubled) {
      out.push_back(c);
      i += 2;
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    const std::size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) {
      // An item that is never closed is copied to the end of the text unchanged.
      out.append(format.substr(i));
      break;
    }
    const std::string_view whole = format.substr(i, close + 1 - i);
    if (auto text = FormatItem(whole.substr(1, whole.size() - 2), args)) {
      // The inserted text is not scanned again, so braces inside an argument stay as they are.
      out += *text;
    } else {
      out.append(whole);
    }
    i = close + 1;
  }
  return out;
}

}  // namespace zarvo::vrell::Util
