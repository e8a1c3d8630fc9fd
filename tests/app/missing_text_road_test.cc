// The road tests' check on texts: a content set that lacks the row of a key
// the client shows fails the test that showed it, naming the key.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/text_asset.h"
#include "src/core/asset_lookup.h"
#include "src/data/resource_mgr.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell::testing {
namespace {

// The avatar selection's toast for an emote tapped before an avatar is chosen.
constexpr const char* kRemoved = "Character_Choice_Info_Message";

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// The open bundle the registry names for the asset.
engine::AssetBundle* Registered(std::string_view asset) {
  const std::string name = Data::ResourceMgr::Instance()._GetAssetBundleNameByAssetName(asset);
  for (engine::AssetBundle* bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) {
    if (!name.empty() && SameName(bundle->name(), name)) return bundle;
  }
  return nullptr;
}

// The screen texts as the content server serves them, without the row of `key`.
std::string Without(const std::string& table, const std::string& key) {
  std::istringstream lines(table);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(key + ",")) kept += line + "\n";
  }
  return kept;
}

class MissingTextRoadTest : public ClientRoadTest {
 protected:
  // From the download on, the client reads its screen texts from a bundle
  // that lacks one row; every other asset from the bundles it downloaded.
  MissingTextRoadTest() {
    Util::AssetLookup::SetBundleResolver([this](std::string_view asset) -> engine::AssetBundle* {
      engine::AssetBundle* served = Registered(asset);
      if (asset != "Strings" || served == nullptr) return served;
      const auto strings = served->LoadAsset<engine::TextAsset>("Strings");
      if (!strings) return served;
      // The last trimmed bundle goes first, unless the registry unloaded it already.
      const std::vector<engine::AssetBundle*> open = engine::AssetBundle::GetAllLoadedAssetBundles();
      if (trimmed_ != nullptr && std::ranges::find(open, trimmed_) != open.end()) trimmed_->Unload(true);
      engine::AssetBundleWriter writer("trimmed-strings");
      writer.Add(engine::TextAsset("Strings", Without(strings->text(), kRemoved)));
      trimmed_ = engine::AssetBundle::LoadFromMemory(writer.Finish()).bundle;
      return trimmed_;
    });
  }
  ~MissingTextRoadTest() override { Data::ResourceMgr::InstallAsAssetLookup(); }

  // The texts' check as the fixture runs it at the end of every road test;
  // what it reported, kept from the test's own result.
  void CheckTexts(::testing::TestPartResultArray& reported) const {
    const ::testing::ScopedFakeTestPartResultReporter intercept(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
    ExpectEveryTextFound();
  }

  engine::AssetBundle* trimmed_ = nullptr;
};

TEST_F(MissingTextRoadTest, ARowTakenFromTheContentSetFailsTheRoadThatShowsItsKey) {
  ASSERT_TRUE(ReachLobby() && SignInOnPage());
  ASSERT_NE(trimmed_, nullptr) << "the screen texts were read from the trimmed bundle";
  PostFromPage("appGameStart", R"({"location":"11"})");
  ASSERT_TRUE(RunUntil([] { return Selection() != nullptr && Shown(SelectionAt("objEmotes/btnEmote0")); }));
  ::testing::TestPartResultArray reported;
  CheckTexts(reported);
  ASSERT_EQ(reported.size(), 0) << "every text so far has its row";

  ASSERT_TRUE(Tap(SelectionAt("objEmotes/btnEmote0")));
  CheckTexts(reported);
  ASSERT_EQ(reported.size(), 1);
  EXPECT_TRUE(reported.GetTestPartResult(0).nonfatally_failed());
  EXPECT_THAT(reported.GetTestPartResult(0).message(),
              ::testing::HasSubstr(std::string("no text for the key \"") + kRemoved + "\""));
  // Seen failing here, the key no longer fails the test at its end.
  ForgiveMissingTexts();
}

}  // namespace
}  // namespace zarvo::vrell::testing
