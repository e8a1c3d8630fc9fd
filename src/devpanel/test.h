#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "src/fishing/game_rec_mgr.h"

namespace zarvo::vrell::Network {

// The developer panel's button handlers: each triggers one request, screen or
// state change of another part of the client by hand.
class Test : public engine::Component {
 public:
  Test() : Component(false) {}

  // Under `root`: a button for each handler, the number the handlers with
  // an argument take ("inputNumber"), the quality level ("txtQuality") and
  // the close button.
  static Test& Build(engine::GameObject& root);

  // Single requests whose replies need no handling.
  void OnClickTest();
  void ConnectQuest();
  void TestQuestManAccepptReq(std::int32_t qman_no);
  // Mints the identity card's NFT, shows the reply's state and keeps its
  // keyword, whatever its error.
  void TestConnectNFT();
  // Opens, outside the app, the development gateway's page of one NFT card.
  void TestWebviewDownLoad();
  // Puts "enter this building" on the command bus.
  void onclickSoldItem(std::int64_t building_id);
  // The web-link pop-up shows again.
  void ResetData();
  // Ten more experience on the panel's own counter, which becomes the
  // avatar's experience, a level up when it passes the next level's need.
  void OnClickExpUpDate();
  // The e-bike total score up by 30000, shown on the world's gauge.
  void TEstTotalSc();
  // Reloads the address list of the live servers.
  void GetLog();
  // The world's day and night, its video advert and its web page.
  void ChangeDay();
  void OnClickYuoTube();
  void OnClickWorldWeb();
  // Closes the town view.
  void OnClickCloseTest();
  // A lot sold to "Test" at a random place of the current area, shown on the
  // town screen.
  void TestTownNoti();
  // Uploads the last screen recording.
  void OnClickFileUpload();
  // Asks the device's user report for a screenshot, then saves one as "shot".
  void OnClickUserReporting();
  void ShowTownMap();
  void ShowGetIDCard();
  void TestBike();
  void TestBikeScore();
  // Closes the world-hub connection.
  void OnClickPClose();
  // Announce the certification to the world hub, then open its outside page.
  void ShowPass();
  void ShowBrightwake();
  // The PASS page without the announcement.
  void ShowWebview();
  // The partner bank's quest page of group 1 at step 128.
  void OnClickTestVqQuest();
  // The avatar selection in the common pop-up room, as a first choice.
  void TestCharacterSelect();
  // The lobby's portal road by hand: a test purchase of one goods 4000, or a
  // bare world-hub connection the lobby ignores.
  void OnClickPortalTrade();
  void OnClickPConnect();
  // One graphics quality level up or down, within the levels there are.
  void OnClickPlusQ();
  void OnClickMinuQ();
  // The preview object's animation from its idle start, or its action.
  void InitObejctView();
  void EndAction();
  // The web-view controller's page test.
  void ShowNFT();
  // Kept for the panel's layout; they do nothing.
  void DummyHome() {}
  void TestCastClass() {}

  engine::Handle<engine::Animator> _ani;
  engine::Handle<GameManager::GameRecMgr> recMgr;
  std::int64_t exp = 0;
  engine::Handle<engine::ui::Text> txtQuality;
  // The quest-man or building number of the handlers that take one.
  engine::Handle<engine::ui::InputField> inputNumber;
  // Developer settings of the build.
  std::string nft_view_address = "http://127.0.0.1:8890/nftview/";
  std::string nft_view_card = "VRELL-ID-0001";

 private:
  void SetQuality(int level);
};

}  // namespace zarvo::vrell::Network
