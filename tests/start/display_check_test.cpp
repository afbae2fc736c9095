/*
 * Runs CheckDisplay on made-up command lines and environments and checks both its result and what
 * it writes to stderr. The fixture empties the three variables before the test and restores them
 * afterwards, so the outer session cannot decide a case. Within the loop each case sets its own
 * variables and removes them again.
 */
#include "app/desktop/display_check.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <string>
#include <vector>

namespace quadrel {
namespace {

constexpr const char* Variables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// Clears the variables the check reads and puts the outer values back afterwards.
class DisplayCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : Variables) {
      // The value is copied before unsetenv, as the pointer from getenv need not stay valid. A
      // variable set to an empty text is saved too, so it comes back empty rather than unset.
      if (const char* value = getenv(name)) saved_[name] = value;
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (const char* name : Variables) {
      const auto saved = saved_.find(name);
      if (saved != saved_.end()) {
        setenv(name, saved->second.c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }

 private:
  std::map<std::string, std::string> saved_;
};

struct Case {
  const char* name;
  std::vector<const char*> arguments;  // after the program's name
  std::map<std::string, std::string> environment;
  bool display;
};

// A variable counts only when it is not empty, and an option only when a value follows it. The
// bare word offscreen after another option does not count.
const Case Cases[] = {
    {"nothing", {}, {}, false},
    {"x11", {}, {{"DISPLAY", ":0"}}, true},
    {"wayland", {}, {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
    {"platform_variable", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, true},
    {"empty_variables",
     {},
     {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
     false},
    {"platform_option", {"-platform", "offscreen"}, {}, true},
    {"platform_option_two_dashes", {"--platform", "offscreen"}, {}, true},
    {"platform_option_without_value", {"-platform"}, {}, false},
    {"display_option", {"-display", ":1"}, {}, true},
    {"other_arguments", {"-style", "fusion", "offscreen"}, {}, false},
};

TEST_F(DisplayCheckTest, FindsADisplayOrSaysInOneLineThatThereIsNone) {
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [name, value] : c.environment) setenv(name.c_str(), value.c_str(), 1);
    std::vector<const char*> argv = {"quadrel"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    argv.push_back(nullptr);

    ::testing::internal::CaptureStderr();
    // The closing null pointer is not part of the count: with -platform offscreen the vector holds
    // four entries and the count is 3.
    const bool display = CheckDisplay(static_cast<int>(argv.size()) - 1, argv.data());
    const std::string error = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(display, c.display);
    if (c.display) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find("grafische"), std::string::npos) << error;
      // The blanks around the name matter, since DISPLAY alone would also be found inside
      // WAYLAND_DISPLAY.
      EXPECT_NE(error.find(" DISPLAY "), std::string::npos) << error;
      EXPECT_NE(error.find(" WAYLAND_DISPLAY "), std::string::npos) << error;
      // The first newline must be the last character, which makes the message exactly one line.
      EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
    }
    for (const auto& [name, value] : c.environment) unsetenv(name.c_str());
  }
}

}  // namespace
}  // namespace quadrel
