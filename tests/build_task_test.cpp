// The tasks a seed gives, recorded once: a faster or tidier BuildTask must draw the same numbers in
// the same order and write the same texts, or a pupil's game would change under a new build.
// The engine's sequence is fixed by the C++ standard and Random maps it onto a range itself, so
// the records hold with any standard library.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "check/recognize.h"
#include "task/build_task.h"

namespace quadrel {
namespace {

// FNV-1a, enough to tell two long runs of tasks apart.
class Digest {
 public:
  void Add(std::string_view text) {
    for (const char ch : text) Add(static_cast<std::uint8_t>(ch));
    Add(std::uint8_t{0xFF});  // so "ab" + "c" differs from "a" + "bc"
  }
  void Add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) Add(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  void Add(std::uint8_t byte) {
    value_ ^= byte;
    value_ *= 0x100000001B3u;
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xCBF29CE484222325u;
};

// Everything a built task holds, and the canonical answers judged against it.
void AddTask(Digest& digest, const Task& task) {
  for (const TMonomial& m : task.Monomials) {
    digest.Add(std::uint64_t{m.Coefficient});
    digest.Add(std::uint64_t{m.VariableCount});
    digest.Add(m.Letters);
    for (std::size_t i = 0; i < m.Letters.size(); ++i) digest.Add(m.Exponents[i]);
  }
  for (const std::string& text : task.MonomialTexts) digest.Add(text);
  digest.Add(static_cast<std::uint8_t>(task.FormulaKind));
  digest.Add(std::uint8_t{task.Mode == Mode::Factorise});
  digest.Add(task.TaskText);
  std::string solution, intermediate;
  IsFinalResult(task, "", solution);
  IsIntermediateResult(task, "", intermediate);
  digest.Add(solution);
  digest.Add(intermediate);
}

struct Recorded {
  int level;
  bool mode;
  const char* firstTask;  // readable evidence when the digest differs
  std::uint64_t digest;   // 300 tasks in a row from one generator, and its next draw
};

TEST(BuildTask, SameSeedGivesTheSameTasks) {
  const Recorded cases[] = {
      {0, false, "(  u  + 1  )^2", 0x9FCD4F59363C656Bu},
      {0, true, "m^2   +  2 m   +  1", 0x1E4A3469E9B6C619u},
      {1, false, "(  2 m  + 5 j   )^2", 0xDF759B8D170512FEu},
      {1, true, "25 f^2   -  20 b f   +  4 b^2 ", 0xD211B7FAB60F6489u},
      {2, false, "(  5 q^2  + 6  )^2", 0xEF1E6E6ACEAC977Eu},
      {2, true, "36 c^6   -  25 d^10 ", 0xB8BFEB2EA5B153E2u},
      {3, false, "(  3 m^4  - 5  )^2", 0x224D6B37A6E7F940u},
      {3, true, "36 m^10   +  84 m^5 p^2 v^7   +  49 p^4 v^14 ", 0x727D7012AD2615ECu},
      {4, false, "5  (  6 n^4  - 7 f^3 u^8   )^2", 0x332A2742386C9EF6u},
      {4, true, "420 z^4   +  252 z^8   +  175", 0x16D284728E31B7D5u},
      {5, false, "9 r^6   (  7 e^11 f^7  + 5  ) (  7 e^11 f^7  - 5  )", 0xC06003B24CCED3E1u},
      {5, true, "252 d^4 k^8 m^12   -  420 d^2 k^8 m^6   +  175 k^8 ", 0x35FE63499FC1E4B3u},
      {6, false, "11  (  4 g^11 v^5  - 5  )^2", 0xCB6554EB31266988u},
      {6, true, "147 h^12 k^6   +  84 f^6 h^6 k^3 n^3 s^6   +  12 f^12 n^6 s^12 ",
       0x91A904E47F5443F1u},
      {7, false, "225 k^6 p^6 y^11 z^10   -  144 p^6 w^16 y^11 ", 0xBFB3CE9F187FAFAFu},
      {7, true,
       "504 d^4 p^14 r^13 t^7 u^12   +  196 d^4 p^28 r^13 t^14 u^12   +  324 d^4 r^13 u^12 ",
       0xAB6F18B34639DDE0u},
  };
  for (const Recorded& r : cases) {
    Random random(static_cast<std::uint64_t>(2024 + r.level * 2 + r.mode));
    const auto level = static_cast<std::uint8_t>(r.level);
    Digest digest;
    const Mode mode = r.mode ? Mode::Factorise : Mode::Multiply;
    const Task first = BuildTask(level, mode, random);
    AddTask(digest, first);
    for (int i = 1; i < 300; ++i) AddTask(digest, BuildTask(level, mode, random));
    digest.Add(std::uint64_t{random(1'000'000)});
    EXPECT_EQ(first.TaskText, r.firstTask) << "level " << r.level << " mode " << r.mode;
    EXPECT_EQ(digest.Value(), r.digest) << "level " << r.level << " mode " << r.mode;
  }
}

TEST(BuildTask, LevelSevenDrawsBothModes) {
  Random random(5);
  int factorise = 0;
  for (int i = 0; i < 200; ++i)
    factorise += BuildTask(7, Mode::Multiply, random).Mode == Mode::Factorise;
  EXPECT_GT(factorise, 50);
  EXPECT_LT(factorise, 150);
}

// Above the top level the letters would run out; such a level builds the top level's tasks.
TEST(BuildTask, LevelsAboveSevenBuildTopLevelTasks) {
  for (const std::uint8_t level : {std::uint8_t{8}, std::uint8_t{100}, std::uint8_t{255}}) {
    Random above(9), top(9);
    for (int i = 0; i < 100; ++i) {
      ASSERT_EQ(BuildTask(level, Mode::Multiply, above).TaskText,
                BuildTask(7, Mode::Multiply, top).TaskText)
          << "level " << int{level} << ", task " << i;
    }
  }
}

}  // namespace
}  // namespace quadrel
