/*
 * Parses JSON into one shared document and reads typed values from it through light readers, each
 * a pointer into that document plus the path of whatever was missing on the way. Getters reach the
 * value through raw(), which stands in a null for an absent place, so a chain of lookups needs no
 * checks between its steps. A wrong shape ends in refuse(), which only then works out the path by
 * searching the document for the reader's address.
 */
#include "core/json.hpp"

#include <climits>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/text.hpp"

namespace zq {
namespace {

/// Copying and writing a document recurse, so outside input must not nest without end.
constexpr int MAX_DEPTH = 100;

// The root has depth 0, so a list or record at depth 101 is refused while a scalar there passes.
// The depth is tested before the children are visited, which bounds this recursion too.
bool nestsTooDeep(const Json& value, int depth = 0) {
  return value.is_structured() &&
         (depth > MAX_DEPTH || std::any_of(value.begin(), value.end(), [depth](const Json& child) {
            return nestsTooDeep(child, depth + 1);
          }));
}

/// The steps from the root to a value.
using Steps = std::vector<std::pair<bool, std::string>>;

/// Readers carry no path; it is searched for when a message needs it.
std::optional<Steps> pathTo(const Json* target, const Json& from) {
  // Compares addresses, not contents, so an equal value elsewhere is not mistaken for the target.
  if (target == &from) {
    return Steps();
  }
  if (from.is_structured()) {
    // For a list, items() gives the index as a string, so both kinds of step fit one type.
    for (const auto& [key, child] : from.items()) {
      if (auto rest = pathTo(target, child)) {
        rest->insert(rest->begin(), {from.is_array(), key});
        return rest;
      }
    }
  }
  return std::nullopt;
}

// The steps "pages", index 2 and "id" become `.pages[2].id`; refuse() puts the `$` of the root
// before it.
std::string describePath(const Steps& steps) {
  std::string path;
  for (const auto& [isIndex, key] : steps) {
    path += isIndex ? "[" + key + "]" : "." + key;
  }
  return path;
}

std::string pointerOf(const Steps& steps) {
  Json::json_pointer pointer;
  for (const auto& [isIndex, key] : steps) {
    pointer /= key;
  }
  // Escapes as JSON pointers require: the key `a/b` is written `a~1b`.
  return pointer.to_string();
}

}  // namespace

struct JsonReader::Document {
  Json root;
  std::string source;
};

// document_ is declared before value_ and so is set by the time its root's address is taken.
// Copies of a reader share the document, which keeps that address valid.
JsonReader::JsonReader(Json document, std::string source)
    : document_(std::make_shared<Document>(Document{std::move(document), std::move(source)})),
      value_(&document_->root) {}

std::optional<JsonReader> JsonReader::parse(std::string_view text, std::string source) {
  // The `false` turns exceptions off: bad text gives a discarded value instead, tested below.
  Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded() || nestsTooDeep(document)) {
    return std::nullopt;
  }
  return JsonReader(std::move(document), std::move(source));
}

JsonReader JsonReader::at(const Json& value) const {
  JsonReader reader = *this;
  reader.value_ = &value;
  return reader;
}

// find() gives end() on whatever is not a record. After a miss raw() is null, so further keys miss
// as well and only lengthen the path, while value_ stays at the last value found: `["a"]["b"]` on
// an empty record leaves `.a.b`.
JsonReader JsonReader::operator[](std::string_view key) const {
  if (const auto member = raw().find(key); member != raw().end()) {
    return at(*member);
  }
  JsonReader absent = *this;
  absent.missingPath_.append(".").append(key);
  return absent;
}

const Json& JsonReader::raw() const {
  // Static, so that the returned reference stays valid even for a reader without a document.
  static const Json NOTHING;
  return value_ && missingPath_.empty() ? *value_ : NOTHING;
}

bool JsonReader::exists() const {
  return !raw().is_null();
}
bool JsonReader::isText() const {
  return raw().is_string();
}
bool JsonReader::isNumber() const {
  return raw().is_number();
}
bool JsonReader::isFlag() const {
  return raw().is_boolean();
}
bool JsonReader::isList() const {
  return raw().is_array();
}
bool JsonReader::isRecord() const {
  return raw().is_object();
}

std::string JsonReader::text() const {
  if (isText()) {
    return raw().get<std::string>();
  }
  if (!isNumber()) {
    refuse("expected a text");
  }
  // Whole numbers are dumped digit by digit, since a detour through double would lose low digits
  // beyond 2^53.
  return raw().is_number_float() ? fmt::to_string(number()) : raw().dump();
}

// Calls text() only for a text, and text() calls back only for a float, so the two cannot loop.
double JsonReader::number() const {
  if (isNumber()) {
    return raw().get<double>();
  }
  const auto parsed = isText() ? parseNumber(text()) : std::nullopt;
  if (!parsed) {
    refuse("expected a number");
  }
  return *parsed;
}

long JsonReader::longInteger() const {
  const double value = number();
  // Beyond 2^53 a double no longer holds every whole number, so the value may already be off.
  if (std::abs(value) > 0x1p53) {
    refuse("the number is too large");
  }
  // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
  return static_cast<long>(value);
}

int JsonReader::integer() const {
  const long value = longInteger();
  // longInteger() allows far more than an int holds; 3000000000 is refused here rather than
  // wrapped.
  if (value < INT_MIN || value > INT_MAX) {
    refuse("the number is too large");
  }
  return static_cast<int>(value);
}

bool JsonReader::flag(bool fallback) const {
  return maybeFlag().value_or(fallback);
}

std::optional<std::string> JsonReader::maybeText() const {
  return exists() ? std::optional(text()) : std::nullopt;
}

std::optional<int> JsonReader::maybeInteger() const {
  return exists() ? std::optional(integer()) : std::nullopt;
}

std::optional<double> JsonReader::maybeNumber() const {
  return exists() ? std::optional(number()) : std::nullopt;
}

std::optional<bool> JsonReader::maybeFlag() const {
  if (exists() && !isFlag()) {
    refuse("expected true or false");
  }
  return exists() ? std::optional(raw().get<bool>()) : std::nullopt;
}

std::vector<JsonReader> JsonReader::items() const {
  // empty() is true for null and `{}` but false for a scalar, even an empty text, so scalars are
  // refused.
  if (!isList() && !raw().empty()) {
    refuse("expected a list");
  }
  std::vector<JsonReader> readers;
  readers.reserve(raw().size());
  for (const Json& item : raw()) {
    readers.push_back(at(item));
  }
  return readers;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::members() const {
  if (!isRecord() && !raw().empty()) {
    refuse("expected a record");
  }
  std::vector<std::pair<std::string, JsonReader>> readers;
  for (const auto& [key, member] : raw().items()) {
    readers.emplace_back(key, at(member));
  }
  return readers;
}

std::vector<std::string> JsonReader::texts() const {
  return list([](const JsonReader& item) { return item.text(); });
}

std::vector<int> JsonReader::integers() const {
  return list([](const JsonReader& item) { return item.integer(); });
}

std::string JsonReader::dump() const {
  return encodeJson(raw());
}

void JsonReader::refuse(std::string_view reason) const {
  // For an absent value the pointer leads to the last value found and the message adds the missing
  // rest: reading `["a"]["b"]` of `{"a":{}}` as a number reports `$.a.b` with the pointer `/a`.
  const std::string source = document_ ? document_->source : "no document";
  const Steps steps = document_ ? pathTo(value_, document_->root).value_or(Steps()) : Steps();
  throw JsonError(fmt::format("{}: ${}{}: {}", source, describePath(steps), missingPath_, reason),
                  source, pointerOf(steps));
}

std::string encodeJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string encodeOrderedJson(const OrderedJson& value) {
  return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace zq
