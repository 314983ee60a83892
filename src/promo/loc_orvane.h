#pragma once

#include <string_view>

#include "localization/text_engine.h"

namespace ladle {

/// The cross-promotion's own texts: the list's heading (also the carousel's label), its install button and its badge
/// for new games, in the 27 languages of the game. It follows the language the player chose in the game, since every
/// engine keeps the choice in the same store.
class LocORVANE : public TextEngine {
 public:
  static constexpr std::string_view IDS_TR_MORE_GAMES = "IDS_TR_MORE_GAMES";
  static constexpr std::string_view IDS_TR_NEW = "IDS_TR_NEW";
  static constexpr std::string_view IDS_TR_INSTALL = "IDS_TR_INSTALL";

  LocORVANE();

  static LocORVANE& INS();
  static LocORVANE& instance() { return INS(); }
};

}  // namespace ladle
