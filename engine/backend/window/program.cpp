/*
 * Builds the shader variants and looks up their uniforms. Link puts a header with the variant's
 * number before shared sources, and the preprocessor then keeps the texture inputs that variant
 * needs; the interface variant has short sources of its own. The constructor records uniform
 * locations and ties the samplers to their units, so that Painter later sets values and binds
 * textures without asking by name.
 */
#include "engine/backend/window/program.h"

#include <stdexcept>
#include <string>

namespace engine::window {
namespace {

// The vertex as GpuCache lays it out, and what every variant's vertex stage takes and gives.
constexpr char kVertexInputs[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
uniform mat4 localToWorld, worldToClip;
uniform vec4 color;
out vec4 tint;
)";

// The bend grows with the square of the distance past its start: an amount of 0.01 from z = 10
// moves a vertex at z = 30 by 0.01 * 20 * 20 = 4. The final colour replaces the tint by the share
// in its alpha; with textures it travels apart as glow, so that the texture does not darken it.
constexpr char kVertexSource[] = R"(
uniform mat3 normalToWorld;
uniform bool lit;
uniform vec3 toLight, lightColor;
uniform vec3 ambient[3];  // ground, equator, sky
uniform vec3 bend;        // the amount in x and y, and the z where it starts
uniform vec2 fogRamp;     // the fog's share is x * distance + y
uniform vec4 finalColor;
out float fog;
#if TEXTURES > 0
out vec2 uv;
out vec3 glow;
#endif
#if TEXTURES > 1
out vec3 mask;
#endif

void main() {
  vec4 world = localToWorld * vec4(position, 1);
  float ahead = max(0.0, world.z - bend.z);
  world.xy += bend.xy * ahead * ahead;
  gl_Position = worldToClip * world;
  fog = fogRamp.x * gl_Position.w + fogRamp.y;

  vec3 light = vec3(1);
  if (lit) {
    vec3 n = normalize(normalToWorld * normal);
    light = mix(ambient[1], n.y > 0.0 ? ambient[2] : ambient[0], abs(n.y)) + lightColor * max(0.0, dot(n, toLight));
  }
#if TEXTURES > 1
  mask = vertexColor.rgb;
  tint = color * vec4(1, 1, 1, vertexColor.a);
#else
  tint = color * vertexColor;
#endif
  tint.rgb *= light * (1.0 - finalColor.a);
#if TEXTURES > 0
  uv = vertexUv;
  glow = finalColor.rgb * finalColor.a * light;
#else
  tint.rgb += finalColor.rgb * finalColor.a * light;
#endif
}
)";

// The vertex colour's channels weigh the three masked maps. Colour above 1 is cut before the fog
// is mixed in, or bright surfaces would resist the fog.
constexpr char kFragmentSource[] = R"(
uniform sampler2D mainMap, maskedMaps[3];
uniform vec3 fogColor;
uniform bool opaque;
in vec4 tint;
in float fog;
#if TEXTURES > 0
in vec2 uv;
in vec3 glow;
#endif
#if TEXTURES > 1
in vec3 mask;
#endif
out vec4 pixel;

void main() {
  vec4 color = tint;
#if TEXTURES > 1
  color.rgb *= mask.r * texture(maskedMaps[0], uv).rgb + mask.g * texture(maskedMaps[1], uv).rgb +
               mask.b * texture(maskedMaps[2], uv).rgb;
#endif
#if TEXTURES > 0
  color = color * texture(mainMap, uv) + vec4(glow, 0);
#endif
  pixel = vec4(mix(min(color.rgb, 1.0), fogColor, clamp(fog, 0.0, 1.0)), opaque ? 1.0 : color.a);
}
)";

// The canvas's graphics: a tinted texture, unlit and clear of fog, which a software rasterizer has a fast
// path for.
constexpr char kInterfaceVertexSource[] = R"(
out vec2 uv;

void main() {
  gl_Position = worldToClip * (localToWorld * vec4(position, 1));
  tint = color * vertexColor;
  uv = vertexUv;
}
)";

constexpr char kInterfaceFragmentSource[] = R"(
uniform sampler2D mainMap;
in vec4 tint;
in vec2 uv;
out vec4 pixel;

void main() { pixel = tint * texture(mainMap, uv); }
)";

// Compile errors are not read here: a shader that failed makes the link fail, and Link throws with
// the log. Deleting the shader merely marks it, as it stays alive while attached to the program.
void AttachShader(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint Link(int textures) {
  // The version must come first in the source. The define needs no newline, since the sources
  // appended to the header begin with one.
  const std::string header = "#version 330 core\n#define TEXTURES " + std::to_string(textures);
  const GLuint program = glCreateProgram();
  const bool flat = textures == Program::kInterface;
  AttachShader(program, GL_VERTEX_SHADER,
               header + kVertexInputs + (flat ? kInterfaceVertexSource : kVertexSource));
  AttachShader(program, GL_FRAGMENT_SHADER, header + (flat ? kInterfaceFragmentSource : kFragmentSource));
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  char log[1024] = "";
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  throw std::runtime_error(std::string("Cannot build the shader: ") + log);
}

}  // namespace

Program::Program(Textures textures) : id(Link(textures)) {
  const auto find = [this](const char* name) { return glGetUniformLocation(id, name); };
  // A uniform that the variant lacks or does not use gets -1, which the glUniform calls ignore, so
  // Painter can set the same ones for any variant.
  localToWorld = find("localToWorld");
  normalToWorld = find("normalToWorld");
  worldToClip = find("worldToClip");
  color = find("color");
  finalColor = find("finalColor");
  opaque = find("opaque");
  lit = find("lit");
  toLight = find("toLight");
  lightColor = find("lightColor");
  ambient = find("ambient");
  bend = find("bend");
  fogRamp = find("fogRamp");
  fogColor = find("fogColor");

  constexpr GLint kMaskedUnits[] = {kFirstMaskedUnit, kFirstMaskedUnit + 1, kFirstMaskedUnit + 2};
  // The glUniform calls act on the current program, which then keeps its sampler units, so they
  // are set just this once.
  glUseProgram(id);
  glUniform1i(find("mainMap"), kMainUnit);
  glUniform1iv(find("maskedMaps"), 3, kMaskedUnits);
}

}  // namespace engine::window
