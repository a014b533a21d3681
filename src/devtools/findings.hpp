// The checks that every master-data file is examined with.
#pragma once

#include <iosfwd>
#include <map>

#include "core/files.hpp"
#include "core/json.hpp"

namespace zq {

/// Reads the files of a resource folder and prints what is wrong with them. No check throws: a
/// violation is a finding, and the run goes on. Each answers whether it held.
class Findings {
public:
  /// One line of a finding, or an indented block for a record or a list.
  struct Detail {
    Detail(const char* words) : words(words) {}
    Detail(std::string words) : words(std::move(words)) {}
    Detail(const JsonReader& value) : value(value) {}

    std::string words;
    std::optional<JsonReader> value;
  };

  using Details = std::vector<Detail>;

  Findings(Path root, std::ostream& out) : root_(std::move(root)), out_(out) {}

  int count() const { return count_; }

  /// Decoded once. Absent when the file cannot be read or decoded.
  JsonReader loadJson(const std::string& path);
  /// The skeleton file of a character's record.
  JsonReader loadAnimation(const JsonReader& character);
  /// Runs a check between two banners.
  void start(const std::string& name, const std::function<void()>& check);

  bool assertThat(bool condition, const Details& details);
  bool assertStr(const JsonReader& value, const Details& details);
  bool assertNum(const JsonReader& value, const Details& details);
  bool assertNil(const JsonReader& value, const Details& details);
  bool assertExist(const std::string& path, const Details& details);
  bool assertInclude(const JsonReader& value, const Json& list, const Details& details);
  bool assertAnimation(const JsonReader& character, const std::string& animation,
                       const Details& details);

  /// The elements of a list. Any other value but an absent one is a finding.
  std::vector<JsonReader> itemsOf(const JsonReader& list);

private:
  bool assertWithLead(bool condition, Details lead, const Details& details);

  Path root_;
  std::ostream& out_;
  std::map<std::string, JsonReader> cache_;
  int count_ = 0;
};

/// A text as it is, any other value as compact JSON.
std::string wordsOf(const JsonReader& value);

}  // namespace zq
