#pragma once

#include <optional>
#include <string_view>

#include "src/net/messages/shared_records.h"

namespace zarvo::vrell::Network {

// Which addresses the client goes to. Addresses named by a server or a start-up
// file carry sessions and passwords, so a live build takes them only over TLS,
// or in plain text to the machine's own loopback host, where the text never
// crosses a network (the local servers of a headless run); a development build
// also takes the plain schemes anywhere.
struct TrustedAddress {
  // An HTTP server (manager, login, content, portal): https; http too in development.
  static bool IsHttpServer(std::string_view address, bool live);
  // A hub: https or wss; http and ws too in development.
  static bool IsHub(std::string_view address, bool live);
  // The world and chat hubs a sign-in reply names: false when one it names
  // (present with an address) is no hub to use.
  static bool AreHubsOrNone(const std::optional<Shared::ServerAddress>& world,
                            const std::optional<Shared::ServerAddress>& chat, bool live);
  // What a page may open outside the app: http or https, nothing else.
  static bool IsBrowsable(std::string_view address);
  // Both parse and have one scheme, host and port.
  static bool IsSameSite(std::string_view address, std::string_view other);
};

}  // namespace zarvo::vrell::Network
