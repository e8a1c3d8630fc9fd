// The native login's local rules: the password and nickname rules, the
// invite code of a dynamic link and the code screen's window on the engine's
// clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/core/singleton.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/login/ui_login_child_base.h"
#include "src/login/ui_login_create_phone.h"
#include "src/login/ui_login_create_phone_certify.h"
#include "src/login/ui_login_mgr.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {
namespace {

// Releases the singletons after each test, so a word list or a link set by one test does not reach
// the next. As a base destructor it runs after the members of a derived fixture are gone, so
// CodeWindowTest's engine is destroyed before the singletons are released.
class LoginRulesTest : public ::testing::Test {
 protected:
  ~LoginRulesTest() override { Util::SingletonRegistry::ReleaseAll(); }
};

TEST_F(LoginRulesTest, ThePasswordRuleGivesTheCodeOfTheFirstRuleBroken) {
  struct Case {
    const char* name;
    const char* pw;
    int code;
  };
  // The Hangul-only case is three characters but nine bytes in UTF-8. Its code 3 shows that the
  // length is counted in characters, and that it is tested before the Hangul rule, which would
  // give 5.
  const std::vector<Case> cases = {
      {"empty", "", 3},
      {"7 characters", "abc1234", 3},
      {"8 characters", "abc12345", 0},
      {"30 characters", "abcdefghij0123456789abcdefghij", 0},
      {"31 characters", "abcdefghij0123456789abcdefghijk", 3},
      {"Hangul before the length", "가나다", 3},
      {"a Hangul syllable", "abc1234가", 5},
      {"a Hangul consonant", "abc1234ㄱ", 5},
      {"a space", "abc 12345", 1},
      {"a full stop", "abc.12345", 1},
      {"the listed symbols", "a1~!@#$%^&*()_-+={}[]|;:<>?/", 0},
      {"letters only", "abcdefgh", 2},
      {"digits only", "12345678", 2},
      {"holding the phone number", "x01012345678y", 4},
  };
  UiLoginMgr mgr;
  mgr.strSavePhone = "01012345678";
  for (const Case& c : cases) EXPECT_EQ(mgr.isCheckPw(c.pw), c.code) << c.name;
  // The same password passes once no number is kept. The rule has to skip an empty number, since
  // every string contains the empty one.
  mgr.strSavePhone.clear();
  EXPECT_EQ(mgr.isCheckPw("x01012345678y"), 0) << "no phone kept, none to refuse";
}

TEST_F(LoginRulesTest, TheNicknameRuleGivesTheCodeOfTheFirstRuleBroken) {
  // IsNickCheck is called without an object, so the banned words reach it through TableMgr and
  // must be in place before the first case.
  Table::TableMgr::Instance().listBadWords = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"", "bad"});
  struct Case {
    const char* name;
    const char* nick;
    int code;
  };
  // Lengths from 2 to 13 are accepted. "bad!" breaks two rules and gives 2, so the banned words
  // are tested before the characters. Whole Hangul syllables pass, a lone consonant does not.
  const std::vector<Case> cases = {
      {"1 character", "a", 1},
      {"2 characters", "ab", 0},
      {"13 characters", "abcdefghij123", 0},
      {"14 characters", "abcdefghij1234", 1},
      {"Hangul syllables", "홍길동", 0},
      {"a banned word", "xbadx", 2},
      {"a banned word before a bad character", "bad!", 2},
      {"an exclamation mark", "hey!", 3},
      {"a space", "a b", 3},
      {"a Hangul consonant", "abㄱ", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(UiLoginChildBase::IsNickCheck(c.nick), c.code) << c.name;
}

TEST_F(LoginRulesTest, TheInviteCodeIsTheValueOfAnExactCodeParameter) {
  struct Case {
    const char* query;
    const char* code;
  };
  // After an optional question mark the query must be one code=value pair. A second equals sign, a
  // parameter in front or a capital in the name gives an empty code.
  const std::vector<Case> cases = {
      {"?code=AB12", "AB12"}, {"code=AB12", "AB12"},  {"?code=AB12=x", ""}, {"?ref=1&code=AB12", ""},
      {"?Code=AB12", ""},     {"", ""},               {"?code=", ""},
  };
  for (const Case& c : cases) {
    Player::PlayerData::Instance().strDeepLinkValue = c.query;
    EXPECT_EQ(UiLoginChildBase::GetDeepLink(), c.code) << c.query;
  }
}

// The sign-up code screen on its own, under a manager with the phone screen
// it returns to.
class CodeWindowTest : public LoginRulesTest {
 protected:
  // The screens are registered before OpenUi, which selects one by its type. The last tick has
  // zero length: it runs a frame without using up any of the window, so the tests start at 3:00.
  CodeWindowTest() {
    engine::GameObject& root = engine::GameObject::Create("UiLoginMgr");
    mgr = &root.AddComponent<UiLoginMgr>();
    // Returns a pointer to the concrete screen type, because build returns a concrete reference
    // and auto& keeps it. The object is switched off first, so a screen stays hidden until the
    // manager opens it.
    const auto add = [&](UiLoginType type, const char* name, auto build) {
      engine::GameObject& object = Ui::WidgetBuilder::FullPanel(root, name);
      object.SetActive(false);
      auto& screen = build(object);
      mgr->SetLoginUi(type, screen);
      return &screen;
    };
    phone = add(UiLoginType::UiLoginType_Create_Phone, "phone",
                [](engine::GameObject& o) -> UiLoginCreatePhone& { return UiLoginCreatePhone::Build(o); });
    certify = add(UiLoginType::UiLoginType_Create_Phone_Certify, "certify",
                  [](engine::GameObject& o) -> UiLoginCreatePhoneCertify& { return UiLoginCreatePhoneCertify::Build(o); });
    engine.Tick(0.02f);
    mgr->OpenUi(UiLoginType::UiLoginType_Create_Phone_Certify);
    certify->SetSendData("01055550000");
    engine.Tick(0.0f);
  }

  bool Unlocked() const { return certify->_btnReissueCertifyNumber->interactable(); }
  float Opacity() const { return certify->_txtReissueCertify->color().a; }
  std::string Timer() const { return certify->_txtTimer->text(); }

  // As a member the engine exists before the constructor body creates objects. The three pointers
  // below do not own what they point to.
  engine::Engine engine;
  UiLoginMgr* mgr = nullptr;
  UiLoginCreatePhone* phone = nullptr;
  UiLoginCreatePhoneCertify* certify = nullptr;
};

TEST_F(CodeWindowTest, ResendingUnlocksOnlyAfterThirtySecondsHavePassed) {
  EXPECT_FALSE(Unlocked());
  EXPECT_FLOAT_EQ(Opacity(), 0.5f);
  EXPECT_EQ(Timer(), "3:00");
  // The lock compares strictly: at 30.00 s the button is still locked, at 30.02 s it is free. The
  // timer shows 180 - 30 = 150 s, which is 2:30.
  engine.Tick(30.0f);
  EXPECT_FALSE(Unlocked()) << "at exactly 30 s";
  EXPECT_EQ(Timer(), "2:30");
  engine.Tick(0.02f);
  EXPECT_TRUE(Unlocked());
  EXPECT_FLOAT_EQ(Opacity(), 1.0f);
  EXPECT_TRUE(certify->IsRunning());
  // A new window locks it again.
  certify->EnterUi();
  EXPECT_FALSE(Unlocked());
}

TEST_F(CodeWindowTest, TheWindowEndsOnTheFirstFrameWithNoTimeLeft) {
  engine.Tick(175.0f);
  EXPECT_EQ(Timer(), "0:05");
  // 175 + 4.98 = 179.98 s have passed, so the screen stays; the next 0.02 s brings the total to
  // the full 180 s and closes it.
  engine.Tick(4.98f);
  EXPECT_EQ(mgr->ShownType(), UiLoginType::UiLoginType_Create_Phone_Certify) << "20 ms are left";
  engine.Tick(0.02f);
  EXPECT_EQ(mgr->ShownType(), UiLoginType::UiLoginType_Create_Phone) << "at 0 s left";
  EXPECT_FALSE(certify->IsRunning());
  EXPECT_EQ(phone->_inputPhoneNumber->text(), "01055550000") << "the number is put back";
}

TEST_F(CodeWindowTest, AWindowPastItsEndInOneFrameEndsThere) {
  // One frame takes the remaining time from 180 s to -20 s without stopping at zero, so the end
  // must be found by "zero or less" and not by equality.
  engine.Tick(200.0f);
  EXPECT_EQ(mgr->ShownType(), UiLoginType::UiLoginType_Create_Phone);
}

TEST_F(CodeWindowTest, TheTimerShowsMinutesAndTwoDigitSeconds) {
  // 125 s is 2 minutes and 5 seconds, with the seconds padded to two digits. Fractions are cut,
  // not rounded: 59.5 s stays 0:59.
  EXPECT_EQ(UiLoginCertifyBase::TimerText(engine::TimeSpan::FromSeconds(125)), "2:05");
  EXPECT_EQ(UiLoginCertifyBase::TimerText(engine::TimeSpan::FromSeconds(59.5)), "0:59");
}

TEST_F(CodeWindowTest, ACodeIsSentOnlyWithSixUnitsAndAKeptNumber) {
  // Without an HTTP client a request would come back as a transfer failure
  // and restart the window; a refused code changes nothing.
  mgr->strSavePhone = "01055550000";
  // Forty seconds is past the 30 s lock, so the button is free. From here a locked button means
  // that a request was made and its failure opened a new window.
  engine.Tick(40.0f);
  for (const char* code : {"", "12345", "1234567"}) {
    certify->_inputCertifyNum->set_text(code);
    certify->OnConnectRequestCertify();
    EXPECT_TRUE(Unlocked()) << "no request for '" << code << "'";
  }
  // The code now has the right length, so the cleared number alone stops the request.
  certify->_inputCertifyNum->set_text("abcdef");
  mgr->strSavePhone.clear();
  certify->OnConnectRequestCertify();
  EXPECT_TRUE(Unlocked()) << "no number, no request";
  mgr->strSavePhone = "01055550000";
  // Letters pass because the length is checked and not the digits. No tick lies between this call
  // and the check, so the failed answer has to arrive within the call.
  certify->OnConnectRequestCertify();
  EXPECT_FALSE(Unlocked()) << "six letters are sent; the failed answer opens a new window";
}

}  // namespace
}  // namespace zarvo::vrell::GameManager
