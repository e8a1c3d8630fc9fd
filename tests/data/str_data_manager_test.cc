#include "src/data/str_data_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "src/core/built_in_resources.h"
#include "src/core/file_writer.h"
#include "src/core/localization_mgr.h"
#include "src/data/game_set_mgr.h"
#include "tests/core/test_bundle.h"

namespace zarvo::vrell::Data {
namespace {

using Common::LocalizationMgr;
using engine::SystemLanguage;

class StrDataManagerTest : public testing::BundleTest {
 protected:
  StrDataManagerTest() {
    Util::BuiltInResources::Register();
    engine::GameObject::Create("GameSetMgr").AddComponent<GameSetMgr>();
  }

  // The device's language decides the texts' language.
  static StrDataManager& Start(SystemLanguage device) {
    engine::Application::set_systemLanguage(device);
    return StrDataManager::Instance();
  }

  LocalizationMgr& texts = LocalizationMgr::Instance();
};

TEST_F(StrDataManagerTest, TheDeviceLanguagePicksKoreanOrElseEnglish) {
  EXPECT_EQ(GameSetMgr::Instance()->Language(), SystemLanguage::Korean);  // the start-up default
  const std::pair<SystemLanguage, SystemLanguage> cases[] = {
      {SystemLanguage::Korean, SystemLanguage::Korean},
      {SystemLanguage::Japanese, SystemLanguage::English},
      {SystemLanguage::French, SystemLanguage::English},
  };
  for (const auto& [device, language] : cases) {
    Util::SingletonRegistry::ReleaseAll();
    Start(device).ReadLocalFileCSV();
    EXPECT_EQ(GameSetMgr::Instance()->Language(), language);
    EXPECT_EQ(LocalizationMgr::Instance().Language(), language);
  }
  EXPECT_EQ(LocalizationMgr::Instance().GetTextOfId("Popup_Iayerback_Button_Confirm"), "OK");
}

TEST_F(StrDataManagerTest, BuiltInTablesFillScreenAndErrorTexts) {
  Start(SystemLanguage::Korean).ReadLocalFileCSV();
  EXPECT_EQ(texts.GetTextOfId("Popup_Iayerback_Button_Confirm"), "확인");
  EXPECT_EQ(texts.GetTextOfId("Version_Check"),
            "서버에 연결할 수 없습니다.\n네트워크 상태와 앱 버전을 확인해 주세요.");
  EXPECT_EQ(texts.GetErrorTextOfId("Server_Maintenance"), "서버 점검 중입니다.");
  EXPECT_EQ(texts.GetTextOfId("Server_Maintenance"), "서버 점검 중입니다.") << "error keys are screen keys too";
  EXPECT_EQ(texts.GetErrorTextOfId("Unknown_Error"), "네트워크 오류가 발생했습니다.");
}

TEST_F(StrDataManagerTest, BundleTablesReplaceTextsAndShortRowsReadEmpty) {
  engine::AssetBundleWriter writer("strings");
  writer.Add(engine::TextAsset("Strings",
                               "key,ko,en,ja,replace\n"
                               "Popup_Iayerback_Button_Confirm,확인,Confirm,,\n"
                               "Greeting,안녕,Hello; world,,\n"
                               "Level,레벨,Level{0},,achievement_level\n"
                               "Short_Row,짧은\n"
                               "Key_Only\n"));
  writer.Add(engine::TextAsset("Strings_Dialog", "key,ko,en,ja,replace\nQuest_Line,대사,Line,,\n"));
  writer.Add(engine::TextAsset("eError_add", "key,ko,en,ja,replace\nFriend_NotFound,없음,No such friend,,\n"));
  Open(writer);

  StrDataManager& strings = Start(SystemLanguage::English);
  strings.ReadLocalFileCSV();
  EXPECT_EQ(texts.GetTextOfId("Popup_Iayerback_Button_Confirm"), "OK");
  strings.ReadFileCSV();
  EXPECT_EQ(texts.GetTextOfId("Popup_Iayerback_Button_Confirm"), "Confirm");
  EXPECT_EQ(texts.GetTextOfId("Greeting"), "Hello, world");
  EXPECT_EQ(texts.GetTextOfId("Level"), "Level");
  EXPECT_EQ(texts.GetTextOfId("Short_Row"), "");
  EXPECT_EQ(texts.GetTextOfId("Key_Only"), "");
  EXPECT_EQ(texts.GetDialogTextOfId("Quest_Line"), "Line");
  EXPECT_EQ(texts.GetErrorTextOfId("Friend_NotFound"), "No such friend");
  EXPECT_EQ(texts.GetTextOfId("Friend_NotFound"), "No such friend");
}

TEST_F(StrDataManagerTest, TheBinaryTextFileOfTheLanguageIsReadScrambled) {
  Util::FileWriter writer;
  writer.bw().Write(std::int32_t{1});
  writer.bw().Write(std::int32_t{2});
  for (const char* text : {"Intro\\nKey", "first/nsecond", "Outro", "bye"}) writer.bw().Write(std::string_view(text));
  std::vector<std::uint8_t> bytes = writer.bw().bytes();
  Util::FileBase::setXOR(bytes, Util::FileBase::key());
  engine::AssetBundleWriter bundle("data-en");
  bundle.Add(engine::TextAsset("Data_English", std::string(bytes.begin(), bytes.end())));
  bundle.Add(engine::TextAsset("Data_Korean", std::string(bytes.begin(), bytes.begin() + 12)));  // cut short
  Open(bundle);

  StrDataManager& strings = Start(SystemLanguage::English);
  EXPECT_TRUE(strings.ReadFile());
  EXPECT_EQ(texts.GetStringData(0, "Intro\nKey"), "first\nsecond");
  EXPECT_EQ(texts.GetStringData(0, "Outro"), "bye");

  Util::SingletonRegistry::ReleaseAll();
  EXPECT_FALSE(Start(SystemLanguage::Korean).ReadFile());
  EXPECT_EQ(LocalizationMgr::Instance().GetStringData(0, "Outro"), std::nullopt);
}

}  // namespace
}  // namespace zarvo::vrell::Data
