#pragma once

#include "platform/engine/application.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace zarvo::vrell::Data {

// The client's start-up settings, on a scene object: the current language.
// Made when the scene is assembled; every other part reads it through Instance.
class GameSetMgr : public engine::Component {
 public:
  GameSetMgr() : Component(false) {}

  // The component of the scene, or null before it is made.
  static GameSetMgr* Instance() { return instance_.get(); }

  engine::SystemLanguage Language() const { return system_language; }
  // Keeps the language and sets the texts' language to it.
  void SetLanguage(engine::SystemLanguage language);

 protected:
  // Becomes the instance; the application does not run in the background and
  // starts in Korean.
  void Awake() override;

 private:
  static inline engine::Handle<GameSetMgr> instance_;

  engine::SystemLanguage system_language = engine::SystemLanguage::Korean;
};

}  // namespace zarvo::vrell::Data
