#pragma once

#include <filesystem>

namespace devserver {

// The folder under the content server's root that holds the bundle list
// "asset_list.xml" and the bundle files it names.
inline constexpr const char* kBundleFolder = "bundles";

// The content set as the build packed it.
std::filesystem::path PackedContentFolder();

// Puts the packed content set into `contentFolder`/bundles, replacing what
// was there, so the content server serves the bundles the connect info
// names. Throws std::runtime_error when the packed set is missing or cannot
// be copied.
void InstallContent(const std::filesystem::path& contentFolder);

}  // namespace devserver
