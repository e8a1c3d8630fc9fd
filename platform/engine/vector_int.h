/*
 * Integer vectors of two and three components, with exact comparison and arithmetic inherited from
 * the shared vector base. One helper walks the member lists of an integer vector and its float
 * counterpart in step, and serves both rounding and widening. Going from float to int takes a
 * named rounding call, while int to float happens implicitly.
 */
#pragma once

#include <array>
#include <cstddef>

#include "platform/engine/mathf.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace engine {

namespace detail {
// Applies f to each component of a vector of the same width and order.
template <class To, class From, class F>
constexpr To ConvertComponents(const From& from, F f) {
  // Pairs members by position in the two lists, so both types must list their components in the
  // same order; the static_assert checks only that the counts match.
  constexpr auto to_members = To::Components();
  constexpr auto from_members = From::Components();
  static_assert(to_members.size() == from_members.size());
  To to;
  for (std::size_t i = 0; i < to_members.size(); ++i) to.*to_members[i] = f(from.*from_members[i]);
  return to;
}

// What int vectors add: rounding from, and widening to, the float vector of
// the same width.
template <class V, class FloatV>
struct IntVector : VectorBase<V, int> {
  // Floor goes towards negative infinity and ceil towards positive: -1.5 gives -2 here and -1 from
  // CeilToInt.
  static V FloorToInt(const FloatV& v) { return ConvertComponents<V>(v, Mathf::FloorToInt); }
  static V CeilToInt(const FloatV& v) { return ConvertComponents<V>(v, Mathf::CeilToInt); }
  static V RoundToInt(const FloatV& v) { return ConvertComponents<V>(v, Mathf::RoundToInt); }
  // Widening to floats is implicit, as in the engine.
  constexpr operator FloatV() const {
    // The cast reaches the derived vector, which holds the components. Floats represent integers
    // exactly only up to 16777216 in magnitude, so larger components may be rounded.
    return ConvertComponents<FloatV>(static_cast<const V&>(*this),
                                     [](int c) { return static_cast<float>(c); });
  }
};
}  // namespace detail

struct Vector2Int : detail::IntVector<Vector2Int, Vector2> {
  int x = 0;
  int y = 0;

  static constexpr auto Components() { return std::array{&Vector2Int::x, &Vector2Int::y}; }

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }
};

// Serves as the tile map's cell key, where the exact integer components identify a cell.
struct Vector3Int : detail::IntVector<Vector3Int, Vector3> {
  int x = 0;
  int y = 0;
  int z = 0;

  static constexpr auto Components() {
    return std::array{&Vector3Int::x, &Vector3Int::y, &Vector3Int::z};
  }

  constexpr Vector3Int() = default;
  // With z left out, a cell lies in the z = 0 layer.
  constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}

  static constexpr Vector3Int zero() { return {0, 0, 0}; }
  static constexpr Vector3Int one() { return {1, 1, 1}; }
  static constexpr Vector3Int up() { return {0, 1, 0}; }
  static constexpr Vector3Int down() { return {0, -1, 0}; }
  static constexpr Vector3Int left() { return {-1, 0, 0}; }
  static constexpr Vector3Int right() { return {1, 0, 0}; }
  static constexpr Vector3Int forward() { return {0, 0, 1}; }
  static constexpr Vector3Int back() { return {0, 0, -1}; }
};

}  // namespace engine
