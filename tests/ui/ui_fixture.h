#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/engine.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/singleton.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_templates.h"
#include "tests/ui/tap.h"

namespace zarvo::vrell::testing {

// A scene with the UI root set up, the frame's templates registered and a
// content bundle holding them (plus any extra assets a test names), fresh
// plain singletons, and a player's pointer.
class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(std::vector<std::string> extraAssets = {}) {
    Ui::UiTemplates::RegisterFrameTemplates();
    engine::GameObject& common = engine::GameObject::Create("objStateCommon");
    engine::GameObject::Create("PopupRoom", &common.transform());
    system::HierarchyMgr::Instance().objStateCommon = &common;
    LoadBundle(std::move(extraAssets));
    root = &Ui::UiRoot::Build();
    root->SetInitUi();
  }

  ~UiTest() override {
    engine::AssetBundle::UnloadAllAssetBundles(true);
    Util::SingletonRegistry::ReleaseAll();
  }

  // The bundle of the frame's templates and the extra ones.
  static void LoadBundle(std::vector<std::string> extraAssets) {
    for (std::string_view asset : Ui::UiTemplates::FrameBundleAssets()) extraAssets.emplace_back(asset);
    LoadBundleNamed("ui_test", extraAssets);
  }
  // A bundle of object templates.
  static void LoadBundleNamed(const std::string& name, const std::vector<std::string>& templates) {
    engine::AssetBundleWriter writer(name);
    for (const std::string& asset : templates) writer.Add(engine::TemplateAsset(asset));
    ASSERT_TRUE(engine::AssetBundle::LoadFromMemory(writer.Finish()));
  }

  static void SetText(const std::string& key, const std::string& text) {
    zarvo::vrell::Common::LocalizationMgr::Instance().SetText({key, text, {}});
  }
  static void SetErrorText(const std::string& key, const std::string& text) {
    zarvo::vrell::Common::LocalizationMgr::Instance().SetErrorText({key, text, {}});
  }

  // The text of the label at path, or a note that there is none.
  static std::string TextAt(std::string_view path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    if (object == nullptr) return "<no object " + std::string(path) + ">";
    auto* text = object->GetComponent<engine::ui::Text>();
    return text ? text->text() : "<no text at " + std::string(path) + ">";
  }
  static bool Shown(std::string_view path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->activeInHierarchy();
  }
  static bool Click(std::string_view path) { return engine::ui::EventSystem::current().Click(path); }
  // A finger's tap at the control's visible centre, through the touch screen;
  // a touch that would not reach the control fails the test with what took it.
  static bool Tap(std::string_view path) { return TapControl(path); }
  static bool Tap(engine::GameObject& control) { return TapControl(control); }
  // A tap where the object is on the screen: whatever is drawn on top there
  // takes it.
  static void TapOn(engine::GameObject& object) {
    auto& rect = static_cast<engine::ui::RectTransform&>(object.transform());
    const auto corners = rect.GetWorldCorners();
    engine::ui::EventSystem::current().Click(engine::Vector2((corners[0] + corners[2]) * 0.5f));
  }
  // Runs frames of 0.02 s for the given time.
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine.Tick(0.02f);
  }

  engine::Engine engine;
  Ui::UiRoot* root = nullptr;
};

}  // namespace zarvo::vrell::testing
