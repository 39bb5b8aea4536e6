#pragma once
// Small components that fill a label from the text table when the label's object starts,
// so scene and popup texts need no code. Each finds the label on its own object.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/localization/TextRefresh.h"

namespace engine {
class Label;
}

namespace engine {
class FontAsset;
}

namespace game {

// The plain font for numbers, from the cache once the preload has filled it.
engine::Async<std::shared_ptr<engine::FontAsset>> LoadNumberFont();

// Base: finds the label and runs the fill routine, which stops if the object goes first.
// A change of language fills the label again (its text and its font).
class CommonLabelLocalization : public engine::Component, public ITextRefresh {
 public:
  std::string LocalizationID;
  ~CommonLabelLocalization() override { TextRefresh::Remove(this); }
  void RefreshTexts() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { TextRefresh::Remove(this); }
  // The fill routine of the label: it takes the settings it needs as values and reaches
  // the label through the ref, so nothing of this component crosses a wait.
  virtual engine::Async<void> Fill(engine::Ref<engine::Label> label) = 0;
  engine::Label* label_ = nullptr;

 private:
  engine::ScopedRoutine routine_;
};

// A plain label: the text, then the language's default font.
class TextLocalization : public CommonLabelLocalization {
 protected:
  engine::Async<void> Fill(engine::Ref<engine::Label> label) override;
};

// A label whose text the code sets (a bird's name): only the language's default font.
class FontLocalization : public CommonLabelLocalization {
 protected:
  engine::Async<void> Fill(engine::Ref<engine::Label> label) override;
};

// A rich-text label: the text, then the rich-text font (FontName, or the default) only
// when the label has no font yet.
class RichTextUILocalization : public CommonLabelLocalization {
 public:
  std::string FontName;

 protected:
  engine::Async<void> Fill(engine::Ref<engine::Label> label) override;
};

// The same, but a label that already has a font keeps its text too.
class RichTextLocalization : public RichTextUILocalization {
 protected:
  engine::Async<void> Fill(engine::Ref<engine::Label> label) override;
};

// Fills text and the default rich-text font only when IsAutoAssign.
class RichTextLabelLocalized : public CommonLabelLocalization {
 public:
  bool IsAutoAssign = true;

 protected:
  engine::Async<void> Fill(engine::Ref<engine::Label> label) override;
};

// Shows the app's version text.
class TextAppVersion : public CommonLabelLocalization {
 protected:
  engine::Async<void> Fill(engine::Ref<engine::Label> label) override;
};

}  // namespace game
