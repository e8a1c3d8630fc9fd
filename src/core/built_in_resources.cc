#include "src/core/built_in_resources.h"

#include <memory>
#include <utility>

#include "platform/engine/audio_clip.h"
#include "platform/engine/resources.h"
#include "platform/engine/text_asset.h"

namespace zarvo::vrell::Util {

namespace {

// Text tables: key, Korean, English, Japanese, placeholder id. A ';' stands
// for a comma inside a text. They hold what the frame and the title show
// before any bundle is loaded; the bundles' tables replace them later.
constexpr const char* kStringsSystem =
    "key,ko,en,ja,replace\n"
    "Popup_Iayerback_Common_Title,알림,Notice,お知らせ,\n"
    "Popup_Iayerback_Button_Confirm,확인,OK,OK,\n"
    "Popup_Iayerback_Button_Cancel,취소,Cancel,キャンセル,\n"
    "Popup_bundle_error,리소스를 받지 못했습니다. 다시 시도해 주세요.,The game data could not be downloaded. Please try again.,"
    "ゲームデータをダウンロードできませんでした。もう一度お試しください。,\n"
    "Popup_Iayerback_Endgame,게임을 종료하시겠습니까?,Do you want to leave the game?,ゲームを終了しますか？,\n"
    "Popup_Network_Error_2,네트워크 오류가 발생했습니다.,A network error occurred.,ネットワークエラーが発生しました。,\n"
    "Version_Check,서버에 연결할 수 없습니다.\\n네트워크 상태와 앱 버전을 확인해 주세요.,"
    "Cannot connect to the server.\\nPlease check your network and the app version.,"
    "サーバーに接続できません。\\nネットワークの状態とアプリのバージョンを確認してください。,\n"
    "Page_Version_Up_Download,새 버전이 있습니다. 앱을 업데이트해 주세요.,"
    "A new version is available. Please update the app.,新しいバージョンがあります。アプリを更新してください。,\n"
    "Server_Maintenace,서버 점검 중입니다.,The servers are under maintenance.,サーバーはメンテナンス中です。,\n"
    "Popup_Alarm_title,알림 설정,Notifications,通知設定,\n"
    "Popup_Alarm_text,이벤트와 보상 소식을 알림으로 받아 보세요.,Get the news of events and rewards as notifications.,"
    "イベントや報酬のお知らせを通知で受け取れます。,\n"
    "Popup_Alarm_check,현재 알림:,Notifications now:,現在の通知：,\n"
    "Popup_Alarm_check_yes,켜짐,On,オン,\n"
    "Popup_Alarm_check_no,꺼짐,Off,オフ,\n"
    "Popup_Alarm_button_ok,설정하기,Open settings,設定を開く,\n"
    "Popup_Alarm_button_go,계속하기,Continue,続ける,\n";

// Error texts by eError name, and the error pop-up's title.
constexpr const char* kErrorTexts =
    "key,ko,en,ja,replace\n"
    "Popup_Common_Title,알림,Notice,お知らせ,\n"
    "Net_500,서버에 연결할 수 없습니다.,Cannot connect to the server.,サーバーに接続できません。,\n"
    "Invalid_Version,지원하지 않는 앱 버전입니다.,This version of the app is no longer supported.,"
    "このバージョンのアプリはサポートされていません。,\n"
    "Server_Maintenance,서버 점검 중입니다.,The servers are under maintenance.,サーバーはメンテナンス中です。,\n";

// The server addresses of the development servers: login, bundle folder,
// manager, web home, world hub, chat hub. They agree with the settings'
// start-up preset.
constexpr const char* kUrlControl =
    "key,url\n"
    "login,http://dev44.example.com:8891/\n"
    "bundle,https://cdn.example.com/android/257t\n"
    "manager,https://auth.example.com/\n"
    "webview,https://www.example.com/vue/home\n"
    "game,http://dev44.example.com:8895/game_hub\n"
    "chat,http://dev44.example.com:8897/game_hub\n";

constexpr float kTitleMusicSeconds = 96.0f;

template <typename T, typename... Args>
void RegisterOnce(const char* path, Args&&... args) {
  if (engine::Resources::Load<T>(path)) return;
  engine::Resources::Register(path, std::make_shared<T>(std::forward<Args>(args)...));
}

}  // namespace

void BuiltInResources::Register() {
  RegisterOnce<engine::TextAsset>("Strings_System", "Strings_System", kStringsSystem);
  RegisterOnce<engine::TextAsset>("eError", "eError", kErrorTexts);
  RegisterOnce<engine::TextAsset>("urlcontrol", "urlcontrol", kUrlControl);
  RegisterOnce<engine::AudioClip>("Sound/title_bgm", "title_bgm", kTitleMusicSeconds);
}

}  // namespace zarvo::vrell::Util
