#include "task/slot.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

namespace quadrel {
namespace {

// True when `Number` makes a slot: its construction is a constant expression.
template <int Number>
concept MakesASlot = requires {
  typename std::integral_constant<std::size_t, Slot(Number)>;
};

// A slot outside the table does not compile, so no operation ever meets one at run time.
static_assert(MakesASlot<0> && MakesASlot<8>);
static_assert(!MakesASlot<-1> && !MakesASlot<9> && !MakesASlot<255>);

TEST(Slot, NumbersAndNamesIndexTheSameRow) {
  EXPECT_EQ(std::size_t{Slot(4)}, std::size_t{Slot2AB});
  for (std::size_t i = 0; i < AllSlots.size(); ++i) EXPECT_EQ(std::size_t{AllSlots[i]}, i);
  const Slot roles[] = {SlotC, SlotA, SlotB, SlotA2, Slot2AB, SlotB2, SlotCA2, Slot2ABC, SlotCB2};
  for (std::size_t i = 0; i < std::size(roles); ++i) EXPECT_EQ(std::size_t{roles[i]}, i);
}

}  // namespace
}  // namespace quadrel
