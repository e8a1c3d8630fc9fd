#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/engine/date_time.h"
#include "src/net/field.h"
#include "src/net/messages/shared_enums.h"

// Records of mail and blessings that other messages embed.
namespace Shared {

// The mailbox summary.
struct MailInfo_Data {
  static constexpr std::string_view kTypeName = "MailInfo_Data";

  std::uint8_t is_new_mail = 0;  // 1 while there is mail not yet looked at

  MailInfo_Data() = default;
  explicit MailInfo_Data(std::uint8_t is_new_mail_value) : is_new_mail(is_new_mail_value) {}

  static constexpr auto Fields() {
    return MessagePack::FieldList{MessagePack::Field("is_new_mail", &MailInfo_Data::is_new_mail)};
  }
};

// One mail with up to four gifts. The keys hold the four ids, then the four
// counts, then the four kinds; a slot whose kind is None holds no gift.
struct MailList_Data {
  static constexpr std::string_view kTypeName = "MailList_Data";

  std::int64_t id = 0;
  std::uint32_t index1 = 0;
  std::uint32_t index2 = 0;
  std::uint32_t index3 = 0;
  std::uint32_t index4 = 0;
  std::int32_t count1 = 0;
  std::int32_t count2 = 0;
  std::int32_t count3 = 0;
  std::int32_t count4 = 0;
  eGiftType gift_type1 = eGiftType::None;
  eGiftType gift_type2 = eGiftType::None;
  eGiftType gift_type3 = eGiftType::None;
  eGiftType gift_type4 = eGiftType::None;
  std::optional<std::string> sender;
  std::optional<std::string> msg;
  engine::DateTime delete_date;  // gifts can be taken only before it
  std::uint8_t is_receive = 0;
  eMailType mail_type = eMailType::GM;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &MailList_Data::id),
                                  Field("index1", &MailList_Data::index1),
                                  Field("index2", &MailList_Data::index2),
                                  Field("index3", &MailList_Data::index3),
                                  Field("index4", &MailList_Data::index4),
                                  Field("count1", &MailList_Data::count1),
                                  Field("count2", &MailList_Data::count2),
                                  Field("count3", &MailList_Data::count3),
                                  Field("count4", &MailList_Data::count4),
                                  Field("gift_type1", &MailList_Data::gift_type1),
                                  Field("gift_type2", &MailList_Data::gift_type2),
                                  Field("gift_type3", &MailList_Data::gift_type3),
                                  Field("gift_type4", &MailList_Data::gift_type4),
                                  Field("sender", &MailList_Data::sender),
                                  Field("msg", &MailList_Data::msg),
                                  Field("delete_date", &MailList_Data::delete_date),
                                  Field("is_receive", &MailList_Data::is_receive),
                                  Field("mail_type", &MailList_Data::mail_type)};
  }
};

// The last use of one blessing, lucky or treasure box.
struct Bless_BoxStateData {
  static constexpr std::string_view kTypeName = "Bless_BoxStateData";

  std::uint32_t bless_id = 0;  // the box's building id
  std::uint16_t bless_cnt = 0;
  engine::DateTime bless_date;

  Bless_BoxStateData() = default;
  Bless_BoxStateData(std::uint32_t bless_id_value, std::uint16_t bless_cnt_value, engine::DateTime bless_date_value)
      : bless_id(bless_id_value), bless_cnt(bless_cnt_value), bless_date(bless_date_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("bless_id", &Bless_BoxStateData::bless_id),
                                  Field("bless_cnt", &Bless_BoxStateData::bless_cnt),
                                  Field("bless_date", &Bless_BoxStateData::bless_date)};
  }
};

}  // namespace Shared
