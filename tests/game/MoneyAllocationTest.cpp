// A lap's pay and the money's text allocate nothing for amounts below 10^36: every lap used
// to make some thirty heap blocks (each temporary a new rational, each text a new string).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/core/Common.h"
#include "game/save/PlayerData.h"
#include "game/track/LapProfit.h"

namespace {
std::atomic<uint64_t> gAllocations{0};
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer owns malloc, and tells of every block it hands out.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
namespace {
void CountMalloc(const volatile void*, size_t) { gAllocations.fetch_add(1, std::memory_order_relaxed); }
void IgnoreFree(const volatile void*) {}
[[maybe_unused]] const int kHooked = __sanitizer_install_malloc_and_free_hooks(CountMalloc, IgnoreFree);
}  // namespace
#else
// Counted where the C library hands out memory, which operator new, GMP and the strings reach.
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* p, std::size_t size) noexcept;
void* malloc(std::size_t size) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}
}
#endif

namespace {

using game::BigFloat;
using game::Common;
using game::LapProfit;
using game::ProfitFactors;

constexpr int kAllDecorations =
    game::TrackLand | game::BirdHome | game::Waterfall | game::Shed | game::Rafflesia | game::Forest | game::Fence;

TEST(MoneyAllocationTest, LapsAndTheirTextBelowTenToTheThirtySixAllocateNothing) {
  {
    const uint64_t before = gAllocations.load();
    void* (*volatile allocate)(size_t) = std::malloc;  // a call the compiler cannot leave out
    std::free(allocate(100));
    ASSERT_GT(gAllocations.load(), before) << "the counter must see a heap block";
  }
  const BigFloat profits[] = {BigFloat(1), BigFloat(100), BigFloat("123456789012345678901"),
                              BigFloat("98765432109876543210987654321")};
  const ProfitFactors factors[] = {{},
                                   {true, 0, false, false},
                                   {true, kAllDecorations, true, false},
                                   {false, game::Shed | game::Fence, false, true}};
  BigFloat money("99999999999999999999999999999999");  // 32 digits: far laps still stay below 10^36
  std::string saved = "0", shown;
  saved.reserve(40);
  shown.reserve(40);
  (void)LapProfit::Lap(profits[0], factors[0]);  // the lap's constants, made once
  for (const BigFloat& profit : profits)
    for (const ProfitFactors& f : factors) {
      const uint64_t before = gAllocations.load();
      const BigFloat pay = LapProfit::Lap(profit, f);
      money += pay;
      money.WriteTo(saved);  // as the save keeps the balance
      shown.assign("<sprite=0>").append(Common::BigNumberString(money));
      const uint64_t made = gAllocations.load() - before;
      EXPECT_EQ(made, 0u) << "a lap of " << profit.ToString() << " makes " << made << " allocations";
      EXPECT_EQ(saved, money.ToString());
    }
  EXPECT_LT(money, BigFloat("1" + std::string(36, '0')));
  // The text of any balance up to the edge.
  for (const std::string& digits : {std::string("0"), std::string(4, '9'), std::string(19, '9'), std::string(20, '1'),
                                    std::string(35, '9'), "-" + std::string(35, '9')}) {
    const BigFloat balance(digits);
    const uint64_t before = gAllocations.load();
    balance.WriteTo(saved);
    shown.assign("<sprite=0>").append(Common::BigNumberString(balance));
    EXPECT_EQ(gAllocations.load() - before, 0u) << digits;
    EXPECT_EQ(saved, digits);
  }
}

}  // namespace
