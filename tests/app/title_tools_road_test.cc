// The assembled client's development tools: the title's test tools
// (recordings, test uploads to a file server, the partner bank's chat page,
// the start-up file check) and the developer test panel, reached from the
// title's development panel, which a live build never shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/screen_recorder.h"
#include "platform/device/services.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/ui/text.h"
#include "src/core/game_manager.h"
#include "src/data/game_set_mgr.h"
#include "src/login/title_ui.h"
#include "tests/app/client_fixture.h"
#include "tests/peers/ftp_peer.h"

namespace zarvo::vrell {
namespace {

// Ends in a slash because Press appends the bare button name. kDevPanel has none, as the panel
// itself is looked up by that path.
constexpr const char* kPanel = "objStateTitle/TitleUi/objServerSelect/";
constexpr const char* kDevPanel = "objStateCommon/objDevTestPanel";
constexpr const char* kFtpUser = "dev-ftp";
constexpr const char* kFtpPassword = "ftp-secret";

class TitleToolsRoadTest : public testing::ClientRoadTest {
 protected:
  // A development build back at the title, whose panel is then shown, once
  // the loading cover of a request still out has gone.
  bool ReachDevelopmentTitle() {
    // The first pass runs to the lobby under the start-up server type. The type is changed before
    // the state goes back to the title, so the title that comes up already finds the new one. The
    // tool buttons can be pressed only after this has returned true.
    if (!ReachLobby()) return false;
    Data::GameSetMgr::Instance()->SetServerType(Data::GameSetMgr::ServerType::ServerType_44);
    states().SetGameState(GameManager::STATE_TITLE);
    return RunUntil([] {
      return Shown(std::string(kPanel) + "btnTestFtp") && !Ui::UiRoot::inst->objLoading()->activeSelf();
    });
  }
  // Dereferences the current title without a check, so call it only while a title stands, as after
  // ReachDevelopmentTitle.
  static GameManager::TitleUi& Tools() { return *title()->titleUi; }
  static bool Press(const std::string& control) { return Tap(kPanel + control); }
  // The recorders the device has made that are still alive, newest last.
  static std::vector<std::shared_ptr<device::HeadlessScreenRecorder>> Recorders() {
    // A cast to a reference throws std::bad_cast when another kind of factory is registered, so
    // the test fails here instead of reading a null pointer.
    auto& factory = dynamic_cast<device::HeadlessScreenRecorderFactory&>(
        device::Services::Get<device::ScreenRecorderFactory>());
    return factory.Recorders();
  }
  std::filesystem::path WriteFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = device() / name;
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before its path is handed out. Binary mode keeps line-end bytes as given.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
};

TEST_F(TitleToolsRoadTest, ALiveTitleShowsNoToolsAndNoWayToTheDeveloperPanel) {
  // Waiting for the download prompt first makes the checks below mean something: on a title not
  // yet up, nothing would be shown either.
  ASSERT_TRUE(RunUntil([&] { return Shown(std::string(kDownloadView) + "/objDownStartInfo"); }));
  EXPECT_FALSE(Shown(std::string(kPanel) + "btnTestFtp"));
  EXPECT_FALSE(Shown(std::string(kPanel) + "btnDevTestPanel"));
  EXPECT_FALSE(Shown(kDevPanel));
}

TEST_F(TitleToolsRoadTest, TheUploadTestsStoreTheirFilesInTheTestFolderInBinaryOverPassiveConnections) {
  ASSERT_TRUE(ReachDevelopmentTitle());
  peers::FtpPeer files(kFtpUser, kFtpPassword);
  // The length must be given: the bytes start with a zero, at which a plain C string would end. It
  // counts 00, 01, CR, LF, FF, the blank and the five letters of "video", 11 in all. The zero, the
  // line end and the FF would show up a transfer that treats the file as text.
  Tools().devFileServer = {"127.0.0.1", files.port(), kFtpUser, kFtpPassword,
                           WriteFile("test video.mp4", std::string("\x00\x01\r\n\xff video", 11)).string()};
  Tools()._recordedFilePath = WriteFile("recorded.mp4", "recorded clip").string();

  ASSERT_TRUE(Press("btnTestFtp"));
  ASSERT_TRUE(Press("btnTestFtpRecorded"));
  ASSERT_TRUE(RunUntil([&] { return files.Files().size() == 2; }));
  // A copy of the peer's files, so the iterators found below stay valid whatever the peer does
  // next.
  const auto stored = files.Files();
  // The name's blank travels escaped and arrives as typed.
  const auto video = stored.find("FTP_TEST/test video.mp4");
  ASSERT_NE(video, stored.end());
  EXPECT_EQ(video->second.bytes, Bytes(std::string("\x00\x01\r\n\xff video", 11)));
  EXPECT_TRUE(video->second.binary);
  EXPECT_TRUE(video->second.passive);
  // rfind with position 0 matches only at the start, so this is a prefix test. The time in the
  // name can't be foretold, so just its length is checked: 8 characters of prefix and 14 digits,
  // 22 in all.
  EXPECT_EQ(Tools()._recordedFileName.rfind("TestFTP_", 0), 0u);
  EXPECT_EQ(Tools()._recordedFileName.size(), std::string("TestFTP_yyyyMMddHHmmss").size());
  const auto recorded = stored.find("FTP_TEST/" + Tools()._recordedFileName);
  ASSERT_NE(recorded, stored.end());
  EXPECT_EQ(recorded->second.bytes, Bytes("recorded clip"));
  EXPECT_EQ(files.Refused(), 0);
}

TEST_F(TitleToolsRoadTest, AWrongAccountOrAMissingFileStoresNothing) {
  ASSERT_TRUE(ReachDevelopmentTitle());
  peers::FtpPeer files(kFtpUser, kFtpPassword);
  Tools().devFileServer = {"127.0.0.1", files.port(), kFtpUser, "wrong", WriteFile("t.mp4", "clip").string()};
  ASSERT_TRUE(Press("btnTestFtp"));
  ASSERT_TRUE(RunUntil([&] { return files.Refused() == 1; }));
  // The refusal is already counted; running on gives a wrongly started upload the time to appear.
  RunFor(10);
  EXPECT_TRUE(files.Files().empty());

  // With the right password back, the missing file is the one thing left to stop the upload.
  Tools().devFileServer.password = kFtpPassword;
  Tools()._recordedFilePath = (device() / "no such clip.mp4").string();
  ASSERT_TRUE(Press("btnTestFtpRecorded"));
  RunFor(10);
  EXPECT_TRUE(files.Files().empty());
  EXPECT_TRUE(Tools()._recordedFileName.empty());
}

TEST_F(TitleToolsRoadTest, TheRecordingTestsDriveTheRecordingManagerAndThePanelsOwnRecorder) {
  ASSERT_TRUE(ReachDevelopmentTitle());
  // Counted first, since recorders made earlier may still be alive; the press must add exactly
  // one.
  const std::size_t before = Recorders().size();
  ASSERT_TRUE(Press("btnRecStart"));
  RunFor(2);
  ASSERT_EQ(Recorders().size(), before + 1);
  // Holding the shared pointer keeps this recorder readable through the later steps, whatever the
  // manager does with its own.
  const auto managed = Recorders().back();
  EXPECT_TRUE(managed->state().recording);
  ASSERT_TRUE(Press("btnRecStop"));
  RunFor(2);
  EXPECT_FALSE(managed->state().recording);
  EXPECT_FALSE(managed->state().file.empty());
  ASSERT_TRUE(Press("btnRecOpen"));
  RunFor(2);
  EXPECT_EQ(managed->state().opened, 1);
  ASSERT_TRUE(Press("btnRecDiscard"));
  RunFor(2);
  EXPECT_TRUE(managed->state().file.empty());

  // The panel's own recorder: made, saved, and made afresh.
  ASSERT_TRUE(Press("btnRecorderInit"));
  ASSERT_TRUE(Tools().m_recorder);
  const auto own = Recorders().back();
  EXPECT_NE(own, managed);
  EXPECT_FALSE(own->state().microphone_enabled);
  // The panel's recorder is run by hand here, so that the save button has a finished recording to
  // work on.
  own->Prepare(nullptr);
  own->Start(nullptr);
  own->Stop(false, nullptr);
  ASSERT_TRUE(Press("btnRecorderSave"));
  EXPECT_EQ(own->state().saved_to_gallery, 1);
  ASSERT_TRUE(Press("btnRecorderInit"));
  // The old recorder is still held by own, so a new one can't reuse its address and the comparison
  // is reliable.
  EXPECT_NE(Recorders().back(), own);
  EXPECT_FALSE(own->state().holds_memory) << "the old recorder was flushed";
}

TEST_F(TitleToolsRoadTest, TheStartUpFileCheckWarnsWithTheTransferError) {
  ASSERT_TRUE(ReachDevelopmentTitle());
  // Read from the content server: nothing shows.
  ASSERT_TRUE(Press("btnTest"));
  RunFor(20);
  EXPECT_EQ(OpenBoxText(), "");

  // Nothing listens on port 1 of the loopback, so the transfer fails at the connection.
  Tools().devContentHost = "http://127.0.0.1:1/";
  ASSERT_TRUE(Press("btnTest"));
  ASSERT_TRUE(RunUntil([] { return !OpenBoxText().empty(); }));
  const std::string text = OpenBoxText();
  EXPECT_EQ(text.rfind(Text("Version_Check") + "\n[", 0), 0u) << text;
  EXPECT_EQ(text.back(), ']');
  // The box reads as the text, a line break, "[", the error and "]". An empty error would give
  // exactly 3 characters more than the text, so a greater length means something stands between
  // the brackets.
  EXPECT_GT(text.size(), Text("Version_Check").size() + 3) << "the error is named";
}

TEST_F(TitleToolsRoadTest, TheChatPageOpensInThePanelsRectangle) {
  ASSERT_TRUE(ReachDevelopmentTitle());
  ASSERT_TRUE(Tools().recttTra);
  // Empty beforehand, so a child found after the press must come from the page.
  EXPECT_TRUE(Tools().recttTra->children().empty());
  ASSERT_TRUE(Press("btnWebview"));
  RunFor(2);
  EXPECT_FALSE(Tools().recttTra->children().empty());
}

TEST_F(TitleToolsRoadTest, ClearingThePreferencesAlsoClearsTheProtectedStore) {
  ASSERT_TRUE(ReachDevelopmentTitle());
  // One value goes to the plain store and two to the protected one; a clear that reached only the
  // first would leave the other two behind.
  prefs::PlayerPrefs::SetString("Key_ID", "01055501234");
  prefs::ProtectedPrefs::Set(GameManager::GameManager::KEY_Session, "session-1");
  prefs::ProtectedPrefs::Set("Key_PW", "road-pw");
  ASSERT_TRUE(Press("btnInit"));
  EXPECT_FALSE(prefs::PlayerPrefs::HasKey("Key_ID"));
  EXPECT_EQ(prefs::ProtectedPrefs::Get(GameManager::GameManager::KEY_Session), std::nullopt);
  EXPECT_EQ(prefs::ProtectedPrefs::Get("Key_PW"), std::nullopt);
}

TEST_F(TitleToolsRoadTest, TheDeveloperPanelOpensFromTheTitleAndItsButtonsAct) {
  ASSERT_TRUE(ReachDevelopmentTitle());
  EXPECT_FALSE(Shown(kDevPanel));
  ASSERT_TRUE(Press("btnDevTestPanel"));
  ASSERT_TRUE(Shown(kDevPanel));
  const std::string panel = std::string(kDevPanel) + "/";
  // Down to the lowest level, which holds, then one up.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(Tap(panel + "btnOnClickMinuQ"));
  // Reading 1 after one step up shows the ten steps down stopped at 0. Without that floor, a start
  // at 5 would give 5 - 10 + 1 = -4.
  ASSERT_TRUE(Tap(panel + "btnOnClickPlusQ"));
  EXPECT_EQ(engine::GameObject::Find(panel + "txtQuality")->GetComponent<engine::ui::Text>()->text(), "1");
  ASSERT_TRUE(Tap(panel + "btnResetData"));
  // The fallback of -1 tells a key written as 0 from a key that is absent.
  EXPECT_EQ(prefs::PlayerPrefs::GetInt("Key_WebPop", -1), 0);
  for (const char* idle : {"btnShowNFT", "btnDummyHome", "btnTestCastClass"}) EXPECT_TRUE(Tap(panel + idle)) << idle;
  EXPECT_TRUE(Shown(panel + "DevCreate/_btnTestCreate"));
  ASSERT_TRUE(Tap(panel + "btnClose"));
  EXPECT_FALSE(Shown(kDevPanel));
}

}  // namespace
}  // namespace zarvo::vrell
