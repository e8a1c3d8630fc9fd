#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/date_time.h"
#include "platform/engine/object_template.h"
#include "platform/engine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/net/action_result_base.h"
#include "src/net/messages/item_data.h"
#include "src/net/messages/social_records.h"
#include "src/ui/custom_scroll_rect.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

class UIMailBox;

// One mail of the mailbox: its sender, text, remaining time, up to four
// gifts and the receive button.
class MailBoxScrollItem : public engine::Component {
 public:
  enum class eMailBox_Type : std::int32_t {
    Only_Text = 0,
    Before_Get = 1,
    Get_Complete = 2,
    Time_Over = 3,
  };

  static void Build(engine::GameObject& root);

  // Shows one of the player's mails; marking the row received marks that
  // mail in the player's data.
  void SetDatas(const Shared::MailList_Data& mail);
  // Takes this mail's gifts.
  void OnClickGetButton();
  // The gifts were taken: the row and the mail say so.
  void SetReceived();
  // Restarts the remaining-time text of a row that shows a mail and has not
  // expired; hides a row without a mail.
  void StartCountdown();

  eMailBox_Type state() const { return _cur_MailBox_Type; }
  // The player's mail the row shows, found by id: the list may have grown
  // (and moved) since the row was filled. Null when it is gone.
  Shared::MailList_Data* mail() const;

  engine::Handle<engine::ui::Text> _text_Title;
  engine::Handle<engine::ui::Text> _text_Content;
  engine::Handle<engine::ui::Text> _txt_Time;
  engine::Handle<engine::ui::Image> _sprite_Enable;
  engine::Handle<engine::ui::Image> _sprite_Disable;
  engine::Handle<engine::ui::Button> _btn_Get;
  std::array<engine::Handle<engine::GameObject>, 4> _obj_Items;
  std::array<engine::Handle<engine::ui::Image>, 4> _img_Items;
  std::array<engine::Handle<engine::ui::Text>, 4> _txt_Items;
  std::array<engine::Handle<engine::GameObject>, 4> _obj_Button_Texts;

 protected:
  void OnDisable() override;

 private:
  engine::Routine Countdown();
  void WriteTime();
  void ShowButton(eMailBox_Type state);
  void OnReceived(Shared::ActionResultBase& ack);

  std::optional<std::int64_t> _current_MailId;
  engine::RoutineHandle _countdown;
  eMailBox_Type _cur_MailBox_Type = eMailBox_Type::Only_Text;
  engine::TimeSpan _time_Interval;
  std::vector<Shared::ItemData> _reward_Items;
};

// The mailbox (Ui_MailBox): the player's mails, newest id first, their
// gifts taken one by one or all at once, and the server's clean-up.
class UIMailBox : public UiBase {
 public:
  static constexpr int kPooledRows = 5;

  static void Build(engine::GameObject& root);

  // Builds the list from the player's mail at once; a mailbox with unread
  // mail also tells the server it has been looked at.
  void SetInit() override;
  void CloseLayer() override { UiBase::CloseLayer(); }
  // The back key closes the screen through the UI root instead.
  void BackEvent() override {}

  // Takes the gifts of every mail that has some, has not given them and has
  // not expired.
  void OnClickGetAll();
  // Asks first; the server chooses what it deletes.
  void OnClickDelete();
  void ReqDeleteMail();
  void OnClickCloseButton() { CloseUI(); }
  void CloseUI() { CloseLayer(); }

  // Deactivates every row and shows the player's mail again, largest id first.
  void SetScrollData();
  // The row of a mail id; null when the list does not show it.
  MailBoxScrollItem* RowOf(std::int64_t mail_id) const;

 private:
  void ReqOpenMail();
  void OnReceivedAll(Shared::ActionResultBase& ack);
  void OnDeleted(Shared::ActionResultBase& ack);

  engine::Handle<CustomScrollRect> _scroll;
  engine::ObjectTemplate _scroll_Item{"MailBoxScrollItem", &MailBoxScrollItem::Build};
  engine::Handle<engine::GameObject> _obj_NoMail;
  std::map<std::int64_t, engine::Handle<MailBoxScrollItem>> _scroll_Item_Dic;
  std::vector<Shared::ItemData> _reward_Items;
};

}  // namespace zarvo::vrell::Ui::Common
