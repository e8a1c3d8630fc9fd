/*
 * Gives quest traffic its wire form: plain records, requests that ask for or change quest state,
 * and the replies and pushes that bring it back. A caller fills a request, whose own fields are
 * encoded ahead of those of SignalrRequestBase; the answer is decoded into the matching Ack, whose
 * own fields stand ahead of those of ActionResultBase. The info replies bring whole lists of
 * records, while later replies and pushes bring single records or a few changed values, matched to
 * what is already held by group_id or qman_no. Nothing here keeps quest state or applies a change
 * to it; the types only hold values.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "src/net/action_result_base.h"
#include "platform/engine/date_time.h"
#include "platform/msgpack/reader.h"
#include "platform/msgpack/writer.h"
#include "src/net/codec.h"
#include "src/net/field.h"
#include "src/net/messages/economy_records.h"
#include "src/net/messages/gift_result.h"
#include "src/net/messages/shared_enums.h"
#include "src/net/request_base.h"

// Requests, replies and notifications of quests.
// A message's own fields go here: the members, then a Fields() that lists
// them in wire order ahead of the base fields, e.g.
//   static constexpr auto Fields() {
//     return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("id", &X::id)}, ActionResultBase::Fields());
//   }
namespace Shared {

// A quest-man's step state; one unsigned byte on the wire.
enum class eQuestManState : std::uint8_t {
  // The numbers are the wire values, so renumbering changes the protocol. They do not line up with
  // eQuestState: a raw 1 is Ongoing here but RewardWait there, and a raw 2 is RewardWait here but
  // Complete there. A byte must be read with the enumeration of its own record.
  BeforeAccepting = 0,
  Ongoing = 1,
  RewardWait = 2,
  Complete = 3,
};

// The state byte of the normal, trail and bank quest records.
enum class eQuestState : std::uint8_t {
  // There is no value for a quest not yet accepted, as a quest-man has. A record left at its
  // default state of 0 therefore reads as Ongoing, not as unknown.
  Ongoing = 0,
  RewardWait = 1,  // what lights the quest red dot
  Complete = 2,
};

}  // namespace Shared

// This stands at global scope because a specialisation of a MessagePack template cannot be
// declared inside namespace Shared. It has to come after the enumeration and before the first use
// that would instantiate the primary template.
template <>
inline constexpr std::string_view MessagePack::kEnumName<Shared::eQuestManState> = "eQuestManState";

namespace MessagePack {

// A byte, not the 32-bit number other enumerations travel as: a value
// beyond 255 is refused rather than cut.
template <>
struct Formatter<Shared::eQuestManState> {
  static void Serialize(pack::Writer& w, Shared::eQuestManState value) {
    // The cast picks the integer type handed to the writer, an unsigned byte; RewardWait goes out
    // as the number 2.
    w.WriteInteger(static_cast<std::uint8_t>(value));
  }
  static bool Deserialize(pack::Reader& r, Shared::eQuestManState& value) {
    std::uint8_t number = 0;
    // Reading into a byte leaves the range check to the reader. The output is assigned only after
    // a successful read, so on failure the caller's state stays as it was.
    if (!r.ReadInteger(number)) return false;
    // The number is not compared with the named states: 3 becomes Complete, while 9 becomes a
    // state without a name. Code that switches on the state has to allow for a value outside the
    // four.
    value = static_cast<Shared::eQuestManState>(number);
    return true;
  }
};

}  // namespace MessagePack

namespace Shared {

// One quest-man's current step, as the server keeps it.
struct QuestMan_Data {
  static constexpr std::string_view kTypeName = "QuestMan_Data";

  // One byte here, but 32 bits in the requests, the accept reply and the progress push. Comparing
  // the two is exact because the byte is widened to int, whereas storing a wider number here keeps
  // its low eight bits, so 260 would become 4.
  std::uint8_t qman_no = 0;
  // One flag per quiz answer given, "1" right or "0" wrong, each followed by ';'.
  std::optional<std::string> quiz_answer;
  std::int32_t group_id = 0;
  std::int16_t continue_num = 0;
  std::int32_t progress_value = 0;
  eQuestManState state = eQuestManState::BeforeAccepting;
  std::int16_t pos = 0;  // the spot where the quest-man stands

  // Declared explicitly because the constructor below suppresses the implicit default one, and a
  // record must exist before fields can be decoded into it.
  QuestMan_Data() = default;
  // The parameters do not follow the members: the quiz string is fourth here but second in the
  // struct and on the wire. It is taken by value and moved in, so passing a temporary costs no
  // copy of the text.
  QuestMan_Data(std::uint8_t qman_no_value, std::int32_t group_id_value, std::int16_t continue_num_value,
                std::optional<std::string> quiz_answer_value, std::int32_t progress_value_value,
                eQuestManState state_value, std::int16_t pos_value)
      : qman_no(qman_no_value),
        quiz_answer(std::move(quiz_answer_value)),
        group_id(group_id_value),
        continue_num(continue_num_value),
        progress_value(progress_value_value),
        state(state_value),
        pos(pos_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("qman_no", &QuestMan_Data::qman_no),
                                  Field("quiz_answer", &QuestMan_Data::quiz_answer),
                                  Field("group_id", &QuestMan_Data::group_id),
                                  Field("continue_num", &QuestMan_Data::continue_num),
                                  Field("progress_value", &QuestMan_Data::progress_value),
                                  Field("state", &QuestMan_Data::state),
                                  Field("pos", &QuestMan_Data::pos)};
  }
};

// The progress of one normal or partner-bank quest.
struct Quest_Data {
  static constexpr std::string_view kTypeName = "Quest_Data";

  std::int32_t group_id = 0;
  std::int16_t continue_num = 0;
  std::int32_t progress_value = 0;
  // Kept as a raw byte. eQuestState has no Formatter of its own here, and enumerations without one
  // travel as 32-bit numbers, so changing the member's type would also change the wire form.
  // Comparing it with an eQuestState needs a cast, since scoped enumerations do not convert by
  // themselves.
  std::uint8_t state = 0;  // an eQuestState

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("group_id", &Quest_Data::group_id), Field("continue_num", &Quest_Data::continue_num),
                      Field("progress_value", &Quest_Data::progress_value), Field("state", &Quest_Data::state)};
  }
};

// One trail quest: its spot not yet reached, reached, or paid.
struct Quest_TrailData {
  static constexpr std::string_view kTypeName = "Quest_TrailData";

  std::int32_t group_id = 0;
  // A trail has no step number or progress count, so this byte tells the whole story: 0 is not
  // reached, 1 is reached with the reward still to claim, 2 is paid.
  std::uint8_t state = 0;  // an eQuestState

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("group_id", &Quest_TrailData::group_id), Field("state", &Quest_TrailData::state)};
  }
};

// A pushed progress change of a normal quest or of an event-quest step.
struct QuestProgressValue {
  static constexpr std::string_view kTypeName = "QuestProgressValue";

  // No step number comes with the push. The receiver can find the record by group_id and take over
  // the state and value, but cannot learn from this message that the step has changed.
  std::int32_t group_id = 0;
  std::uint8_t state = 0;  // an eQuestState
  std::int32_t value = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    // The state goes ahead of the value, the reverse of Quest_Data, where progress_value comes
    // before state.
    return MessagePack::FieldList{Field("group_id", &QuestProgressValue::group_id), Field("state", &QuestProgressValue::state),
                      Field("value", &QuestProgressValue::value)};
  }
};

// A pushed progress change of a quest-man's step.
struct QuestManProgressValue {
  static constexpr std::string_view kTypeName = "QuestManProgressValue";

  std::int32_t qman_no = 0;
  // This goes through the one-byte Formatter above, so it is a small number on the wire like the
  // raw state bytes of the other records, though numbered differently.
  eQuestManState state = eQuestManState::BeforeAccepting;
  std::int32_t value = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("qman_no", &QuestManProgressValue::qman_no),
                      Field("state", &QuestManProgressValue::state), Field("value", &QuestManProgressValue::value)};
  }
};

// An event-quest group of the state reply; its state is the server's.
struct QuestEventGroup_Data {
  static constexpr std::string_view kTypeName = "QuestEventGroup_Data";

  // The fields match those of QuestEventGroupState below, but the types are distinct and have
  // their own kTypeName. A list of one cannot be assigned to a list of the other, so a pushed
  // state is carried into a loaded group field by field.
  std::int32_t group_id = 0;
  std::uint8_t state = 0;

  QuestEventGroup_Data() = default;
  QuestEventGroup_Data(std::int32_t group_id_value, std::uint8_t state_value)
      : group_id(group_id_value), state(state_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("group_id", &QuestEventGroup_Data::group_id), Field("state", &QuestEventGroup_Data::state)};
  }
};

// An event-quest group's state as the progress push carries it.
struct QuestEventGroupState {
  static constexpr std::string_view kTypeName = "QuestEventGroupState";

  std::int32_t group_id = 0;
  std::uint8_t state = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("group_id", &QuestEventGroupState::group_id), Field("state", &QuestEventGroupState::state)};
  }
};

// One step of the event quest; state 2 is complete.
struct QuestEventItem_Data {
  static constexpr std::string_view kTypeName = "QuestEventItem_Data";

  std::int32_t group_id = 0;
  std::int16_t continue_num = 0;
  std::int32_t progress_value = 0;
  // Complete being 2 agrees with eQuestState and not with eQuestManState, where 2 is RewardWait.
  std::uint8_t state = 0;

  QuestEventItem_Data() = default;
  QuestEventItem_Data(std::int32_t group_id_value, std::int16_t continue_num_value, std::int32_t progress_value_value,
                      std::uint8_t state_value)
      : group_id(group_id_value),
        continue_num(continue_num_value),
        progress_value(progress_value_value),
        state(state_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("group_id", &QuestEventItem_Data::group_id),
                      Field("continue_num", &QuestEventItem_Data::continue_num),
                      Field("progress_value", &QuestEventItem_Data::progress_value),
                      Field("state", &QuestEventItem_Data::state)};
  }
};

// The quest reset times; decodable, though no message of the client carries it.
struct QuestInit_Data {
  static constexpr std::string_view kTypeName = "QuestInit_Data";

  engine::DateTime daily;
  engine::DateTime weekly;
  engine::DateTime monthly;
  engine::DateTime questman;
  engine::DateTime trail;

  QuestInit_Data() = default;
  // All five parameters have the same type, so the compiler accepts them in any order. Swapping
  // the daily and weekly arguments would build and silently exchange the two reset times.
  QuestInit_Data(engine::DateTime daily_value, engine::DateTime weekly_value, engine::DateTime monthly_value,
                 engine::DateTime questman_value, engine::DateTime trail_value)
      : daily(daily_value), weekly(weekly_value), monthly(monthly_value), questman(questman_value), trail(trail_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("daily", &QuestInit_Data::daily), Field("weekly", &QuestInit_Data::weekly),
                                  Field("monthly", &QuestInit_Data::monthly),
                                  Field("questman", &QuestInit_Data::questman), Field("trail", &QuestInit_Data::trail)};
  }
};

// ---- Requests

// Asks for the whole quest state.
struct Quest_InfoReq final : HubRequestOf<"Quest_InfoReq", eProtocolType::Quest_InfoReq> {};

// Asks for the quest-men of the day.
struct QuestMan_InfoReq final : HubRequestOf<"QuestMan_InfoReq", eProtocolType::QuestMan_InfoReq> {};

// Asks for the event quest's groups and steps.
struct QuestEvent_InfoReq final : HubRequestOf<"QuestEvent_InfoReq", eProtocolType::QuestEvent_InfoReq> {};

// Takes the offer of a quest-man.
struct QuestMan_AcceptReq final : HubRequestOf<"QuestMan_AcceptReq", eProtocolType::QuestMan_AcceptReq> {
  std::int32_t qman_no = 0;

  // This hides the Fields() inherited from the base, so the base fields reach the wire only
  // because they are joined on again below. Requests without members of their own need no such
  // function and use the inherited one.
  static constexpr auto Fields() {
    // The order of the arguments to Concat is the wire order, with qman_no first and the base
    // fields after it.
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("qman_no", &QuestMan_AcceptReq::qman_no)},
                               SignalrRequestBase::Fields());
  }
};

// A quiz answer: the position, 0 to 3, at which the chosen answer was shown.
struct QuestMan_QuizSelectReq final : HubRequestOf<"QuestMan_QuizSelectReq", eProtocolType::Quiz_SelectReq> {
  // This request's type name and protocol value differ: "QuestMan_QuizSelectReq" goes with
  // Quiz_SelectReq, and the reply is paired in the same way. A search for one name does not find
  // the other.
  std::int32_t qman_no = 0;
  std::uint8_t select = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("qman_no", &QuestMan_QuizSelectReq::qman_no), Field("select", &QuestMan_QuizSelectReq::select)},
        SignalrRequestBase::Fields());
  }
};

// Claims a quest-man's reward.
struct QuestMan_RewardReq final : HubRequestOf<"QuestMan_RewardReq", eProtocolType::QuestMan_RewardReq> {
  // The claim sends just the number. What was paid, and the quest-man's record afterwards, come
  // back in QuestMan_RewardAck.
  std::int32_t qman_no = 0;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("qman_no", &QuestMan_RewardReq::qman_no)},
                          SignalrRequestBase::Fields());
  }
};

// Claims a normal or bank quest's reward.
struct Quest_RewardReq final : HubRequestOf<"Quest_RewardReq", eProtocolType::Quest_RewardReq> {
  // No field tells a normal quest from a bank quest, so the group alone has to identify which one
  // is claimed.
  std::int32_t group_id = 0;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("group_id", &Quest_RewardReq::group_id)},
                          SignalrRequestBase::Fields());
  }
};

// A quest-man's video has been watched to its end.
struct Quest_VideoEndReq final : HubRequestOf<"Quest_VideoEndReq", eProtocolType::Quest_VideoEndReq> {
  std::int32_t group_id = 0;
  std::int16_t continue_num = 0;
  // The empty braces give the value zero whether or not the enumeration names it, so a sender has
  // to set the category itself.
  eQuestCategory category = eQuestCategory{};

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("group_id", &Quest_VideoEndReq::group_id),
                                     Field("continue_num", &Quest_VideoEndReq::continue_num),
                                     Field("category", &Quest_VideoEndReq::category)},
                          SignalrRequestBase::Fields());
  }
};

// The player stands at a trail's spot.
struct Quest_TrailArrivalReq final : HubRequestOf<"Quest_TrailArrivalReq", eProtocolType::Quest_TrailArrivalReq> {
  // The quest is named by its group alone; the new state comes back as a Quest_TrailData in
  // Quest_TrailArrivalAck.
  std::int32_t group_id = 0;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("group_id", &Quest_TrailArrivalReq::group_id)},
                          SignalrRequestBase::Fields());
  }
};

// Claims the event quest's reward, the identity card among it.
struct QuestEvent_RewardReq final : HubRequestOf<"QuestEvent_RewardReq", eProtocolType::QuestEvent_RewardReq> {
  // The claim is made for the group, not for a step, so there is no continue_num. The reply
  // repeats the group_id, which lets it be tied to its group without remembering the request.
  std::int32_t group_id = 0;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("group_id", &QuestEvent_RewardReq::group_id)},
                               SignalrRequestBase::Fields());
  }
};

// The request form of the partner bank's daily-quest state; the client
// never sends it.
struct VqHalwynBank_DailyQuestNotiReq final
    : HubRequestOf<"VqHalwynBank_DailyQuestNotiReq", eProtocolType::VqHalwynBank_DailyQuest_NotiReq> {
  // Spelled without an underscore both as a member and as a field name, unlike group_id in the
  // other messages. The string in Fields() is the one that belongs to the protocol.
  std::int32_t groupid = 0;
  std::int16_t continue_num = 0;
  std::uint8_t state = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("groupid", &VqHalwynBank_DailyQuestNotiReq::groupid),
                                                      Field("continue_num", &VqHalwynBank_DailyQuestNotiReq::continue_num),
                                                      Field("state", &VqHalwynBank_DailyQuestNotiReq::state)},
                               SignalrRequestBase::Fields());
  }
};

// Claims a trail's reward.
struct Quest_TrailRewardReq final : HubRequestOf<"Quest_TrailRewardReq", eProtocolType::Quest_TrailRewardReq> {
  // The request has the same form as Quest_RewardReq, but the reward comes back in another form:
  // Quest_TrailRewardAck holds GiftResults instead of separate item and goods results.
  std::int32_t group_id = 0;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("group_id", &Quest_TrailRewardReq::group_id)},
                          SignalrRequestBase::Fields());
  }
};

// ---- Replies and notifications

// Progress pushed by the server; the two event lists are carried unread.
struct QuestNoti final : NotiOf<"QuestNoti", eProtocolType::Quest_Noti> {
  using NotiOf::NotiOf;

  // An absent list and an empty one are different values, so presence is tested before the list is
  // walked. The same holds for the other optional lists in the messages below.
  std::optional<std::vector<QuestProgressValue>> quest;
  std::optional<std::vector<QuestManProgressValue>> quest_men;
  std::optional<std::vector<QuestEventGroupState>> quest_event_group;
  // Event steps are pushed as QuestProgressValue and not as QuestEventItem_Data, so they arrive
  // without the continue_num that the info reply gives.
  std::optional<std::vector<QuestProgressValue>> quest_event_item;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("quest", &QuestNoti::quest), Field("quest_men", &QuestNoti::quest_men),
                                     Field("quest_event_group", &QuestNoti::quest_event_group),
                                     Field("quest_event_item", &QuestNoti::quest_event_item)},
                          ActionResultBase::Fields());
  }
};
// Answers QuestEvent_InfoReq with two flat lists instead of nested ones. A step belongs to the
// group whose group_id it repeats: a step with group_id 7 goes under group 7, wherever either
// stands in its list.
struct QuestEvent_InfoAck final : ReplyOf<"QuestEvent_InfoAck", eProtocolType::QuestEvent_InfoAck> {
  using ReplyOf::ReplyOf;

  std::optional<std::vector<QuestEventGroup_Data>> event_group;
  std::optional<std::vector<QuestEventItem_Data>> event_item;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("event_group", &QuestEvent_InfoAck::event_group),
                                     Field("event_item", &QuestEvent_InfoAck::event_item)},
                          ActionResultBase::Fields());
  }
};
// The event quest's reward: the avatar's level and total experience after
// it, and the identity card it issued (none when it issued none).
struct QuestEvent_RewardAck final : ReplyOf<"QuestEvent_RewardAck", eProtocolType::QuestEvent_RewardAck> {
  using ReplyOf::ReplyOf;

  std::int32_t group_id = 0;
  // The item and goods results are separate optionals, so a reply can hold either, both or
  // neither, and each is tested on its own.
  std::optional<ItemResult> item;
  std::optional<GoodsResult> goods;
  std::uint8_t level = 0;
  // A total, not a gain: 1500 means the avatar now has 1500 experience, and adding it to the old
  // total would count the earlier experience twice.
  std::int64_t exp = 0;
  std::optional<IDCardData> idcard;
  std::uint8_t quest_event_group_state = 0;  // carried, not read

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("group_id", &QuestEvent_RewardAck::group_id), Field("item", &QuestEvent_RewardAck::item),
                               Field("goods", &QuestEvent_RewardAck::goods), Field("level", &QuestEvent_RewardAck::level),
                               Field("exp", &QuestEvent_RewardAck::exp), Field("idcard", &QuestEvent_RewardAck::idcard),
                               Field("quest_event_group_state", &QuestEvent_RewardAck::quest_event_group_state)},
        ActionResultBase::Fields());
  }
};
// Answers Quest_InfoReq with the normal quests, the trails and the bank's daily quests. Quest-men
// and the event quest are not in it; they have info requests and replies of their own.
struct Quest_InfoAck final : ReplyOf<"Quest_InfoAck", eProtocolType::Quest_InfoAck> {
  using ReplyOf::ReplyOf;

  std::optional<std::vector<Quest_Data>> data;
  // The date is taken in UTC, not local time. A reset at 15:00 UTC on the 4th gives the 4th as the
  // quest day, although a clock nine hours ahead already shows the 5th.
  engine::DateTime daily_init_date;  // its UTC date is the client's quest day
  engine::DateTime weekly_init_date;
  engine::DateTime monthly_init_date;
  engine::DateTime trail_init_date;
  std::optional<std::vector<Quest_TrailData>> trail;
  // These rows have the same type as those in data but come in a list of their own, and a row has
  // no mark telling which list it came from. Code that merges the two loses that difference.
  std::optional<std::vector<Quest_Data>> vqhalwynbank_daily;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("data", &Quest_InfoAck::data),
                                     Field("daily_init_date", &Quest_InfoAck::daily_init_date),
                                     Field("weekly_init_date", &Quest_InfoAck::weekly_init_date),
                                     Field("monthly_init_date", &Quest_InfoAck::monthly_init_date),
                                     Field("trail_init_date", &Quest_InfoAck::trail_init_date),
                                     Field("trail", &Quest_InfoAck::trail),
                                     Field("vqhalwynbank_daily", &Quest_InfoAck::vqhalwynbank_daily)},
                          ActionResultBase::Fields());
  }
};
// Answers QuestMan_InfoReq with full records. Later messages refer to them by number: the accept
// reply brings a new state, the progress push a state and a value, and the quiz and reward replies
// a whole record.
struct QuestMan_InfoAck final : ReplyOf<"QuestMan_InfoAck", eProtocolType::QuestMan_InfoAck> {
  using ReplyOf::ReplyOf;

  std::optional<std::vector<QuestMan_Data>> quest_men;
  engine::DateTime init_date;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("quest_men", &QuestMan_InfoAck::quest_men), Field("init_date", &QuestMan_InfoAck::init_date)},
        ActionResultBase::Fields());
  }
};
// A quest-man's reward: the record after it, what was paid, and the avatar's
// level and total experience after it (0 in either: no experience change).
struct QuestMan_RewardAck final : ReplyOf<"QuestMan_RewardAck", eProtocolType::QuestMan_RewardAck> {
  using ReplyOf::ReplyOf;

  std::optional<QuestMan_Data> qman;
  std::optional<GoodsResult> goods;
  std::optional<ItemResult> item;
  // Zero is a marker here, not a level to store. With level 12 held and 0 received, the avatar
  // stays at 12; copying the field without testing it would drop the avatar to 0.
  std::uint8_t level = 0;
  std::int64_t exp = 0;
  std::optional<GoodsResult> buff_reward;  // carried, not applied

  static constexpr auto Fields() {
    using MessagePack::Field;
    // Goods come ahead of the item here, while Quest_RewardAck lists the item first. The order
    // cannot be copied from one reply to the other.
    return MessagePack::Concat(MessagePack::FieldList{Field("qman", &QuestMan_RewardAck::qman), Field("goods", &QuestMan_RewardAck::goods),
                                     Field("item", &QuestMan_RewardAck::item), Field("level", &QuestMan_RewardAck::level),
                                     Field("exp", &QuestMan_RewardAck::exp),
                                     Field("buff_reward", &QuestMan_RewardAck::buff_reward)},
                          ActionResultBase::Fields());
  }
};
// Answers Quest_RewardReq for normal and bank quests alike. The record comes as a Quest_Data,
// which does not say which kind it is, so the receiver goes by its group_id.
struct Quest_RewardAck final : ReplyOf<"Quest_RewardAck", eProtocolType::Quest_RewardAck> {
  using ReplyOf::ReplyOf;

  std::optional<Quest_Data> quest;
  std::optional<ItemResult> item;
  std::optional<GoodsResult> goods;
  std::uint8_t level = 0;
  std::int64_t exp = 0;
  std::optional<GoodsResult> buff_reward;  // carried, not applied

  static constexpr auto Fields() {
    using MessagePack::Field;
    // The item comes ahead of the goods, as in the event and video replies but unlike the two
    // quest-man replies that pay rewards.
    return MessagePack::Concat(MessagePack::FieldList{Field("quest", &Quest_RewardAck::quest), Field("item", &Quest_RewardAck::item),
                                     Field("goods", &Quest_RewardAck::goods), Field("level", &Quest_RewardAck::level),
                                     Field("exp", &Quest_RewardAck::exp),
                                     Field("buff_reward", &Quest_RewardAck::buff_reward)},
                          ActionResultBase::Fields());
  }
};
// Answers Quest_VideoEndReq and can pay a reward in the same message, so the item, goods, level
// and experience stand beside the record.
struct Quest_VideoEndAck final : ReplyOf<"Quest_VideoEndAck", eProtocolType::Quest_VideoEndAck> {
  using ReplyOf::ReplyOf;

  // The record has the Quest_Data form whatever the category, with its state a raw byte; there is
  // no place here for a QuestMan_Data.
  std::optional<Quest_Data> quest;
  std::optional<ItemResult> item;
  std::optional<GoodsResult> goods;
  std::uint8_t level = 0;
  std::int64_t exp = 0;
  // Since the reply repeats the category, the receiver can tell which kind of quest the record and
  // reward belong to without keeping the request.
  eQuestCategory category = eQuestCategory{};  // echoed
  std::uint8_t quest_event_group_state = 0;    // carried, not read

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("quest", &Quest_VideoEndAck::quest), Field("item", &Quest_VideoEndAck::item),
                                     Field("goods", &Quest_VideoEndAck::goods), Field("level", &Quest_VideoEndAck::level),
                                     Field("exp", &Quest_VideoEndAck::exp),
                                     Field("category", &Quest_VideoEndAck::category),
                                     Field("quest_event_group_state", &Quest_VideoEndAck::quest_event_group_state)},
                          ActionResultBase::Fields());
  }
};
// A quiz answer's outcome: the quest-man's record after it and what it paid.
struct QuestMan_QuizSelectAck final : ReplyOf<"QuestMan_QuizSelectAck", eProtocolType::Quiz_SelectAck> {
  using ReplyOf::ReplyOf;

  // A whole record, quiz flags included. In its quiz_answer, "1;0;" means a right answer followed
  // by a wrong one, so two answers take four characters.
  std::optional<QuestMan_Data> qman;
  std::optional<GoodsResult> goods;
  std::optional<ItemResult> item;
  std::uint8_t level = 0;
  std::int64_t exp = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("qman", &QuestMan_QuizSelectAck::qman), Field("goods", &QuestMan_QuizSelectAck::goods),
                   Field("item", &QuestMan_QuizSelectAck::item), Field("level", &QuestMan_QuizSelectAck::level),
                   Field("exp", &QuestMan_QuizSelectAck::exp)},
        ActionResultBase::Fields());
  }
};
// Answers QuestMan_AcceptReq with the number and new state alone. The other values of the
// quest-man's record are not repeated, so a held record is changed in place, not replaced.
struct QuestMan_AcceptAck final : ReplyOf<"QuestMan_AcceptAck", eProtocolType::QuestMan_AcceptAck> {
  using ReplyOf::ReplyOf;

  std::int32_t qman_no = 0;
  eQuestManState state = eQuestManState::BeforeAccepting;  // normally Ongoing

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("qman_no", &QuestMan_AcceptAck::qman_no), Field("state", &QuestMan_AcceptAck::state)},
        ActionResultBase::Fields());
  }
};
// Answers Quest_TrailArrivalReq with the trail's record; the reward is claimed separately with
// Quest_TrailRewardReq.
struct Quest_TrailArrivalAck final : ReplyOf<"Quest_TrailArrivalAck", eProtocolType::Quest_TrailArrivalAck> {
  using ReplyOf::ReplyOf;

  // The record is optional, so a reply can arrive without one, and its presence is tested before
  // the state is read.
  std::optional<Quest_TrailData> quest;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("quest", &Quest_TrailArrivalAck::quest)},
                          ActionResultBase::Fields());
  }
};
// Answers Quest_TrailRewardReq. Unlike the other reward replies it has no level or exp field of
// its own; the outcome is in results.
struct Quest_TrailRewardAck final : ReplyOf<"Quest_TrailRewardAck", eProtocolType::Quest_TrailRewardAck> {
  using ReplyOf::ReplyOf;

  std::optional<Quest_TrailData> quest;
  std::optional<GiftResults> results;
  std::optional<GoodsResult> buff_reward;  // carried, not applied

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("quest", &Quest_TrailRewardAck::quest),
                                     Field("results", &Quest_TrailRewardAck::results),
                                     Field("buff_reward", &Quest_TrailRewardAck::buff_reward)},
                          ActionResultBase::Fields());
  }
};
// The partner bank's daily quest changed state (an eQuestState).
struct VqHalwynBank_DailyQuest_Noti final
    : NotiOf<"VqHalwynBank_DailyQuest_Noti", eProtocolType::VqHalwynBank_DailyQuest_Noti> {
  using NotiOf::NotiOf;
  // Inherited constructors do not include the base's default one, and the constructor below
  // suppresses the implicit one, so without this line an empty notification could not be created
  // and then decoded into.
  VqHalwynBank_DailyQuest_Noti() = default;
  // Copies the three quest fields and nothing from the request's base; the notification's own base
  // is default-constructed. Being explicit, it keeps a request from turning into a notification
  // unasked in a call.
  explicit VqHalwynBank_DailyQuest_Noti(const VqHalwynBank_DailyQuestNotiReq& req)
      : groupid(req.groupid), continue_num(req.continue_num), state(req.state) {}

  std::int32_t groupid = 0;
  std::int16_t continue_num = 0;  // not read
  std::uint8_t state = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    // The first three entries match those of the request form in name and order, but the tail
    // differs: the result fields of ActionResultBase follow here, the request fields of
    // SignalrRequestBase there. The two encodings are not interchangeable.
    return MessagePack::Concat(MessagePack::FieldList{Field("groupid", &VqHalwynBank_DailyQuest_Noti::groupid),
                                                      Field("continue_num", &VqHalwynBank_DailyQuest_Noti::continue_num),
                                                      Field("state", &VqHalwynBank_DailyQuest_Noti::state)},
                               ActionResultBase::Fields());
  }
};

}  // namespace Shared
