/*
 * Builds the bank screen from its layout and checks what opening and closing it do. Opening fills
 * the labels from the text table and leaves the amounts blank. Closing hides the screen and sends
 * an exit command derived from the command the screen was given before it opened.
 */
#include "src/account/ui_bank.h"

#include <string>
#include <vector>

#include "src/core/command_mgr.h"
#include "tests/account/partner_bank_fixture.h"

namespace {

using zarvo::brenn::system::CommandInfo;
using zarvo::brenn::system::CommandMgr;
using zarvo::vrell::Ui::Common::UIBank;

class UIBankTest : public account_test::PartnerBankTest {
 protected:
  // As the building does: made from its layout, reached only through OpenUI.
  UIBankTest() : bank(root->CreateUi<UIBank>("UI_Bank")) {}

  // A missing part yields a marker with its path instead of an empty string. Otherwise a number
  // part lost from the layout would pass as one left blank.
  std::string TextOf(const std::string& path) const {
    engine::Transform* part = bank->transform().Find(path);
    return part ? part->gameObject().GetComponent<engine::ui::Text>()->text() : "<no " + path + ">";
  }

  UIBank* bank;
};

TEST_F(UIBankTest, OpeningShowsTheLabelsTextsAndLeavesTheNumbersEmpty) {
  ASSERT_NE(bank, nullptr);
  struct Part {
    const char* path;
    const char* key;  // none for a number left unfilled
  };
  const Part parts[] = {
      {"obj_Goods/txt_Goods_Title", "_보유 재화 현황"},
      {"obj_Goods/txt_Dia_Title", "_다이아"},
      {"obj_Goods/txt_Qels_Title", "_골드"},
      {"obj_Goods/txt_Exchange_Button", "_교환하기"},
      {"obj_Asset/txt_Asset_Title", "_보유 자산 현황"},
      {"obj_Asset/txt_Cash_Title", "_현금"},
      {"obj_Asset/txt_Stock_Title", "_주식"},
      {"obj_Digital/txt_Digital_Title", "_디지털 자산 현황"},
      {"obj_Digital/txt_Coin_Title", "_마이 크레딧 코인"},
      {"obj_Recommendation/txt_Recommendation_Title", "_은행원의 투자 추천"},
      {"obj_Recommendation/txt_Recommendation", "_공백"},
      {"obj_Goods/txt_Dia_Num", nullptr},
      {"obj_Goods/txt_Qels_Num", nullptr},
      {"obj_Asset/txt_Cash_Num", nullptr},
      {"obj_Asset/txt_Stock_Num", nullptr},
      {"obj_Digital/txt_Coin_Num", nullptr},
      {"obj_Digital/txt_Sign_up", nullptr},
      {"obj_Digital/txt_Transfer", nullptr},
  };
  for (const Part& part : parts) {
    // Each text names the part it belongs to, so two labels with swapped keys fail instead of
    // looking alike. The texts are set before OpenUI, which is when the labels are filled.
    if (part.key != nullptr) SetText(part.key, std::string("text of ") + part.path);
  }
  bank->OpenUI();
  EXPECT_TRUE(bank->gameObject().activeSelf());
  for (const Part& part : parts) {
    EXPECT_EQ(TextOf(part.path), part.key != nullptr ? std::string("text of ") + part.path : std::string()) << part.path;
  }
}

TEST_F(UIBankTest, ClosingLeavesTheBuildingOfTheHeldCommand) {
  ASSERT_NE(bank, nullptr);
  std::vector<CommandInfo> sent;
  CommandMgr::Instance().AddListener({this, nullptr, [&](CommandInfo cmd) { sent.push_back(cmd); }});
  // The position is deliberately not zero: the exit command keeps 31, 42 and 7 from this one but
  // has to carry 0, 0, 0 in place of 1.5, 2.5, 3.5.
  bank->SetCommandInfo({zarvo::brenn::system::CMD_BUILDING_ENTER, 31, 42, 1.5f, 2.5f, 3.5f, 7});
  bank->OpenUI();

  ASSERT_TRUE(Click(bank->gameObject().name() + "/btn_Close"));
  EXPECT_FALSE(bank->gameObject().activeSelf());
  EXPECT_EQ(sent, (std::vector<CommandInfo>{{zarvo::brenn::system::CMD_BUILDING_EXIT, 31, 42, 0, 0, 0, 7}}));

  bank->OpenUI();
  EXPECT_TRUE(bank->gameObject().activeSelf()) << "shown on every opening";
}

}  // namespace
