/*
 * Converts colours between float channels, bytes and html text. Parsing splits on a leading '#':
 * hex digits go to ParseHex, anything else to ParseName, and both report failure through an empty
 * optional, so the caller's colour is written only on success. Formatting goes through Color32, so
 * the text carries the clamped, rounded bytes.
 */
#include "platform/engine/color.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>

#include "platform/engine/mathf.h"

namespace engine {

namespace {

// Clamping comes before the scaling so that the result fits a byte: 1.5 gives 255, and 0.5 gives
// 127.5, which rounds to 128.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// "#" followed by 3, 4, 6 or 8 hex digits: one or two digits per channel,
// the alpha channel optional.
std::optional<Color32> ParseHex(std::string_view digits) {
  const std::size_t size = digits.size();
  // Ruling out other lengths here keeps size a multiple of perChannel and channels at 3 or 4,
  // which the indexing below relies on.
  if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
  const std::size_t perChannel = size <= 4 ? 1 : 2;
  const std::size_t channels = size / perChannel;
  // Alpha starts opaque and is overwritten only when a fourth channel is present: "F80" yields
  // 255, 136, 0, 255.
  std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
  for (std::size_t i = 0; i < channels; ++i) {
    int value = 0;
    for (std::size_t j = 0; j < perChannel; ++j) {
      const std::optional<int> digit = HexDigit(digits[i * perChannel + j]);
      if (!digit) return std::nullopt;
      value = value * 16 + *digit;
    }
    // A single digit stands for itself repeated ("F" is "FF").
    bytes[i] = static_cast<std::uint8_t>(perChannel == 1 ? value * 17 : value);
  }
  return Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

struct NamedColor {
  std::string_view name;
  Color32 value;
};

// The html names the engine accepts.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", {0, 255, 255, 255}},     {"black", {0, 0, 0, 255}},
    {"blue", {0, 0, 255, 255}},       {"brown", {165, 42, 42, 255}},
    {"cyan", {0, 255, 255, 255}},     {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}},  {"green", {0, 128, 0, 255}},
    {"grey", {128, 128, 128, 255}},   {"lightblue", {173, 216, 230, 255}},
    {"lime", {0, 255, 0, 255}},       {"magenta", {255, 0, 255, 255}},
    {"maroon", {128, 0, 0, 255}},     {"navy", {0, 0, 128, 255}},
    {"olive", {128, 128, 0, 255}},    {"orange", {255, 165, 0, 255}},
    {"purple", {128, 0, 128, 255}},   {"red", {255, 0, 0, 255}},
    {"silver", {192, 192, 192, 255}}, {"teal", {0, 128, 128, 255}},
    {"white", {255, 255, 255, 255}},  {"yellow", {255, 255, 0, 255}},
}};

// Names give the html values, which can differ from the Color constants: "green" is (0, 128, 0)
// here, while Color::green() is (0, 255, 0) in bytes.
std::optional<Color32> ParseName(std::string_view name) {
  const auto sameIgnoringCase = [name](const NamedColor& entry) {
    return std::ranges::equal(name, entry.name, [](char a, char b) {
      // Only the input is lowered, so the table's names must be lower-case; the cast is needed
      // because tolower is undefined for negative values other than EOF.
      return std::tolower(static_cast<unsigned char>(a)) == b;
    });
  };
  const auto it = std::ranges::find_if(kNamedColors, sameIgnoringCase);
  if (it == kNamedColors.end()) return std::nullopt;
  return it->value;
}

std::string Hex(std::initializer_list<std::uint8_t> bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text;
  for (const std::uint8_t byte : bytes) {
    // The high four bits come first, so 165 becomes "A5".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

}  // namespace

Color::operator Color32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

namespace ColorUtility {

bool TryParseHtmlString(std::string_view htmlString, Color& color) {
  const std::optional<Color32> parsed =
      htmlString.starts_with('#') ? ParseHex(htmlString.substr(1)) : ParseName(htmlString);
  if (!parsed) return false;
  color = *parsed;
  return true;
}

std::string ToHtmlStringRGB(const Color& color) {
  const Color32 c = color;
  return Hex({c.r, c.g, c.b});
}

std::string ToHtmlStringRGBA(const Color& color) {
  const Color32 c = color;
  return Hex({c.r, c.g, c.b, c.a});
}

}  // namespace ColorUtility

}  // namespace engine
