// Fish synthesis apart from the assembled client: the three message pairs on
// the wire, the owned list in the player data, the list row's date and touch,
// the figure builder against a parts table, and the main screen's thresholds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "src/core/singleton.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/fish_synthetic_3d.h"
#include "src/fishing/fish_synthetic_scroll_item.h"
#include "src/fishing/ui_fish_synthetic.h"
#include "src/fishing/ui_fish_synthetic_main.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/session_messages.h"
#include "src/net/protocol_serializer.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/object_template.h"
#include "platform/engine/renderer.h"
#include "tests/core/test_bundle.h"
#include "tests/net/oracle_support.h"
#include "tests/net/serializer_test_support.h"
#include "tests/net/wire_test_support.h"

namespace zarvo::vrell {
namespace {

using namespace Shared;
using engine::DateTime;
using engine::DateTimeKind;
using wire_test::Bytes;
using wire_test::Encode;
using wire_test::Hex;
using Keys = std::vector<std::string>;

// One second past the epoch gives a timestamp of 1, which is easy to find in the golden bytes.
// Nine hours later it reads 09:00 on the same day, the text the row test expects.
const DateTime kOneSecond(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc);

// The part numbers are row indexes of the table that FishSynthetic3DTest fills: body 1, eye 11,
// lip 21, leg 31, cloth 41, eye type 62, lip type 72, background 81. Change a number here and the
// matching row must change too. The accessories default to 51, the "None_Object" row, so a plain
// Fish() wears nothing extra.
SyntheticFish_Data Fish(std::uint32_t id, DateTime made, std::uint16_t accessory1 = 51,
                        std::uint16_t accessory2 = 51) {
  return SyntheticFish_Data(id, made, 1, 11, 21, 31, 41, accessory1, accessory2, 62, 72, 81);
}

TEST(FishSyntheticMessagesTest, KeysInWireOrder) {
  const Keys request{"seq", "server_now"};
  const Keys reply{"server_time", "error"};
  // A message writes its own keys first and the shared request or reply keys after them. The first
  // list is taken by value, so each expectation extends its own copy.
  const auto cat = [](Keys own, const Keys& base) {
    own.insert(own.end(), base.begin(), base.end());
    return own;
  };
  EXPECT_EQ(oracle::Keys(Encode<Fish_SyntheticReq>({})), cat({"fish", "tools", "ticket"}, request));
  EXPECT_EQ(oracle::Keys(Encode<Fish_SyntheticAck>({})), cat({"results", "result_item"}, reply));
  EXPECT_EQ(oracle::Keys(Encode<Fish_Synthetic_NftReq>({})), cat({"fish_id", "reg_date", "upload_file_seq"}, request));
  EXPECT_EQ(oracle::Keys(Encode<Fish_Synthetic_NftAck>({})), cat({"state", "fish_id", "reg_date", "results"}, reply));
  EXPECT_EQ(oracle::Keys(Encode<Fish_Synthetic_SellReq>({})), cat({"fish_id", "reg_date"}, request));
  EXPECT_EQ(oracle::Keys(Encode<Fish_Synthetic_SellAck>({})), cat({"fish_id", "reg_date", "results"}, reply));
  // The fish itself carries no shared keys. Its eye and lip types come after the accessories, not
  // beside the eye and the lip, and the arguments in Fish() follow the same order.
  EXPECT_EQ(oracle::Keys(wire_test::EncodeWith(SyntheticFish_Data{})),
            (Keys{"fish_id", "reg_date", "body_color", "eye", "lip", "leg", "cloth", "accessory1", "accessory2",
                  "eye_type", "lip_type", "bg_color"}));
}

TEST(FishSyntheticMessagesTest, GoldenBytes) {
  // A PRO synthesis with the PRO pass: three fish, two tools, ticket 10014.
  Fish_SyntheticReq make;
  make.fish = std::vector<std::uint32_t>{20001, 20002, 20003};
  // The same tool is given twice on purpose: both entries must reach the wire, so the list may not
  // be reduced to distinct ids.
  make.tools = std::vector<std::uint32_t>{30001, 30001};
  make.ticket = 10014;
  EXPECT_EQ(Encode<Fish_SyntheticReq>(make),
            Hex("85 A4 66 69 73 68 93 CD 4E 21 CD 4E 22 CD 4E 23 A5 74 6F 6F 6C 73 92 CD 75 31 CD 75 31"
                " A6 74 69 63 6B 65 74 CD 27 1E A3 73 65 71 00 AA 73 65 72 76 65 72 5F 6E 6F 77 C0"));
  // The mint names the fish by its pair and the clip by the service's number.
  Fish_Synthetic_NftReq mint;
  mint.fish_id = 50001;
  mint.reg_date = kOneSecond;
  mint.upload_file_seq = 7;
  EXPECT_EQ(Encode<Fish_Synthetic_NftReq>(mint),
            Hex("85 A7 66 69 73 68 5F 69 64 CD C3 51 A8 72 65 67 5F 64 61 74 65 D6 FF 00 00 00 01"
                " AF 75 70 6C 6F 61 64 5F 66 69 6C 65 5F 73 65 71 07 A3 73 65 71 00 AA 73 65 72 76 65 72 5F 6E 6F 77 C0"));
  // Without a pass the ticket is a plain 0.
  Fish_SyntheticReq free;
  free.fish = std::vector<std::uint32_t>{20001, 20002};
  free.tools = std::vector<std::uint32_t>{30002};
  const Bytes bytes = Encode<Fish_SyntheticReq>(free);
  // The ticket key starts at byte 23: 1 for the map head, 5 for the key "fish", 1 + 2 * 3 for its
  // two ids, 6 for the key "tools" and 1 + 3 for its one id. The nine bytes from there are the key
  // (7), the value 0 and the head of the next key, which shows that the ticket takes a single byte
  // and is not nil.
  EXPECT_EQ(wire_test::ToHex(std::span(bytes).subspan(23, 9)), "A6 74 69 63 6B 65 74 00 A3");
}

TEST(FishSyntheticMessagesTest, RepliesTravelInTheReplyUnionWithTheirFish) {
  auto made = std::make_unique<Fish_SyntheticAck>();
  // Accessory 52 differs from the default 51, so the check after decoding cannot pass on a value
  // that Fish() would have filled in anyway.
  made->result_item = Fish(50002, kOneSecond, 52, 51);
  std::vector<std::unique_ptr<GiftResultBase>> spent;
  spent.push_back(std::make_unique<ItemResult>(ItemData(20001, 0), -1));
  made->results = GiftResults(std::move(spent), std::nullopt);
  auto minted = std::make_unique<Fish_Synthetic_NftAck>();  // state stays nil
  minted->fish_id = 50001;
  auto sold = std::make_unique<Fish_Synthetic_SellAck>();
  sold->reg_date = kOneSecond;
  std::unique_ptr<ActionResultBase> replies[] = {std::move(made), std::move(minted), std::move(sold)};
  // This list runs parallel to the replies: entry i is the number expected for reply i, so both
  // must keep the same order.
  const eProtocolType numbers[] = {eProtocolType::Synthetic_FishAck, eProtocolType::Synthetic_Fish_NftAck,
                                   eProtocolType::Synthetic_Fish_SellAck};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The replies are encoded and decoded through the base pointer, so the bytes themselves have
    // to say which concrete reply to build.
    const auto back = wire_test::DecodeWith<std::unique_ptr<ActionResultBase>>(wire_test::EncodeWith(replies[i]));
    ASSERT_TRUE(back.ok && back.value);
    EXPECT_EQ(back.value->protocol_type(), numbers[i]);
    // The casts only choose which extra fields to look at. A reply decoded as another type would
    // skip them quietly, which is why the protocol number is checked first for each one.
    if (const auto* ack = dynamic_cast<const Fish_SyntheticAck*>(back.value.get())) {
      ASSERT_TRUE(ack->result_item);
      EXPECT_EQ(ack->result_item->accessory1, 52);
      EXPECT_EQ(ack->result_item->reg_date, kOneSecond);
      ASSERT_TRUE(ack->results && ack->results->results && ack->results->results->size() == 1);
    }
    if (const auto* ack = dynamic_cast<const Fish_Synthetic_NftAck*>(back.value.get())) {
      EXPECT_FALSE(ack->state);
      EXPECT_EQ(ack->fish_id, 50001u);
    }
  }
}

TEST(FishSyntheticMessagesTest, AFishWithoutSomePartKeysHasThoseParts0) {
  // {"fish_id": 50001, "eye": 12}
  const auto back = wire_test::DecodeWith<SyntheticFish_Data>(Hex("82 A7 66 69 73 68 5F 69 64 CD C3 51 A3 65 79 65 0C"));
  ASSERT_TRUE(back.ok);
  // Absent keys are checked on both sides of the ones sent: body_color stands before eye in the
  // wire order and bg_color is the very last key. A decoder that filled fields by position would
  // put 12 in the wrong place.
  EXPECT_EQ(back.value.fish_id, 50001u);
  EXPECT_EQ(back.value.eye, 12);
  EXPECT_EQ(back.value.body_color, 0);
  EXPECT_EQ(back.value.bg_color, 0);
}

using SyntheticDataTest = testing::CoreTest;

TEST_F(SyntheticDataTest, TheLoginListIsCopiedAndASaleRemovesOnlyTheExactPair) {
  Player::PlayerData& player = Player::PlayerData::Instance();
  const DateTime first(2026, 3, 1, 10, 0, 0, 0, DateTimeKind::Utc);
  const DateTime second = first.AddHours(1);
  Player_LoginAck ack;
  // Two fish share an id and two share a date, so a removal that compared only one half of the
  // pair would hit the wrong fish or too many.
  ack.synthetic_fish = std::vector{Fish(50001, first), Fish(50001, second), Fish(50002, first)};
  player.SetFishSynthetic(ack);
  ASSERT_EQ(player.syntheticFish_Datas.size(), 3u);

  EXPECT_TRUE(player.RemoveSyntheticFish(50001, second));
  ASSERT_EQ(player.syntheticFish_Datas.size(), 2u);
  // The middle fish is gone and the others keep their order: the third moves from index 2 to index
  // 1.
  EXPECT_EQ(player.syntheticFish_Datas[0].reg_date, first);
  EXPECT_EQ(player.syntheticFish_Datas[1].fish_id, 50002u);
  EXPECT_FALSE(player.RemoveSyntheticFish(50001, second)) << "a pair that matches no fish removes nothing";
  // Fish 50002 is owned, but with the other date, so its id alone must not be enough.
  EXPECT_FALSE(player.RemoveSyntheticFish(50002, second));
  EXPECT_EQ(player.syntheticFish_Datas.size(), 2u);

  // A new login replaces the list instead of adding to it; the two fish still held here must
  // disappear although the reply carries no list.
  player.SetFishSynthetic(Player_LoginAck());
  EXPECT_TRUE(player.syntheticFish_Datas.empty()) << "a login without a list owns none";
}

TEST_F(SyntheticDataTest, TheRowShowsTheDateNineHoursLaterAndATouchBeforeAnActionOnlyColours) {
  // 23:30 on 31 December plus nine hours is 08:30 on 1 January, so the shift has to carry over the
  // day, the month and the year before the text is made.
  EXPECT_EQ(Ui::Common::FishSyntheticScrollItem::DateText(DateTime(2025, 12, 31, 23, 30, 0, 0, DateTimeKind::Utc)),
            "01/01 08:30");
  engine::GameObject& list = engine::GameObject::Create("List");
  auto& row = Ui::Common::FishSyntheticScrollItem::Build(list, "Row");
  // No action has been set yet, so this touch must change the colour without trying to call one.
  row.OnClickItem();
  EXPECT_EQ(row._img_Button->color(), row._color_Selected);
  int opened = 0;
  // The counter rises only when the action receives fish 50001, so opened == 1 later proves both a
  // single call and the right fish. Setting the data also puts the colour of the earlier touch
  // back.
  row.SetDatas(Fish(50001, kOneSecond), [&](const SyntheticFish_Data& fish) { opened += fish.fish_id == 50001; });
  EXPECT_EQ(row._img_Button->color(), row._color_disable);
  EXPECT_EQ(row._txt_Date->text(), "01/01 09:00");
  row.OnClickItem();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(row._img_Button->color(), row._color_Selected);
}

// Gives the figure builder a small world of its own: rows that turn a part number into model and
// texture names, and an opened bundle that holds assets under those names. A test then passes a
// fish to SetFishDatas and reads the result back through Models() and MainTexture().
class FishSynthetic3DTest : public testing::BundleTest {
 protected:
  FishSynthetic3DTest() {
    auto& table = Table::TableMgr::Instance().fish_synthetic_local_table;
    // The table belongs to a singleton, so it is emptied first and holds exactly the rows below.
    table.clear();
    // The index is both the key and a field of the row. try_emplace keeps the first row for an
    // index, so a second one added under the same number would be dropped without notice.
    const auto row = [&](std::int64_t index, std::string value1, std::string value2 = {}) {
      table.try_emplace(index, Data::FishSyntheticLocalTable{index, std::move(value1), std::move(value2)});
    };
    row(1, "NFT_Body_1");
    row(11, "NFT_Eye_1");
    row(21, "NFT_Lip_1");
    row(31, "NFT_Leg_1", "NFT_Leg_1_Tex");
    row(41, "NFT_Cloth_1", "NFT_Cloth_1_Tex");
    // This row exists but its name stands for "no model". The builder has to recognise the name,
    // since no asset called "None_Object" is put in the bundle.
    row(51, "None_Object");
    row(52, "NFT_Hat_1", "NFT_Hat_1_Tex");
    row(61, "none_Eyelibs");
    row(62, "Harf_Eyelibs");
    row(71, "NFT_Character_Lips_1_1_pref");
    row(72, "NFT_Character_Lips_2_1_pref");
    row(81, "NFT_Bg_1");
    // The part models and textures as the content set carries them.
    engine::AssetBundleWriter writer("parts");
    for (const char* model : {"NFT_Leg_1", "NFT_Cloth_1", "NFT_Hat_1"}) {
      // The template gives each model a renderer, because a part's texture is read from its
      // renderer's material. The material is made inside the function, so every instance gets its
      // own and a texture set on one part does not show on another.
      engine::TemplateRegistry::Instance().Register({model, [](engine::GameObject& root) {
        root.AddComponent<engine::MeshRenderer>().set_sharedMaterial(std::make_shared<engine::Material>("M"));
      }});
      writer.Add(engine::TemplateAsset(model));
    }
    // Only the leg's texture is written among those of the three models. The table also names one
    // for the cloth and one for the hat, so a test that wants to check those has to add them here
    // first.
    for (const char* texture : {"NFT_Body_1", "NFT_Eye_1", "NFT_Lip_1", "NFT_Leg_1_Tex", "NFT_Bg_1"}) {
      writer.Add(engine::Texture2D(texture, 8, 8));
    }
    Open(writer);
  }

  // Returns an empty string both when the renderer has no material and when the material has no
  // main texture, so a test can compare against "" for an untouched piece.
  static std::string MainTexture(const engine::Renderer& piece) {
    const auto& material = piece.sharedMaterial();
    const auto texture = material ? material->GetTexture("_MainTex") : nullptr;
    return texture ? texture->name() : std::string();
  }
  // Null entries are skipped, so the result counts live models only. The order is kept, and the
  // tests rely on it: leg, cloth, then accessories.
  std::vector<std::string> Models() const {
    std::vector<std::string> names;
    for (const auto& model : figure.createdModels()) {
      if (model) names.push_back(model->name());
    }
    return names;
  }

  // Member initialisers run before the constructor body, so the figure is built while the table is
  // not yet filled and the bundle not yet open. That works because the parts are looked up only
  // when a test calls SetFishDatas.
  Ui::Common::FishSynthetic3D& figure = Ui::Common::FishSynthetic3D::Build(engine::GameObject::Create("View"));
};

TEST_F(FishSynthetic3DTest, NoneObjectAccessoriesLeaveExactlyTheLegAndTheCloth) {
  figure.SetFishDatas(Fish(50001, kOneSecond, 51, 51));
  EXPECT_EQ(Models(), (std::vector<std::string>{"NFT_Leg_1", "NFT_Cloth_1"}));
  // Accessory row 52 names a model and row 51 does not, so exactly one model joins, at the end of
  // the list.
  figure.SetFishDatas(Fish(50001, kOneSecond, 52, 51));
  EXPECT_EQ(Models(), (std::vector<std::string>{"NFT_Leg_1", "NFT_Cloth_1", "NFT_Hat_1"}));
  // Showing the same fish again rebuilds it: the models never pile up.
  figure.SetFishDatas(Fish(50001, kOneSecond, 52, 51));
  EXPECT_EQ(Models().size(), 3u);
  ASSERT_NE(engine::GameObject::Find("View/_synthetic3D/_trans_Body/NFT_Leg_1"), nullptr) << "under the body node";
  // Entry 0 is the leg. Row 31 names the model "NFT_Leg_1" and, as its second value, the texture
  // "NFT_Leg_1_Tex" expected here.
  EXPECT_EQ(MainTexture(*figure.createdModels()[0]->GetComponent<engine::Renderer>()), "NFT_Leg_1_Tex");
  figure.CloseLayer();
  EXPECT_TRUE(Models().empty());
  // Closing also forgets which fish was shown: id 0 and the default date mean none.
  EXPECT_EQ(figure.GetFishId(), 0u);
  EXPECT_EQ(figure.GetFishDate(), DateTime());
}

TEST_F(FishSynthetic3DTest, TheRigShowsOneEyebrowAndOneLipVariantAndTakesTheBodyColour) {
  SyntheticFish_Data fish = Fish(50002, kOneSecond);  // eyebrows "Harf_Eyelibs", lips 2_1
  figure.SetFishDatas(fish);
  EXPECT_EQ(figure.GetFishId(), 50002u);
  // The loop goes through every entry and not just the expected one, so a second variant left
  // visible would fail as well.
  for (std::size_t i = 0; i < Ui::Common::FishSynthetic3D::kEyeBlows; ++i) {
    EXPECT_EQ(figure._objs_EyeBlow[i]->gameObject().activeSelf(), i == 1) << i;
  }
  for (std::size_t i = 0; i < Ui::Common::FishSynthetic3D::kLips; ++i) {
    EXPECT_EQ(figure._objs_Lip[i]->gameObject().activeSelf(), i == 1) << i;
  }
  EXPECT_EQ(MainTexture(*figure._obj_Body), "NFT_Body_1");
  EXPECT_EQ(MainTexture(*figure._objs_EyeBlow[1]), "NFT_Body_1") << "the eyebrows take the body colour";
  EXPECT_EQ(MainTexture(*figure._objs_Lip[1]), "NFT_Lip_1");
  EXPECT_EQ(MainTexture(*figure._obj_Bg), "NFT_Bg_1");
  // Variant 0 shows entry 0 and leaves its texture alone.
  fish.eye_type = 61;
  figure.SetFishDatas(fish);
  EXPECT_TRUE(figure._objs_EyeBlow[0]->gameObject().activeSelf());
  EXPECT_EQ(MainTexture(*figure._objs_EyeBlow[0]), "");
  // The lower-case spelling matches no variant, so the result falls back to the first one instead
  // of 2_1.
  EXPECT_EQ(Ui::Common::FishSynthetic3D::GetLipType("nft_character_lips_2_1_pref"),
            Ui::Common::Lips_Type::NFT_Character_Lips_1_1)
      << "names match exactly";
}

TEST_F(SyntheticDataTest, TheFishStatCutsTheCurrentFishingAndCountsTheBonusOnlyForAFishingGod) {
  Player::PlayerData& player = Player::PlayerData::Instance();
  Shared::AvatarData avatar;
  avatar.fishing_stat = 40;
  player.avatars.insert_or_assign(1, avatar);
  // 40 + 12.9 is 52.9, and the expected 52 shows that the fraction is dropped; rounding would give
  // 53.
  player.actor_stat.curr_fishing = 12.9;
  auto& main = engine::GameObject::Create("Main").AddComponent<Ui::Common::UIFishSynthetic_Main>();
  EXPECT_EQ(main.GetFishStat(), 52);
  // The value 2 is there to catch a test for "not zero". With exactly 1 the bonus is 50: 52
  // becomes 102.
  player.achievementData = Shared::AchievementData{2, DateTime()};
  EXPECT_EQ(main.GetFishStat(), 52) << "only a fishing_god of exactly 1 counts";
  player.achievementData->fishing_god = 1;
  EXPECT_EQ(main.GetFishStat(), 102);
}

TEST(FishSyntheticMainTest, ThresholdsComeFromTheSettingsListOnlyWhenItHoldsBoth) {
  using Main = Ui::Common::UIFishSynthetic_Main;
  // The pair is taken from the third and fourth entries, so a list needs at least four. With three
  // there is no partial answer: the first threshold is withheld too.
  EXPECT_EQ(Main::Thresholds(std::vector<std::int32_t>{0, 0, 100, 300}), std::make_optional(std::pair(100, 300)));
  EXPECT_FALSE(Main::Thresholds(std::vector<std::int32_t>{0, 0, 100}).has_value()) << "too short for Master";
  EXPECT_FALSE(Main::Thresholds(std::nullopt).has_value());
  EXPECT_EQ(Ui::Common::UIFishSynthetic::SlotsOf(1), std::pair(3, 2));
  // An index that names no kind of synthesis gives no slots at all.
  EXPECT_EQ(Ui::Common::UIFishSynthetic::SlotsOf(-1), std::pair(0, 0));
}

}  // namespace
}  // namespace zarvo::vrell
