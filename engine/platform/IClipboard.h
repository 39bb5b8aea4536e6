#pragma once
// The system clipboard's text: what the player copies out of the game and pastes into it.
// A phone or a desktop keeps it outside the game; the headless clipboard keeps it in
// memory, in a text its owner (the harness) may share across runs of the game, as the
// system's clipboard outlives a process.
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

class IClipboard {
 public:
  virtual ~IClipboard() = default;
  // False with the reason when the platform refused the text.
  virtual bool SetText(const std::string& text, std::string& error) = 0;
  // The text held (empty when the clipboard holds none); nullopt with the reason when the
  // platform could not be asked.
  virtual std::optional<std::string> GetText(std::string& error) = 0;
};

class MemoryClipboard final : public IClipboard {
 public:
  MemoryClipboard() : held_(std::make_shared<std::string>()) {}
  explicit MemoryClipboard(std::shared_ptr<std::string> held) : held_(std::move(held)) {}
  bool SetText(const std::string& text, std::string&) override {
    *held_ = text;
    return true;
  }
  std::optional<std::string> GetText(std::string&) override { return *held_; }

 private:
  std::shared_ptr<std::string> held_;
};

}  // namespace engine
