// The world's screens as a player opens them: the HUD with its chat lines
// and quests, its chat at its large size and under its flood block, its
// faces, animations, purses and full map, the target icon over a building,
// a stranger's nameplate with its friend button, the photo mode and the
// video count.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_road.h"
#include "devserver/dev_server.h"
#include "devserver/dev_tables.h"
#include "platform/ui/input_field.h"
#include "src/core/hierarchy_mgr.h"
#include "src/ui/ui_root.h"
#include "src/webview/canvas_web_view.h"
#include "src/webview/web_view_ui_mgr.h"
#include "src/world/actor_form.h"
#include "src/world/actor_form_ui.h"
#include "src/world/coll_form_type.h"
#include "src/world/game_hud.h"
#include "src/world/game_hud_chat_layer.h"
#include "src/world/ui_youtube_count.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_templates.h"
#include "tests/app/screen_reach.h"
#include "tests/app/wire_player.h"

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

// The chat's size button tapped until the chat stands at its large size.
engine::GameObject* LargeChat(ScreenReachTest& test) {
  Ui::Game_Hud* hud = FilledHud(test);
  if (hud == nullptr) return nullptr;
  Ui::Game_Hud_ChatLayer& chat = *hud->_chatLayer;
  for (int tap = 0; tap < 2 && chat._chat_Size != Ui::Chat_Size::Chat_Size_Large; ++tap) {
    if (!test.Tap(chat._btnUp->gameObject())) return nullptr;
  }
  test.RunFor(2);
  return chat._chat_Size == Ui::Chat_Size::Chat_Size_Large ? &hud->gameObject() : nullptr;
}

// One message more than the flood limit lets through, typed and sent one
// after another: the cover lies over the input.
engine::GameObject* FloodBlockedChat(ScreenReachTest& test) {
  Ui::Game_Hud* hud = FilledHud(test);
  if (hud == nullptr) return nullptr;
  Ui::Game_Hud_ChatLayer& chat = *hud->_chatLayer;
  for (int sent = 0; sent <= Ui::Game_Hud_ChatLayer::kSendsPerWindow && !chat._isReject; ++sent) {
    app::road::TypeInto(*chat._inputMessage, "hello " + std::to_string(sent) + "\n");
    test.RunFor(1);
  }
  return chat._isReject && Shown(&chat._btnReject->gameObject()) ? &hud->gameObject() : nullptr;
}

// Walked into a building of the field: the icon over it, untapped.
engine::GameObject* TargetIcon(ScreenReachTest& test) {
  const auto* spot = World::WorldTemplates::FieldTriggerOf(World::CollFormType::Building, devserver::kTempleBuilding);
  if (spot == nullptr || !InTheWorld(test)) return nullptr;
  std::optional<engine::Vector3> camera_was;
  if (!test.RunUntil([&] { return app::road::WalkInto(*spot, camera_was); })) return nullptr;
  test.RunFor(2);
  return Shown(engine::GameObject::Find(app::road::kTargetIcon));
}

// A second player on the wire, polled every frame for as long as the scene
// keeps its object.
class WireNeighbour : public engine::Component {
 public:
  WireNeighbour() : Component(true) {}
  std::unique_ptr<WirePlayer> player;

 protected:
  void Update() override {
    if (player) player->Poll();
  }
};

// A stranger enters the room beside the own avatar with an avatar of his
// own: his nameplate shows its friend request button.
engine::GameObject* StrangersNameplate(ScreenReachTest& test) {
  if (!InTheWorld(test)) return nullptr;
  auto& holder = engine::GameObject::Create("WireNeighbour").AddComponent<WireNeighbour>();
  holder.player = std::make_unique<WirePlayer>(test.server().login.url(), "01055509876");
  WirePlayer& other = *holder.player;
  other.Start();
  if (!test.RunUntil([&] { return other.SignedIn(); }) || !other.EnterRoom(11)) return nullptr;
  auto& players = GameManager::WorldActorMgr::Instance().dic_player;
  if (!test.RunUntil([&] { return players.contains(other.usn()); }) || !other.SelectAvatar(2)) return nullptr;
  engine::GameObject* plate = nullptr;
  const bool shown = test.RunUntil([&] {
    const auto found = players.find(other.usn());
    if (found == players.end() || !found->second->world_actor) return false;
    const auto* actor = static_cast<const World::WorldActorClient*>(found->second->world_actor.get());
    if (!actor->actor_form || !actor->actor_form->actor_form_ui) return false;
    plate = &actor->actor_form->actor_form_ui->gameObject();
    return Shown(actor->actor_form->actor_form_ui->_obj_FriendRequest.get()) != nullptr;
  });
  test.RunFor(2);
  return shown ? plate : nullptr;
}

// A world page shown, its loading done: the page's own object.
engine::GameObject* PageShown(const std::string& name) {
  engine::GameObject* page = Shown(engine::GameObject::Find("uiParentTop/" + name));
  auto* view = page != nullptr ? page->GetComponent<Common::CanvasWebView>() : nullptr;
  return view != nullptr && view->webView() != nullptr && view->webView()->IsVisible() && !app::road::LoadingCoverUp()
             ? page
             : nullptr;
}

// The exchange's page, opened by a touch on its board in the field; `part`
// the page itself or the close over it.
engine::GameObject* TheExchange(ScreenReachTest& test, const std::string& part) {
  if (!InTheWorld(test)) return nullptr;
  engine::Transform* board =
      system::HierarchyMgr::Instance().objStateWorld->transform().Find("World/Field/Bank_Object_World_2");
  if (board == nullptr) return nullptr;
  std::optional<engine::Vector3> camera_was;
  if (!test.RunUntil([&] { return app::road::GroundTappable(board->position(), camera_was); })) return nullptr;
  app::road::TouchObject(board->gameObject());
  if (!test.RunUntil([] { return PageShown(Common::WebViewUiMgr::kExchangeWebviewResource) != nullptr; })) {
    return nullptr;
  }
  return Shown(engine::GameObject::Find("uiParentTop/" + part));
}

}  // namespace

std::vector<ScreenCase> WorldScreenCases() {
  return {
      // A page takes the touches in its frame; its close stands over it.
      {"World_ExchangePage", {}, From::World, false,
       [](ScreenReachTest& test) { return TheExchange(test, Common::WebViewUiMgr::kExchangeWebviewResource); }},
      {"World_ExchangeClose", {}, From::World, false,
       [](ScreenReachTest& test) { return TheExchange(test, Common::WebViewUiMgr::kCloseWebviewResource); }},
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
      {"World_HudChatLarge", {Ui_Type::Ui_MainHud}, From::World, false, &LargeChat},
      {"World_HudChatBlocked", {Ui_Type::Ui_MainHud}, From::World, false, &FloodBlockedChat},
      {"World_TargetIcon", {}, From::World, false, &TargetIcon},
      {"World_NameplateFriend", {}, From::World, false, &StrangersNameplate},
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
