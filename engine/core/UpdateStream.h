#pragma once
// The per-frame update stream: subscribers are called once per tick in the update pass,
// in the order they subscribed.
#include "engine/core/CurrentInstance.h"
#include "engine/core/SafeList.h"

namespace engine {

class IFrameUpdate {
 public:
  virtual ~IFrameUpdate() = default;
  virtual void OnFrameUpdate() = 0;
};

class UpdateStream : public CurrentInstance<UpdateStream> {
 public:
  void Subscribe(IFrameUpdate& s) { list_.Add(&s); }
  void Unsubscribe(IFrameUpdate& s) { list_.Remove(&s); }
  void Run() {
    list_.ForEach([](IFrameUpdate& s) { s.OnFrameUpdate(); });
  }

 private:
  SafeList<IFrameUpdate> list_;
};

}  // namespace engine
