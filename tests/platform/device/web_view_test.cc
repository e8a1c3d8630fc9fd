/*
 * Checks a headless web view, and the analytics sink that bounds its records in the same way. The
 * code under test holds the view as a plain WebView, while the test plays the page through view():
 * it completes scripts, finishes initialisation, reports load progress and posts messages.
 * Callbacks therefore run when the test moves the page on, apart from waits whose condition
 * already holds. The factory does not keep a view alive; it lives as long as its owner.
 */
#include "platform/device/web_view.h"

#include "platform/device/analytics_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace device {
namespace {

class HeadlessWebViewTest : public testing::Test {
 protected:
  // Valid only while owner_ holds the view; once that is reset, Views() is empty and front() has
  // nothing to return.
  HeadlessWebView& view() { return *factory_.Views().front(); }

  HeadlessWebViewFactory factory_;
  std::shared_ptr<WebView> owner_ = factory_.Create();
};

TEST_F(HeadlessWebViewTest, ScriptResultArrivesWhenThePageReturns) {
  // The answer is matched to the script's text. "unanswered()" gets none, so its callback receives
  // an empty string and records "[]".
  view().SetScriptResult("callloadingUi( )", "done");
  std::vector<std::string> results;
  owner_->RunScript("callloadingUi( )", [&](const std::string& result) { results.push_back(result); });
  owner_->RunScript("setErrorPup( {\"msg\":\"x\"})");
  owner_->RunScript("unanswered()", [&](const std::string& result) {
    results.push_back("[" + result + "]");
    owner_->RunScript("next()", [&](const std::string&) { results.push_back("next"); });
  });
  EXPECT_TRUE(results.empty()) << "no script returns before the page does";

  // Three scripts were run but two have callbacks, and the return value counts those two.
  EXPECT_EQ(view().CompleteScripts(), 2);
  EXPECT_EQ(results, (std::vector<std::string>{"done", "[]"}));
  EXPECT_EQ(view().CompleteScripts(), 1) << "a script started by a completion waits for the next round";
  EXPECT_EQ(results.back(), "next");
  EXPECT_EQ(view().scripts(),
            (std::vector<std::string>{"callloadingUi( )", "setErrorPup( {\"msg\":\"x\"})", "unanswered()", "next()"}));
}

TEST_F(HeadlessWebViewTest, InitialisingLoadsTheInitialAddressOnce) {
  int ready = 0;
  owner_->SetInitialUrl("https://portal.test/ko/KR");
  owner_->WhenInitialized([&] { ++ready; });
  EXPECT_FALSE(owner_->IsInitialized());
  EXPECT_EQ(ready, 0);

  view().FinishInitializing();
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(owner_->Url(), "https://portal.test/ko/KR");
  // Unlike the first wait, this one needs no further step from the page.
  owner_->WhenInitialized([&] { ++ready; });
  EXPECT_EQ(ready, 2) << "an initialised view answers at once";

  // A second lobby visit sets the address again; the view keeps its page.
  owner_->SetInitialUrl("https://portal.test/en/US");
  // Finishing a second time loads nothing, so the record keeps the first address alone.
  view().FinishInitializing();
  EXPECT_EQ(view().loaded_urls(), std::vector<std::string>{"https://portal.test/ko/KR"});
}

TEST_F(HeadlessWebViewTest, NextLoadWaitsForAFinishedReport) {
  std::vector<LoadProgressType> reports;
  owner_->LoadProgressChanged.Add([&](const LoadProgress& progress) { reports.push_back(progress.type); });
  // Reported before the wait is registered, so it must not satisfy it.
  view().ReportLoadProgress(LoadProgressType::Finished, 1.0f);

  int finished = 0;
  owner_->WhenNextLoadFinished([&] { ++finished; });
  view().ReportLoadProgress(LoadProgressType::Started, 0.0f);
  view().ReportLoadProgress(LoadProgressType::Updated, 0.5f);
  EXPECT_EQ(finished, 0) << "the load finished before the wait does not count";
  view().ReportLoadProgress(LoadProgressType::Finished, 1.0f);
  // The wait is used up by the first finish, so this second one leaves the count at 1. The
  // permanent listener has seen five reports: one before the wait and four after.
  view().ReportLoadProgress(LoadProgressType::Finished, 1.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(reports.size(), 5u);
}

TEST_F(HeadlessWebViewTest, PageMessageMayCloseItsOwnView) {
  std::vector<std::string> messages;
  owner_->MessageEmitted.Add([&](const std::string& message) {
    messages.push_back(message);
    // Drops the test's shared pointer while the view is still raising the event, so the raise must
    // not depend on this owner to keep the view alive.
    if (message == "closeFromWeb") owner_.reset();
  });
  int later_listener = 0;
  owner_->MessageEmitted.Add([&](const std::string&) { ++later_listener; });
  view().PostPageMessage("callAppLogIn://?{}");
  view().PostPageMessage("closeFromWeb");
  EXPECT_EQ(messages, (std::vector<std::string>{"callAppLogIn://?{}", "closeFromWeb"}));
  EXPECT_EQ(later_listener, 2) << "the raise finishes on the closed view";
  EXPECT_TRUE(factory_.Views().empty()) << "the view went with its owner";
}

TEST_F(HeadlessWebViewTest, KeepsOnlyTheNewestEntriesOfWhatItWasAsked) {
  EXPECT_EQ(BoundedRecord<std::string>::kDefaultLimit, 1024u);
  // With a limit of 3 and five rounds numbered 0 to 4, rounds 0 and 1 fall out and 2, 3 and 4
  // remain, in order.
  view().SetRecordLimit(3);
  for (int i = 0; i < 5; ++i) {
    owner_->RunScript("s" + std::to_string(i) + "()");
    owner_->SendKey(std::to_string(i));
    owner_->LoadUrl("https://portal.test/" + std::to_string(i));
  }
  EXPECT_EQ(view().scripts(), (std::vector<std::string>{"s2()", "s3()", "s4()"}));
  EXPECT_EQ(view().keys(), (std::vector<std::string>{"2", "3", "4"}));
  EXPECT_EQ(view().loaded_urls().front(), "https://portal.test/2");
  EXPECT_EQ(view().script_count(), 5u) << "the count goes on past what is kept";
  // The current address is the last one loaded, whatever the record has dropped.
  EXPECT_EQ(owner_->Url(), "https://portal.test/4");
}

TEST(HeadlessAnalyticsSinkTest, KeepsOnlyTheNewestEvents) {
  HeadlessAnalyticsSink sink;
  // The limit applies to each record separately: after three events and three sign-ups, both hold
  // "b" and "c" rather than sharing two places.
  sink.SetRecordLimit(2);
  for (const char* name : {"a", "b", "c"}) {
    sink.LogEvent(name, {{"k", name}});
    sink.LogSignUp(name);
  }
  EXPECT_EQ(sink.events(), (std::vector<HeadlessAnalyticsSink::Entry>{{"b", {{"k", "b"}}}, {"c", {{"k", "c"}}}}));
  EXPECT_EQ(sink.sign_ups(), (std::vector<std::string>{"b", "c"}));
}

}  // namespace
}  // namespace device
