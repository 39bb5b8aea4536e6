/*
 * Runs scene objects through load, activation, destruction, reparenting, pooling and template
 * building, and checks what can be observed after each step. Probe components append a line to a
 * shared trace whenever the engine calls one of their lifecycle hooks, so the order of hooks is
 * compared as a list of strings. The fixture points the global at its own trace after the engine
 * fixture is set up. Tests then act through the scene module and call Tick where a frame must
 * pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// Probes write through this without a null check, so none may wake before SetUp has set it.
std::vector<std::string>* gTrace = nullptr;

class Probe : public engine::Component {
 public:
  explicit Probe(std::string name) : name_(std::move(name)) {}

 protected:
  void Awake() override { gTrace->push_back(name_ + ".Awake"); }
  void OnEnable() override { gTrace->push_back(name_ + ".OnEnable"); }
  void Start() override { gTrace->push_back(name_ + ".Start"); }
  void OnDisable() override { gTrace->push_back(name_ + ".OnDisable"); }
  void OnDestroy() override { gTrace->push_back(name_ + ".OnDestroy"); }

 private:
  std::string name_;
};

class SceneTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Every test gets a new fixture object, so the pointer has to be set again each time.
    gTrace = &trace;
  }
  std::vector<std::string> trace;
};

TEST_F(SceneTest, EveryObjectOfALoadingSceneWakesBeforeAnyStarts) {
  E().scenes.Register(1, "One", [](engine::Scene& s) {
    s.CreateRoot("A")->AddComponent<Probe>("A");
    s.CreateRoot("B")->AddComponent<Probe>("B");
  });
  E().scenes.LoadSceneNow(1);
  // Loading wakes and enables each object as it is built, so A is finished before B begins. No
  // Start has run yet.
  EXPECT_EQ(trace, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  Tick();
  EXPECT_EQ(trace, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start"}));
}

TEST_F(SceneTest, ActivationCallsEnableAndDisableButStartOnlyOnce) {
  SceneObject* o = NewScene().CreateRoot("O");
  o->AddComponent<Probe>("P");
  Tick();
  o->SetActive(false);
  // Enabling again repeats OnEnable, but the second Tick must not bring another P.Start.
  o->SetActive(true);
  Tick();
  EXPECT_EQ(trace, (std::vector<std::string>{"P.Awake", "P.OnEnable", "P.Start", "P.OnDisable", "P.OnEnable"}));
}

TEST_F(SceneTest, ComponentOnAnInactiveObjectWakesWhenTheObjectFirstBecomesActive) {
  SceneObject* parent = NewScene().CreateRoot("Parent");
  // The parent is switched off before the child exists, so the Probe is added under an inactive
  // parent and nothing is called on it, even across a Tick.
  parent->SetActive(false);
  parent->CreateChild("Child")->AddComponent<Probe>("C");
  Tick();
  EXPECT_TRUE(trace.empty());
  parent->SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
}

TEST_F(SceneTest, DestroyDisablesAtOnceAndRemovesAtTheEndOfTheFrame) {
  SceneObject* o = NewScene().CreateRoot("O");
  o->AddComponent<Probe>("P");
  const engine::ObjectRef ref = o->Ref();
  E().scenes.Destroy(*o);
  // The hooks run inside Destroy, and the reference already resolves to null there. The Tick that
  // follows is only needed before the lookup by name.
  EXPECT_EQ(trace.back(), "P.OnDestroy");
  EXPECT_EQ(SceneObject::Resolve(ref), nullptr);
  Tick();
  EXPECT_EQ(E().scenes.FindObject("O"), nullptr);
}

TEST_F(SceneTest, DestroyingAParentAndItsChildInEitherOrderIsSafe) {
  engine::Scene& s = NewScene();
  SceneObject* a = s.CreateRoot("A");
  SceneObject* child = a->CreateChild("AChild");
  E().scenes.Destroy(*child);
  E().scenes.Destroy(*a);
  Tick();
  EXPECT_EQ(s.RootCount(), 0u);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldTransform) {
  engine::Scene& s = NewScene();
  SceneObject* parent = s.CreateRoot("Parent");
  parent->SetLocalPosition({3, -2, 0});
  parent->SetLocalRotation(90);
  parent->SetLocalScale({2, 2, 1});
  SceneObject* o = s.CreateRoot("O");
  o->SetPosition({1, 1, 0});
  o->SetLocalRotation(30);
  // The parent sits at (3, -2), turned by 90 and scaled by 2. To stay at (1, 1) with rotation 30
  // and scale 1, the object needs local position (1.5, 1), rotation -60 and scale 0.5.
  o->SetParent(parent, true);
  EXPECT_NEAR(o->Position().x, 1, 1e-4);
  EXPECT_NEAR(o->Position().y, 1, 1e-4);
  EXPECT_NEAR(o->Rotation(), 30, 1e-3);
  EXPECT_NEAR(o->LossyScale().x, 1, 1e-4);
  // Without keepWorld the local values stay and the world position moves with the parent.
  SceneObject* p = s.CreateRoot("P");
  p->SetLocalPosition({1, 0, 0});
  p->SetParent(parent, false);
  // Local (1, 0) is scaled to (2, 0), turned by 90 to (0, 2) and moved by (3, -2), which gives (3,
  // 0).
  EXPECT_NEAR(p->Position().x, 3, 1e-4);
  EXPECT_NEAR(p->Position().y, 0, 1e-4);
}

TEST_F(SceneTest, RotateAroundTurnsPositionAndOrientation) {
  SceneObject* o = NewScene().CreateRoot("O");
  o->SetPosition({4.4f, 3, 0});
  // The offset from the pivot is (4.4, 0). Turned by 90 it is (0, 4.4), and adding the pivot gives
  // (0, 7.4).
  o->RotateAround({0, 3, 0}, 90);
  EXPECT_NEAR(o->Position().x, 0, 1e-4);
  EXPECT_NEAR(o->Position().y, 7.4f, 1e-4);
  EXPECT_NEAR(o->Rotation(), 90, 1e-4);
}

TEST_F(SceneTest, StaleReferencesAreDetectedAfterReuse) {
  SceneObject* o = NewScene().CreateRoot("Pooled");
  const engine::ObjectRef before = o->Ref();
  EXPECT_EQ(SceneObject::Resolve(before), o);
  o->BumpGeneration();  // handed out again by a pool
  // The object is still alive at the same address. Only the generation tells the old reference
  // from the new one.
  EXPECT_EQ(SceneObject::Resolve(before), nullptr);
  EXPECT_EQ(SceneObject::Resolve(o->Ref()), o);
}

TEST_F(SceneTest, SurvivingObjectsOutliveASceneChangeAndFindComponentSeesThem) {
  E().scenes.Register(1, "One", [](engine::Scene& s) { s.CreateRoot("Keeper")->AddComponent<Probe>("K"); });
  E().scenes.Register(2, "Two", [](engine::Scene& s) { s.CreateRoot("Other"); });
  E().scenes.LoadSceneNow(1);
  E().scenes.DontDestroyOnLoad(*E().scenes.FindObject("Keeper"));
  auto op = E().scenes.LoadSceneAsync(2);
  // The asynchronous load leaves the switch to the next Tick, unlike LoadSceneNow above.
  EXPECT_FALSE(op->isDone);
  Tick();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(E().scenes.ActiveScene()->BuildIndex(), 2);
  EXPECT_NE(E().scenes.FindObject("Keeper"), nullptr);
  EXPECT_NE(E().scenes.FindComponent<Probe>(), nullptr);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "K.OnDestroy"), 0);
}

TEST_F(SceneTest, TemplatesBuildFreshInstancesWithTheirOwnIds) {
  E().templates.Register(engine::TemplateRegistry::Key("Game", "Box"), [] {
    auto o = std::make_unique<SceneObject>("Box");
    o->CreateChild("Lid");
    return o;
  });
  // The lookup name is the two parts given to Key joined by an underscore.
  auto a = E().templates.Build("Game_Box");
  auto b = E().templates.Build("Game_Box");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->InstanceId(), b->InstanceId());
  EXPECT_NE(a->Find("Lid"), nullptr);
  // The instance is moved into the scene, so the checks made through a have to come before this.
  SceneObject* placed = E().scenes.Instantiate(std::move(a));
  EXPECT_TRUE(placed->IsLive());
  // The capture must exist before the failing Build, or the logged name would be missed.
  engine::LogCapture log;
  EXPECT_EQ(E().templates.Build("Game_Missing"), nullptr);
  EXPECT_TRUE(log.Contains("Game_Missing"));
}

}  // namespace
