#include "promo/more_games/more_games_app.h"

#include <algorithm>
#include <set>

#include "display/runtime.h"
#include "platform/picture_codec.h"
#include "promo/more_games/icon_loader.h"
#include "promo/more_games/more_games_disk.h"
#include "promo/more_games/more_games_view.h"
#include "promo/orvane.h"

namespace ladle {
namespace {

/// How many games of a server list are read: `total`, but never more than `games` holds.
std::size_t totalOf(const nlohmann::json& list, const nlohmann::json& games) {
  const auto total = list.find("total");
  if (total == list.end() || !total->is_number_integer()) return games.size();
  return static_cast<std::size_t>(
      std::clamp<std::int64_t>(total->get<std::int64_t>(), 0, static_cast<std::int64_t>(games.size())));
}

}  // namespace

MoreGamesApp::MoreGamesApp(std::string key, Click click)
    : key_(std::move(key)),
      click_(std::move(click)),
      icons_(std::make_unique<IconLoader>(records_, [this](const std::string& game, auto picture) {
        iconLoadedFromServer(game, std::move(picture));
      })) {
  view_ = std::make_unique<MoreGamesView>(MoreGamesView::Links{
      .record = [this](int index) { return getGameInfo(index); },
      .tapped = [this](const GameInfo& record) { click_(record); },
      .closed =
          [this] {
            if (isOpen()) Orvane::DISPACHER().dispatchEvent(Orvane::MORE_APPS_DISMISSED);
            view_->hide();
          },
  });
  disk_ = std::make_unique<MoreGamesDisk>(platform().files(), Orvane::STORAGE_DIRECTORY, key_);
  loadListFromDisk();
}

MoreGamesApp::~MoreGamesApp() = default;

void MoreGamesApp::loadListFromDisk() {
  const auto keys = disk_->readList();
  if (keys.empty()) return;
  for (const auto& key : keys) {
    auto record = disk_->readInfo(key);
    if (!record || records_.contains(key)) continue;
    GameInfo& kept = records_[key] = std::move(*record);
    if (kept.icon_loaded) {
      loadIconFromDisk(kept);
    } else {
      icons_->toIconLoaderNeedArr(kept);
    }
    viewList_.push_back(key);
  }
  Orvane::setMoreGamesEnable(!viewList_.empty());
  view_->setCount(size());
  redraw();
}

void MoreGamesApp::newGamesListFromServer(const nlohmann::json& list) {
  if (!list.is_object()) return;
  const auto games = list.find("games");
  if (games == list.end() || !games->is_array()) return;
  std::vector<std::string> newKeys;
  bool changed = false;
  for (std::size_t index = 0; index < totalOf(list, *games); ++index) {
    auto record = obj2GameInfo((*games)[index]);
    if (!record) continue;
    const std::string key = record->key();
    if (std::ranges::find(newKeys, key) != newKeys.end()) continue;
    newKeys.push_back(key);
    const auto known = records_.find(key);
    if (known == records_.end()) {
      changed = true;
      GameInfo& kept = records_[key] = std::move(*record);
      kept.icon_loaded = true;
      loadIconFromDisk(kept);
    } else if (isNewVersion(known->second.icon_last_update, record->icon_last_update) ||
               known->second.featured != record->featured) {
      changed = true;
      icons_->forget(key);
      known->second = std::move(*record);
      icons_->toIconLoaderNeedArr(known->second);
    }
  }
  const std::set<std::string> sent(newKeys.begin(), newKeys.end());
  changed = changed || std::ranges::any_of(records_, [&](const auto& entry) { return !sent.contains(entry.first); });
  if (changed) disk_->writeList(newKeys);
  for (const auto& key : newKeys) {
    if (std::ranges::find(viewList_, key) == viewList_.end()) viewList_.push_back(key);
  }
  view_->setCount(size());
  redraw();
}

void MoreGamesApp::loadIconFromDisk(GameInfo& record) {
  const auto bytes = disk_->readIcon(record.key());
  auto picture = bytes ? decodePicture(*bytes) : std::nullopt;
  if (!picture) {
    record.icon_loaded = false;
    icons_->toIconLoaderNeedArr(record);
    return;
  }
  record.icon_bmp = std::make_shared<const Picture>(std::move(*picture));
}

void MoreGamesApp::iconLoadedFromServer(const std::string& key, std::shared_ptr<const Picture> picture) {
  const auto found = records_.find(key);
  if (found == records_.end() || found->second.icon_loaded) return;
  GameInfo& record = found->second;
  record.icon_loaded = true;
  disk_->writeInfo(record);
  record.icon_bmp = std::move(picture);
  redraw();
  disk_->writeIcon(key, encodePng(*record.icon_bmp));
}

const GameInfo* MoreGamesApp::getGameInfo(int index) const {
  if (index < 0 || index >= size()) return nullptr;
  const auto found = records_.find(viewList_[static_cast<std::size_t>(index)]);
  return found == records_.end() ? nullptr : &found->second;
}

void MoreGamesApp::show(Node& /*container*/) {
  // Whatever container it is given, the list stands over everything: on the stage, the top of the display.
  view_->show(stage());
}

bool MoreGamesApp::hide() {
  const bool open = isOpen();
  if (open) Orvane::DISPACHER().dispatchEvent(Orvane::MORE_APPS_DISMISSED);
  view_->hide();
  return open;
}

bool MoreGamesApp::isOpen() const { return view_->isOpen(); }

void MoreGamesApp::redraw() { view_->redraw(); }

}  // namespace ladle
