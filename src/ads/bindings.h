#pragma once

namespace ladle {

class Library;

void bindAds(Library& library);

}  // namespace ladle
