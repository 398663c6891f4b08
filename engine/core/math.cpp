/*
 * Holds the longer rotation and matrix routines, with glm doing the slerp, the matrix inverse and
 * the step from matrix to quaternion. Angles are degrees at the interface and radians inside.
 * EulerAngles undoes the order of turns that Euler composes, so the two must change together.
 */
#include "engine/core/math.h"

#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

// The glm constructor is given w first, while Quaternion keeps it last.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }

float ToPositiveDegrees(double radians) {
  const auto degrees = static_cast<float>(radians * (180 / 3.14159265358979323846));
  // Rounding noise just below zero must read as 0, not as 360.
  if (degrees > -1e-4f) return degrees > 0 ? degrees : 0;
  // So -30 becomes 330, while -0.00005 has already returned as 0.
  return degrees + 360;
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
  const Vector3 half = angles * (kDegToRad / 2);
  // The rightmost factor acts first, which is why z stands last. A turn of 90 about y alone gives
  // (0, 0.707, 0, 0.707), the sine and cosine of 45 degrees.
  return Quaternion(0, std::sin(half.y), 0, std::cos(half.y)) *
         Quaternion(std::sin(half.x), 0, 0, std::cos(half.x)) *
         Quaternion(0, 0, std::sin(half.z), std::cos(half.z));
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  const float half = angle * (kDegToRad / 2);
  // An axis too short to normalize becomes zero, and the result is then no rotation.
  const Vector3 v = axis.Normalized() * std::sin(half);
  return Quaternion(v.x, v.y, v.z, std::cos(half)).Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = forward.Normalized();
  if (forward == Vector3{}) return {};
  Vector3 right = Cross(up, forward).Normalized();
  // With `up` along `forward` the cross product vanishes, so a world axis well away from `forward`
  // stands in. Looking straight up gives right (1, 0, 0) and trueUp (0, 0, -1).
  if (right == Vector3{}) right = std::abs(forward.x) < 0.9f ? Vector3::Right() : Vector3::Forward();
  const Vector3 trueUp = Cross(forward, right).Normalized();
  return FromGlm(glm::quat_cast(glm::mat3(ToGlm(Cross(trueUp, forward)), ToGlm(trueUp), ToGlm(forward))));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
  return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)).Normalized();
}

Vector3 Quaternion::EulerAngles() const {
  // Doubles, and no assumption of unit length: scripts read an angle and write it back every frame.
  const double qx = x, qy = y, qz = z, qw = w;
  const double xx = qx * qx, yy = qy * qy, zz = qz * qz, ww = qw * qw;
  // Only the sine needs dividing by the squared length: in the atan2 calls a common scale cancels
  // out. The branch below also keeps asin from getting a value rounded past 1.
  const double sinPitch = 2 * (qw * qx - qy * qz) / (xx + yy + zz + ww);
  if (std::abs(sinPitch) > 1 - 1e-9) {
    // Straight up or down, yaw and roll turn about one axis: give it all to yaw.
    return {sinPitch > 0 ? 90.0f : 270.0f,
            ToPositiveDegrees(std::atan2(2 * (qw * qy - qx * qz), ww + xx - yy - zz)), 0};
  }
  return {ToPositiveDegrees(std::asin(sinPitch)),
          ToPositiveDegrees(std::atan2(2 * (qx * qz + qw * qy), ww - xx - yy + zz)),
          ToPositiveDegrees(std::atan2(2 * (qx * qy + qw * qz), ww - xx + yy - zz))};
}

Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  const auto [x, y, z, w] = rotation;
  // Each column is the image of one axis, stretched by that axis's scale. The formulas hold for a
  // unit quaternion only.
  const Vector3 right = Vector3{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)} * scale.x;
  const Vector3 up = Vector3{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)} * scale.y;
  const Vector3 forward =
      Vector3{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)} * scale.z;
  return {{right.x, right.y, right.z, 0, up.x, up.y, up.z, 0, forward.x, forward.y, forward.z, 0, position.x,
           position.y, position.z, 1}};
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
  Matrix4 product;
  for (int column = 0; column < 4; ++column) {
    const float* c = &other.m[column * 4];
    for (int row = 0; row < 4; ++row) {
      // Row times column, so the product applies `other` to a point first and this matrix second.
      product.m[column * 4 + row] =
          m[row] * c[0] + m[4 + row] * c[1] + m[8 + row] * c[2] + m[12 + row] * c[3];
    }
  }
  return product;
}

Matrix4 Matrix4::Inverse() const {
  const glm::mat4 inverse = glm::inverse(glm::make_mat4(m));
  Matrix4 result;
  std::memcpy(result.m, glm::value_ptr(inverse), sizeof result.m);
  return result;
}

}  // namespace engine
