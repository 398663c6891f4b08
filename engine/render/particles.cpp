/*
 * Simulates particle systems on the CPU, all of them from one step in the loop's Effects stage. In
 * each frame a playing system ages and moves its particles, removes the expired ones, and then
 * spawns what its burst and rates call for. Start resets the cycle that EmitDue counts through,
 * and both EmitDue and Emit create particles through Spawn, which enforces the maximum.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <utility>

#include "engine/core/loop.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// A longer move within one frame is a teleport, which leaves no trail of particles.
constexpr float kTeleportDistance = 20;

}  // namespace

void ParticleSystem::Play() {
  gameObject().ForEachInChildren<ParticleSystem>(Inactive::Skip,
                                                 [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
  gameObject().ForEachInChildren<ParticleSystem>(Inactive::Skip,
                                                 [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Emit(int count) {
  // The cap keeps a huge count from looping in vain; Spawn itself refuses particles once the
  // system is full.
  for (int i = 0; i < std::min(count, maxParticles); ++i) Spawn({});
}

Rgba ParticleSystem::CurrentColor(const Particle& particle) const {
  // The tint fades in linearly with age: at half the lifetime, the default endTint has brought the
  // alpha down to half.
  return particle.color * Lerp(Rgba::White(), endTint, InverseLerp(0, particle.lifetime, particle.age));
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
  return particle.size * Lerp(1.0f, endScale, InverseLerp(0, particle.lifetime, particle.age));
}

void ParticleSystem::OnAwake() {
  static uint32_t systems = 0;
  // Only the first system to awake registers the step, which then advances every active one.
  if (systems++ == 0) {
    Loop::AddSystem(Stage::Effects, [] {
      for (ParticleSystem* system : active()) system->Advance();
    });
  }
  constexpr uint32_t kSeedSpread = 0x9E3779B9;
  // The generator would stay at zero forever. The count is at least 1 here and the factor is odd,
  // so the product is not zero before the count itself wraps.
  randomState_ = systems * kSeedSpread;
  particles_.reserve(std::max(maxParticles, 0));
}

void ParticleSystem::OnEnable() {
  ActiveList::OnEnable();
  // Starts this system alone, where Play would also start those of its children.
  if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  Clear();
  ActiveList::OnDisable();
}

void ParticleSystem::Start() {
  // A system that is already emitting keeps its cycle and gets no second burst.
  if (emitting_ || !isActiveAndEnabled()) return;
  emitting_ = burstDue_ = true;
  cycleTime_ = owed_ = 0;
  // Movement made while it was stopped must not count toward rateOverDistance.
  lastPosition_ = transform().position();
}

void ParticleSystem::Advance() {
  if (!isPlaying()) return;
  const float seconds = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // Emitting comes last, so that particles spawned here keep age 0 and their starting place until
  // the next frame.
  if (emitting_) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
  const Vector3 position = transform().position();
  // Points from the new position back to the previous one. Zeroing it after a teleport also stops
  // rateOverDistance from paying for the jump.
  Vector3 back = std::exchange(lastPosition_, position) - position;
  if (back.Length() > kTeleportDistance) back = {};

  const bool burstDue = std::exchange(burstDue_, false);
  if (emission.enabled) {
    if (burstDue) Emit(emission.burst);
    // Whole particles are spawned and the fraction is carried over: at 10 a second, a frame of
    // 0.25 s owes 2.5, spawns 2 and keeps 0.5, so the next such frame spawns 3. Whole ones beyond
    // maxParticles are dropped.
    owed_ += std::max(0.0f, emission.rateOverTime * seconds + emission.rateOverDistance * back.Length());
    const int count = std::min(FloorToInt(owed_), maxParticles);
    owed_ -= std::floor(owed_);
    // Spread along the frame's move, so that a fast emitter leaves a line and not clumps.
    for (int i = 0; i < count; ++i) Spawn(back * (static_cast<float>(i) / static_cast<float>(count)));
  }

  cycleTime_ += seconds;
  if (cycleTime_ < duration) return;
  // Keeps the overshoot, so cycles do not drift: with a duration of 1, a time of 1.03 goes on from
  // 0.03. A looping system's next burst comes with the next frame.
  cycleTime_ -= duration;
  emitting_ = burstDue_ = loop;
}

void ParticleSystem::Spawn(Vector3 worldOffset) {
  if (std::ssize(particles_) >= maxParticles) return;
  Particle& particle = particles_.emplace_back();
  PlaceInShape(particle);
  // PlaceInShape has left a direction here, which the drawn speed scales.
  particle.velocity *= Draw(speed);
  // The offset counts only in world space; particles in the system's own space move along with the
  // object.
  if (worldSpace) {
    particle.position = transform().TransformPoint(particle.position) + worldOffset;
    particle.velocity = transform().rotation() * particle.velocity;
  }
  particle.lifetime = Draw(lifetime);
  particle.size = Draw(size);
  particle.spin = Draw(spin);
  particle.angle = particle.spin != 0 ? Draw({0, 360}) : 0;
  particle.color = palette.empty() ? color : color * palette[NextBits() % palette.size()];
}

void ParticleSystem::PlaceInShape(Particle& particle) {
  const float turn = Draw({0, 2 * kPi});
  const Vector3 radial{std::cos(turn), std::sin(turn), 0};
  // The square root spreads points evenly over a disc: a draw of 0.25 reaches half the radius,
  // within which a quarter of the area lies.
  const float reach = std::sqrt(Draw({0, 1}));
  // Stays in force for a box, and for a mesh shape that has no vertices.
  particle.velocity = Vector3::Forward();
  switch (shape.type) {
    case ShapeType::Cone: {
      // The tilt grows with the distance from the axis: halfway out, an angle of 25 gives 12.5
      // degrees.
      const float tilt = shape.angle * kDegToRad * reach;
      particle.position = radial * (shape.radius * reach);
      particle.velocity = radial * std::sin(tilt) + Vector3::Forward() * std::cos(tilt);
      break;
    }
    case ShapeType::Sphere:
    case ShapeType::Circle: {
      // An even draw of z spreads directions evenly over a sphere. The root below keeps the length
      // at 1: a z of 0.6 leaves 0.8 for the radial part.
      const float z = shape.type == ShapeType::Sphere ? Draw({-1, 1}) : 0;
      particle.velocity = radial * std::sqrt(1 - z * z) + Vector3::Forward() * z;
      particle.position = particle.velocity * (shape.radius * reach);
      break;
    }
    case ShapeType::Box:
      particle.position = shape.size * Vector3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})} / 2;
      break;
    case ShapeType::Mesh:
      if (shape.mesh && !shape.mesh->vertices().empty()) {
        const Vertex& vertex = shape.mesh->vertices()[NextBits() % shape.mesh->vertices().size()];
        particle.position = vertex.position;
        particle.velocity = vertex.normal;
      }
      break;
  }
}

uint32_t ParticleSystem::NextBits() {
  // A 32-bit xorshift generator.
  randomState_ ^= randomState_ << 13;
  randomState_ ^= randomState_ >> 17;
  randomState_ ^= randomState_ << 5;
  return randomState_;
}

float ParticleSystem::Draw(Range range) {
  // Scales the 32 bits to between 0 and 1. The highest values round up to 2^32 as floats, so
  // range.max itself can come out.
  return Lerp(range.min, range.max, static_cast<float>(NextBits()) * 0x1p-32f);
}

}  // namespace engine
