/*
 * Turns a sound type and a clip name into a cached clip and plays it on the music source, the
 * one-shot source or a pooled player. The pool is simply the child list of the pool holder: taking
 * a player moves it out and activates it, and SoundObject reverses both when its clip ends or it
 * is stopped. Stop, pause and volume calls reach players through Busy, which walks the list of
 * players made and so also finds those moved under other objects. Initialize has to run first,
 * because it builds the sources and the holder that the other methods dereference.
 */
#include "src/core/sound_manager.h"

#include <algorithm>

#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "src/core/asset_lookup.h"
#include "src/core/string_format.h"

namespace zarvo::vrell::GameManager {

using Common::SoundType;

void SoundManager::Initialize() {
  SetAudioSource();
  // Put straight into the music cache under its own name, so GetClip finds it there and does not
  // turn to AssetLookup, which serves names that are not cached.
  _dic_AudioClip[Common::SoundType_BGM][Name_Title_BGM] =
      engine::Resources::Load<engine::AudioClip>(Util::StringFormat::Format("Sound/{0}", Name_Title_BGM));
}

void SoundManager::SetAudioSource() {
  engine::AudioListener* listener = GetComponent<engine::AudioListener>();
  AudioListener_ = listener ? listener : &gameObject().AddComponent<engine::AudioListener>();
  _volume.fill(1.0f);
  // Because the caches are emptied here, Initialize stores the title music only after this method
  // has run; the other order would drop it.
  for (auto& clips : _dic_AudioClip) clips.clear();

  auto make_source = [this](const char* name, bool loop) {
    auto& source = engine::GameObject::Create(name, &transform()).AddComponent<engine::AudioSource>();
    source.set_volume(1.0f);
    source.set_loop(loop);
    return &source;
  };
  _audio_BGM = make_source("AudioSource_BGM", true);
  _audio_OneShot = make_source("AudioSource_OneShot", false);

  trans_Pool_ = &engine::GameObject::Create("Pooling_Object", &transform());
  for (int i = 0; i < _PRE_MADE_COUNT; ++i) MakeSoundObject();
}

// A new player starts idle, inactive and under the holder, and is also recorded in
// _soundObject_List, where it stays while it moves between parents.
SoundObject& SoundManager::MakeSoundObject() {
  engine::GameObject& object = engine::GameObject::Create("PoolingSoundObject", &trans_Pool_->transform());
  object.SetActive(false);
  SoundObject& player = object.AddComponent<SoundObject>();
  _soundObject_List.emplace_back(&player);
  return player;
}

SoundObject& SoundManager::GetSoundObject() {
  engine::Transform& pool = trans_Pool_->transform();
  if (pool.childCount() == 0) MakeSoundObject();  // the pool grows without limit
  SoundObject& player = *pool.GetChild(0)->gameObject().GetComponent<SoundObject>();
  // Leaving the holder is what marks the player as taken: the next call's GetChild(0) then yields
  // a different one. The source is touched only after activation, since Awake fills the handle
  // that audioSource() dereferences.
  player.transform().SetParent(&transform(), false);
  player.gameObject().SetActive(true);
  player.audioSource().set_loop(false);
  return player;
}

std::shared_ptr<engine::AudioClip> SoundManager::GetClip(SoundType type, const std::string& key) {
  auto& clips = _dic_AudioClip[type];
  if (auto it = clips.find(key); it != clips.end()) return it->second;
  std::shared_ptr<engine::AudioClip> clip = Util::AssetLookup::LoadAsset<engine::AudioClip>(key);
  // Only found clips are kept, so a name that failed is looked up again on the next call. Each
  // type has its own cache, and the same name under two types gets two entries.
  if (clip) clips.emplace(key, clip);
  return clip;
}

void SoundManager::ClearSoundData() {
  auto& music = _dic_AudioClip[Common::SoundType_BGM];
  // Taking the map node out and putting it back spares the title music a reload. The node is empty
  // when the name was not cached, hence the test before the insert.
  auto title = music.extract(Name_Title_BGM);
  for (auto& clips : _dic_AudioClip) clips.clear();
  if (title) music.insert(std::move(title));
}

engine::AudioSource* SoundManager::PlayBGM(SoundType type, const std::string& key) {
  std::shared_ptr<engine::AudioClip> clip = GetClip(type, key);
  // A missing clip leaves the current music playing, since nothing on the source has been touched
  // yet.
  if (!clip) return nullptr;
  _audio_BGM->set_clip(std::move(clip));
  _audio_BGM->set_volume(_volume[type]);
  _audio_BGM->set_loop(true);
  _audio_BGM->Play();
  return _audio_BGM.get();
}

void SoundManager::PlayOneShot(SoundType type, const std::string& key, float volume) {
  std::shared_ptr<engine::AudioClip> clip = GetClip(type, key);
  if (!clip) return;
  // The caller's volume scales the type's volume: 0.5 for the type and 0.8 here give 0.4, while 1
  // and 1.5 are cut to 1.
  _audio_OneShot->PlayOneShot(std::move(clip), std::clamp(_volume[type] * volume, 0.0f, 1.0f));
}

SoundObject* SoundManager::StartPlayer(SoundType type, const std::string& key, bool loop, float delay) {
  // The clip is resolved before a player is taken, so a missing one costs the pool nothing.
  std::shared_ptr<engine::AudioClip> clip = GetClip(type, key);
  if (!clip) return nullptr;
  SoundObject& player = GetSoundObject();
  engine::AudioSource& source = player.audioSource();
  source.set_clip(std::move(clip));
  source.set_volume(_volume[type]);
  source.set_loop(loop);
  player.soundType = type;
  // SoundObject's Update returns a player to the pool only from this state; without it a finished
  // player would stay busy.
  player.soundObjectState = SoundObjectState_Play;
  if (delay > 0) {
    source.PlayDelayed(delay);
  } else {
    source.Play();
  }
  return &player;
}

SoundObject* SoundManager::Play(SoundType type, const std::string& key) { return StartPlayer(type, key, false, 0); }

SoundObject* SoundManager::PlayLoop(SoundType type, const std::string& key) {
  return StartPlayer(type, key, true, 0);
}

SoundObject* SoundManager::PlayDelayed(SoundType type, const std::string& key, float delayed_Second) {
  return StartPlayer(type, key, false, delayed_Second);
}

SoundObject* SoundManager::PlayRandom(SoundType type, const std::vector<std::string>& keys) {
  // The index relies on Range leaving out its upper bound: three keys have indexes 0 to 2.
  return Play(type, keys[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))]);
}

SoundObject* SoundManager::Play3D(engine::GameObject& trans_target, SoundType type, const std::string& key) {
  SoundObject* player = Play(type, key);
  if (player == nullptr) return nullptr;
  // The player now moves with the target, yet Busy still finds it, and stopping it brings it back
  // from there to the holder.
  player->transform().SetParent(&trans_target.transform(), false);
  engine::AudioSource& source = player->audioSource();
  source.set_minDistance(100);
  source.set_maxDistance(1000);
  source.set_rolloffMode(engine::AudioRolloffMode::Linear);
  return player;
}

std::vector<SoundObject*> SoundManager::Busy(std::optional<SoundType> type, const engine::AudioClip* clip) const {
  std::vector<SoundObject*> busy;
  for (const auto& handle : _soundObject_List) {
    SoundObject* player = handle.get();
    // A player destroyed along with the object it was attached to reads as null here. Paused
    // players are still active and therefore count as busy.
    if (player == nullptr || !player->gameObject().activeSelf()) continue;
    if (type && player->soundType != *type) continue;
    if (clip != nullptr && player->audioSource().clip().get() != clip) continue;
    busy.push_back(player);
  }
  return busy;
}

// A stopped player goes back to the pool at once, paused or not.
void SoundManager::Stop(const std::vector<SoundObject*>& players) {
  for (SoundObject* player : players) player->StopAudioSource();
}

void SoundManager::Pause(const std::vector<SoundObject*>& players, bool paused) {
  for (SoundObject* player : players) {
    if (paused) {
      player->audioSource().Pause();
    } else {
      player->audioSource().UnPause();
    }
    // The state has to follow the source: Update looks for ended clips only in the Play state, so
    // a paused player is not mistaken for a finished one.
    player->soundObjectState = paused ? SoundObjectState_Pause : SoundObjectState_Play;
  }
}

void SoundManager::StopSoundAll() {
  _audio_BGM->Stop();
  _audio_OneShot->Stop();
  Stop(Busy());
}

void SoundManager::StopSoundType(SoundType type) {
  // The music source is not a pooled player, so Busy cannot report it and it is handled apart.
  if (type == Common::SoundType_BGM) _audio_BGM->Stop();
  Stop(Busy(type));
}

void SoundManager::StopSoundClip(SoundType type, const std::string& key) {
  std::shared_ptr<engine::AudioClip> clip = GetClip(type, key);
  if (clip) Stop(Busy(type, clip.get()));
}

void SoundManager::PauseSoundAll() {
  _audio_BGM->Pause();
  _audio_OneShot->Pause();
  Pause(Busy(), true);
}

void SoundManager::UnPauseSoundAll() {
  _audio_BGM->UnPause();
  _audio_OneShot->UnPause();
  // No record is kept of which call paused a player, so this also resumes those paused by type or
  // by clip.
  Pause(Busy(), false);
}

void SoundManager::PauseSoundType(SoundType type) {
  if (type == Common::SoundType_BGM) _audio_BGM->Pause();
  Pause(Busy(type), true);
}

void SoundManager::UnPauseSoundType(SoundType type) {
  if (type == Common::SoundType_BGM) _audio_BGM->UnPause();
  Pause(Busy(type), false);
}

void SoundManager::PauseSoundClip(SoundType type, const std::string& key) {
  std::shared_ptr<engine::AudioClip> clip = GetClip(type, key);
  if (clip) Pause(Busy(type, clip.get()), true);
}

void SoundManager::UnPauseSoundClip(SoundType type, const std::string& key) {
  std::shared_ptr<engine::AudioClip> clip = GetClip(type, key);
  if (clip) Pause(Busy(type, clip.get()), false);
}

void SoundManager::SetVolume(SoundType type, float volume) {
  const float value = std::clamp(volume, 0.0f, 1.0f);
  // Stored for sounds started later, then pushed to the players already busy.
  _volume[type] = value;
  for (SoundObject* player : Busy(type)) player->audioSource().set_volume(value);
  (type == Common::SoundType_BGM ? _audio_BGM : _audio_OneShot)->set_volume(value);
}

void SoundManager::SetAllVolume() {
  // The switches are bools and so pick the bool overload, which makes them volume 1 or 0. This
  // also replaces a music volume lowered for the bank.
  SetVolume(Common::SoundType_BGM, isSoundOnoff_Music);
  for (SoundType type : {Common::SoundType_Effect, Common::SoundType_Run, Common::SoundType_Voice}) {
    SetVolume(type, isSoundOnoff_Effect);
  }
}

void SoundManager::SetBankRoomVolume(std::int32_t buildingType) {
  // With the music switched off its volume must stay 0; going on would raise it to 0.3 or 0.1.
  if (!isSoundOnoff_Music) return;
  if (buildingType == kBuildingBankVipRoom) {
    SetVolume(Common::SoundType_BGM, 0.3f);
  } else if (buildingType == kBuildingBank) {
    SetVolume(Common::SoundType_BGM, 0.1f);
  }
}

}  // namespace zarvo::vrell::GameManager
