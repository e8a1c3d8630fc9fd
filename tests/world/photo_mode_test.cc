// Photo mode: the HUD and the banner go while the speech bubbles stay; the
// close button asks before leaving, the back key leaves at once.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/screen.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "src/core/game_resource_manager.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/ui_broadcast.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_templates.h"
#include "src/world/game_hud.h"
#include "src/world/ui_photo_mode.h"
#include "src/world/world_assembly.h"
#include "src/world/world_templates.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using zarvo::vrell::Common::Ui_Type;
using Ui::Common::BroadcastManager;
using Ui::Common::UIPhotoMode;

constexpr const char* kToast = "uiParentToast/Ui_ToastLayerBack/objBack/txtMessage";
constexpr const char* kBox = "uiParentPopup/Ui_PopupLayerBack";

class PhotoModeTest : public UiTest {
 protected:
  // The HUD is opened last, when the templates it is built from and the texts are already
  // registered. The photo screen itself is only registered here; Open brings it up.
  PhotoModeTest() : UiTest({"UI_Main_Hud_New", "UI_ChatLine", "Item_TargetOn", "UI_PhotoMode", "WorldActorUI"}) {
    prefs::PlayerPrefs::OpenInMemory();
    World::WorldAssembly::InstallHud();
    World::WorldTemplates::Register();
    Ui::UiTemplates::RegisterUiScreen(Ui_Type::UI_PhotoMode, &UIPhotoMode::Build);
    SetText("Toastmessage_PhotoMode_Start", "Say cheese");
    SetText("Popup_PhotoMode_Desc", "Leave photo mode?");
    hud = root->UiOpen<Ui::Game_Hud>(Ui_Type::Ui_MainHud);
  }

  // Enters through the HUD's own click handler, so the tests cover what the HUD does around the
  // opening as well. The result can be null, which callers assert on before using it.
  UIPhotoMode* Open() {
    // The toast of an earlier opening is gone first.
    Run(5.0f);
    hud->OnClickPhotoMode();
    return root->UiGet<UIPhotoMode>(Ui_Type::UI_PhotoMode);
  }
  // Gives an empty string for three cases alike: no banner view, a view that is switched off, and
  // a view without a current message. A test comparing with "" therefore accepts any of them.
  static std::string Banner() {
    UIBroadcast* view = BroadcastManager::Instance().ui_Broadcast();
    if (view == nullptr || !view->gameObject().activeSelf() || !view->curMessage()) return {};
    return view->curMessage()->message;
  }
  bool Bubbles() const { return root->uiTalkBokPool() != nullptr && root->uiTalkBokPool()->activeInHierarchy(); }
  // Compares the text as well as the visibility, so some other popup on the same layer does not
  // pass for the question.
  bool BoxAsks() { return Shown(kBox) && TextAt(std::string(kBox) + "/txtMessage") == "Leave photo mode?"; }

  Ui::Game_Hud* hud = nullptr;
};

TEST_F(PhotoModeTest, TheCloseButtonAsksFirstAndEachOpeningHidesTheHudAgain) {
  ASSERT_NE(hud, nullptr);
  // The second pass starts from whatever the first close left behind, so it fails if leaving does
  // not restore what opening needs. The notice carries the pass number, so a leftover from pass 0
  // cannot satisfy pass 1.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    UIPhotoMode* photo = Open();
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(photo->gameObject().activeInHierarchy());
    EXPECT_FALSE(hud->gameObject().activeSelf());
    EXPECT_TRUE(Bubbles());
    EXPECT_TRUE(Shown(kToast));
    EXPECT_EQ(TextAt(kToast), "Say cheese");
    const std::string notice = "notice " + std::to_string(opening);
    BroadcastManager::Instance().AddMessage(notice, BroadcastManager::kSystemOrder);
    // Gives the queued notice time to appear; without this run the empty banner would prove
    // nothing.
    Run(0.1f);
    EXPECT_EQ(Banner(), "") << "the banner is not in the picture";

    ASSERT_TRUE(Click(photo->transform().Path() + "/btnClose"));
    // Still in photo mode until the question is answered.
    ASSERT_TRUE(BoxAsks());
    EXPECT_TRUE(photo->gameObject().activeInHierarchy());
    EXPECT_FALSE(hud->gameObject().activeSelf());
    ASSERT_TRUE(Click(std::string(kBox) + "/btnSingle"));
    EXPECT_FALSE(photo->gameObject().activeInHierarchy());
    EXPECT_TRUE(hud->gameObject().activeSelf());
    EXPECT_TRUE(Bubbles());
    EXPECT_EQ(Banner(), notice) << "what waited shows once the mode ends";
    // It crosses before the next opening.
    for (int i = 0; i < 120 && BroadcastManager::Instance().ActivationBroadcastUI(); ++i) Run(0.5f);
    // The loop above allows at most 120 steps of 0.5, that is 60 seconds of running time. A banner
    // that never finishes thus fails here instead of hanging the test.
    ASSERT_FALSE(BroadcastManager::Instance().ActivationBroadcastUI());
  }
}

// The picture keeps the players' nameplates, wherever the camera frames
// them: one over the close, its badge and its friend button shown, leaves
// the close to the finger.
TEST_F(PhotoModeTest, ANameplateUnderTheCloseLeavesItToTheFinger) {
  engine::Screen::SetResolution(1920, 1080, true);
  UIPhotoMode* photo = Open();
  ASSERT_NE(photo, nullptr);
  engine::GameObject& close = photo->transform().Find("btnClose")->gameObject();
  const auto corners = static_cast<engine::ui::RectTransform&>(close.transform()).GetWorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (100, 100) and (140,
  // 160) would give (120, 130).
  const engine::Vector2 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);

  engine::GameObject* plate = Util::GameResourceManager::Instance().CreateObject("WorldActorUI");
  ASSERT_NE(plate, nullptr);
  plate->transform().SetParent(&root->uiTalkBokPool()->transform(), false);
  auto& at = static_cast<engine::ui::RectTransform&>(plate->transform());
  // With both anchors at zero the plate is placed from its parent's corner rather than relative to
  // its middle, so the close's centre can be used directly as the position.
  at.set_anchorMin(engine::Vector2::zero());
  at.set_anchorMax(engine::Vector2::zero());
  at.set_anchoredPosition(centre);
  // The friend button has to be active to compete for the touch at all.
  plate->transform().Find("FriendParent")->gameObject().SetActive(true);
  Run(0.02f);
  ASSERT_TRUE(Bubbles());
  auto& touch = engine::ui::EventSystem::current();
  // Confirms the setup: the friend button must be probed at exactly the close's centre. Otherwise
  // the last check could succeed merely because the two do not overlap.
  ASSERT_TRUE(touch.Probe(plate->transform().Find("FriendParent/btnFriend")->gameObject()).point == centre);

  const engine::ui::TouchProbe probe = touch.Probe(close);
  EXPECT_TRUE(probe.reaches()) << probe.miss;
}

TEST_F(PhotoModeTest, TheBackKeyLeavesWithoutAsking) {
  UIPhotoMode* photo = Open();
  ASSERT_NE(photo, nullptr);
  // The flag must be seen set while the mode is on, or finding it cleared at the end would say
  // nothing about leaving.
  EXPECT_TRUE(BroadcastManager::Instance().Force_Disable);
  photo->BackEvent();
  EXPECT_FALSE(Shown(kBox));
  EXPECT_FALSE(photo->gameObject().activeInHierarchy());
  EXPECT_TRUE(hud->gameObject().activeSelf());
  EXPECT_FALSE(BroadcastManager::Instance().Force_Disable) << "the banner is back";
}

}  // namespace
}  // namespace zarvo::vrell::testing
