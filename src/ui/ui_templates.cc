/*
 * Connects asset names to the functions that build their objects. Templates go into the engine's
 * TemplateRegistry by name, and the built-in ones also get a TemplateAsset in Resources under
 * their path, which is where InstantiateBuiltIn looks them up. RegisterFrameTemplates must
 * therefore run before the first built-in object is requested. Features add their own screens
 * through RegisterUiScreen, which takes the name from the type table.
 */
#include "src/ui/ui_templates.h"

#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/engine/template_asset.h"
#include "platform/ui/rect_transform.h"
#include "src/ui/pop_common_big.h"
#include "src/ui/pop_cost.h"
#include "src/ui/pop_effect.h"
#include "src/ui/pop_item_detail.h"
#include "src/ui/pop_reward.h"
#include "src/ui/pop_text_info.h"
#include "src/ui/pop_text_popup.h"
#include "src/ui/pop_time.h"
#include "src/ui/popup_close_action.h"
#include "src/ui/popup_layer.h"
#include "src/ui/toast_layer.h"
#include "src/ui/ui_broadcast.h"
#include "src/ui/ui_root_popup.h"

namespace zarvo::vrell::Ui {

namespace {

using zarvo::vrell::Common::Ui_Type;

// The asset name is a view, so the characters must outlive the static tables; FrameBundleAssets
// passes the same views on to its callers.
struct FrameTemplate {
  std::string_view asset;
  UiTemplates::Build build;
};

// The frame's own screens and notices, shipped in the bundles.
const std::vector<FrameTemplate>& BundleTemplates() {
  static const std::vector<FrameTemplate> templates = {
      {"Ui_ToastLayerBack", &Common::ToastLayer::Build},
      {"UI_Cost_Popup_new", &Common::PopCost::Build},
      {"Pop_Big", &Common::PopCommonBig::Build},
      {"UI_EffectPopup", &Common::PopEffect::Build},
      {"Pop_Item_Detail", &Common::PopItemDetail::Build},
      {"UI_Reward_Popup_2", &Common::PopReward::Build},
      {"UI_Time_Popup", &Common::PopTime::Build},
      {"UI_Popup_CloseAction", &Common::PopupCloseAction::Build},
      {"UI_Quest_Aboutdomin_Popup", &::PopTextInfo::Build},
      {"UI_Quest_GetNotice_Popup", &::PopTextPopup::Build},
      {UIBroadcast::kAsset, &::UIBroadcast::Build},
  };
  return templates;
}

// Built into the application, so a box or a warning can show before any
// bundle is loaded.
const std::vector<FrameTemplate>& BuiltInTemplates() {
  static const std::vector<FrameTemplate> templates = {
      {UiRootPopup::popPath, &Popup::PopupLayer::Build},
      {"UI_Prefab/Ui_ToastLayerBack", &Common::ToastLayer::Build},
  };
  return templates;
}

// Screens are UI objects: their roots are rects, so they can fill their layer.
engine::ObjectTemplate ScreenTemplate(std::string_view asset, UiTemplates::Build build) {
  engine::ObjectTemplate screen(std::string(asset), std::move(build));
  // A factory rather than a shared object, so that each call yields a transform of its own.
  screen.transform = [] { return std::make_unique<engine::ui::RectTransform>(); };
  return screen;
}

}  // namespace

// A type outside the table or with an empty asset is refused before anything is registered:
// Ui_Store returns false, while Ui_Store_Trash registers under UI_Exchange_new.
bool UiTemplates::RegisterUiScreen(Ui_Type type, Build build) {
  const auto* info = zarvo::vrell::Common::FindUiTypeInfo(type);
  if (info == nullptr || info->asset.empty()) return false;
  engine::TemplateRegistry::Instance().Register(ScreenTemplate(info->asset, std::move(build)));
  return true;
}

void UiTemplates::RegisterFrameTemplates() {
  auto& registry = engine::TemplateRegistry::Instance();
  for (const FrameTemplate& entry : BundleTemplates()) registry.Register(ScreenTemplate(entry.asset, entry.build));
  for (const FrameTemplate& entry : BuiltInTemplates()) {
    const std::string path(entry.asset);
    registry.Register(ScreenTemplate(path, entry.build));
    // A repeated call finds the asset from the first one and keeps it, so only the registry entry
    // is written again.
    if (engine::Resources::Load<engine::TemplateAsset>(path) == nullptr) {
      engine::Resources::Register(path, std::make_shared<engine::TemplateAsset>(path));
    }
  }
}

// The list is derived from BundleTemplates on the first call, so a row added there appears here as
// well. Built-in templates are left out because no bundle ships them.
const std::vector<std::string_view>& UiTemplates::FrameBundleAssets() {
  static const std::vector<std::string_view> assets = [] {
    std::vector<std::string_view> names;
    for (const FrameTemplate& entry : BundleTemplates()) names.push_back(entry.asset);
    return names;
  }();
  return assets;
}

// The name is what follows the last slash: UI_Prefab/Ui_ToastLayerBack gives Ui_ToastLayerBack.
// For a path without a slash, rfind returns npos, adding 1 wraps to 0 and the whole path becomes
// the name.
engine::GameObject* UiTemplates::InstantiateBuiltIn(std::string_view path) {
  const auto asset = engine::Resources::Load<engine::TemplateAsset>(path);
  const engine::ObjectTemplate* objectTemplate = asset ? asset->objectTemplate() : nullptr;
  if (objectTemplate == nullptr) return nullptr;
  engine::GameObject& object = engine::Engine::Current().Instantiate(*objectTemplate);
  // Named after the template's last segment, so paths to it stay plain.
  object.set_name(std::string(path.substr(path.rfind('/') + 1)));
  return &object;
}

}  // namespace zarvo::vrell::Ui
