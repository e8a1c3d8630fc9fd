// The account screens as a player opens them: the opening slides from the
// guide and moved on, the settings with each of their tabs, the profile
// settings and their friend marks' choice, the guide with more videos than
// its list shows at once, the profile with its certification rows and its
// card, the withdrawal and the NFT holder's form, the texts, a level-up, the
// partner bank's overview, its adverts as a strip and as a list, the
// banker's advice at first and later, and the web link.
#include <gtest/gtest.h>

#include <string>

#include "app/headless_road.h"
#include "platform/ui/input_field.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/data/vq_ad_object_data.h"
#include "src/net/messages/gift_result.h"
#include "src/net/net_protocol_mgr.h"
#include "platform/device/web_view.h"
#include "src/ui/ui_root.h"
#include "src/webview/canvas_web_view.h"
#include "src/webview/web_view_ui_mgr.h"
#include "tests/app/screen_reach.h"

namespace zarvo::vrell::testing {

namespace {

using Common::Ui_Type;
using engine::GameObject;
using Player::PlayerData;

const std::string kHud = app::road::kHud;
const std::string kSlides = "uiParentPopup/Pop_Slider";
const std::string kSetting = "uiParentPopup/Pop_Option";
const std::string kOption = "uiParentTop/Pop_Option_new";
const std::string kGuide = "uiParentTop/UI_Guide";
// More videos than the guide's list shows at once.
constexpr int kGuideRows = 8;
// An advert of the partner bank with more pictures than its view shows.
constexpr std::int32_t kAdvert = 9100;
constexpr int kAdvertPictures = 5;

// In the world with its HUD, the greeting slides of the entry put away.
bool AtTheHud(ScreenReachTest& test) {
  return test.RunUntil([] { return Shown(kHud) && !Shown(kSlides) && Idle(); });
}

// A HUD button tapped, then `shown` on top of it, opened.
GameObject* FromTheHud(ScreenReachTest& test, const std::string& button, const std::string& shown) {
  if (!AtTheHud(test) || !ScreenReachTest::Tap(kHud + "/" + button)) return nullptr;
  return test.RunUntil([&] { return Shown(shown) && Idle(); }) ? Shown(shown) : nullptr;
}

// The settings, and then `part` tapped on them; the screen `shown` after it.
GameObject* FromTheSettings(ScreenReachTest& test, const std::string& part, const std::string& shown) {
  if (FromTheHud(test, "btn_Setting", kSetting) == nullptr || !ScreenReachTest::Tap(kSetting + "/" + part)) {
    return nullptr;
  }
  return test.RunUntil([&] { return Shown(shown) && Idle(); }) ? Shown(shown) : nullptr;
}

// The slides again, as the guide opens them, over the guide.
GameObject* TheSlides(ScreenReachTest& test) {
  if (FromTheHud(test, "btn_Guide", kGuide) == nullptr || !ScreenReachTest::Tap(kGuide + "/btn_Tutorial")) {
    return nullptr;
  }
  return test.RunUntil([] { return Shown(kSlides) && Idle(); }) ? Shown(kSlides) : nullptr;
}

GameObject* Opened(ScreenReachTest& test, Ui_Type type) {
  if (!AtTheHud(test)) return nullptr;
  GameObject* screen = ScreenReachTest::OpenUi(type);
  test.RunFor(2);
  return screen;
}

// The guide's videos beside the devserver's, each with its row.
void FillTheGuide() {
  auto& rows = Table::TableMgr::Instance().guide_local_table;
  for (int i = 0; i < kGuideRows; ++i) {
    Data::GuideLocalTable row;
    row.index = 500 + i;
    row.order = 500 + i;
    row.address = "https://video.example/" + std::to_string(i);
    row.title_id_desc = "Guide_Walk_Title";
    row.string_id_desc = "Guide_Walk_Title";
    rows.insert_or_assign(row.index, row);
  }
}

// The partner bank's advert with its pictures, as a board shows it.
GameObject* TheAdvert(ScreenReachTest& test, bool vertical) {
  auto& pictures = Table::TableMgr::Instance().dicVQAdsPath[kAdvert];
  pictures.clear();
  for (int i = 0; i < kAdvertPictures; ++i) pictures.push_back({"VQ_Ad_" + std::to_string(i), true});
  GameObject* pop = Opened(test, Ui_Type::Ui_Pop_VQ_AdsDetail);
  if (pop == nullptr) return nullptr;
  Data::VqAdObjectData board;
  board.id = kAdvert;
  board.isVertical = vertical;
  Ui::UiRoot::inst->UiGet(Ui_Type::Ui_Pop_VQ_AdsDetail)->SetDataValue(board);
  test.RunFor(2);
  return pop;
}

GameObject* TheAdvice(ScreenReachTest& test, bool firstOpen) {
  GameObject* pop = Opened(test, Ui_Type::UI_FinancialAdvice);
  if (pop == nullptr) return nullptr;
  Ui::UiRoot::inst->UiGet(Ui_Type::UI_FinancialAdvice)->SetDataValue(firstOpen);
  test.RunFor(2);
  return pop;
}

}  // namespace

std::vector<ScreenCase> AccountScreenCases() {
  const auto world = ScreenCase::From::World;
  return {
      {"Account_Slides", {Ui_Type::UI_PopSlider}, world, false, [](ScreenReachTest& test) { return TheSlides(test); }},
      // Moved on: both arrows show.
      {"Account_SlidesMoved", {Ui_Type::UI_PopSlider}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (TheSlides(test) == nullptr || !ScreenReachTest::Tap(kSlides + "/btn_Right")) return nullptr;
         return test.RunUntil([] { return Shown(kSlides + "/btn_Left") != nullptr; }) ? Shown(kSlides) : nullptr;
       }},
      {"Account_Settings", {Ui_Type::Ui_Popup_Setting}, world, false,
       [](ScreenReachTest& test) { return FromTheHud(test, "btn_Setting", kSetting); }},
      {"Account_SettingsSupport", {Ui_Type::Ui_Popup_Setting}, world, false,
       [](ScreenReachTest& test) { return FromTheSettings(test, "Tabs/toggle_CustomerSupport", kSetting); }},
      {"Account_SettingsInvite", {Ui_Type::Ui_Popup_Setting}, world, false,
       [](ScreenReachTest& test) { return FromTheSettings(test, "Tabs/toggle_DeepLink", kSetting); }},
      {"Account_Terms", {Ui_Type::Ui_Popup_Text_Terms}, world, false,
       [](ScreenReachTest& test) { return FromTheSettings(test, "obj_Option/btn_Terms", "uiParentPopup/UI_Popup_Text_Terms"); }},
      {"Account_Privacy", {Ui_Type::Ui_Popup_Text_Agree}, world, false,
       [](ScreenReachTest& test) { return FromTheSettings(test, "obj_Option/btn_Privacy", "uiParentPopup/UI_Popup_Text_Privacy"); }},
      // A password typed: the withdrawal's button takes a tap.
      {"Account_Withdrawal", {Ui_Type::Ui_Pop_UnRegister}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         GameObject* pop = FromTheSettings(test, "obj_Option/btn_Withdrawal", "uiParentPopup/Pop_Withdrawal");
         engine::Transform* field = pop != nullptr ? pop->transform().Find("inputPhoneNumber") : nullptr;
         if (field == nullptr ||
             !ScreenReachTest::TypeInto(*field->gameObject().GetComponent<engine::ui::InputField>(), "road-pw")) {
           return nullptr;
         }
         return pop;
       }},
      {"Account_DeleteNft", {Ui_Type::UI_Pop_DeleteNFT}, world, false,
       [](ScreenReachTest& test) { return Opened(test, Ui_Type::UI_Pop_DeleteNFT); }},
      {"Account_Options", {Ui_Type::Ui_Popup_Option_New}, world, false,
       [](ScreenReachTest& test) { return FromTheHud(test, "btn_ProfileInfo", kOption); }},
      {"Account_OptionsFriendMarks", {Ui_Type::Ui_Popup_Option_New}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (FromTheHud(test, "btn_ProfileInfo", kOption) == nullptr ||
             !ScreenReachTest::Tap(kOption + "/btn_FriendSetting")) {
           return nullptr;
         }
         // It covers the options while open: its own controls are checked.
         return Shown(kOption + "/obj_FriendSetPop");
       }},
      {"Account_Guide", {Ui_Type::UI_Guide}, world, false,
       [](ScreenReachTest& test) {
         FillTheGuide();
         return FromTheHud(test, "btn_Guide", kGuide);
       }},
      // A resident of this server's nation with a card and no town yet, whose
      // NFT is issued: every row and button of the profile shows.
      {"Account_Profile", {Ui_Type::Ui_Pop_MyInfo}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!AtTheHud(test)) return nullptr;
         PlayerData& player = PlayerData::Instance();
         player.local_info_data.str_server_Local_Country = PlayerData::KEY_NATION_KR;
         Shared::IDCardData card;
         card.reg_date = engine::Engine::Current().clock().Now();
         card.nft_state = "01";
         player._myIDCard = card;
         player._tonw_Data.reset();
         if (!ScreenReachTest::Tap(kHud + "/Game_Hud_Profile/Img_Thumb")) return nullptr;
         return test.RunUntil([] { return Shown("uiParentTop/UI_MyInfo") && Idle(); }) ? Shown("uiParentTop/UI_MyInfo")
                                                                                        : nullptr;
       }},
      {"Account_LevelUp", {Ui_Type::Ui_Popup_LevelUp}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!AtTheHud(test)) return nullptr;
         PlayerData& player = PlayerData::Instance();
         const Shared::AvatarData* avatar = player.GetMyAvatar();
         if (avatar == nullptr) return nullptr;
         Shared::AvatarExpResult gift;
         gift.after_level = static_cast<std::uint8_t>(avatar->level + 1);
         gift.add_exp = 10;
         player.AddGiftResultBase(&gift, nullptr);
         test.RunFor(2);
         return Shown("uiParentPopup/Ui_LevelUp");
       }},
      {"Account_Bank", {Ui_Type::Ui_Bank}, world, false,
       [](ScreenReachTest& test) { return Opened(test, Ui_Type::Ui_Bank); }},
      {"Account_AdvertStrip", {Ui_Type::Ui_Pop_VQ_AdsDetail}, world, false,
       [](ScreenReachTest& test) { return TheAdvert(test, false); }},
      {"Account_AdvertList", {Ui_Type::Ui_Pop_VQ_AdsDetail}, world, false,
       [](ScreenReachTest& test) { return TheAdvert(test, true); }},
      {"Account_AdviceFirst", {Ui_Type::UI_FinancialAdvice}, world, false,
       [](ScreenReachTest& test) { return TheAdvice(test, true); }},
      {"Account_AdviceLater", {Ui_Type::UI_FinancialAdvice}, world, false,
       [](ScreenReachTest& test) { return TheAdvice(test, false); }},
      // The partner bank's chat page, played from the banker's advice: the
      // page takes the touches in its frame once its first page loaded.
      {"Account_BankChatPage", {}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         GameObject* advice = TheAdvice(test, true);
         if (advice == nullptr || !ScreenReachTest::Tap(advice->transform().Path() + "/obj_content1/btn_WithTalkPlay")) {
           return nullptr;
         }
         const std::string path = std::string("uiParentTop/") + Common::WebViewUiMgr::kWorldWebviewResource;
         GameObject* page = nullptr;
         if (!test.RunUntil([&] { return (page = Shown(path)) != nullptr; })) return nullptr;
         auto* view = page->GetComponent<Common::CanvasWebView>();
         auto* device = view != nullptr ? dynamic_cast<device::HeadlessWebView*>(view->webView()) : nullptr;
         if (device == nullptr) return nullptr;
         // As the page does once it has loaded.
         device->FinishInitializing();
         device->ReportLoadProgress(device::LoadProgressType::Finished, 1.0f);
         if (!test.RunUntil([device] { return device->IsVisible() && !app::road::LoadingCoverUp(); })) return nullptr;
         return page;
       }},
      {"Account_WebLink", {Ui_Type::Ui_PopWebLink}, world, false,
       [](ScreenReachTest& test) { return Opened(test, Ui_Type::Ui_PopWebLink); }},
  };
}

}  // namespace zarvo::vrell::testing
