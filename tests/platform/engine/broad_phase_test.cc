// The broad phase changes how many colliders a query looks at, never what it
// finds: on random scenes that keep changing (moves, new parents, resized
// volumes, colliders switched off and destroyed), rays and trigger contacts
// come out the same with it and without it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/physics.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/rigidbody.h"

namespace engine {
namespace {

// A shape of one of the three kinds, somewhere in a 60-unit cube.
class Scene {
 public:
  // The seed is the only input to the random choices, so two scenes with the same seed and the
  // same calls go through the same changes. PlayContacts depends on this. The standard
  // distributions may draw other values under another library, so a seed names a scene only within
  // one build.
  explicit Scene(std::uint32_t seed) : random_(seed) {}

  void Populate(int count) {
    // The parents must exist before the first Add or Change, since both pick from this list and
    // Index cannot choose from an empty one.
    for (int i = 0; i < 4; ++i) {
      GameObject& parent = GameObject::Create("parent" + std::to_string(i));
      Place(parent.transform());
      parents_.push_back(&parent.transform());
    }
    for (int i = 0; i < count; ++i) Add(i);
  }

  // One round of changes of every kind the scene can see.
  void Change() {
    for (int i = 0; i < 12 && !objects_.empty(); ++i) {
      // Destroyed objects stay in the list as handles that test false. The list therefore never
      // shrinks, and a round may make fewer than twelve changes.
      const Handle<GameObject>& pick = objects_[Index(objects_.size())];
      if (!pick) continue;
      switch (Index(6)) {
        case 0:
          Place(pick->transform());
          break;
        case 1:
          pick->transform().SetParent(Index(2) == 0 ? nullptr : parents_[Index(parents_.size())]);
          break;
        case 2:
          // An object has one kind of shape, so at most one of these three lookups succeeds and
          // draws new sizes.
          if (auto* box = pick->GetComponent<BoxCollider>()) box->set_size(Vector3(Real(0.2f, 4), Real(0.2f, 4), Real(0.2f, 4)));
          if (auto* sphere = pick->GetComponent<SphereCollider>()) sphere->set_radius(Real(0.1f, 3));
          if (auto* capsule = pick->GetComponent<CapsuleCollider>()) capsule->set_height(Real(0.5f, 6));
          break;
        case 3:
          // A toggle, so an object switched off can return in a later round.
          pick->SetActive(!pick->activeSelf());
          break;
        case 4:
          Engine::Current().Destroy(*pick);
          break;
        default:
          pick->set_layer(8 + Index(4));
          break;
      }
    }
    // Moving a parent shifts its children without any call on them, so their colliders must be
    // found at new places although only an ancestor changed.
    Place(parents_[Index(parents_.size())]);
    // As the list keeps its dead entries, its size is the next unused number: after 400 objects
    // the new one is "c400". Names stay unique, which the contact log needs to tell objects apart.
    Add(static_cast<int>(objects_.size()));
  }

  Ray RandomRay() {
    // Rays may start outside the cube in which things are placed, but they aim at a point inside
    // it.
    const Vector3 origin(Real(-40, 40), Real(-40, 40), Real(-40, 40));
    const Vector3 toward(Real(-30, 30), Real(-30, 30), Real(-30, 30));
    return Ray(origin, toward - origin);
  }
  float Real(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
  // The distribution includes both ends, hence the minus one. A count of zero would wrap around to
  // a huge upper bound, so callers must pass at least one.
  std::size_t Index(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

 private:
  void Add(int i) {
    GameObject& object = GameObject::Create("c" + std::to_string(i));
    // Parented before being placed, so the random position is local to the parent and the object
    // can end up outside the 60-unit cube.
    if (Index(3) == 0) object.transform().SetParent(parents_[Index(parents_.size())], false);
    Place(object.transform());
    object.set_layer(8 + Index(4));
    switch (Index(3)) {
      case 0:
        object.AddComponent<BoxCollider>().set_size(Vector3(Real(0.2f, 4), Real(0.2f, 4), Real(0.2f, 4)));
        break;
      case 1:
        object.AddComponent<SphereCollider>().set_radius(Real(0.1f, 3));
        break;
      default: {
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.set_direction(static_cast<int>(Index(3)));
        capsule.set_height(Real(0.5f, 6));
        break;
      }
    }
    // Looks the shape up by its base type, whichever of the three cases added it.
    Collider* collider = object.GetComponent<Collider>();
    collider->set_isTrigger(Index(3) == 0);
    if (Index(5) == 0) object.AddComponent<Rigidbody>().set_isKinematic(true);
    objects_.emplace_back(&object);
  }

  void Place(Transform& t) {
    t.set_localPosition(Vector3(Real(-30, 30), Real(-30, 30), Real(-30, 30)));
    t.set_localRotation(Quaternion::Euler(Real(0, 360), Real(0, 360), Real(0, 360)));
    t.set_localScale(Vector3(Real(0.5f, 2), Real(0.5f, 2), Real(0.5f, 2)));
  }
  void Place(Transform* t) { Place(*t); }

  std::mt19937 random_;
  // Plain pointers are enough here because Change destroys only entries of objects_, never a
  // parent.
  std::vector<Transform*> parents_;
  std::vector<Handle<GameObject>> objects_;
};

void ExpectSameHits(const std::vector<RaycastHit>& with, const std::vector<RaycastHit>& without) {
  // Stops this helper when the counts differ, so the loop cannot index past the shorter list.
  ASSERT_EQ(with.size(), without.size());
  for (std::size_t i = 0; i < with.size(); ++i) {
    EXPECT_EQ(with[i].collider.get(), without[i].collider.get()) << i;
    // Compared exactly, without a tolerance: skipping colliders must not alter the arithmetic for
    // those that are hit.
    EXPECT_EQ(with[i].distance, without[i].distance) << i;
    EXPECT_EQ(with[i].point, without[i].point) << i;
    EXPECT_EQ(with[i].normal, without[i].normal) << i;
  }
}

TEST(BroadPhaseTest, RaysFindTheSameHitsInTheSameOrderAsTheWalkOverEveryCollider) {
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    Engine engine;
    Scene scene(seed);
    scene.Populate(400);
    int hits = 0;
    for (int round = 0; round < 25; ++round) {
      for (int r = 0; r < 40; ++r) {
        const Ray ray = scene.RandomRay();
        // The remainders of r mix the query options. Ray 0 has no limit, meets all layers and
        // ignores triggers; ray 1 has a finite reach, sees only layers 8 and 10 of the four in
        // use, and follows the global trigger setting.
        const float reach = r % 4 == 0 ? Mathf::Infinity : scene.Real(5, 80);
        const int mask = r % 3 == 0 ? Physics::AllLayers : 1 << 8 | 1 << 10;
        const auto triggers = r % 2 == 0 ? QueryTriggerInteraction::Ignore : QueryTriggerInteraction::UseGlobal;
        Physics::set_useBroadPhase(true);
        const auto all = Physics::RaycastAll(ray, reach, mask, triggers);
        RaycastHit nearest;
        const bool hit = Physics::Raycast(ray, nearest, reach, mask, triggers);
        Physics::set_useBroadPhase(false);
        const auto allWithout = Physics::RaycastAll(ray, reach, mask, triggers);
        RaycastHit nearestWithout;
        ASSERT_EQ(hit, Physics::Raycast(ray, nearestWithout, reach, mask, triggers)) << seed << " " << round;
        ExpectSameHits(all, allWithout);
        // A miss leaves nothing to compare, as the line above has already required both ways to
        // agree on it.
        if (hit) ExpectSameHits({nearest}, {nearestWithout});
        hits += static_cast<int>(all.size());
      }
      scene.Change();
    }
    // Two empty results also compare equal, so each seed's 1000 rays must find enough hits for the
    // comparison to mean something.
    EXPECT_GT(hits, 200) << "the rays met the scene";
  }
}

// Notes every trigger contact as "enter a b" or "exit a b" per step.
class ContactLog : public Component {
 public:
  // The log is borrowed and must outlive the component. PlayContacts declares it before the engine
  // for that reason.
  explicit ContactLog(std::vector<std::string>* log) : log_(log) {}
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

 private:
  void Note(const char* what, Collider& other) {
    log_->push_back(std::string(what) + " " + gameObject().name() + " " + other.gameObject().name());
  }
  std::vector<std::string>* log_;
};

// The same scene played twice, with and without the broad phase.
std::vector<std::string> PlayContacts(std::uint32_t seed, bool broad) {
  std::vector<std::string> log;
  Engine engine;
  Physics::set_useBroadPhase(broad);
  Scene scene(seed);
  scene.Populate(300);
  // Only the colliders of the first population get a log. Those added later by Change appear in it
  // just as the other side of a contact.
  for (Collider* collider : engine.FindObjectsOfType<Collider>()) {
    collider->gameObject().AddComponent<ContactLog>(&log);
  }
  for (int step = 0; step < 30; ++step) {
    scene.Change();
    engine.Tick(0.02f);
    // The marker ties contacts to their step, so one that begins a step late makes the logs differ
    // even if its text is the same.
    log.push_back("step");
  }
  return log;
}

TEST(BroadPhaseTest, TriggerContactsBeginAndEndAsWithoutIt) {
  for (std::uint32_t seed = 7; seed <= 9; ++seed) {
    const auto with = PlayContacts(seed, true);
    const auto without = PlayContacts(seed, false);
    // Thirty entries are step markers, so passing 100 takes at least 71 contact notes.
    EXPECT_GT(with.size(), 100u) << "contacts happened";
    EXPECT_EQ(with, without) << seed;
  }
}

}  // namespace
}  // namespace engine
