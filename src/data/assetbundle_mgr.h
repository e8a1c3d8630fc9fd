#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/date_time.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/http/client.h"

namespace zarvo::vrell::Data {

// The patcher's per-frame state; the tick handles one state a frame.
enum class PATCH_STATE : std::int32_t {
  NONE = 0,
  CHECK_STATE_START = 1,
  CHECK_STATE_PROGRESS = 2,
  CHECK_STATE_END = 3,
  DL_PATCHTABLE_START = 4,
  DL_PATCHTABLE_PROGRESS = 5,  // fetching the list, or waiting for the player's go
  DL_PATCHTABLE_END = 6,
  CHECK_DISKSPACE = 7,
  DL_RESOURCE_START = 8,
  DL_RESOURCE_PROGRESS = 9,
  DL_RESOURCE_END = 10,
  CREATE_ASSETBUNDLE_PROGRESS = 11,
  CREATE_ASSETBUNDLE_END = 12,
  FINISH = 13,
  ERROR = 14,
};

// Why a run failed; the name is the detail the player sees.
enum class PATCH_ERROR_CODE : std::int32_t {
  NONE = 0,
  SUCCESS = 1,
  ERROR_WWW_GET_STATETABLE = 2,
  ERROR_WWW_GET_PATCHTABLE = 3,
  ERROR_XML_NOT_FOUND_PATCHTABLE_KEYWORD = 4,
  ERROR_WWW_GET_DOWNLOAD = 5,
  ERROR_CHECKSUM_ERROR = 6,
  ERROR_FAILED_CREATE_ASSET = 7,
  ERROR_NOT_ENOUGH_FREE_DISK_SPACE = 8,
  ERROR_UNKNOWN = 9,
  INFO_IS_DOWNLOAD_PATCH_FILE = 10,
  ERROR_APP_VERSION_MISMATCH = 12,
  ERROR_CODE_MAX_COUNT = 13,
};

const char* PatchErrorName(PATCH_ERROR_CODE code);

// A bundle file of the list that the device lacks or holds out of date.
struct DownloadFileInfo {
  std::string name;
  std::int64_t size = 0;
  std::string checksum;  // MD5, hex
  std::string assetPath;
  std::int32_t option = 0;
};

// A bundle file that is valid on the device, found or downloaded.
struct ExistFileInfo {
  std::string name;
  std::int32_t option = 0;
};

// The bundle list "asset_list.xml" as the content server gives it.
struct PatchList {
  struct File {
    std::string Name;
    std::int64_t Size = 0;
    std::string CheckSum;
    std::optional<std::string> AssetPath;  // a File without it is ignored
    std::int32_t Option = 0;
    std::string AssetNames;  // comma-separated
  };
  std::int32_t ResVersion = 0;
  bool ReplaceForce = false;
  std::vector<File> files;  // document order

  enum class Failure {
    NotXml,            // not a well-formed document
    NoKeyword,         // no PatchList root or no PatchInfo
    BadValue,          // an attribute missing or not a number or boolean
    UnsafeName,        // a Name that is not a plain file name
  };
  // None when the list is unusable; `why` then says what is wrong.
  static std::optional<PatchList> Parse(std::span<const std::uint8_t> bytes, Failure& failure, std::string& why);
};

// Whether a listed name can be a file of the bundle folder: no separators,
// no "." or "..", no NUL, no drive prefix, not empty.
bool IsPlainBundleFileName(std::string_view name);

// Brings the device's asset bundles up to date with the content server and
// opens them into the resource registry. One run: fetch the bundle list, keep
// the current language's entries, compare each with the device's copy by
// MD5, report the bytes to fetch and wait for the player's go, check the free
// space, fetch and verify the missing files one at a time, open the bundles
// of option group 0 and read the texts. The other groups are opened later,
// group by group. Made when the scene is assembled; callers reach it through
// Instance.
class AssetbundleMgr : public engine::Component {
 public:
  // msgType, cnt, size, per: 0 the files and bytes to fetch; 1 a file starts
  // (position from 1, its size); 2 its progress each frame (0..1); 3 it is done.
  using ON_DOWN_FILE_STATE_COUNT = engine::Event<std::int32_t, std::int32_t, std::int64_t, float>;
  using ON_DOWN_RESOURCE = engine::Event<std::int32_t, const std::string&, float>;
  using ON_DOWN_FILE_STATE = engine::Event<std::int32_t>;

  static constexpr const char* kResourceVersionKey = "ResourceVersion";
  static constexpr const char* kPatchListName = "asset_list.xml";
  // The pause before a fetched file is checked.
  static constexpr float kVerifyDelaySeconds = 1.0f;

  AssetbundleMgr();

  // The component of the scene, or null before it is made.
  static AssetbundleMgr* Instance() { return instance_.get(); }

  // Starts a run from the beginning; `done` runs once it has finished without
  // error. A run under way is dropped first.
  void StartLoadAsset(std::function<void()> done);
  // The player's go after the size report, or after a failed file: the pass
  // goes on from that file.
  void StartDownload();
  // Whether StartDownload would go on from the file a failed pass stopped at.
  bool CanResumeDownload() const { return pass_failed_ && ePatchState == PATCH_STATE::NONE; }
  void SetLoadOnly(bool flag) { load_only = flag; }
  bool IsLoadOnly() const { return load_only; }
  void SetCancelCallBack(std::function<void()> action) { funcPopupCancel = std::move(action); }
  void SetPatchUrl(const std::string& url) { patch_url = url; }
  void LoadAssetBundleOptionGroup(std::int32_t option);
  void UnloadAssetBundleOptionGroup(std::int32_t option);
  // What the patcher's error box runs however it is closed: the caller's
  // cancel action is the only way on from a failed run.
  void CloseBundle();

  // The frame above the data layer, installed at assembly: the one-button
  // warning whose action runs however the box is closed (its button, its
  // close button, the back key), and the destruction of every cached screen.
  // Without it an error is only logged.
  struct Frame {
    std::function<void(const std::string& title, const std::string& message, std::function<void()> confirm)>
        ShowSingleWarringPop;
    std::function<void()> DestroyUi;
  };
  static void SetFrame(Frame frame) { frame_ = std::move(frame); }

  // Where every bundle file lives: the application's persistent data folder.
  static std::filesystem::path _GetDownloadPath();

  ON_DOWN_FILE_STATE_COUNT Event_OnDownState;
  // Subscribable; the patcher raises none of them.
  ON_DOWN_RESOURCE Event_OnDownResource;
  ON_DOWN_FILE_STATE Event_OnDownInit;
  ON_DOWN_FILE_STATE Event_OnDownUpdate;

  std::int32_t MaxCnt = 0;
  bool load_only = false;
  std::string _strErro;
  PATCH_STATE ePatchState = PATCH_STATE::NONE;
  PATCH_ERROR_CODE ePatchErrorCode = PATCH_ERROR_CODE::NONE;
  std::vector<DownloadFileInfo> list_download_file_info;
  std::vector<ExistFileInfo> list_exist_file_info;
  std::map<std::int32_t, std::vector<ExistFileInfo>> dic_exist_file_info;
  std::int32_t success_dowonload_index = 0;
  // The base address of the bundle folder on the content server: the
  // built-in one until the start-up flow sets the one the servers name.
  std::string patch_url;
  std::int32_t curr_resource_ver = 0;
  bool re_download = false;
  std::int64_t need_free_space = 0;
  std::function<void()> funcDoneLoadAsset;
  std::function<void()> funcPopupCancel;
  engine::DateTime startTime;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine _DownloadPatchTable();
  void _CalcDownloadList(const PatchList& list);
  bool _CheckDiskFreeSpace();
  engine::Routine _DownloadResources();
  engine::Routine _LoadCachedBundle();
  engine::Routine _Finish();
  // Waits for a GET, polling the transfer each frame; `onFrame` runs every
  // frame while it is under way.
  engine::Routine _Fetch(std::string url, http::Response& out, std::function<void(float)> onFrame);
  void Fail(PATCH_ERROR_CODE code, std::string detail);
  void ShowErrorPopup(const std::string& message);
  void ResetRun();
  static std::filesystem::path FilePath(const std::string& name);

  static inline engine::Handle<AssetbundleMgr> instance_;
  static inline Frame frame_;
  http::Client client_;
  bool awaiting_go_ = false;     // the size report was made; the player has not answered
  bool pass_failed_ = false;     // the last download pass stopped at a file
};

}  // namespace zarvo::vrell::Data
