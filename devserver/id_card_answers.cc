/*
 * Keeps one ID card per player and answers the posts that request its NFT, ask whether one is held
 * and unregister the account. A card starts at state "00" through Grant, moves to "01" when its
 * player posts NftIDCard/Make, and to "03" when Issue completes it and notifies the player's world
 * connections. The cards are shared under mutex_, which HoldsNft, Grant, CardOf and Issue take
 * themselves, so none of them may be called with it held. Install stores pointers and references
 * to its arguments, which must outlive the handlers.
 */
#include "devserver/id_card_answers.h"

#include <charconv>
#include <string>
#include <utility>

#include "devserver/dev_tables.h"
#include "devserver/post_answers.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/messages/session_messages.h"

namespace devserver {

namespace {

// The user number of the request's live session, when it is the one the
// request names: the session key must be that number in decimal.
template <class TReq>
std::optional<std::int64_t> SessionUsn(const DevAccounts& accounts, const TReq& req) {
  const std::string key = req.session_key.value_or("");
  std::int64_t usn = 0;
  const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), usn);
  if (key.empty() || ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
  // A valid session isn't enough: with the key "42", a request naming 43 gets no user number, so a
  // player can't act for another.
  if (!accounts.IsValid(key, req.session_access_token.value_or("")) || usn != req.usn) return std::nullopt;
  return usn;
}

// True from the moment the request is made, not only once the NFT is issued. A card without a
// state counts as "00", not requested.
bool IsRequested(const Shared::IDCardData& card) {
  const std::string state = card.nft_state.value_or("00");
  return state == "01" || state == "02" || state == "03";
}

// The quest configuration's NFT window: its start belongs to it, its end does not.
bool InWindow(engine::DateTime now) {
  // Loaded on the first call and kept, so the window stays the same for the life of the process.
  // Without the table or its spec the window counts as closed.
  static const Shared::GameTableAll tables = DevTables();
  if (!tables.config_quest_table || !tables.config_quest_table->spec) return false;
  const Shared::config_quest_spec& spec = *tables.config_quest_table->spec;
  return spec.nft_domincard_start_date <= now && now < spec.nft_domincard_end_date;
}

}  // namespace

// Issue sends its notification only after this has set world_ and hub_. They are set without the
// lock, so this belongs before any other thread uses the object.
void IdCardAnswers::Install(PostServer& login, HubServer& world, WorldHub& hub, DevAccounts& accounts) {
  world_ = &world;
  hub_ = &hub;
  login.Script("NftIDCard/Make", [this, &accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Nft_IDCard_MakeReq>(post);
    if (!req) return PostAnswer::Status(400);
    const auto usn = SessionUsn(accounts, *req);
    if (!usn) return Refuse<Shared::Nft_IDCard_MakeAck>(Shared::eError::AccountUsn_NotFound);
    if (!InWindow(ServerNow())) return Refuse<Shared::Nft_IDCard_MakeAck>(Shared::eError::End_Date);
    // Held from the lookup to the state change, so of two simultaneous requests for one card only
    // the first succeeds and the second gets Already_IdCardMake.
    const std::lock_guard lock(mutex_);
    const auto card = cards_.find(*usn);
    if (card == cards_.end()) return Refuse<Shared::Nft_IDCard_MakeAck>(Shared::eError::Unfit_For_Use);
    if (IsRequested(card->second)) return Refuse<Shared::Nft_IDCard_MakeAck>(Shared::eError::Already_IdCardMake);
    card->second.nft_state = "01";
    Shared::Nft_IDCard_MakeAck ack;
    ack.state = card->second.nft_state;
    ack.keyword = KeywordOf(*usn);
    return Answer(std::move(ack));
  });
  login.Script("Nft/CheckNftProssession", [this, &accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::CheckNftProssessionReq>(post);
    if (!req) return PostAnswer::Status(400);
    const auto usn = SessionUsn(accounts, *req);
    if (!usn) return Refuse<Shared::CheckNftProssessionAck>(Shared::eError::AccountUsn_NotFound);
    Shared::CheckNftProssessionAck ack;
    // Also true for a card that was requested but not yet issued.
    ack.prossession = HoldsNft(*usn);
    return Answer(std::move(ack));
  });
  login.Script("Account/Unregister", [this, &accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::UnregisterReq>(post);
    if (!req) return PostAnswer::Status(400);
    const auto usn = SessionUsn(accounts, *req);
    if (!usn) return Refuse<Shared::UnregisterAck>(Shared::eError::AccountUsn_NotFound);
    // An NFT holder confirms that the NFTs burn with the account.
    if (HoldsNft(*usn) && req->nft_burn.value_or("").empty()) {
      return Refuse<Shared::UnregisterAck>(Shared::eError::Unregister_Nft);
    }
    // The card is erased only after the accounts accept the removal, so a refused attempt leaves
    // it in place.
    if (const Shared::eError error = accounts.Unregister(*usn, req->password.value_or(""));
        error != Shared::eError::None) {
      return Refuse<Shared::UnregisterAck>(error);
    }
    // Taken only now because HoldsNft above locks the same mutex, which can't be locked twice by
    // one thread.
    const std::lock_guard lock(mutex_);
    cards_.erase(*usn);
    return Answer(Shared::UnregisterAck());
  });
}

// Granting again changes nothing: an existing card keeps its date and state, so one at "01"
// doesn't fall back to "00". The caller gets a copy.
Shared::IDCardData IdCardAnswers::Grant(std::int64_t usn) {
  const std::lock_guard lock(mutex_);
  return cards_.try_emplace(usn, Shared::IDCardData{ServerNow(), std::string("00")}).first->second;
}

std::optional<Shared::IDCardData> IdCardAnswers::CardOf(std::int64_t usn) const {
  const std::lock_guard lock(mutex_);
  const auto card = cards_.find(usn);
  if (card == cards_.end()) return std::nullopt;
  return card->second;
}

bool IdCardAnswers::HoldsNft(std::int64_t usn) const {
  const std::lock_guard lock(mutex_);
  const auto card = cards_.find(usn);
  return card != cards_.end() && IsRequested(card->second);
}

// Succeeds once per request: only "01" moves on to "03", so a repeated call returns false, as does
// one for a player without a card. True means the state changed, even if no connection was there
// to be told.
bool IdCardAnswers::Issue(std::int64_t usn) {
  {
    const std::lock_guard lock(mutex_);
    const auto card = cards_.find(usn);
    if (card == cards_.end() || card->second.nft_state.value_or("") != "01") return false;
    card->second.nft_state = "03";
  }
  // The lock has ended by here, so the pushes don't hold up other users of the cards.
  if (world_ == nullptr || hub_ == nullptr) return true;
  Shared::NftComplete_Noti noti;
  noti.nft_type = Shared::eNftType::IDCard;
  noti.server_time = ServerNow();
  for (const std::string& connection : hub_->WorldConnectionsOf(usn)) world_->Push(connection, MakeReplies(noti));
  return true;
}

// The same user number gives the same keyword each time: 9 % 7 is 2, which makes "lantern-9". The
// cast to unsigned keeps the index within 0 to 6 even for a negative number, and the 7 must match
// the number of words.
std::string IdCardAnswers::KeywordOf(std::int64_t usn) {
  static constexpr const char* kWords[] = {"heron", "maple", "lantern", "harbour", "comet", "willow", "ember"};
  return std::string(kWords[static_cast<std::uint64_t>(usn) % 7]) + "-" + std::to_string(usn);
}

}  // namespace devserver
