// Reading JSON into typed values. Only code that writes JSON needs <nlohmann/json.hpp>.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/error.hpp"

namespace zq {

using Json = nlohmann::json;
/// A record whose keys keep the order in which they were put, for saves whose order is a rule.
using OrderedJson = nlohmann::ordered_json;

/// A value of the wrong shape. The message names the file and the field.
class JsonError : public Error {
public:
  using Error::Error;
  JsonError(const std::string& message, std::string source, std::string pointer)
      : Error(message), source_(std::move(source)), pointer_(std::move(pointer)) {}

  /// The file, table or endpoint, as its reader was named.
  const std::string& source() const { return source_; }
  /// Where the refused value lies, as a JSON pointer: "" for the whole document. A missing
  /// member is refused at the record that lacks it.
  const std::string& pointer() const { return pointer_; }

private:
  std::string source_;
  std::string pointer_;
};

/// A place in a JSON document, which may be absent; it keeps the document alive.
///
/// Reading is tolerant: null counts as absent, `{}` as an empty list, `[]` as an empty record, a
/// number as a text and a text of digits as a number. Anything else throws a `JsonError`, as does
/// an absent value read without a fallback.
class JsonReader {
public:
  /// An absent value.
  JsonReader() = default;
  /// `source` names the file, table or endpoint in messages.
  JsonReader(Json document, std::string source);
  /// Nothing when the text is not JSON.
  static std::optional<JsonReader> parse(std::string_view text, std::string source);

  /// A member of a record; absent when this is no record or lacks it.
  JsonReader operator[](std::string_view key) const;

  bool exists() const;
  bool isText() const;
  bool isNumber() const;
  bool isFlag() const;
  bool isList() const;
  bool isRecord() const;

  std::string text() const;
  int integer() const;
  long longInteger() const;
  double number() const;
  bool flag(bool fallback = false) const;

  std::string text(std::string_view fallback) const {
    return maybeText().value_or(std::string(fallback));
  }
  int integer(int fallback) const { return maybeInteger().value_or(fallback); }
  long longInteger(long fallback) const { return exists() ? longInteger() : fallback; }
  double number(double fallback) const { return maybeNumber().value_or(fallback); }

  std::optional<std::string> maybeText() const;
  std::optional<int> maybeInteger() const;
  std::optional<double> maybeNumber() const;
  std::optional<bool> maybeFlag() const;

  /// The elements of a list; none when absent.
  std::vector<JsonReader> items() const;
  /// The members of a record, in the order of their names; none when absent.
  std::vector<std::pair<std::string, JsonReader>> members() const;
  std::vector<std::string> texts() const;
  std::vector<int> integers() const;

  /// A list with every element read by `read`: `json["pages"].list(readPage)`.
  template <class Read>
  auto list(Read read) const {
    std::vector<std::invoke_result_t<Read, const JsonReader&>> values;
    for (const JsonReader& item : items()) {
      values.push_back(std::invoke(read, item));
    }
    return values;
  }

  /// The value read by `read`, or nothing when absent.
  template <class Read>
  auto maybe(Read read) const -> std::optional<std::invoke_result_t<Read, const JsonReader&>> {
    return exists() ? std::optional(std::invoke(read, *this)) : std::nullopt;
  }

  /// The value itself; null when absent.
  const Json& raw() const;
  std::string dump() const;
  /// Throws a `JsonError` that names this place.
  [[noreturn]] void refuse(std::string_view reason) const;

private:
  struct Document;

  JsonReader at(const Json& value) const;

  std::shared_ptr<const Document> document_;
  /// The value or, when `missingPath_` is not empty, the last one that was found on the way.
  const Json* value_ = nullptr;
  std::string missingPath_;
};

/// One line of JSON. Bytes that are not UTF-8 are replaced, where `dump` would throw.
std::string encodeJson(const Json& value);
std::string encodeOrderedJson(const OrderedJson& value);

}  // namespace zq
