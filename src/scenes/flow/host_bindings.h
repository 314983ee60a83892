#pragma once

namespace ladle {

class Library;

/// The step host, its holders and the win panel.
void bindStepHost(Library& library);

}  // namespace ladle
