#pragma once

#include <string>
#include <utility>

#include "platform/engine/object.h"
#include "src/net/e_error.h"
#include "src/net/http_client.h"
#include "src/ui/ui_root.h"

namespace zarvo::vrell::Ui {

// How the town talks to the login server: behind the loading cover, each
// reply to an operation of the object that asked, unless that object is gone
// by then. A transfer failure arrives as the reply's error.
struct TownRoad {
  // False, and no reply to come, without an HTTP client.
  template <class TReq, class TAck, class Owner>
  static bool Post(TReq req, Owner& owner, void (Owner::*done)(TAck&)) {
    if (!Network::HttpClient::client) return false;
    Network::HttpClient::client->Post<TReq, TAck>(
        std::move(req),
        [self = engine::Handle<Owner>(&owner), done](const std::string&, TAck& ack, Shared::HttpActionResult&) {
          if (self) (self.get()->*done)(ack);
        });
    return true;
  }

  // A failed reply shows its error pop-up; true when it failed.
  static bool IsErrorPopOn(Shared::eError error) {
    if (UiRoot::inst) return UiRoot::inst->IsErrorPopOn(error);
    return error != Shared::eError::None;
  }
};

}  // namespace zarvo::vrell::Ui
