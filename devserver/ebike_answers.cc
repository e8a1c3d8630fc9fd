/*
 * Answers the e-bike requests of a player in the world and tells other connections about them. A
 * connection's seat carries a ride through its steps: Enter writes it, Start marks it started and
 * counts the ride, Started announces it, and Exit or End erases it. Seats are kept by connection,
 * but the day's rides are kept by player. Both, and the shared score, are touched under mutex_,
 * while pushes and the Rocks payment happen after it is released.
 */
#include "devserver/ebike_answers.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "devserver/dev_tables.h"
#include "devserver/replies.h"
#include "devserver/request_fields.h"

namespace devserver {

namespace {

using Shared::eError;

// The table set is built on the first call and kept, so later checks only walk its rows.
bool IsSpot(std::uint32_t obj_id) {
  static const Shared::GameTableAll tables = DevTables();
  if (!tables.ebike_spot_table || !tables.ebike_spot_table->rows) return false;
  for (const auto& row : *tables.ebike_spot_table->rows) {
    if (row.id == obj_id) return true;
  }
  return false;
}

struct Ids {
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;
};

std::optional<Ids> IdsOf(const HubCall& call) {
  const auto obj_id = NumberOf<std::uint32_t>(call.request, "obj_id");
  const auto building_id = NumberOf<std::uint32_t>(call.request, "building_id");
  if (!obj_id || !building_id) return std::nullopt;
  return Ids{*obj_id, *building_id};
}

bool SameDay(engine::DateTime a, engine::DateTime b) { return a.Date() == b.Date(); }

}  // namespace

// Stamps the notice once and builds its replies once, so each listed connection gets the same
// message and time.
template <class Noti>
void EBikeRides::Tell(const std::vector<std::string>& connections, Noti noti) {
  noti.server_time = ServerNow();
  const Replies replies = MakeReplies(std::move(noti));
  for (const std::string& connection : connections) world_.Push(connection, replies);
}

// Call with mutex_ held: it reads seats_ and returns a pointer into the map, which is good only
// until that seat is erased. A request whose ids differ from the seat's gets nullptr, just like
// one with no seat.
const EBikeRides::Seat* EBikeRides::SeatOf(const HubCall& call) const {
  const auto ids = IdsOf(call);
  const auto seat = seats_.find(call.connection_id);
  if (!ids || seat == seats_.end() || seat->second.obj_id != ids->obj_id ||
      seat->second.building_id != ids->building_id) {
    return nullptr;
  }
  return &seat->second;
}

Shared::EBike_EnterAck EBikeRides::Enter(const HubCall& call) {
  const auto player = hub_.PlayerOn(call.connection_id);
  if (!player) return Shared::EBike_EnterAck(engine::DateTime(), eError::Not_In_World);
  const auto ids = IdsOf(call);
  if (!ids) return Shared::EBike_EnterAck(engine::DateTime(), eError::Invalid_Packet_data);
  if (!IsSpot(ids->obj_id) || ids->building_id != kEBikeBuilding) {
    return Shared::EBike_EnterAck(engine::DateTime(), eError::Invalid_Request_Param1);
  }
  {
    const std::lock_guard lock(mutex_);
    // A spot entered before and never started is simply left for this one.
    seats_[call.connection_id] = Seat{player->usn, ids->obj_id, ids->building_id, false};
  }
  return Shared::EBike_EnterAck(ids->obj_id, ids->building_id);
}

Shared::EBike_StartAck EBikeRides::Start(const HubCall& call) {
  const engine::DateTime now = ServerNow();
  const std::lock_guard lock(mutex_);
  const Seat* seat = SeatOf(call);
  if (!seat) return Shared::EBike_StartAck(engine::DateTime(), eError::Invalid_Request_Param1);
  Shared::EBike_StateData& day = days_[seat->usn];
  // The count starts over on the first ride of a new date. It happens before the limit check, so
  // five rides yesterday don't block one today.
  if (!SameDay(day.ebike_date, now)) day = Shared::EBike_StateData(seat->building_id, 0, now, 0);
  if (day.ebike_cnt >= kRidesPerDay) return Shared::EBike_StartAck(engine::DateTime(), eError::Invalid_Request_Param2);
  day.ebike_cnt += 1;
  day.ebike_date = now;
  // SeatOf has just found this key under the same lock, so the lookup adds no entry and seat still
  // points at it.
  seats_[call.connection_id].started = true;
  return Shared::EBike_StartAck(seat->obj_id, seat->building_id, day);
}

void EBikeRides::Started(const std::string& connection_id) {
  Seat seat;
  {
    const std::lock_guard lock(mutex_);
    const auto it = seats_.find(connection_id);
    // The seat may be gone by the time the reply is out; then there is nobody to announce.
    if (it == seats_.end() || !it->second.started) return;
    seat = it->second;
  }
  Tell(hub_.SeersOf(connection_id), Shared::EBike_EnterNoti(seat.usn, seat.obj_id, seat.building_id));
}

Shared::EBike_ExitAck EBikeRides::Exit(const HubCall& call) {
  std::int64_t usn = 0;
  Ids ids;
  {
    const std::lock_guard lock(mutex_);
    const Seat* seat = SeatOf(call);
    if (!seat) return Shared::EBike_ExitAck(engine::DateTime(), eError::Invalid_Request_Param1);
    usn = seat->usn;
    // Copied out first, because erasing the seat leaves the pointer dangling. The ride stays
    // counted in days_.
    ids = {seat->obj_id, seat->building_id};
    seats_.erase(call.connection_id);
  }
  Tell(hub_.SeersOf(call.connection_id), Shared::EBike_ExitNoti(usn, ids.obj_id, ids.building_id));
  return Shared::EBike_ExitAck();
}

EBikeEnd EBikeRides::End(const HubCall& call) {
  EBikeEnd end;
  const auto score = NumberOf<std::int64_t>(call.request, "score");
  if (!score) {
    end.error = eError::Invalid_Packet_data;
    return end;
  }
  Seat seat;
  std::int64_t total = 0;
  {
    const std::lock_guard lock(mutex_);
    const Seat* found = SeatOf(call);
    if (!found || !found->started) {
      end.error = eError::Invalid_Request_Param1;
      return end;
    }
    // More than a ride can give is not a ride's score.
    if (*score < 0 || *score > kMaxScore) {
      // The seat is still there after this refusal, so the ride can yet be ended with a valid
      // score. The limit works out at 6 * 20 + 1 * 10 + 1 * 20 = 150.
      end.error = eError::Invalid_Request_Param2;
      return end;
    }
    seat = *found;
    // Erasing the seat under the lock that found it makes a ride pay once: a repeated End finds no
    // seat.
    seats_.erase(call.connection_id);
    total_score_ += *score;
    total = total_score_;
    days_[seat.usn].ebike_score += *score;
  }
  end.score = *score;
  end.obj_id = seat.obj_id;
  end.building_id = seat.building_id;
  // Whole Rocks only: 95 points pay 9, and fewer than 10 pay none.
  end.rocks = *score / kPointsPerRock;
  const std::optional<std::int64_t> after = accounts_.Earn(seat.usn, kRocks, end.rocks);
  if (!after) {
    end.error = eError::Not_In_World;
    return end;
  }
  end.rocks_after = *after;
  Shared::EBike_EndNoti ended(seat.usn, seat.obj_id, seat.building_id);
  ended.score = total;
  Tell(hub_.InWorld(), std::move(ended));
  return end;
}

// A failed end carries just the time and the error. Nothing is booked here, so making the reply
// again doesn't pay again.
Shared::EBike_EndAck EBikeEnd::Ack(engine::DateTime now) const {
  Shared::EBike_EndAck ack(now, error);
  if (error != eError::None) return ack;
  ack.score = score;
  ack.obj_id = obj_id;
  ack.building_id = building_id;
  auto& gifts = ack.gift_results.emplace();
  gifts.push_back(
      std::make_unique<Shared::GoodsResult>(Shared::GoodsData(EBikeRides::kRocks, rocks_after, now), rocks));
  return ack;
}

}  // namespace devserver
