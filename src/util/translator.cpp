/*
 * Looks up the texts of one language, chosen at construction. The other languages of the
 * dictionary are not kept. A failed lookup logs a warning, emits `missed` and gives the key
 * itself, so callers always have something to show.
 */
#include "util/translator.hpp"

#include "core/log.hpp"

namespace zq {

Translator::Translator(const JsonReader& dictionary, std::string language)
    : language_(std::move(language)) {
  for (const JsonReader& record : dictionary["data"].items()) {
    // A record that lacks this language is kept without a wording, which lets `getText` tell an
    // untranslated key from an unknown one. For a repeated id the last record counts.
    wordings_[record["id"].text()] = record[language_].maybeText();
  }
}

std::string Translator::getText(std::string_view key) const {
  const auto found = wordings_.find(key);
  if (found != wordings_.end() && found->second) {
    return *found->second;
  }
  // The log's warning line begins with "WARNING:" of its own; the report carries the whole line.
  const std::string warning =
      found == wordings_.end() ? fmt::format("辞書ファイルに定義されていません: {}", key)
                               : fmt::format("{} の翻訳文が定義されていません: {}", language_, key);
  log::warn(warning);
  missed.emit("WARNING: " + warning);
  return std::string(key);
}

std::string Translator::getTextOr(std::string_view key, std::string_view fallback) const {
  const auto found = wordings_.find(key);
  return found != wordings_.end() && found->second ? *found->second : getText(fallback);
}

std::vector<std::string> Translator::getTexts(const std::vector<std::string>& keys) const {
  std::vector<std::string> texts;
  // Keeps the order and number of the keys, since a missing wording is replaced by its key.
  for (const std::string& key : keys) {
    texts.push_back(getText(key));
  }
  return texts;
}

}  // namespace zq
