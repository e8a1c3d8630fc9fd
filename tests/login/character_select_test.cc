// The avatar selection on its own: the list of the price table under its
// tabs, the marks of the rows, the preview actors kept for reuse, the
// emotes, and the confirm button of each mode. The server's side is in the
// assembled client's tests.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/animator_controller.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/object_template.h"
#include "platform/ui/button.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/login/character_select_assembly.h"
#include "src/login/ui_character_select_main.h"
#include "src/world/actor_form.h"
#include "src/world/char_ani_process.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using Ui::UiCharacterSelectMain;

constexpr const char* kScreen = "Character_Select";

std::string At(const std::string& part) { return std::string(kScreen) + "/" + part; }
std::string Row(std::uint32_t avatar_id) { return At("objScrollView/objContent/Raw_" + std::to_string(avatar_id)); }

// A price of one amount in one currency, kQel. With special 0 the avatar is expected among
// normalRows, with 1 among specialRows, so this flag decides under which tab a row appears and
// whether a first pick may confirm it.
Shared::avatar_price_spec Price(std::uint16_t no, std::uint32_t avatar_id, std::int64_t cost, std::uint8_t special) {
  Shared::avatar_price_spec row;
  row.no = no;
  row.avatar_id = avatar_id;
  row.cost = std::vector<std::int64_t>{cost};
  row.cost_id = std::vector<std::uint32_t>{Player::PlayerData::kQel};
  row.special = special;
  return row;
}

// An avatar model: an animated body that knows its emotes.
void BuildAvatar(engine::GameObject& root) {
  // The state names here must match the third field of each list_ani entry. An emote goes from a
  // World::ActorAni value through list_ani to a state name, which Playing reads back: HI gives
  // "Hi".
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const char* state : {"Idle", "Hi", "Dance"}) controller->states.push_back({state});
  root.AddComponent<engine::Animator>().set_runtimeAnimatorController(controller);
  root.AddComponent<World::CharAniProcess>().list_ani = {{World::ActorAni::IDLE, World::TranType::NONE, "Idle"},
                                                         {World::ActorAni::HI, World::TranType::NONE, "Hi"},
                                                         {World::ActorAni::DANCE1, World::TranType::NONE, "Dance"}};
  engine::GameObject::Create("Body", &root.transform());
  root.AddComponent<World::ActorForm>();
}

// The constructor fills the shared price table, player data and template registry before a test
// opens the screen. A test that needs other player data, such as a worn avatar, sets it before
// calling Open.
class CharacterSelectTest : public UiTest {
 protected:
  CharacterSelectTest()
      : UiTest({kScreen, Ui::UiCharacterItem::kAsset, "Character_1", "Character_2", "Character_101"}) {
    for (const char* avatar : {"Character_1", "Character_2", "Character_101"}) {
      engine::TemplateRegistry::Instance().Register(engine::ObjectTemplate(avatar, &BuildAvatar));
    }
    Ui::CharacterSelectAssembly::Assemble();
    Shared::AvatarPriceTableInfo prices;
    // Avatars 1 and 2 are normal and 101 is special. In the last two rows no and avatar_id differ
    // (2 and 101, 3 and 2), and since Row looks objects up by avatar_id, naming a row by no would
    // leave Row(101) unfound.
    prices.rows = std::vector{Price(1, 1, 30, 0), Price(2, 101, 50, 1), Price(3, 2, 30, 0)};
    Table::TableMgr::Instance().game_table_mgr->AddTable_ForClient(
        std::make_shared<Table::AvatarPriceTable>(std::move(prices)));
    Player::PlayerData& player = Player::PlayerData::Instance();
    player.nick = "walker";
    // Kept as 4001, 4000, 4005, while the screen is expected to show 77 (4000) first and 5 (4001)
    // second. The 9 of 4005 stands for the goods left out.
    player.goods = {{4001, Shared::GoodsData(4001, 5, {})}, {4000, Shared::GoodsData(4000, 77, {})},
                    {4005, Shared::GoodsData(4005, 9, {})}};
    SetText("Character_Choice_Info_Message", "Pick one first");
  }

  // The mode is handed over before OpenUi, so the screen already knows it when it opens: false is
  // the first pick, true a change of avatar. Opening again gives back the same screen object, so
  // the returned reference stays usable across a close.
  UiCharacterSelectMain& Open(bool change) {
    Ui::UiBase* screen = root->UiOpen(Common::Ui_Type::Ui_CharacterSelect);
    EXPECT_NE(screen, nullptr) << root->UiOpenError();
    screen->SetDataValue(std::any(change));
    screen->OpenUi();
    return *dynamic_cast<UiCharacterSelectMain*>(screen);
  }
  static engine::ui::Button& ButtonAt(const std::string& path) {
    return *engine::GameObject::Find(path)->GetComponent<engine::ui::Button>();
  }
  static bool Marked(std::uint32_t avatar_id) { return Shown(Row(avatar_id) + "/objSelect"); }
  // Reads the name of the state that layer 0 of the animator is in, as BuildAvatar named it.
  static std::string Playing(const World::ActorForm& form) {
    return form.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).stateName;
  }
};

TEST_F(CharacterSelectTest, TheListShowsEveryPriceRowUnderItsTab) {
  UiCharacterSelectMain& screen = Open(false);
  EXPECT_EQ(screen.normalRows().size(), 2u);
  EXPECT_EQ(screen.specialRows().size(), 1u);
  EXPECT_EQ(TextAt(At("txtNick")), "walker");
  // The two currencies in the order the goods are kept; other goods are not shown.
  EXPECT_EQ(TextAt(At("objGoods/txtGoods0")), "77");
  EXPECT_EQ(TextAt(At("objGoods/txtGoods1")), "5");
  EXPECT_FALSE(Shown(At("btnClose"))) << "a first pick cannot be left";
  EXPECT_TRUE(Shown(Row(101) + "/objBackSpc"));
  EXPECT_FALSE(Shown(Row(101) + "/objBackNor"));

  // The cases run on one open screen, so each starts from the tab before it. Ending with tab 0
  // shows that rows hidden by tabs 1 and 2 come back.
  const struct {
    int tab;
    bool normal;
    bool special;
  } cases[] = {{1, true, false}, {2, false, true}, {0, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    ASSERT_TRUE(Click(At("objTabs/btnTab" + std::to_string(c.tab))));
    EXPECT_EQ(screen.nowTapType(), c.tab);
    EXPECT_EQ(Shown(Row(1)), c.normal);
    EXPECT_EQ(Shown(Row(2)), c.normal);
    EXPECT_EQ(Shown(Row(101)), c.special);
    // The chosen tab's own button is locked and the others are free. With tab 1 chosen, buttons 0
    // and 2 are interactable and button 1 is not.
    for (int i = 0; i < UiCharacterSelectMain::kTabCount; ++i) {
      EXPECT_EQ(ButtonAt(At("objTabs/btnTab" + std::to_string(i))).interactable(), i != c.tab);
    }
  }
}

TEST_F(CharacterSelectTest, AFirstPickPreviewsAnyAvatarButConfirmsOnlyANormalOne) {
  UiCharacterSelectMain& screen = Open(false);
  EXPECT_FALSE(Shown(At("btnConfirmSelect")));
  // With no avatar chosen the emote button answers with the toast text that the fixture set for
  // Character_Choice_Info_Message.
  ASSERT_TRUE(Click(At("objEmotes/btnEmote0")));
  EXPECT_EQ(TextAt("Ui_ToastLayerBack/objBack/txtMessage"), "Pick one first") << "no preview to play an emote on";

  ASSERT_TRUE(Click(Row(101) + "/btnSelect"));
  EXPECT_TRUE(Marked(101));
  ASSERT_NE(screen.selectCharacter(), nullptr) << "a special avatar can be looked at";
  EXPECT_TRUE(Shown(At("btnConfirmSelect")));
  EXPECT_FALSE(ButtonAt(At("btnConfirmSelect")).interactable()) << "but it is never the first one";
  EXPECT_FALSE(Shown(At("btnConfirmChange")));

  ASSERT_TRUE(Click(Row(1) + "/btnSelect"));
  EXPECT_TRUE(Marked(1));
  EXPECT_FALSE(Marked(101)) << "only the clicked row is marked";
  EXPECT_TRUE(ButtonAt(At("btnConfirmSelect")).interactable());
  World::ActorForm* first = screen.selectCharacter();
  ASSERT_NE(first, nullptr);
  // The preview must sit on its own layer and under objCharacterZone.
  EXPECT_EQ(first->gameObject().layer(), engine::LayerMask::NameToLayer(UiCharacterSelectMain::kPreviewLayer));
  EXPECT_EQ(first->transform().parent(), &engine::GameObject::Find(At("objCharacterZone"))->transform());
  ASSERT_TRUE(Click(At("objEmotes/btnEmote0")));
  EXPECT_EQ(Playing(*first), "Hi");

  // Back to an avatar seen before: its actor comes back, none is made.
  ASSERT_TRUE(Click(Row(101) + "/btnSelect"));
  EXPECT_FALSE(first->gameObject().activeSelf());
  ASSERT_TRUE(Click(Row(1) + "/btnSelect"));
  EXPECT_EQ(screen.selectCharacter(), first);
  EXPECT_TRUE(first->gameObject().activeSelf());
  // Four row clicks, 101, 1, 101 and 1, leave two actors: one for each avatar, switched on and off
  // instead of made anew.
  EXPECT_EQ(screen.previewCount(), 2u);
}

TEST_F(CharacterSelectTest, AChangeShowsThePriceAndRefusesTheOwnAvatar) {
  // This entry makes avatar 2 the one the player shows, so Row(2) is the choice a change must
  // refuse. It is set before Open.
  Player::PlayerData::Instance().avatars = {{1, Shared::AvatarData(0, 2, 0, 1, 0, 0, 0, 0, 0)}};
  UiCharacterSelectMain& screen = Open(true);
  EXPECT_TRUE(screen.isCharacterChange());
  EXPECT_TRUE(Shown(At("btnClose")));

  ASSERT_TRUE(Click(Row(2) + "/btnSelect"));
  EXPECT_FALSE(Shown(At("btnConfirmSelect")));
  EXPECT_TRUE(Shown(At("btnConfirmChange")));
  EXPECT_FALSE(ButtonAt(At("btnConfirmChange")).interactable()) << "the avatar the player shows now";

  ASSERT_TRUE(Click(Row(101) + "/btnSelect"));
  EXPECT_TRUE(ButtonAt(At("btnConfirmChange")).interactable()) << "a special avatar can be bought";
  EXPECT_EQ(TextAt(At("btnConfirmChange/txtPrice0")), "50");

  // Reopened: the choice is kept, but the confirm buttons and preview start hidden.
  ASSERT_TRUE(Click(At("btnClose")));
  EXPECT_FALSE(Shown(kScreen));
  UiCharacterSelectMain& again = Open(true);
  // The screen survives its closing, which is why the earlier choice of 101 can still be read from
  // it below. The row's mark and the preview do not survive: they return with the next click on a
  // row.
  EXPECT_EQ(&again, &screen);
  ASSERT_TRUE(again.avatarData());
  EXPECT_EQ(again.avatarData()->avatar_id, 101u);
  EXPECT_FALSE(Shown(At("btnConfirmChange")));
  EXPECT_EQ(again.selectCharacter(), nullptr);
  EXPECT_FALSE(Marked(101));
  EXPECT_EQ(again.normalRows().size(), 2u) << "the rows are made once";
}

}  // namespace
}  // namespace zarvo::vrell::testing
