#pragma once

// The assembled client standing on the devserver's field, free to walk: the
// world's load has ended, the opening slides are closed as a player closes
// them, and the hub takes requests.
#include <optional>
#include <string>

#include "app/headless_road.h"
#include "platform/engine/vector3.h"
#include "src/net/net_protocol_mgr.h"
#include "src/world/world_templates.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell::testing {

class FieldRoadTest : public ClientRoadTest {
 protected:
  static constexpr const char* kMainHud = "uiParentTop/UI_Main_Hud_New";
  static constexpr const char* kSlides = "uiParentPopup/Pop_Slider";

  // The client's clock reads the day the devserver stamps its states with.
  FieldRoadTest() { engine_.clock().SetUtcNow(devserver::ServerNow()); }

  bool InWorld() {
    if (!ReachLobby() || !SignInOnPage() || !ReachWorld() || !WorldLoadEnded()) return false;
    if (!RunUntil([] { return Shown(kMainHud) && app::road::Standing(); })) return false;
    if (Shown(kSlides) && !Tap(std::string(kSlides) + "/btn_Close")) return false;
    return RunUntil([] { return !Shown(kSlides) && !net::NetProtocolMgr::Instance().Mute; });
  }
};

}  // namespace zarvo::vrell::testing
