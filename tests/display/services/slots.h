#pragma once

namespace ladle {

/// Each is a service of a class named `Slot`, in the unnamed namespace of a file of its own.
int& firstSlot();
int& secondSlot();

}  // namespace ladle
