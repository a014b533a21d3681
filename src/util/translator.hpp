// The dictionary: every shown text is named by a key and worded per language.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json.hpp"
#include "core/signal.hpp"
#include "core/text.hpp"

namespace zq {

/// A key without a wording is shown as it is, with a warning and a report at each lookup.
class Translator {
public:
  static constexpr const char* FILE_PATH = "json/dictionary.json";

  Translator(const JsonReader& dictionary, std::string language);

  std::string getText(std::string_view key) const;
  /// The wording of a key that came from outside, such as a server's error code, or else that of
  /// the fallback: only the fallback's absence is a fault of the dictionary.
  std::string getTextOr(std::string_view key, std::string_view fallback) const;
  std::vector<std::string> getTexts(const std::vector<std::string>& keys) const;

  /// The wording with its slots filled: `translator("%s枚", count)`.
  template <class... Values>
  std::string operator()(std::string_view key, const Values&... values) const {
    if constexpr (sizeof...(values) == 0) {
      return getText(key);
    } else {
      return zq::fill(getText(key), values...);
    }
  }

  /// The message to send as an error report.
  Signal<const std::string&> missed;

private:
  std::string language_;
  std::map<std::string, std::optional<std::string>, std::less<>> wordings_;
};

}  // namespace zq
