#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : folder_(folder) {
  fd_ = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return;
  // A copy that was just killed holds the folder until its last thread is gone: a start
  // right after it waits a moment before taking the folder for another copy's.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  int rc = 0;
  for (;;) {
    rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    if (rc == 0 || (errno != EINTR && errno != EWOULDBLOCK) || std::chrono::steady_clock::now() >= giveUp) break;
    if (errno == EWOULDBLOCK) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (rc == 0) {
    state_ = State::Held;
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::InUse : State::Unlockable;
  ::close(fd_);
  fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

std::string DataFolderLock::InUseMessage() const {
  return "Featherloop is already running with the data folder '" + folder_.string() +
         "'. Close the other window first: two copies would write over each other's progress.";
}

}  // namespace engine
