#pragma once
// One copy of the game to a data folder: a lock file inside it, held with flock for as
// long as the copy runs. The system lets go of it when the process ends, however it
// ends, so a killed copy never leaves the folder held.
#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "featherloop.lock";
  // How long a start waits for a folder that is held before it says so.
  static constexpr int kWaitMs = 2000;

  enum class State {
    Held,       // this copy holds the folder
    InUse,      // another copy holds it
    Unlockable  // no lock file could be made (a read-only folder): nothing to fight over
  };

  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State GetState() const { return state_; }
  bool InUse() const { return state_ == State::InUse; }
  // What the second copy tells the player.
  std::string InUseMessage() const;

 private:
  std::filesystem::path folder_;
  int fd_ = -1;
  State state_ = State::Unlockable;
};

}  // namespace engine
