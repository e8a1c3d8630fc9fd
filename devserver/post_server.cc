/*
 * Serves POSTs on the paths of one server role, keeps each post it receives and answers with the
 * script set for its path.
 */
#include "devserver/post_server.h"

#include <set>

#include "src/net/uri_attribute.h"

namespace devserver {

PostServer::PostServer(Shared::eServer role) {
  std::set<std::string> paths;  // two requests may share a path
  for (const Shared::RequestPath& row : Shared::kRequestPaths) {
    if (row.attribute.server == role) paths.emplace(row.attribute.uri);
  }
  for (const std::string& path : paths) {
    // The path is captured by value because the set is gone once the constructor returns.
    server_.Route("POST", "/" + path, [this, path](const HttpRequest& request) { return Answer(request, path); });
  }
}

void PostServer::Script(const std::string& path, PostScript script) {
  const std::lock_guard lock(mutex_);
  scripts_[path] = std::move(script);
}

std::vector<ReceivedPost> PostServer::Posts() const {
  const std::lock_guard lock(mutex_);
  return posts_;
}

// A post is recorded even when its path has no script. The script is copied under the lock but
// runs without it, so it may itself call Script or Posts.
HttpReply PostServer::Answer(const HttpRequest& request, const std::string& path) {
  ReceivedPost post{path, std::string(request.Header("Content-Type")), {request.body.begin(), request.body.end()}};
  PostScript script;
  {
    const std::lock_guard lock(mutex_);
    posts_.push_back(post);
    if (const auto it = scripts_.find(path); it != scripts_.end()) script = it->second;
  }
  if (!script) return {404, "text/plain", "no script for " + path};
  PostAnswer answer = script(post);
  return {answer.status, "application/octet-stream", std::move(answer.body)};
}

}  // namespace devserver
