#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zarvo::vrell::app {

// The player of a headless run: a short list of steps, each waiting for
// what a player would wait for and then tapping what a player would tap, by
// path, as the tests do. Every step is printed as it happens with what came
// back. The run ends when the steps are done, when one gives up waiting, or
// when an error box opens (its text is printed).
class HeadlessPlayer {
 public:
  struct Step {
    std::string name;
    // The step can act now.
    std::function<bool()> ready;
    // What the player does; returns what came back. Empty: just a wait.
    std::function<std::string()> act;
    // The step is not needed any more (the road went past it).
    std::function<bool()> passed;
    // The message of a box the step waits for and answers; any other open
    // box ends the run.
    std::string box = {};
  };

  // The development account the player signs in with on the lobby page; the
  // devserver makes an account for an id it does not know.
  struct Account {
    std::string id = "01055500000";
    std::string pw = "dev-pw";
  };

  // The steps of the road the client builds so far: the title, the lobby's
  // sign-in, the avatar pick of an account without one, the world.
  static HeadlessPlayer ClientRoad(const Account& account);
  // The steps from the lobby page into the world, for a road to extend.
  static std::vector<Step> WorldRoad(const Account& account);
  // Its steps in the world: a short walk, an emote and a chat line.
  static std::vector<Step> WorldSteps();
  // First in the world: the opening slides, the settings and the guide.
  static std::vector<Step> SettingsSteps();
  // Then the mailbox: opened from the HUD, every gift taken at once.
  static std::vector<Step> MailSteps();
  // Then the quest-men: the quiz-man's quiz taken and each question answered
  // by a tap on its answer, its reward taken; then a quest-man whose quest
  // the player accepts, which then shows on the HUD.
  static std::vector<Step> QuestSteps();
  // Then the quest book, a trail walked to and confirmed, the situation map.
  static std::vector<Step> QuestBookSteps();
  // Last, the identity-card event quest claimed from the HUD.
  static std::vector<Step> EventQuestSteps();
  // Then the camera: the HUD's switch to the automatic camera and back, the
  // zoom slider, and photo mode opened and left through its question.
  static std::vector<Step> CameraSteps();
  // Then the town: the picker, the map of town A and one of its parcels,
  // and the way back into the world.
  static std::vector<Step> TownSteps();
  // Then the friend screen from the HUD, and the friends it lists.
  static std::vector<Step> FriendSteps();
  // One e-bike ride from the square's spot, its score printed at the end.
  static std::vector<Step> EBikeSteps();
  // Then a walk to the square's lucky box, a wish and its gifts.
  static std::vector<Step> LuckyBoxSteps();
  // The bag and the energy refill's offer.
  static std::vector<Step> EconomySteps();
  static std::vector<Step> IdCardSteps();
  // After the card, with its right: a parcel of town A chosen and bought on the
  // town map, the new house, its yard, one object bought in the yard shop and
  // one placed in the editor, and the way back into the world.
  static std::vector<Step> HomeSteps();
  // Then the square's temple: a wish paid in Qel, its box opened and its gifts.
  static std::vector<Step> BlessSteps();
  // Then the agro-fishery centre: one fish of the catch sold in its shop.
  static std::vector<Step> FisheryCentreSteps();
  // Then the fishing contest from the HUD: its ticket, the day's free hook,
  // and the rankings with one fish's board.
  static std::vector<Step> ContestSteps();
  // Then a friend request: the neighbour's nickname searched on the friend
  // screen's request tab, the found player asked, and the request shown
  // pending on the sent tab.
  static std::vector<Step> FriendRequestSteps();
  // Then the settings' e-mail certification, with the code the mail brings.
  static std::vector<Step> MailCertificationSteps();
  // The very last: the account withdrawn from the settings with its password.
  static std::vector<Step> WithdrawalSteps(const Account& account);

  // Its steps at a fishing spot, after the world steps: the seat, the
  // common hook, every ring tapped in its window, and the catch.
  static std::vector<Step> FishingSteps();
  // The game at the hole whose screen the spot's icon opened: the common
  // hook, every ring tapped in its window, and the catch.
  static std::vector<Step> FishingGameSteps();
  // Walked into the synthesis buildings east of the square: at the facility
  // the grades the fish stat opens and the SEMIPRO panel, at the pass office
  // the passes held, at the shop the 3D view of the synthetic fish owned.
  static std::vector<Step> SynthesisSteps();
  // Before the contest's ticket: the cat hole walked to and its seat refused.
  static std::vector<Step> ContestHoleRefusedSteps();
  // With the ticket: the contest's teleport to the cat hole, a game there,
  // and the cat kiosk's record tab with the score of the fish just caught.
  static std::vector<Step> ContestHoleSteps();
  // Into the partner bank by its door: its advert boards, the event board's
  // advert touched open and closed, and out through its gate to the field.
  static std::vector<Step> BankSteps();
  // The partner bank's quest-man on the field and the box its talk opens.
  static std::vector<Step> BankQuestManSteps();
  // The item the devserver laid on the field, walked to and picked up.
  static std::vector<Step> PickUpSteps();
  // Then the dump site: walked into, the rubbish held sold, and left by the
  // sale screen's back button.
  static std::vector<Step> DumpSiteSteps();

  explicit HeadlessPlayer(std::vector<Step> steps) : steps_(std::move(steps)) {}

  // Once a frame, after the engine's tick.
  void Tick();
  bool done() const { return next_ >= steps_.size() || failed_; }
  bool failed() const { return failed_; }

  // Frames a step may wait before the player gives up (60 s at 60 frames a second).
  static constexpr std::int64_t kPatienceFrames = 3600;

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::int64_t waited_ = 0;
  bool failed_ = false;
  bool listening_ = false;
  std::vector<std::int32_t> reports_;  // the patcher's reports not yet read back
};

}  // namespace zarvo::vrell::app
