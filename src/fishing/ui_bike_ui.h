#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "src/fishing/ui_bike_child_base.h"
#include "src/ui/ui_ani_event.h"
#include "src/world/game_point_ani.h"

namespace zarvo::vrell::Ui {

// The ride's 2D layer: timer and score digits, speed needle, the bike that
// shakes on a tap, the ready-go, the charge bar and its tap test, the
// character's reactions, the floating points, the quit box and the result
// panel. It keeps no game state; it shows what the ride tells it and raises
// the ride's events from its controls and animations.
class UiBikeUi : public UiBikeChildBase {
 public:
  // A charge tap hits while the target's width is within these.
  static constexpr float kChargeMinWidth = 120;
  static constexpr float kChargeMaxWidth = 170;
  // The width the charge animation drives the target to at its end.
  static constexpr float kChargeFullWidth = 250;

  void EndGame() override;
  void SetSlowStart() override;
  void SetSlowEnd() override;

  void SetInit(int maxTime);
  void StartAniReadyStart();
  // Timer from the ride's elapsed seconds, needle from the speed.
  void UpdateData(float time, float speed);
  void SetScoreText(int score);
  void SetScore(int score) { SetScoreText(score); }
  void AddScore(int point);
  void StartBikeShakeAni();
  void SetAddChargeCount(int count);
  // A charge bar of a random one of the five patterns.
  void ShowSpecialCharge();
  void SetResultData(std::int64_t point, std::int64_t money);

  // The scene's controls.
  void OnTouchDown() { OnActEvent(BikeGameEvent_OnTouchDown); }
  void OnChargeTouchDown();
  void OnClickExit();
  void OnClickResultExit();
  // The animations' ends and sounds.
  void GameStart();
  void ChargeEnd() { StartSadAni(); }
  void FunAniEnd();
  void SadAniEnd();
  void SoundShot(const std::string& clip);

  void SetTimerImg(int time);
  void SetCharacterFunAniSprite(std::uint32_t avata_id);
  void SetCharacterSadAniSprite(std::uint32_t avata_id);
  void StartFunAni();
  void StartSadAni();
  static std::string GetPathAniSprite(std::uint32_t id, bool isFun);
  void GetImageNumberSprite();
  // The result comment's key by the score's band.
  static std::string GetStringTalk(std::int64_t point);
  void ShowResult();
  void ChargeOff();
  void EndTime();

  engine::Handle<engine::ui::Image> _imgFunCharacter;
  engine::Handle<engine::ui::Image> _imgSadCharacter;
  std::vector<engine::Handle<engine::ui::Image>> _imgTimers;  // ones digit first
  engine::Handle<engine::ui::Text> _txtChargeCount;
  std::vector<engine::Handle<engine::ui::Text>> _txtScores;  // ones digit first
  engine::Handle<UiAniEvent> _uiAniEventFun;
  engine::Handle<UiAniEvent> _uiAniEventSad;
  engine::Handle<UiAniEvent> _uiAniEventChargeBar;
  engine::Handle<UiAniEvent> _uiAniEventReadyStart;
  engine::Handle<engine::ui::RectTransform> _uiTargetReact;
  engine::Handle<engine::GameObject> _objSpriteBike;
  engine::Handle<engine::Transform> _trSpeed;
  engine::Handle<engine::GameObject> _objTouchInfo;
  engine::Handle<GamePointAni> _gamePointAni;
  engine::Handle<engine::Animator> _aniFun;
  engine::Handle<engine::Animator> _aniSad;
  engine::Handle<engine::Animator> _aniCharge;
  engine::Handle<engine::Animator> _aniGameStart;
  engine::Handle<engine::Animator> _aniBike;
  std::string aniTrigger = "Touch";
  int mMaxTime = 0;
  std::map<int, std::shared_ptr<engine::Sprite>> _spNumbers;
  engine::Handle<engine::GameObject> _objResult;
  engine::Handle<engine::ui::Text> _txtPoint;
  engine::Handle<engine::ui::Text> _txtMoney;
  engine::Handle<engine::ui::Text> _txtTalk;
  // Where the charge pattern is drawn from; the process-wide one unless set.
  engine::RandomGenerator* random = nullptr;

 protected:
  // The charge animation drives its target's width while it runs.
  void Update() override;

 private:
  static void Show(const engine::Handle<UiAniEvent>& relay, bool on);
  static bool Shown(const engine::Handle<UiAniEvent>& relay);
  void Play(const engine::Handle<engine::Animator>& animator, const std::string& state, float speed);
  void DrawDigits(int value);
};

}  // namespace zarvo::vrell::Ui
