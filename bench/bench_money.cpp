// The lap's money workload, side by side with Boost's cpp_rational: a lap's pay (the table
// profit times the full-track bonus, the decorations and 8, rounded), added to the balance,
// and the balance's short text for the HUD. Once with amounts below 10^36 and once above.
#include <benchmark/benchmark.h>

#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <string>

#include "AllocationCounter.h"
#include "game/core/Common.h"
#include "game/save/PlayerData.h"
#include "game/track/LapProfit.h"

namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::cpp_rational;

constexpr int kAllDecorations =
    game::TrackLand | game::BirdHome | game::Waterfall | game::Shed | game::Rafflesia | game::Forest | game::Fence;

// Eight laps that cycle: bonus on or off, none to all seven decorations, now and then five-fold.
struct LapCase {
  bool bonus;
  int decorations;  // how many
  bool profit5X;
};
constexpr std::array<LapCase, 8> kLaps{{{false, 0, false},
                                        {true, 1, false},
                                        {true, 3, false},
                                        {false, 7, true},
                                        {true, 7, false},
                                        {false, 2, false},
                                        {true, 5, true},
                                        {false, 4, false}}};

int DecorationBits(int count) {
  const int bits[] = {game::TrackLand, game::BirdHome, game::Waterfall, game::Shed,
                      game::Rafflesia, game::Forest,   game::Fence};
  int flags = 0;
  for (int i = 0; i < count; ++i) flags |= bits[i];
  return flags;
}

// Table profits of 20 to 27 digits (below) or 40 to 47 digits (above), and a balance to add to.
std::string Digits(int count, char lead) { return std::string(1, lead) + std::string(size_t(count - 1), '7'); }
struct Amounts {
  std::array<std::string, 8> profits;
  std::string money;
};
Amounts AmountsFor(bool above) {
  Amounts a;
  const int first = above ? 40 : 20;
  for (int i = 0; i < 8; ++i) a.profits[size_t(i)] = Digits(first + i, char('1' + i));
  a.money = Digits(above ? 50 : 33, '3');
  return a;
}

void BM_LapMoneyBigFloat(benchmark::State& state) {
  const Amounts amounts = AmountsFor(state.range(0) != 0);
  std::array<game::BigFloat, 8> profits;
  std::array<game::ProfitFactors, 8> factors;
  for (size_t i = 0; i < 8; ++i) {
    profits[i] = game::BigFloat(amounts.profits[i]);
    factors[i] = {kLaps[i].bonus, DecorationBits(kLaps[i].decorations), kLaps[i].profit5X, false};
  }
  game::BigFloat money(amounts.money);
  size_t lap = 0;
  const uint64_t before = bench::Allocations();
  for (auto _ : state) {
    const size_t i = lap++ % 8;
    money += game::LapProfit::Lap(profits[i], factors[i]);
    benchmark::DoNotOptimize(game::Common::BigNumberString(money));
  }
  state.counters["allocs_per_lap"] =
      benchmark::Counter(double(bench::Allocations() - before) / double(state.iterations()));
}
BENCHMARK(BM_LapMoneyBigFloat)->Arg(0)->Arg(1);

// The short text of the HUD, from the decimal digits: as the game's own.
std::string ShortText(const std::string& s) {
  const size_t length = s.size();
  std::string prefix;
  if (length < 5)
    prefix = s;
  else if (length % 3 == 1)
    prefix = s.substr(0, 1) + "." + s.substr(1, 3);
  else if (length % 3 == 2)
    prefix = s.substr(0, 2) + "." + s.substr(2, 2);
  else
    prefix = s.substr(0, 3) + "." + s.substr(3, 1);
  const size_t group = (length - 1) / 3;
  static const char* const kNamed[] = {"", "", "M", "B", "T", "Q"};
  if (group == 1) return prefix + (length >= 5 ? "K" : "");
  if (group <= 5) return prefix + kNamed[group];
  return prefix + game::Common::LetterCode(int(group) - 6);
}

cpp_rational RationalOf(const std::string& digits) { return cpp_rational(cpp_int(digits)); }
cpp_rational FloatFactor(float f) {
  // The same exact value the game takes from the float's seven-digit form.
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", double(f));
  const std::string s(text);
  const size_t point = s.find('.');
  if (point == std::string::npos) return RationalOf(s);
  const std::string digits = s.substr(0, point) + s.substr(point + 1);
  return cpp_rational(cpp_int(digits), boost::multiprecision::pow(cpp_int(10), unsigned(s.size() - point - 1)));
}

void BM_LapMoneyCppRational(benchmark::State& state) {
  const Amounts amounts = AmountsFor(state.range(0) != 0);
  std::array<cpp_rational, 8> profits;
  for (size_t i = 0; i < 8; ++i) profits[i] = RationalOf(amounts.profits[i]);
  // Its constants built once and folded into one factor a lap, as the game's are.
  std::array<cpp_rational, 8> factor;
  float d = 1;
  std::array<cpp_rational, 8> decoration;
  for (int count = 0; count < 8; ++count, d += 0.1f) decoration[size_t(count)] = FloatFactor(d);
  for (size_t i = 0; i < 8; ++i) {
    factor[i] = decoration[size_t(kLaps[i].decorations)] * 8;
    if (kLaps[i].bonus) factor[i] *= FloatFactor(1.1f);
    if (kLaps[i].profit5X) factor[i] *= 5;
  }
  cpp_rational money = RationalOf(amounts.money);
  size_t lap = 0;
  const uint64_t before = bench::Allocations();
  for (auto _ : state) {
    const size_t i = lap++ % 8;
    const cpp_rational p = profits[i] * factor[i];
    // Half up: floor((2n + d) / 2d).
    const cpp_int n = boost::multiprecision::numerator(p), den = boost::multiprecision::denominator(p);
    money += cpp_rational(cpp_int((2 * n + den) / (2 * den)));
    benchmark::DoNotOptimize(ShortText(boost::multiprecision::numerator(money).str()));
  }
  state.counters["allocs_per_lap"] =
      benchmark::Counter(double(bench::Allocations() - before) / double(state.iterations()));
}
BENCHMARK(BM_LapMoneyCppRational)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
