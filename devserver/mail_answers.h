#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/dev_accounts.h"
#include "platform/engine/date_time.h"
#include "src/net/messages/social_messages.h"

namespace devserver {

// The mailboxes and the daily boxes of the default script's players, by user
// number, kept for the devserver's life. A player's mailbox is filled with
// the welcome mail the first time it is asked for. Each temple and lucky box
// opens once a UTC day per player; a temple costs its price in Qel and its
// wish is told to the room. Gifts go to the account's balances and to the
// items the player got here. Safe from any thread.
class MailAnswers {
 public:
  // The welcome mail: three with gifts, then a notice without.
  static constexpr std::size_t kWelcomeMails = 4;
  static constexpr std::size_t kMaxWishBytes = 300;
  static constexpr std::int32_t kMailDays = 7;

  // The clock of the UTC day and of the mails' expiry; the servers' clock
  // unless a test sets another.
  void SetClock(std::function<engine::DateTime()> clock);

  std::vector<Shared::MailList_Data> Mails(std::int64_t usn);
  Shared::MailInfo_Data Info(std::int64_t usn);
  std::map<std::uint32_t, Shared::Bless_BoxStateData> Boxes(std::int64_t usn);
  // A new mail for the player, with the next id; it is what a MailNew_Noti
  // tells.
  Shared::MailList_Data Deliver(std::int64_t usn, Shared::MailList_Data mail);
  // The gifts of a mail are taken outside this client (another device).
  void TakeElsewhere(std::int64_t usn, std::int64_t mail_id);

  Shared::Mail_OpenAck Open(std::int64_t usn);
  // Hands over the gifts of the named mails that still hold them; the reply
  // names those alone.
  Shared::Mail_ConfirmAck Confirm(std::int64_t usn, const nlohmann::json& request, DevAccounts& accounts);
  // Deletes the mails that hold nothing more to take: taken, expired or
  // without gifts.
  Shared::Mail_DelAck Delete(std::int64_t usn);

  struct Opening {
    Shared::Bless_TempleAck ack;
    std::optional<std::string> wish;  // a temple's wish, to be told to the room
  };
  // Opens a temple or lucky box of the table set for the player.
  Opening OpenBox(std::int64_t usn, const nlohmann::json& request, DevAccounts& accounts);

 private:
  struct Box {
    std::vector<Shared::MailList_Data> mails;
    std::int64_t next_mail = 101;
    bool is_new = true;
    std::map<std::uint32_t, Shared::Bless_BoxStateData> boxes;
    std::map<std::uint32_t, std::int64_t> items;  // what the player got here, by item id
  };

  engine::DateTime Now() const;
  // With the lock held.
  Box& BoxOf(std::int64_t usn);
  std::unique_ptr<Shared::GiftResultBase> Grant(std::int64_t usn, Box& box, Shared::eGiftType type, std::uint32_t id,
                                                std::int64_t count, DevAccounts& accounts);

  mutable std::mutex mutex_;
  std::function<engine::DateTime()> clock_;
  std::map<std::int64_t, Box> players_;
};

}  // namespace devserver
