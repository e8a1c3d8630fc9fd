/*
 * Runs a scrolling text banner: a message is asked of BroadcastManager, laid out, and tweened to
 * the left until it has crossed. StartBroadcast opens the view with a first message, PlayMessage
 * starts the MessageStep routine, and the tween made there calls CheckMessage on completion, which
 * plays a further message or closes the view. The routine handle and the tween are shared by these
 * methods, and each is stopped before a new one takes its place, so that two banners don't move
 * the box at once.
 */
#include "src/ui/ui_broadcast.h"

#include "platform/tween/ease.h"
#include "platform/tween/value_tweener.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/horizontal_or_vertical_layout_group.h"
#include "platform/ui/mask.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/widget_builder.h"

namespace {

using zarvo::vrell::Ui::WidgetBuilder;
using zarvo::vrell::Ui::Common::BroadcastManager;

engine::ui::RectTransform& Rect(engine::GameObject& object) {
  return static_cast<engine::ui::RectTransform&>(object.transform());
}

}  // namespace

void UIBroadcast::Build(engine::GameObject& root) {
  auto& view = root.AddComponent<UIBroadcast>();
  Rect(root).set_anchorMin(engine::Vector2::zero());
  Rect(root).set_anchorMax(engine::Vector2::one());
  Rect(root).set_sizeDelta(engine::Vector2::zero());

  engine::ui::Image& bg = WidgetBuilder::Image(root, "img_bg");
  bg.set_raycastTarget(false);  // a banner never takes touches
  // The box crosses the width of the background, and is clipped to it. The
  // banner runs across the top, under the HUD's rows.
  WidgetBuilder::Place(bg.gameObject(), zarvo::vrell::Ui::Anchor::Top, {0, -240}, {475, 64});
  bg.gameObject().AddComponent<engine::ui::Mask>();
  engine::ui::Image& icon = WidgetBuilder::Image(bg.gameObject(), "img_icon");
  icon.set_raycastTarget(false);
  Rect(icon.gameObject()).set_sizeDelta({48, 48});

  // The box starts just past the right edge of the background and grows
  // with its text to the right.
  engine::GameObject& box = WidgetBuilder::Panel(bg.gameObject(), "rect_MessageBox");
  Rect(box).set_anchorMin({1, 0.5f});
  Rect(box).set_anchorMax({1, 0.5f});
  // With the pivot on the left edge, anchored position zero is the starting place whatever the
  // text's width; MessageStep and CloseUI rely on this when they reset the box to zero.
  Rect(box).set_pivot({0, 0.5f});
  box.AddComponent<engine::ui::HorizontalLayoutGroup>();
  auto& fitter = box.AddComponent<engine::ui::ContentSizeFitter>();
  fitter.set_horizontalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
  engine::ui::Text& title = WidgetBuilder::Text(box, "txt_Title");
  title.set_fontSize(32);

  view._img_bg = &bg;
  view._img_icon = &icon;
  view._txt_Title = &title;
  view._rect_MessageBox = &Rect(box);
}

void UIBroadcast::StartBroadcast() {
  BroadcastManager& manager = BroadcastManager::Instance();
  // Tested before GetMessage, so no message is fetched while banners are hidden.
  if (manager.Force_Disable) {
    CloseUI();
    return;
  }
  const std::optional<BroadcastMessage> next = manager.GetMessage();
  if (!next) {
    CloseUI();
    return;
  }
  // CloseUI switches the object off, so it is switched on again before PlayMessage starts a
  // routine on it.
  gameObject().SetActive(true);
  _isPlaying = true;
  PlayMessage(*next);
}

void UIBroadcast::PlayMessage(const BroadcastMessage& message) {
  _cur_Message = message;
  if (_txt_Title) _txt_Title->set_text(message.message);
  // A step still waiting for its end of frame would otherwise go on beside the new one and start a
  // second tween.
  StopCoroutine(_message_Step);
  _message_Step = StartCoroutine(MessageStep());
}

// The box gets the width of its new text in this frame's layout, so the
// motion is measured after it.
engine::Routine UIBroadcast::MessageStep() {
  co_await engine::EndOfFrame{};
  StopMotion();
  if (!_rect_MessageBox) co_return;
  engine::ui::RectTransform& box = *_rect_MessageBox;
  box.set_anchoredPosition(engine::Vector2::zero());
  // A 300 wide text with bgwith at 475 ends at -775, which puts its right edge at -475, the left
  // edge of the background. The time is fixed, so longer texts move faster.
  _end_Position = engine::Vector2(-(box.rect().width + bgwith), 0);
  const engine::Handle<UIBroadcast> self(this);
  const engine::Handle<engine::ui::RectTransform> moved(&box);
  _tween_Broadcast =
      engine::tween::To<engine::Vector2>(
          [moved] { return moved ? moved->anchoredPosition() : engine::Vector2::zero(); },
          [moved](engine::Vector2 at) {
            if (moved) moved->set_anchoredPosition(at);
          },
          _end_Position, kMoveSeconds)
          .SetEase(engine::tween::Ease::Linear)
          .SetTarget(box)
          .OnComplete([self, moved] {
            // Reset before the next text is set. Left at -575 after a 100 wide text, a new 400
            // wide one would reach to -175 and show inside the mask until MessageStep resumes.
            if (moved) moved->set_anchoredPosition(engine::Vector2::zero());
            if (self) self->CheckMessage();
          });
}

void UIBroadcast::CheckMessage() {
  StopCoroutine(_message_Step);
  const std::optional<BroadcastMessage> next = BroadcastManager::Instance().GetMessage();
  if (!next) {
    CloseUI();
    return;
  }
  PlayMessage(*next);
}

void UIBroadcast::StopMotion() {
  _tween_Broadcast.Kill();
  _tween_Broadcast = engine::tween::Tween();
}

void UIBroadcast::CloseUI() {
  // Either may be pending: the step before the end of the frame, the tween after it.
  StopCoroutine(_message_Step);
  StopMotion();
  if (_rect_MessageBox) _rect_MessageBox->set_anchoredPosition(engine::Vector2::zero());
  _isPlaying = false;
  gameObject().SetActive(false);
}

void UIBroadcast::SetImages(bool enabled) {
  if (_img_bg) _img_bg->set_enabled(enabled);
  if (_img_icon) _img_icon->set_enabled(enabled);
}

void UIBroadcast::HideUI() {
  SetImages(false);
  // The flag lives in the manager, so it still holds after this view has closed.
  BroadcastManager::Instance().Force_Disable = true;
  CloseUI();
}

void UIBroadcast::ShowUI() {
  SetImages(true);
  // Cleared first, or StartBroadcast would close the view again at once.
  BroadcastManager::Instance().Force_Disable = false;
  StartBroadcast();
}
