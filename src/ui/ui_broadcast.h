#pragma once

#include <optional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector2.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "src/ui/broadcast_message.h"

// The banner view: runs the queued banners of BroadcastManager one after
// another, each moving its text box from the start out to the left.
class UIBroadcast : public engine::Component {
 public:
  using BroadcastMessage = zarvo::vrell::Ui::Common::BroadcastMessage;

  static constexpr const char* kAsset = "UI_Broadcast";
  // Seconds a banner takes to cross.
  static constexpr float kMoveSeconds = 7.0f;

  // The view's widget tree: the background with its icon, and the box that
  // carries the text and sizes itself to it.
  static void Build(engine::GameObject& root);

  // Shows the next queued banner, or closes the view when there is none or
  // banners are hidden.
  void StartBroadcast();
  void PlayMessage(const BroadcastMessage& message);
  // The banner on show has crossed: the next one, or the view closes.
  void CheckMessage();
  // Stops the banner on show for good and hides the view.
  void CloseUI();
  // Banners hidden: the view closes and none starts until ShowUI.
  void HideUI();
  void ShowUI();
  bool IsPlayBroadcast() const { return _isPlaying; }

  const std::optional<BroadcastMessage>& curMessage() const { return _cur_Message; }
  engine::ui::RectTransform* messageBox() const { return _rect_MessageBox.get(); }
  const engine::Vector2& endPosition() const { return _end_Position; }

  // How far the box travels beyond its own width.
  float bgwith = 475.0f;

 private:
  engine::Routine MessageStep();
  void StopMotion();
  void SetImages(bool enabled);

  engine::Handle<engine::ui::Image> _img_bg;
  engine::Handle<engine::ui::Image> _img_icon;
  engine::Handle<engine::ui::Text> _txt_Title;
  engine::Handle<engine::ui::RectTransform> _rect_MessageBox;
  bool _isPlaying = false;
  std::optional<BroadcastMessage> _cur_Message;
  engine::Vector2 _end_Position;
  engine::RoutineHandle _message_Step;
  engine::tween::Tween _tween_Broadcast;
};
