// Feeds arbitrary bytes to the bundle-list reader: it must refuse them with a
// reason or give a list whose every kept file has a plain name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "src/data/assetbundle_mgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zarvo::vrell::Data::PatchList;
  PatchList::Failure failure{};
  std::string why;
  const auto list = PatchList::Parse(std::span(data, size), failure, why);
  if (!list) {
    if (why.empty()) std::abort();
    return 0;
  }
  for (const PatchList::File& file : list->files) {
    if (file.AssetPath && (!zarvo::vrell::Data::IsPlainBundleFileName(file.Name) || file.Size < 0)) std::abort();
  }
  return 0;
}
