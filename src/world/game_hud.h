#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "src/core/command_mgr.h"
#include "src/data/chat_msg.h"
#include "src/ui/ui_base.h"
#include "src/world/actor_ani.h"
#include "src/world/game_hud_chat_layer.h"
#include "src/world/game_hud_energy.h"
#include "src/world/game_hud_goods.h"
#include "src/world/game_hud_profile.h"
#include "src/world/hud_quest_item.h"

namespace zarvo::vrell::Ui {

// The main screen of the world (Ui_MainHud): the profile, goods and chat
// panels, the energy gauge, the maps, red dots, the emote panels and the
// buttons that lead to the other screens. It follows the energy on the
// command bus and raises the emotes there.
class Game_Hud : public Common::UiBase {
 public:
  // The HUD once it has been shown; empty before.
  static inline engine::Handle<Game_Hud> inst;
  // The screen's widget tree on the template's root.
  static void Build(engine::GameObject& root);

  // Bears repeated calls: one bus subscription, the camera setting from the
  // preferences, the mail dot and the contest button.
  void SetInit() override;
  // The remembered inventory, quest book or quest situation when shown, else
  // the full map, else the question whether to quit.
  void BackEvent() override;
  void ClearUi() override;

  void SetData() { _Gamem_Hud_Profile->SetInit(); }
  void ChangeExp(std::uint16_t nextLv, bool isLvUp) { _Gamem_Hud_Profile->ChangExp(nextLv, isLvUp); }
  void ChangeLv(std::uint16_t level) { _Gamem_Hud_Profile->ChangeLv(level); }
  void ChangeGoods() { _Gamem_Hud_Profile->ChangeMoney(); }
  void ChangeProfile() { _Gamem_Hud_Profile->ChangeProfile(); }
  // A world chat line came back from the chat hub.
  void SendChatMessage(const Chat_Msg& msg);

  void SetQuestReddot(bool on) { _obj_Quest_Reddot->SetActive(on); }
  void SetFriendChatReddot(bool on) { _obj_FriendChat_Reddot->SetActive(on); }
  void ActivationFriendReddot(bool on) { _obj_Friend_Reddot->SetActive(on); }
  // On while the player has mail not yet looked at.
  void SetMailBoxReddot();
  void ActivationHUDMiniMap(bool on) { _btnMiniMap->gameObject().SetActive(on); }
  // With an identity card the card's event button goes and the level badge
  // turns to the card's.
  void SetEventQuestState();
  // The quest rows: a quest-man's row is refilled, or the first free one
  // taken; with every row taken by others nothing changes.
  void SetHUDQuest(const Shared::quest_spec& quest, const Shared::QuestMan_Data& qman);
  void RemoveHUDQuest(const Shared::QuestMan_Data& qman);

  // Only CMD_ENERGY_UPDATE counts: the gauge and the low-energy warning.
  void CommandEventCallBack(const brenn::system::CommandInfo& cmd);
  void SetEnergy(float now, float max);

  // Emotes: the animation goes to the bus, and comes back to the avatar with
  // the server's notification.
  void PlayEmote(World::ActorAni ani);
  // The normal face sends the smile, as the smile face does.
  void OnClickFace_Nor() { PlayEmote(World::ActorAni::SMILE); }
  void OnClickFace_Smile() { PlayEmote(World::ActorAni::SMILE); }
  void OnClickFace_Sheers() { PlayEmote(World::ActorAni::CHEERS); }
  void OnClickFace_Angle() { PlayEmote(World::ActorAni::ANGRY); }
  void OnClickFace_Embarrassed() { PlayEmote(World::ActorAni::EMBARRASSED); }
  void OnClickFace_Sad() { PlayEmote(World::ActorAni::TEARS); }
  void OnClickFace_Sulk() { PlayEmote(World::ActorAni::SULK); }
  void OnClickFace_Surprise() { PlayEmote(World::ActorAni::SURPRISE); }
  void OnClickFace_Suspicion() { PlayEmote(World::ActorAni::SUSPICTION); }
  void OnClickAniDance1() { PlayEmote(World::ActorAni::DANCE1); }
  void OnClickAniDance2() { PlayEmote(World::ActorAni::DANCE2); }
  void OnClickAniDance3() { PlayEmote(World::ActorAni::DANCE3); }
  void OnClickAni_Hi() { PlayEmote(World::ActorAni::HI); }
  void OnClickAni_Nod() { PlayEmote(World::ActorAni::NOD); }
  void OnClickAni_Smile() { PlayEmote(World::ActorAni::SMILE); }
  void OnClickAni_Cheers() { PlayEmote(World::ActorAni::CHEERS); }
  void OnClickAni_Angry() { PlayEmote(World::ActorAni::ANGRY); }
  void OnClickAni_Tears() { PlayEmote(World::ActorAni::TEARS); }
  void OnClickAni_Sulk() { PlayEmote(World::ActorAni::SULK); }
  void OnClickAni_Embarrassed() { PlayEmote(World::ActorAni::EMBARRASSED); }
  void OnClickAni_Surprise() { PlayEmote(World::ActorAni::SURPRISE); }
  void OnClickRandomDance();
  void OnClickOnOffEmotion();
  void OnClickOnOffAnimation();
  void OnClickEmoticonBtn();

  void OnClickQuestViewOn();
  void OnClickExchangeViewOn();
  // The identity-card event quest, until the player holds the card.
  void OnClickIDCardEvent();
  void OnClickInventoryViewOn();
  void OnClickMailBox();
  void OnClickGuideBtn();
  void OnClickFirendButton();
  void OnClickFirendChatButton();
  void OnClickTradeButton();
  // The refill's cost pop-up, confirmed into game_Hud_Energy; the house HUD
  // offers it too.
  void OpenEnergyChargePopup();
  // Only during the fishing contest.
  void OnClickFishTournament();
  void OnClickPhotoMode();
  void ShowProfileInfo();
  void ShowSetting();
  void ShowSelectTown();
  void ShowFullMap() { _objFullMap->SetActive(true); }
  void CloseFullMap() { _objFullMap->SetActive(false); }
  void OnClickCafe();
  void ConnectTownInfo();
  void ConnectNFT_IDCard_MakeReq();
  // The manual camera, stored under "PlayerPrefs_CameraSet".
  void OnClickCamera(bool on);
  // The manual camera's distance from the zoom slider.
  void ChangeZoomSlide();
  void OnClickChattingOn() { _chatLayer->gameObject().SetActive(true); }
  void OnClickGoodsButton();
  void OnClickGoodsBgButton();
  // Buttons of the template that lead nowhere yet: the click sound only.
  void OnClickMoneyShop() { PlaySoundButtonClick(); }
  void OnClickSettingViewOn() { PlaySoundButtonClick(); }
  void OnClickQuizViewOn() { PlaySoundButtonClick(); }
  void OnClickFriendsViewOn() { PlaySoundButtonClick(); }
  void OnclickAction() { PlaySoundButtonClick(); }

  engine::Handle<Game_Hud_Profile> _Gamem_Hud_Profile;
  engine::Handle<Game_Hud_ChatLayer> _chatLayer;
  engine::Handle<Game_Hud_Goods> _goods_Layer;
  engine::Handle<engine::GameObject> _objFaceEmotionsLayer;
  engine::Handle<engine::GameObject> _objAnimationLayer;
  engine::Handle<engine::ui::Image> _imgPowEnergy;
  engine::Handle<engine::ui::Text> _txtPowEnergy;
  engine::Handle<engine::ui::Button> _btnPowerEnergyShot;
  engine::Handle<Common::Game_Hud_Energy> game_Hud_Energy;
  engine::Handle<engine::ui::RectTransform> _miniMap;
  engine::Handle<engine::ui::RectTransform> _miniMark;
  engine::Handle<engine::ui::Button> _btnMiniMap;
  engine::Handle<engine::ui::Button> _btnMiniMapBack;
  engine::Handle<engine::GameObject> _objFullMap;
  engine::Handle<engine::ui::RectTransform> _mapMark;
  engine::Handle<engine::ui::Button> _btnIDCardEvent;
  engine::Handle<engine::ui::Toggle> zoom_Toggle;
  engine::Handle<engine::ui::Slider> _sliderZoom;
  engine::Handle<engine::GameObject> _obj_Quest_Reddot;
  engine::Handle<engine::GameObject> _obj_MailBox_Reddot;
  engine::Handle<engine::GameObject> _obj_FriendChat_Reddot;
  engine::Handle<engine::GameObject> _obj_Friend_Reddot;
  engine::Handle<engine::GameObject> _obj_FishButton;
  engine::Handle<engine::GameObject> _obj_Emoticon;
  engine::Handle<engine::GameObject> _obj_GoodsPopup;
  engine::Handle<engine::ui::Image> _img_GoodsButton;
  std::shared_ptr<engine::Sprite> _spr_GoodsDown;
  std::shared_ptr<engine::Sprite> _spr_GoodsUp;
  // The last energy received; the energy shop reads them.
  float _fNowEnergy = 0;
  float _fMaxEnergy = 0;
  engine::Handle<UiBase> _UI_Inventory;
  engine::Handle<UiBase> _UI_QuestMain;
  engine::Handle<UiBase> _UI_Situation;
  // The quest rows, in display order.
  std::vector<engine::Handle<HUDQuestItem>> HUDQuests;
  static constexpr int kHUDQuestRows = 3;

 protected:
  void Awake() override;
  void OnDestroy() override;
  // The player's marker on the maps; the maps move under it.
  void Update() override;

 private:
  // A remembered screen made once, then told to show itself each time.
  void OpenRemembered(engine::Handle<UiBase>& screen, Ui_Type type, bool popupLayer);
  void OpenScreen(Ui_Type type);

  engine::RandomGenerator _random_Dance{static_cast<int>(engine::Random::Range(0, 1 << 30))};
};

}  // namespace zarvo::vrell::Ui
