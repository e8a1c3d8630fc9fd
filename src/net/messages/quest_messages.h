#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "src/net/action_result_base.h"
#include "src/net/field.h"
#include "src/net/request_base.h"

// Requests, replies and notifications of quests.
// A message's own fields go here: the members, then a Fields() that lists
// them in wire order ahead of the base fields, e.g.
//   static constexpr auto Fields() {
//     return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("id", &X::id)}, ActionResultBase::Fields());
//   }
namespace Shared {

// One quest-man's current step, as the server keeps it.
struct QuestMan_Data {
  static constexpr std::string_view kTypeName = "QuestMan_Data";

  std::uint8_t qman_no = 0;
  // One flag per quiz answer given, "1" right or "0" wrong, each followed by ';'.
  std::optional<std::string> quiz_answer;
  std::int32_t group_id = 0;
  std::int16_t continue_num = 0;
  std::int32_t progress_value = 0;
  // 0 offered, 1 ongoing, 2 reward waiting, 3 complete; one byte on the wire.
  std::uint8_t state = 0;
  std::int16_t pos = 0;  // the spot where the quest-man stands

  QuestMan_Data() = default;
  QuestMan_Data(std::uint8_t qman_no_value, std::int32_t group_id_value, std::int16_t continue_num_value,
                std::optional<std::string> quiz_answer_value, std::int32_t progress_value_value,
                std::uint8_t state_value, std::int16_t pos_value)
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

// Asks for the whole quest state.
struct Quest_InfoReq final : HubRequestOf<"Quest_InfoReq", eProtocolType::Quest_InfoReq> {};

// Takes the offer of a quest-man.
struct QuestMan_AcceptReq final : HubRequestOf<"QuestMan_AcceptReq", eProtocolType::QuestMan_AcceptReq> {
  std::int32_t qman_no = 0;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("qman_no", &QuestMan_AcceptReq::qman_no)},
                               SignalrRequestBase::Fields());
  }
};

struct QuestNoti final : NotiOf<"QuestNoti", eProtocolType::Quest_Noti> {
  using NotiOf::NotiOf;
};
struct QuestEvent_InfoAck final : ReplyOf<"QuestEvent_InfoAck", eProtocolType::QuestEvent_InfoAck> {
  using ReplyOf::ReplyOf;
};
struct QuestEvent_RewardAck final : ReplyOf<"QuestEvent_RewardAck", eProtocolType::QuestEvent_RewardAck> {
  using ReplyOf::ReplyOf;
};
struct Quest_InfoAck final : ReplyOf<"Quest_InfoAck", eProtocolType::Quest_InfoAck> {
  using ReplyOf::ReplyOf;
};
struct QuestMan_InfoAck final : ReplyOf<"QuestMan_InfoAck", eProtocolType::QuestMan_InfoAck> {
  using ReplyOf::ReplyOf;
};
struct QuestMan_RewardAck final : ReplyOf<"QuestMan_RewardAck", eProtocolType::QuestMan_RewardAck> {
  using ReplyOf::ReplyOf;
};
struct Quest_RewardAck final : ReplyOf<"Quest_RewardAck", eProtocolType::Quest_RewardAck> {
  using ReplyOf::ReplyOf;
};
struct Quest_VideoEndAck final : ReplyOf<"Quest_VideoEndAck", eProtocolType::Quest_VideoEndAck> {
  using ReplyOf::ReplyOf;
};
struct QuestMan_QuizSelectAck final : ReplyOf<"QuestMan_QuizSelectAck", eProtocolType::Quiz_SelectAck> {
  using ReplyOf::ReplyOf;
};
struct QuestMan_AcceptAck final : ReplyOf<"QuestMan_AcceptAck", eProtocolType::QuestMan_AcceptAck> {
  using ReplyOf::ReplyOf;
};
struct Quest_TrailArrivalAck final : ReplyOf<"Quest_TrailArrivalAck", eProtocolType::Quest_TrailArrivalAck> {
  using ReplyOf::ReplyOf;
};
struct Quest_TrailRewardAck final : ReplyOf<"Quest_TrailRewardAck", eProtocolType::Quest_TrailRewardAck> {
  using ReplyOf::ReplyOf;
};
struct VqHalwynBank_DailyQuest_Noti final
    : NotiOf<"VqHalwynBank_DailyQuest_Noti", eProtocolType::VqHalwynBank_DailyQuest_Noti> {
  using NotiOf::NotiOf;
};

}  // namespace Shared
