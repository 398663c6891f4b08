/*
 * Turns a mesh, a pose and a surface into OpenGL state and draw calls. Draw lets the surface
 * choose the shader variant, makes it current, sets its uniforms and then binds the mesh. The view
 * is sent lazily: SetView and SetUpsideDown advance a serial number, and Use updates a program
 * whose serial lags behind. The depth and stencil functions have standing values between draws,
 * which code that changes them must restore. BeginFrame and EndFrame bracket the counting of
 * fragments, and BeginPass moves the count to another pass.
 */
#include "engine/backend/window/painter.h"

#include <algorithm>
#include <utility>

#include "engine/core/input.h"
#include "engine/render/light.h"

namespace engine::window {
namespace {

using Blend = Material::Blend;

constexpr float kDecalOffset = -2;
// Keeps the fog's slope finite, at most 1000, when the fog ends where it starts or before.
constexpr float kShortestFog = 1e-3f;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetColor(GLint location, Rgba color) { glUniform4f(location, color.r, color.g, color.b, color.a); }

Vector3 Rgb(Rgba color) { return {color.r, color.g, color.b}; }

void SetVector(GLint location, Vector3 vector) { glUniform3f(location, vector.x, vector.y, vector.z); }

void SetRasterState(const Surface& surface) {
  Switch(GL_CULL_FACE, !surface.doubleSided);
  Switch(GL_DEPTH_TEST, surface.depthTested);
  Switch(GL_POLYGON_OFFSET_FILL, surface.decal);
  Switch(GL_BLEND, surface.blend != Blend::Opaque);
  glDepthMask(surface.blend == Blend::Opaque);
  // Alpha has its own factors, so that coverage in the target builds up: 0.5 drawn over 0.5 gives
  // 0.5 + 0.5 * 0.5 = 0.75, where the colour's factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, surface.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                      GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetPose(const Program& program, const Matrix4& localToWorld, bool upsideDown) {
  const Vector3 x = localToWorld.Column(0), y = localToWorld.Column(1), z = localToWorld.Column(2);
  // The cross products are the inverse transpose up to a scale, which the shader normalizes away;
  // the sign keeps normals outward under mirroring. Scaling x by 2 turns the normal (1, 1, 0) into
  // (1, 2, 0), still perpendicular to the stretched edge (2, -1, 0).
  const float handedness = Sign(Dot(x, Cross(y, z)));
  const Vector3 normalAxes[] = {Cross(y, z) * handedness, Cross(z, x) * handedness, Cross(x, y) * handedness};
  glUniformMatrix4fv(program.localToWorld, 1, GL_FALSE, localToWorld.m);
  glUniformMatrix3fv(program.normalToWorld, 1, GL_FALSE, &normalAxes[0].x);
  // Mirroring reverses a triangle's winding and so does the upside-down view; together they cancel
  // out.
  glFrontFace((handedness > 0) != upsideDown ? GL_CW : GL_CCW);
}

}  // namespace

Painter::Painter()
    : programs_{Program(Program::kNone), Program(Program::kMain), Program(Program::kMainAndMasked),
                Program(Program::kInterface)} {
  // The sky lies exactly on the far plane.
  glDepthFunc(GL_LEQUAL);
  glPolygonOffset(kDecalOffset, kDecalOffset);
  // Only ranks are kept in the stencil, by the surfaces that pass (see Rank).
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glGenQueries(1, &query_);
}

Painter::~Painter() { glDeleteQueries(1, &query_); }

void Painter::BeginFrame() {
  stats_ = {};
  cache_.FreeExpired();
  // Taken once a frame, so that a call of CountFragments midway leaves the frame's queries paired.
  countingFrame_ = countFragments_;
  if (countingFrame_) stats_.sceneFragments = stats_.interfaceFragments = 0;
  BeginPass(Pass::Scene);
}

void Painter::BeginPass(Pass pass) {
  if (!countingFrame_) return;
  EndQuery();
  glBeginQuery(GL_SAMPLES_PASSED, query_);
  queriedPass_ = pass;
}

void Painter::EndFrame() {
  EndQuery();
  countingFrame_ = false;
}

void Painter::EndQuery() {
  if (!queriedPass_) return;
  glEndQuery(GL_SAMPLES_PASSED);
  GLint64 fragments = 0;
  // Waits for the driver to finish counting; adding to the figure lets a pass be begun more than
  // once in a frame.
  glGetQueryObjecti64v(query_, GL_QUERY_RESULT, &fragments);
  (*queriedPass_ == Pass::Scene ? stats_.sceneFragments : stats_.interfaceFragments) += fragments;
  queriedPass_.reset();
}

void Painter::SetTarget(const std::shared_ptr<RenderTexture>& target) {
  cache_.BindTarget(target);
  glViewport(0, 0, target ? target->width() : Display::width(),
             target ? target->height() : Display::height());
}

void Painter::ClearColor(Rgba color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::ClearDepth() {
  // Clearing obeys the depth mask, which a blended surface leaves off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void Painter::SetView(const View& view) {
  view_ = view;
  // The brightest active light is the one that shades; with none, both vectors are zero and
  // ambient light alone remains.
  const auto brightest = std::ranges::max_element(Light::active(), {}, &Light::intensity);
  const Light* light = brightest == Light::active().end() ? nullptr : *brightest;
  lighting_ = {{Rgb(RenderSettings::ambientGroundColor), Rgb(RenderSettings::ambientEquatorColor),
                Rgb(RenderSettings::ambientSkyColor)},
               light ? -light->transform().forward() : Vector3{},
               light ? Rgb(light->color) * light->intensity : Vector3{}};
  ++viewSerial_;
}

void Painter::Rank(Ranking ranking, int rank) {
  const bool on = ranking != Ranking::Off;
  if ((ranking_ != Ranking::Off) != on) Switch(GL_STENCIL_TEST, on);
  ranking_ = ranking;
  if (!on || rank == std::exchange(rank_, rank)) return;
  glStencilFunc(GL_ALWAYS, rank, UINT8_MAX);
}

void Painter::SetUpsideDown(bool upsideDown) {
  if (std::exchange(upsideDown_, upsideDown) != upsideDown) ++viewSerial_;
}

void Painter::ClearRanks() {
  glStencilMask(UINT8_MAX);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
}

void Painter::AddViewTo(Digest& digest) const {
  digest.Add(view_.worldToClip).Add(view_.eye).Add(view_.rotation).Add(view_.fog).Add(view_.bend);
  digest.Add(view_.bendStart).Add(lighting_);
  digest.Add(RenderSettings::fogColor).Add(RenderSettings::fogStart).Add(RenderSettings::fogEnd);
}

void Painter::Use(const Program& program) {
  if (currentProgram_ != program.id) {
    glUseProgram(currentProgram_ = program.id);
    ++stats_.programSwitches;
  }
  uint64_t& serial = programViews_[static_cast<size_t>(&program - programs_.data())];
  // After SetView moves the serial from 4 to 5, a program's next Use stores 5 and goes on to send
  // the view; later ones return here.
  if (std::exchange(serial, viewSerial_) == viewSerial_) return;
  Matrix4 worldToClip = view_.worldToClip;
  if (upsideDown_) {
    // Elements 1, 5, 9 and 13 are the clip-space y row of the column-major matrix; negating them
    // flips the picture.
    for (int column = 0; column < 4; ++column) worldToClip.m[column * 4 + 1] = -worldToClip.m[column * 4 + 1];
  }
  glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, worldToClip.m);
  glUniform3fv(program.ambient, 3, &lighting_.ambient[0].x);
  SetVector(program.toLight, lighting_.toLight);
  SetVector(program.lightColor, lighting_.lightColor);
}

void Painter::Draw(const std::shared_ptr<Mesh>& mesh, const Matrix4& localToWorld, const Surface& surface,
                   uint32_t firstIndex, uint32_t indexCount) {
  if (indexCount == 0) indexCount = static_cast<uint32_t>(mesh->indices().size()) - firstIndex;
  if (indexCount == 0) return;
  const Program& program = BindTextures(surface);
  Use(program);
  SetRasterState(surface);
  SetPose(program, localToWorld, upsideDown_);
  SetAtmosphere(program, surface);
  SetColor(program.color, surface.color);
  SetColor(program.finalColor, surface.finalColor);
  glUniform1i(program.lit, surface.lit);
  glUniform1i(program.opaque, surface.blend == Blend::Opaque);
  cache_.BindMesh(mesh);
  const auto draw = [&] {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    ++stats_.drawCalls;
  };
  if (ranking_ != Ranking::Settle || surface.blend != Blend::Opaque || !surface.depthTested) return draw();
  // The first draw takes strictly nearer pixels and stores the rank; the second takes pixels at
  // equal depth where the rank is at least the one stored. Over a stored 3, rank 5 draws and
  // leaves 5, while rank 2 leaves the pixel alone.
  glDepthFunc(GL_LESS);
  draw();
  glDepthFunc(GL_EQUAL);
  glStencilFunc(GL_GEQUAL, rank_, UINT8_MAX);
  draw();
  // Rank sets the stencil function only when the rank changes, so the standing values are put back
  // here.
  glStencilFunc(GL_ALWAYS, rank_, UINT8_MAX);
  glDepthFunc(GL_LEQUAL);
}

std::vector<Pixel> Painter::ReadDisplay() {
  std::vector<Pixel> pixels(static_cast<size_t>(Display::width()) * Display::height());
  SetTarget(nullptr);
  glReadPixels(0, 0, Display::width(), Display::height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (Pixel& pixel : pixels) pixel.a = UINT8_MAX;
  return pixels;
}

// Flat surfaces take the interface variant, and others the one with the fewest texture reads that
// serves them; white_ fills the samplers left without a texture.
const Program& Painter::BindTextures(const Surface& surface) {
  if (surface.flat) {
    cache_.BindTexture(Program::kMainUnit, surface.texture ? surface.texture : white_, surface.unmipped);
    return programs_[Program::kInterface];
  }
  const auto& masked = surface.maskedTextures;
  const bool isMasked = masked[0] || masked[1] || masked[2];
  if (!isMasked && !surface.texture) return programs_[Program::kNone];
  cache_.BindTexture(Program::kMainUnit, surface.texture ? surface.texture : white_);
  if (!isMasked) return programs_[Program::kMain];
  for (int i = 0; i < std::ssize(masked); ++i) {
    cache_.BindTexture(Program::kFirstMaskedUnit + i, masked[i] ? masked[i] : white_);
  }
  return programs_[Program::kMainAndMasked];
}

void Painter::SetAtmosphere(const Program& program, const Surface& surface) const {
  SetVector(program.bend, surface.bent ? Vector3{view_.bend.x, view_.bend.y, view_.bendStart} : Vector3{});
  const float depth = std::max(RenderSettings::fogEnd - RenderSettings::fogStart, kShortestFog);
  // The fog's share is slope * distance - start * slope. Fog from 20 to 70 gives 0.02 and -0.4, so
  // 0.5 at a distance of 45; a slope of 0 turns it off.
  const float slope = view_.fog && surface.fogged ? 1 / depth : 0;
  glUniform2f(program.fogRamp, slope, -RenderSettings::fogStart * slope);
  // Added light fades to nothing, not to the fog's colour.
  SetVector(program.fogColor, surface.blend == Blend::Additive ? Vector3{} : Rgb(RenderSettings::fogColor));
}

}  // namespace engine::window
