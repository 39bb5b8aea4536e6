#pragma once
// Checked assumptions. FL_ASSERT(cond) states something the code relies on and that only a
// bug can break (a pooled object handed out twice, a handle from another table, a board
// operation on the wrong place). When it fails the run stops at once with one line naming
// the file, the line and the expression, so a test fails loudly at the fault instead of
// somewhere later. The checks are on in Debug builds (and wherever CMake's
// FEATHERLOOP_ASSERTS option is on); elsewhere they compile to nothing and the condition is
// not evaluated, so a check may cost what it likes but must never do the work itself.
#include <string_view>

namespace engine {

#if defined(FEATHERLOOP_ASSERTS)
inline constexpr bool kAssertsOn = true;
#else
inline constexpr bool kAssertsOn = false;
#endif

// Writes "file:line: assertion failed: expression" (and ": message" when there is one)
// to stderr and aborts.
[[noreturn]] void AssertFailed(const char* file, int line, const char* expression, std::string_view message);
// Writes the line to stderr and aborts: a broken invariant found by a validation pass.
[[noreturn]] void InvariantBroken(std::string_view line);

}  // namespace engine

#if defined(FEATHERLOOP_ASSERTS)
#define FL_ASSERT(cond)                                                 \
  do {                                                                  \
    if (!(cond)) ::engine::AssertFailed(__FILE__, __LINE__, #cond, {}); \
  } while (false)
// The message is built only when the check fails.
#define FL_ASSERT_MSG(cond, message)                                           \
  do {                                                                         \
    if (!(cond)) ::engine::AssertFailed(__FILE__, __LINE__, #cond, (message)); \
  } while (false)
#else
// Still compiled (so a check cannot rot), never evaluated.
#define FL_ASSERT(cond)    \
  do {                     \
    (void)sizeof(!(cond)); \
  } while (false)
#define FL_ASSERT_MSG(cond, message) \
  do {                               \
    (void)sizeof(!(cond));           \
    (void)sizeof(decltype(message)); \
  } while (false)
#endif
