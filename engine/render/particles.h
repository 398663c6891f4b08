#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

struct Particle {
  Vector3 position;  // in world space or the system's own, as `worldSpace` says
  Vector3 velocity;
  Rgba color;
  float size = 1;
  float angle = 0;
  float spin = 0;
  float age = 0;
  float lifetime = 1;
};

// Unlit, blended squares that face the camera; round dots when the material has no texture. Draws from a
// random sequence of its own. Being disabled stops it and removes its particles.
class ParticleSystem final : public ActiveList<ParticleSystem, Renderer> {
 public:
  // Each particle draws its own value from a range.
  struct Range {
    float min = 0, max = 0;
  };

  struct Emission {
    bool enabled = true;
    float rateOverTime = 10;
    float rateOverDistance = 0;  // for each unit the object moves
    int burst = 0;               // at the start of every cycle
  };

  enum class ShapeType {
    Cone,    // from a disc of `radius`, within `angle` of +z
    Sphere,  // from within `radius`, outward
    Circle,  // the same in the xy plane
    Box,     // from within `size`, along +z
    Mesh,    // from the vertices of `mesh`, along their normals
  };

  struct Shape {
    ShapeType type = ShapeType::Cone;
    float radius = 0;
    float angle = 25;
    Vector3 size = Vector3::One();
    std::shared_ptr<Mesh> mesh;
  };

  // Both act on the systems of the active descendants too. Play changes nothing for a system that is emitting
  // or inactive; after Stop the live particles run out.
  void Play();
  void Stop();
  // Adds particles now, playing or not.
  void Emit(int count);
  void Clear() { particles_.clear(); }

  bool isEmitting() const { return emitting_; }
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  // The live particles, which may be changed in place.
  std::span<Particle> particles() { return particles_; }
  std::span<const Particle> particles() const { return particles_; }
  // With the change over its lifetime applied.
  Rgba CurrentColor(const Particle& particle) const;
  float CurrentSize(const Particle& particle) const;

  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool playOnEnable = false;
  bool loop = true;
  float duration = 1;  // of one cycle
  bool worldSpace = false;
  bool unscaledTime = false;
  int maxParticles = 128;
  Emission emission;
  Shape shape;

  Range lifetime = {1, 1};
  Range speed = {5, 5};
  Range size = {1, 1};
  Range spin;       // degrees a second; with any spin, particles also start at a random angle
  Vector3 gravity;  // an acceleration, in the particles' space
  Rgba color = Rgba::White();
  std::vector<Rgba> palette;  // when not empty, each particle multiplies `color` by one of these
  // What a particle's colour and size have been multiplied by at the end of its life.
  Rgba endTint = {1, 1, 1, 0};
  float endScale = 1;

 private:
  void Start();
  void Advance();
  void EmitDue(float seconds);
  void Spawn(Vector3 worldOffset);
  // Sets the position, and a unit direction as the velocity.
  void PlaceInShape(Particle& particle);
  uint32_t NextBits();
  float Draw(Range range);

  std::vector<Particle> particles_;
  Vector3 lastPosition_;
  uint32_t randomState_ = 1;
  float cycleTime_ = 0;
  float owed_ = 0;  // the fraction of a particle that the rates have not paid out yet
  bool emitting_ = false;
  bool burstDue_ = false;
};

}  // namespace engine
