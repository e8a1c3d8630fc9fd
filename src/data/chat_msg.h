#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zarvo::vrell::Ui {

// One world chat line as the chat hub announced it.
struct Chat_Msg {
  std::int64_t user_id = 0;  // -1 for a system notice
  std::string name;
  std::string msg;

  Chat_Msg(std::int64_t user_id_value, std::string name_value, std::string msg_value)
      : user_id(user_id_value), name(std::move(name_value)), msg(std::move(msg_value)) {}
};

}  // namespace zarvo::vrell::Ui
