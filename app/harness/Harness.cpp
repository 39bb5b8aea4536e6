/*
 * Plays a scenario against a game without a window, on a wall clock the harness moves itself.
 * RunText checks the commands, Begin takes the data folder and starts the game, and Execute
 * carries out one command at a time, putting a new game in place when the old one asked to start
 * over. The game is ticked in Frame, which the waits, pointer moves and presses all go through.
 * Options, clock time, clipboard and data folder belong to the harness and not to the game, so
 * they carry over a restart. The counts of expects and failures decide between exit status 0 and
 * 1; 2 means the run could not be carried through.
 */
#include "app/harness/Harness.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/harness/StatePath.h"
#include "app/harness/UiTarget.h"
#include "engine/core/FloatText.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"

namespace app {

Harness::Harness(Options options) : options_(std::move(options)) {
  now_ = options_.now ? *options_.now : engine::SystemWallClock().Now();
  clockBase_ = now_;
}

// No Quit here: a run that simply ends drops its game as a crash would, so a scenario that wants
// the work done on quitting must say so.
Harness::~Harness() { StopGame(false); }

bool Harness::StartGame() {
  InstanceSetup setup;
  setup.options = options_;
  setup.catalog = GameInstance::CatalogFolder(options_);
  setup.dataFolder = dataFolder_;
  auto clock = std::make_unique<engine::VirtualWallClock>(now_);
  // Kept as a plain pointer because the setup, and then the game, owns the clock; it may be used
  // only while that game lives.
  clock_ = clock.get();
  setup.clock = std::move(clock);
  if (options_.render) {
    setup.renderer = engine::SdlRenderBackend::CreateOffscreen(options_.screen);
    if (!setup.renderer) return false;
  }
  // The held text is the harness's own, so what one game copied is still there for the next.
  setup.clipboard = std::make_unique<engine::MemoryClipboard>(clipboard_);
  game_ = std::make_unique<GameInstance>(std::move(setup));
  return true;
}

void Harness::StopGame(bool quit) {
  if (!game_) return;
  if (quit) game_->Quit();
  game_.reset();
  // The clock went with the game.
  clock_ = nullptr;
}

void Harness::Frame() {
  // Once the game has ended or asked to, frames do nothing and no time passes. A loop that waits
  // for game time to move therefore needs its own way out.
  if (GameGaveUp() || GameAskedToQuit() || GameAskedToRestart()) return;
  // Counted from the last jump, so sixty frames make exactly one second.
  ++framesSinceBase_;
  ++framesRun_;
  // Multiplied before it is divided: a whole number of ticks per frame would drop its fraction
  // each time, and sixty frames would fall short of the second.
  now_ = engine::DateTime(clockBase_.UtcTicks() + framesSinceBase_ * engine::DateTime::kTicksPerSecond / 60,
                          clockBase_.OffsetSeconds());
  // Set before the tick, so the game reads this frame's time during it.
  clock_->Set(now_);
  game_->Engine().Tick(kStep);
}

nlohmann::json Harness::Dump() {
  nlohmann::json d = nlohmann::json::object();
  d["now"] = now_.ToIso8601();
  nlohmann::json errors = nlohmann::json::array();
  for (std::string& line : errors_.Lines()) errors.push_back(std::move(line));
  // After a quit there is no game, yet the final dump is still written: it then holds the time,
  // the clipboard and the errors without the play fields.
  if (game_) {
    engine::Engine& e = game_->Engine();
    d["frame"] = e.clock.FrameCount();
    d["time"] = e.clock.Time();
    d["screen"] = {{"width", e.Device().screenSize.x}, {"height", e.Device().screenSize.y}};
    d["platform"] = {{"urls", e.phone.OpenedUrls()}, {"shared", e.phone.SharedFiles()}};
    game_->Content().Dump(e, d);
  }
  d["clipboard"] = *clipboard_;
  d["errors"] = std::move(errors);
  d["errorCount"] = errors_.Count();
  return d;
}

// A relative path is read against the data folder: a scenario never writes into the
// folder it was started from (the project's own, often).
std::filesystem::path Harness::OutputFile(const std::string& text) const {
  std::filesystem::path file = text;
  return file.is_relative() ? dataFolder_ / file : file;
}

bool Harness::WriteDump(const std::string& path) {
  std::string error;
  if (!engine::WriteFileAtomic(path, DumpText(Dump()) + "\n", error)) {
    std::cerr << "cannot write the state dump: " << error << "\n";
    return false;
  }
  return true;
}

void Harness::Report(const ScenarioCommand& c, const std::string& message) {
  std::cerr << "line " << c.line << ": " << message << "\n";
}

// The wall clock keeps to the years 0001 to 9999 of its local time, the years a time is
// written and read back in; a jump beyond them is refused before the clock is touched.
bool Harness::ClockCanMove(double seconds) const {
  const int64_t offset = now_.OffsetSeconds();
  // The limits are local midnights, turned into UTC by taking the offset off: at an offset of 3600
  // the earliest moment lies an hour before midnight UTC. The sum is done in doubles, so a huge
  // jump fails the comparison instead of overflowing an integer.
  const double earliest = double(engine::DaysFromCivil(1, 1, 1)) * 86400.0 - double(offset);
  const double pastLatest = double(engine::DaysFromCivil(10000, 1, 1)) * 86400.0 - double(offset);
  const double target = now_.UnixSeconds() + seconds;
  return target >= earliest && target < pastLatest;
}

// Takes a world position on the plane z = 0. Without a main camera it returns false and leaves out
// as it was.
bool Harness::ToScreen(float x, float y, engine::Vec2& out) {
  engine::Engine& e = game_->Engine();
  engine::Camera* cam = e.render.MainCamera();
  if (!cam) return false;
  out = cam->WorldToScreen({x, y, 0}, e.render.ScreenSize());
  return true;
}

int Harness::Run() {
  std::string text;
  // A script of "-" is read from standard input. With no script at all the text stays empty, and
  // the run just starts the game and writes the dump if one was asked for.
  if (options_.script == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else if (!options_.script.empty()) {
    auto file = engine::ReadWholeFile(options_.script);
    if (!file) {
      std::cerr << "cannot read the scenario '" << options_.script << "'\n";
      return 2;
    }
    text = std::move(*file);
  }
  return RunText(text);
}

int Harness::RunText(const std::string& text) {
  // Everything that can be judged from the text alone is judged before Begin, so a bad last line
  // ends the run before the data folder is touched.
  const ScenarioParse parse = ParseScenario(text);
  if (!parse.error.empty()) {
    std::cerr << parse.error << "\n";
    return 2;
  }
  for (const ScenarioCommand& c : parse.commands) {
    if (c.name == "screenshot" && !options_.render) {
      Report(c, "screenshot needs --render");
      return 2;
    }
    if (c.name == "ads") {
      // A trial parse into settings that are thrown away; the real ones change when the command's
      // turn comes.
      engine::HouseAdsSettings check;
      std::optional<engine::HouseAdsSettings::Choice> choice;
      std::string why;
      std::vector<std::string> words;
      for (const Token& t : c.args) words.push_back(t.text);
      if (!ParseAdsBehaviour(words, check, choice, why)) {
        Report(c, why);
        return 2;
      }
    }
    if (c.name == "clipboard") {
      const std::string& what = c.args[0].text;
      const bool takesValue = what == "set" || what == "change";
      if ((what != "set" && what != "change" && what != "clear" && what != "print") ||
          c.args.size() != (takesValue ? 2u : 1u)) {
        Report(c, "clipboard takes set TEXT, change I, clear or print");
        return 2;
      }
    }
    // The software renderer draws into a surface of the size the run started with.
    engine::Vec2i size;
    if (c.name == "screen" && (options_.render || !ParseScreen(c.args[0].text, size))) {
      Report(c, options_.render ? "screen cannot change the size of a --render run"
                                : "screen needs WxH (64 to 8192 each), got '" + c.args[0].text + "'");
      return 2;
    }
  }
  if (!Begin()) return 2;
  // A failed expect or press does not end this loop, so one run reports all the failures it meets;
  // they show in the exit status at the end.
  for (const ScenarioCommand& c : parse.commands) {
    const Outcome o = Execute(c);
    // The reason is already in the log.
    if (GameGaveUp()) return 2;
    if (o == Outcome::Error) return 2;
    if (o == Outcome::End) break;
    // The player chose to leave (the quit popup): the run ends as with `quit`.
    if (GameAskedToQuit()) {
      StopGame(true);
      break;
    }
  }
  // Unlike the dump command's, this path is used as given and not placed under the data folder.
  if (!options_.dump.empty() && !WriteDump(options_.dump)) return 2;
  // A press that finds nothing adds to both counts, so it shows up as a failure and leaves the
  // number held unchanged.
  std::cout << "expects: " << (expects_ - failures_) << " held, " << failures_ << " failed\n";
  return failures_ > 0 ? 1 : 0;
}

bool Harness::Begin() {
  std::string error;
  dataFolder_ = engine::ResolveDataFolder(options_.dataDir, error);
  if (dataFolder_.empty()) {
    std::cerr << error << "\n";
    return false;
  }
  // A second copy on the same folder would write over the first one's saves.
  folderLock_.reset();
  // The old lock is let go before this one is made; assigning over it would construct the new lock
  // while the old one was still held.
  folderLock_ = std::make_unique<engine::DataFolderLock>(dataFolder_);
  if (folderLock_->InUse()) {
    std::cerr << folderLock_->InUseMessage() << "\n";
    return false;
  }
  // Must come after the lock, or the seed could overwrite the saves of a copy already running
  // there, and before StartGame, so that the game finds it.
  if (!options_.save.empty() && !SeedSave(error)) {
    std::cerr << error << "\n";
    return false;
  }
  return StartGame();
}

Harness::Outcome Harness::Execute(const ScenarioCommand& c) {
  const Outcome o = ExecuteCommand(c);
  // Done here and not inside the command, whose code still holds references into the old game. The
  // old game goes without Quit, and the command's own outcome is returned once the new one stands.
  if (GameAskedToRestart()) {
    StopGame(false);
    if (!StartGame()) return Outcome::Error;
  }
  return o;
}

// What a player does with the clipboard outside the game: copies text onto it, mangles a
// code while carrying it (the letter at I becomes another one).
Harness::Outcome Harness::Clipboard(const ScenarioCommand& c) {
  const std::string& what = c.args[0].text;
  std::string& held = *clipboard_;
  if (what == "set") held = c.args[1].text;
  if (what == "clear") held.clear();
  if (what == "print") std::cout << held << "\n";
  if (what == "change") {
    double index = 0;
    const std::string& text = c.args[1].text;
    // This can only be checked now, as the length depends on what the game has copied. 1.5, -1 and
    // an index equal to the length are refused, and with an empty clipboard every index is.
    if (!engine::FloatText::Parse(text, index) || index < 0 || index != std::floor(index) ||
        index >= double(held.size())) {
      Report(c,
             "clipboard change needs a letter's index below " + std::to_string(held.size()) + ", got '" + text + "'");
      return Outcome::Error;
    }
    // Each letter has a partner (the other case, 9 - the digit, '-' and '_'), so a second
    // change at the same place puts the code back.
    char& letter = held[size_t(index)];
    // The casts matter: these functions are undefined for a negative char. Among the digits 3
    // becomes 6 and 6 becomes 3.
    if (std::isalpha(static_cast<unsigned char>(letter)))
      letter =
          std::isupper(static_cast<unsigned char>(letter)) ? char(std::tolower(letter)) : char(std::toupper(letter));
    else if (std::isdigit(static_cast<unsigned char>(letter)))
      letter = char('0' + ('9' - letter));
    else
      letter = letter == '-' ? '_' : '-';
  }
  return Outcome::Ok;
}

Harness::Outcome Harness::ExecuteCommand(const ScenarioCommand& c) {
  // This reference dies with the game, so the branches that stop it (quit, restart, crash) must
  // not touch e afterwards.
  engine::Engine& e = game_->Engine();
  const auto& a = c.args;
  const auto num = [&](size_t i) { return a[i].number; };
  const std::string& n = c.name;
  if (n == "frames") {
    for (long k = std::lround(num(0)); k > 0; --k) Frame();
  } else if (n == "wait" && e.lifecycle.IsPaused()) {
    // In the background game time stands still while the wall clock goes on.
    for (long k = std::lround(num(0) / kStep); k > 0; --k) Frame();
  } else if (n == "wait") {
    // Measured on the game's clock and not in frames, so a slowed game gets more frames. The 1e-9
    // keeps a rounding error from costing an extra one. For a wait of 0.5 the guard allows 3001
    // frames.
    const double start = e.clock.Time(), seconds = num(0);
    // Guard against a stopped clock (time scale 0): at most a hundredfold of the frames.
    for (long guard = std::lround(seconds * 6000) + 1; e.clock.Time() - start < seconds - 1e-9 && guard > 0 &&
                                                       !GameGaveUp() && !GameAskedToQuit() && !GameAskedToRestart();
         --guard)
      Frame();
  } else if (n == "until") {
    return Until(c);
  } else if (n == "clock") {
    if (!ClockCanMove(num(0))) {
      Report(c, "clock " + a[0].text + " would take the wall clock (now " + now_.ToIso8601() +
                    ") outside the years 0001 to 9999");
      return Outcome::Error;
    }
    now_ = now_.AddSeconds(num(0));
    // The base and the count move together with now_: left alone, the next Frame would work out
    // its time from the old base and undo the jump. No frame runs here, so the game meets the new
    // time with the next one.
    clockBase_ = now_;
    framesSinceBase_ = 0;
    clock_->Set(now_);
  } else if (n == "pause" || n == "resume" || n == "focus" || n == "blur") {
    using engine::LifecycleEvent;
    e.lifecycle.Post(n == "pause"    ? LifecycleEvent::Pause
                     : n == "resume" ? LifecycleEvent::Resume
                     : n == "focus"  ? LifecycleEvent::FocusGained
                                     : LifecycleEvent::FocusLost);
    // One frame for the game to take the event in before the next command.
    Frame();
  } else if (n == "quit") {
    StopGame(true);
    return Outcome::End;
  } else if (n == "restart" || n == "crash") {
    // A restart lets the game quit properly first, while a crash drops it without Quit. Both start
    // again on the same data folder.
    StopGame(n == "restart");
    if (!StartGame()) return Outcome::Error;
  } else if (n == "down" || n == "move" || n == "up" || n == "tap" || n == "drag" || n == "wheel") {
    return Pointer(c);
  } else if (n == "tap_place" || n == "drag_place" || n == "drag_place_track" || n == "drag_place_sell" ||
             n == "tap_runner" || n == "tap_box" || n == "tap_bonus") {
    return GameTarget(c);
  } else if (n == "press") {
    return Press(c);
  } else if (n == "ads") {
    // The phone's ads provider changes its ways; a restart keeps them.
    std::vector<std::string> words;
    words.reserve(a.size());
    for (const Token& t : a) words.push_back(t.text);
    std::string why;
    // The result is not looked at because RunText has already tried the same words. They go into
    // options_, from which StartGame sets up each later game.
    ParseAdsBehaviour(words, options_.houseAds, options_.adsChoice, why);
    if (engine::HouseAds* house = e.House()) {
      house->settings = options_.houseAds;
      // With no choice given, the running provider goes back to Watch.
      house->settings.choice = options_.adsChoice.value_or(engine::HouseAdsSettings::Choice::Watch);
    }
  } else if (n == "back") {
    e.input.PushBack();
    Frame();
  } else if (n == "screen") {
    engine::Vec2i size;
    ParseScreen(a[0].text, size);
    e.SetScreenSize(size);
    options_.screen = size;  // a restart finds the screen as it was left
    Frame();
  } else if (n == "screenshot") {
    const std::filesystem::path file = OutputFile(a[0].text);
    engine::PixelImage image;
    std::string error;
    // When the capture itself fails nothing is written, and the message ends without a reason.
    if (!e.render.Capture(image) || !engine::SavePng(image, file.string(), error)) {
      Report(c, "cannot write the screenshot '" + file.string() + "' " + error);
      return Outcome::Error;
    }
  } else if (n == "dump") {
    if (!WriteDump(OutputFile(a[0].text).string())) return Outcome::Error;
  } else if (n == "expect") {
    return Expect(c, a[0], a[1], a[2]);
  } else if (n == "clipboard") {
    return Clipboard(c);
  } else if (n == "log") {
    std::cout << c.rest << "\n";
  }
  return Outcome::Ok;
}

Harness::Outcome Harness::Pointer(const ScenarioCommand& c) {
  engine::Engine& e = game_->Engine();
  const auto& a = c.args;
  std::vector<float> v;
  v.reserve(a.size());
  for (const Token& t : a) v.push_back(float(t.number));
  engine::Vec2 p, q;
  // Pointer commands give world positions; the input wants screen positions, so the camera has to
  // be there first.
  if (!ToScreen(v[0], v[1], p)) {
    Report(c, "no camera to place the pointer with");
    return Outcome::Error;
  }
  using engine::PointerAction;
  if (c.name == "down") e.input.PushPointer(PointerAction::Down, 0, p);
  if (c.name == "move") e.input.PushPointer(PointerAction::Move, 0, p);
  if (c.name == "up") e.input.PushPointer(PointerAction::Up, 0, p);
  // As the window hands on a wheel event: the notches with the pointer where it stands.
  if (c.name == "wheel") e.input.PushWheel(p, {0, v[2]});
  // A tap and a drag run their own frames and return here; the single events above share the one
  // frame at the end.
  if (c.name == "tap") return TapAt(p), Outcome::Ok;
  if (c.name == "drag") {
    // Needs no check of its own: the camera was found for the first point and no frame has run
    // since.
    ToScreen(v[2], v[3], q);
    DragBetween(p, q, v.size() > 4 ? v[4] : 0.3);
    return Outcome::Ok;
  }
  Frame();
  return Outcome::Ok;
}

void Harness::TapAt(engine::Vec2 p) {
  engine::Engine& e = game_->Engine();
  // Down and up arrive in the same frame, so the game sees a whole tap with no time held.
  e.input.PushPointer(engine::PointerAction::Down, 0, p);
  e.input.PushPointer(engine::PointerAction::Up, 0, p);
  Frame();
}

void Harness::DragBetween(engine::Vec2 p, engine::Vec2 q, double seconds) {
  engine::Engine& e = game_->Engine();
  // At least one step, so that a drag of 0 seconds still moves and the division below has no zero.
  // If a step is a sixtieth of a second, 0.3 seconds makes 18 moves, and 20 frames with the down
  // and the up.
  const long steps = std::max(1L, std::lround(seconds / kStep));
  e.input.PushPointer(engine::PointerAction::Down, 0, p);
  Frame();
  for (long k = 1; k <= steps; ++k) {
    // Reaches exactly 1 on the last step, so the pointer already rests on q for a frame before it
    // is let go. Both ends are fixed screen points: a target that moves meanwhile is not followed.
    const float t = float(k) / float(steps);
    e.input.PushPointer(engine::PointerAction::Move, 0, p + (q - p) * t);
    Frame();
  }
  e.input.PushPointer(engine::PointerAction::Up, 0, q);
  Frame();
}

// tap_place, drag_place, drag_place_track, drag_place_sell, tap_runner, tap_box,
// tap_bonus: the pointer is aimed at what the game says is there.
Harness::Outcome Harness::GameTarget(const ScenarioCommand& c) {
  engine::Engine& e = game_->Engine();
  GameContent& content = game_->Content();
  const auto& a = c.args;
  // A command without arguments, such as tap_bonus, asks for index 0.
  const int i = a.empty() ? 0 : int(a[0].number);
  // Boxes count as places here: tap_box aims at the place with that index, just as tap_place does.
  const char* what = c.name == "tap_runner" ? "runner" : c.name == "tap_bonus" ? "bonus" : "place";
  const std::optional<engine::Vec3> from = content.Target(e, what, i);
  std::optional<engine::Vec3> to;
  if (c.name == "drag_place") to = content.Target(e, "place", int(a[1].number));
  if (c.name == "drag_place_track") to = content.Target(e, "track", 0);
  if (c.name == "drag_place_sell") to = content.Target(e, "sell", 0);
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  const bool dragging = c.name.rfind("drag_", 0) == 0;
  engine::Vec2 p, q;
  if (!from || (dragging && !to)) {
    Report(c, c.name + ": no such " + what + " or target");
    return Outcome::Error;
  }
  if (!ToScreen(from->x, from->y, p) || (dragging && !ToScreen(to->x, to->y, q))) {
    Report(c, "no camera to place the pointer with");
    return Outcome::Error;
  }
  if (dragging)
    DragBetween(p, q, 0.3);
  else
    TapAt(p);
  return Outcome::Ok;
}

// Both slots get the text, as a phone that saved twice would hold it.
bool Harness::SeedSave(std::string& error) {
  std::filesystem::path path = options_.save;
  // A relative save is looked for in the working folder first, then beside the script: with the
  // script runs/day.txt, old.dat becomes runs/old.dat when there is none here.
  if (path.is_relative() && !std::filesystem::exists(path) && !options_.script.empty() && options_.script != "-")
    path = std::filesystem::path(options_.script).parent_path() / path;
  const auto text = engine::ReadWholeFile(path.string());
  if (!text) return error = "cannot read the save '" + path.string() + "'", false;
  // A dev run gets the save as two files in the data folder, any other run as two entries of the
  // settings store under the same names without the extension.
  if (options_.dev) {
    for (const char* name : {"GameSave1.dat", "GameSave2.dat"})
      if (!engine::WriteFileAtomic(dataFolder_ / name, *text, error)) return false;
    return true;
  }
  // Local on purpose: the store is gone when this function returns, before the game starts on the
  // same folder.
  engine::SettingsStore store((dataFolder_ / "settings.db").string());
  if (!store.SetString("GameSave1", *text) || !store.SetString("GameSave2", *text))
    return error = "cannot write the save into the settings store", false;
  return true;
}

Harness::Outcome Harness::Press(const ScenarioCommand& c) {
  engine::Engine& e = game_->Engine();
  engine::SceneObject* o = FindTappable(e.scenes, c.args[0].text);
  engine::RectTransform* rt = o ? o->GetComponent<engine::RectTransform>() : nullptr;
  if (!rt) {
    // Counted like a failed expect: the scenario goes on and the run exits 1.
    ++expects_;
    ++failures_;
    Report(c, "press: no active tappable UI object at '" + c.args[0].text + "'");
    return Outcome::Failed;
  }
  // A control a list has scrolled away is scrolled into view first, as a player would.
  if (auto* list = o->GetComponentInParent<engine::ScrollList>(); list && list->content && &list->Object() != o) {
    // Only the control's centre is tested, since that is where the tap lands. The tap position is
    // read after this, because scrolling moves the control.
    const auto* view = list->Object().GetComponent<engine::RectTransform>();
    if (view && !view->ContainsScreenPoint(rt->ScreenCenter())) list->BringIntoView(*rt);
  }
  // A tap at its centre, as a finger would: whatever lies over it (a popup's backdrop)
  // takes the tap instead.
  const engine::Vec2 p = rt->ScreenCenter();
  e.input.PushPointer(engine::PointerAction::Down, 0, p);
  e.input.PushPointer(engine::PointerAction::Up, 0, p);
  Frame();
  return Outcome::Ok;
}

Harness::Outcome Harness::Expect(const ScenarioCommand& c, const Token& path, const Token& op, const Token& value) {
  ++expects_;
  // A fresh dump for each expect, so it judges the state as the command before left it.
  const nlohmann::json dump = Dump();
  // A path that is missing fails the expect whatever the operator.
  const auto actual = LookupPath(dump, path.text);
  std::string why;
  if (!actual) {
    why = "no such path in the state";
  } else if (CompareValues(*actual, op.text, value, why)) {
    return Outcome::Ok;
  }
  ++failures_;
  Report(c, c.name + " " + path.text + " " + op.text + " " + (value.quoted ? "\"" + value.text + "\"" : value.text) +
                " failed: actual " + (actual ? ShowValue(*actual) : "(missing)") + " " + why);
  return Outcome::Failed;
}

Harness::Outcome Harness::Until(const ScenarioCommand& c) {
  const double limit = c.args.size() > 3 ? c.args[3].number : 30.0;
  // The limit counts frames and not game time, so it also ends a wait in a paused or stopped game.
  // The state is checked before the first frame: a condition that already holds costs none.
  const long maxFrames = std::lround(limit / kStep);
  for (long k = 0;; ++k) {
    const nlohmann::json dump = Dump();
    const auto actual = LookupPath(dump, c.args[0].text);
    std::string why;
    if (actual && CompareValues(*actual, c.args[1].text, c.args[2], why)) return Outcome::Ok;
    // Out of time: Expect looks at the same state once more, which counts the failure and reports
    // the actual value. An until that succeeds is not counted among the expects.
    if (k >= maxFrames) return Expect(c, c.args[0], c.args[1], c.args[2]);
    if (GameGaveUp()) return Outcome::Error;
    // Neither is a failure of the wait: Execute makes the new game, and RunText ends the run for a
    // quit.
    if (GameAskedToQuit() || GameAskedToRestart()) return Outcome::Ok;
    Frame();
  }
}

}  // namespace app
