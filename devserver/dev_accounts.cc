/*
 * Keeps accounts by id and at most one session per user number, all under one mutex, and hands out
 * copies so that callers hold nothing inside the maps. Login or SignUp opens a session, whose key
 * is the user number as text; CheckSession, IsValid and Reissue then compare the tokens a client
 * sends with the stored pair. Finding an account by user number means a scan, since the map is
 * keyed by id. The mutex is not recursive, so a method that holds it may call the private Find but
 * not another public method. User numbers and token numbers only count up, so neither repeats
 * within one object.
 */
#include "devserver/dev_accounts.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

namespace devserver {

namespace {

// The whole text must be one number: "1000" gives 1000, while empty text, "1000x" or a value past
// 64 bits gives nothing.
std::optional<std::int64_t> UserNumber(const std::string& session_key) {
  std::int64_t usn = 0;
  const auto [end, ec] = std::from_chars(session_key.data(), session_key.data() + session_key.size(), usn);
  if (ec != std::errc() || end != session_key.data() + session_key.size()) return std::nullopt;
  return usn;
}

// A new account holds kNewAccountQel of Qel and nothing else.
DevAccounts::Account NewAccount(std::int64_t usn, const std::string& id, const std::string& pw) {
  DevAccounts::Account account;
  account.usn = usn;
  account.id = id;
  account.pw = pw;
  account.goods = {{kGoodsQel, kNewAccountQel}};
  return account;
}

}  // namespace

std::optional<DevAccounts::Session> DevAccounts::Login(const std::string& id, const std::string& pw,
                                                       bool auto_login) {
  std::lock_guard lock(mutex_);
  // try_emplace leaves an existing account alone, and the number offered is used up only when the
  // account is really new.
  auto [account, created] = accounts_.try_emplace(id, NewAccount(next_usn_, id, pw));
  if (created) ++next_usn_;
  if (account->second.pw != pw) return std::nullopt;
  const std::int64_t usn = account->second.usn;
  // An automatic login returns the open session with its tokens unchanged; an ordinary one falls
  // through and replaces them.
  if (const auto open = sessions_.find(usn); auto_login && open != sessions_.end()) return open->second;
  const std::string n = std::to_string(next_token_++);
  // There is one session per user number: a second ordinary login overwrites the first one's
  // tokens, so a client still holding those is told that its session has ended.
  Session& session = sessions_[usn];
  session = Session{usn, "access-" + n, "refresh-" + n};
  return session;
}

// Needs mutex_ held by the caller, and the pointer is good only while it stays held, since it
// points into sessions_.
const DevAccounts::Session* DevAccounts::Find(const std::string& session_key) const {
  const auto usn = UserNumber(session_key);
  if (!usn) return nullptr;
  const auto found = sessions_.find(*usn);
  return found == sessions_.end() ? nullptr : &found->second;
}

DevAccounts::Check DevAccounts::CheckSession(const std::string& session_key, const std::string& access_token,
                                             const std::string& refresh_token) const {
  std::lock_guard lock(mutex_);
  const Session* session = Find(session_key);
  if (!session) return Check::Ended;
  if (session->access_token == access_token) return Check::Valid;
  return session->refresh_token == refresh_token ? Check::AccessExpired : Check::Ended;
}

std::optional<DevAccounts::Session> DevAccounts::Reissue(const std::string& session_key,
                                                         const std::string& refresh_token) {
  std::lock_guard lock(mutex_);
  const Session* found = Find(session_key);
  if (!found || found->refresh_token != refresh_token) return std::nullopt;
  Session& session = sessions_[found->usn];
  const std::string n = std::to_string(next_token_++);
  session.access_token = "access-" + n;
  // The refresh token changes as well, so each one buys a single reissue and sending it again gets
  // nothing.
  session.refresh_token = "refresh-" + n;
  return session;
}

bool DevAccounts::IsValid(const std::string& session_key, const std::string& access_token) const {
  std::lock_guard lock(mutex_);
  const Session* session = Find(session_key);
  return session && session->access_token == access_token;
}

// Goes by the key alone and compares no token, so a caller checks the tokens first. Gives nothing
// when the user number has no open session, even if the account exists.
std::optional<DevAccounts::Account> DevAccounts::AccountOf(const std::string& session_key) const {
  std::lock_guard lock(mutex_);
  const Session* session = Find(session_key);
  if (!session) return std::nullopt;
  for (const auto& [id, account] : accounts_) {
    if (account.usn == session->usn) return account;
  }
  return std::nullopt;
}

Shared::eError DevAccounts::ChooseAvatar(std::int64_t usn, const Shared::avatar_price_spec& price) {
  std::lock_guard lock(mutex_);
  Account* account = nullptr;
  for (auto& [id, held] : accounts_) {
    if (held.usn == usn) account = &held;
  }
  if (account == nullptr) return Shared::eError::Not_In_World;
  if (account->avatar_id == 0) {
    if (price.special == 1) return Shared::eError::Invalid_Avatar;
    account->avatar_id = price.avatar_id;
    return Shared::eError::None;
  }
  if (account->avatar_id == price.avatar_id) return Shared::eError::Invalid_Request_Param1;
  const std::vector<std::int64_t> costs = price.cost.value_or(std::vector<std::int64_t>{});
  const std::vector<std::uint32_t> goods_ids = price.cost_id.value_or(std::vector<std::uint32_t>{});
  // Costs and goods ids are parallel lists; entries past the end of the shorter one have no
  // partner and are left out.
  const std::size_t entries = std::min(costs.size(), goods_ids.size());
  // Every entry is checked before anything is taken.
  std::map<std::uint32_t, std::int64_t> due;
  for (std::size_t i = 0; i < entries; ++i) {
    // Costs in the same goods are summed before they are compared: 50 and 40 of Qel make 90 due,
    // which a balance of 77 does not cover, though it covers each alone. Zero or negative costs
    // are skipped, so a row cannot add to a balance.
    if (costs[i] > 0) due[goods_ids[i]] += costs[i];
  }
  for (const auto& [goods_id, amount] : due) {
    const auto held = account->goods.find(goods_id);
    if (held == account->goods.end() || held->second < amount) return Shared::eError::Goods_NotEnough;
  }
  // Each goods id in due was found above with enough behind it, so indexing adds no entry and no
  // balance falls below zero.
  for (const auto& [goods_id, amount] : due) account->goods[goods_id] -= amount;
  account->avatar_id = price.avatar_id;
  return Shared::eError::None;
}

std::optional<DevAccounts::Session> DevAccounts::SignUp(const std::string& id, const std::string& pw,
                                                        const std::string& nick) {
  std::lock_guard lock(mutex_);
  auto [account, created] = accounts_.try_emplace(id, NewAccount(next_usn_, id, pw));
  if (!created) return std::nullopt;
  ++next_usn_;
  account->second.nick = nick;
  const std::string n = std::to_string(next_token_++);
  Session& session = sessions_[account->second.usn];
  session = Session{account->second.usn, "access-" + n, "refresh-" + n};
  return session;
}

void DevAccounts::EndSession(std::int64_t usn) {
  std::lock_guard lock(mutex_);
  sessions_.erase(usn);
}

std::optional<DevAccounts::Account> DevAccounts::AccountById(const std::string& id) const {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(id);
  if (found == accounts_.end()) return std::nullopt;
  return found->second;
}

Shared::eError DevAccounts::Unregister(std::int64_t usn, const std::string& pw) {
  std::lock_guard lock(mutex_);
  for (auto it = accounts_.begin(); it != accounts_.end(); ++it) {
    if (it->second.usn != usn) continue;
    if (it->second.pw != pw) return Shared::eError::Unregister_Password_Wrong;
    accounts_.erase(it);
    // The session goes with the account, or its tokens would still pass IsValid with no account
    // behind them.
    sessions_.erase(usn);
    return Shared::eError::None;
  }
  return Shared::eError::AccountUsn_NotFound;
}

std::optional<DevAccounts::Account> DevAccounts::AccountByUsn(std::int64_t usn) const {
  std::lock_guard lock(mutex_);
  for (const auto& [id, account] : accounts_) {
    if (account.usn == usn) return account;
  }
  return std::nullopt;
}

std::vector<DevAccounts::Account> DevAccounts::Accounts() const {
  std::lock_guard lock(mutex_);
  std::vector<Account> all;
  for (const auto& [id, account] : accounts_) all.push_back(account);
  return all;
}

void DevAccounts::AddIntegrationAccount(const std::string& id, const std::string& pw,
                                        Shared::eLoginState login_state, const std::string& nick) {
  std::lock_guard lock(mutex_);
  Account& account = accounts_[id];
  // Takes a fresh user number and opens no session; an account already under the id is replaced.
  account = NewAccount(next_usn_++, id, pw);
  account.nick = nick;
  account.integration = true;
  account.login_state = login_state;
}

void DevAccounts::ProveNumber(const std::string& session_key, const std::string& number) {
  std::lock_guard lock(mutex_);
  proofs_[{session_key, number}] = std::chrono::steady_clock::now();
}

bool DevAccounts::TakeProof(const std::string& session_key, const std::string& number) {
  std::lock_guard lock(mutex_);
  const auto found = proofs_.find({session_key, number});
  if (found == proofs_.end()) return false;
  // A proof exactly three minutes old still counts. It is erased either way, so a stale one cannot
  // be tried again.
  const bool recent = std::chrono::steady_clock::now() - found->second <= kProofLife;
  proofs_.erase(found);
  return recent;
}

bool DevAccounts::ChangePassword(const std::string& id, const std::string& pw) {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(id);
  if (found == accounts_.end()) return false;
  found->second.pw = pw;
  return true;
}

std::optional<Shared::eLoginState> DevAccounts::SetNewPassword(std::int64_t usn, const std::string& pw) {
  using enum Shared::eLoginState;
  std::lock_guard lock(mutex_);
  for (auto& [id, account] : accounts_) {
    if (account.usn != usn) continue;
    // The step is checked before anything is written, so a call at the wrong step leaves the
    // password as it was.
    if (account.login_state != Intergration_Login_SMS_NewPass_First &&
        account.login_state != Intergration_Login_SMS_NewPass_Have) {
      return std::nullopt;
    }
    account.pw = pw;
    // An account that came with a nickname is done; one without goes on to SetNick.
    account.login_state = account.nick.empty() ? Intergration_Login_MakeNick : None;
    return account.login_state;
  }
  return std::nullopt;
}

std::optional<Shared::eLoginState> DevAccounts::SetNick(std::int64_t usn, const std::string& nick) {
  std::lock_guard lock(mutex_);
  for (auto& [id, account] : accounts_) {
    if (account.usn != usn) continue;
    if (account.login_state != Shared::eLoginState::Intergration_Login_MakeNick) return std::nullopt;
    account.nick = nick;
    account.login_state = Shared::eLoginState::None;
    return account.login_state;
  }
  return std::nullopt;
}

std::optional<std::int64_t> DevAccounts::Spend(std::int64_t usn, std::uint32_t goods_id, std::int64_t price) {
  std::lock_guard lock(mutex_);
  for (auto& [id, account] : accounts_) {
    if (account.usn != usn) continue;
    std::int64_t& held = account.goods[goods_id];
    // With 77 held, a price of 50 leaves 27 and a second 50 is refused. A negative price is
    // refused because subtracting it would raise the balance.
    if (price < 0 || held < price) return std::nullopt;
    held -= price;
    return held;
  }
  return std::nullopt;
}

std::optional<std::int64_t> DevAccounts::Earn(std::int64_t usn, std::uint32_t goods_id, std::int64_t amount) {
  std::lock_guard lock(mutex_);
  if (amount < 0) return std::nullopt;
  for (auto& [id, account] : accounts_) {
    if (account.usn != usn) continue;
    std::int64_t& held = account.goods[goods_id];
    // Compares the amount with the room left rather than forming the sum, which could overflow:
    // with a balance 5 below the maximum, adding 10 stops at the maximum.
    held = amount > std::numeric_limits<std::int64_t>::max() - held ? std::numeric_limits<std::int64_t>::max()
                                                                      : held + amount;
    return held;
  }
  return std::nullopt;
}

void DevAccounts::ExpireAccess(const std::string& session_key) {
  std::lock_guard lock(mutex_);
  const auto usn = UserNumber(session_key);
  if (!usn) return;
  const auto found = sessions_.find(*usn);
  // The new text matches no token handed out, while the refresh token stays, so CheckSession
  // answers AccessExpired and Reissue can still renew the session.
  if (found != sessions_.end()) found->second.access_token = "expired-" + std::to_string(next_token_++);
}

}  // namespace devserver
