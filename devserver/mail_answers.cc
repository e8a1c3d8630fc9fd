/*
 * Keeps one box per user number with the player's mails, item counts and daily opening records,
 * and answers the mail and temple requests from it. The methods that serve a player take the one
 * mutex and reach the box through BoxOf, which fills it on first use, so a request of any kind may
 * be a player's first. Confirm and OpenBox both pay out through Grant, which credits goods to the
 * accounts and items to the box. A mail whose gifts are taken stays, marked by is_receive, until
 * Delete removes it.
 */
#include "devserver/mail_answers.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "devserver/dev_tables.h"
#include "devserver/replies.h"
#include "devserver/request_fields.h"

namespace devserver {

namespace {

using Shared::eGiftType;

Shared::MailList_Data Mail(std::string sender, std::string msg, Shared::eMailType type) {
  Shared::MailList_Data mail;
  mail.sender = std::move(sender);
  mail.msg = std::move(msg);
  mail.mail_type = type;
  return mail;
}

// The slot's gift; slot 1 to 4.
void SetGift(Shared::MailList_Data& mail, int slot, eGiftType type, std::uint32_t id, std::int32_t count) {
  const auto set = [&](eGiftType& t, std::uint32_t& i, std::int32_t& c) { t = type, i = id, c = count; };
  switch (slot) {
    case 1: set(mail.gift_type1, mail.index1, mail.count1); break;
    case 2: set(mail.gift_type2, mail.index2, mail.count2); break;
    case 3: set(mail.gift_type3, mail.index3, mail.count3); break;
    default: set(mail.gift_type4, mail.index4, mail.count4); break;
  }
}

struct Gift {
  eGiftType type;
  std::uint32_t id;
  std::int32_t count;
};

// Collects the slots in order and passes over empty ones wherever they stand: the welcome mail
// with only slots 3 and 4 filled yields two gifts. An empty result is how Confirm and Delete
// recognise a mail with nothing to hand over.
std::vector<Gift> GiftsOf(const Shared::MailList_Data& mail) {
  std::vector<Gift> gifts;
  const Gift all[] = {{mail.gift_type1, mail.index1, mail.count1}, {mail.gift_type2, mail.index2, mail.count2},
                      {mail.gift_type3, mail.index3, mail.count3}, {mail.gift_type4, mail.index4, mail.count4}};
  for (const Gift& gift : all) {
    if (gift.type != eGiftType::None) gifts.push_back(gift);
  }
  return gifts;
}

// The kind of a building of the table set; none for one it does not hold.
std::optional<Shared::eBuildingType> BuildingType(std::uint32_t building_id) {
  static const Shared::GameTableAll tables = DevTables();
  if (!tables.building_info_table || !tables.building_info_table->rows) return std::nullopt;
  for (const auto& row : *tables.building_info_table->rows) {
    if (row.id == building_id) return row.type;
  }
  return std::nullopt;
}

// Compares calendar dates, not elapsed time: 23:50 and 00:10 the next morning are different days
// though twenty minutes apart.
bool SameUtcDay(engine::DateTime a, engine::DateTime b) { return a.Date() == b.Date(); }

}  // namespace

void MailAnswers::SetClock(std::function<engine::DateTime()> clock) {
  const std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

// Reads clock_ without locking, so the caller must hold mutex_. An empty function, also one passed
// to SetClock, means the servers' clock.
engine::DateTime MailAnswers::Now() const { return clock_ ? clock_() : ServerNow(); }

MailAnswers::Box& MailAnswers::BoxOf(std::int64_t usn) {
  // try_emplace reports whether the box is new, so the welcome mails are added once and do not
  // come back after Delete. References into the map stay valid when other players are added.
  const auto [it, made] = players_.try_emplace(usn);
  Box& box = it->second;
  if (made) {
    const engine::DateTime expiry = Now().AddDays(kMailDays);
    std::vector<Shared::MailList_Data> welcome;
    welcome.push_back(Mail("Vrell", "Welcome to town: some Qel to start with.", Shared::eMailType::GM));
    SetGift(welcome.back(), 1, eGiftType::Goods, kGoodsQel, 20);
    welcome.push_back(Mail("Vrell", "Something to drink on the way.", Shared::eMailType::Attend_Reward));
    SetGift(welcome.back(), 1, eGiftType::Item, kEnergyDrink, 2);
    welcome.push_back(Mail("Vrell", "A wish at the temple is on us.", Shared::eMailType::GM));
    SetGift(welcome.back(), 3, eGiftType::Item, kBlessTicket, 1);
    SetGift(welcome.back(), 4, eGiftType::Goods, kGoodsQel, 5);
    welcome.push_back(Mail("Vrell", "The square's temple grants a wish a day.", Shared::eMailType::GM));
    for (Shared::MailList_Data& mail : welcome) {
      // Ids start at 101, so the four welcome mails get 101 to 104 and the first delivered one
      // 105. The counter only rises, so a deleted mail's id is not given out again.
      mail.id = box.next_mail++;
      mail.delete_date = expiry;
      box.mails.push_back(std::move(mail));
    }
  }
  return box;
}

std::vector<Shared::MailList_Data> MailAnswers::Mails(std::int64_t usn) {
  const std::lock_guard lock(mutex_);
  return BoxOf(usn).mails;
}

Shared::MailInfo_Data MailAnswers::Info(std::int64_t usn) {
  const std::lock_guard lock(mutex_);
  return Shared::MailInfo_Data(BoxOf(usn).is_new ? 1 : 0);
}

std::map<std::uint32_t, Shared::Bless_BoxStateData> MailAnswers::Boxes(std::int64_t usn) {
  const std::lock_guard lock(mutex_);
  return BoxOf(usn).boxes;
}

// BoxOf comes first, so a new player's welcome mails precede this one. The id and is_receive are
// overwritten whatever the caller set; delete_date is kept, and a date not after now makes the
// mail impossible to confirm.
Shared::MailList_Data MailAnswers::Deliver(std::int64_t usn, Shared::MailList_Data mail) {
  const std::lock_guard lock(mutex_);
  Box& box = BoxOf(usn);
  mail.id = box.next_mail++;
  mail.is_receive = 0;
  box.mails.push_back(mail);
  box.is_new = true;
  return mail;
}

void MailAnswers::TakeElsewhere(std::int64_t usn, std::int64_t mail_id) {
  const std::lock_guard lock(mutex_);
  for (Shared::MailList_Data& mail : BoxOf(usn).mails) {
    if (mail.id == mail_id) mail.is_receive = 1;
  }
}

Shared::Mail_OpenAck MailAnswers::Open(std::int64_t usn) {
  const std::lock_guard lock(mutex_);
  BoxOf(usn).is_new = false;
  Shared::Mail_OpenAck ack;
  ack.is_new = false;
  return ack;
}

// Credits one gift and returns the record for the reply, with both the new total and the amount
// added. It touches the box, so the lock must be held. Types other than goods and items credit
// nothing and give null, which Confirm leaves out of its results.
std::unique_ptr<Shared::GiftResultBase> MailAnswers::Grant(std::int64_t usn, Box& box, eGiftType type,
                                                           std::uint32_t id, std::int64_t count,
                                                           DevAccounts& accounts) {
  const engine::DateTime now = Now();
  if (type == eGiftType::Goods) {
    const std::int64_t after = accounts.Earn(usn, id, count).value_or(0);
    return std::make_unique<Shared::GoodsResult>(Shared::GoodsData(id, after, now), count);
  }
  if (type == eGiftType::Item) {
    std::int64_t& held = box.items[id];
    held += count;
    return std::make_unique<Shared::ItemResult>(Shared::ItemData(id, held), count);
  }
  return nullptr;
}

Shared::Mail_ConfirmAck MailAnswers::Confirm(std::int64_t usn, const nlohmann::json& request,
                                             DevAccounts& accounts) {
  const auto list = request.find("confirm_list");
  if (list == request.end() || !list->is_array() || list->empty()) {
    return Shared::Mail_ConfirmAck(engine::DateTime(), Shared::eError::Invalid_Packet_data);
  }
  // Every id is parsed before any mail is touched, so one malformed entry refuses the whole
  // request with nothing handed over. The set makes a repeated id count once.
  std::set<std::int64_t> asked;
  for (const auto& id : *list) {
    const auto mail_id = json_read::As<std::int64_t>(id);
    if (!mail_id) return Shared::Mail_ConfirmAck(engine::DateTime(), Shared::eError::Invalid_Packet_data);
    asked.insert(*mail_id);
  }
  const std::lock_guard lock(mutex_);
  Box& box = BoxOf(usn);
  const engine::DateTime now = Now();
  Shared::Mail_ConfirmAck ack;
  auto& handed = ack.confirm_list.emplace();
  auto& results = *ack.gift_results.emplace().results;
  for (Shared::MailList_Data& mail : box.mails) {
    if (!asked.contains(mail.id) || mail.is_receive != 0 || mail.delete_date <= now) continue;
    const std::vector<Gift> gifts = GiftsOf(mail);
    if (gifts.empty()) continue;
    // Marked under the same lock as the grants, so two requests for the same mail cannot both be
    // paid.
    mail.is_receive = 1;
    handed.push_back(mail.id);
    for (const Gift& gift : gifts) {
      if (auto result = Grant(usn, box, gift.type, gift.id, gift.count, accounts)) results.push_back(std::move(result));
    }
  }
  if (handed.empty()) return Shared::Mail_ConfirmAck(engine::DateTime(), Shared::eError::Used_Mail);
  return ack;
}

Shared::Mail_DelAck MailAnswers::Delete(std::int64_t usn) {
  const std::lock_guard lock(mutex_);
  Box& box = BoxOf(usn);
  const engine::DateTime now = Now();
  Shared::Mail_DelAck ack;
  auto& deleted = ack.del_list.emplace();
  // erase_if visits each mail once, so the predicate can also collect the ids for the reply. The
  // expiry test matches the one in Confirm, so a mail that can still be confirmed is kept.
  std::erase_if(box.mails, [&](const Shared::MailList_Data& mail) {
    const bool done = mail.is_receive != 0 || mail.delete_date <= now || GiftsOf(mail).empty();
    if (done) deleted.push_back(mail.id);
    return done;
  });
  return ack;
}

MailAnswers::Opening MailAnswers::OpenBox(std::int64_t usn, const nlohmann::json& request, DevAccounts& accounts) {
  Opening opening;
  const auto refuse = [&](Shared::eError error) {
    opening.ack = Shared::Bless_TempleAck(engine::DateTime(), error);
    return std::move(opening);
  };
  const auto id = NumberOf<std::uint32_t>(request, "building_id");
  const auto msg = request.find("msg");
  if (!id || msg == request.end() || !msg->is_string() || msg->get<std::string>().size() > kMaxWishBytes) {
    return refuse(Shared::eError::Invalid_Packet_data);
  }
  const auto building_id = *id;
  const auto type = BuildingType(building_id);
  // An id missing from the tables gives an empty type, which differs from both kinds and is
  // refused here too.
  if (type != Shared::eBuildingType::BlessTemple && type != Shared::eBuildingType::LuckyBox) {
    return refuse(Shared::eError::Invalid_Packet_data);
  }
  const bool temple = type == Shared::eBuildingType::BlessTemple;
  const std::string wish = msg->get<std::string>();
  if (temple && wish.empty()) return refuse(Shared::eError::Invalid_Packet_data);

  const std::lock_guard lock(mutex_);
  Box& box = BoxOf(usn);
  const engine::DateTime now = Now();
  const auto record = box.boxes.find(building_id);
  // Tested before the payment, so a second wish on the same day costs nothing. bless_cnt counts
  // all openings and does not reset; the stored date decides.
  if (record != box.boxes.end() && record->second.bless_cnt > 0 && SameUtcDay(record->second.bless_date, now)) {
    return refuse(Shared::eError::No_Chance_Of_Bless);
  }
  if (temple && !accounts.Spend(usn, kGoodsQel, kWishPrice)) return refuse(Shared::eError::Goods_NotEnough);

  // The record is made only after the price is paid, so a player short of Qel can try again the
  // same day.
  Shared::Bless_BoxStateData& state = box.boxes[building_id];
  state.bless_id = building_id;
  ++state.bless_cnt;
  state.bless_date = now;
  auto& gifts = opening.ack.gift_results.emplace();
  if (temple) {
    gifts.push_back(Grant(usn, box, eGiftType::Item, kEnergyDrink, 1, accounts));
    opening.wish = wish;
  } else {
    gifts.push_back(Grant(usn, box, eGiftType::Goods, kGoodsQel, 5, accounts));
    gifts.push_back(Grant(usn, box, eGiftType::Item, kEnergyDrink, 1, accounts));
  }
  opening.ack.bless_date = now;
  return opening;
}

}  // namespace devserver
