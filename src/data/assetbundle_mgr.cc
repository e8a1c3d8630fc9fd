/*
 * Runs a patch pass as a state machine: Update looks at ePatchState once a frame and either moves
 * it on or starts a coroutine, and that coroutine sets the next state when it ends. StartLoadAsset
 * resets the run and sets the first state. PatchList::Parse checks the list, _CalcDownloadList
 * splits it into files to fetch and files already present, and these two sets feed
 * _DownloadResources and _LoadCachedBundle. A failed step calls Fail, which records the error for
 * a later tick to show. StartDownload is accepted only while a size report waits or after a failed
 * file pass.
 */
#include "src/data/assetbundle_mgr.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "platform/device/android_runtime.h"
#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/engine.h"
#include "platform/prefs/player_prefs.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/rich_text.h"
#include "src/core/sound_manager.h"
#include "src/data/data_pool_mgr.h"
#include "src/data/game_set_mgr.h"
#include "src/data/resource_mgr.h"
#include "src/data/str_data_manager.h"
#include "src/data/stream_helper.h"
#include "src/data/stream_key_generate_helper.h"

namespace zarvo::vrell::Data {

namespace {

// The content server is a deployment setting.
constexpr const char* kContentAddress = "https://cdn.example.com/android";
constexpr const char* kCommonTitle = "Popup_Iayerback_Common_Title";
constexpr const char* kBundleError = "Popup_bundle_error";

std::string Lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Hex digests in either letter case name the same bytes.
bool SameChecksum(std::string_view a, std::string_view b) { return a.size() == b.size() && Lower(a) == Lower(b); }

// The whole text must be the number: "12" gives 12, while "", " 12", "+12", "12a" and a value out
// of range for T give nullopt. A missing XML attribute reads as "" and so counts as no number.
template <class T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A base address and a name below it, with one '/' between them.
std::string Join(std::string_view base, std::string_view name) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  // "a//" and "b" give "a/b"; an empty base gives "/b".
  return std::string(base) + "/" + std::string(name);
}

// What the player is shown of a failed transfer: its kind, never the address.
std::string TransferFailure(const http::Response& response) {
  if (response.status == http::Status::HttpError) return "HTTP " + std::to_string(response.code);
  if (response.status == http::Status::DataProcessingError) return "the answer could not be read";
  return "no answer from the content server";
}

// Korean stands in while there is no settings component, so the language filter in
// _CalcDownloadList has a language to compare with.
engine::SystemLanguage CurrentLanguage() {
  const GameSetMgr* settings = GameSetMgr::Instance();
  return settings != nullptr ? settings->Language() : engine::SystemLanguage::Korean;
}

std::string Text(std::string_view key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }

// Every File below the root in document order, walked without recursion; false
// when the elements nest deeper than kMaxListDepth, so no list can run the walk
// out of stack or time.
constexpr int kMaxListDepth = 32;
// Depth counts the steps down from the root's children, which are at 0. Stepping down a 33rd time
// ends the walk with false, even if the child there is only text. A File inside another File is
// collected too.
bool CollectFiles(const pugi::xml_node& root, std::vector<pugi::xml_node>& out) {
  int depth = 0;
  pugi::xml_node node = root.first_child();
  while (node) {
    if (node.type() == pugi::node_element) {
      if (std::string_view(node.name()) == "File") out.push_back(node);
      if (node.first_child()) {
        if (++depth > kMaxListDepth) return false;
        node = node.first_child();
        continue;
      }
    }
    // The next sibling, or that of the nearest ancestor below the root that has one.
    while (node && node != root && !node.next_sibling()) {
      // Each step up undoes one step down, which keeps depth equal to the node's real level.
      node = node.parent();
      --depth;
    }
    // Back at the root the walk is over; going on would step to the root's own siblings.
    if (!node || node == root) break;
    node = node.next_sibling();
  }
  return true;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new code lacks its case. A number
// without an enumerator, such as 11, falls through to "ERROR_UNKNOWN".
const char* PatchErrorName(PATCH_ERROR_CODE code) {
  switch (code) {
    case PATCH_ERROR_CODE::NONE: return "NONE";
    case PATCH_ERROR_CODE::SUCCESS: return "SUCCESS";
    case PATCH_ERROR_CODE::ERROR_WWW_GET_STATETABLE: return "ERROR_WWW_GET_STATETABLE";
    case PATCH_ERROR_CODE::ERROR_WWW_GET_PATCHTABLE: return "ERROR_WWW_GET_PATCHTABLE";
    case PATCH_ERROR_CODE::ERROR_XML_NOT_FOUND_PATCHTABLE_KEYWORD: return "ERROR_XML_NOT_FOUND_PATCHTABLE_KEYWORD";
    case PATCH_ERROR_CODE::ERROR_WWW_GET_DOWNLOAD: return "ERROR_WWW_GET_DOWNLOAD";
    case PATCH_ERROR_CODE::ERROR_CHECKSUM_ERROR: return "ERROR_CHECKSUM_ERROR";
    case PATCH_ERROR_CODE::ERROR_FAILED_CREATE_ASSET: return "ERROR_FAILED_CREATE_ASSET";
    case PATCH_ERROR_CODE::ERROR_NOT_ENOUGH_FREE_DISK_SPACE: return "ERROR_NOT_ENOUGH_FREE_DISK_SPACE";
    case PATCH_ERROR_CODE::ERROR_UNKNOWN: return "ERROR_UNKNOWN";
    case PATCH_ERROR_CODE::INFO_IS_DOWNLOAD_PATCH_FILE: return "INFO_IS_DOWNLOAD_PATCH_FILE";
    case PATCH_ERROR_CODE::ERROR_APP_VERSION_MISMATCH: return "ERROR_APP_VERSION_MISMATCH";
    case PATCH_ERROR_CODE::ERROR_CODE_MAX_COUNT: return "ERROR_CODE_MAX_COUNT";
  }
  return "ERROR_UNKNOWN";
}

bool IsPlainBundleFileName(std::string_view name) {
  // Two dots are refused anywhere, so "a..b" fails as well as "..". The set of separators below is
  // given its length of 4 because a plain literal would end at the NUL and drop it.
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  // Separators of either system, a drive or stream prefix, and NUL.
  return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

// One bad entry makes the whole list unusable, so a run never works from part of a list. The two
// output parameters are written only when nullopt is returned.
std::optional<PatchList> PatchList::Parse(std::span<const std::uint8_t> bytes, Failure& failure, std::string& why) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
  if (!parsed) {
    failure = Failure::NotXml;
    why = std::string("not a well-formed list: ") + parsed.description();
    return std::nullopt;
  }
  const pugi::xml_node root = document.document_element();
  // PatchInfo may sit at any depth below the root; the first one found counts.
  const pugi::xml_node info =
      root.find_node([](const pugi::xml_node& node) { return std::string_view(node.name()) == "PatchInfo"; });
  if (std::string_view(root.name()) != "PatchList" || !info) {
    failure = Failure::NoKeyword;
    why = "no PatchList root or no PatchInfo";
    return std::nullopt;
  }
  // Records the reason and hands back nullopt, so that a check can fail in one return statement.
  const auto bad = [&](std::string text) {
    failure = Failure::BadValue;
    why = std::move(text);
    return std::nullopt;
  };

  PatchList list;
  const std::optional<std::int32_t> version = Number<std::int32_t>(info.attribute("ResVersion").value());
  // Lowered first, so "True" and "TRUE" are accepted as well.
  const std::string replace = Lower(info.attribute("ReplaceForce").value());
  if (!version) return bad("PatchInfo has no ResVersion number");
  if (replace != "true" && replace != "false") return bad("PatchInfo has no ReplaceForce true or false");
  list.ResVersion = *version;
  list.ReplaceForce = replace == "true";

  std::vector<pugi::xml_node> files;
  if (!CollectFiles(root, files)) {
    return bad("the list nests deeper than " + std::to_string(kMaxListDepth) + " elements");
  }
  // The patcher adds the sizes up; a sum past 64 bits is no list of real files.
  std::int64_t total = 0;
  for (const pugi::xml_node& node : files) {
    File file;
    const pugi::xml_attribute assetPath = node.attribute("AssetPath");
    // Only a missing attribute skips the entry; AssetPath="" counts as present. A skipped entry
    // keeps its default values and its other attributes are not checked.
    if (!assetPath) {
      list.files.push_back(std::move(file));  // ignored by the patcher; kept for document order
      continue;
    }
    file.AssetPath = assetPath.value();
    const pugi::xml_attribute name = node.attribute("Name");
    const pugi::xml_attribute checksum = node.attribute("CheckSum");
    const pugi::xml_attribute names = node.attribute("AssetNames");
    const std::optional<std::int64_t> size = Number<std::int64_t>(node.attribute("Size").value());
    const std::optional<std::int32_t> option = Number<std::int32_t>(node.attribute("Option").value());
    // A Size of 0 is allowed, a negative one is not. Name, CheckSum and AssetNames need only be
    // there at this point.
    if (!name || !checksum || !names || !size || *size < 0 || !option) {
      return bad("File \"" + std::string(name.value()) + "\" lacks Name, Size, CheckSum, Option or AssetNames");
    }
    file.Name = name.value();
    // The name later becomes a path in the bundle folder through FilePath, so it is checked before
    // an entry can leave this function.
    if (!IsPlainBundleFileName(file.Name)) {
      failure = Failure::UnsafeName;
      why = "File name \"" + file.Name + "\" is not a plain file name";
      return std::nullopt;
    }
    // Compares against the room left instead of adding first, because signed overflow is
    // undefined. With total at the maximum less 10, a size of 11 is refused and 10 still fits.
    // Later sums over these entries rely on this bound.
    if (*size > std::numeric_limits<std::int64_t>::max() - total) return bad("the listed sizes overflow");
    total += *size;
    file.Size = *size;
    file.CheckSum = checksum.value();
    file.Option = *option;
    file.AssetNames = names.value();
    list.files.push_back(std::move(file));
  }
  return list;
}

AssetbundleMgr::AssetbundleMgr() : patch_url(kContentAddress) {}

void AssetbundleMgr::Awake() {
  instance_ = this;
  curr_resource_ver = prefs::PlayerPrefs::GetInt(kResourceVersionKey, 0);
}

std::filesystem::path AssetbundleMgr::_GetDownloadPath() { return engine::Application::persistentDataPath(); }

// Relies on a plain name: operator/ drops the folder on its left when the right side is an
// absolute path.
std::filesystem::path AssetbundleMgr::FilePath(const std::string& name) { return _GetDownloadPath() / name; }

// Clears what belongs to one run. The settings made by callers stay: load_only, patch_url and the
// cancel action. The version goes back to the stored one, since an unfinished run may have left
// the list's number in curr_resource_ver.
void AssetbundleMgr::ResetRun() {
  list_download_file_info.clear();
  list_exist_file_info.clear();
  dic_exist_file_info.clear();
  success_dowonload_index = 0;
  curr_resource_ver = 0;
  re_download = false;
  need_free_space = 0;
  MaxCnt = 0;
  awaiting_go_ = false;
  pass_failed_ = false;
  if (prefs::PlayerPrefs::HasKey(kResourceVersionKey)) curr_resource_ver = prefs::PlayerPrefs::GetInt(kResourceVersionKey);
}

// Only prepares the run; the first request is made by the next Update. The routines are stopped
// before the lists are cleared because _DownloadResources walks list_download_file_info by index
// across frames.
void AssetbundleMgr::StartLoadAsset(std::function<void()> done) {
  // A run under way is dropped: its routines stop and its transfer is cancelled.
  StopAllCoroutines();
  client_.CancelAll();
  ResetRun();
  funcDoneLoadAsset = std::move(done);
  ePatchState = PATCH_STATE::DL_PATCHTABLE_START;
  ePatchErrorCode = PATCH_ERROR_CODE::NONE;
  _strErro.clear();
  startTime = engine::Engine::Current().clock().UtcNow();

  // Nothing loaded from the old bundles may outlive them.
  if (frame_.DestroyUi) frame_.DestroyUi();
  if (Util::GameResourceManager::Exists()) Util::GameResourceManager::Instance().ClearPool();
  if (DataPoolMgr::Exists()) DataPoolMgr::Instance().ClearData();
  ResourceMgr::Instance().UnloadAllAssetBundle();
  if (GameManager::SoundManager::Exists()) GameManager::SoundManager::Instance().ClearSoundData();
}

void AssetbundleMgr::StartDownload() {
  // The go answers a size report, or resumes a pass that stopped at a file.
  const bool waiting = awaiting_go_ && ePatchState == PATCH_STATE::DL_PATCHTABLE_PROGRESS;
  // Only a failed file pass can be resumed. After a failure of the list or of the disk space
  // check, a new StartLoadAsset is needed.
  const bool resuming = CanResumeDownload();
  if (!waiting && !resuming) {
    std::clog << "patcher: no download to start in state " << static_cast<int>(ePatchState) << '\n';
    return;
  }
  awaiting_go_ = false;
  pass_failed_ = false;
  // Both cases go on through the disk space check. A resumed pass does not fetch the list again
  // and starts at success_dowonload_index.
  ePatchState = PATCH_STATE::DL_PATCHTABLE_END;
}

// A state that starts a coroutine is replaced before StartCoroutine is called. Otherwise the next
// frame would start it again, or a state set by the coroutine could be overwritten here.
void AssetbundleMgr::Update() {
  switch (ePatchState) {
    case PATCH_STATE::DL_PATCHTABLE_START:
      ePatchState = PATCH_STATE::DL_PATCHTABLE_PROGRESS;
      if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        StartCoroutine(_DownloadPatchTable());
      } else {
        // Being offline does not go through Fail: ePatchErrorCode stays NONE, and the state stays
        // in progress until closing the box runs CloseBundle.
        ShowErrorPopup(Text(kBundleError));
      }
      break;
    case PATCH_STATE::DL_PATCHTABLE_END:
      ePatchState = PATCH_STATE::CHECK_DISKSPACE;
      break;
    case PATCH_STATE::CHECK_DISKSPACE:
      if (_CheckDiskFreeSpace()) {
        ePatchState = PATCH_STATE::DL_RESOURCE_START;
      } else {
        Fail(PATCH_ERROR_CODE::ERROR_NOT_ENOUGH_FREE_DISK_SPACE,
             PatchErrorName(PATCH_ERROR_CODE::ERROR_NOT_ENOUGH_FREE_DISK_SPACE));
      }
      break;
    case PATCH_STATE::DL_RESOURCE_START:
      ePatchState = PATCH_STATE::DL_RESOURCE_PROGRESS;
      StartCoroutine(_DownloadResources());
      break;
    case PATCH_STATE::DL_RESOURCE_END:
      ePatchState = PATCH_STATE::CREATE_ASSETBUNDLE_PROGRESS;
      StartCoroutine(_LoadCachedBundle());
      break;
    case PATCH_STATE::FINISH:
      // NONE ends the ticking. The texts are read before _Finish is started, so the done callback
      // finds them read.
      ePatchState = PATCH_STATE::NONE;
      StrDataManager::Instance().ReadFileCSV();
      StartCoroutine(_Finish());
      break;
    case PATCH_STATE::ERROR:
      // The detail may name a file of the downloaded list: it must not open tags of its own.
      ShowErrorPopup("<size=27>" + Text(kBundleError) + "</size>\n<size=17>[" + Util::EscapeRichText(_strErro) +
                     "]</size>");
      // Leaving ERROR keeps the box from opening again each frame. NONE is also what
      // CanResumeDownload asks for after a failed file.
      ePatchState = PATCH_STATE::NONE;
      break;
    default:
      break;
  }
}

// The url is taken by value because the coroutine outlives the call expression. The response is
// written through a reference, so the caller must keep its variable alive until the await returns,
// as both callers do with a local of their own frame.
engine::Routine AssetbundleMgr::_Fetch(std::string url, http::Response& out, std::function<void(float)> onFrame) {
  const engine::Completion<http::Response> answer;
  // Shared with the transfer, which may outlive a stopped routine.
  const auto per = std::make_shared<float>(0.0f);
  client_.Get(
      std::move(url), [answer](http::Response response) { answer.Complete(std::move(response)); },
      [per](std::uint64_t received, std::uint64_t total) {
        // A total of 0 gives no ratio, so the progress keeps its last value. 512 of 2048 bytes
        // gives 0.25, and the cap holds it at 1 if more arrives than announced.
        if (total > 0) *per = std::min(1.0f, static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
      });
  for (;;) {
    // Polled before the test, so an answer that has arrived ends the loop in this frame, without a
    // last progress report.
    client_.Poll();
    if (answer.done()) break;
    if (onFrame) onFrame(*per);
    co_await engine::NextFrame{};
  }
  out = answer.value();
}

engine::Routine AssetbundleMgr::_DownloadPatchTable() {
  ePatchErrorCode = PATCH_ERROR_CODE::SUCCESS;
  http::Response response;
  co_await _Fetch(Join(patch_url, kPatchListName), response, nullptr);
  if (!response.Ok()) {
    // The full error text goes to the log only; the player gets the short kind from
    // TransferFailure.
    std::clog << "patcher: " << kPatchListName << ": " << response.error << '\n';
    Fail(PATCH_ERROR_CODE::ERROR_WWW_GET_PATCHTABLE, TransferFailure(response));
    co_await engine::NextFrame{};
    co_return;
  }
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};

  PatchList::Failure failure{};
  std::string why;
  const std::optional<PatchList> list = PatchList::Parse(response.body, failure, why);
  if (!list) {
    const char* name = PatchErrorName(PATCH_ERROR_CODE::ERROR_XML_NOT_FOUND_PATCHTABLE_KEYWORD);
    // For NoKeyword the code's name already says what is wrong; the other failures add their
    // reason after it.
    Fail(PATCH_ERROR_CODE::ERROR_XML_NOT_FOUND_PATCHTABLE_KEYWORD,
         failure == PatchList::Failure::NoKeyword ? std::string(name) : std::string(name) + ": " + why);
    co_return;
  }
  _CalcDownloadList(*list);
  if (ePatchErrorCode != PATCH_ERROR_CODE::SUCCESS) co_return;
  if (load_only) {
    // Loading only cannot honour a list that demands every file again.
    if (re_download) {
      Fail(PATCH_ERROR_CODE::INFO_IS_DOWNLOAD_PATCH_FILE, PatchErrorName(PATCH_ERROR_CODE::INFO_IS_DOWNLOAD_PATCH_FILE));
      co_return;
    }
    // Goes straight to opening the bundles, past the go, the space check and the download.
    // _CalcDownloadList has taken every kept file as present in this mode.
    ePatchState = PATCH_STATE::DL_RESOURCE_END;
    co_return;
  }
  const std::int64_t total = std::accumulate(list_download_file_info.begin(), list_download_file_info.end(), std::int64_t{0},
                                             [](std::int64_t sum, const DownloadFileInfo& e) { return sum + e.size; });
  // Two missing files of 100 and 250 bytes are reported as 2 files and 350 bytes. With nothing to
  // fetch there is nothing to ask, and the run goes on by itself.
  if (total >= 1) {
    // Set before the event, so a subscriber may call StartDownload from inside its handler.
    awaiting_go_ = true;
    Event_OnDownState(0, static_cast<std::int32_t>(list_download_file_info.size()), total, 0.0f);
  } else {
    ePatchState = PATCH_STATE::DL_PATCHTABLE_END;
  }
}

void AssetbundleMgr::_CalcDownloadList(const PatchList& list) {
  // Held in memory only; _DownloadResources stores it once its files are in place.
  curr_resource_ver = list.ResVersion;
  re_download = list.ReplaceForce;
  list_download_file_info.clear();
  ResourceMgr& registry = ResourceMgr::Instance();
  const engine::SystemLanguage language = CurrentLanguage();
  for (const PatchList::File& file : list.files) {
    const engine::SystemLanguage own = ResourceMgr::CheckAssetbundleLanguage(file.Name);
    // Unknown marks a bundle tied to no language, which is kept for every player.
    if (own != engine::SystemLanguage::Unknown && own != language) continue;
    if (!file.AssetPath) continue;
    list_download_file_info.push_back({file.Name, file.Size, file.CheckSum, *file.AssetPath, file.Option});
    // Registered for each kept entry, whether its file is present or still to be fetched.
    registry.InsertAssetbundleAssetNames(file.Name, file.AssetNames);
  }
  // A forced replacement compares nothing: every kept entry stays on the download list and none
  // counts as present.
  if (re_download) return;

  // The index moves on only past a missing file, since erasing shifts the next entry into its
  // place. With A present, B missing and C present, A is erased at 0, B stays and moves the index
  // to 1, C is erased there, and B is left.
  for (std::size_t i = 0; i < list_download_file_info.size();) {
    const DownloadFileInfo& e = list_download_file_info[i];
    const std::filesystem::path path = FilePath(e.name);
    // In load-only mode the disk is not looked at. Otherwise the digest is worked out only for a
    // file that exists.
    const bool present = load_only || (std::filesystem::exists(path) &&
                                       SameChecksum(StreamKeyGenerateHelper::GenerateKeyMD5(path), e.checksum));
    if (!present) {
      ++i;
      continue;
    }
    // Copies what is needed out of e, which refers into the vector and is no longer valid after
    // the erase.
    ExistFileInfo found{e.name, e.option};
    list_exist_file_info.push_back(found);
    dic_exist_file_info[e.option].push_back(std::move(found));
    list_download_file_info.erase(list_download_file_info.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Checked on Android only, and only when there is something to fetch; other cases pass. Free space
// equal to the need is enough.
bool AssetbundleMgr::_CheckDiskFreeSpace() {
  if (engine::Application::platform() != engine::RuntimePlatform::Android || list_download_file_info.empty()) return true;
  need_free_space = std::accumulate(list_download_file_info.begin(), list_download_file_info.end(), std::int64_t{0},
                                    [](std::int64_t sum, const DownloadFileInfo& e) { return sum + e.size; });
  const device::FolderSpace space = device::Services::Get<device::AndroidRuntime>().StatFs(_GetDownloadPath().string());
  // Widened before multiplying: 4096-byte blocks times 1,000,000 free blocks is 4,096,000,000,
  // more than a signed 32-bit value holds.
  const std::int64_t free = static_cast<std::int64_t>(space.block_size) * static_cast<std::int64_t>(space.available_blocks);
  return free >= need_free_space;
}

// Fetches, writes and checks one file at a time and stops at the first failure. If index 2 of five
// fails, files 0 and 1 stay done and the resumed pass starts with index 2 again.
engine::Routine AssetbundleMgr::_DownloadResources() {
  ePatchErrorCode = PATCH_ERROR_CODE::SUCCESS;
  MaxCnt = static_cast<std::int32_t>(list_download_file_info.size());
  // Keeps the failed index and marks the pass as resumable before reporting the error. A failure
  // in this loop must use it instead of Fail alone, or StartDownload would refuse to go on.
  const auto failAt = [this](std::size_t index, PATCH_ERROR_CODE code, std::string detail) {
    success_dowonload_index = static_cast<std::int32_t>(index);
    pass_failed_ = true;
    Fail(code, std::move(detail));
  };
  for (std::size_t i = static_cast<std::size_t>(std::max(0, success_dowonload_index)); i < list_download_file_info.size(); ++i) {
    // A copy, because the loop body is suspended several times and must not depend on a reference
    // into the list.
    const DownloadFileInfo e = list_download_file_info[i];
    const auto position = static_cast<std::int32_t>(i + 1);
    Event_OnDownState(1, position, e.size, 0.0f);
    http::Response response;
    co_await _Fetch(Join(patch_url, http::Escape(e.name)), response,
                    [this, position](float per) { Event_OnDownState(2, position, 0, per); });
    if (!response.Ok()) {
      std::clog << "patcher: " << e.name << ": " << response.error << '\n';
      failAt(i, PATCH_ERROR_CODE::ERROR_WWW_GET_DOWNLOAD, TransferFailure(response));
      co_return;
    }
    // Sent when the bytes have arrived; the file is written and checked after it and may still
    // fail.
    Event_OnDownState(3, position, e.size, 0.0f);
    co_await engine::NextFrame{};

    const std::filesystem::path path = FilePath(e.name);
    std::error_code ec;
    // The error code is not read: if the folder is missing, opening the stream fails and the test
    // after close reports it.
    std::filesystem::create_directories(_GetDownloadPath(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(response.body.data()), static_cast<std::streamsize>(response.body.size()));
    // Closed before the test because closing flushes the buffer; a write that fails only then
    // still shows in the stream state. It also puts the data in the file before it is read back.
    out.close();
    if (!out) {
      failAt(i, PATCH_ERROR_CODE::ERROR_UNKNOWN, "cannot write " + e.name);
      co_return;
    }
    co_await engine::NextFrame{};
    co_await engine::WaitSeconds{kVerifyDelaySeconds};

    // The size is compared first, so a file of the wrong length is refused without hashing it.
    if (StreamHelper::GetFileSizeByte(path) != e.size ||
        !SameChecksum(StreamKeyGenerateHelper::GenerateKeyMD5(path), e.checksum)) {
      failAt(i, PATCH_ERROR_CODE::ERROR_CHECKSUM_ERROR, PatchErrorName(PATCH_ERROR_CODE::ERROR_CHECKSUM_ERROR));
      co_return;
    }
    // Group 0 is opened at once. Files of other groups are only noted, for
    // LoadAssetBundleOptionGroup to open on demand.
    if (e.option == 0) {
      const engine::AssetBundle::LoadResult opened = engine::AssetBundle::LoadFromFile(path.string());
      if (!opened) {
        std::clog << "patcher: " << e.name << ": " << opened.error << '\n';
        failAt(i, PATCH_ERROR_CODE::ERROR_FAILED_CREATE_ASSET, PatchErrorName(PATCH_ERROR_CODE::ERROR_FAILED_CREATE_ASSET));
        co_return;
      }
      ResourceMgr::Instance().InsertAssetBundle(e.name, opened.bundle, e.option);
    } else {
      dic_exist_file_info[e.option].push_back({e.name, e.option});
    }
  }
  ePatchState = PATCH_STATE::DL_RESOURCE_END;
  // Reached only when every file has passed, so a failed pass leaves the old version stored. It
  // also runs when there was nothing to fetch, but not in load-only mode.
  prefs::PlayerPrefs::SetInt(kResourceVersionKey, curr_resource_ver);
}

// Opens the group 0 files that were found on the device; those just downloaded are already
// registered by _DownloadResources. One file that cannot be opened ends the run.
engine::Routine AssetbundleMgr::_LoadCachedBundle() {
  ResourceMgr& registry = ResourceMgr::Instance();
  // Walks a copy, so the loop does not depend on the member staying unchanged across the frames it
  // waits.
  for (const ExistFileInfo& entry : std::vector<ExistFileInfo>(list_exist_file_info)) {
    if (entry.option != 0 || registry.isExistAssetBundle(entry.name)) continue;
    const engine::AssetBundle::LoadResult opened = engine::AssetBundle::LoadFromFile(FilePath(entry.name).string());
    if (!opened) {
      std::clog << "patcher: " << entry.name << ": " << opened.error << '\n';
      Fail(PATCH_ERROR_CODE::ERROR_FAILED_CREATE_ASSET, PatchErrorName(PATCH_ERROR_CODE::ERROR_FAILED_CREATE_ASSET));
      co_return;
    }
    registry.InsertAssetBundle(entry.name, opened.bundle, 0);
    // One bundle a frame, so the frame loop keeps running.
    co_await engine::NextFrame{};
  }
  co_await engine::NextFrame{};
  ePatchState = PATCH_STATE::FINISH;
}

engine::Routine AssetbundleMgr::_Finish() {
  co_await engine::NextFrame{};
  if (funcDoneLoadAsset) funcDoneLoadAsset();
}

// Needs a run to have filled dic_exist_file_info; an option without files there does nothing. The
// whole group is opened within this call, not spread over frames.
void AssetbundleMgr::LoadAssetBundleOptionGroup(std::int32_t option) {
  const auto group = dic_exist_file_info.find(option);
  if (group == dic_exist_file_info.end()) return;
  ResourceMgr& registry = ResourceMgr::Instance();
  for (const ExistFileInfo& entry : group->second) {
    if (registry.isExistAssetBundle(entry.name)) continue;  // still open from an earlier load
    const engine::AssetBundle::LoadResult opened = engine::AssetBundle::LoadFromFile(FilePath(entry.name).string());
    if (!opened) {
      // Its assets stay unavailable rather than half there.
      std::clog << "patcher: option group " << option << ": " << entry.name << ": " << opened.error << '\n';
      // The rest of the group is still opened. The failed bundle is not registered, so the next
      // call tries it again.
      continue;
    }
    registry.InsertAssetBundle(entry.name, opened.bundle, entry.option);
  }
}

// The group's entries in dic_exist_file_info are kept, so it can be loaded again without a new
// run.
void AssetbundleMgr::UnloadAssetBundleOptionGroup(std::int32_t option) {
  ResourceMgr::Instance().UnloadAssetBundleOptionGroup(option);
}

void AssetbundleMgr::CloseBundle() {
  // Set before the cancel action, which may start or resume a run; setting it afterwards would
  // wipe out the new state.
  ePatchState = PATCH_STATE::NONE;
  if (funcPopupCancel) funcPopupCancel();
}

// Does not stop the calling coroutine, which has to return by itself. The box opens when Update
// next sees ERROR.
void AssetbundleMgr::Fail(PATCH_ERROR_CODE code, std::string detail) {
  ePatchErrorCode = code;
  _strErro = std::move(detail);
  ePatchState = PATCH_STATE::ERROR;
  std::clog << "patcher: " << PatchErrorName(code) << ": " << _strErro << '\n';
}

void AssetbundleMgr::ShowErrorPopup(const std::string& message) {
  if (!frame_.ShowSingleWarringPop) return;
  // The box can stay open longer than this component lives, so its action holds a handle and tests
  // it instead of keeping a bare this.
  const engine::Handle<AssetbundleMgr> self(this);
  frame_.ShowSingleWarringPop(Text(kCommonTitle), message, [self] {
    if (self) self->CloseBundle();
  });
}

}  // namespace zarvo::vrell::Data
