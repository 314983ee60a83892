#include "promo/more_games/more_games_view.h"

#include <cmath>

#include "display/bitmap.h"
#include "display/runtime.h"
#include "display/text/text_field.h"
#include "promo/loc_orvane.h"

namespace ladle {
namespace {

constexpr double kOuterHolderY = -2 * ListScroll::BTN_H - 12;
constexpr double kHiddenX = 5000;
constexpr int kSpinnerFrames = 20;
constexpr int kTitleLines = 2;

TextOptions oneLineUpper() { return {.lines = 1, .letterCase = LetterCase::Up}; }

}  // namespace

MoreGamesView::MoreGamesView(Links links) : links_(std::move(links)), offDisplay_(createSymbol(kSkin)) {
  skin_ = *offDisplay_;
  skin_->setName("moreGamesApp");
  auto& outer = skin_->add(create<Node>(), 1);
  outer.setY(kOuterHolderY);
  rows_ = outer.make<Node>();
  rows_->setY(scroll_.position());
  makeRows();
  scroll_.recycle = [this](bool toBottom) { recycle(toBottom); };

  LocORVANE& texts = LocORVANE::INS();
  texts.locText(skin_->child<TextField>("mcHead.txt"), LocORVANE::IDS_TR_MORE_GAMES, oneLineUpper());
  hooks_.on(skin_->child("btnUp"), events::kPress, [this](Event& event) {
    scroll_.holdArrow(-1);
    event.stopPropagation();
  });
  hooks_.on(skin_->child("btnDown"), events::kPress, [this](Event& event) {
    scroll_.holdArrow(+1);
    event.stopPropagation();
  });
  // A release counts only after a press on the button itself: the game's more-games button stands under it, and the
  // finger that opened the list must not close it as it lifts.
  hooks_.on(skin_->child("mcHead.btnClose"), events::kClick, [this] { links_.closed(); });
  hooks_.onTick([this] {
    if (isOpen()) frame();
  });
}

void MoreGamesView::makeRows() {
  LocORVANE& texts = LocORVANE::INS();
  for (int j = 0; j < ListScroll::kPoolSize; ++j) {
    Clip& clip = rows_->add(createSymbol(kRow));
    clip.setY(j * ListScroll::BTN_H);
    clip.child("btnInstall").setChildrenTakePointer(false);
    texts.locText(clip.child<TextField>("btnInstall.txt"), LocORVANE::IDS_TR_INSTALL, oneLineUpper());
    texts.locText(clip.child<TextField>("featured.txt"), LocORVANE::IDS_TR_NEW, oneLineUpper());
    clip.child("loadingCircle").stop();
    pool_.push_back({clip, j});
  }
  for (Row& row : pool_) {
    Clip& clip = *row.clip;
    hooks_.on(clip, events::kPress, [this, &clip] { lastPressed_ = &clip; });
    hooks_.on(clip, events::kRelease, [this, &clip](Event& event) {
      for (Row& each : pool_) {
        if (each.clip.get() == &clip) rowReleased(each, event);
      }
    });
  }
}

void MoreGamesView::rowReleased(Row& row, Event& event) {
  const GameInfo* record = links_.record(row.index);
  if (lastPressed_ != row.clip.get() || scroll_.dragging() || !record) return;
  scroll_.release();
  event.stopPropagation();
  links_.tapped(*record);
}

void MoreGamesView::redraw() {
  for (Row& row : pool_) redrawRow(row);
}

void MoreGamesView::redrawRow(Row& row) {
  Clip& clip = *row.clip;
  const GameInfo* record = links_.record(row.index);
  clip.setVisible(record != nullptr);
  auto& title = clip.child<TextField>("txtTitle");
  if (!record) {
    title.setText("");
    return;
  }
  LocORVANE::INS().writeInArea(title, record->title, {.lines = kTitleLines});
  clip.child("featured").setVisible(record->featured != 0);

  Clip& icon = clip.child("ico");
  Node& skeleton = *icon.children().front();
  clip.child("loadingCircle").setVisible(true);
  skeleton.setVisible(true);
  while (icon.children().size() > 1) icon.children().back()->remove();
  if (!record->icon_loaded || !record->icon_bmp) return;
  auto& picture = icon.make<Bitmap>(record->icon_bmp);
  const Rect place = skeleton.bounds();
  picture.setPosition({place.x, place.y});
  picture.setSize(place.width, place.height);
  picture.ignorePointer();
  clip.child("loadingCircle").setVisible(false);
  skeleton.setVisible(false);
}

void MoreGamesView::recycle(bool toBottom) {
  constexpr double kPoolSpan = ListScroll::kPoolSize * ListScroll::BTN_H;
  if (toBottom) {
    Row row = pool_.front();
    pool_.pop_front();
    row.clip->setY(row.clip->y() + kPoolSpan);
    row.index = scroll_.top() + ListScroll::kPoolSize - 1;
    redrawRow(row);
    pool_.push_back(row);
  } else {
    Row row = pool_.back();
    pool_.pop_back();
    row.clip->setY(row.clip->y() - kPoolSpan);
    row.index = scroll_.top();
    redrawRow(row);
    pool_.push_front(row);
  }
}

void MoreGamesView::frame() {
  skin_->child("btnUp").setVisible(scroll_.upArrowShown());
  skin_->child("btnDown").setVisible(scroll_.downArrowShown());
  animateSpinners();
  const Point pointerOnRoot = root_ ? root_->toLocal(pointer().position()) : pointer().position();
  scroll_.frame(static_cast<int>(std::trunc(pointerOnRoot.y)));
  rows_->setY(scroll_.position());
}

void MoreGamesView::animateSpinners() {
  if (++spinnerFrame_ >= kSpinnerFrames) spinnerFrame_ = 1;
  for (Row& row : pool_) {
    Clip& spinner = row.clip->child("loadingCircle");
    if (spinner.visible()) spinner.gotoAndStop(spinnerFrame_);
  }
}

void MoreGamesView::show(Node& root) {
  if (root_.get() != &root) {
    rootHooks_.clear();
    root_ = root;
    rootHooks_.on(root, events::kPress,
                  [this](Event& event) { scroll_.press(static_cast<int>(std::trunc(root_->toLocal(event.point).y))); });
    rootHooks_.on(root, events::kRelease, [this] { scroll_.release(); });
  }
  skin_->setVisible(true);
  skin_->setX(0);
  LocORVANE::INS().loadCookiesOrUseOSlangOrSetDefault();
  skin_->setScale(kStageWidth / kDesignWidth, kStageHeight / kDesignHeight);
  if (offDisplay_) {
    root.add(std::move(offDisplay_));
  } else {
    skin_->raise();
  }
  scroll_.halt();
  redraw();
}

void MoreGamesView::hide() {
  if (!root_) return;
  skin_->setVisible(false);
  skin_->setX(kHiddenX);
  if (!offDisplay_) offDisplay_ = Owned<Clip>(static_cast<Clip*>(skin_->detach().release()));
  scroll_.halt();
}

bool MoreGamesView::isOpen() const { return !offDisplay_ && skin_ && skin_->onStage(); }

}  // namespace ladle
