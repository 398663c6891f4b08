/*
 * Provides the scalar helpers and small value types for the engine's geometry and colours. The
 * helpers build on one another: the Lerp forms clamp `t` and call LerpUnclamped, angle differences
 * go through Repeat, and rounding to an int ends in TruncateToInt. The vector, colour and
 * quaternion types are plain values whose operators return new ones. Quaternion and matrix
 * products both apply the right-hand operand first.
 */
#pragma once

#include <cmath>
#include <cstdint>

// Axes: +x right, +y up, +z forward (left-handed). Angles are degrees.
namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// Unlike std::clamp, defined for min > max: the lower bound is tried first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
  // With min 10 and max 0, a value of 5 gives 10 and a value of 12 gives 0. NaN fails both
  // comparisons and comes back unchanged.
  return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  // At t = 1 rounding can miss `to` when the ends differ greatly in size: from 1e8 to 1 gives 0 in
  // floats.
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
// A plain overload, so that mixed arguments such as an int and a float convert to float, where the
// template could not deduce one T.
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
  // Equal ends would divide by zero, so they give 0. The ends may run downwards: from 10 to 0, the
  // value 2.5 gives 0.75.
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
// Wraps `value` into [0, length].
inline float Repeat(float value, float length) {
  // Repeat(-30, 360) takes floor(-0.083) = -1 and gives 330. The clamp catches rounding that lands
  // just outside the range. `length` must be positive, as zero leads to NaN.
  return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}
// The shortest turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  // From 350 to 10 the wrapped difference is 20. From 10 to 350 it is 340, which becomes -20.
  return delta > 180 ? delta - 360 : delta;
}
// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

// Truncates toward zero; NaN and values out of range give INT32_MIN instead of undefined behaviour.
constexpr int TruncateToInt(double value) {
  // The limits are exclusive and lie one beyond the int range, so -2147483648.5 still truncates to
  // a valid int. A double holds both limits exactly.
  return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int>(value) : INT32_MIN;
}
// Halves round to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
// Differs from plain truncation below zero: -1.5 gives -2, not -1.
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

// 32-bit arithmetic that wraps around, for values that come from a save or grow without bound.
constexpr int WrapAdd(int a, int b) { return static_cast<int>(int64_t{a} + b); }
constexpr int WrapSub(int a, int b) { return static_cast<int>(int64_t{a} - b); }
// The 64-bit product of two ints cannot overflow, and the cast keeps its low 32 bits: 65536 times
// 65536 gives 0.
constexpr int WrapMul(int a, int b) { return static_cast<int>(int64_t{a} * b); }

struct Vector2 {
  float x = 0, y = 0;

  // Compares the floats exactly, without a tolerance.
  bool operator==(const Vector2&) const = default;
  constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator*(Vector2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
  constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }

  bool operator==(const Vector3&) const = default;
  constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // Multiplies axis by axis, as for a scale; Dot gives the scalar product.
  constexpr Vector3 operator*(Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
  constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  // An index other than 0 or 1 selects z; there is no range check.
  constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
  constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
  constexpr float LengthSquared() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(LengthSquared()); }
  // Zero for a vector too short to have a direction.
  Vector3 Normalized() const {
    const float length = Length();
    // LookRotation compares the result with zero to detect a missing direction, so this fallback
    // must stay exactly zero.
    return length > 1e-5f ? *this / length : Vector3{};
  }
};

constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order matters, as swapping the arguments flips the sign. Up crossed with Forward gives
// Right.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  bool operator==(const Vector4&) const = default;
};

// A colour with channels from 0 to 1.
struct Rgba {
  // Alpha starts at 1, so a default colour is opaque black.
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Rgba White() { return {1, 1, 1, 1}; }
  static constexpr Rgba Clear() { return {0, 0, 0, 0}; }

  bool operator==(const Rgba&) const = default;
  constexpr Rgba operator+(Rgba c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Rgba operator-(Rgba c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  // Alpha is scaled with the other channels, and nothing is clamped to 1.
  constexpr Rgba operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Rgba operator*(Rgba c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  bool operator==(const Rect&) const = default;
  constexpr bool Contains(Vector2 p) const {
    // The left and bottom edges belong to the rectangle and the far ones do not, so a point on an
    // edge shared by two neighbours is in just one of them. A width or height of zero contains
    // nothing.
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
};

struct Bounds {
  Vector3 center, size;

  // The corners are not sorted, so swapped ones give a negative size.
  static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }
  constexpr Vector3 Min() const { return center - size / 2; }
  constexpr Vector3 Max() const { return center + size / 2; }
};

// Has constructors so that a braced {x, y, z} never selects a quaternion overload.
struct Quaternion {
  // The default is the rotation that turns nothing.
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float qx, float qy, float qz, float qw) : x(qx), y(qy), z(qz), w(qw) {}

  // Turns about z, then x, then y.
  static Quaternion Euler(Vector3 angles);
  static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
  static Quaternion AngleAxis(float angle, Vector3 axis);
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  // Along the shorter arc; `t` is clamped.
  static Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
  }
  static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);

  bool operator==(const Quaternion&) const = default;
  constexpr Quaternion operator*(Quaternion q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  constexpr Vector3 operator*(Vector3 v) const {
    const Vector3 axis{x, y, z};
    // Rotates without building a matrix, and needs unit length. For 90 degrees about y and v = (0,
    // 0, 1), t is (1.414, 0, 0), t * w adds (1, 0, 0) and the last cross product adds (0, 0, -1),
    // which leaves (1, 0, 0).
    const Vector3 t = Cross(axis, v) * 2;
    return v + t * w + Cross(axis, t);
  }
  // Negating the vector part inverts a unit quaternion only; for other lengths the result is off
  // by a scale.
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
  // Inline: transforms normalize every rotation they are given.
  Quaternion Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    // A quaternion of nearly no length becomes the identity instead of being divided by zero.
    return length > 1e-10f ? Quaternion(x / length, y / length, z / length, w / length) : Quaternion();
  }
  // Each angle in [0, 360); x is taken from [-90, 90] before wrapping.
  Vector3 EulerAngles() const;
};

// Column-major, as OpenGL takes it.
struct Matrix4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

  Matrix4 operator*(const Matrix4& other) const;
  Matrix4 Inverse() const;
  constexpr Vector3 Column(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2]}; }
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    // Leaves out the translation, as suits directions; MultiplyPoint adds it from column 3.
    return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z;
  }
  // The bottom row is ignored and there is no divide by w, so a projection matrix needs other
  // handling.
  constexpr Vector3 MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + Column(3); }
};

}  // namespace engine
