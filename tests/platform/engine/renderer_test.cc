/*
 * Checks that materials store properties by name, that renderers share a material until one asks
 * for its own copy, and that particle systems advance with engine time. Both fixtures hold an
 * Engine and reach game objects and components by reference, without owning them. The renderer
 * tests compare pointers to tell a copy from the shared original. The particle tests move time by
 * ticking the engine in steps of 0.1 s, then read the play state and the system's clock.
 */
#include "platform/engine/renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/material.h"
#include "platform/engine/particle_system.h"

namespace engine {
namespace {

TEST(MaterialTest, PropertiesReadBackAndUnsetOnesAreZero) {
  Material material("M_Water", "Custom/Water");
  material.SetColor("_WaterColor", Color(0, 0.54f, 0.9f, 1));
  material.SetFloat("_Exposure", 0.5f);
  material.SetInt("_Mode", 3);
  auto texture = std::make_shared<Texture2D>("tex", 4, 4);
  material.set_mainTexture(texture);
  material.set_mainTextureOffset({0, 0.25f});

  EXPECT_EQ(material.GetColor("_WaterColor"), Color(0, 0.54f, 0.9f, 1));
  EXPECT_FLOAT_EQ(material.GetFloat("_Exposure"), 0.5f);
  EXPECT_EQ(material.GetInt("_Mode"), 3);
  EXPECT_EQ(material.GetTexture("_MainTex"), texture);
  EXPECT_EQ(material.mainTextureOffset(), Vector2(0, 0.25f));
  EXPECT_EQ(material.mainTextureScale(), Vector2::one());
  // Colours and vectors share one store, as in the engine.
  EXPECT_EQ(material.GetVector("_WaterColor"), Vector4(0, 0.54f, 0.9f, 1));
  // The colour accessor writes the "_Color" property, just as the main texture set above is read
  // back as "_MainTex".
  material.set_color(Color::red());
  EXPECT_EQ(material.GetColor("_Color"), Color::red());

  EXPECT_TRUE(material.HasProperty("_Exposure"));
  EXPECT_TRUE(material.HasProperty("_MainTex"));
  EXPECT_FALSE(material.HasProperty("_Speed"));
  EXPECT_FLOAT_EQ(material.GetFloat("_Speed"), 0.0f);
  // Missing properties read as zero rather than failing: a colour comes back with all channels
  // zero, a texture as null.
  EXPECT_EQ(material.GetColor("_Other"), Color::clear());
  EXPECT_EQ(material.GetTexture("_DetailAlbedoMap"), nullptr);
  EXPECT_EQ(material.renderQueue(), 2000);
  material.set_renderQueue(3000);
  EXPECT_EQ(material.renderQueue(), 3000);
}

class RendererTest : public ::testing::Test {
 protected:
  RendererTest() {
    shared->set_color(Color::white());
    first.set_sharedMaterial(shared);
    second.set_sharedMaterial(shared);
  }

  // Members are initialised in declaration order, so the engine exists before GameObject::Create
  // runs, and shared is ready when the constructor body assigns it.
  Engine engine;
  std::shared_ptr<Material> shared = std::make_shared<Material>("M_Grid");
  MeshRenderer& first = GameObject::Create("a").AddComponent<MeshRenderer>();
  MeshRenderer& second = GameObject::Create("b").AddComponent<MeshRenderer>();
};

TEST_F(RendererTest, MaterialGivesThisRendererItsOwnCopy) {
  auto own = first.material();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name(), "M_Grid (Instance)");
  own->set_color(Color::blue());

  EXPECT_EQ(shared->color(), Color::white());
  EXPECT_EQ(second.sharedMaterial()->color(), Color::white());
  // The copy takes the shared material's place in this renderer, so sharedMaterial() now returns
  // it too, while the second renderer still points at the original.
  EXPECT_EQ(first.sharedMaterial(), own);
  EXPECT_EQ(first.material(), own) << "the copy is made once";
}

TEST_F(RendererTest, SharedMaterialChangesReachEveryUser) {
  first.sharedMaterial()->SetFloat("_Speed", 2.0f);
  EXPECT_FLOAT_EQ(second.sharedMaterial()->GetFloat("_Speed"), 2.0f);
}

TEST_F(RendererTest, AssigningAMaterialAgainMakesAFreshCopyNextTime) {
  // Holding the first copy keeps it alive, so a later copy cannot reuse its address and the
  // pointer comparison below means something.
  auto before = first.material();
  first.set_sharedMaterial(shared);
  auto after = first.material();
  EXPECT_NE(after, before);
  EXPECT_NE(after, shared);
}

TEST_F(RendererTest, MaterialsCopiesEverySlotAndAnEmptyRendererHasNone) {
  auto frame = std::make_shared<Material>("M_Bezel_3");
  // Replaces the fixture's single slot with two; the copies come back in slot order.
  first.set_materials({frame, shared});
  auto own = first.materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0]->name(), "M_Bezel_3 (Instance)");
  EXPECT_EQ(own[1]->name(), "M_Grid (Instance)");

  auto& empty = GameObject::Create("c").AddComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(empty.material(), nullptr);
  EXPECT_TRUE(empty.materials().empty());
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem& Make(GameObject& object, float duration, bool loop) {
    auto& system = object.AddComponent<ParticleSystem>();
    system.main().duration = duration;
    system.main().loop = loop;
    return system;
  }
  void Run(float seconds) {
    // The bound sits 1e-4 below the requested time so that rounding in the summed float cannot add
    // a tick: Run(0.9f) gives nine ticks and Run(0.2f) two.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine.Tick(0.1f);
  }

  Engine engine;
};

TEST_F(ParticleSystemTest, OnceSystemStopsAfterItsDurationAndLoopingOneGoesOn) {
  auto& once = Make(GameObject::Create("once"), 1.0f, false);
  auto& looping = Make(GameObject::Create("loop"), 1.0f, true);
  once.Play();
  looping.Play();
  Run(0.9f);
  EXPECT_TRUE(once.isPlaying());
  Run(0.2f);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(once.isStopped());
  Run(3.0f);
  EXPECT_TRUE(looping.isPlaying());
  // 9 + 2 + 30 ticks make 4.1 s, and four full loops of 1 s wrap away to leave 0.1.
  EXPECT_NEAR(looping.time(), 0.1f, 1e-3f);
}

TEST_F(ParticleSystemTest, SimulationSpeedAndTimeScaleShortenTheRun) {
  auto& system = Make(GameObject::Create("fx"), 1.0f, false);
  system.main().simulationSpeed = 2.0f;
  system.Play();
  Run(0.4f);
  EXPECT_TRUE(system.isPlaying());
  // Four ticks of 0.1 s at double speed give 0.8 s of the 1 s duration.
  EXPECT_NEAR(system.time(), 0.8f, 1e-4f);
  engine.set_timeScale(0.0f);
  // With a time scale of zero these ten ticks add nothing, so the system is still playing at 0.8.
  Run(1.0f);
  EXPECT_TRUE(system.isPlaying());
  engine.set_timeScale(1.0f);
  // Two more ticks add 0.4 s and carry the clock past 1 s.
  Run(0.2f);
  EXPECT_TRUE(system.isStopped());
}

TEST_F(ParticleSystemTest, PauseHoldsAndPlayResumes) {
  auto& system = Make(GameObject::Create("fx"), 1.0f, false);
  system.Play();
  Run(0.5f);
  system.Pause();
  Run(1.0f);
  EXPECT_TRUE(system.isPaused());
  system.Play();
  // The second spent paused is not counted, so playing resumes from 0.5; the 0.6 s that follow
  // then pass the end.
  EXPECT_NEAR(system.time(), 0.5f, 1e-4f);
  Run(0.6f);
  EXPECT_TRUE(system.isStopped());
}

TEST_F(ParticleSystemTest, PlaysOnActivationStopsOnDeactivationAndDrivesChildren) {
  // As an object template builds it: inactive while the parts are added.
  GameObject& root = GameObject::Create("fx");
  root.SetActive(false);
  auto& parent = Make(root, 2.0f, false);
  auto& child = Make(GameObject::Create("sparks", &root.transform()), 2.0f, false);
  // Keeps the child silent on activation, which shows that activating the root starts the parent
  // without starting its children.
  child.main().playOnAwake = false;
  root.SetActive(true);
  EXPECT_TRUE(parent.isPlaying());
  EXPECT_TRUE(child.isStopped());

  parent.Stop();
  parent.Play();
  EXPECT_TRUE(child.isPlaying());
  // Passing false limits the call to the parent, so the child keeps playing through the Stop
  // below.
  parent.Play(false);
  parent.Stop(false);
  EXPECT_TRUE(child.isPlaying());

  root.SetActive(false);
  EXPECT_TRUE(parent.isStopped());
  EXPECT_TRUE(child.isStopped());
}

}  // namespace
}  // namespace engine
