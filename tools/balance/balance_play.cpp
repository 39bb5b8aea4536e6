// The balance runs' player: a new game played through the headless harness by a player
// model (active, casual or idle) at full speed, writing what it saw as JSON lines (see
// app/balance/BalanceRun.h). tools/balance/simulate runs it for every model and seed.
//
// --stdio instead reads scenario lines from standard input and answers each line "state"
// with the state the policies read, one JSON object a line: a player outside the process.
// --measure H plays H hours of looking and waiting in the process, the same work as a
// --stdio driver that asks for the state every half second.
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "app/CommandLine.h"
#include "app/balance/BalanceRun.h"
#include "app/harness/Harness.h"
#include "app/harness/Scenario.h"

namespace {

constexpr const char* kUsage =
    "usage: balance_play --data-dir DIR [--model active|casual|idle] [--seed N] [--play-hours H]\n"
    "                    [--calendar-days D] [--sample-minutes M] [--stop-at-bird L] [--out FILE]\n"
    "                    [--start ISO8601] [--stdio | --measure H]\n";

int Usage(const std::string& why) {
  std::cerr << "balance_play: " << why << "\n" << kUsage;
  return 2;
}

bool Number(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end != text && *end == '\0' && out >= 0;
}

// Scenario lines from standard input; "state" answers with the policy's state.
int Serve(app::Harness& harness) {
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "state") {
      std::cout << app::BalanceRun::State().dump() << "\n" << std::flush;
      continue;
    }
    const app::ScenarioParse parse = app::ParseScenario(line);
    if (!parse.error.empty()) return std::cerr << parse.error << "\n", 2;
    for (const app::ScenarioCommand& c : parse.commands)
      if (harness.Execute(c) == app::Harness::Outcome::Error) return 2;
  }
  return 0;
}

int Measure(app::Harness& harness, double hours) {
  const app::ScenarioParse wait = app::ParseScenario("wait 0.5");
  const long steps = long(hours * 7200);
  size_t bytes = 0;
  for (long i = 0; i < steps; ++i) {
    bytes += app::BalanceRun::State().size();
    harness.Execute(wait.commands[0]);
  }
  std::cout << steps << " looks (" << bytes << " fields)\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  app::BalanceRun::Settings settings;
  std::string dataDir, outFile, model = "active", start = "2026-12-23T08:00:00+09:00";
  double seed = 1, measure = -1;
  bool stdio = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--stdio") {
      stdio = true;
      continue;
    }
    if (i + 1 >= argc) return Usage("'" + option + "' needs a value");
    const char* value = argv[++i];
    double n = 0;
    const bool numeric = Number(value, n);
    if (option == "--data-dir")
      dataDir = value;
    else if (option == "--out")
      outFile = value;
    else if (option == "--model")
      model = value;
    else if (option == "--start")
      start = value;
    else if (numeric && option == "--seed")
      seed = n;
    else if (numeric && option == "--play-hours")
      settings.playSeconds = n * 3600;
    else if (numeric && option == "--calendar-days")
      settings.calendarSeconds = n * 86400;
    else if (numeric && option == "--sample-minutes" && n > 0)
      settings.sampleSeconds = n * 60;
    else if (numeric && option == "--stop-at-bird")
      settings.stopAtBird = int(n);
    else if (numeric && option == "--measure")
      measure = n;
    else
      return Usage("bad option '" + option + " " + value + "'");
  }
  if (dataDir.empty()) return Usage("--data-dir is needed");
  const auto chosen = app::PlayerModel::Named(model);
  if (!chosen) return Usage("no player model '" + model + "'");
  settings.model = *chosen;
  app::Options options;
  options.headless = true;
  options.dataDir = dataDir;
  options.seed = uint64_t(seed);
  options.now = engine::DateTime::ParseIso8601(start);
  if (!options.now) return Usage("--start needs an ISO 8601 time with its offset");
  app::Harness harness(options);
  if (!harness.Begin()) return 2;
  if (stdio) return Serve(harness);
  if (measure >= 0) return Measure(harness, measure);
  std::ofstream file;
  if (!outFile.empty()) {
    file.open(outFile);
    if (!file) return Usage("cannot write '" + outFile + "'");
  }
  std::ostream& out = outFile.empty() ? std::cout : file;
  const auto began = std::chrono::steady_clock::now();
  app::BalanceRun run(harness, settings, out);
  const bool played = run.Play();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  out << nlohmann::json({{"event", "run"},
                         {"model", model},
                         {"seed", seed},
                         {"actions", run.Actions()},
                         {"missed", run.Missed()},
                         {"wallSeconds", wall},
                         {"stopped", run.Stopped()}})
             .dump()
      << "\n";
  if (!played) std::cerr << "balance_play: stopped: " << run.Stopped() << "\n";
  return played ? 0 : 1;
}
