/*
 * Checks how the pool creates, hands out, takes back and destroys game objects, one pool per class
 * and key. The fixture registers RecordedFactory under Recorded's type name, so
 * GetObject<Recorded> builds its objects through that factory, and each Recorded logs the calls
 * the pool makes on it. The tests then read three things: the order of the logged calls, the index
 * given to each object, and whether two requests got the same object. The last two tests turn to
 * what cannot be made: missing templates and classes without a factory.
 */
#include "src/data/data_pool_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "src/data/common_obj_factory.h"
#include "src/data/factory_mgr.h"
#include "src/world/base_object_pool.h"
#include "tests/world/pooled_world_fixture.h"

namespace {

using zarvo::vrell::Data::CommonObjFactory;
using zarvo::vrell::Data::DataPoolMgr;
using zarvo::vrell::Data::FactoryMgr;
using zarvo::vrell::Data::IFactoryBase;
using zarvo::vrell::World::ActorForm;
using zarvo::vrell::World::StaticForm;

// A pooled object that writes down the pool's calls.
class Recorded : public zarvo::vrell::World::BaseObjectPool {
 public:
  static constexpr const char* kTypeName = "test.Recorded";
  // The base Init still runs here, while the other overrides only log and replace the base
  // behaviour.
  void Init() override {
    BaseObjectPool::Init();
    calls.push_back("Init");
  }
  void ReturnPool() override { calls.push_back("ReturnPool"); }
  void ReSetPool() override { calls.push_back("ReSetPool"); }
  void ClearPool() override { calls.push_back("ClearPool"); }
  // The log is copied out because the object itself is gone by the time a test can look.
  void Destroy() override { last_words = calls; }
  std::vector<std::string> calls;
  static inline std::vector<std::string> last_words;  // the calls of the last one destroyed
};

// Makes a Recorded for any name but "missing".
class RecordedFactory : public IFactoryBase {
 public:
  // The registry stores the address of this function, not of the factory, so the static is built
  // on the first call.
  static IFactoryBase& Instance() {
    static RecordedFactory factory;
    return factory;
  }
  engine::GameObject* CreateObj(std::string_view, const std::string& name) override {
    // Null plays the part of a template that does not exist; GetObject must pass it on instead of
    // pooling it.
    if (name == "missing") return nullptr;
    engine::GameObject& object = engine::GameObject::Create(name);
    object.AddComponent<Recorded>();
    return &object;
  }
};

// A specialised static form: a class of its own, with no factory.
class SpecialStaticForm : public StaticForm {
 public:
  static constexpr const char* kTypeName = "test.SpecialStaticForm";
};

class DataPoolMgrTest : public world_test::PooledWorldTest {
 protected:
  // Assigning by key makes it harmless that every test registers the factory again.
  DataPoolMgrTest() { FactoryMgr::Instance().dicFactory[Recorded::kTypeName] = &RecordedFactory::Instance; }

  DataPoolMgr& pools = DataPoolMgr::Instance();
};

// The index is counted per key from zero, so the two objects of "a" get 0 and 1.
TEST_F(DataPoolMgrTest, ANewObjectIsInitialisedThenResetThenCountedAndKeyed) {
  Recorded* first = pools.GetObject<Recorded>("a");
  Recorded* second = pools.GetObject<Recorded>("a");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->calls, (std::vector<std::string>{"Init", "ReSetPool"}));
  EXPECT_EQ(first->GetCount(), 0);
  EXPECT_EQ(second->GetCount(), 1);
  EXPECT_EQ(second->GetId(), "a");
}

// Last in, first out, per class and key; each hand-out resets the object.
TEST_F(DataPoolMgrTest, ReturnedObjectsComeBackLastReturnedFirstAndKeysArePoolsOfTheirOwn) {
  Recorded* zero = pools.GetObject<Recorded>("a");
  Recorded* one = pools.GetObject<Recorded>("a");
  Recorded* other_key = pools.GetObject<Recorded>("b");
  pools.ReturnObj(*one);
  pools.ReturnObj(*zero);
  EXPECT_EQ(zero->calls.back(), "ReturnPool");

  // Freeing two objects of "a" does not help here: the one object of "b" is still out, so a new
  // one has to be made.
  EXPECT_NE(pools.GetObject<Recorded>("b"), other_key) << "the other key has nothing free";
  EXPECT_EQ(pools.GetObject<Recorded>("a"), zero);
  EXPECT_EQ(zero->calls.back(), "ReSetPool");
  EXPECT_EQ(pools.GetObject<Recorded>("a"), one);
  // Both earlier objects are out again, so a third is made. Its index follows the number made so
  // far (0, 1, then 2), not the number free.
  EXPECT_EQ(pools.GetObject<Recorded>("a")->GetCount(), 2);
}

// Two takers never share one object, however often it comes back.
TEST_F(DataPoolMgrTest, ASecondReturnOfAFreeObjectIsIgnored) {
  Recorded* object = pools.GetObject<Recorded>("a");
  pools.ReturnObj(*object);
  const std::size_t calls = object->calls.size();
  pools.ReturnObj(*object);
  EXPECT_EQ(object->calls.size(), calls) << "no second ReturnPool";
  Recorded* first = pools.GetObject<Recorded>("a");
  Recorded* second = pools.GetObject<Recorded>("a");
  EXPECT_EQ(first, object);
  // Had the second return been queued too, both requests would have received the same object.
  EXPECT_NE(second, object);
}

TEST_F(DataPoolMgrTest, AnObjectWhoseKeyHasNoPoolIsLeftAlone) {
  Recorded* object = pools.GetObject<Recorded>("a");
  // Changing the id after the hand-out makes the pool lookup in ReturnObj fail.
  object->SetId("never pooled");
  pools.ReturnObj(*object);
  EXPECT_EQ(object->calls.back(), "ReSetPool");
  EXPECT_NE(pools.GetObject<Recorded>("a"), object);
}

TEST_F(DataPoolMgrTest, ClearingReturnsClearsAndDestroysEveryObjectAndStartsAgainAtIndexZero) {
  // Handles turn false once their object is destroyed; raw pointers would dangle after ClearData.
  engine::Handle<Recorded> object = pools.GetObject<Recorded>("a");
  engine::Handle<Recorded> returned = pools.GetObject<Recorded>("a");
  pools.ReturnObj(*returned);
  // The log is static and survives from object to object and test to test, so it is emptied first.
  Recorded::last_words.clear();
  pools.ClearData();

  EXPECT_FALSE(object) << "destroyed";
  EXPECT_FALSE(returned) << "destroyed";
  // Each destroyed object overwrites last_words, so this is the log of the last one. Its two
  // ReturnPool entries show it is the object returned by hand: one from ReturnObj, one from
  // ClearData. The object still out would have just one.
  EXPECT_EQ(Recorded::last_words, (std::vector<std::string>{"Init", "ReSetPool", "ReturnPool", "ReturnPool", "ClearPool"}))
      << "a free object is returned again before it is cleared";
  EXPECT_TRUE(pools.obj_pool.empty());
  Recorded* fresh = pools.GetObject<Recorded>("a");
  EXPECT_EQ(fresh->GetCount(), 0);
  EXPECT_EQ(fresh->calls, (std::vector<std::string>{"Init", "ReSetPool"}));
}

TEST_F(DataPoolMgrTest, WithoutATemplateOrWithASpecialisedClassThePoolHandsOutNothing) {
  EXPECT_EQ(pools.GetObject<Recorded>("missing"), nullptr);
  EXPECT_EQ(pools.GetObject<ActorForm>("Character_9"), nullptr);
  EXPECT_EQ(pools.GetObject<SpecialStaticForm>("Item_500"), nullptr);
  // The same key works with the plain class, so the null above comes from the specialised class
  // and not from the key.
  EXPECT_NE(pools.GetObject<StaticForm>("Item_500"), nullptr);
}

TEST_F(DataPoolMgrTest, TheCommonFactoryMakesTheFiveWorldClassesFromTheirTemplatesOnly) {
  CommonObjFactory& factory = CommonObjFactory::Instance();
  engine::GameObject* avatar = factory.CreateObj(CommonObjFactory::kActorForm, "Character_1");
  ASSERT_NE(avatar, nullptr);
  EXPECT_NE(avatar->GetComponent<ActorForm>(), nullptr);
  // Each failing call changes one thing from a working request: here the class is unknown and the
  // template good, below the class is good and the template unknown.
  EXPECT_EQ(factory.CreateObj("zarvo.vrell.World.Unknown", "Character_1"), nullptr);
  EXPECT_EQ(factory.CreateObj(CommonObjFactory::kStaticForm, "no such template"), nullptr);
}

}  // namespace
