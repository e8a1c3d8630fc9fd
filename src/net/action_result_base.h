#pragma once

#include <string_view>
#include <tuple>

#include "platform/engine/date_time.h"
#include "src/net/e_error.h"
#include "src/net/e_protocol_type.h"
#include "src/net/field.h"

namespace Shared {

// Base of every reply and notification.
struct ActionResultBase {
  static constexpr std::string_view kTypeName = "ActionResultBase";

  engine::DateTime server_time;
  eError error = eError::None;  // None for success

  ActionResultBase() = default;
  ActionResultBase(engine::DateTime server_time_value, eError error_value)
      : server_time(server_time_value), error(error_value) {}
  virtual ~ActionResultBase() = default;

  // The message number, for the packet log; never part of the MessagePack form.
  virtual eProtocolType protocol_type() const = 0;

  static constexpr auto Fields() {
    return MessagePack::FieldList{MessagePack::Field("server_time", &ActionResultBase::server_time),
                                  MessagePack::Field("error", &ActionResultBase::error)};
  }
};

// Base of the notifications the hubs push.
struct ActionNoti : ActionResultBase {
  static constexpr std::string_view kTypeName = "ActionNoti";
  using ActionResultBase::ActionResultBase;
};

// A concrete reply: its wire name and message number. A reply with fields of
// its own declares them and a Fields() that lists them before the base's.
template <MessagePack::FixedName Name, eProtocolType Number>
struct ReplyOf : ActionResultBase {
  static constexpr std::string_view kTypeName = Name.view();
  using ActionResultBase::ActionResultBase;
  eProtocolType protocol_type() const override { return Number; }
};

template <MessagePack::FixedName Name, eProtocolType Number>
struct NotiOf : ActionNoti {
  static constexpr std::string_view kTypeName = Name.view();
  using ActionNoti::ActionNoti;
  eProtocolType protocol_type() const override { return Number; }
};

}  // namespace Shared
