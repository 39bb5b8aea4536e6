#pragma once
// The kinds of field a save table is made of. Each takes the member as a pointer and its
// key, e.g. field::Whole<&SceneData::Level>("Level"); a member of another type than the
// kind expects does not compile.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/core/EnumTraits.h"
#include "game/save/SaveTable.h"

namespace game::field {

template <class>
struct MemberPointer;
template <class R, class M>
struct MemberPointer<M R::*> {
  using Record = R;
  using Member = M;
};
template <auto P>
using RecordOf = typename MemberPointer<decltype(P)>::Record;
template <auto P>
using MemberOf = typename MemberPointer<decltype(P)>::Member;

template <class Inner, class Record>
const SaveTable<Inner>& InnerTable(const SaveField<Record>& f) {
  return static_cast<const SaveTable<Inner>&>(*f.rule.inner);  // set from a SaveTable<Inner> by the maker
}

// --- Values ------------------------------------------------------------------------------

template <auto P>
constexpr SaveField<RecordOf<P>> Text(const char* key) {
  using R = RecordOf<P>;
  return {key, [](SaveWriter& out, const R& r, const SaveField<R>&) { out.Text(r.*P); },
          [](SaveReader& in, const SaveJson& v, R& r, const SaveField<R>&) { in.Text(v, r.*P); }};
}

// An amount (a BigFloat) kept as its text: a text that is no number, or a number beyond
// any amount the game can reach, fails the save; a fraction or a negative amount is
// brought to the whole amount of at least 0 it is nearest, with one error.
template <auto P>
constexpr SaveField<RecordOf<P>> Money(const char* key) {
  using R = RecordOf<P>;
  return {key, [](SaveWriter& out, const R& r, const SaveField<R>&) { out.Text(r.*P); },
          [](SaveReader& in, const SaveJson& v, R& r, const SaveField<R>&) { in.Money(v, r.*P); }};
}

// A whole number; one outside the bounds (by default those of an int) is brought into
// them, with one error naming the field.
template <auto P>
constexpr SaveField<RecordOf<P>> Whole(const char* key, SaveBounds bounds = {}) {
  using R = RecordOf<P>;
  return {key,
          [](SaveWriter& out, const R& r, const SaveField<R>&) { out.Whole(r.*P); },
          [](SaveReader& in, const SaveJson& v, R& r, const SaveField<R>& f) { in.Whole(v, r.*P, f.rule.bounds); },
          {.bounds = bounds}};
}

template <auto P>
constexpr SaveField<RecordOf<P>> Flag(const char* key) {
  using R = RecordOf<P>;
  return {key, [](SaveWriter& out, const R& r, const SaveField<R>&) { out.Flag(r.*P); },
          [](SaveReader& in, const SaveJson& v, R& r, const SaveField<R>&) { in.Flag(v, r.*P); }};
}

template <auto P>
constexpr SaveField<RecordOf<P>> Real(const char* key) {
  using R = RecordOf<P>;
  return {key, [](SaveWriter& out, const R& r, const SaveField<R>&) { out.Real(r.*P); },
          [](SaveReader& in, const SaveJson& v, R& r, const SaveField<R>&) { in.Real(v, r.*P); }};
}

// A date-time in ISO 8601 with its offset; read into the device's local time.
template <auto P>
constexpr SaveField<RecordOf<P>> Time(const char* key) {
  using R = RecordOf<P>;
  return {key, [](SaveWriter& out, const R& r, const SaveField<R>&) { out.Text((r.*P).ToIso8601()); },
          [](SaveReader& in, const SaveJson& v, R& r, const SaveField<R>&) { in.Time(v, r.*P); }};
}

// A date-time whose unreadable value is the time the save is read, as a new game made
// then would have it, with one error saying the `consequence`: the rest of the save is
// good and stays.
template <auto P>
constexpr SaveField<RecordOf<P>> Time(const char* key, const char* consequence) {
  using R = RecordOf<P>;
  SaveField<R> f = Time<P>(key);
  f.read = [](SaveReader& in, const SaveJson& v, R& r, const SaveField<R>& field) {
    in.TimeOrLoading(v, field.rule.consequence, r.*P);
  };
  f.rule.consequence = consequence;
  return f;
}

// A date-time that ends something (a boost): one that cannot be read ends it, with one
// error, and the rest of the save reads on.
template <auto P>
constexpr SaveField<RecordOf<P>> EndTime(const char* key) {
  return Time<P>(key, "it is taken as the time the save was read, so what it ends is over");
}

// A text or null (no value).
template <auto P>
constexpr SaveField<RecordOf<P>> TextOrNull(const char* key) {
  using R = RecordOf<P>;
  return {key,
          [](SaveWriter& out, const R& r, const SaveField<R>&) {
            if (r.*P)
              out.Text(*(r.*P));
            else
              out.Null();
          },
          [](SaveReader& in, const SaveJson& v, R& r, const SaveField<R>&) {
            if (v.is_string())
              r.*P = v.get<std::string>();
            else if (v.is_null())
              r.*P = std::nullopt;
            else
              in.Fail("a text or null");
          }};
}

// A list of texts kept in their first order; a text listed again is read once.
template <auto P>
constexpr SaveField<RecordOf<P>> TextSet(const char* key, const char* noun) {
  using R = RecordOf<P>;
  return {key,
          [](SaveWriter& out, const R& r, const SaveField<R>&) {
            out.BeginList();
            for (const std::string& text : r.*P) out.ListText(text);
            out.EndList();
          },
          [](SaveReader& in, const SaveJson& v, R& r, const SaveField<R>& f) {
            const auto fail = [&] { in.Fail("a list of " + std::string(f.rule.noun) + "s"); };
            if (!v.is_array()) return fail();
            std::vector<std::string>& texts = r.*P;
            for (const SaveJson& item : v) {
              if (!item.is_string()) return fail();
              if (std::find(texts.begin(), texts.end(), item.get<std::string>()) == texts.end())
                texts.push_back(item.get<std::string>());
            }
          },
          {.noun = noun, .list = true}};
}

// An enum as its integer, checked against the enum's own bounds; a value past them fails
// the text.
template <auto P>
constexpr SaveField<RecordOf<P>> Enum(const char* key, const char* noun) {
  using R = RecordOf<P>;
  using E = MemberOf<P>;
  return {key,
          [](SaveWriter& out, const R& r, const SaveField<R>&) { out.Whole(static_cast<int>(r.*P)); },
          [](SaveReader& in, const SaveJson& v, R& r, const SaveField<R>& f) {
            int value = 0;
            if (in.EnumValue(v, f.rule.noun, EnumLast<E>, f.rule.fallback, f.rule.consequence, value))
              r.*P = static_cast<E>(value);
          },
          {.noun = noun}};
}

// An enum whose unknown values read as `fallback`, with a note of the `consequence`: the
// rest of the save is good and stays.
template <auto P>
constexpr SaveField<RecordOf<P>> Enum(const char* key, const char* noun, MemberOf<P> fallback,
                                      const char* consequence) {
  SaveField<RecordOf<P>> f = Enum<P>(key, noun);
  f.rule.fallback = static_cast<int>(fallback);
  f.rule.consequence = consequence;
  return f;
}

// --- Records -----------------------------------------------------------------------------

// A record inside this one, as an object.
template <auto P>
constexpr SaveField<RecordOf<P>> Object(const char* key, const SaveTable<MemberOf<P>>& table) {
  using R = RecordOf<P>;
  using Inner = MemberOf<P>;
  return {key,
          [](SaveWriter& out, const R& r, const SaveField<R>& f) {
            out.BeginObject();
            InnerTable<Inner>(f).Write(out, r.*P);
            out.EndObject();
          },
          [](SaveReader& in, const SaveJson& v, R& r, const SaveField<R>& f) {
            if (in.Object(v)) InnerTable<Inner>(f).Read(in, v, r.*P);
          },
          {.inner = &table}};
}

// Records by number (std::map<int, …>), as an object whose member names are the numbers,
// in number order. A number the text gives twice ("1", "01") reads into one record.
template <auto P>
constexpr SaveField<RecordOf<P>> Numbered(const char* key, const char* noun,
                                          const SaveTable<typename MemberOf<P>::mapped_type>& table) {
  using R = RecordOf<P>;
  using Inner = typename MemberOf<P>::mapped_type;
  return {key,
          [](SaveWriter& out, const R& r, const SaveField<R>& f) {
            out.BeginObject();
            for (const auto& [number, record] : r.*P) {
              out.Key(std::to_string(number));
              out.BeginObject();
              InnerTable<Inner>(f).Write(out, record);
              out.EndObject();
            }
            out.EndObject();
          },
          [](SaveReader& in, const SaveJson& v, R& r, const SaveField<R>& f) {
            if (!in.Object(v)) return;
            for (const auto& [name, value] : v.items()) {
              SaveReader::Inside inside(in, name);
              int number = 0;
              if (!in.Number(name, f.rule.noun, number) || !in.Object(value)) return;
              auto at = (r.*P).find(number);
              if (at == (r.*P).end()) at = (r.*P).emplace(number, in.Fresh<Inner>()).first;
              InnerTable<Inner>(f).Read(in, value, at->second);
              if (!in.Ok()) return;
            }
          },
          {.noun = noun, .inner = &table, .keyed = true}};
}

// Records by name (a list of name and record pairs), as an object in the list's order.
template <auto P>
constexpr SaveField<RecordOf<P>> Named(const char* key,
                                       const SaveTable<typename MemberOf<P>::value_type::second_type>& table) {
  using R = RecordOf<P>;
  using Inner = typename MemberOf<P>::value_type::second_type;
  return {key,
          [](SaveWriter& out, const R& r, const SaveField<R>& f) {
            out.BeginObject();
            for (const auto& [name, record] : r.*P) {
              out.Key(name);
              out.BeginObject();
              InnerTable<Inner>(f).Write(out, record);
              out.EndObject();
            }
            out.EndObject();
          },
          [](SaveReader& in, const SaveJson& v, R& r, const SaveField<R>& f) {
            if (!in.Object(v)) return;
            for (const auto& [name, value] : v.items()) {
              SaveReader::Inside inside(in, name);
              if (!in.Object(value)) return;
              Inner record = in.Fresh<Inner>();
              InnerTable<Inner>(f).Read(in, value, record);
              if (!in.Ok()) return;
              (r.*P).emplace_back(name, std::move(record));
            }
          },
          {.inner = &table, .keyed = true}};
}

// The field, written only while its member (a container) holds something: a member that
// most saves never have keeps their texts as they were.
template <auto P>
constexpr SaveField<RecordOf<P>> WhenAny(SaveField<RecordOf<P>> f) {
  f.omit = [](const RecordOf<P>& r) { return (r.*P).empty(); };
  return f;
}

}  // namespace game::field
