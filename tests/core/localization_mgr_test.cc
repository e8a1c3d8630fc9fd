/*
 * Checks how LocalizationMgr turns a key into shown text: the fallback and single log line for a
 * missing key, line breaks and placeholders, the separate string data, byte counts, and the labels
 * that UITextLocalize fills. Each test loads the English data first and then sets its own entries
 * over it. The set of missing keys belongs to the process and not to one store, so it lasts when
 * the singletons are released.
 */
#include "src/core/localization_mgr.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "platform/ui/text.h"
#include "src/core/ui_text_localize.h"
#include "tests/core/core_fixture.h"

namespace zarvo::vrell::Common {
namespace {

class LocalizationMgrTest : public testing::CoreTest {
 protected:
  LocalizationMgrTest() { texts.InitData(engine::SystemLanguage::English); }

  // Initialised before the constructor's body runs, which is why InitData can already be called
  // through it there.
  LocalizationMgr& texts = LocalizationMgr::Instance();
};

TEST_F(LocalizationMgrTest, MissingKeysFallBackAndAreLoggedOncePerProcess) {
  std::ostringstream said;
  // Everything logged from here lands in said. The old buffer has to be put back before said is
  // destroyed, so the checks in between are EXPECTs, which do not leave the test early.
  std::streambuf* const log = std::clog.rdbuf(said.rdbuf());
  EXPECT_EQ(texts.GetTextOfId("No_Such_Key"), "No_Such_Key");
  EXPECT_EQ(texts.GetDialogTextOfId("No_Such_Line"), "No_Such_Line");
  EXPECT_EQ(texts.GetTextOfIdWithArgs("No_{0}", {"x"}), "No_{0}");  // unformatted
  // An empty key gives an empty text and counts as no miss: the expected log below has no line for
  // it.
  EXPECT_EQ(texts.GetTextOfId(""), "");
  // Error texts fall back to the network error text, or its key when that is missing too.
  EXPECT_EQ(texts.GetErrorTextOfId("Net_500"), "Popup_Network_Error_2");
  texts.SetText({"Popup_Network_Error_2", "Network error", {}});
  EXPECT_EQ(texts.GetErrorTextOfId("Net_500"), "Network error");
  texts.SetErrorText({"Net_500", "Cannot connect", {}});
  EXPECT_EQ(texts.GetErrorTextOfId("Net_500"), "Cannot connect");
  // Asked again, by a new store too, a missing key is not logged again.
  EXPECT_EQ(texts.GetTextOfId("No_Such_Key"), "No_Such_Key");
  Util::SingletonRegistry::ReleaseAll();
  // Goes through Instance() because texts still refers to the store that was just released.
  EXPECT_EQ(LocalizationMgr::Instance().GetTextOfId("No_Such_Key"), "No_Such_Key");
  std::clog.rdbuf(log);

  const std::string line = " is in no loaded text table; the key shows instead\n";
  // One line for each key, in the order they were first missed, although No_Such_Key was asked for
  // three times.
  EXPECT_EQ(said.str(), "texts: \"No_Such_Key\"" + line + "texts: \"No_Such_Line\"" + line + "texts: \"No_{0}\"" + line +
                            "texts: \"Popup_Network_Error_2\"" + line);
  for (const char* key : {"No_Such_Key", "No_Such_Line", "No_{0}", "Popup_Network_Error_2"}) {
    EXPECT_TRUE(LocalizationMgr::MissingKeys().contains(key)) << key;
  }
  EXPECT_FALSE(LocalizationMgr::MissingKeys().contains("Net_500")) << "an error without its text has the fallback";
}

TEST_F(LocalizationMgrTest, LookupBreaksLinesAndFillsPlaceholders) {
  // The stored text holds a backslash and an n, two characters, which the lookup turns into one
  // line break.
  texts.SetText({"Two_Lines", "first\\nsecond", {}});
  // The last field names what fills the items. A known id is replaced by its value, which is empty
  // here and leaves Level, while the unknown abc is put in as it stands.
  texts.SetText({"Level_Known", "Level{0}", {"achievement_level"}});
  texts.SetText({"Level_Unknown", "Level{0}", {"abc"}});
  texts.SetText({"Count", "{0} of {1}", {}});
  EXPECT_EQ(texts.GetTextOfId("Two_Lines"), "first\nsecond");
  EXPECT_EQ(texts.GetTextOfId("Level_Known"), "Level");
  EXPECT_EQ(texts.GetTextOfId("Level_Unknown"), "Levelabc");
  // Without a placeholder id the items stay for the caller's arguments.
  EXPECT_EQ(texts.GetTextOfId("Count"), "{0} of {1}");
  EXPECT_EQ(texts.GetTextOfIdWithArgs("Count", {"3", "5"}), "3 of 5");
  // Too few arguments show the missing item as written.
  EXPECT_EQ(texts.GetTextOfIdWithArgs("Count", {"3"}), "3 of {1}");
  // Setting a key again replaces its text, unlike SetStringData, which keeps the first.
  texts.SetText({"Count", "{0}/{1}", {}});
  EXPECT_EQ(texts.GetTextOfIdWithArgs("Count", {"3", "5"}), "3/5");
}

TEST_F(LocalizationMgrTest, StringDataKeepsTheFirstTextOfAKey) {
  texts.SetStringData(0, "Intro", "first");
  texts.SetStringData(0, "Intro", "second");
  texts.SetStringData(1, "Other", "ignored");
  texts.SetStringData(0, "", "ignored");
  EXPECT_EQ(texts.GetStringData(0, "Intro"), "first");
  // Intro was set under 0 and Other under 1, so neither crossed lookup finds anything.
  EXPECT_EQ(texts.GetStringData(1, "Intro"), std::nullopt);
  EXPECT_EQ(texts.GetStringData(0, "Other"), std::nullopt);
}

TEST(LocalizationFormatBytesTest, PicksTheLargestUnitBelowTheCount) {
  // A unit is taken when the count is strictly above its size, so 1024 stays in bytes and 1025
  // becomes 1 KB; by the same rule 1 gives 0 Bytes. 1048577 + 5242 is just over 1.005 MB and
  // rounds up to 1.01.
  const std::pair<std::int64_t, const char*> cases[] = {
      {-5, "0 Bytes"},        {0, "0 Bytes"},      {1, "0 Bytes"},
      {2, "2 Bytes"},         {1024, "1024 Bytes"}, {1025, "1 KB"},
      {1536, "1.5 KB"},       {1048576, "1024 KB"}, {1048577 + 5242, "1.01 MB"},
      {1LL << 30, "1024 MB"}, {5LL << 30, "5 GB"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(LocalizationMgr::FormatBytes(bytes), text) << bytes;
}

TEST_F(LocalizationMgrTest, LabelsShowTheTextOfTheirKeyOnEveryActivation) {
  texts.SetText({"Title_Start", "Start", {}});
  engine::GameObject& label = engine::GameObject::Create("Label");
  auto& text = label.AddComponent<engine::ui::Text>();
  label.AddComponent<UITextLocalize>("Title_Start");
  EXPECT_EQ(text.text(), "Start");

  texts.SetText({"Title_Start", "Begin", {}});
  label.SetActive(false);
  // A changed text does not reach a label by itself; the label reads it when it is activated
  // again.
  EXPECT_EQ(text.text(), "Start");
  label.SetActive(true);
  EXPECT_EQ(text.text(), "Begin");

  // Without a key the label keeps its own text.
  engine::GameObject& plain = engine::GameObject::Create("Plain");
  plain.AddComponent<engine::ui::Text>().set_text("as set");
  plain.AddComponent<UITextLocalize>();
  EXPECT_EQ(plain.GetComponent<engine::ui::Text>()->text(), "as set");
}

}  // namespace
}  // namespace zarvo::vrell::Common
