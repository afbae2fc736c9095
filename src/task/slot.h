// The nine slots of a task's monomial table, each with its fixed role.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quadrel {

inline constexpr std::size_t SlotCount = 9;

// A slot number 0..8. It can only be made from a number known while compiling, and a number
// outside 0..8 does not compile, so every slot a function is given exists. It converts to the
// index of the tables it names.
class Slot {
 public:
  // Implicit, so that a slot may be written as its number: MonomialToText(task, 4).
  consteval Slot(int number) : index_(Checked(number)) {}
  constexpr operator std::size_t() const { return index_; }

 private:
  // Never defined and not constexpr: reached while compiling, the call makes the slot's
  // construction fail to compile. (A throw would too, but not where exceptions are off.)
  static void SlotNumberOutside0To8();
  static consteval std::uint8_t Checked(int number) {
    if (number < 0 || number >= static_cast<int>(SlotCount)) SlotNumberOutside0To8();
    return static_cast<std::uint8_t>(number);
  }

  std::uint8_t index_;
};

inline constexpr Slot SlotC{0};     // the prefactor c
inline constexpr Slot SlotA{1};     // first summand a
inline constexpr Slot SlotB{2};     // second summand b
inline constexpr Slot SlotA2{3};    // a^2
inline constexpr Slot Slot2AB{4};   // 2ab
inline constexpr Slot SlotB2{5};    // b^2
inline constexpr Slot SlotCA2{6};   // c·a^2
inline constexpr Slot Slot2ABC{7};  // c·2ab
inline constexpr Slot SlotCB2{8};   // c·b^2

// Every slot in the order of its number, for walking the table.
inline constexpr std::array<Slot, SlotCount> AllSlots = {SlotC,  SlotA,   SlotB,    SlotA2, Slot2AB,
                                                         SlotB2, SlotCA2, Slot2ABC, SlotCB2};

}  // namespace quadrel
