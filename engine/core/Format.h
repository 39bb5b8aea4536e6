#pragma once
// Positional text formatting in the "{0} and {1}" style that the game's log lines and
// localized texts use. Arguments are converted with operator<<.
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
std::string FormatIndexed(std::string_view pattern, const std::string* args, size_t count);

template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}
}  // namespace detail

// Replaces every "{N}" with the N-th argument; "{{" and "}}" stand for braces; an index
// without an argument is kept as written so that a wrong pattern stays visible.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::string texts[] = {detail::ToText(args)..., std::string()};
  return detail::FormatIndexed(pattern, texts, sizeof...(Args));
}

}  // namespace engine
