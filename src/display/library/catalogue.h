#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "display/library/markup.h"
#include "display/library/recently_used.h"

namespace ladle {

/// Knows which symbols lie where under the asset folder. A folder is read when something in it is first asked for.
///
/// A symbol's full name is its folder and its own name: `props/bowl` is props/bowl.svg, or the entry `bowl` of any
/// YAML file in props/.
class Catalogue {
 public:
  explicit Catalogue(std::filesystem::path assets);

  /// With its closing slash.
  static std::string folderOf(const std::string& symbol);

  /// The full name of a symbol that is named inside `folder`: it is looked for there, then in each folder above.
  std::string resolve(const std::string& name, std::string folder, const Where& where);
  bool isTimeline(const std::string& symbol);
  std::shared_ptr<const Markup> timelineText(const std::string& symbol);
  std::filesystem::path drawingFile(const std::string& symbol) const;
  /// The motions that timelines can use by name.
  const Markup& motions();
  /// Every symbol in a folder and below it that can stand by itself.
  std::vector<std::string> symbolsIn(const std::string& folder);

 private:
  struct Folder {
    std::map<std::string, std::string> timelines;  ///< full name to file
    std::set<std::string> drawings;
    std::vector<std::string> folders;
  };

  const Folder& open(const std::string& folder);
  std::shared_ptr<const Markup> file(const std::string& name);

  std::filesystem::path assets_;
  std::map<std::string, Folder> folders_;
  RecentlyUsed<std::string, std::shared_ptr<const Markup>> files_;
  std::optional<Markup> motions_;
};

}  // namespace ladle
