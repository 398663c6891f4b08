/*
 * Builds triangles for what has no mesh of its own: interface images, skeletal shapes, particles,
 * strips and the sky. The functions append to the mesh they are given and keep nothing between
 * calls. Plain, sliced and bar-filled images end in AddRectangle, which drops empty pieces; lines
 * and trails both become a list of world points for AddStrip. Quads list their corners clockwise
 * from the bottom left, and the code that makes its own triangles keeps that winding.
 */
#include "engine/backend/window/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scratch.h"
#include "engine/render/light.h"
#include "engine/ui/rect_transform.h"

namespace engine::window {
namespace {

// From the bottom-left corner, clockwise.
void AddQuad(Mesh& mesh, const Vertex (&corners)[4]) {
  constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
  mesh.AddTriangles(corners, kIndices);
}

Vertex RectVertex(Rect rect, Rect uv, Vector2 fraction) {
  return {.position = {rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y, 0},
          .uv = {uv.x + uv.width * fraction.x, uv.y + uv.height * fraction.y}};
}

// Where the three slices of one axis begin and end, as fractions of `length`. Borders too wide for it shrink.
std::array<float, 4> Slices(float length, float lowBorder, float highBorder) {
  // Length 100 with borders 20 and 30 gives 0, 0.2, 0.7, 1. Length 40 is less than the borders'
  // sum, so the span is 50 and both cuts fall at 0.4, leaving no middle. The floor of 1e-3 avoids
  // a division by zero.
  const float span = std::max({length, lowBorder + highBorder, 1e-3f});
  return {0, lowBorder / span, 1 - highBorder / span, 1};
}

void AddSliced(Mesh& mesh, const Sprite& sprite, Rect rect) {
  const Vector4 border = sprite.border;
  // The same borders are cut from the rectangle and from the sprite's native size, so the corners
  // keep their size while the edges and the middle stretch.
  const auto x = Slices(rect.width, border.x, border.z), y = Slices(rect.height, border.y, border.w);
  const auto u = Slices(sprite.nativeSize().x, border.x, border.z);
  const auto v = Slices(sprite.nativeSize().y, border.y, border.w);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      AddRectangle(mesh,
                   {rect.x + x[column] * rect.width, rect.y + y[row] * rect.height,
                    (x[column + 1] - x[column]) * rect.width, (y[row + 1] - y[row]) * rect.height},
                   {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]});
    }
  }
}

// A fan of eighths, so that every corner of the rectangle is a vertex.
void AddRadialFill(Mesh& mesh, Rect rect, float amount) {
  constexpr float kEighth = 1.0f / 8;
  constexpr uint32_t kIndices[] = {0, 1, 2};
  // A turn of 0 points up and 0.25 points right, so the fan runs clockwise. Dividing by the larger
  // component puts the point on the border: at 1/8 both are about 0.707, so the reach is 0.707 and
  // the point is the top right corner.
  const auto edgeAt = [&](float turn) {
    const Vector2 direction{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return RectVertex(rect, kWholeTexture, Vector2{0.5f, 0.5f} + direction * reach);
  };
  // An amount of 0.3 gives triangles starting at 0, 0.125 and 0.25, the last one cut off at 0.3.
  // An amount of 0 gives none.
  for (float turn = 0; turn < amount; turn += kEighth) {
    const Vertex corners[] = {RectVertex(rect, kWholeTexture, {0.5f, 0.5f}), edgeAt(turn),
                              edgeAt(std::min(turn + kEighth, amount))};
    mesh.AddTriangles(corners, kIndices);
  }
}

void AddStrip(Mesh& mesh, const StripRenderer& strip, const std::vector<Vector3>& points, const View& view) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  // Fewer than two points also leave here, and the division by length below never meets a zero.
  if (length <= 0) return;

  Vertex previous[2];
  float along = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    // The direction at an inner point runs from the point before it to the one after, so both
    // segments share one edge at a bend. At the ends the point itself stands in for the missing
    // neighbour.
    const Vector3 before = points[i > 0 ? i - 1 : 0], after = points[std::min(i + 1, points.size() - 1)];
    along += Distance(before, points[i]);
    // By distance, not by index: segments of length 1 and 3 put the points at 0, 0.25 and 1, so
    // width, colour and texture run evenly along the strip.
    const float t = along / length;
    const Vector3 facing = strip.flat ? Vector3::Up() : view.eye - points[i];
    const Vector3 side =
        Cross(facing, after - before).Normalized() * (Lerp(strip.startWidth, strip.endWidth, t) / 2);
    const Rgba color = Lerp(strip.startColor, strip.endColor, t);
    const Vertex left{points[i] - side, {}, {t, 1}, color}, right{points[i] + side, {}, {t, 0}, color};
    if (i > 0) AddQuad(mesh, {previous[0], left, right, previous[1]});
    previous[0] = left;
    previous[1] = right;
  }
}

}  // namespace

void AddRectangle(Mesh& mesh, Rect rect, Rect uv) {
  if (rect.width <= 0 || rect.height <= 0) return;
  AddQuad(mesh, {RectVertex(rect, uv, {0, 0}), RectVertex(rect, uv, {0, 1}), RectVertex(rect, uv, {1, 1}),
                 RectVertex(rect, uv, {1, 0})});
}

void AddImage(Mesh& mesh, const Image& image, Rect rect) {
  if (image.type == Image::Type::Sliced && image.shownSprite())
    return AddSliced(mesh, *image.shownSprite(), rect);
  if (image.type != Image::Type::Filled) return AddRectangle(mesh, rect);
  if (image.fillMethod == Image::FillMethod::Radial) return AddRadialFill(mesh, rect, image.fillAmount());
  // Shrinking the rectangle and its part of the texture together cuts the picture instead of
  // squeezing it: 0.25 of a rectangle 200 wide shows 50, with u from 0 to 0.25.
  Rect shown = kWholeTexture;
  (image.fillMethod == Image::FillMethod::Horizontal ? shown.width : shown.height) = image.fillAmount();
  AddRectangle(mesh, {rect.x, rect.y, rect.width * shown.width, rect.height * shown.height}, shown);
}

std::shared_ptr<Texture> AddSkeleton(Mesh& mesh, const SkeletonGraphic& graphic, Rect rect,
                                     const std::shared_ptr<Texture>& disc) {
  const SkeletonData* data = graphic.data();
  if (!data || data->shape.kind == SkeletalShape::Kind::None) return nullptr;
  const SkeletalShape& shape = data->shape;
  const SkeletalPose pose = graphic.pose();
  const Vector2 size = shape.size.value_or(Vector2{rect.width, rect.height});
  const Vector2 half{size.x * pose.scale.x / 2, size.y * pose.scale.y / 2};
  const Vector2 centre{rect.x + rect.width / 2 + pose.offset.x, rect.y + rect.height / 2 + pose.offset.y};
  const float cos = std::cos(pose.rotation * kDegToRad), sin = std::sin(pose.rotation * kDegToRad);
  const Rgba color = shape.color.WithAlpha(shape.color.a * Clamp01(pose.alpha));
  const auto corner = [&](Vector2 at) {
    // Maps 0 to 1 onto -half to half, so that scale and rotation work about the centre. A negative
    // scale makes half negative and mirrors the shape.
    const Vector2 local{(2 * at.x - 1) * half.x, (2 * at.y - 1) * half.y};
    return Vertex{
        .position = {centre.x + cos * local.x - sin * local.y, centre.y + sin * local.x + cos * local.y, 0},
        .uv = at,
        .color = color};
  };
  const Vertex corners[] = {corner(anchor::kBottomLeft), corner(anchor::kTopLeft), corner(anchor::kTopRight),
                            corner(anchor::kBottomRight)};
  // A mirroring scale turns the quad over; keep it facing the display.
  constexpr uint32_t kFacing[] = {0, 1, 2, 0, 2, 3}, kTurned[] = {0, 2, 1, 0, 3, 2};
  mesh.AddTriangles(corners, pose.scale.x * pose.scale.y < 0 ? kTurned : kFacing);
  if (shape.kind == SkeletalShape::Kind::Sprite) return shape.sprite->texture;
  return shape.kind == SkeletalShape::Kind::Ellipse ? disc : nullptr;
}

void AddParticles(Mesh& mesh, const ParticleSystem& system, const View& view) {
  const Matrix4 toWorld = system.worldSpace ? Matrix4{} : system.transform().localToWorld();
  const float scale = toWorld.Column(0).Length();
  const Vector3 right = view.rotation * Vector3::Right(), up = view.rotation * Vector3::Up();
  for (const Particle& particle : system.particles()) {
    const float half = system.CurrentSize(particle) * scale / 2;
    const float cos = std::cos(particle.angle * kDegToRad) * half,
                sin = std::sin(particle.angle * kDegToRad) * half;
    const Vector3 center = toWorld.MultiplyPoint(particle.position);
    // At angle 0 these are the camera's right and up, each half a size long, so the quad faces the
    // camera; at 90 degrees they are up and minus right.
    const Vector3 x = right * cos + up * sin, y = up * cos - right * sin;
    mesh.AddQuad(center - x - y, center - x + y, center + x + y, center + x - y,
                 system.CurrentColor(particle));
  }
}

void AddLine(Mesh& mesh, const LineRenderer& line, const View& view) {
  Scratch<Vector3> points(line.positions);
  if (!line.useWorldSpace) {
    for (Vector3& point : points) point = line.transform().TransformPoint(point);
  }
  AddStrip(mesh, line, points, view);
}

void AddTrail(Mesh& mesh, const TrailRenderer& trail, const View& view) {
  Scratch<Vector3> points;
  // The strip starts where the object is now and goes back from the last recorded point to the
  // first. Repeated points are left out, as one at an end would leave the strip no direction
  // there.
  points.push_back(trail.transform().position());
  for (auto point = trail.points().rbegin(); point != trail.points().rend(); ++point) {
    if (point->position != points.back()) points.push_back(point->position);
  }
  AddStrip(mesh, trail, points, view);
}

void AddSky(Mesh& mesh, const Material& skybox, const Camera& camera) {
  constexpr int kColumns = 4, kRows = 24;
  // The sine of the elevation at which the horizon's colour has given way.
  constexpr float kHorizonReach = 0.45f;
  const Rgba sky = skybox.GetColor("_SkyColor", RenderSettings::fogColor);
  const Rgba horizon = skybox.GetColor("_HorizonColor", RenderSettings::fogColor);
  const Rgba ground = skybox.GetColor("_GroundColor", RenderSettings::fogColor);
  const Matrix4 projection = camera.projection();
  // The camera's position is not read, so moving without turning gives the same vertices, and
  // SteadyMesh::Finish finds nothing changed.
  const Quaternion rotation = camera.transform().rotation();

  const auto vertexAt = [&](int column, int row) {
    const Vector3 clip{2.0f * static_cast<float>(column) / kColumns - 1,
                       2.0f * static_cast<float>(row) / kRows - 1, 1};
    // Undoes the projection to get the view ray through this vertex; the y of its unit vector in
    // the world is the sine of its elevation. A rise of 0.225 is half of 0.45, so the colour is
    // halfway from the horizon's to the sky's, and at -0.225 halfway to the ground's.
    const float rise =
        (rotation * Vector3{clip.x / projection.m[0], clip.y / projection.m[5], 1}).Normalized().y;
    return Vertex{.position = clip,
                  .color = Lerp(horizon, rise > 0 ? sky : ground, std::abs(rise) / kHorizonReach)};
  };
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      AddQuad(mesh, {vertexAt(column, row), vertexAt(column, row + 1), vertexAt(column + 1, row + 1),
                     vertexAt(column + 1, row)});
    }
  }
}

}  // namespace engine::window
