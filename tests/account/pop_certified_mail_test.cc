/*
 * Drives the e-mail certification pop-up against the scripted login server. An address goes out on
 * the first path; once it is accepted the code side opens, and the code goes out on the second
 * path. An accepted code moves auth_mailState from Wait to Complete, and callBackComplete tells
 * its listeners true or false. Tests type and click through the scene objects, then tick frames
 * until the answer shows, since it comes back in real time.
 */
#include "src/account/pop_certified_mail.h"

#include <ostream>
#include <string>
#include <vector>

#include "src/data/player_data.h"
#include "src/net/messages/session_messages.h"
#include "tests/account/account_test.h"

namespace {

using devserver::PostAnswer;
using devserver::ReceivedPost;
using Shared::eAuthState;
using zarvo::vrell::Common::Ui_Type;
using zarvo::vrell::Player::PlayerData;
using zarvo::vrell::Ui::PopCertifiedMail;

constexpr const char* kMailPath = "PlatformOAuth/AuthMail";
constexpr const char* kCodePath = "PlatformOAuth/AuthMailNumber";
constexpr const char* kPop = "uiParentPopup/PopMail";

class PopCertifiedMailTest : public account_test::AccountTest {
 protected:
  PopCertifiedMailTest() {
    SetText("Popup_Iayerback_Common_Title", "Notice");
    SetText("Popup_Option_Permission_Mail_Error", "Check the address");
    SetText("Popup_Option_Permission_Mail_Ok", "Code sent");
    SetText("Popup_Option_Permission_Error", "Type the code");
    SetText("Popup_Option_Permission_Ok", "Address certified");
    // This id has to come back as usn in both requests, so it is set before anything is sent.
    PlayerData::Instance().id = 4321;
    pop = root->GetOpenUi<PopCertifiedMail>(Ui_Type::Ui_Pop_Mail);
  }

  static void Type(const char* field, const std::string& text) {
    engine::GameObject::Find(std::string(kPop) + "/" + field)->GetComponent<engine::ui::InputField>()->set_text(text);
  }
  // The part must exist under the pop-up, because the found object is used directly.
  static bool Usable(const char* part) {
    auto* object = engine::GameObject::Find(std::string(kPop) + "/" + part);
    return object->GetComponent<engine::ui::Selectable>()->interactable();
  }
  // "address" or "code": the side whose field and button are usable, when exactly one is.
  static std::string Side() {
    const bool address = Usable("inputMail") && Usable("btnSendMail");
    const bool code = Usable("inputCertified") && Usable("btnSendCertified");
    // Equal flags mean that both sides or neither are usable; "mixed" then fails a comparison with
    // either side's name.
    if (address == code) return "mixed";
    return address ? "address" : "code";
  }
  // Sends an address the server takes and waits until the code side is open.
  void ReachCodeSide() {
    Type("inputMail", "me@example.com");
    // A fatal assertion in here ends this helper and not the calling test, which goes on with its
    // next line.
    ASSERT_TRUE(Click(std::string(kPop) + "/btnSendMail"));
    ASSERT_TRUE(RunUntil([] { return Side() == "code"; }))
        << server.login.Posts().size() << " posts; box: " << ShownBox() << "; side: " << Side();
  }
  // Sends the code and records what the listeners learn until they learn it.
  std::vector<bool> SendCode(const std::string& code) {
    std::vector<bool> outcomes;
    // The listener writes into a local vector, so the wait below has to see its call before this
    // function returns.
    pop->callBackComplete.Add([&outcomes](bool success) { outcomes.push_back(success); });
    Type("inputCertified", code);
    // EXPECT is used because the ASSERT macros need a function that returns void.
    EXPECT_TRUE(Click(std::string(kPop) + "/btnSendCertified"));
    EXPECT_TRUE(RunUntil([&] { return !outcomes.empty(); }));
    return outcomes;
  }

  PopCertifiedMail* pop = nullptr;
};

struct AddressCase {
  const char* name;
  const char* typed;
  bool accepted;
};
// Lets GoogleTest print the case by its name instead of its raw bytes.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class PopCertifiedMailAddress : public PopCertifiedMailTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(PopCertifiedMailAddress, OnlyAnAddressWithOneAtSignIsSentAsTyped) {
  const AddressCase& c = GetParam();
  ASSERT_NE(pop, nullptr);
  Type("inputMail", c.typed);
  ASSERT_TRUE(Click(std::string(kPop) + "/btnSendMail"));
  // A refused address is stopped in the client: the warning is already up right after the click,
  // with no frame ticked.
  if (!c.accepted) {
    EXPECT_EQ(ShownBox(), "Notice: Check the address");
    // Without this pause the check for no posts would also pass while a request was still under
    // way.
    Settle();  // let anything on its way arrive
    EXPECT_TRUE(server.login.Posts().empty());
    EXPECT_EQ(Side(), "address");
    return;
  }
  ASSERT_TRUE(RunUntil([&] { return Side() == "code"; }));
  const auto posts = Received<Shared::AuthMailReq>(kMailPath);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].mail, c.typed);
  EXPECT_EQ(posts[0].usn, 4321);
  EXPECT_EQ(ShownBox(), "");
}

// The rule counts at signs and nothing else. "@" and "name@" have one and pass, the empty text has
// none, and "a@b@c" and "me@@example.com" have two.
INSTANTIATE_TEST_SUITE_P(
    Table, PopCertifiedMailAddress,
    ::testing::Values(AddressCase{"Empty", "", false}, AddressCase{"TwoAtSigns", "a@b@c", false},
                      AddressCase{"AdjacentAtSigns", "me@@example.com", false}, AddressCase{"LoneAtSign", "@", true},
                      AddressCase{"NameAndAtSign", "name@", true}, AddressCase{"Plain", " Me@Example.com ", true}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

TEST_F(PopCertifiedMailTest, AnAcceptedAddressOpensTheCodeSideWithoutCertifying) {
  ASSERT_EQ(Side(), "address");
  ReachCodeSide();
  EXPECT_EQ(TextAt("uiParentToast/Ui_ToastLayerBack/objBack/txtMessage"), "Code sent");
  EXPECT_EQ(PlayerData::Instance().auth_mailState, eAuthState::Wait) << "only the code certifies";
  EXPECT_FALSE(root->objLoading()->activeSelf()) << "the loading cover is closed";
}

TEST_F(PopCertifiedMailTest, ARefusedAddressShowsTheErrorAndStaysOnTheAddressSide) {
  // Replaces the default answer on this path with a refusal, which reaches the user as a bracketed
  // code in the message box.
  server.login.Script(kMailPath, [](const ReceivedPost&) {
    return PostAnswer::Of(Shared::AuthMailAck(engine::DateTime(), Shared::eError::Already_Auth_Mail));
  });
  Type("inputMail", "me@example.com");
  ASSERT_TRUE(Click(std::string(kPop) + "/btnSendMail"));
  ASSERT_TRUE(RunUntil([] { return ShownBox().find("[10087]") != std::string::npos; }));
  EXPECT_EQ(Side(), "address");
  EXPECT_EQ(PlayerData::Instance().auth_mailState, eAuthState::Wait);
}

TEST_F(PopCertifiedMailTest, AnAcceptedCodeCertifiesClosesAndTellsTheListeners) {
  ReachCodeSide();
  EXPECT_EQ(SendCode(devserver::kDevAuthCode), std::vector<bool>{true});
  EXPECT_EQ(PlayerData::Instance().auth_mailState, eAuthState::Complete);
  EXPECT_FALSE(Shown(kPop));
  EXPECT_EQ(ShownBox(), "Notice: Address certified");
  const auto posts = Received<Shared::AuthMailNumberReq>(kCodePath);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].auth_no, devserver::kDevAuthCode);
  EXPECT_EQ(posts[0].usn, 4321);
}

TEST_F(PopCertifiedMailTest, AnAcceptedCodeRefreshesTheSettingsEMailRow) {
  SetText("option_permission_ok", "Certified");
  ASSERT_NE(root->GetOpenUi(Ui_Type::Ui_Popup_Setting), nullptr);
  // The mail pop-up is opened again after the settings so that it lies above them. The settings
  // row behind it then has to change without the settings being reopened.
  pop = root->GetOpenUi<PopCertifiedMail>(Ui_Type::Ui_Pop_Mail);
  ReachCodeSide();
  EXPECT_EQ(SendCode(devserver::kDevAuthCode), std::vector<bool>{true});
  EXPECT_EQ(TextAt("uiParentPopup/Pop_Option/obj_Auth/btn_Email/txt_EMail_Button"), "Certified");
}

TEST_F(PopCertifiedMailTest, ARefusedCodeTellsTheListenersAndKeepsThePopUp) {
  ReachCodeSide();
  // A refused code leaves the code side open, so the user can try another one without asking for a
  // new mail.
  EXPECT_EQ(SendCode("000000"), std::vector<bool>{false});
  EXPECT_EQ(PlayerData::Instance().auth_mailState, eAuthState::Wait);
  EXPECT_TRUE(Shown(kPop));
  EXPECT_EQ(Side(), "code");
  EXPECT_NE(ShownBox().find("[10092]"), std::string::npos);
}

TEST_F(PopCertifiedMailTest, AnEmptyCodeWarnsAndSendsNothing) {
  ReachCodeSide();
  // The code field is still empty here because nothing has been typed since the side opened.
  ASSERT_TRUE(Click(std::string(kPop) + "/btnSendCertified"));
  EXPECT_EQ(ShownBox(), "Notice: Type the code");
  Settle();
  EXPECT_TRUE(Received<Shared::AuthMailNumberReq>(kCodePath).empty());
}

TEST_F(PopCertifiedMailTest, EveryOpeningStartsOverOnTheAddressSide) {
  ReachCodeSide();
  // Leaves a half-typed code and a listener behind, so that the next opening has something to
  // clear.
  Type("inputCertified", "12");
  pop->callBackComplete.Add([](bool) {});
  ASSERT_TRUE(Click(std::string(kPop) + "/btnClose"));
  EXPECT_FALSE(Shown(kPop));

  // The same instance is reused, so leftovers disappear only if opening resets them: both fields,
  // the active side and the listeners.
  EXPECT_EQ(root->GetOpenUi<PopCertifiedMail>(Ui_Type::Ui_Pop_Mail), pop);
  EXPECT_EQ(Side(), "address");
  EXPECT_EQ(TextAt(std::string(kPop) + "/inputMail/Text"), "");
  EXPECT_EQ(TextAt(std::string(kPop) + "/inputCertified/Text"), "");
  EXPECT_EQ(pop->callBackComplete.Count(), 0u);
  // Being the last sibling puts the pop-up on top of the others in its layer.
  EXPECT_EQ(pop->transform().GetSiblingIndex(), pop->transform().parent()->childCount() - 1);
}

}  // namespace
