#pragma once
// Lets a handle that may outlive its module learn whether that module still lives: every
// instance of T gets a serial number that is never used again in the process, and
// Find(serial) is that instance while it lives, else null. A scoped routine or timer let go
// of after its engine went (a service dropped after a harness restart), or made under a
// test's own scheduler, so neither reaches freed memory nor stops another engine's work.
//
// The live instances form a list through the instances themselves, headed by a plain
// pointer: nothing here is destroyed at exit, so a handle let go of by a static service
// at the very end of the process still finds the list intact.
#include <cstdint>

namespace engine {

template <class T>
class TrackedInstance {
 public:
  uint64_t Serial() const { return serial_; }
  // There are one or two of each at a time (a test may make its own): a walk is enough.
  static T* Find(uint64_t serial) {
    for (TrackedInstance* i = head_; i; i = i->next_)
      if (i->serial_ == serial) return static_cast<T*>(i);
    return nullptr;
  }

 protected:
  TrackedInstance() : serial_(++lastSerial_), next_(head_) { head_ = this; }
  ~TrackedInstance() {
    for (TrackedInstance** link = &head_; *link; link = &(*link)->next_)
      if (*link == this) {
        *link = next_;
        break;
      }
  }
  TrackedInstance(const TrackedInstance&) = delete;
  TrackedInstance& operator=(const TrackedInstance&) = delete;

 private:
  uint64_t serial_;
  TrackedInstance* next_;
  static inline TrackedInstance* head_ = nullptr;
  static inline uint64_t lastSerial_ = 0;  // 0 is no instance
};

}  // namespace engine
