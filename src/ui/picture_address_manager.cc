/*
 * Chooses video addresses for a place and runs them as a repeating play list. Rebuild sorts the
 * place's rows into an event and a random list, PlayFrom empties these one address at a time, and
 * the end of a video calls PlayNextTrack for the next. GetURL and the play list share the lists
 * and the current place. The rows come through Rows, which copies the table once.
 */
#include "src/ui/picture_address_manager.h"

#include <array>
#include <iostream>

#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/data/table_mgr.h"

namespace zarvo::vrell::Common {

namespace {

// The enum's value is the index, so this order must follow the enum: 2 gives "bank".
constexpr std::array<std::string_view, 6> kLocationNames = {"none", "square", "bank", "quest", "title1", "title2"};

// Whether now lies in the event row's window, both ends included. A window
// that does not read is never current (Rows has said so in the log).
bool InWindow(const Data::PictureAddressLocalTable& row, engine::DateTime now) {
  const auto window = row.EventWindow();
  return window && window->start <= now && now <= window->end;
}

}  // namespace

std::string_view ToString(E_PICTURE_ADDRESS_LOCATION location) {
  const auto index = static_cast<std::size_t>(location);
  return index < kLocationNames.size() ? kLocationNames[index] : std::string_view{};
}

std::optional<std::string> PictureAddressManager::GetURL(E_PICTURE_ADDRESS_LOCATION location) {
  _current_Location = location;
  Rebuild();
  for (const auto* list : {&_url_Event_List, &_url_Random_List}) {
    if (!list->empty())
      return (*list)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
  }
  return std::nullopt;
}

std::int32_t PictureAddressManager::GetLength(const std::string& url, E_PICTURE_ADDRESS_LOCATION location) {
  for (const auto& row : Rows()) {
    // Type and window aren't checked, so an event that has ended still gives its length.
    if (row.address == url && row.location == ToString(location)) return row.length;
  }
  return 0;
}

void PictureAddressManager::PlayYoutubePlayer(E_PICTURE_ADDRESS_LOCATION location, engine::VideoPlayer& player) {
  Clear();
  _current_Location = location;
  _youtubePlayer = &player;
  Rebuild();
  StartPlayList();
}

void PictureAddressManager::Clear() {
  if (_youtubePlayer) {
    _youtubePlayer->loopPointReached.Clear();
    _youtubePlayer->Stop();
  }
  _youtubePlayer.reset();
  _url_Event_List.clear();
  _url_Random_List.clear();
  _current_Location = E_PICTURE_ADDRESS_LOCATION::none;
  _total_URL_Count = 0;
}

// With two events and one random row, three calls empty both lists; the fourth finds the count
// still 3, so it rebuilds and goes round again. If the rebuild finds no row, the count is 0 and
// the player stays stopped.
void PictureAddressManager::PlayNextTrack() {
  if (!_youtubePlayer) return;
  _youtubePlayer->Stop();
  if (!_url_Event_List.empty()) {
    PlayFrom(_url_Event_List);
  } else if (!_url_Random_List.empty()) {
    PlayFrom(_url_Random_List);
  } else if (_total_URL_Count > 0) {
    // Events whose window ended drop out, new ones come in.
    Rebuild();
    StartPlayList();
  } else {
    _youtubePlayer->Stop();
  }
}

const std::vector<Data::PictureAddressLocalTable>& PictureAddressManager::Rows() {
  // Filled on the first call only, so a rebuild checks the windows against the clock again but
  // sees no later change in the table.
  if (!_picture_List) {
    _picture_List.emplace();
    for (const auto& [index, row] : Table::TableMgr::Instance().picture_address_local_table) {
      // Told once here rather than on every pass of a play list.
      if (row.type == STRING_EVENT && !row.EventWindow()) {
        std::clog << "picture_address_local: row " << index << ": dates \"" << row.start_at << "\" to \"" << row.end_at
                  << "\" do not read; the event is not shown\n";
      }
      _picture_List->push_back(row);
    }
  }
  return *_picture_List;
}

void PictureAddressManager::Rebuild() {
  _url_Event_List.clear();
  _url_Random_List.clear();
  const std::string_view place = ToString(_current_Location);
  const engine::DateTime now = engine::Engine::Current().clock().UtcNow();
  for (const auto& row : Rows()) {
    if (row.location != place) continue;
    if (row.type == STRING_EVENT) {
      if (InWindow(row, now)) _url_Event_List.push_back(row.address);
    } else if (row.type == STRING_RANDOM) {
      _url_Random_List.push_back(row.address);
    }
  }
  // The size at rebuild time, which PlayFrom doesn't lower: it tells lists that were played out
  // from lists that were empty from the start.
  _total_URL_Count = static_cast<int>(_url_Event_List.size() + _url_Random_List.size());
}

void PictureAddressManager::StartPlayList() {
  if (!_youtubePlayer || (_url_Event_List.empty() && _url_Random_List.empty())) return;
  // This runs again on each pass; without the clearing, listeners would add up and one video's end
  // would skip tracks.
  _youtubePlayer->loopPointReached.Clear();
  _youtubePlayer->loopPointReached.Add([](engine::VideoPlayer&) { PictureAddressManager::Instance().PlayNextTrack(); });
  PlayNextTrack();
}

void PictureAddressManager::PlayFrom(std::vector<std::string>& list) {
  const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
  _youtubePlayer->set_source(engine::VideoSource::Url);
  _youtubePlayer->set_url(list[index]);
  _youtubePlayer->Play();
  GameManager::AdBrixManager::Instance().SendPlayYoutube(list[index], _current_Location);
  // Removed last, since the report still reads the address at this index.
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace zarvo::vrell::Common
