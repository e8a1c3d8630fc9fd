/*
 * Shows an advisor's line, typed out over time, above buttons that depend on why the pop-up was
 * opened. The flag passed through SetDataValue picks the first-visit content or the return
 * content, and for a return the configured time window picks between the app buttons and a close
 * button. The typing runs in text_tweener, which is stopped both before a new line starts and when
 * the pop-up closes. The advert and chat buttons close the pop-up before opening their target,
 * while the app buttons leave it open.
 */
#include "src/account/pop_financial_advice.h"

#include <string>

#include "platform/tween/text_tweener.h"
#include "src/account/partner_bank.h"
#include "src/account/account_layout.h"
#include "src/core/localization_mgr.h"
#include "src/data/table_mgr.h"
#include "src/data/vq_ad_object_data.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/webview/web_view_ctr.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Table::TableMgr;

// The click handler outlives Build, so it keeps a handle and does nothing once the pop-up is gone.
void Bind(engine::ui::Button& button, engine::Handle<PopFinancialAdvice> self, void (PopFinancialAdvice::*call)()) {
  button.onClick.Add([self, call] {
    if (self) (self.get()->*call)();
  });
}

// One of the configured app addresses, outside the application.
void OpenOtherApp(std::string Data::ConfigData::*address) {
  // Until the configuration table is loaded there is no address to read, and the press has no
  // effect.
  if (const auto& config = TableMgr::Instance().configData) {
    zarvo::vrell::Common::WebViewCtr::Instance().ShowWebviewUrl((*config).*address);
  }
}

}  // namespace

void PopFinancialAdvice::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopFinancialAdvice>();
  const engine::Handle<PopFinancialAdvice> self(&pop);
  // The banker's words over the buttons of the content shown, two side by
  // side or one in the middle.
  constexpr engine::Vector2 kPanel{1300, 720};
  constexpr engine::Vector2 kChoice{380, 110};
  constexpr float kButtonsY = -220;
  const auto button = [&](engine::GameObject& parent, const char* name, float x,
                          void (PopFinancialAdvice::*call)()) -> engine::ui::Button& {
    engine::ui::Button& made = WidgetBuilder::Button(parent, name);
    // Buttons 380 wide at x -220 and 220 span -410 to -30 and 30 to 410, leaving 60 between them.
    WidgetBuilder::AtCentre(made.gameObject(), {x, kButtonsY}, kChoice);
    Bind(made, self, call);
    return made;
  };
  pop.txt_Coment = &WidgetBuilder::Text(root, "txt_Coment");
  WidgetBuilder::AtCentre(pop.txt_Coment->gameObject(), {0, 80}, {kPanel.x - 200, 340});

  engine::GameObject& first = WidgetBuilder::FullPanel(root, "obj_content1");
  // Both contents place buttons at the same height, so they rely on OpenFinancialAdvice showing
  // just one of them.
  pop.obj_content1 = &first;
  button(first, "btn_WithTalkBanner", -220, &PopFinancialAdvice::OnClickWithTalkBanner);
  button(first, "btn_WithTalkPlay", 220, &PopFinancialAdvice::OnClickWithTalkPlay);

  engine::GameObject& later = WidgetBuilder::FullPanel(root, "obj_content2");
  pop.obj_content2 = &later;
  engine::GameObject& visit = WidgetBuilder::FullPanel(later, "obj_Btn_Visit");
  pop.obj_Btn_Visit = &visit;
  button(visit, "btn_HalwynTimeVisit", -220, &PopFinancialAdvice::OnClickHalwynTimeVisit);
  button(visit, "btn_HalwynTimeJoin", 220, &PopFinancialAdvice::OnClickHalwynTimeJoin);
  pop.obj_Btn_Close = &button(later, "obj_Btn_Close", 0, &PopFinancialAdvice::OnClickClose).gameObject();

  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  Bind(close, self, &PopFinancialAdvice::OnClickClose);
  AccountLayout::Popup(root, kPanel, close.gameObject());
}

void PopFinancialAdvice::SetDataValue(const std::any& data) {
  // A payload that isn't a bool is ignored, leaving the content and the line as they were.
  if (const auto firstOpen = To<bool>(data)) OpenFinancialAdvice(*firstOpen);
}

void PopFinancialAdvice::OpenFinancialAdvice(bool firstOpen) {
  // An earlier line still being typed would otherwise go on writing into the same text as the new
  // one.
  text_tweener.Kill();
  obj_content1->SetActive(firstOpen);
  obj_content2->SetActive(!firstOpen);
  txt_Coment->set_text({});

  const char* line = "UI_VQ_withtalk_dialog1_text";
  if (!firstOpen) {
    const auto& config = TableMgr::Instance().configData;
    // A missing configuration counts as a closed window, so the pop-up then offers the close
    // button.
    const bool visit =
        config && PartnerBank::IsUtcNowWithin(config->event_Visit_Activation_Start, config->event_Visit_Activation_End);
    // Exactly one of these two is active, and the line chosen below follows the same flag.
    obj_Btn_Visit->SetActive(visit);
    obj_Btn_Close->SetActive(!visit);
    line = visit ? "UI_VQ_withtalk_dialog3_text" : "UI_VQ_withtalk_dialog2_text";
  }
  // The callback holds the text's handle rather than the pop-up, and checks it on each step
  // because the typing goes on after this method returns.
  text_tweener = engine::tween::TypeText(
      [text = txt_Coment](const std::string& shown) {
        if (text) text->set_text(shown);
      },
      zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(line), cur_duration);
}

void PopFinancialAdvice::CloseLayer() {
  text_tweener.Kill();
  UiBase::CloseLayer();
}

void PopFinancialAdvice::OnClickWithTalkBanner() {
  CloseLayer();
  if (!UiRoot::inst) return;
  Data::VqAdObjectData board;
  board.id = cur_adType;
  board.isVertical = cur_Vertical;
  // The board travels as a std::any, so the receiver has to ask for exactly VqAdObjectData to get
  // it back.
  if (UiBase* ads = UiRoot::inst->GetOpenUi(Ui_Type::Ui_Pop_VQ_AdsDetail)) ads->SetDataValue(board);
}

void PopFinancialAdvice::OnClickWithTalkPlay() {
  CloseLayer();
  PartnerBank::ShowWorldWebview();
}

void PopFinancialAdvice::OnClickHalwynTimeVisit() { OpenOtherApp(&Data::ConfigData::webVqHalwynBank); }

void PopFinancialAdvice::OnClickHalwynTimeJoin() { OpenOtherApp(&Data::ConfigData::webVqBank); }

}  // namespace zarvo::vrell::Ui::Common
