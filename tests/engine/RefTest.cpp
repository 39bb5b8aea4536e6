// Typed checked references: a Ref resolves to its target while the target's object
// lives, and to null from the moment it is destroyed or handed back to its pool; a
// routine that holds one ends quietly when its object goes.
#include <gtest/gtest.h>

#include <functional>

#include "../support/EngineFixture.h"
#include "engine/scene/Ref.h"

namespace {

using engine::Ref;
using engine::SceneObject;

class Walker : public engine::Component {
 public:
  int steps = 0;
};

class RefTest : public testing_support::EngineFixture {};

TEST_F(RefTest, ARefResolvesOnlyWhileItsObjectLivesUnderTheSameGeneration) {
  struct Case {
    const char* what;
    std::function<void(SceneObject&)> happen;
    bool resolves;
  };
  const Case cases[] = {
      {"lives on", [](SceneObject&) {}, true},
      {"is deactivated", [](SceneObject& o) { o.SetActive(false); }, true},
      {"is destroyed (this frame)", [](SceneObject& o) { engine::Engine::Current()->scenes.Destroy(o); }, false},
      {"is handed back to its pool", [](SceneObject& o) { o.BumpGeneration(); }, false},
      {"goes with its parent", [](SceneObject& o) { engine::Engine::Current()->scenes.Destroy(*o.Parent()); }, false},
  };
  for (const Case& c : cases) {
    SceneObject* parent = NewScene().CreateRoot("Parent");
    SceneObject* object = parent->CreateChild("Walker");
    Walker* walker = object->AddComponent<Walker>();
    const Ref<Walker> toWalker(*walker);
    const Ref<SceneObject> toObject(*object);
    ASSERT_EQ(toWalker.Get(), walker);
    c.happen(*object);
    EXPECT_EQ(toWalker.Get() != nullptr, c.resolves) << "the object " << c.what;
    EXPECT_EQ(toObject.Get() != nullptr, c.resolves) << "the object " << c.what;
    Tick();  // the end of the frame frees what was destroyed
    EXPECT_EQ(toWalker.Get() != nullptr, c.resolves) << "the object " << c.what << ", a frame later";
  }
  EXPECT_FALSE(Ref<Walker>().Get());
}

engine::Async<void> Walk(Ref<Walker> ref, int& resumed) {
  for (;;) {
    co_await engine::NextFrame{};
    ++resumed;
    Walker* walker = ref.Get();
    if (!walker) co_return;
    ++walker->steps;
  }
}

TEST_F(RefTest, ARoutineWhoseObjectWentBackToThePoolEndsQuietly) {
  Walker* walker = NewScene().CreateRoot("Walker")->AddComponent<Walker>();
  int resumed = 0;
  const engine::RoutineHandle walk = E().scheduler.StartDetached(Walk(Ref(*walker), resumed));
  Tick(2);
  walker->Object().BumpGeneration();  // handed back: the routine's ref is stale now
  Tick(3);
  EXPECT_EQ(walker->steps, 2);
  EXPECT_EQ(resumed, 3);
  EXPECT_FALSE(E().scheduler.IsRunning(walk));
}

}  // namespace
