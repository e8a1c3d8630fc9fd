#include <string>
#include <vector>

#include "src/ui/ui_root.h"
#include "src/world/game_hud.h"
#include "src/world/ui_youtube_count.h"
#include "tests/app/screen_reach.h"

namespace zarvo::vrell::testing {

namespace {

using Common::Ui_Type;
using From = ScreenCase::From;

engine::GameObject* Shown(engine::GameObject* object) {
  return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

// The HUD with its chat lines and quest rows filled, as a busy world shows it.
Ui::Game_Hud* FilledHud(ScreenReachTest& test) {
  Ui::Game_Hud* hud = Ui::Game_Hud::inst.get();
  if (hud == nullptr || !hud->gameObject().activeInHierarchy()) return nullptr;
  // The greeting the world opens with stands over the HUD until its close is tapped.
  constexpr const char* kGreetingClose = "uiParentPopup/Pop_Slider/btn_Close";
  if (Shown(engine::GameObject::Find(kGreetingClose)) != nullptr && !test.Tap(kGreetingClose)) return nullptr;
  test.RunFor(2);
  for (int i = 0; i < 12; ++i) hud->SendChatMessage({100 + i, "Player" + std::to_string(i), "hello " + std::to_string(i)});
  for (int row = 0; row < Ui::Game_Hud::kHUDQuestRows; ++row) {
    Shared::quest_spec quest;
    quest.quest_id = 9000 + row;
    quest.quest_title = "Popup_Common_Title";
    quest.quest_count = 5;
    Shared::QuestMan_Data qman;
    qman.qman_no = static_cast<std::uint8_t>(200 + row);
    hud->SetHUDQuest(quest, qman);
  }
  test.RunFor(2);
  return hud;
}

// Presses one of the HUD's own buttons as a finger would, to open a part of
// it; returns `shown`, the part then on top of the HUD, or the HUD itself.
engine::GameObject* HudWith(ScreenReachTest& test, const char* button, const char* shown = nullptr) {
  Ui::Game_Hud* hud = FilledHud(test);
  if (hud == nullptr) return nullptr;
  const engine::Transform& root = hud->gameObject().transform();
  engine::Transform* control = root.Find(button);
  if (control == nullptr || !test.Tap(control->gameObject())) return nullptr;
  test.RunFor(2);
  if (shown == nullptr) return &hud->gameObject();
  engine::Transform* part = root.Find(shown);
  return part != nullptr ? Shown(&part->gameObject()) : nullptr;
}

}  // namespace

std::vector<ScreenCase> WorldScreenCases() {
  return {
      {"World_Hud", {Ui_Type::Ui_MainHud}, From::World, false,
       [](ScreenReachTest& test) -> engine::GameObject* {
         Ui::Game_Hud* hud = FilledHud(test);
         return hud != nullptr ? &hud->gameObject() : nullptr;
       }},
      {"World_HudFaces", {Ui_Type::Ui_MainHud}, From::World, false,
       [](ScreenReachTest& test) { return HudWith(test, "btn_OnOffEmotion"); }},
      {"World_HudAnimations", {Ui_Type::Ui_MainHud}, From::World, false,
       [](ScreenReachTest& test) { return HudWith(test, "btn_OnOffAnimation"); }},
      // The purses and the full map cover the HUD while shown: they are
      // checked alone.
      {"World_HudGoods", {Ui_Type::Ui_MainHud}, From::World, false,
       [](ScreenReachTest& test) { return HudWith(test, "_img_GoodsButton", "_obj_GoodsPopup"); }},
      {"World_HudFullMap", {Ui_Type::Ui_MainHud}, From::World, false,
       [](ScreenReachTest& test) { return HudWith(test, "obj_MiniMapFrame/_btnMiniMap", "_objFullMap"); }},
      {"World_PhotoMode", {Ui_Type::UI_PhotoMode}, From::World, false,
       [](ScreenReachTest& test) -> engine::GameObject* {
         Ui::Game_Hud* hud = Ui::Game_Hud::inst.get();
         engine::GameObject* button = hud ? Shown(&hud->gameObject())
                                          : nullptr;
         engine::Transform* photo = button ? button->transform().Find("btn_PhotoMode") : nullptr;
         if (photo == nullptr || !test.Tap(photo->gameObject())) return nullptr;
         test.RunFor(2);
         Ui::UiBase* screen = Ui::UiRoot::inst->UiGet(Ui_Type::UI_PhotoMode);
         return screen != nullptr ? Shown(&screen->gameObject()) : nullptr;
       }},
      {"World_YoutubeCount", {Ui_Type::Ui_YoutubeCount}, From::World, false,
       [](ScreenReachTest&) -> engine::GameObject* {
         auto* count = Ui::UiRoot::inst->GetOpenUi<Ui::UIYoutubeCount>(Ui_Type::Ui_YoutubeCount);
         if (count == nullptr) return nullptr;
         count->SetGiude(nullptr);
         return Shown(&count->gameObject());
       }},
  };
}

}  // namespace zarvo::vrell::testing
