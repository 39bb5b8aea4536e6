#pragma once
// The bounds of an enum whose values run from 0 to its last member without gaps. Each
// such enum states its last member once, next to itself:
//   template <> struct EnumTraits<eBoxType> { static constexpr eBoxType Last = eBoxType::Tutorial; };
// and code that checks a value from outside (a save text, a name table) asks here, so a
// member added at the end moves every bound with it.
namespace game {

template <class E>
struct EnumTraits;  // no bounds unless the enum declares them

template <class E>
inline constexpr int EnumLast = static_cast<int>(EnumTraits<E>::Last);

template <class E>
inline constexpr int EnumCount = EnumLast<E> + 1;

template <class E>
constexpr bool IsEnumValue(int value) {
  return value >= 0 && value <= EnumLast<E>;
}

}  // namespace game
