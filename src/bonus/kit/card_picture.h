#pragma once

#include "display/clip.h"

namespace ladle {

/// The picture on a task card of what the child is to use next. The card's picture space is its unseen oval
/// `space`; whatever else the clip shows is made as large as that oval holds it, and centred in it. A thin thing,
/// a spoon or a straw, so reaches from end to end of the space and is known, where a bowl of the same bounding
/// area would fill it.
class CardPicture : public Clip {
 public:
  explicit CardPicture(const Seed& seed);
};

}  // namespace ladle
