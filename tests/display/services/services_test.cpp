/*
 * Checks that two classes with the same name are separate services: writing one leaves the other's
 * value alone.
 */
#include <gtest/gtest.h>

#include "display/services/slots.h"
#include "support/on_display.h"

namespace ladle {
namespace {

TEST(Services, TwoClassesOfOneNameInTwoFilesAreTwoServices) {
  OnDisplay display;
  firstSlot() = 1;
  secondSlot() = 2;
  EXPECT_EQ(firstSlot(), 1);
  EXPECT_EQ(secondSlot(), 2);
}

}  // namespace
}  // namespace ladle
