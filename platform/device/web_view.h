#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/bounded_record.h"
#include "platform/device/watched_objects.h"
#include "platform/engine/event.h"

namespace device {

enum class LoadProgressType { Started, Updated, Finished };

struct LoadProgress {
  LoadProgressType type = LoadProgressType::Started;
  float progress = 0.0f;  // 0 to 1
};

enum class FocusedInputFieldType { None, Text };

// Offsets of the view's frame from the edges of the area it is placed in, in pixels.
struct FrameMargins {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  bool operator==(const FrameMargins&) const = default;
};

enum class PointerPhase { Down, Move, Up };

// A finger on the view: where it is, in pixels from the top left corner of the view's frame.
struct PagePointer {
  PointerPhase phase = PointerPhase::Down;
  float x = 0.0f;
  float y = 0.0f;
  bool operator==(const PagePointer&) const = default;
};

// An embedded browser view. Calls, completions and events all happen on the main thread.
class WebView {
 public:
  virtual ~WebView() = default;

  // The address loaded when the view finishes initialising; a view that has initialised keeps
  // its page, so a later initial address changes nothing.
  virtual void SetInitialUrl(std::string url) = 0;
  virtual void LoadUrl(std::string url) = 0;
  virtual std::string Url() const = 0;
  virtual void Reload() = 0;

  virtual bool IsInitialized() const = 0;
  // Runs `done` once the view has initialised, at once when it already has.
  virtual void WhenInitialized(std::function<void()> done) = 0;
  // Runs `done` when the next page load finishes; a load that already finished does not count.
  virtual void WhenNextLoadFinished(std::function<void()> done) = 0;

  virtual void RunScript(std::string script) = 0;
  // `done` gets the script's result text once the page has returned from it.
  virtual void RunScript(std::string script, std::function<void(const std::string&)> done) = 0;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetRenderingEnabled(bool enabled) = 0;
  virtual void SetResolution(float pixels_per_unit) = 0;
  virtual void SetNative2DMode(bool enabled) = 0;
  virtual void SetFrameMargins(FrameMargins margins) = 0;
  // The page's text size in percent of its own.
  virtual void SetTextZoom(int percent) = 0;

  // Whether the system's own keyboard opens for the page's fields, and whether the view takes
  // key input at all.
  virtual void SetNativeOnScreenKeyboardEnabled(bool enabled) = 0;
  virtual void SetKeyboardEnabled(bool enabled) = 0;
  // A named key ("Enter", "Clear") or a single character, to the focused field.
  virtual void SendKey(std::string key) = 0;
  virtual void SetFocused(bool focused) = 0;
  // A touch on the page, which the view takes as a phone's does: the game never sees it.
  virtual void SendPointer(PagePointer pointer) = 0;

  // Text the page posted to the app.
  engine::Event<const std::string&> MessageEmitted;
  engine::Event<const LoadProgress&> LoadProgressChanged;
  engine::Event<FocusedInputFieldType> FocusedInputFieldChanged;
};

class WebViewFactory {
 public:
  virtual ~WebViewFactory() = default;
  // The caller owns the view; shared only so the platform can watch the views it made.
  virtual std::shared_ptr<WebView> Create() = 0;
};

// A view with no browser behind it: it records what it was asked and does what a page would
// only when a test, a script or the local server says so. A listener may drop the last owner of
// the view while it raises an event (a page asking to close itself); the view then lives until
// the raise is over.
class HeadlessWebView final : public WebView, public std::enable_shared_from_this<HeadlessWebView> {
 public:
  // What game code set, for tests to read.
  struct Settings {
    bool visible = false;
    bool rendering_enabled = true;
    float resolution = 1.0f;
    bool native_2d_mode = false;
    FrameMargins margins;
    int text_zoom = 100;
    bool native_on_screen_keyboard = true;
    bool keyboard_enabled = true;
    bool focused = false;
    int reloads = 0;
  };

  void SetInitialUrl(std::string url) override { initial_url_ = std::move(url); }
  void LoadUrl(std::string url) override;
  std::string Url() const override { return url_; }
  void Reload() override { ++settings_.reloads; }
  bool IsInitialized() const override { return initialized_; }
  void WhenInitialized(std::function<void()> done) override;
  void WhenNextLoadFinished(std::function<void()> done) override;
  void RunScript(std::string script) override;
  void RunScript(std::string script, std::function<void(const std::string&)> done) override;
  void Show() override { settings_.visible = true; }
  void Hide() override { settings_.visible = false; }
  bool IsVisible() const override { return settings_.visible; }
  void SetRenderingEnabled(bool enabled) override { settings_.rendering_enabled = enabled; }
  void SetResolution(float pixels_per_unit) override { settings_.resolution = pixels_per_unit; }
  void SetNative2DMode(bool enabled) override { settings_.native_2d_mode = enabled; }
  void SetFrameMargins(FrameMargins margins) override { settings_.margins = margins; }
  void SetTextZoom(int percent) override { settings_.text_zoom = percent; }
  void SetNativeOnScreenKeyboardEnabled(bool enabled) override { settings_.native_on_screen_keyboard = enabled; }
  void SetKeyboardEnabled(bool enabled) override { settings_.keyboard_enabled = enabled; }
  void SendKey(std::string key) override { keys_.push_back(std::move(key)); }
  void SetFocused(bool focused) override { settings_.focused = focused; }
  void SendPointer(PagePointer pointer) override { pointers_.push_back(pointer); }

  // The view is ready and starts on its initial address; waiters run.
  void FinishInitializing();
  // The page reports load progress; a Finished report runs the next-load waiters.
  void ReportLoadProgress(LoadProgressType type, float progress);
  void PostPageMessage(const std::string& message);
  void FocusInputField(FocusedInputFieldType type);
  // What the page returns for `script`; scripts without an answer return "".
  void SetScriptResult(std::string script, std::string result);
  // The page returns from every script waiting for a result, oldest first; scripts started by
  // those completions wait for the next call. Returns how many completed.
  int CompleteScripts();

  // Whether game code waits for the next page load to finish.
  bool AwaitsLoad() const { return !load_waiters_.empty(); }

  const Settings& settings() const { return settings_; }
  const std::string& initial_url() const { return initial_url_; }
  // The addresses the view went to, the scripts run (with or without a result) and the keys
  // sent, each in order and each only the newest `RecordLimit` of them.
  const std::vector<std::string>& loaded_urls() const { return loaded_urls_.entries(); }
  const std::vector<std::string>& scripts() const { return scripts_.entries(); }
  const std::vector<std::string>& keys() const { return keys_.entries(); }
  // The touches the page took, in order, only the newest `RecordLimit` of them.
  const std::vector<PagePointer>& pointers() const { return pointers_.entries(); }
  // How many scripts ran in all, the forgotten ones included.
  std::uint64_t script_count() const { return scripts_.total(); }
  void SetRecordLimit(std::size_t limit) {
    loaded_urls_.set_limit(limit);
    scripts_.set_limit(limit);
    keys_.set_limit(limit);
    pointers_.set_limit(limit);
  }

 private:
  struct PendingScript {
    std::string script;
    std::function<void(const std::string&)> done;
  };

  Settings settings_;
  bool initialized_ = false;
  std::string initial_url_;
  std::string url_;
  BoundedRecord<std::string> loaded_urls_;
  BoundedRecord<std::string> scripts_;
  BoundedRecord<std::string> keys_;
  BoundedRecord<PagePointer> pointers_;
  std::map<std::string, std::string> script_results_;
  std::vector<PendingScript> pending_scripts_;
  std::vector<std::function<void()>> initialized_waiters_;
  std::vector<std::function<void()>> load_waiters_;
};

class HeadlessWebViewFactory final : public WebViewFactory {
 public:
  std::shared_ptr<WebView> Create() override { return views_.Make(); }
  // The views made so far that are still alive, oldest first.
  std::vector<std::shared_ptr<HeadlessWebView>> Views() const { return views_.Alive(); }

 private:
  WatchedObjects<HeadlessWebView> views_;
};

}  // namespace device
