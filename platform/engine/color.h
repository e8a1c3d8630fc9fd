#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/vector2.h"

namespace engine {

struct Color;

// A colour in bytes, as textures and the html notation hold it.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
      : r(r), g(g), b(b), a(a) {}
  constexpr operator Color() const;
  friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

// A colour with float channels in [0, 1]. Arithmetic is per channel and
// equality is approximate, as for vectors.
struct Color : detail::ComponentWise<Color, float> {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  static constexpr auto Components() {
    return std::array{&Color::r, &Color::g, &Color::b, &Color::a};
  }

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
  // Each channel clamped to [0, 1], scaled to 255 and rounded half to even,
  // as the engine does.
  operator Color32() const;

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // The engine's yellow is not pure: (255, 235, 4) in bytes.
  static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

constexpr Color32::operator Color() const {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

namespace ColorUtility {

// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case;
// alpha defaults to opaque) or an html colour name such as "red" or "teal".
// On failure returns false and leaves color unchanged.
bool TryParseHtmlString(std::string_view htmlString, Color& color);
// "RRGGBB" and "RRGGBBAA" in upper-case hex, without '#'.
std::string ToHtmlStringRGB(const Color& color);
std::string ToHtmlStringRGBA(const Color& color);

}  // namespace ColorUtility

}  // namespace engine
