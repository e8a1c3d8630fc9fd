#pragma once

#include <deque>
#include <functional>

#include "src/core/singleton_mono.h"

namespace zarvo::vrell::Fishing {

// The fishing requests that wait for no reply. One the world-hub connection
// cannot take yet is kept here, in order, and sent on a later frame instead
// of being lost; a closed hub ends what was kept, so nothing of one session
// reaches the next.
class FishingSender : public Util::SingletonMono<FishingSender> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Fishing.FishingSender";

  void Initialize() override;

  // Sends now, or after the requests already waiting, when the hub takes it.
  template <class TReq>
  void Send(TReq req);

  std::size_t waiting() const { return _waiting.size(); }
  // Forgets what waits: the hub connection it was meant for is gone.
  void Clear() { _waiting.clear(); }

 protected:
  void Update() override { Flush(); }

 private:
  void Flush();

  std::deque<std::function<bool()>> _waiting;
};

}  // namespace zarvo::vrell::Fishing

#include "src/net/net_protocol_mgr.h"

namespace zarvo::vrell::Fishing {

template <class TReq>
void FishingSender::Send(TReq req) {
  std::function<bool()> send = [req = std::move(req)]() { return net::NetProtocolMgr::Instance().Send(req); };
  if (_waiting.empty() && send()) return;
  _waiting.push_back(std::move(send));
}

inline void FishingSender::Initialize() {
  net::NetProtocolMgr::Instance().GameEvent_OnClosed.Add([self = engine::Handle<FishingSender>(this)] {
    if (self) self->Clear();
  });
}

inline void FishingSender::Flush() {
  while (!_waiting.empty() && _waiting.front()()) _waiting.pop_front();
}

}  // namespace zarvo::vrell::Fishing
