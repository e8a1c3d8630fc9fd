#include <gtest/gtest.h>

#include <set>

#include "src/net/e_error.h"
#include "src/net/e_protocol_type.h"

namespace {

using Shared::eError;
using Shared::eProtocolType;

TEST(EnumsTest, ResultCodesAreTheSharedList) {
  std::set<std::int32_t> values;
  int count = 0;
#define VRELL_COUNT(name, value) \
  ++count;                       \
  values.insert(value);          \
  EXPECT_EQ(Shared::ToString(eError::name), #name);
  VRELL_EERROR_MEMBERS(VRELL_COUNT)
#undef VRELL_COUNT
  EXPECT_EQ(count, 307);
  EXPECT_EQ(values.size(), 307u);  // no two share a value
  EXPECT_EQ(static_cast<std::int32_t>(eError::Net_500), -110);
  EXPECT_EQ(static_cast<std::int32_t>(eError::Unsupported_Server), 10253);
  // A code the list does not have is carried and named by its number.
  EXPECT_EQ(Shared::ToString(static_cast<eError>(10254)), "10254");
}

TEST(EnumsTest, MessageNumbersAndTheirNames) {
  int count = 0;
#define VRELL_COUNT(name, value) ++count;
  VRELL_EPROTOCOLTYPE_MEMBERS(VRELL_COUNT)
#undef VRELL_COUNT
  EXPECT_EQ(count, 267);
  EXPECT_EQ(Shared::ToString(eProtocolType::Player_MoveReq), "Player_MoveReq");
  EXPECT_EQ(Shared::ToString(eProtocolType::Game_HeartbeatReq), "Game_HeartbeatReq");
  EXPECT_EQ(Shared::ToString(eProtocolType::Connect_InfoAck), "Connect_InfoAck");
  // The blessing message requests report their notifications' numbers.
  EXPECT_EQ(Shared::ToString(eProtocolType::Bless_TempleMsgNoti), "Bless_TempleMsgNoti");
  EXPECT_EQ(Shared::ToString(eProtocolType::Freidn_Add_NotiReq), "Freidn_Add_NotiReq");
  // Numbers with two names write the request's own.
  EXPECT_EQ(Shared::ToString(eProtocolType::Battle_UnitActionReq), "EBike_EnterReq");
  EXPECT_EQ(Shared::ToString(eProtocolType::Battle_UnitActionAck), "Synthetic_FishReq");
  EXPECT_EQ(Shared::ToString(eProtocolType::Friend_Renewal_InfoAck), "Friend_InfoAck");
  EXPECT_EQ(Shared::ToString(static_cast<eProtocolType>(3)), "3");
}

}  // namespace
