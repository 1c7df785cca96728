// Points, sizes, rectangles, colours and affine transforms. The origin is bottom left and y goes up.
#pragma once

#include <cstdint>
#include <type_traits>

namespace velk {

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Number auto across, Number auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
  constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

// The area that the game draws in, whatever the window's size.
inline constexpr Size kDesignSize{640, 1136};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
  constexpr Rect(Number auto left, Number auto bottom, Number auto w, Number auto h) : Rect({left, bottom}, {w, h}) {}

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 center() const { return origin() + size().center(); }
  constexpr bool empty() const { return !(width > 0 && height > 0); }
  // The edges count as inside.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  Rect intersection(const Rect& other) const;
  Rect united(const Rect& other) const;
};

// Distances from the four edges of a picture: the caps of a nine-slice.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr Color() = default;
  constexpr Color(int red, int green, int blue, int alpha = 255)
      : r(channel(red)), g(channel(green)), b(channel(blue)), a(channel(alpha)) {}

  constexpr bool operator==(const Color&) const = default;
  // Channel by channel, as a tint does.
  constexpr Color operator*(Color o) const { return {r * o.r / 255, g * o.g / 255, b * o.b / 255, a * o.a / 255}; }
  constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }

  static constexpr std::uint8_t channel(int value) {
    return static_cast<std::uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
  }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  // Scales, then turns clockwise by `degrees`, then moves.
  static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright box around the mapped rectangle.
  Rect apply(const Rect& rect) const;

  // `parent * child` applies the child's first.
  constexpr Transform operator*(const Transform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  // What is scaled to nothing has no inverse: it maps every point far outside any node.
  Transform inverse() const;
};

}  // namespace velk
