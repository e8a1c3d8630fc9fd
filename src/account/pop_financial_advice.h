#pragma once

#include <any>
#include <cstdint>

#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The partner-bank advisor's speech pop-up (Pop_FinancialAdvice): it types
// its line in and offers, on a first visit, the chat page and the bank's
// advert, and on a return from the chat page the bank's two apps while the
// visit window is open.
class PopFinancialAdvice : public UiBase {
 public:
  static void Build(engine::GameObject& root);

  // Openers below this library hand the first-visit flag (a bool) here
  // right after opening; it runs OpenFinancialAdvice.
  void SetDataValue(const std::any& data) override;
  void OpenFinancialAdvice(bool firstOpen);
  // Also stops the typing of the line.
  void CloseLayer() override;
  void BackEvent() override { CloseLayer(); }
  void OnClickClose() { CloseLayer(); }

  // The advert the advert button shows, and its layout.
  void OnClickWithTalkBanner();
  // The in-world chat page.
  void OnClickWithTalkPlay();
  // The partner banking app and the partner bank's own app, outside the
  // application; the pop-up stays open.
  void OnClickHalwynTimeVisit();
  void OnClickHalwynTimeJoin();

  // Layout values: the bank's own advert, shown as a strip.
  std::int32_t cur_adType = 1;
  bool cur_Vertical = false;
  // Seconds the typing of a line takes.
  float cur_duration = 2.0f;

 private:
  engine::Handle<engine::ui::Text> txt_Coment;
  engine::Handle<engine::GameObject> obj_content1;
  engine::Handle<engine::GameObject> obj_content2;
  engine::Handle<engine::GameObject> obj_Btn_Visit;
  engine::Handle<engine::GameObject> obj_Btn_Close;
  engine::tween::Tween text_tweener;
};

}  // namespace zarvo::vrell::Ui::Common
