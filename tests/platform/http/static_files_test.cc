/*
 * Checks that files are handed out from one folder and nothing outside it, first through Resolve
 * alone and then over HTTP with a real server and client. Each test gets a fresh temporary tree
 * with a served folder, a neighbour folder, and links that lead inside and outside.
 */
#include "devserver/net/static_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <thread>

#include "devserver/net/http_server.h"
#include "platform/http/client.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void Write(const fs::path& path, std::string_view text) {
  // Binary mode writes the bytes unchanged, and the temporary stream is closed at the end of the
  // statement, so the file is complete when Write returns.
  std::ofstream(path, std::ios::binary) << text;
}

// content/ is served; outside/ lies next to it and must stay out of reach.
class StaticFilesTest : public ::testing::Test {
 protected:
  StaticFilesTest()
      : base_(fs::temp_directory_path() /
              ("static_files_" + std::to_string(std::random_device()()))) {
    fs::create_directories(root() / "sub");
    fs::create_directories(base_ / "outside");
    Write(root() / "asset_list.xml", "<List/>");
    // The length 9 is needed because the text starts with a zero byte, where a plain literal would
    // end: 3 low bytes and 6 letters.
    Write(root() / "sub" / "ui_bundle(1).unity3d", std::string("\0\1\2bundle", 9));
    Write(base_ / "outside" / "secret.txt", "secret");
    // Relative link targets are read from the folder of the link, so both ../outside links lead
    // from content/ to its neighbour.
    fs::create_symlink("../outside/secret.txt", root() / "link_out");
    fs::create_directory_symlink("../outside", root() / "dir_out");
    fs::create_symlink("sub/ui_bundle(1).unity3d", root() / "link_in");
  }
  ~StaticFilesTest() override { fs::remove_all(base_); }

  fs::path root() const { return base_ / "content"; }

  const fs::path base_;
};

TEST_F(StaticFilesTest, ResolvesFilesInsideTheFolderOnly) {
  const devserver::StaticFiles files(root());
  // Resolve gives a path with the links followed, so the expected ones go through canonical too;
  // the temporary folder may itself lie behind a link.
  const fs::path bundle = fs::canonical(root() / "sub" / "ui_bundle(1).unity3d");
  struct Case {
    std::string_view path;
    std::optional<fs::path> file;
  };
  // Escapes are decoded before the path is judged: %2F works as a separator and %2e%2e is refused
  // like plain dots. Dot segments are refused even where they would stay inside, as in
  // sub/../asset_list.xml. Folders, doubled slashes, backslashes, zero bytes and broken escapes
  // give nothing either.
  for (const Case& c : {
           Case{"asset_list.xml", fs::canonical(root() / "asset_list.xml")},
           Case{"sub/ui_bundle%281%29.unity3d", bundle},
           Case{"sub%2Fui_bundle(1).unity3d", bundle},
           Case{"link_in", bundle},
           Case{"../outside/secret.txt", std::nullopt},
           Case{"%2e%2e/outside/secret.txt", std::nullopt},
           Case{"..%2Foutside%2Fsecret.txt", std::nullopt},
           Case{"sub/../asset_list.xml", std::nullopt},
           Case{"./asset_list.xml", std::nullopt},
           Case{"/etc/passwd", std::nullopt},
           Case{"%2Fetc%2Fpasswd", std::nullopt},
           Case{"sub//ui_bundle(1).unity3d", std::nullopt},
           Case{"sub\\ui_bundle(1).unity3d", std::nullopt},
           Case{"link_out", std::nullopt},
           Case{"dir_out/secret.txt", std::nullopt},
           Case{"sub", std::nullopt},
           Case{"missing.xml", std::nullopt},
           Case{"asset_list.xml%00.png", std::nullopt},
           Case{"asset_list.xm%6", std::nullopt},
           Case{"asset_list%zz", std::nullopt},
           Case{"", std::nullopt},
       }) {
    EXPECT_EQ(files.Resolve(c.path), c.file) << c.path;
  }
  EXPECT_EQ(devserver::StaticFiles(base_ / "missing").Resolve("asset_list.xml"), std::nullopt);
}

TEST_F(StaticFilesTest, ServerSendsFilesAndRefusesEscapes) {
  devserver::HttpServer server;
  server.ServeFiles("/content", root());
  server.Start();
  http::Client client;
  auto get = [&](std::string_view path) {
    std::optional<http::Response> result;
    client.Get(server.url() + std::string(path), [&](http::Response r) { result = std::move(r); });
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!result && std::chrono::steady_clock::now() < deadline) {
      client.Poll();
      std::this_thread::sleep_for(1ms);
    }
    return result.value_or(http::Response{});
  };

  const http::Response bundle = get("/content/sub/" + http::Escape("ui_bundle(1).unity3d"));
  EXPECT_EQ(bundle.status, http::Status::Success);
  EXPECT_EQ(bundle.Text(), std::string("\0\1\2bundle", 9));
  for (std::string_view escape : {"/content/%2e%2e/outside/secret.txt", "/content/link_out",
                                  "/content/dir_out/secret.txt", "/content/%2Fetc%2Fpasswd"}) {
    const http::Response refused = get(escape);
    // The refusal is a 404, and its body must not carry text from the file outside.
    EXPECT_EQ(refused.code, 404) << escape;
    EXPECT_EQ(refused.Text().find("secret"), std::string::npos) << escape;
  }
}

}  // namespace
