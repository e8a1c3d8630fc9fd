#include "app/client_scene.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "app/dev_assembly.h"
#include "app/network_assembly.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_scaler.h"
#include "src/account/account_assembly.h"
#include "src/core/android_safe_area.h"
#include "src/core/built_in_resources.h"
#include "src/core/game_manager.h"
#include "src/core/game_resource_manager.h"
#include "src/core/game_state_base.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/sound_manager.h"
#include "src/data/assetbundle_mgr.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/data/resource_mgr.h"
#include "src/fishing/fishing_assembly.h"
#include "src/fishing/game_rec_mgr.h"
#include "src/fishing/ui_fish_synthetic_3d.h"
#include "src/login/character_select_assembly.h"
#include "src/login/login_assembly.h"
#include "src/economy/economy_assembly.h"
#include "src/economy/id_card_assembly.h"
#include "src/economy/lucky_box_assembly.h"
#include "src/social/bless_assembly.h"
#include "src/social/mail_assembly.h"
#include "src/quest/quest_assembly.h"
#include "src/fishing/ebike_assembly.h"
#include "src/social/friend_assembly.h"
#include "src/town/game_town.h"
#include "src/town/town_assembly.h"
#include "src/ui/popup_layer.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_templates.h"
#include "src/webview/web_view_assembly.h"
#include "src/world/world_assembly.h"

namespace zarvo::vrell::app {

namespace {

// State roots start inactive: a state's object is active only while it is current.
engine::GameObject& StateRoot(const char* name) {
  engine::GameObject& root = engine::GameObject::Create(name);
  root.SetActive(false);
  return root;
}

template <typename T>
T& Manager(const char* name) {
  return engine::GameObject::Create(name).AddComponent<T>();
}

// The recorder of the synthetic fish's clips, handed to their 3D view. Its
// upload keys are the deployment's own, taken from the environment (where no
// process listing shows them); without them every upload is refused.
void AssembleRecorder() {
  auto& recorder = Manager<GameManager::GameRecMgr>("GameRecMgr");
  const auto setting = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value != nullptr ? value : "");
  };
  recorder.nftFileUpLoadApiKey = setting("VRELL_NFT_UPLOAD_API_KEY");
  recorder.nftFileUpLoadHmacKey = setting("VRELL_NFT_UPLOAD_HMAC_KEY");
  recorder.nftFileUpLoadApiKey_Dev = setting("VRELL_NFT_UPLOAD_API_KEY_DEV");
  recorder.nftFileUpLoadHmacKey_Dev = setting("VRELL_NFT_UPLOAD_HMAC_KEY_DEV");
  Ui::Common::UIFishSynthetic3D::assembledRecorder = &recorder;
}

}  // namespace

void ClientScene::Assemble() {
  Util::BuiltInResources::Register();

  // The start-up settings come first: the states read the language from them.
  Manager<Data::GameSetMgr>("GameSetMgr");

  auto& hierarchy = Manager<system::HierarchyMgr>("HierarchyMgr");
  hierarchy.objStateWorld = &StateRoot("objStateWorld");
  hierarchy.objStateLogin = &StateRoot("objStateLogin");
  hierarchy.objStateTitle = &StateRoot("objStateTitle");
  hierarchy.objStateLobby = &StateRoot("objStateLobby");
  hierarchy.objStateDummy = &StateRoot("objStateDummy");
  hierarchy.objStateLoginWeb = &StateRoot("objStateLoginWeb");
  engine::GameObject& common = engine::GameObject::Create("objStateCommon");
  hierarchy.objStateCommon = &common;
  engine::GameObject::Create(hierarchy.Common_popuproom_path, &common.transform());
  engine::GameObject::Create(hierarchy.WebviewMgr_Path, &common.transform());

  // The UI root with its layers, and the frame's own pop-up templates.
  Ui::UiTemplates::RegisterFrameTemplates();
  Ui::UiRoot::Build().gameObject().AddComponent<AndroidSafeArea>();
  // Scaled canvases keep their side-anchored controls out of the cut-out.
  engine::ui::CanvasScaler::SetSafeAreaSource(&AndroidSafeArea::safeArea);
  // In LOBBY and LOBBYWEB the frame's errors go to the web page's pop-up.
  Ui::UiRoot::SetWebviewPopAction(&GameManager::GameStateBase::ShowWebviewPop);

  Manager<Util::GameResourceManager>("GameResourceManager");
  Manager<GameManager::SoundManager>("SoundManager");
  // Every asset asked for by name comes from the bundles the patcher opened.
  Data::ResourceMgr::InstallAsAssetLookup();
  Manager<Data::AssetbundleMgr>("AssetbundleMgr");
  Data::AssetbundleMgr::SetFrame({
      .ShowSingleWarringPop =
          [](const std::string& title, const std::string& message, std::function<void()> confirm) {
            Ui::UiRoot* root = Ui::UiRoot::inst.get();
            if (root == nullptr) return;
            if (Ui::Popup::PopupLayer* box = root->ShowSingleWarringPop(title, message, std::move(confirm))) {
              box->SetCloseRunsConfirm();
            }
          },
      .DestroyUi =
          [] {
            if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->DestroyUi();
          },
  });
  NetworkAssembly::Assemble();
  // Back from the background in the lobby, the page is told the app did not move on.
  Manager<GameManager::GameManager>("GameManager").resumedInLobby.Add([] {
    Player::PlayerData::Instance().webLoginData.isMove = false;
  });

  // The web pages, the screens of the features and the states; the states
  // come last, so the first tick finds everything they reach for.
  Common::WebViewAssembly::Assemble();
  Ui::AccountAssembly::Assemble();
  DevAssembly::InstallTitleTools();
  GameManager::LoginAssembly::Assemble();
  DevAssembly::PlacePanel();
  Ui::CharacterSelectAssembly::Assemble();
  World::WorldAssembly::Assemble();
  Ui::TownAssembly::Assemble();
  Fishing::FishingAssembly::Assemble();
  AssembleRecorder();
  Ui::MailAssembly::Assemble();
  Ui::BlessAssembly::Assemble();
  Ui::LuckyBoxAssembly::Assemble();
  Ui::EconomyAssembly::Assemble();
  Ui::IdCardAssembly::Assemble();
  GameManager::QuestAssembly::Assemble();
  Ui::EBikeAssembly::Assemble();
  Ui::FriendAssembly::Assemble();
  // The town map pauses the world's touch input while it is shown.
  if (Ui::Game_Town::inst) Ui::Game_Town::inst->set_worldInput(engine::GameObject::Find("InputMgr"));
}

}  // namespace zarvo::vrell::app
