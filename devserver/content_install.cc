#include "devserver/content_install.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace devserver {

namespace fs = std::filesystem;

fs::path PackedContentFolder() { return VRELL_PACKED_CONTENT_DIR; }

void InstallContent(const fs::path& contentFolder) {
  const fs::path packed = PackedContentFolder();
  std::error_code ec;
  if (!fs::is_regular_file(packed / "asset_list.xml", ec)) {
    throw std::runtime_error("no packed content in " + packed.string() + "; build the vrell_content target");
  }
  // Every failure below throws std::filesystem::filesystem_error, a runtime_error.
  const fs::path target = contentFolder / kBundleFolder;
  // A link in place of the folder is removed, not followed.
  fs::remove_all(target);
  fs::create_directories(target);
  for (const fs::directory_entry& entry : fs::directory_iterator(packed)) {
    // Only the packed folder's own finished files: no link out of it, no list
    // still being written.
    if (entry.is_symlink() || !entry.is_regular_file() || entry.path().extension() == ".part") continue;
    fs::copy_file(entry.path(), target / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
}

}  // namespace devserver
