/*
 * Reads clip text into named states and looks them up. Parse fills a local map, checks the links
 * between states once all of them are known, and only then replaces the members, so an error on
 * the way leaves the controller with its former states. Find hands out pointers into that map,
 * which the Animator keeps while a state plays.
 */
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Leaves p untouched and returns false for a name that is not in the table.
bool PropertyFromName(const std::string& n, AnimProperty& p) {
  static const std::pair<const char*, AnimProperty> kNames[] = {
      {"position.x", AnimProperty::PositionX}, {"position.y", AnimProperty::PositionY},
      {"scale", AnimProperty::Scale},          {"scale.x", AnimProperty::ScaleX},
      {"scale.y", AnimProperty::ScaleY},       {"rotation", AnimProperty::Rotation},
      {"alpha", AnimProperty::Alpha},          {"active", AnimProperty::Active},
      {"sprite", AnimProperty::Sprite}};
  for (const auto& [name, prop] : kNames)
    if (n == name) return p = prop, true;
  return false;
}

// A member of the expected kind, or its fallback when absent; false when it is present
// with another kind.
bool Member(const nlohmann::json& o, const char* key, float& out) {
  // An absent member counts as success and leaves out alone, so the caller's preset value is the
  // fallback.
  if (!o.contains(key)) return true;
  if (!o[key].is_number()) return false;
  out = o[key].get<float>();
  return true;
}
bool Member(const nlohmann::json& o, const char* key, bool& out) {
  if (!o.contains(key)) return true;
  if (!o[key].is_boolean()) return false;
  out = o[key].get<bool>();
  return true;
}
bool Member(const nlohmann::json& o, const char* key, std::string& out) {
  if (!o.contains(key)) return true;
  if (!o[key].is_string()) return false;
  out = o[key].get<std::string>();
  return true;
}

}  // namespace

bool AnimatorController::Parse(std::string_view text, std::string& error) {
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // check turns into an error message.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("states") || !doc["states"].is_object()) {
    error = "animation clips: expected {\"states\": {...}}";
    return false;
  }
  std::map<std::string, AnimState, std::less<>> states;
  for (const auto& [name, s] : doc["states"].items()) {
    const std::string where = "animation state '" + name + "'";
    // The comma expression stores the message and then returns false; the other error exits below
    // work the same way.
    if (!s.is_object()) return error = where + ": not an object", false;
    AnimState state;
    state.name = name;
    state.length = 1;
    if (!Member(s, "length", state.length) || !Member(s, "loop", state.loop) || !Member(s, "next", state.next))
      return error = where + ": length is a number, loop true or false, next a state name", false;
    // Animator divides by the length and takes the remainder by it when looping, so zero must not
    // get through.
    if (!(state.length > 0)) return error = where + ": length must be above 0", false;
    if (s.contains("tracks")) {
      if (!s["tracks"].is_array()) return error = where + ": tracks must be a list", false;
      for (size_t i = 0; i < s["tracks"].size(); ++i) {
        const auto& t = s["tracks"][i];
        const std::string at = where + " track " + std::to_string(i);
        AnimTrack track;
        // The order of these tests matters: the type is known to be a string before it is read,
        // and the last test also fills in track.property.
        if (!t.is_object() || !t.contains("property") || !t["property"].is_string() ||
            !PropertyFromName(t["property"].get<std::string>(), track.property))
          return error = at + ": unknown or missing property", false;
        if (!Member(t, "path", track.path)) return error = at + ": path must be a text", false;
        // A sprite track is a list of timed names and has no curve; the other properties need keys
        // and leave frames empty.
        if (track.property == AnimProperty::Sprite) {
          if (!t.contains("frames") || !t["frames"].is_array())
            return error = at + ": a sprite track needs frames", false;
          for (const auto& f : t["frames"]) {
            if (!f.is_array() || f.size() != 2 || !f[0].is_number() || !f[1].is_string())
              return error = at + ": a frame is [time, \"sprite\"]", false;
            track.frames.emplace_back(f[0].get<float>(), f[1].get<std::string>());
          }
        } else {
          // AnimationCurve::Parse sets a message whenever it fails, so an empty curveError after a
          // failure means that the keys member was absent. The keys are turned back into text
          // because that parser takes text.
          std::string curveError;
          if (!t.contains("keys") || !AnimationCurve::Parse(t["keys"].dump(), track.curve, curveError))
            return error = at + ": " + (curveError.empty() ? "missing keys" : curveError), false;
        }
        state.tracks.push_back(std::move(track));
      }
    }
    states.emplace(name, std::move(state));
  }
  // This waits until all states are read, since next may name a state that comes later in the
  // file, or the state itself.
  for (const auto& [name, state] : states)
    if (!state.next.empty() && !states.count(state.next))
      return error = "animation state '" + name + "': next state '" + state.next + "' does not exist", false;
  // The default may be left out; Animator::Start then plays nothing by itself.
  std::string def;
  if (!Member(doc, "default", def)) return error = "animation clips: default must be a state name", false;
  if (!def.empty() && !states.count(def))
    return error = "animation clips: default state '" + def + "' does not exist", false;
  // Replacing the map ends the states it held, so AnimState pointers from earlier Find calls must
  // not be used after a successful Parse.
  states_ = std::move(states);
  default_ = def;
  return true;
}

const AnimState* AnimatorController::Find(std::string_view name) const {
  // The map's transparent comparison lets a string_view be looked up without building a
  // std::string.
  auto it = states_.find(name);
  return it == states_.end() ? nullptr : &it->second;
}

}  // namespace engine
