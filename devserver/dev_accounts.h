#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/net/e_error.h"
#include "src/net/messages/avatar_price_spec.h"
#include "src/net/messages/shared_enums.h"

namespace devserver {

// The two currencies, and what a new account holds of them.
inline constexpr std::uint32_t kGoodsQel = 4000;
inline constexpr std::uint32_t kGoodsRocks = 4001;
inline constexpr std::int64_t kNewAccountQel = 77;

// The default script's accounts and sessions, as a login server keeps them.
// An id signs in with the password it was first used with; an unknown id
// makes a new account on the spot, so a fresh client can always sign in.
// Safe from any thread.
class DevAccounts {
 public:
  struct Session {
    std::int64_t usn = 0;
    std::string access_token;
    std::string refresh_token;
  };
  struct Account {
    std::int64_t usn = 0;
    std::string id;
    std::string pw;
    // The balances by goods id, kept for the account's life: a new account
    // holds kNewAccountQel of Qel and nothing else.
    std::map<std::uint32_t, std::int64_t> goods;
    // The avatar the account shows; 0 until the first pick.
    std::uint32_t avatar_id = 0;
    std::string nick;  // empty until the account has one
    // The name other players find and see: the nickname, or the id while
    // the account has none.
    const std::string& name() const { return nick.empty() ? id : nick; }
    // An integration account, and the set-up step it still has to take.
    bool integration = false;
    Shared::eLoginState login_state = Shared::eLoginState::None;
  };

  // How long a certified number may be used for what it was certified for.
  static constexpr std::chrono::minutes kProofLife{3};

  // A new session for the id, or nothing when the password does not match.
  // An automatic login (with the credentials a session check returned)
  // keeps the account's open session, as the client keeps it too.
  std::optional<Session> Login(const std::string& id, const std::string& pw, bool auto_login = false);

  enum class Check { Valid, AccessExpired, Ended };
  // The session named by its key (the user number in decimal) with its
  // access token; a refresh token that still matches means only the access
  // token is stale.
  Check CheckSession(const std::string& session_key, const std::string& access_token,
                     const std::string& refresh_token) const;
  // A new access token for a session whose refresh token matches.
  std::optional<Session> Reissue(const std::string& session_key, const std::string& refresh_token);
  // Whether the key and access token name a live session.
  bool IsValid(const std::string& session_key, const std::string& access_token) const;
  std::optional<Account> AccountOf(const std::string& session_key) const;
  // Takes `price` of a goods from the account of `usn` and gives the balance
  // left; nothing, and nothing taken, when the balance does not cover it.
  std::optional<std::int64_t> Spend(std::int64_t usn, std::uint32_t goods_id, std::int64_t price);
  // Adds `amount` (not negative) of a goods to the account of `usn` and gives
  // the new balance; nothing for an unknown account.
  std::optional<std::int64_t> Earn(std::int64_t usn, std::uint32_t goods_id, std::int64_t amount);

  // The account of that user number picks the avatar of the price row. The
  // first pick is free but never a special avatar; a change pays the row's
  // price from the balances, which must cover all of it, and the account's
  // own avatar is not a change. What is paid and picked stays.
  Shared::eError ChooseAvatar(std::int64_t usn, const Shared::avatar_price_spec& price);

  // Makes the session's access token stale, as the passing of time would.
  void ExpireAccess(const std::string& session_key);

  // A new account for the id with its nickname and a session for it; nothing
  // when the id is taken.
  std::optional<Session> SignUp(const std::string& id, const std::string& pw, const std::string& nick);
  // The session of the user number ends, as when its player leaves; its
  // tokens are valid no more.
  void EndSession(std::int64_t usn);
  std::optional<Account> AccountById(const std::string& id) const;
  std::optional<Account> AccountByUsn(std::int64_t usn) const;
  // Every account, by id.
  std::vector<Account> Accounts() const;
  // An integration account made elsewhere, with the step it has to take here.
  void AddIntegrationAccount(const std::string& id, const std::string& pw, Shared::eLoginState login_state,
                             const std::string& nick = {});

  // A code for the number was confirmed by a client holding that session key
  // (empty when signed out).
  void ProveNumber(const std::string& session_key, const std::string& number);
  // Whether that client confirmed a code for the number within kProofLife;
  // a proof serves one change only.
  bool TakeProof(const std::string& session_key, const std::string& number);

  // False when no account has the id.
  bool ChangePassword(const std::string& id, const std::string& pw);
  // Withdraws the account of the user number when the password is its own:
  // the account and its session are gone, and the id may sign up anew.
  Shared::eError Unregister(std::int64_t usn, const std::string& pw);
  // The integration steps of the account with the user number; each answers
  // the next step, or nothing when the account is not at that step.
  std::optional<Shared::eLoginState> SetNewPassword(std::int64_t usn, const std::string& pw);
  std::optional<Shared::eLoginState> SetNick(std::int64_t usn, const std::string& nick);

 private:
  const Session* Find(const std::string& session_key) const;

  mutable std::mutex mutex_;
  std::int64_t next_usn_ = 1000;
  std::int64_t next_token_ = 1;
  std::map<std::string, Account> accounts_;     // by id
  std::map<std::int64_t, Session> sessions_;    // by user number
  // When each (session key, number) last confirmed a code.
  std::map<std::pair<std::string, std::string>, std::chrono::steady_clock::time_point> proofs_;
};

}  // namespace devserver
