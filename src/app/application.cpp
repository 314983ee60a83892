#include "app/application.h"

#include "app/bindings.h"
#include "display/clip.h"
#include "display/turn.h"

namespace ladle {

Application::Application(Platform& platform) : Runtime(platform) {
  bindSymbols(library());
  turn::run([this] { stage().add(createSymbol("demo/reference_moment")); });
}

}  // namespace ladle
