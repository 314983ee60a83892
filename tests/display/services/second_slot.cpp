#include "display/services/slots.h"

#include "display/runtime.h"

namespace ladle {
namespace {

// A second class of this name lives in first_slot.cpp.
struct Slot {
  int value = 0;
};

}  // namespace

int& secondSlot() { return runtime().service<Slot>().value; }

}  // namespace ladle
