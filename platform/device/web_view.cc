/*
 * Stands in for a browser by storing requests and callbacks until the driving calls play the
 * page's part. Game code queues work through WhenInitialized, WhenNextLoadFinished and RunScript;
 * FinishInitializing, ReportLoadProgress and CompleteScripts release it. Each release empties its
 * queue before running callbacks, so a callback can queue more work.
 */
#include "platform/device/web_view.h"

#include <utility>

namespace device {
namespace {

// Waiters may add new waiters while they run; those wait for the next occasion.
void RunAll(std::vector<std::function<void()>>& waiters) {
  for (auto& waiter : std::exchange(waiters, {})) waiter();
}

}  // namespace

void HeadlessWebView::LoadUrl(std::string url) {
  url_ = url;
  loaded_urls_.push_back(std::move(url));
}

void HeadlessWebView::WhenInitialized(std::function<void()> done) {
  if (!done) return;
  if (initialized_) {
    done();
  } else {
    initialized_waiters_.push_back(std::move(done));
  }
}

void HeadlessWebView::WhenNextLoadFinished(std::function<void()> done) {
  if (done) load_waiters_.push_back(std::move(done));
}

void HeadlessWebView::RunScript(std::string script) { scripts_.push_back(std::move(script)); }

void HeadlessWebView::RunScript(std::string script, std::function<void(const std::string&)> done) {
  scripts_.push_back(script);
  if (done) pending_scripts_.push_back({std::move(script), std::move(done)});
}

void HeadlessWebView::FinishInitializing() {
  if (initialized_) return;
  const auto keep = weak_from_this().lock();
  // Set before the waiters run, so a waiter that calls WhenInitialized again is served at once; a
  // later call here returns early and would not reach it.
  initialized_ = true;
  // Loading first lets the waiters already see the initial address in Url().
  if (!initial_url_.empty()) LoadUrl(initial_url_);
  RunAll(initialized_waiters_);
}

void HeadlessWebView::ReportLoadProgress(LoadProgressType type, float progress) {
  // Holds a shared owner until return, because the event's listeners may drop the last one and
  // load_waiters_ is still read afterwards.
  const auto keep = weak_from_this().lock();
  LoadProgressChanged.Invoke(LoadProgress{type, progress});
  if (type == LoadProgressType::Finished) RunAll(load_waiters_);
}

void HeadlessWebView::PostPageMessage(const std::string& message) {
  const auto keep = weak_from_this().lock();
  MessageEmitted.Invoke(message);
}

void HeadlessWebView::FocusInputField(FocusedInputFieldType type) {
  const auto keep = weak_from_this().lock();
  FocusedInputFieldChanged.Invoke(type);
}

void HeadlessWebView::SetScriptResult(std::string script, std::string result) {
  script_results_[std::move(script)] = std::move(result);
}

int HeadlessWebView::CompleteScripts() {
  const auto keep = weak_from_this().lock();
  const auto due = std::exchange(pending_scripts_, {});
  for (const auto& pending : due) {
    // Answers are looked up at completion, so one set after RunScript still counts.
    const auto answer = script_results_.find(pending.script);
    pending.done(answer == script_results_.end() ? std::string() : answer->second);
  }
  return static_cast<int>(due.size());
}

}  // namespace device
