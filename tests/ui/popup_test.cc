/*
 * Drives the message boxes, loading cover, toasts and error messages through the UI root and
 * checks what the player would see. Pooled boxes are closed by hiding them, so a later request can
 * take a hidden one again, while one separate box is built step by step outside the pool. Button
 * callbacks append to steps, which lets a test check both which actions ran and in what order.
 * Static callbacks on UiRoot and the shared game state reach beyond a single box, so tests set
 * them before the call that depends on them.
 */
#include <memory>
#include <string>
#include <vector>

#include "src/core/game_state_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/table_mgr.h"
#include "src/ui/ui_root.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::Ui {
namespace {

using zarvo::vrell::Common::E_UI_Popup_Kind;
using Steps = std::vector<std::string>;

class PopupTest : public testing::UiTest {
 protected:
  PopupTest() {
    SetText("Popup_Iayerback_Button_Confirm", "OK");
    SetText("Popup_Iayerback_Common_Title", "Quit");
    SetText("Popup_Iayerback_Endgame", "Leave the game?");
    SetText("Popup_Iayerback_Button_Cancel", "Stay");
    SetText("Toastmessage_area_info_2", "Fields");
    SetErrorText("Expired_Session", "The session has ended");
    SetErrorText("Popup_Common_Title", "Notice");
  }
  // These callbacks are static and outlive a test, while the lambdas that tests install capture
  // locals by reference. Clearing them keeps a later call from reaching variables that are gone.
  ~PopupTest() override {
    UiRoot::SetCloseServerAction(nullptr);
    UiRoot::SetWebviewPopAction(nullptr);
  }

  // A two-button box whose buttons note what they ran.
  PopupLayer* Ask(const std::string& name, bool useCancelAction = true) {
    // The three labels after the message are for the single, the cancel and the confirm button,
    // but the confirm action comes before the cancel action. The lambdas copy name because they
    // run after Ask has returned.
    return root->ShowPopup(E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action, "", name, "", "No", "Yes",
                           [this, name] { steps.push_back(name + ":confirm"); },
                           [this, name] { steps.push_back(name + ":cancel"); }, 0, useCancelAction);
  }
  // Looks inside one given box, since several open boxes share the same scene path. The part must
  // exist, as the result of Find is dereferenced unchecked.
  static engine::GameObject& Part(PopupLayer* box, const char* name) {
    return box->transform().Find(name)->gameObject();
  }
  static bool Open(PopupLayer* box) { return box->gameObject().activeSelf(); }
  static void SetState(GameManager::GameState state) { GameManager::GameStateMgr::Instance().game_state = state; }

  Steps steps;
};

TEST_F(PopupTest, BoxesArePooledAndTheFirstClosedOneIsReused) {
  PopupLayer* first = root->ShowSingleWarringPop("Title", "one");
  PopupLayer* second = root->ShowSingleWarringPop("Title", "two");
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second) << "an open box is not taken again";
  EXPECT_EQ(TextAt("uiParentPopup/Ui_PopupLayerBack/btnSingle/txtSingleBtn"), "OK");

  // Both boxes have the same path. Closing the first deactivates it, and the path then leads to
  // the second.
  ASSERT_TRUE(Click("uiParentPopup/Ui_PopupLayerBack/btnSingle"));  // the first box
  ASSERT_TRUE(Click("uiParentPopup/Ui_PopupLayerBack/btnSingle"));  // then the second
  EXPECT_FALSE(Open(first));
  EXPECT_FALSE(Open(second));

  EXPECT_EQ(root->ShowSingleWarringPop("Title", "three"), first);
  EXPECT_EQ(root->uiRootPopup()->pool().size(), 2u);
  EXPECT_EQ(first->transform().GetSiblingIndex(), first->transform().parent()->childCount() - 1)
      << "a reused box is placed on top";
}

TEST_F(PopupTest, TheBackKeyClosesTheEarliestOpenBoxWithItsCancelAction) {
  PopupLayer* first = Ask("first");
  PopupLayer* second = Ask("second");
  // The back key goes by age and not by what is on top: the second box is drawn above the first,
  // yet the first one closes.
  root->OnBackKey();
  EXPECT_EQ(steps, (Steps{"first:cancel"}));
  EXPECT_FALSE(Open(first));
  EXPECT_TRUE(Open(second));
}

TEST_F(PopupTest, WithoutTheCancelActionOnlyTheBoxJustShownClosesQuietly) {
  PopupLayer* kept = Ask("kept");
  PopupLayer* quiet = Ask("quiet", false);
  TapOn(Part(quiet, "btnClose"));  // the later box is drawn on top
  EXPECT_EQ(steps, Steps{});
  EXPECT_FALSE(Open(quiet));
  ASSERT_TRUE(Open(kept));
  TapOn(Part(kept, "btnClose"));
  EXPECT_EQ(steps, (Steps{"kept:cancel"})) << "the earlier box keeps its cancel action";

  steps.clear();
  // Both earlier boxes are closed by now, so this is the only one the back key can reach.
  Ask("back", false);
  root->OnBackKey();
  EXPECT_EQ(steps, (Steps{"back:cancel"})) << "the back key still cancels";
}

TEST_F(PopupTest, EachKindShowsItsButtons) {
  // The empty button label falls back to the "OK" text from the fixture, and the font size of 30
  // becomes a size tag around the message. A size of 0, as in Ask, is used where no size is asked
  // for.
  PopupLayer* single = root->ShowPopup(E_UI_Popup_Kind::E_Popup_Single_Button_Single_Action, "Title", "Sure?", "",
                                       "", "", [this] { steps.push_back("single"); }, nullptr, 30, true);
  EXPECT_TRUE(Part(single, "objTitle").activeSelf());
  EXPECT_EQ(Part(single, "txtMessage").GetComponent<engine::ui::Text>()->text(), "<size=30>Sure?</size>");
  EXPECT_EQ(Part(single, "btnSingle/txtSingleBtn").GetComponent<engine::ui::Text>()->text(), "OK");
  EXPECT_FALSE(Part(single, "btnDoubleOk").activeSelf());
  TapOn(Part(single, "btnSingle"));
  EXPECT_EQ(steps, (Steps{"single"}));

  PopupLayer* warning = root->ShowPopup(E_UI_Popup_Kind::E_Popup_Single_Button_Warring, "", "Careful", "Got it", "",
                                        "", nullptr, nullptr, 0, true);
  EXPECT_EQ(warning, single) << "the closed box is reused";
  EXPECT_FALSE(Part(warning, "objTitle").activeSelf()) << "no title, no title bar";
  EXPECT_EQ(Part(warning, "btnSingle/txtSingleBtn").GetComponent<engine::ui::Text>()->text(), "Got it");

  PopupLayer* choice = Ask("choice");
  EXPECT_FALSE(Part(choice, "btnSingle").activeSelf());
  EXPECT_EQ(Part(choice, "btnDoubleOk/txtLeftBtn").GetComponent<engine::ui::Text>()->text(), "Yes");
  EXPECT_EQ(Part(choice, "btnDoubleCancel/txtRightBtn").GetComponent<engine::ui::Text>()->text(), "No");
  TapOn(Part(choice, "btnDoubleOk"));
  EXPECT_EQ(steps, (Steps{"single", "choice:confirm"}));

  root->ShowLoading();
  // Counted before the call, because boxes from the earlier steps are already in the pool.
  const std::size_t boxes = root->uiRootPopup()->pool().size();
  EXPECT_EQ(root->ShowPopup(E_UI_Popup_Kind::E_Popup_Toast_Message, "", "toast", "", "", "", nullptr, nullptr, 0,
                            true),
            nullptr);
  EXPECT_EQ(root->uiRootPopup()->pool().size(), boxes) << "kind 3 shows no box";
  EXPECT_FALSE(root->objLoading()->activeSelf()) << "but closes the loading cover";
}

TEST_F(PopupTest, TheSingleBoxStandsOutsideThePool) {
  // This box is built in steps: MakePopup creates it for a kind, the setters fill it in, and the
  // ShowPopup without arguments shows it. It belongs to the root rather than the pool, so closing
  // it takes its own buttons or DestroyUi.
  ASSERT_NE(root->MakePopup(E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action), nullptr);
  root->SetPopupTitle("Notifications");
  root->SetPopupText("Allow notifications?");
  root->SetButtonDoubleLeft("Allow");
  root->SetButtonDoubleRight("Later");
  root->SetPopupAction([this] { steps.push_back("allow"); }, [this] { steps.push_back("later"); });
  root->ShowPopup();
  PopupLayer* box = root->GetOpenCommonPopup();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->transform().parent(), root->GetParent(zarvo::vrell::Common::E_Ui_Root_Popup));
  EXPECT_EQ(Part(box, "btnDoubleOk/txtLeftBtn").GetComponent<engine::ui::Text>()->text(), "Allow");

  root->OnBackKey();
  root->UiAllClosePop();
  EXPECT_TRUE(root->IsOpenCommonPopup()) << "neither the back key nor closing the pool reaches it";
  EXPECT_FALSE(root->uiRootPopup()->IsOpen());
  TapOn(Part(box, "btnDoubleCancel"));
  EXPECT_EQ(steps, (Steps{"later"}));
  EXPECT_FALSE(root->IsOpenCommonPopup());

  root->MakePopup(E_UI_Popup_Kind::E_Popup_Single_Button_Warring);
  root->ShowPopup();
  root->DestroyUi();
  EXPECT_FALSE(root->IsOpenCommonPopup());
}

TEST_F(PopupTest, TheExitQuestionLogsOutOnConfirmAndRunsTheCancelOtherwise) {
  int closed = 0;
  bool markedWhenClosing = false;
  UiRoot::SetCloseServerAction([&] {
    ++closed;
    // The log-out mark is set only around this callback, so it has to be read in here; after the
    // click it is already false again.
    markedWhenClosing = Data::GameDatas::Instance()._isLogOutEvent;
  });
  root->ShowExitPop([this] { steps.push_back("stay"); });
  EXPECT_EQ(TextAt("uiParentPopup/Ui_PopupLayerBack/objTitle/txtTitle"), "Quit");
  EXPECT_EQ(TextAt("uiParentPopup/Ui_PopupLayerBack/txtMessage"), "Leave the game?");
  ASSERT_TRUE(Click("uiParentPopup/Ui_PopupLayerBack/btnDoubleCancel"));
  EXPECT_EQ(steps, (Steps{"stay"}));
  EXPECT_FALSE(Data::GameDatas::Instance()._isLogOutEvent);

  root->ShowExitPop();
  ASSERT_TRUE(Click("uiParentPopup/Ui_PopupLayerBack/btnDoubleOk"));
  EXPECT_TRUE(markedWhenClosing);
  EXPECT_FALSE(Data::GameDatas::Instance()._isLogOutEvent) << "only the asked-for close is a log-out";
  EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, OneCloseHidesTheLoadingCoverAfterAnyNumberOfShows) {
  root->ShowLoading();
  root->ShowLoading();
  EXPECT_TRUE(Shown("UiRoot/objLoading"));
  engine::Transform& spinner = *root->objLoading()->transform().Find("Progress");
  Run(0.5f);
  // Half a second at that speed gives 50 degrees. Two shows came before, so this also checks that
  // a second show does not double the speed.
  EXPECT_NEAR(spinner.localEulerAngles().z, 50, 0.1f) << "the spinner turns 100 degrees a second";
  root->CloseLoading();
  EXPECT_FALSE(Shown("UiRoot/objLoading"));
}

TEST_F(PopupTest, AToastHidesWhenTheEarliestPendingCloseFires) {
  root->ShowToast("first");
  Run(1.0f);
  root->ShowToast("second");
  EXPECT_EQ(TextAt("uiParentToast/Ui_ToastLayerBack/objBack/txtMessage"), "second");
  // The second toast appeared at 1.0. This step reaches 1.4, where the text still shows, and the
  // next reaches 1.6, where the close started by the first toast at 0 has fired. The second
  // toast's own close falls due within the last run, up to 2.6, and finds nothing left to hide.
  Run(0.4f);
  EXPECT_TRUE(Shown("uiParentToast/Ui_ToastLayerBack/objBack"));
  Run(0.2f);
  EXPECT_FALSE(Shown("uiParentToast/Ui_ToastLayerBack/objBack")) << "the first toast's close hides the second";
  Run(1.0f);
  EXPECT_FALSE(Shown("uiParentToast/Ui_ToastLayerBack/objBack"));

  root->ShowSectionToast(4);
  EXPECT_FALSE(Shown("uiParentToast/Ui_ToastLayerBack/objBack")) << "room 4 has no notice";
  root->ShowSectionToast(2);
  EXPECT_EQ(TextAt("uiParentToast/Ui_ToastLayerBack/objBack/txtMessage"), "Fields");
}

TEST_F(PopupTest, ThePersistentToastStaysUntilTurnedOff) {
  root->OnWarringToast("No connection");
  Run(3.0f);
  // The pointer is kept because a search by path passes over inactive objects and could not return
  // the toast once it is turned off.
  engine::GameObject* toast = engine::GameObject::Find("uiParentToast/Ui_ToastLayerBack/objBack");
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->activeInHierarchy());
  root->ShowToast("other");
  EXPECT_NE(engine::GameObject::Find("uiParentToast/Ui_ToastLayerBack/objBack"), nullptr);
  root->OffWarringToast();
  EXPECT_FALSE(toast->activeInHierarchy());
}

TEST_F(PopupTest, AnErrorIsShownByStateWithItsCode) {
  std::vector<std::string> page;
  UiRoot::SetWebviewPopAction([&page](const std::string& msg) { page.push_back(msg); });
  // The two lobby states send the message to the web page as plain text, with or without a
  // configuration. In the world it goes into a box with a size tag around the code: 20 when there
  // is no configuration table, otherwise the configured size, here 28.
  const struct {
    GameManager::GameState state;
    int fontSize;  // 0: no configuration table yet
    std::string page;
    std::string box;
  } cases[] = {
      {GameManager::STATE_LOBBY, 0, "The session has ended\n[10002]", ""},
      {GameManager::STATE_LOBBYWEB, 28, "The session has ended\n[10002]", ""},
      {GameManager::STATE_WORLD, 0, "", "The session has ended\n<Size=20>[10002]</Size>"},
      {GameManager::STATE_WORLD, 28, "", "The session has ended\n<Size=28>[10002]</Size>"},
  };
  // The cases share one root, so each pass first closes the box and empties the page left by the
  // one before.
  for (const auto& c : cases) {
    root->UiAllClosePop();
    page.clear();
    SetState(c.state);
    auto& config = Table::TableMgr::Instance().configData;
    config = c.fontSize == 0 ? nullptr : std::make_shared<Data::ConfigData>();
    if (config) config->nErrorCodeStringFontSizes = c.fontSize;
    root->ShowLoading();

    EXPECT_TRUE(root->IsErrorPopOn(Shared::eError::Expired_Session, [this] { steps.push_back("after"); }));
    EXPECT_FALSE(root->objLoading()->activeSelf());
    EXPECT_EQ(page, c.page.empty() ? std::vector<std::string>{} : std::vector{c.page});
    PopupLayer* box = root->uiRootPopup()->GetOpenPop();
    EXPECT_EQ(box != nullptr, !c.box.empty());
    if (box == nullptr) continue;
    EXPECT_EQ(Part(box, "objTitle/txtTitle").GetComponent<engine::ui::Text>()->text(), "Notice");
    EXPECT_EQ(Part(box, "txtMessage").GetComponent<engine::ui::Text>()->text(), c.box);
  }
  // No button is tapped in the loop, so the action does not wait for the box to be confirmed; four
  // cases give four entries.
  EXPECT_EQ(steps.size(), std::size(cases)) << "the caller's action runs every time";
}

TEST_F(PopupTest, SuccessShowsNoErrorAndRunsNothing) {
  root->ShowLoading();
  EXPECT_FALSE(root->IsErrorPopOn(Shared::eError::None, [this] { steps.push_back("ran"); }));
  // The cover stays up on success, so taking it down is left to the caller.
  EXPECT_TRUE(root->objLoading()->activeSelf());
  EXPECT_FALSE(root->uiRootPopup()->IsOpen());
  EXPECT_EQ(steps, Steps{});
}

}  // namespace
}  // namespace zarvo::vrell::Ui
