/*
 * Builds clips from library symbols by name, for two fixed lists: the pictures and the vector
 * panels. Both getters go through made(), which checks the name against its list before a symbol
 * is created, so a new name has to be added to a list to be usable here.
 */
#include "privacy/widgets/qel_pic_base.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "display/runtime.h"

namespace ladle {
namespace {

constexpr std::array<std::string_view, 5> kPictures{"BmpBgDark", "BmpBgHoney", "BmpBtnHoney", "BmpFlagUp",
                                                    "BmpFlagDown"};
constexpr std::array<std::string_view, 2> kVectors{"VecBgHoney", "VecBgBlue"};

template <std::size_t N>
Owned<Clip> made(const std::array<std::string_view, N>& names, const std::string& name) {
  if (std::ranges::find(names, name) == names.end()) return nullptr;
  Owned<Clip> clip = createSymbol("privacy/" + name);
  return clip;
}

}  // namespace

QelPicBase& QelPicBase::INS() { return runtime().service<QelPicBase>(); }

Owned<Clip> QelPicBase::getPic(const std::string& name) const { return made(kPictures, name); }

Owned<Clip> QelPicBase::getVec(const std::string& name) const { return made(kVectors, name); }

}  // namespace ladle
