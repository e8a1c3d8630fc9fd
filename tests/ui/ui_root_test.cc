#include "src/ui/ui_root.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/screen.h"
#include "platform/ui/event_system.h"
#include "src/core/game_state_mgr.h"
#include "src/ui/widget_builder.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::Ui {
namespace {

using zarvo::vrell::Common::ToString;
using zarvo::vrell::Common::Ui_Type;
using Journal = std::vector<std::string>;

// At namespace scope because the root builds the screens through captureless builders, which have
// no test object to write to. The fixture's constructor empties it, so nothing carries over from
// an earlier test.
Journal journal;

// A feature's screen as the root sees it: it notes every call it gets and
// closes from its own close button.
class RecordingScreen : public Common::UiBase {
 public:
  // Noted before the base call, so the line stands even if the base goes on to call other slots.
  void SetInit() override {
    Note("SetInit");
    UiBase::SetInit();
  }
  void SetInitData() override { Note("SetInitData"); }
  void ResetUi() override { Note("ResetUi"); }
  // Notes the call and does not close, so a screen that gets the back key through this slot stays
  // open.
  void BackEvent() override { Note("BackEvent"); }
  void ClearUi() override { Note("ClearUi"); }

 private:
  // The type is read at the time of the call. A screen made outside the root's caches has no type
  // set and shows up as "none".
  void Note(const char* call) { journal.push_back(std::string(ToString(uiType())) + ":" + call); }
};

// Keeps the last command it was shown and hides on close; the other slots are empty because no
// test here depends on them.
class TestTargetIcon : public ItemTargetIcon {
 public:
  void ShowTarget(const brenn::system::CommandInfo& cmd) override { shown = cmd; }
  void ShowBuildTarget(const brenn::system::CommandInfo& cmd) override {}
  void ShowBuildingOnTarget(const brenn::system::CommandInfo& cmd) override {}
  void CloseIcon() override { gameObject().SetActive(false); }
  void ResetTargetIconPos() override {}
  void UpDatePos() override {}

  brenn::system::CommandInfo shown;
};

// UI_FishingHole is the one type here that the tests open both as a 3D screen and as a flat one.
// The others belong to the screen root.
constexpr Ui_Type kScreens[] = {Ui_Type::Ui_MainHud,   Ui_Type::Ui_Town,          Ui_Type::Ui_Inven,
                                Ui_Type::Ui_QuestMain, Ui_Type::Ui_Popup_Setting, Ui_Type::UI_FishingHole};

std::vector<std::string> ScreenAssets() {
  // The target icon has no Ui_Type and so no row in the type table; its asset name is added by
  // hand.
  std::vector<std::string> assets{UiRoot3D::kTargetIconAsset};
  for (Ui_Type type : kScreens) assets.emplace_back(zarvo::vrell::Common::FindUiTypeInfo(type)->asset);
  return assets;
}

class UiRootTest : public testing::UiTest {
 protected:
  // The base constructor builds the root and loads the bundle first. The builders registered here
  // are not needed until a test opens a screen.
  UiRootTest() : UiTest(ScreenAssets()) {
    journal.clear();
    for (Ui_Type type : kScreens) {
      UiTemplates::RegisterUiScreen(type, [](engine::GameObject& screen) {
        auto& ui = screen.AddComponent<RecordingScreen>();
        // The click action holds a handle instead of a reference, because it is kept by the button
        // and runs later. A handle turns false once its object is destroyed, and the click then
        // does nothing.
        WidgetBuilder::Button(screen, "btn_Close").onClick.Add([self = engine::Handle<RecordingScreen>(&ui)] {
          if (self) self->CloseLayer();
        });
      });
    }
    // Registered directly in the template registry, since the screen registration goes by Ui_Type
    // and the icon has none.
    engine::TemplateRegistry::Instance().Register(
        {UiRoot3D::kTargetIconAsset, [](engine::GameObject& icon) { icon.AddComponent<TestTargetIcon>(); }});
  }

  // Sets the field without a transition, so no state roots are needed and no Enter or Leave slot
  // runs.
  static void SetState(GameManager::GameState state) { GameManager::GameStateMgr::Instance().game_state = state; }
  engine::Transform* Layer(zarvo::vrell::Common::E_Ui_Root layer) const { return root->GetParent(layer); }
  // Passes a null screen through as a null parent, so a failed open shows up as a failed
  // comparison and not as a crash.
  static engine::Transform* ParentOf(Common::UiBase* ui) { return ui ? ui->transform().parent() : nullptr; }
};

TEST_F(UiRootTest, ANewScreenGetsSetInitTwiceAndAReusedOneIsRefreshedFirst) {
  Common::UiBase* first = root->UiOpen(Ui_Type::Ui_Inven);
  ASSERT_NE(first, nullptr) << root->UiOpenError();
  // The first open calls SetInit twice, so a screen's SetInit has to bear being run again on the
  // same object.
  EXPECT_EQ(journal, (Journal{"Ui_Inven:SetInit", "Ui_Inven:SetInit"}));

  journal.clear();
  // The object carries the asset's name, UI_Inventory_new, not the type's name Ui_Inven, and sits
  // under the layer it was opened on.
  ASSERT_TRUE(Click("uiParentTop/UI_Inventory_new/btn_Close"));
  EXPECT_FALSE(root->UiIsOpen(Ui_Type::Ui_Inven));
  EXPECT_EQ(root->UiOpen(Ui_Type::Ui_Inven), first) << "made once, then reused";
  // The reused screen gets its data and reset calls before SetInit, and SetInit runs once here
  // instead of twice.
  EXPECT_EQ(journal, (Journal{"Ui_Inven:SetInitData", "Ui_Inven:ResetUi", "Ui_Inven:SetInit"}));
  EXPECT_TRUE(root->UiIsOpen(Ui_Type::Ui_Inven));
}

TEST_F(UiRootTest, EachTypeOpensOnItsLayer) {
  using zarvo::vrell::Common::E_Ui_Root;
  EXPECT_EQ(ParentOf(root->GetOpenUi(Ui_Type::Ui_Popup_Setting)), Layer(E_Ui_Root::E_Ui_Root_Popup));
  EXPECT_EQ(ParentOf(root->GetOpenUi(Ui_Type::Ui_Inven)), Layer(E_Ui_Root::E_Ui_Root_Top));
  // Names a layer in the call, and the screen goes there.
  EXPECT_EQ(ParentOf(root->UiOpen(Ui_Type::Ui_QuestMain, Layer(E_Ui_Root::E_Ui_Root_Center))),
            Layer(E_Ui_Root::E_Ui_Root_Center));

  // A 3D screen goes under the pop-up room and hides the talk bubbles until it closes.
  Common::UiBase* hole = root->UiOpen(Ui_Type::UI_FishingHole, Layer(E_Ui_Root::E_Ui_Root_Popup));
  ASSERT_NE(hole, nullptr) << root->UiOpenError();
  // The call above asked for the pop-up layer, but a 3D screen goes under the pop-up room whatever
  // layer is handed in.
  EXPECT_EQ(ParentOf(hole), &system::HierarchyMgr::Instance().common_popuproom()->transform());
  EXPECT_TRUE(root->Ui3DIsOpen(Ui_Type::UI_FishingHole));
  EXPECT_FALSE(root->uiTalkBokPool()->activeSelf());
  hole->CloseLayer();
  EXPECT_TRUE(root->uiTalkBokPool()->activeSelf());

  // The same type through GetOpenUi is the screen root's own copy, in the top layer.
  Common::UiBase* flat = root->GetOpenUi(Ui_Type::UI_FishingHole);
  // One type can therefore have two live objects, one in each root, and a pointer from one root
  // says nothing about the other's copy.
  EXPECT_NE(flat, hole);
  EXPECT_EQ(ParentOf(flat), Layer(E_Ui_Root::E_Ui_Root_Top));
}

// Where screens overlap, a finger meets the one drawn on top: the UI root's
// screens and boxes over the 3D room's screens, and every screen over the
// world's markers (the nameplates and the target icon).
TEST_F(UiRootTest, EveryScreenFillsTheScreenAndAFingerMeetsTheOneOnTop) {
  using zarvo::vrell::Common::E_Ui_Root;
  // A fixed resolution lets the screens' rectangles be compared with exact numbers, from 0, 0 to
  // 1920, 1080.
  engine::Screen::SetResolution(1920, 1080, true);
  auto& touch = engine::ui::EventSystem::current();
  const auto screenRect = [](Common::UiBase& ui) {
    // Corner 0 is the lower left and corner 2 the upper right, which together give the rectangle's
    // minimum and maximum.
    const auto corners = static_cast<engine::ui::RectTransform&>(ui.transform()).GetWorldCorners();
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  };
  // Turns a probe into one string, so that a failed comparison prints what took the touch in place
  // of a bare false.
  const auto tookAt = [&touch](engine::GameObject& control) {
    const engine::ui::TouchProbe probe = touch.Probe(control);
    return probe.reaches() ? std::string("reached") : probe.miss;
  };

  // A nameplate's button where the 3D screen's close stands.
  engine::GameObject& badge = WidgetBuilder::Button(*root->uiTalkBokPool(), "btnFriend").gameObject();
  Common::UiBase* hole = root->UiOpen(Ui_Type::UI_FishingHole);
  ASSERT_NE(hole, nullptr) << root->UiOpenError();
  // Opening the 3D screen has just hidden the bubbles. Without showing them again the badge would
  // miss because it is inactive, and the drawing order would go untested.
  root->uiTalkBokPool()->SetActive(true);  // as the photo mode keeps them
  engine::GameObject& holeClose = *engine::GameObject::Find("PopupRoom/UI_FishingHole_new/btn_Close");
  EXPECT_EQ(screenRect(*hole), engine::Rect(0, 0, 1920, 1080));
  EXPECT_EQ(tookAt(holeClose), "reached") << "the 3D screen stands over the nameplates";
  EXPECT_NE(tookAt(badge), "reached");

  // A screen of the UI root fills its layer and stands over the 3D screen.
  Common::UiBase* inventory = root->GetOpenUi(Ui_Type::Ui_Inven);
  ASSERT_NE(inventory, nullptr);
  EXPECT_EQ(screenRect(*inventory), engine::Rect(0, 0, 1920, 1080));
  engine::GameObject& inventoryClose = *engine::GameObject::Find("uiParentTop/UI_Inventory_new/btn_Close");
  EXPECT_EQ(tookAt(inventoryClose), "reached");
  // The miss gives the full path from UiRoot down to the control that took the touch. Here the two
  // close buttons lie on the same spot.
  EXPECT_EQ(tookAt(holeClose), "UiRoot/uiParentTop/UI_Inventory_new/btn_Close takes the touch");
  // Closed so that the inventory no longer covers the 3D screen; what blocks that screen's close
  // button further down is then the box.
  inventory->CloseLayer();

  // A message box takes every touch on the screen, its own buttons first.
  root->ShowSingleWarringPop("Title", "Message");
  engine::GameObject& box = *engine::GameObject::Find("uiParentPopup/Ui_PopupLayerBack");
  EXPECT_EQ(tookAt(*engine::GameObject::Find("uiParentPopup/Ui_PopupLayerBack/btnSingle")), "reached");
  // The hit is the box's root object, not one of its children, so its touch area spans the whole
  // screen and nothing beneath can be pressed around the panel.
  EXPECT_EQ(touch.Raycast({20, 20}), &box) << "a corner of the screen, far from the box's panel";
  EXPECT_NE(tookAt(holeClose), "reached");
  // The target icon's layer, made after the pop-ups' layer, lies under the box too.
  engine::GameObject& icon =
      WidgetBuilder::Button(root->GetParent(E_Ui_Root::E_Ui_Root_TargetItem)->gameObject(), "btnTarget").gameObject();
  EXPECT_EQ(tookAt(icon), "UiRoot/uiParentPopup/Ui_PopupLayerBack takes the touch");
}

// Walks through the stages at which an open can fail: the type has no asset, the asset has no
// builder, and the builder's asset is in no loaded bundle. The reason names the type, and the
// asset too once there is one.
TEST_F(UiRootTest, AScreenThatCannotBeMadeSaysWhy) {
  // Registered, but no loaded bundle holds it.
  UiTemplates::RegisterUiScreen(Ui_Type::UI_Guide,
                                [](engine::GameObject& screen) { screen.AddComponent<RecordingScreen>(); });
  const struct {
    Ui_Type type;
    std::string reason;
  } cases[] = {
      {Ui_Type::none, "none: no screen asset of this type in this root"},
      {Ui_Type::Ui_Store, "Ui_Store: no screen asset of this type in this root"},
      {Ui_Type::UI_Trade,
       "UI_Trade (\"UI_Trade\"): no screen is registered for this asset; its feature is not built in"},
      {Ui_Type::UI_Guide, "UI_Guide (\"UI_Guide\"): no loaded bundle holds this asset"},
  };
  // Each failed open overwrites the reason of the one before it, so it has to be read before the
  // next open.
  for (const auto& c : cases) {
    EXPECT_EQ(root->GetOpenUi(c.type), nullptr) << ToString(c.type);
    EXPECT_EQ(root->UiOpenError(), c.reason);
  }
  ASSERT_NE(root->UiOpen(Ui_Type::Ui_Inven), nullptr);
  EXPECT_EQ(root->UiOpenError(), "") << "a success clears the last failure";
}

// The list has one entry for each open call, not one for each open screen: three opens of two
// types give three entries. Closing Ui_Inven removes both of its entries and leaves Ui_QuestMain.
TEST_F(UiRootTest, TheOpenOrderListKeepsDuplicatesUntilTheScreenCloses) {
  root->UiOpen(Ui_Type::Ui_Inven);
  root->UiOpen(Ui_Type::Ui_QuestMain);
  root->UiOpen(Ui_Type::Ui_Inven);
  // Kept as a reference to the live list, because the check after the click reads it again; a copy
  // would still hold three entries.
  const auto& order = root->uiRootUi()->saveOpenUi();
  EXPECT_EQ(order, (std::vector{Ui_Type::Ui_Inven, Ui_Type::Ui_QuestMain, Ui_Type::Ui_Inven}));

  ASSERT_TRUE(Click("uiParentTop/UI_Inventory_new/btn_Close"));
  EXPECT_EQ(order, (std::vector{Ui_Type::Ui_QuestMain}));
}

TEST_F(UiRootTest, SavedScreensComeBackUnderTheirParents) {
  root->GetOpenUi(Ui_Type::Ui_Inven);
  root->GetOpenUi(Ui_Type::Ui_Popup_Setting);
  // UiOpen sends this type to the 3D root, while GetOpenUi would make the flat copy in the screen
  // root. The save is meant to cover both roots.
  root->UiOpen(Ui_Type::UI_FishingHole);
  // Has to come before CloseAllUi, since a screen leaves the open list when it closes and there
  // would be nothing left to save.
  root->UiSaveNowUis();
  root->CloseAllUi();
  EXPECT_FALSE(root->uiRootUi()->IsOpenUi());
  EXPECT_FALSE(root->uiRoot3D()->IsOpenUi());

  std::vector<Ui_Type> saved;
  root->UiGetSaveUi(saved);
  // The screen root's types come first, in the order they were opened, followed by the 3D root's.
  EXPECT_EQ(saved, (std::vector{Ui_Type::Ui_Inven, Ui_Type::Ui_Popup_Setting, Ui_Type::UI_FishingHole}));
  std::vector<Ui_Type> again;
  root->UiGetSaveUi(again);
  EXPECT_TRUE(again.empty()) << "the kept lists are handed out once";

  root->UiReOpens({Ui_Type::Ui_Inven, Ui_Type::Ui_Popup_Setting});
  EXPECT_TRUE(root->UiIsOpen(Ui_Type::Ui_Inven));
  // UiReOpens is given types without layers, so the settings pop-up has to find its way back to
  // the pop-up layer by its type.
  EXPECT_EQ(ParentOf(root->UiGet(Ui_Type::Ui_Popup_Setting)), Layer(zarvo::vrell::Common::E_Ui_Root_Popup));
  EXPECT_TRUE(root->UiIsOpen(Ui_Type::Ui_Popup_Setting));
}

// What the key does depends on the state and on the top screen's type. With the inventory on top
// it does nothing in the lobby but closes the inventory in the world. The main HUD gets BackEvent
// in the world and stays, and the town screen is left alone.
TEST_F(UiRootTest, TheBackKeyGoesToTheTopScreenByItsType) {
  const struct {
    GameManager::GameState state;
    std::vector<Ui_Type> opened;  // in this order, each on its standard layer
    Journal calls;
    std::vector<Ui_Type> stillOpen;
  } cases[] = {
      {GameManager::STATE_LOBBY,
       {Ui_Type::Ui_MainHud, Ui_Type::Ui_Inven},
       {},
       {Ui_Type::Ui_MainHud, Ui_Type::Ui_Inven}},
      {GameManager::STATE_WORLD, {Ui_Type::Ui_MainHud}, {"Ui_MainHud:BackEvent"}, {Ui_Type::Ui_MainHud}},
      {GameManager::STATE_WORLD, {Ui_Type::Ui_MainHud, Ui_Type::Ui_Town}, {}, {Ui_Type::Ui_MainHud, Ui_Type::Ui_Town}},
      {GameManager::STATE_WORLD, {Ui_Type::Ui_MainHud, Ui_Type::Ui_Inven}, {}, {Ui_Type::Ui_MainHud}},
      // The pop-up layer is asked first, whatever sits on the top layer.
      {GameManager::STATE_TITLE, {Ui_Type::Ui_Popup_Setting, Ui_Type::Ui_Inven}, {}, {Ui_Type::Ui_Inven}},
  };
  for (const auto& c : cases) {
    // The cases share one root, so what an earlier case left open is closed first; its leftovers
    // could otherwise be the top screen.
    root->CloseAllUi();
    SetState(c.state);
    for (Ui_Type type : c.opened) root->GetOpenUi(type);
    // Opening a screen, new or reused, writes lines of its own. Cleared here, the journal holds
    // the back key's calls and nothing else.
    journal.clear();
    root->OnBackKey();
    EXPECT_EQ(journal, c.calls) << ToString(c.opened.back());
    for (Ui_Type type : c.opened) {
      const bool expected = std::find(c.stillOpen.begin(), c.stillOpen.end(), type) != c.stillOpen.end();
      // A close writes no journal line, so an empty journal can mean either closed or ignored.
      // This check tells the two apart.
      EXPECT_EQ(root->UiIsOpen(type), expected)
          << ToString(type) << " after the back key on " << ToString(c.opened.back());
    }
  }
}

TEST_F(UiRootTest, ResetHidesTheShownScreensAndDestroyClearsThemFirst) {
  root->UiOpen(Ui_Type::Ui_Inven);
  // Opened and closed again at once, so this screen exists but is hidden when the reset comes.
  root->UiOpen(Ui_Type::Ui_QuestMain)->CloseLayer();
  journal.clear();
  root->uiRootUi()->ResetUi();
  EXPECT_EQ(journal, (Journal{"Ui_Inven:ResetUi"})) << "only shown screens are reset";
  EXPECT_FALSE(root->UiIsOpen(Ui_Type::Ui_Inven));

  journal.clear();
  // A handle can tell that the object has been destroyed; a plain pointer would keep its old
  // value.
  const engine::Handle<Common::UiBase> inven(root->UiGet(Ui_Type::Ui_Inven));
  root->DestroyUi();
  // Both screens were hidden by now, so destroying clears hidden screens as well as shown ones.
  EXPECT_EQ(journal, (Journal{"Ui_Inven:ClearUi", "Ui_QuestMain:ClearUi"}));
  EXPECT_FALSE(inven) << "the screen's object is gone";
  EXPECT_EQ(root->UiGet(Ui_Type::Ui_Inven), nullptr);
  EXPECT_NE(root->UiOpen(Ui_Type::Ui_Inven), nullptr) << "and is made again on the next open";
}

TEST_F(UiRootTest, TheTextAgreementPopUpIsTheRootsOwn) {
  engine::TemplateRegistry::Instance().Register(
      {"UI_Popup_Text_Agree", [](engine::GameObject& pop) { pop.AddComponent<RecordingScreen>(); }});
  // The fixture's bundle is already loaded and lacks this asset, so a second bundle brings it in.
  testing::UiTest::LoadBundleNamed("agree", {"UI_Popup_Text_Agree"});
  // The two types share one pop-up object: the second call reuses what the first made, which is
  // why SetInit is noted once.
  root->OpenUIOtherTextPop(Ui_Type::Ui_Popup_Text_IDCard_InfoView);
  root->OpenUIOtherTextPop(Ui_Type::Ui_Popup_Text_Agree);
  EXPECT_EQ(journal, (Journal{"none:SetInit"})) << "made once, outside the screen caches";
  ASSERT_TRUE(Shown("uiParentPopup/UI_Popup_Text_Agree"));
  // A close for another type must leave the pop-up shown; the matching type hides it.
  root->CloseLayer(Ui_Type::Ui_Inven, false);
  EXPECT_TRUE(Shown("uiParentPopup/UI_Popup_Text_Agree"));
  root->CloseLayer(Ui_Type::Ui_Popup_Text_Agree, false);
  EXPECT_FALSE(Shown("uiParentPopup/UI_Popup_Text_Agree"));
}

TEST_F(UiRootTest, TheTargetIconExistsOnlyInTheWorld) {
  brenn::system::CommandInfo cmd{brenn::system::CMD_ITEM_TARGET_ON, 42};
  root->ShowTarget(cmd);
  EXPECT_EQ(root->uiRoot3D()->targetICon(), nullptr) << "outside WORLD no icon is made";

  SetState(GameManager::STATE_WORLD);
  root->ShowTarget(cmd);
  auto* icon = dynamic_cast<TestTargetIcon*>(root->uiRoot3D()->targetICon());
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->shown, cmd);
  EXPECT_EQ(icon->transform().parent(), Layer(zarvo::vrell::Common::E_Ui_Root_TargetItem));

  icon->targetItemId = 42;
  root->CloseTargetICon(7);
  EXPECT_TRUE(icon->gameObject().activeSelf()) << "another item's close leaves the icon";
  root->CloseTargetICon(42);
  EXPECT_FALSE(icon->gameObject().activeSelf());
}

}  // namespace
}  // namespace zarvo::vrell::Ui
