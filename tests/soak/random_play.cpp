// Random play over the headless harness at full speed: a new game played by the random
// player for a given game time, with a checkpoint every so often that checks the board's
// invariants and notes the resident memory. Exit 0 when every checkpoint held and the
// memory stayed flat (after the first checkpoint, within the allowed spread), else 1;
// 2 for a bad command line.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/CommandLine.h"
#include "app/harness/Harness.h"
#include "app/harness/RandomPlay.h"

namespace {

// AddressSanitizer holds freed memory back in its quarantine: the resident memory of such a
// build says nothing about the game's, and is shown but not judged.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryJudged = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryJudged = false;
#else
constexpr bool kMemoryJudged = true;
#endif
#else
constexpr bool kMemoryJudged = true;
#endif

constexpr const char* kUsage =
    "usage: random_play --data-dir DIR [--minutes M | --hours H] [--checkpoint-minutes C] [--seed N]\n"
    "                   [--memory-spread-mb MB]\n";

double Mb(size_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char** argv) {
  // As the game's own main has it: large buffers (the atlases read at a start) are mapped
  // on their own and given back when freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  app::RandomPlay::Settings settings;
  std::string dataDir;
  double spreadMb = 2.0;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const char* value = argv[i + 1];
    char* end = nullptr;
    const double number = std::strtod(value, &end);
    const bool numeric = end != value && *end == '\0' && number > 0;
    if (option == "--data-dir") {
      dataDir = value;
    } else if (numeric && option == "--minutes") {
      settings.seconds = number * 60;
    } else if (numeric && option == "--hours") {
      settings.seconds = number * 3600;
    } else if (numeric && option == "--checkpoint-minutes") {
      settings.checkpointSeconds = number * 60;
    } else if (numeric && option == "--seed") {
      settings.seed = uint64_t(number);
    } else if (numeric && option == "--memory-spread-mb") {
      spreadMb = number;
    } else {
      std::cerr << "random_play: bad option '" << option << " " << value << "'\n" << kUsage;
      return 2;
    }
  }
  if (dataDir.empty() || argc % 2 == 0) {
    std::cerr << kUsage;
    return 2;
  }
  app::Options options;
  options.headless = true;
  options.dataDir = dataDir;
  options.seed = settings.seed;
  options.now = engine::DateTime::ParseIso8601("2026-12-23T09:00:00+09:00");
  app::Harness harness(options);
  if (!harness.Begin()) return 2;
  app::RandomPlay player(harness, settings);
  size_t low = 0, high = 0;
  int checkpoints = 0;
  const bool played = player.Play([&](const app::RandomPlayCheckpoint& c) {
    std::printf("checkpoint %d at %.0f s: money %s, level %d, %d birds, %d runners, resident %.2f MB%s%s\n", c.index,
                c.seconds, c.money.c_str(), c.level, c.birds, c.runners, Mb(c.residentBytes),
                c.broken ? ": BROKEN: " : "", c.broken ? c.broken->c_str() : "");
    std::fflush(stdout);
    // The first checkpoint is the baseline: by then the pictures are loaded and the pools
    // made.
    if (checkpoints++ == 0) low = high = c.residentBytes;
    low = std::min(low, c.residentBytes);
    high = std::max(high, c.residentBytes);
  });
  std::printf(
      "%ld actions (%ld presses of a button not shown), %d restarts, %d crashes, %d checkpoints; resident "
      "memory from %.2f to %.2f MB after the first (spread %.2f MB%s)\n",
      player.Actions(), player.Missed(), player.Restarts(), player.Crashes(), checkpoints, Mb(low), Mb(high),
      Mb(high - low), kMemoryJudged ? "" : ", not judged under AddressSanitizer");
  if (!played) {
    std::printf("stopped: %s\n", player.Stopped().c_str());
    return 1;
  }
  if (kMemoryJudged && Mb(high - low) > spreadMb) {
    std::printf("resident memory grew by more than %.1f MB\n", spreadMb);
    return 1;
  }
  return 0;
}
