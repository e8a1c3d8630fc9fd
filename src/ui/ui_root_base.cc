/*
 * Keeps one screen per type, makes it from its asset on first use and places it again on later
 * ones. A derived root first fills the asset table in SetInit; its MakeUi then tries Reuse and
 * falls back to Create, and both call the virtual AddLayer, so a root's own placement rules apply
 * to new and cached screens alike. Placing a screen records its type in the open-order list, and a
 * close callback registered at creation takes it out again.
 */
#include "src/ui/ui_root_base.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"
#include "src/core/game_resource_manager.h"

namespace zarvo::vrell::Ui {

namespace {

using zarvo::vrell::Common::UiTypeInfo;

std::string Describe(Ui_Type type, const std::string& asset, const char* what) {
  return std::string(zarvo::vrell::Common::ToString(type)) + " (\"" + asset + "\"): " + what;
}

}  // namespace

void UiRootBase::SetInit() {
  // The types kept by UiSaveKeep are not cleared here, so they can still be fetched after a new
  // set-up.
  _dicUis.clear();
  _dicUiPaths.clear();
  saveOpenUi_.clear();
}

void UiRootBase::SetAssets(bool (*serves)(const UiTypeInfo&)) {
  for (const UiTypeInfo& info : zarvo::vrell::Common::UiTypeTable()) {
    // If a type has two matching rows, emplace keeps the first.
    if (serves(info)) _dicUiPaths.emplace(info.type, std::string(info.asset));
  }
}

bool UiRootBase::IsOpenUi() const {
  return std::any_of(_dicUis.begin(), _dicUis.end(),
                     [](const auto& entry) { return entry.second && entry.second->gameObject().activeSelf(); });
}

bool UiRootBase::IsOpenUi(Ui_Type type) const {
  const UiBase* ui = GetUi(type);
  return ui != nullptr && ui->gameObject().activeSelf();
}

void UiRootBase::CloseAllUi() {
  // The types are gathered before the first close, because closing runs callbacks that may open or
  // make screens and so change the cache during the walk.
  std::vector<Ui_Type> open;
  for (const auto& [type, ui] : _dicUis) {
    if (ui && ui->gameObject().activeSelf()) open.push_back(type);
  }
  for (Ui_Type type : open) CloseUi(type);
}

void UiRootBase::UiReOpen(Ui_Type type) {
  // A type that was never made, or whose object was destroyed, is skipped; nothing is created for
  // it.
  if (UiBase* ui = GetUi(type)) MakeUi(type, ui->trParent());
}

void UiRootBase::ResetUi() {
  for (const auto& [type, ui] : _dicUis) {
    if (!ui || !ui->gameObject().activeSelf()) continue;
    ui->ResetUi();
    // Hidden directly and not through CloseLayer, which is the path CloseUi takes.
    ui->gameObject().SetActive(false);
  }
}

void UiRootBase::AddLayer(UiBase& ui, engine::Transform* parent, Ui_Type type) {
  engine::GameObject& object = ui.gameObject();
  object.SetActive(true);
  ui.SetParent(parent);
  object.transform().SetAsLastSibling();
  // Position and scale are local to the parent, so they are set after the screen has been moved
  // under it.
  object.transform().set_localPosition(engine::Vector3::zero());
  object.transform().set_localScale(engine::Vector3::one());
  ui.set_uiType(type);
  SaveUi(type);
}

void UiRootBase::CloseUi(Ui_Type type) {
  if (UiBase* ui = GetUi(type)) ui->CloseLayer();
}

void UiRootBase::UiGetKeep(std::vector<Ui_Type>& out) {
  out.insert(out.end(), _keepUiTypes.begin(), _keepUiTypes.end());
  _keepUiTypes.clear();
}

void UiRootBase::DestroyObject() {
  for (const auto& [type, ui] : _dicUis) {
    if (!ui) continue;
    ui->ClearUi();
    engine::Engine::Current().Destroy(ui->gameObject());
  }
  // From here GetUi finds nothing, so the next MakeUi creates the screen afresh; the asset table
  // stays filled for that.
  _dicUis.clear();
}

UiBase* UiRootBase::GetUi(Ui_Type type) const {
  for (const auto& [cached, ui] : _dicUis) {
    // The handle of a destroyed screen gives null, which callers treat the same as a type never
    // made.
    if (cached == type) return ui.get();
  }
  return nullptr;
}

UiBase* UiRootBase::Create(Ui_Type type, engine::Transform* parent) {
  const auto path = _dicUiPaths.find(type);
  if (path == _dicUiPaths.end()) {
    lastError_ = std::string(zarvo::vrell::Common::ToString(type)) + ": no screen asset of this type in this root";
    return nullptr;
  }
  const std::string& asset = path->second;
  engine::GameObject* object = Util::GameResourceManager::Instance().CreateObject(asset);
  if (object == nullptr) {
    // A failed creation is told apart by the template registry: with no template under this name
    // the feature is absent, otherwise the bundle is what is lacking.
    lastError_ = Describe(type, asset,
                          engine::TemplateRegistry::Instance().Find(asset) == nullptr
                              ? "no screen is registered for this asset; its feature is not built in"
                              : "no loaded bundle holds this asset");
    return nullptr;
  }
  UiBase* ui = object->GetComponent<UiBase>();
  if (ui == nullptr) {
    engine::Engine::Current().DestroyImmediate(*object);
    lastError_ = Describe(type, asset, "the asset's object carries no screen");
    return nullptr;
  }
  lastError_.clear();
  // Closing the screen drops every entry of its type from the open-order list.
  ui->uiCallBackClose().Add([root = engine::Handle<UiRootBase>(this), type] {
    // Added once per made screen, since Reuse does not register it again. If a type was placed
    // three times, one close removes all three entries.
    if (!root) return;
    auto& list = root->saveOpenUi_;
    std::erase(list, type);
  });
  AddLayer(*ui, parent, type);
  // SetInit runs on a screen that is already active and under its parent, but not yet in the
  // cache, so GetUi does not return it during this call.
  ui->SetInit();
  // Dropping the old entry keeps a type from appearing twice, where GetUi would stop at the dead
  // one; the new screen goes to the end of the cache order.
  std::erase_if(_dicUis, [type](const auto& entry) { return entry.first == type; });  // a destroyed one
  _dicUis.emplace_back(type, ui);
  return ui;
}

UiBase* UiRootBase::Reuse(Ui_Type type, engine::Transform* parent) {
  UiBase* ui = GetUi(type);
  if (ui == nullptr) return nullptr;
  // A reused screen counts as a success, so the reason of an earlier failure must not linger.
  lastError_.clear();
  AddLayer(*ui, parent, type);
  return ui;
}

void UiRootUi::SetInit() {
  UiRootBase::SetInit();
  SetAssets([](const zarvo::vrell::Common::UiTypeInfo& info) { return info.screenRoot; });
}

UiBase* UiRootUi::MakeUi(Ui_Type type, engine::Transform* parent) {
  if (UiBase* ui = Reuse(type, parent)) {
    ui->SetInitData();
    ui->ResetUi();
    return ui;
  }
  return Create(type, parent);
}

void UiRootUi::AddLayer(UiBase& ui, engine::Transform* parent, Ui_Type type) {
  UiRootBase::AddLayer(ui, parent, type);
  if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&ui.transform())) {
    // The screen fills its layer, which fills the screen: a box's back takes
    // every touch around the box, and controls anchored to the root's edges
    // stand at the screen's edges.
    rect->set_anchorMin(engine::Vector2::zero());
    rect->set_anchorMax(engine::Vector2::one());
    // Offsets are measured from the anchors, so with anchors at 0 and 1 zero offsets give the
    // layer's exact size: a 1000 by 500 layer yields a 1000 by 500 screen.
    rect->set_offsetMin(engine::Vector2::zero());
    rect->set_offsetMax(engine::Vector2::zero());
  }
}

}  // namespace zarvo::vrell::Ui
