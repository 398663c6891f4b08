#include "engine/physics/solver.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics.h"

namespace engine::physics {
namespace {

constexpr float kMaxSubstepSeconds = 1.0f / 45;
// Two surfaces therefore meet with 0.75 * 0.75 = 0.5625.
constexpr float kFriction = 0.75f;  // Bullet multiplies the two sides'
constexpr float kAngularDamping = 0.1f;
// A body has to stay below both this speed and the spin for kRestSeconds before it may sleep, and
// Bullet puts bodies that touch to sleep only together.
constexpr float kRestSpeed = 0.15f;
constexpr float kRestSpin = 0.3f;
constexpr float kRestSeconds = 0.3f;
// Beyond this the broad phase still works, but no longer tells objects apart.
constexpr float kWorldRadius = 20000;
constexpr int kMaxObjects = 4096;
constexpr int kPooledPairs = 256;
// Covers what gravity and collisions add to a body's path within one frame.
constexpr float kStandInReach = 0.25f;

// A compound is filtered by the union of its parts' layers first, and by each part's own layer here.
bool PartsCollide(const btCollisionShape* a, const btCollisionShape* b) {
  // World::Update points each shape at its fixture; a shape without one is let through.
  const auto* first = static_cast<const Fixture*>(a->getUserPointer());
  const auto* second = static_cast<const Fixture*>(b->getUserPointer());
  // Only one side's mask is asked, here and in PairFilter, so the layer matrix has to be symmetric
  // for the order of the two not to matter.
  return !first || !second || first->Collides(*second);
}

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
           !(first.isStaticOrKinematicObject() && second.isStaticOrKinematicObject()) &&
           MayMeet(static_cast<const Body*>(first.getUserPointer()),
                   static_cast<const Body*>(second.getUserPointer()));
  }
};

// A base class of BulletWorld, listed first, so that these parts exist before Bullet's world takes
// their addresses and outlive it.
struct WorldParts {
  static btDefaultCollisionConstructionInfo Pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return info;
  }

  btDefaultCollisionConfiguration configuration{Pools()};
  btCollisionDispatcher dispatcher{&configuration};
  // Unlike Bullet's tree, sweep and prune finds pairs in an order that does not depend on addresses.
  bt32BitAxisSweep3 broadphase{Splat(-kWorldRadius), Splat(kWorldRadius), kMaxObjects, nullptr,
                               /*disableRaycastAccelerator=*/true};
  btSequentialImpulseConstraintSolver solver;
  PairFilter filter;
};

// Triggers stay out of the simulation; their touches are found through the index instead.
bool IsSolid(const Fixture& fixture) { return fixture.geometry.shape() && !fixture.collider.isTrigger(); }

btRigidBody::btRigidBodyConstructionInfo Construction(float mass, btCollisionShape& shape,
                                                      const btTransform& pose) {
  // There is no motion state: the solver sets and reads world transforms directly. A mass of 0
  // makes the object static.
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
  info.m_startWorldTransform = pose;
  info.m_friction = kFriction;
  info.m_angularDamping = kAngularDamping;
  info.m_linearSleepingThreshold = kRestSpeed;
  info.m_angularSleepingThreshold = kRestSpin;
  return info;
}

// Hands Bullet what scripts did to the body since the last step.
void Launch(Body& body, float seconds) {
  btRigidBody& rigid = *body.rigid;
  rigid.setLinearVelocity(ToBullet(body.velocity));
  rigid.setAngularVelocity(ToBullet(body.angularVelocity));
  // The exchange empties the force, so it acts in one step only. It goes in whole before the
  // substeps: 100 over 0.02 seconds is an impulse of 2, however many substeps follow.
  rigid.applyCentralImpulse(ToBullet(std::exchange(body.force, {}) * seconds));
  rigid.applyTorqueImpulse(ToBullet(std::exchange(body.torque, {}) * seconds));
}

}  // namespace

class Solver::BulletWorld : private WorldParts, public btDiscreteDynamicsWorld {
 public:
  BulletWorld() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    setForceUpdateAllAabbs(false);
    gCompoundChildShapePairCallback = PartsCollide;
    gDeactivationTime = kRestSeconds;
  }

  void RequireRoom() const {
    if (getNumCollisionObjects() >= kMaxObjects) throw std::length_error("Too many simulated bodies");
  }

 private:
  // Stand-ins are given their velocity; Bullet would derive one from every teleport.
  void saveKinematicState(btScalar) override {}
};

Solver::Solver() {
  bodies_.reserve(kListRoom);
  standIns_.reserve(kListRoom);
}
Solver::~Solver() = default;

void Solver::Track(Body& body) {
  // Withdrawing and erasing first means that a repeated call cannot list the body twice.
  Withdraw(body);
  std::erase(bodies_, &body);
  if (body.IsDynamic()) bodies_.push_back(&body);
}

void Solver::Withdraw(Body& body) {
  // A body without `rigid` was not admitted, and `world_` may still be null.
  if (!body.rigid) return;
  // The world points to the rigid body and that to the compound, so they go in this order.
  world_->removeRigidBody(&*body.rigid);
  body.rigid.reset();
  body.compound.reset();
}

void Solver::Withdraw(Fixture& fixture) {
  if (fixture.body) Withdraw(*fixture.body);
  RemoveStandIn(fixture);
}

void Solver::RemoveStandIn(Fixture& fixture) {
  if (!fixture.standIn) return;
  world_->removeCollisionObject(&*fixture.standIn);
  fixture.standIn.reset();
  std::erase(standIns_, &fixture);
}

void Solver::NoteMoved(Body& body) {
  // Writing an ancestor's transform also moves the bodies below it. Those keep their simulated
  // pose and only need their own transform written again, whereas any other move is a teleport.
  if (writingBack_) {
    body.displaced = true;
  } else {
    Withdraw(body);
  }
}

void Solver::NoteTravel(Body& body, Vector3 travel) {
  // The first move of a step discards the travel of an earlier one; later moves add up.
  if (std::exchange(body.travelStep, step_) != step_) body.travel = {};
  body.travel += travel;
}

void Solver::Step(float seconds, const FixtureIndex& index) {
  // A body that is not admitted yet counts as awake. With no dynamic bodies at all, the condition
  // is false and nothing is stepped.
  if (seconds > 0 && !std::ranges::all_of(bodies_, &Body::IsSleeping)) {
    // Launch needs the rigid bodies made here, and GatherStandIns the velocities that Launch sets.
    AdmitBodies();
    for (Body* body : bodies_) Launch(*body, seconds);
    GatherStandIns(seconds, index);
    // A frame of 1/30 second gives 1.5, rounded up to 2 substeps of 1/60.
    const int substeps = CeilToInt(seconds / kMaxSubstepSeconds);
    // The 0 makes Bullet advance by exactly the given time instead of dividing it into fixed steps
    // of its own.
    for (int i = 0; i < substeps; ++i) world_->stepSimulation(seconds / static_cast<float>(substeps), 0);
    WriteBack();
  }
  // Counts skipped steps too, so that travel noted before one does not shove anything later.
  ++step_;
}

void Solver::AdmitBodies() {
  if (!world_) world_ = std::make_unique<BulletWorld>();
  for (auto body = bodies_.begin(); body != bodies_.end(); ++body) {
    // Admit works out the depth that the sort below compares.
    if (!(*body)->rigid) Admit(**body);
    // An insertion sort: stable, in place, and no work while the order holds.
    for (auto at = body; at != bodies_.begin() && at[-1]->depth > at[0]->depth; --at)
      std::iter_swap(at, at - 1);
  }
}

void Solver::Admit(Body& body) {
  // Comes before anything is built, so that a throw leaves the body unadmitted.
  world_->RequireRoom();
  const Transform& transform = body.owner.transform();
  body.depth = 0;
  for (const Transform* above = transform.parent(); above; above = above->parent()) ++body.depth;

  const btTransform pose(ToBullet(transform.rotation()), ToBullet(transform.position()));
  btCompoundShape& compound = body.compound.emplace(/*enableDynamicAabbTree=*/false);
  LayerMask group = 0, mask = 0;
  for (Fixture* fixture : body.fixtures) {
    if (!IsSolid(*fixture)) continue;
    // Turns the collider's world pose into one relative to the body.
    compound.addChildShape(pose.inverseTimes(fixture->pose), fixture->geometry.shape());
    group |= Layers::Bit(fixture->layer);
    mask |= fixture->mask;
  }

  // Bullet turns a body about its origin, so that must be the middle of its colliders.
  btVector3 min, max;
  compound.getAabb(btTransform::getIdentity(), min, max);
  // If the colliders span heights 0 to 4 above the transform, the centre is at 2: a part at 1
  // moves to -1, and the body's pose lies 2 above the transform.
  body.centerOfMass = (min + max) / 2;
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    compound.getChildTransform(i).getOrigin() -= body.centerOfMass;
  }
  // The children were shifted through references, which does not update the compound's bounds.
  compound.recalculateLocalAabb();
  body.writtenPose = btTransform(pose.getBasis(), pose * body.centerOfMass);

  auto info = Construction(body.mass, compound, body.writtenPose);
  // The fallback for a body without solid colliders, which has no shape to work out an inertia
  // from.
  info.m_localInertia = Splat(body.mass);
  if (compound.getNumChildShapes() > 0) compound.calculateLocalInertia(body.mass, info.m_localInertia);
  btRigidBody& rigid = body.rigid.emplace(info);
  rigid.setUserPointer(&body);
  world_->addRigidBody(&rigid, static_cast<int>(group), static_cast<int>(mask));
  // Has to follow addRigidBody, which gives the body the world's gravity.
  rigid.setGravity(ToBullet(body.useGravity ? Physics::kGravity : Vector3{}));
}

// Sleeping bodies get theirs too, since another body may wake them in the middle of the step.
void Solver::GatherStandIns(float seconds, const FixtureIndex& index) {
  for (Body* body : bodies_) {
    const float fall = body->rigid->getGravity().length() * seconds;
    // At a speed of 10 with gravity and a step of 0.02 seconds, this is 0.25 + (10 + 0.196) *
    // 0.02, about 0.45.
    const float reach = kStandInReach + (body->rigid->getLinearVelocity().length() + fall) * seconds;
    for (Fixture* fixture : body->fixtures) {
      if (!IsSolid(*fixture)) continue;
      index.ForEach(fixture->bounds.Grown(reach), fixture->mask, FixtureIndex::Scope::All,
                    [&](Fixture& other) {
                      // A simulated collider is already in Bullet's world as part of its body. The
                      // stamp keeps one that several bodies reach from being placed twice in a
                      // step.
                      const bool simulated = other.body && other.body->rigid;
                      if (!simulated && IsSolid(other) && other.standInStep != step_)
                        PlaceStandIn(other, seconds);
                    });
    }
  }
  // Backwards, because RemoveStandIn erases the entry from this list.
  for (size_t i = standIns_.size(); i-- > 0;) {
    if (standIns_[i]->standInStep != step_) RemoveStandIn(*standIns_[i]);
  }
}

void Solver::PlaceStandIn(Fixture& fixture, float seconds) {
  if (!fixture.standIn) {
    world_->RequireRoom();
    fixture.standIn.emplace(Construction(0, *fixture.geometry.shape(), fixture.pose))
        .setUserPointer(fixture.body);
    world_->addCollisionObject(&*fixture.standIn, static_cast<int>(Layers::Bit(fixture.layer)),
                               static_cast<int>(fixture.mask));
    standIns_.push_back(&fixture);
  }
  fixture.standInStep = step_;
  btRigidBody& standIn = *fixture.standIn;
  if (!(standIn.getWorldTransform() == fixture.pose)) {
    standIn.setWorldTransform(fixture.pose);
    world_->updateSingleAabb(&standIn);
  }
  const Vector3 travel = fixture.body && fixture.body->travelStep == step_ ? fixture.body->travel : Vector3{};
  const bool shoves = travel != Vector3{};
  standIn.setLinearVelocity(ToBullet(travel / seconds));
  standIn.setCollisionFlags(shoves ? btCollisionObject::CF_KINEMATIC_OBJECT
                                   : btCollisionObject::CF_STATIC_OBJECT);
  // An active kinematic object wakes the bodies it touches, while a sleeping static one lets them
  // rest.
  standIn.forceActivationState(shoves ? ACTIVE_TAG : ISLAND_SLEEPING);
}

void Solver::WriteBack() {
  writingBack_ = true;
  for (Body* body : bodies_) {
    body->velocity = FromBullet(body->rigid->getLinearVelocity());
    body->angularVelocity = FromBullet(body->rigid->getAngularVelocity());
    const btTransform& pose = body->rigid->getWorldTransform();
    // A resting body's transform is left alone, so its colliders are not queued again.
    if (!body->displaced && pose == body->writtenPose) continue;
    Transform& transform = body->owner.transform();
    transform.SetRotation(FromBullet(pose.getRotation()));
    // Undoes the shift to the centre that Admit made.
    transform.SetPosition(FromBullet(pose * -body->centerOfMass));
    // Reading the pose is what makes the transform report its next change.
    transform.localToWorld();
    body->writtenPose = pose;
    // Cleared last, because the writes above may have reported this body as moved too.
    body->displaced = false;
  }
  writingBack_ = false;
}

}  // namespace engine::physics
