/*
 * Exercises layer names, ray and point queries and trigger contacts in 3D and 2D. Tests place
 * objects, then either query at once or run engine.Tick, and contact events are expected only from
 * that step, not from moving an object. ContactLog components write what they receive into the
 * fixture's Log, which is emptied after a step, so a comparison covers that step's events and
 * their order. Each fixture has its own Engine, so scenes do not leak from test to test.
 */
#include "platform/engine/physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/collider_2d.h"
#include "platform/engine/engine.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/physics_2d.h"
#include "platform/engine/rigidbody.h"
#include "tests/platform/engine/math_test_helpers.h"

namespace engine {
namespace {

using math_test::Near;
using Log = std::vector<std::string>;

// Writes every contact it hears of as "receiver:event:other".
class ContactLog : public Component {
 public:
  // Keeps a reference only, so the log has to live longer than the component.
  explicit ContactLog(Log& log) : log_(log) {}
  std::function<void(Collider& other)> onEnter;

  void OnTriggerEnter(Collider& other) override {
    // Noted before the hook runs, because the hook may destroy the other object and its name would
    // then be gone.
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnTriggerEnter2D(Collider2D& other) override { Note("enter2D", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit2D", other); }

 private:
  void Note(const char* event, const Component& other) { log_.push_back(name() + ":" + event + ":" + other.name()); }
  Log& log_;
};

TEST(LayerMaskTest, BuiltInNamesUserNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("no such layer"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  // An unnamed layer and one out of range both give an empty name, so the result does not tell
  // them apart.
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");

  EXPECT_TRUE(LayerMask::SetLayerName(11, "WORLD_GROUND"));
  EXPECT_FALSE(LayerMask::SetLayerName(2, "Renamed"));
  EXPECT_FALSE(LayerMask::SetLayerName(32, "Outside"));
  EXPECT_EQ(LayerMask::NameToLayer("WORLD_GROUND"), 11);
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  // Unknown names add nothing to the mask. The shift binds tighter than the bar, so the value is 1
  // + 2048 = 2049.
  EXPECT_EQ(LayerMask::GetMask("Default", "WORLD_GROUND", "no such layer"), 1 | 1 << 11);
  EXPECT_EQ(LayerMask::GetMask(), 0);

  const LayerMask mask = 36736;  // the world touch layers 7 to 11 and 15
  // 36736 is 32768 + 3968, that is bit 15 plus bits 7 to 11, so 11 is in and 13 is not.
  EXPECT_TRUE(mask.Contains(11));
  EXPECT_FALSE(mask.Contains(13));
  // A layer outside 0 to 31 has to be refused before shifting, since such a shift is undefined.
  // Even a mask with all bits set does not contain 32.
  EXPECT_FALSE(mask.Contains(-1));
  EXPECT_FALSE(LayerMask(-1).Contains(32));
}

class PhysicsTest : public ::testing::Test {
 protected:
  // Builds one object with one collider, a box of side 1 unless told otherwise. The returned
  // reference is to a component of the scene, so it ends with its object.
  template <class C = BoxCollider>
  C& Make(const std::string& name, const Vector3& position, int layer = 0) {
    GameObject& object = GameObject::Create(name);
    object.transform().set_position(position);
    object.set_layer(layer);
    return object.AddComponent<C>();
  }

  Log log;  // outlives the scene
  Engine engine;
};

// Also covers a hit without a collider, as left by a missed ray, so tests can compare names
// without a null check.
std::string NameOf(const RaycastHit& hit) { return hit.collider ? hit.collider->name() : "nothing"; }

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOnTheMaskWithinReach) {
  Make("ignored", Vector3(0, 0, 3), 2);
  // Boxes have half size 0.5, so the ray meets this one at 4.5. The others likewise start half a
  // unit before their centres.
  Make("near", Vector3(0, 0, 5));
  Make("mid", Vector3(0, 0, 10), 8);
  Make("far", Vector3(0, 0, 15), 9);
  const Ray ray(Vector3::zero(), Vector3::forward());

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(NameOf(hit), "near");  // the default mask leaves out "Ignore Raycast"
  EXPECT_TRUE(Near(hit.point, Vector3(0, 0, 4.5f)));
  EXPECT_TRUE(Near(hit.normal, Vector3(0, 0, -1)));
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  EXPECT_EQ(hit.transform()->gameObject().name(), "near");

  ASSERT_TRUE(Physics::Raycast(ray, hit, Mathf::Infinity, 1 << 8));
  EXPECT_EQ(NameOf(hit), "mid");
  EXPECT_FLOAT_EQ(hit.distance, 9.5f);

  const int farLayers = 1 << 8 | 1 << 9;
  // The box on layer 8 begins at 9.5, just beyond 9.4. The hit held "mid" from before, and the
  // miss has to clear it. A reach of exactly 9.5 counts as a hit.
  EXPECT_FALSE(Physics::Raycast(ray, hit, 9.4f, farLayers));
  EXPECT_EQ(NameOf(hit), "nothing");
  EXPECT_TRUE(Physics::Raycast(ray, hit, 9.5f, farLayers));

  // A mask of all layers brings back the box on layer 2, which stands nearest at z = 3.
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3(0, 0, 2), hit, 100.0f, Physics::AllLayers));
  EXPECT_EQ(NameOf(hit), "ignored");

  std::vector<std::string> all;
  for (const RaycastHit& each : Physics::RaycastAll(ray, Mathf::Infinity, Physics::AllLayers)) {
    all.push_back(NameOf(each));
  }
  // The expected hits run from nearest to farthest.
  EXPECT_EQ(all, (std::vector<std::string>{"ignored", "near", "mid", "far"}));
  EXPECT_FALSE(Physics::Raycast(Ray(Vector3::zero(), Vector3::back()), hit));
}

// With no limit on the ray's length (the default) a sphere or capsule the
// ray passes by is no hit at an infinite distance.
TEST_F(PhysicsTest, ARayWithoutLimitThatPassesRoundShapesHitsNothing) {
  Make<SphereCollider>("sphere", Vector3(5, 0, 10));
  Make<CapsuleCollider>("capsule", Vector3(-5, 0, 10));
  const Ray ray(Vector3::zero(), Vector3::forward());
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(ray, hit, Mathf::Infinity, Physics::AllLayers));
  EXPECT_TRUE(Physics::RaycastAll(ray, Mathf::Infinity, Physics::AllLayers).empty());
  // Aimed at the sphere the same query succeeds, so the misses above come from the geometry and
  // not from shapes that were left out.
  EXPECT_TRUE(Physics::Raycast(Ray(Vector3::zero(), Vector3(5, 0, 10)), hit, Mathf::Infinity, Physics::AllLayers));
  EXPECT_EQ(NameOf(hit), "sphere");
}

// One row of the raycast table: how to build a shape, the ray to send, and where and at what angle
// it should strike. The distance is not listed, since it follows from origin and point.
struct ShapeCase {
  const char* name;
  std::function<void(GameObject&)> build;  // the shape, placed around (0, 0, 10)
  Vector3 origin;
  Vector3 direction;
  Vector3 point;
  Vector3 normal;
};

TEST_F(PhysicsTest, RaycastFollowsPositionRotationAndLossyScale) {
  const std::vector<ShapeCase> cases = {
      {"box stretched along x and turned onto z",
       [](GameObject& o) {
         o.transform().set_position(Vector3(0, 0, 10));
         o.transform().set_eulerAngles(Vector3(0, 90, 0));
         // The scale stretches x to 4 and the turn lays that axis along z, so the box reaches 2
         // toward the ray and its face is at 10 - 2 = 8.
         o.transform().set_localScale(Vector3(4, 1, 1));
         o.AddComponent<BoxCollider>();
       },
       Vector3::zero(), Vector3::forward(), Vector3(0, 0, 8), Vector3(0, 0, -1)},
      {"box off centre under a scaled parent",
       [](GameObject& o) {
         GameObject& child = GameObject::Create("child", &o.transform());
         o.transform().set_localScale(Vector3(2, 2, 2));
         child.transform().set_localPosition(Vector3(0, 0, 5));
         // The parent's scale applies to position and centre alike: (5 + 1) * 2 = 12. The side
         // grows to 2, so the near face is at 11.
         child.AddComponent<BoxCollider>().set_center(Vector3(0, 0, 1));
       },
       Vector3::zero(), Vector3::forward(), Vector3(0, 0, 11), Vector3(0, 0, -1)},
      {"sphere grows with its largest scale",
       [](GameObject& o) {
         o.transform().set_position(Vector3(0, 0, 10));
         // A sphere cannot become an ellipsoid, so the largest scale sets its radius: 0.5 * 3 =
         // 1.5, and the surface is at 8.5.
         o.transform().set_localScale(Vector3(1, 3, 1));
         o.AddComponent<SphereCollider>();
       },
       Vector3::zero(), Vector3::forward(), Vector3(0, 0, 8.5f), Vector3(0, 0, -1)},
      {"capsule along x turned onto z, hit on its cap",
       [](GameObject& o) {
         o.transform().set_position(Vector3(0, 0, 10));
         o.transform().set_eulerAngles(Vector3(0, 90, 0));
         auto& capsule = o.AddComponent<CapsuleCollider>();
         // Direction 0 is the x axis, which the turn lays along z. The height of 4 includes the
         // caps, so the tip is 2 from the centre, at z = 8.
         capsule.set_direction(0);
         capsule.set_height(4);
       },
       Vector3::zero(), Vector3::forward(), Vector3(0, 0, 8), Vector3(0, 0, -1)},
      {"capsule hit on its side",
       [](GameObject& o) {
         o.transform().set_position(Vector3(0, 0, 10));
         // At height 0.2 the ray meets the straight part and the normal stays level. On a cap it
         // would tilt upward.
         o.AddComponent<CapsuleCollider>();
       },
       Vector3(-5, 0.2f, 10), Vector3::right(), Vector3(-0.5f, 0.2f, 10), Vector3(-1, 0, 0)},
      {"box turned 45 degrees, hit on a face at a slant",
       [](GameObject& o) {
         o.transform().set_position(Vector3(0, 0, 10));
         o.transform().set_eulerAngles(Vector3(0, 45, 0));
         // The corner facing the ray is the square root of 2 before the centre. At x = -0.5 the
         // slanted face lies 0.5 further back, so the hit is at about z = 9.086.
         o.AddComponent<BoxCollider>().set_size(Vector3(2, 2, 2));
       },
       Vector3(-0.5f, 0, 0), Vector3::forward(), Vector3(-0.5f, 0, 10 - (1.41421356f - 0.5f)),
       Vector3(-0.70710678f, 0, -0.70710678f)},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& object = GameObject::Create(c.name);
    c.build(object);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(c.origin, c.direction), hit));
    EXPECT_TRUE(Near(hit.point, c.point, 1e-4f));
    EXPECT_TRUE(Near(hit.normal, c.normal, 1e-4f));
    // Holds because distances are in world units whatever the length of the direction.
    EXPECT_NEAR(hit.distance, (c.point - c.origin).magnitude(), 1e-4f);
    // Removed at once, so that this shape cannot stand in the way of the next row's ray.
    engine.DestroyImmediate(object);
  }
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsAreHit) {
  BoxCollider& near = Make("near", Vector3(0, 0, 5));
  Make("far", Vector3(0, 0, 10));
  const Ray ray(Vector3::zero(), Vector3::forward());
  RaycastHit hit;

  near.set_enabled(false);
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(NameOf(hit), "far");
  // A disabled collider reports bounds of zero size, so code that merges bounds should check for
  // it first.
  EXPECT_TRUE(Near(near.bounds().size(), Vector3::zero()));

  near.set_enabled(true);
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(NameOf(hit), "near");
  EXPECT_TRUE(Near(near.bounds().size(), Vector3::one()));

  GameObject& parent = GameObject::Create("parent");
  // The collider's own object stays switched on. Only its parent goes inactive, and that must hide
  // it as well.
  near.transform().SetParent(&parent.transform());
  parent.SetActive(false);
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(NameOf(hit), "far");

  parent.SetActive(true);
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(NameOf(hit), "near");
}

TEST_F(PhysicsTest, RaysSeeTriggersUnlessToldAndPassOutOfTheColliderTheyStartIn) {
  // This box reaches from -2 to 2 and the ray starts inside it, so it must not be reported. The 2D
  // ray at the end of this file behaves the other way.
  Make("around", Vector3::zero()).set_size(Vector3(4, 4, 4));
  Make("trigger", Vector3(0, 0, 5)).set_isTrigger(true);
  Make("solid", Vector3(0, 0, 10));
  const Ray ray(Vector3::zero(), Vector3::forward());
  RaycastHit hit;

  ASSERT_TRUE(Physics::Raycast(ray, hit));
  // Triggers are hit by default. Only the explicit Ignore argument lets the ray through to the
  // solid box.
  EXPECT_EQ(NameOf(hit), "trigger");
  ASSERT_TRUE(
      Physics::Raycast(ray, hit, Mathf::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(NameOf(hit), "solid");
}

TEST_F(PhysicsTest, HitNamesTheBodysTransformAndForgetsADestroyedCollider) {
  GameObject& root = GameObject::Create("root");
  Rigidbody& body = root.AddComponent<Rigidbody>();
  // The collider sits on the child and the body on the parent, so the hit's two ways of naming an
  // object give different answers.
  GameObject& part = GameObject::Create("part", &root.transform());
  part.transform().set_position(Vector3(0, 0, 5));
  BoxCollider& collider = part.AddComponent<BoxCollider>();

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero(), Vector3::forward()), hit));
  EXPECT_EQ(hit.collider.get(), &collider);
  EXPECT_EQ(hit.rigidbody(), &body);
  // With a body attached, the transform is the body's and not the collider's. Code that wants the
  // part that was struck has to go through hit.collider.
  EXPECT_EQ(hit.transform(), &root.transform());
  EXPECT_EQ(collider.attachedRigidbody(), &body);

  engine.DestroyImmediate(part);
  // The hit does not keep its collider alive. A stored hit turns empty when the collider is
  // destroyed and has to be checked before use.
  EXPECT_EQ(hit.collider.get(), nullptr);
  EXPECT_EQ(hit.transform(), nullptr);
}

// ---- Trigger contacts ------------------------------------------------------

class TriggerTest : public PhysicsTest {
 protected:
  // Both logs are attached to objects made by the earlier initialisers, which works because the
  // members are declared in that same order below.
  TriggerTest()
      : volume(Make("volume", Vector3::zero())),
        body(Make<SphereCollider>("body", Vector3(5, 0, 0))),
        volumeLog(volume.gameObject().AddComponent<ContactLog>(log)),
        bodyLog(body.gameObject().AddComponent<ContactLog>(log)) {
    volume.set_size(Vector3(2, 2, 2));
    volume.set_isTrigger(true);
    body.gameObject().AddComponent<Rigidbody>().set_isKinematic(true);
  }

  void MoveBody(float x) { body.transform().set_position(Vector3(x, 0, 0)); }
  // One fixed step.
  Log Step() {
    engine.Tick(0.02f);
    // Hands over the events and leaves the log empty, so the next step starts from nothing.
    return std::exchange(log, {});
  }

  BoxCollider& volume;
  SphereCollider& body;
  ContactLog& volumeLog;
  ContactLog& bodyLog;
};

// The order is part of the expectation, since the logs are compared as sequences: the volume hears
// of the contact first.
const Log kEnter = {"volume:enter:body", "body:enter:volume"};
const Log kExit = {"volume:exit:body", "body:exit:volume"};

TEST_F(TriggerTest, EnterOnceStaySilentExitOnce) {
  EXPECT_EQ(Step(), Log{});
  MoveBody(1.4f);  // the sphere's edge is inside the box's face at 1
  // Moving alone reports nothing. The contact is found in the next step.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Step(), kEnter);
  EXPECT_EQ(Step(), Log{});
  MoveBody(0.0f);
  // Still overlapping after a move, so neither a second enter nor an exit is due.
  EXPECT_EQ(Step(), Log{});
  // The sphere's edge is now at 1.6 - 0.5 = 1.1, past the face at 1.
  MoveBody(1.6f);
  EXPECT_EQ(Step(), kExit);
  EXPECT_EQ(Step(), Log{});
}

TEST_F(TriggerTest, APairWithoutABodyMakesNoContact) {
  // Removes only the rigidbody. The sphere's collider stays and overlaps the volume after the
  // move.
  engine.DestroyImmediate(*body.attachedRigidbody());
  MoveBody(0.0f);
  EXPECT_EQ(Step(), Log{});
  // A body on the volume's side serves as well.
  volume.gameObject().AddComponent<Rigidbody>();
  // Nothing has moved since the silent step. The new body alone makes the existing overlap count
  // as a contact.
  EXPECT_EQ(Step(), kEnter);
}

TEST_F(TriggerTest, DisablingEitherColliderEndsTheContactAtTheNextStep) {
  MoveBody(0.0f);
  EXPECT_EQ(Step(), kEnter);
  volume.set_enabled(false);
  EXPECT_TRUE(log.empty());
  // Both sides hear the exit, the one with the disabled collider included, because an object hears
  // events as long as it is active.
  EXPECT_EQ(Step(), kExit);  // both objects are still active
  volume.set_enabled(true);
  EXPECT_EQ(Step(), kEnter);
  body.set_enabled(false);
  EXPECT_EQ(Step(), kExit);
}

TEST_F(TriggerTest, DeactivatingAnObjectEndsItsContactsOnTheOtherSide) {
  MoveBody(0.0f);
  EXPECT_EQ(Step(), kEnter);
  body.gameObject().SetActive(false);
  // The inactive object gets no call, so cleanup that relies on its own exit event would not run.
  EXPECT_EQ(Step(), Log{"volume:exit:body"});
  body.gameObject().SetActive(true);
  // Reactivating in place is a new contact, with a fresh enter for both sides.
  EXPECT_EQ(Step(), kEnter);
}

TEST_F(TriggerTest, ADestroyedColliderEndsItsContactsWithoutCalls) {
  MoveBody(0.0f);
  EXPECT_EQ(Step(), kEnter);
  // Unlike deactivation, destruction sends no exit to the other side either. Two steps are
  // checked, so the silence does not hang on when the destruction takes effect.
  engine.Destroy(body.gameObject());
  EXPECT_EQ(Step(), Log{});
  EXPECT_EQ(Step(), Log{});
}

TEST_F(TriggerTest, AnObjectDestroyedByACallbackHearsNoMore) {
  // The volume is called first and destroys the sphere's object while the contact is still being
  // handed out. The second half of the pair has to be dropped, not delivered to a destroyed
  // object.
  volumeLog.onEnter = [this](Collider& other) { engine.DestroyImmediate(other.gameObject()); };
  MoveBody(0.0f);
  EXPECT_EQ(Step(), Log{"volume:enter:body"});
  // The ended contact brings no exit later on.
  EXPECT_EQ(Step(), Log{});
}

TEST_F(TriggerTest, ContactsOfAChildColliderReachItsBodysObjectToo) {
  GameObject& rider = GameObject::Create("rider");
  rider.AddComponent<Rigidbody>();
  rider.AddComponent<ContactLog>(log);
  GameObject& seat = GameObject::Create("seat", &rider.transform());
  // The collider is on the child and the body on the parent. Both carry a log, which shows who is
  // told.
  seat.AddComponent<SphereCollider>();
  seat.AddComponent<ContactLog>(log);
  // Keeps the fixture's own sphere clear of the volume, so its events do not mix in.
  MoveBody(5.0f);
  rider.transform().set_position(Vector3(0, 0.5f, 0));
  // The volume hears one enter, naming the collider's object. On the other side the collider's
  // object is told first and then the one with the body.
  EXPECT_EQ(Step(), (Log{"volume:enter:seat", "seat:enter:volume", "rider:enter:volume"}));
}

// One row of the overlap table: the second shape, and whether it should meet the trigger.
struct OverlapCase {
  const char* name;
  std::function<Collider&(GameObject&)> second;  // the shape meeting a trigger at the origin
  bool overlaps;
};

// Poses the object and passes the collider through, so that a builder can add and place its shape
// in one return statement.
Collider& Turned(GameObject& o, const Vector3& position, const Vector3& euler, Collider& collider) {
  o.transform().set_position(position);
  o.transform().set_eulerAngles(euler);
  return collider;
}

TEST_F(PhysicsTest, TriggerOverlapTestsEveryPairOfShapes) {
  // The trigger at the origin is a sphere of radius 0.5, a box of size 2 turned 45
  // degrees about z, a capsule lying along x (length 4, radius 0.5), or a
  // unit cube turned 45 degrees about z and then tilted, so that no world
  // axis lines up with its edges.
  const Quaternion tilt = Quaternion::Euler(30, 20, 10);
  const std::vector<std::pair<const char*, std::function<Collider&(GameObject&)>>> first = {
      {"sphere", [](GameObject& o) -> Collider& { return o.AddComponent<SphereCollider>(); }},
      {"turned box",
       [](GameObject& o) -> Collider& {
         // Turned like this the box points a corner along x, 1.414 from the centre, instead of a
         // face at 1.
         o.transform().set_eulerAngles(Vector3(0, 0, 45));
         auto& box = o.AddComponent<BoxCollider>();
         box.set_size(Vector3(2, 2, 2));
         return box;
       }},
      {"capsule",
       [](GameObject& o) -> Collider& {
         auto& capsule = o.AddComponent<CapsuleCollider>();
         capsule.set_direction(0);
         // The height includes the round ends, so the tips are at x = -2 and 2.
         capsule.set_height(4);
         return capsule;
       }},
      {"tilted diamond cube",
       [=](GameObject& o) -> Collider& {
         // The right-hand turn applies first: the cube is stood on its edge, then the whole is
         // tilted.
         o.transform().set_rotation(tilt * Quaternion::Euler(0, 0, 45));
         return o.AddComponent<BoxCollider>();
       }},
  };
  const auto sphereAt = [](float x, float y) {
    // Captures by copy because the builder is run long after sphereAt has returned.
    return [=](GameObject& o) -> Collider& {
      return Turned(o, Vector3(x, y, 0), Vector3::zero(), o.AddComponent<SphereCollider>());
    };
  };
  const auto crossingCapsuleAt = [](float y) {
    return [=](GameObject& o) -> Collider& {
      auto& capsule = o.AddComponent<CapsuleCollider>();
      // Direction 2 is the z axis, at right angles to the trigger capsule, so the two cross at
      // their middles.
      capsule.set_direction(2);
      capsule.set_height(4);
      return Turned(o, Vector3(0, y, 0), Vector3::zero(), capsule);
    };
  };
  // A unit cube standing on an edge, across the middle of the capsule.
  const auto cornerDownAt = [](float y) {
    return [=](GameObject& o) -> Collider& {
      return Turned(o, Vector3(0, y, 0), Vector3(0, 0, 45), o.AddComponent<BoxCollider>());
    };
  };
  // A unit cube turned 45 degrees about x, its lower edge across the top
  // edge of the diamond cube, tilted alike: only the axis across both edges
  // separates them.
  const auto edgeOverEdge = [=](float gap) {
    return [=](GameObject& o) -> Collider& {
      // Each cube reaches half its diagonal, 0.7071, toward the other, so the edges touch when the
      // centres are 1.41421 apart. A negative gap pushes them into each other.
      o.transform().SetPositionAndRotation(tilt * Vector3(0, 1.41421356f + gap, 0), tilt * Quaternion::Euler(45, 0, 0));
      return o.AddComponent<BoxCollider>();
    };
  };
  // The number picks the trigger from the list above. Cases come in pairs on either side of the
  // touching distance: 0.5 + 0.5 = 1 for spheres and crossing capsules, 1.414 + 0.5 = 1.914 for
  // the box corner, 2 + 0.5 = 2.5 for the capsule's end.
  const std::vector<std::pair<int, OverlapCase>> cases = {
      {0, {"spheres just meeting", sphereAt(0.99f, 0), true}},
      {0, {"spheres just apart", sphereAt(1.01f, 0), false}},
      {1, {"sphere at the turned box's corner", sphereAt(1.8f, 0), true}},
      {1, {"sphere beyond the corner", sphereAt(1.95f, 0), false}},
      {2, {"capsules crossing close", crossingCapsuleAt(0.9f), true}},
      {2, {"capsules crossing apart", crossingCapsuleAt(1.1f), false}},
      {2, {"sphere at the capsule's end", sphereAt(2.45f, 0), true}},
      {2, {"sphere past the capsule's end", sphereAt(2.55f, 0), false}},
      {2, {"box edge down across the capsule's middle", cornerDownAt(0.5f + 0.70710678f - 0.05f), true}},
      {2, {"box edge just above the capsule's middle", cornerDownAt(0.5f + 0.70710678f + 0.05f), false}},
      {3, {"cube edge into the diamond's edge", edgeOverEdge(-0.05f), true}},
      {3, {"cube edge over the diamond's edge", edgeOverEdge(0.05f), false}},
  };
  for (const auto& [shape, c] : cases) {
    SCOPED_TRACE(std::string(first[static_cast<std::size_t>(shape)].first) + " / " + c.name);
    GameObject& a = GameObject::Create("a");
    Collider& trigger = first[static_cast<std::size_t>(shape)].second(a);
    trigger.set_isTrigger(true);
    // Without a body on one side there would be no contact whatever the shapes, and the
    // overlapping cases would fail.
    a.AddComponent<Rigidbody>();
    a.AddComponent<ContactLog>(log);
    GameObject& b = GameObject::Create("b");
    c.second(b);
    engine.Tick(0.02f);
    // Only the first object has a log, so one enter is the complete expectation. Taking the log
    // also empties it for the next case.
    EXPECT_EQ(std::exchange(log, {}), c.overlaps ? Log{"a:enter:b"} : Log{});
    engine.DestroyImmediate(a);
    // Both go at once, since the next case builds around the origin again.
    engine.DestroyImmediate(b);
  }
}

// ---- 2D ----------------------------------------------------------------------

TEST_F(PhysicsTest, TriggersIn2DEnterAndExitOnce) {
  GameObject& fish = GameObject::Create("fish");
  fish.AddComponent<BoxCollider2D>().set_isTrigger(true);
  fish.AddComponent<ContactLog>(log);
  GameObject& cursor = GameObject::Create("cursor");
  cursor.transform().set_position(Vector3(-3, 0, 0));
  cursor.AddComponent<CircleCollider2D>().set_isTrigger(true);
  // One body on either side is enough here as well, and both colliders are triggers.
  cursor.AddComponent<Rigidbody2D>().set_isKinematic(true);
  cursor.AddComponent<ContactLog>(log);

  std::vector<Log> steps;
  // The box's half width and the circle's radius add up to 1, so the circle is apart at -1.2,
  // touching from -0.9 through 0.9, and apart again at 1.1.
  for (float x : {-1.2f, -0.9f, 0.0f, 0.9f, 1.1f}) {
    cursor.transform().set_position(Vector3(x, 0, 7));  // z plays no part
    engine.Tick(0.02f);
    steps.push_back(std::exchange(log, {}));
  }
  // The empty entries matter as much as the full ones: they show that a lasting overlap stays
  // silent.
  EXPECT_EQ(
      steps,
      (std::vector<Log>{
          {}, {"fish:enter2D:cursor", "cursor:enter2D:fish"}, {}, {}, {"fish:exit2D:cursor", "cursor:exit2D:fish"}}));
}

TEST_F(PhysicsTest, RaycastAndOverlapPointIn2D) {
  GameObject& wall = GameObject::Create("wall");
  wall.transform().set_position(Vector3(5, 0, 0));
  wall.AddComponent<BoxCollider2D>().set_size(Vector2(2, 2));
  GameObject& pill = GameObject::Create("pill");
  pill.transform().set_position(Vector3(0, 5, 0));
  pill.transform().set_eulerAngles(Vector3(0, 0, 90));  // lies along x
  // The size is width and height before the turn. Lying along x, the pill reaches from -2 to 2 and
  // from y = 4.5 to 5.5.
  pill.AddComponent<CapsuleCollider2D>().set_size(Vector2(1, 4));
  pill.set_layer(8);

  const RaycastHit2D hit = Physics2D::Raycast(Vector2::zero(), Vector2(3, 0));
  // The 2D query returns the hit itself, which converts to true when something was struck, instead
  // of filling an argument.
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "wall");
  EXPECT_TRUE(Near(hit.point, Vector2(4, 0)));
  EXPECT_TRUE(Near(hit.normal, Vector2(-1, 0)));
  // The direction has length 3, yet the distance is counted in world units up to the wall's face
  // at x = 4.
  EXPECT_FLOAT_EQ(hit.distance, 4.0f);
  EXPECT_FALSE(Physics2D::Raycast(Vector2::zero(), Vector2::right(), 3.9f));

  // Starting inside hits at once, against the ray.
  const RaycastHit2D inside = Physics2D::Raycast(Vector2(5, 0.5f), Vector2::up());
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.distance, 0.0f);
  EXPECT_TRUE(Near(inside.point, Vector2(5, 0.5f)));
  // No surface was crossed, so the normal is simply the reverse of the ray's direction.
  EXPECT_TRUE(Near(inside.normal, Vector2(0, -1)));

  // Just inside the rounded tip at x = 2, which the unturned pill, only 1 wide, would not reach.
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(1.9f, 5)), pill.GetComponent<Collider2D>());
  // The same point with layer 8 masked out finds nothing.
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(1.9f, 5), ~(1 << 8)), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0, 5.6f)), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(5.9f, -0.9f)), wall.GetComponent<Collider2D>());
  wall.SetActive(false);
  // The same point hit the wall a moment ago. Deactivating takes effect without a step in between.
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(5.9f, -0.9f)), nullptr);
}

}  // namespace
}  // namespace engine
