// Featherloop: the window, or the headless harness with --headless.
#include <malloc.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ReminderList.h"
#include "app/SaveCommand.h"
#include "app/WindowRunner.h"
#include "app/harness/Harness.h"

int main(int argc, char** argv) {
  // Large buffers (atlas files and decoded pictures at start) are mapped and unmapped on
  // their own, so that their memory goes back once they are freed; the allocator would
  // otherwise raise this threshold after the first one and keep the rest.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (app::IsSaveCommand(args)) return app::RunSaveCommand(args, std::cin, std::cout, std::cerr);
  const app::ParseResult parsed = app::ParseCommandLineWithScript(args);
  if (!parsed.error.empty()) {
    std::cerr << "featherloop: " << parsed.error << "\n";
    return 2;
  }
  if (parsed.options.help) {
    std::cout << app::HelpText() << app::SaveCommandHelp();
    return 0;
  }
  if (parsed.options.version) {
    std::cout << app::VersionText();
    return 0;
  }
  if (parsed.options.reminders) return app::ListReminders(parsed.options, std::cout, std::cerr);
  if (parsed.options.headless) return app::Harness(parsed.options).Run();
  return app::RunWindow(parsed.options);
}
