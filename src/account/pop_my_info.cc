/*
 * Shows the player's profile: identity card, town, avatar portrait, certification states and the
 * NFT button. Build creates the widgets for every case, and SetInit then chooses on each opening
 * what is visible from the current PlayerData. The certification rows are driven by the kAuthRows
 * table, whose index also selects the pair of marks in _authMarks. Certifications made on a web
 * page go through StartOutsideCertification, and the partner bank's one also disables its button
 * for a time through a coroutine that CloseLayer cancels.
 */
#include "src/account/pop_my_info.h"

#include <algorithm>
#include <array>
#include <optional>

#include "src/account/account_layout.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/session_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/webview/web_view_ctr.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;
using Util::StringFormat;
using zarvo::vrell::Common::WebViewCtr;
using zarvo::vrell::Common::WebviewKind;

// The certifications in the order the rows refresh: the part of their
// widgets' names, their state and what their button starts.
struct AuthRow {
  const char* name;
  // A pointer to the member, not a copy of its value, so each refresh reads the player's current
  // state.
  Shared::eAuthState PlayerData::*state;
  void (PopMyInfo::*start)();
};
// Build and RefreshAuthGroup both walk this table. A new row needs only an entry here, but its
// name becomes part of the widget names.
constexpr std::array<AuthRow, 4> kAuthRows{{
    {"PASS", &PlayerData::auth_passState, &PopMyInfo::OnClickAuthenticationPASS},
    {"Brightwake", &PlayerData::auth_brightwakeState, &PopMyInfo::OnClickAuthenticationBrightwake},
    {"EMail", &PlayerData::auth_mailState, &PopMyInfo::OnClickAuthenticationEMail},
    {"VQHalwyn", &PlayerData::auth_qvHalwyn, &PopMyInfo::OnClickAuthenticationVQBank},
}};

std::string TextOf(const std::string& key) {
  return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key);
}

// Holds the pop-up by handle, so a press after it is destroyed does nothing.
void Bind(engine::ui::Button& button, engine::Handle<PopMyInfo> self, void (PopMyInfo::*call)()) {
  button.onClick.Add([self, call] {
    if (self) (self.get()->*call)();
  });
}

}  // namespace

void PopMyInfo::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopMyInfo>();
  const engine::Handle<PopMyInfo> self(&pop);
  // The portrait with its change and NFT buttons on the left, the card's
  // lines in the middle, the certification rows on the right.
  constexpr engine::Vector2 kPanel{1500, 900};
  constexpr engine::Vector2 kLine{440, 55};
  constexpr float kMiddle = -90;
  const auto line = [&](engine::GameObject& parent, const char* name, int index) {
    engine::ui::Text& text = WidgetBuilder::Text(parent, name);
    // Lines are 70 apart going down from 300: index 0 stands at 300 and index 4 at 20, which
    // leaves the card's button at -70 below the last one.
    WidgetBuilder::AtCentre(text.gameObject(), {kMiddle, 300.0f - 70.0f * static_cast<float>(index)}, kLine);
    return &text;
  };

  engine::GameObject& town = WidgetBuilder::FullPanel(root, "obj_Town");
  pop.obj_Town = &town;
  pop.txt_Town_Name = line(town, "txt_Town_Name", 0);
  pop.txt_Town_Location = line(town, "txt_Town_Location", 1);
  pop.txt_Town_UserName = line(town, "txt_Town_UserName", 2);
  pop.txt_Town_UserLv = line(town, "txt_Town_UserLv", 3);
  pop.txt_IDCard_Date = line(town, "txt_IDCard_Date", 4);
  engine::ui::Button& info = WidgetBuilder::Button(town, "btn_NFT_Info");
  WidgetBuilder::AtCentre(info.gameObject(), {kMiddle, -70}, AccountLayout::kButton);
  Bind(info, self, &PopMyInfo::OnClickNFT_Info);

  engine::GameObject& traveler = WidgetBuilder::FullPanel(root, "obj_Traveler");
  pop.obj_Traveler = &traveler;
  pop.txt_Traveler_UserName = line(traveler, "txt_Traveler_UserName", 0);
  pop.txt_Traveler_UserLv = line(traveler, "txt_Traveler_UserLv", 1);

  // Each row: its button, and where it stands, done or waiting, beside it.
  engine::GameObject& rows = WidgetBuilder::FullPanel(root, "obj_KoType");
  pop.obj_KoType = &rows;
  for (std::size_t i = 0; i < kAuthRows.size(); ++i) {
    const AuthRow& row = kAuthRows[i];
    const std::string name = row.name;
    // The four rows come out at 220, 90, -40 and -170; buttons 100 high leave 30 between
    // neighbours.
    const float y = 220.0f - 130.0f * static_cast<float>(i);
    engine::ui::Button& button = WidgetBuilder::Button(rows, "btn_" + name);
    WidgetBuilder::AtCentre(button.gameObject(), {520, y}, {280, 100});
    Bind(button, self, row.start);
    // This button alone is kept, because the lock methods have to disable and re-enable it later.
    if (row.start == &PopMyInfo::OnClickAuthenticationVQBank) pop.btn_VQHalwyn = &button;
    engine::GameObject& complete = WidgetBuilder::Panel(rows, "obj_" + name + "_Complete");
    WidgetBuilder::AtCentre(complete, {300, y}, {120, 60});
    // Rows start out as waiting until RefreshAuthGroup has read the real states.
    complete.SetActive(false);
    engine::GameObject& wait = WidgetBuilder::Panel(rows, "obj_" + name + "_Wait");
    WidgetBuilder::AtCentre(wait, {300, y}, {120, 60});
    // Pushed in table order, so that _authMarks[i] belongs to kAuthRows[i]; RefreshAuthGroup
    // relies on this.
    pop._authMarks.push_back({&complete, &wait});
  }
  pop.obj_EnType = &WidgetBuilder::FullPanel(root, "obj_EnType");

  engine::GameObject& selectTown = WidgetBuilder::FullPanel(root, "obj_Select_Town");
  pop.obj_Select_Town = &selectTown;
  engine::ui::Button& pick = WidgetBuilder::Button(selectTown, "btn_Select_Town");
  WidgetBuilder::AtCentre(pick.gameObject(), {kMiddle, -200}, AccountLayout::kButton);
  Bind(pick, self, &PopMyInfo::OnClickShowSelectTown);

  pop.img_Thumbnail = &WidgetBuilder::Decoration(root, "img_Thumbnail");
  WidgetBuilder::AtCentre(pop.img_Thumbnail->gameObject(), {-530, 180}, {280, 280});
  engine::ui::Button& change = WidgetBuilder::Button(root, "btn_ChangeCharacter");
  WidgetBuilder::AtCentre(change.gameObject(), {-530, -60}, {280, 100});
  Bind(change, self, &PopMyInfo::ChangeCharacter);
  engine::ui::Button& nft = WidgetBuilder::Button(root, "btnNFTGet");
  WidgetBuilder::AtCentre(nft.gameObject(), {-530, -200}, {280, 100});
  // No handler is bound here, since what the button does depends on the card's state; SetNFTButton
  // binds it.
  pop.btnNFTGet = &nft;
  pop.txtBtnNFTGet = &WidgetBuilder::Text(nft.gameObject(), "txtBtnNFTGet");
  WidgetBuilder::Stretch(pop.txtBtnNFTGet->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  Bind(close, self, &PopMyInfo::OnClickCloseButton);
  AccountLayout::Popup(root, kPanel, close.gameObject());
}

// Both card panels get the name and level, so SetCardPanels only has to switch between them.
void PopMyInfo::SetInit() {
  UiBase::SetInit();
  PlayerData& player = PlayerData::Instance();
  const std::string level = StringFormat::Format("Lv. {0}", player.actor_stat.level);
  txt_Town_UserName->set_text(player.nick);
  txt_Traveler_UserName->set_text(player.nick);
  txt_Town_UserLv->set_text(level);
  txt_Traveler_UserLv->set_text(level);
  SetCardPanels();

  // Only players of this server nation have the certifications.
  const bool withRows = player.local_info_data.str_server_Local_Country == PlayerData::KEY_NATION_KR;
  // The two panels exclude each other, and the marks are refreshed only when their panel is shown.
  obj_KoType->SetActive(withRows);
  obj_EnType->SetActive(!withRows);
  if (withRows) RefreshAuthGroup();

  // Without an avatar the portrait keeps the sprite it already had.
  if (const Shared::AvatarData* avatar = player.GetMyAvatar()) {
    img_Thumbnail->set_sprite(
        m_GameResourceMgr->GetSpriteDirect(StringFormat::Format("Character_{0}_Icon", avatar->id)));
  }
  // Choosing a town is offered only to a player who has a card but no town yet.
  obj_Select_Town->SetActive(player._myIDCard.has_value() && !player._tonw_Data.has_value());
  SetNFTButton();
}

void PopMyInfo::SetCardPanels() {
  const PlayerData& player = PlayerData::Instance();
  const std::optional<Shared::IDCardData>& card = player._myIDCard;
  obj_Traveler->SetActive(!card);
  obj_Town->SetActive(card.has_value());
  // The town texts keep their old content in this case, which doesn't show because their panel was
  // just hidden.
  if (!card) return;
  const engine::DateTime date = card->reg_date;
  // The zero patterns pad the parts: year 987, month 3 and day 5 give "0987.03.05".
  txt_IDCard_Date->set_text(StringFormat::Format("{0:0000}.{1:00}.{2:00}", date.Year(), date.Month(), date.Day()));
  const std::optional<Shared::Town_Data>& town = player._tonw_Data;
  // A card can exist without a town; both lines are then emptied so that no earlier town stays on
  // display.
  txt_Town_Name->set_text(town ? GetTownName(town->area) + " TOWN" : std::string());
  txt_Town_Location->set_text(town ? StringFormat::Format("X{0} Y{1}", town->x, town->y) : std::string());
}

void PopMyInfo::SetNFTButton() {
  const std::optional<Shared::IDCardData>& card = PlayerData::Instance()._myIDCard;
  engine::GameObject& button = btnNFTGet->gameObject();
  if (!card) {
    button.SetActive(false);
    return;
  }
  // Clearing first matters because this runs on every opening: otherwise one press would run the
  // handlers of earlier openings too, including those for a former state.
  const auto open = [this](void (PopMyInfo::*show)(), const char* label) {
    btnNFTGet->onClick.Clear();
    Bind(*btnNFTGet, engine::Handle<PopMyInfo>(this), show);
    txtBtnNFTGet->set_text(TextOf(label));
  };
  // A card without an NFT state is treated like "00", for which the button offers the request.
  const std::string state = card->nft_state.value_or("00");
  if (state == "00") {
    open(&PopMyInfo::ShowMakeNFTPop, "Popup_DominTicket_NFTrequest");
    // The request button appears only during the issue time; the label and handler are set either
    // way.
    button.SetActive(Player::PlayerData::Instance().IsNFTIssueTime(engine::Engine::Current().clock().Now()));
  } else if (state == "01" || state == "02") {
    open(&PopMyInfo::ShowNFTInfoPop, "Popup_DominTicket_NFTinfo");
    button.SetActive(true);
  } else if (state == "03") {
    button.SetActive(false);
  }
}

void PopMyInfo::CloseLayer() {
  // Ends the lock early, so the bank button is usable at the next opening even if its time had not
  // run out.
  EndHalwynLock();
  UiBase::CloseLayer();
}

void PopMyInfo::RefreshAuthGroup() {
  const PlayerData& player = PlayerData::Instance();
  for (std::size_t i = 0; i < kAuthRows.size(); ++i) {
    // Any state other than Complete shows the waiting mark, so exactly one mark of each row is
    // active.
    const bool done = player.*kAuthRows[i].state == Shared::eAuthState::Complete;
    _authMarks[i].complete->SetActive(done);
    _authMarks[i].wait->SetActive(!done);
  }
}

void PopMyInfo::OnClickAuthenticationPASS() { StartOutsideCertification(WebviewKind::WebViewKind_Pass); }

void PopMyInfo::OnClickAuthenticationBrightwake() { StartOutsideCertification(WebviewKind::WebViewKind_Brightwake); }

void PopMyInfo::OnClickAuthenticationVQBank() {
  // The button is disabled before the page is opened, so a quick second press can't send another
  // request.
  StartHalwynLock();
  StartOutsideCertification(WebviewKind::WebViewKind_VQ_HALWYNBANK);
}

// This certification has its own pop-up inside the application, so it bypasses
// StartOutsideCertification.
void PopMyInfo::OnClickAuthenticationEMail() { OpenUi(Ui_Type::Ui_Pop_Mail); }

void PopMyInfo::OnClickShowSelectTown() { OpenUi(Ui_Type::Ui_Town_Select_Map); }

void PopMyInfo::OnClickNFT_Info() { WebViewCtr::Instance().ShowWebview(WebviewKind::WebViewKind_NFT); }

void PopMyInfo::ShowMakeNFTPop() { OpenUi(Ui_Type::Ui_NFTPublishRequest); }

void PopMyInfo::ShowNFTInfoPop() { OpenUi(Ui_Type::Ui_NFTPublishComplete); }

void PopMyInfo::ChangeCharacter() {
  // Goes through this class's override, so a running button lock is ended here too.
  CloseLayer();
  OpenCharacterChange(*this);
}

void PopMyInfo::StartOutsideCertification(WebviewKind kind) {
  // The request goes out before the page opens, ahead of anything the player does there.
  net::NetProtocolMgr::Instance().Send(Shared::Auth_InfoNotiReq());
  WebViewCtr::Instance().ShowWebview(kind);
}

std::string PopMyInfo::GetTownName(std::uint32_t area) {
  // Area 1 gives "B" and area 7 gives "H"; 0 and anything above 7 give "A". SetCardPanels adds the
  // suffix, so area 3 reads "D TOWN".
  if (area < 1 || area > 7) return "A";
  return std::string(1, static_cast<char>('A' + area));
}

void PopMyInfo::StartHalwynLock() {
  // A timer left over from an earlier lock would re-enable the button before the new time is up.
  StopCoroutine(_halwynLock);
  btn_VQHalwyn->set_interactable(false);
  const auto& config = Table::TableMgr::Instance().configData;
  // The setting holds whole seconds; 0 or less locks for one.
  const float seconds = config ? config->halwynButtonTimeSecond : 0.0f;
  // A missing configuration counts as 0 seconds, which the maximum raises to 1; a setting of 5
  // stays 5.
  _halwynLock = StartCoroutine(HalwynLock(std::max(seconds, 1.0f)));
}

void PopMyInfo::EndHalwynLock() {
  // Once stopped, the coroutine never reaches its own unlocking line, so the button has to be
  // enabled here.
  StopCoroutine(_halwynLock);
  btn_VQHalwyn->set_interactable(true);
}

// The button is already disabled when this starts; the routine only waits and then enables it.
engine::Routine PopMyInfo::HalwynLock(float seconds) {
  co_await engine::WaitSeconds{seconds};
  btn_VQHalwyn->set_interactable(true);
}

}  // namespace zarvo::vrell::Ui::Common
