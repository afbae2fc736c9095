// The one way a fuzz target reports a broken invariant: a message, then a crash libFuzzer keeps.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace quadrel::fuzz {

inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

}  // namespace quadrel::fuzz
