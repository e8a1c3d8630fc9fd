#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_listener.h"
#include "platform/engine/audio_source.h"
#include "src/core/singleton_mono.h"
#include "src/core/sound_object.h"
#include "src/core/sound_type.h"

namespace zarvo::vrell::GameManager {

// Plays music and effects by clip name: one looping music source, one source
// for overlapping one-shots, and a pool of players for effects that are
// stopped, paused, looped or delayed. A clip that no bundle holds plays
// nothing (null result).
class SoundManager : public zarvo::vrell::Util::SingletonMono<SoundManager> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.GameManager.SoundManager";

  static constexpr const char* PlayerPrefs_Sound_BGM = "PlayerPrefs_Sound_BGM";
  static constexpr const char* PlayerPrefs_Sound_Effect = "PlayerPrefs_Sound_Effect";

  static constexpr const char* Name_Run = "Run";
  static constexpr const char* Name_Click = "Click";
  static constexpr const char* Name_Dialog = "Diallog";
  static constexpr const char* Name_Bank_BGM = "back_bgm";
  static constexpr const char* Name_Goods = "Goods";
  static constexpr const char* Name_LvUp = "LevelUp";
  static constexpr const char* Name_Quest_Complete = "Quest_Complete";
  static constexpr const char* Name_Title_BGM = "title_bgm";  // built into the application
  static constexpr const char* Name_World_BGM = "world_bgm";
  static constexpr const char* Name_Fish_BGM = "fish_bgm";
  static constexpr const char* Name_Fish_Fail = "fish_fail";
  static constexpr const char* Name_Fish_Bobber = "fish_bobber";
  static constexpr const char* Name_Bike_BGM = "Bike_BGM_1";
  static constexpr const char* Name_Bike_COUNT = "Beep_1";
  static constexpr const char* Name_Bike_GO = "Beep_2";

  // The building type numbers (eBuildingType) that lower the music.
  static constexpr std::int32_t kBuildingBank = 5;
  static constexpr std::int32_t kBuildingBankVipRoom = 12;

  bool isSoundOnoff_Effect = true;  // also governs voice and footsteps
  bool isSoundOnoff_Music = true;

  // Builds the sources and the pool and caches the built-in title music.
  void Initialize() override;

  std::shared_ptr<engine::AudioClip> GetClip(Common::SoundType type, const std::string& key);
  // Empties the clip caches but keeps the title music.
  void ClearSoundData();

  engine::AudioSource* PlayBGM(Common::SoundType type, const std::string& key);
  void PlayOneShot(Common::SoundType type, const std::string& key, float volume);
  SoundObject* Play(Common::SoundType type, const std::string& key);
  SoundObject* PlayLoop(Common::SoundType type, const std::string& key);
  SoundObject* PlayDelayed(Common::SoundType type, const std::string& key, float delayed_Second);
  // keys must not be empty.
  SoundObject* PlayRandom(Common::SoundType type, const std::vector<std::string>& keys);
  SoundObject* Play3D(engine::GameObject& trans_target, Common::SoundType type, const std::string& key);

  void StopSoundAll();
  void StopSoundType(Common::SoundType type);
  void StopSoundClip(Common::SoundType type, const std::string& key);
  void PauseSoundAll();
  void UnPauseSoundAll();
  void PauseSoundType(Common::SoundType type);
  void UnPauseSoundType(Common::SoundType type);
  void PauseSoundClip(Common::SoundType type, const std::string& key);
  void UnPauseSoundClip(Common::SoundType type, const std::string& key);

  void SetVolume(Common::SoundType type, float volume);
  void SetVolume(Common::SoundType type, bool activation) { SetVolume(type, activation ? 1.0f : 0.0f); }
  // Applies the two switches to every sound type.
  void SetAllVolume();
  // Inside the bank the music is quieter, while the music switch is on.
  void SetBankRoomVolume(std::int32_t buildingType);

  float volume(Common::SoundType type) const { return _volume[type]; }
  engine::GameObject& trans_Pool() const { return *trans_Pool_; }
  engine::AudioSource& audioBGM() const { return *_audio_BGM; }
  engine::AudioSource& audioOneShot() const { return *_audio_OneShot; }
  const std::vector<engine::Handle<SoundObject>>& soundObjects() const { return _soundObject_List; }

 private:
  static constexpr int _PRE_MADE_COUNT = 4;

  void SetAudioSource();
  SoundObject& MakeSoundObject();
  SoundObject& GetSoundObject();
  SoundObject* StartPlayer(Common::SoundType type, const std::string& key, bool loop, float delay);
  // The busy players, of one type when given, and of one clip when given.
  std::vector<SoundObject*> Busy(std::optional<Common::SoundType> type = std::nullopt,
                                 const engine::AudioClip* clip = nullptr) const;
  static void Stop(const std::vector<SoundObject*>& players);
  static void Pause(const std::vector<SoundObject*>& players, bool paused);

  engine::Handle<engine::GameObject> trans_Pool_;
  engine::Handle<engine::AudioSource> _audio_BGM;
  engine::Handle<engine::AudioSource> _audio_OneShot;
  engine::Handle<engine::AudioListener> AudioListener_;
  std::array<float, Common::kSoundTypeCount> _volume{};
  std::vector<engine::Handle<SoundObject>> _soundObject_List;
  std::array<std::map<std::string, std::shared_ptr<engine::AudioClip>>, Common::kSoundTypeCount> _dic_AudioClip;
};

}  // namespace zarvo::vrell::GameManager
