/*
 * Builds the steps that page through the opening slides, close them, look at the settings and read
 * the guide's list. Whether slides are expected at all depends on a stored preference and on the
 * slide table, and the slide steps use that to count as passed. Settings and guide both open from
 * the HUD, so each screen is closed before the next is opened.
 */
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/text.h"
#include "src/account/ui_guide.h"
#include "src/core/player_prefs_strings.h"
#include "src/data/table_mgr.h"
#include "src/net/net_protocol_mgr.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

constexpr const char* kSlider = "uiParentPopup/Pop_Slider";
constexpr const char* kSetting = "uiParentPopup/Pop_Option";
constexpr const char* kGuide = "uiParentTop/UI_Guide";

// The slides will not open at this entry: declined, or none to show.
bool NoSlides() {
  // A missing key does not count as declined, so a player who never chose still gets slides. A
  // stored 0 means none, a stored 1 leaves it to the table, and an empty table means none whatever
  // is stored.
  return (prefs::PlayerPrefs::HasKey(Common::PlayerPrefsStrings::Allow_Slider_Pop) &&
          prefs::PlayerPrefs::GetInt(Common::PlayerPrefsStrings::Allow_Slider_Pop) != 1) ||
         Table::TableMgr::Instance().opening_slider_table.empty();
}

// Joins the titles of the active rows with commas and gives a plain phrase when there is no guide
// or no row.
std::string Rows() {
  const auto* guide = OpenScreen<Ui::Common::UIGuide>(Common::Ui_Type::UI_Guide);
  if (guide == nullptr) return "no guide";
  std::string titles;
  for (const auto& row : guide->scroll()->items()) {
    if (!row || !row->activeSelf()) continue;
    // The rows share one name: each is read through its own object.
    const engine::Transform* title = row->transform().Find("txt_Title");
    // A row without a title object or text component appears as "?", so three rows with the middle
    // one lacking its text read "A, ?, C".
    const auto* text = title ? title->gameObject().GetComponent<engine::ui::Text>() : nullptr;
    titles += (titles.empty() ? "" : ", ") + (text ? text->text() : std::string("?"));
  }
  return titles.empty() ? "no rows" : titles;
}

}  // namespace

// The slide steps count as passed only when the HUD is shown and NoSlides holds; the preference or
// the table alone is not enough.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::SettingsSteps() {
  const std::string hud = kHud;
  const std::string slider = kSlider;
  const std::string setting = kSetting;
  const std::string guide = kGuide;
  const auto idle = [] { return !net::NetProtocolMgr::Instance().Mute; };
  return {
      {
          .name = "look at the next opening slide",
          .ready = [slider] { return Shown(slider + "/btn_Right"); },
          .act = [slider] { return Tap(slider + "/btn_Right"); },
          .passed = [hud] { return Shown(hud) && NoSlides(); },
      },
      {
          .name = "close the slides",
          // Moved on, or a single slide to look at.
          .ready =
              [slider] {
                // The left button appears after moving on from the first slide. A table with one
                // slide has nowhere to move to, so its size is accepted instead.
                return Shown(slider) && (Shown(slider + "/btn_Left") ||
                                         Table::TableMgr::Instance().opening_slider_table.size() == 1);
              },
          .act =
              [slider] {
                // Checked before the close tap, which would take the image away with the slides.
                const std::string second = Shown(slider + "/rect_ImageGroup/target_image_1") ? "the second slide shown"
                                                                                             : "no second slide";
                return second + ", " + Tap(slider + "/btn_Close");
              },
          .passed = [hud, slider] { return Shown(hud) && NoSlides(); },
      },
      {
          .name = "open the settings",
          .ready = [hud, slider, idle] { return Shown(hud) && !Shown(slider) && idle(); },
          .act =
              [hud, setting] {
                const std::string tapped = Tap(hud + "/btn_Setting");
                // Without the settings screen its texts are not read, and the report says only
                // what was tapped.
                if (!Shown(setting)) return tapped + ": no settings";
                return tapped + ": " + TextAt(setting + "/txtVer") + ", e-mail " +
                       TextAt(setting + "/obj_Auth/btn_Email/txt_EMail_Button") + ", PASS " +
                       TextAt(setting + "/obj_Auth/btn_Pass/txt_PASS_Button");
              },
          .passed = nullptr,
      },
      {
          .name = "open the guide",
          .ready = [setting] { return Shown(setting); },
          .act =
              [hud, setting, guide] {
                // The settings are closed first, because the guide's button is on the HUD.
                Tap(setting + "/btn_Close");
                const std::string tapped = Tap(hud + "/btn_Guide");
                // The rows are read in a statement of their own, before the tap that closes the
                // guide; within one expression the order of the two calls would not be fixed.
                const std::string rows = Rows();
                return tapped + ": " + rows + "; " + Tap(guide + "/btn_Close");
              },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
