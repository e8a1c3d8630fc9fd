#include "src/devpanel/dev_create.h"

#include "platform/engine/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/net/http_client.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Network {

namespace {

// Where the login screens read the remembered credentials.
constexpr const char* kIdKey = "Key_ID";
constexpr const char* kPasswordKey = "Key_PW";

}  // namespace

DevCreate& DevCreate::Build(engine::GameObject& root) {
  using Ui::WidgetBuilder;
  // The references are set before the component wakes, which binds the button.
  // One row along the foot of the screen: the id, the password, the button.
  engine::ui::InputField& id = WidgetBuilder::Input(root, "_inputID");
  WidgetBuilder::Place(id.gameObject(), Ui::Anchor::Bottom, {-330, 80}, {310, 110});
  engine::ui::InputField& pw = WidgetBuilder::Input(root, "_inputPW");
  WidgetBuilder::Place(pw.gameObject(), Ui::Anchor::Bottom, {0, 80}, {310, 110});
  engine::ui::Button& create = WidgetBuilder::Button(root, "_btnTestCreate");
  WidgetBuilder::Place(create.gameObject(), Ui::Anchor::Bottom, {330, 80}, {310, 110});
  const bool active = root.activeSelf();
  root.SetActive(false);
  auto& dev = root.AddComponent<DevCreate>();
  dev._inputID = &id;
  dev._inputPW = &pw;
  dev._btnTestCreate = &create;
  root.SetActive(active);
  return dev;
}

void DevCreate::Awake() {
  if (!_btnTestCreate) return;
  _btnTestCreate->onClick.Clear();
  _btnTestCreate->onClick.Add([this] { CreateTest(); });
}

void DevCreate::CreateTest() {
  _strID = _inputID ? _inputID->text() : std::string();
  _strPW = _inputPW ? _inputPW->text() : std::string();
  if (!HttpClient::client) return;
  HttpClient::client->Post<Shared::LoginReq, Shared::LoginAck>(
      Shared::LoginReq(true, Shared::ePlatform::Test, _strID, _strID, _strPW, _strID, Shared::eProvider::None, "82",
                       _strID, ""),
      [self = engine::Handle<DevCreate>(this)](const std::string&, Shared::LoginAck& ack, Shared::HttpActionResult&) {
        if (self) self->OnCreateIDComplete(ack);
      });
}

void DevCreate::OnCreateIDComplete(const Shared::LoginAck& ack) {
  if (ack.error != Shared::eError::None) return;
  gameObject().SetActive(false);
  prefs::PlayerPrefs::SetString(kIdKey, _strID);
  prefs::ProtectedPrefs::Set(kPasswordKey, _strPW);
}

}  // namespace zarvo::vrell::Network
