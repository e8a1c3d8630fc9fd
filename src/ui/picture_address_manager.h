#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/video_player.h"
#include "src/core/singleton.h"
#include "src/data/e_picture_address_location.h"
#include "src/data/picture_address_local_table.h"

namespace zarvo::vrell::Common {

std::string_view ToString(E_PICTURE_ADDRESS_LOCATION location);

// Picks the video addresses of a place from the local table: the event rows
// whose window holds the current UTC time come before the ordinary rows, and
// each is drawn at random. It returns one address, or drives a video player
// through a play list that starts over while the place is shown.
class PictureAddressManager : public zarvo::vrell::Util::Singleton<PictureAddressManager> {
 public:
  static constexpr std::string_view STRING_EVENT = "event";
  static constexpr std::string_view STRING_RANDOM = "random";

  // An address of the place: a current event one if any, else an ordinary
  // one; none when the place has neither.
  std::optional<std::string> GetURL(E_PICTURE_ADDRESS_LOCATION location);
  // The length of the first row of the place with that address; 0 when none.
  std::int32_t GetLength(const std::string& url, E_PICTURE_ADDRESS_LOCATION location);
  // Plays every current address of the place once, events first, then
  // starts over with a fresh look at the table.
  void PlayYoutubePlayer(E_PICTURE_ADDRESS_LOCATION location, engine::VideoPlayer& player);
  void StopYoutubePlayer() { Clear(); }
  // Lets go of the player (stopped, no more listeners) and forgets the lists.
  void Clear();
  // The next address of the play list; also run when a video ends.
  void PlayNextTrack();

  E_PICTURE_ADDRESS_LOCATION currentLocation() const { return _current_Location; }

 private:
  friend class zarvo::vrell::Util::Singleton<PictureAddressManager>;
  PictureAddressManager() = default;

  const std::vector<Data::PictureAddressLocalTable>& Rows();
  void Rebuild();
  void StartPlayList();
  // Plays an address drawn from the list and removes it from the list.
  void PlayFrom(std::vector<std::string>& list);

  std::optional<std::vector<Data::PictureAddressLocalTable>> _picture_List;
  std::vector<std::string> _url_Event_List;
  std::vector<std::string> _url_Random_List;
  E_PICTURE_ADDRESS_LOCATION _current_Location = E_PICTURE_ADDRESS_LOCATION::none;
  engine::Handle<engine::VideoPlayer> _youtubePlayer;
  int _total_URL_Count = 0;
};

}  // namespace zarvo::vrell::Common
