#pragma once
// List helpers that the commons framework adds to JSON arrays and to std::vector.
//
//   vd_map(list, fn)      fn's result for each element, in order. An element for which fn gives nothing is left
//                         out: an empty std::optional, a null pointer or a JSON null. The result is a
//                         json::Array when fn gives JSON values, else a std::vector of what fn gives (the value
//                         inside an optional).
//   vd_filter(list, fn)   the elements for which fn answers true, in order, in a list of the same type; over a
//                         json::Object, the members (key, value) for which fn answers true.
//   vd_find(list, fn)     the first element for which fn answers true (a pointer into the list), or nullptr.
//   vd_indexOf(list, fn)  the index of that element, or nothing.

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Foundation/Json/Json.h"

namespace vd_detail {

template <class R>
struct MapResult {
  using Element = R;
  static bool present(const R&) { return true; }
  static Element take(R&& r) { return std::move(r); }
};
template <class U>
struct MapResult<std::optional<U>> {
  using Element = U;
  static bool present(const std::optional<U>& r) { return r.has_value(); }
  static Element take(std::optional<U>&& r) { return std::move(*r); }
};
template <class U>
struct MapResult<std::shared_ptr<U>> {
  using Element = std::shared_ptr<U>;
  static bool present(const std::shared_ptr<U>& r) { return r != nullptr; }
  static Element take(std::shared_ptr<U>&& r) { return std::move(r); }
};
template <class U>
struct MapResult<U*> {
  using Element = U*;
  static bool present(U* r) { return r != nullptr; }
  static Element take(U*&& r) { return r; }
};
template <>
struct MapResult<platform::json::Value> {
  using Element = platform::json::Value;
  static bool present(const platform::json::Value& r) { return !r.is_null(); }
  static Element take(platform::json::Value&& r) { return std::move(r); }
};

}  // namespace vd_detail

template <class List, class F>
auto vd_map(const List& list, F&& fn) {
  using R = std::decay_t<std::invoke_result_t<F&, const typename List::value_type&>>;
  using Traits = vd_detail::MapResult<R>;
  using Element = typename Traits::Element;
  using Out =
      std::conditional_t<std::is_same_v<Element, platform::json::Value>, platform::json::Array, std::vector<Element>>;
  Out out;
  out.reserve(list.size());
  for (const auto& element : list) {
    R result = fn(element);
    if (Traits::present(result)) out.push_back(Traits::take(std::move(result)));
  }
  return out;
}

template <class List, class F>
List vd_filter(const List& list, F&& fn) {
  List out;
  for (const auto& element : list) {
    if (fn(element)) out.push_back(element);
  }
  return out;
}

template <class F>
platform::json::Object vd_filter(const platform::json::Object& dictionary, F&& fn) {
  platform::json::Object out;
  for (const auto& member : dictionary) {
    std::string_view key(member.key().data(), member.key().size());
    if (fn(key, member.value())) out[member.key()] = member.value();
  }
  return out;
}

template <class List, class F>
const typename List::value_type* vd_find(const List& list, F&& fn) {
  for (const auto& element : list) {
    if (fn(element)) return &element;
  }
  return nullptr;
}

template <class List, class F>
std::optional<std::size_t> vd_indexOf(const List& list, F&& fn) {
  std::size_t index = 0;
  for (const auto& element : list) {
    if (fn(element)) return index;
    ++index;
  }
  return std::nullopt;
}
