/*
 * Loads and caches the JSON files of the resource folder, and prints and counts violations. The
 * typed checks put their own message before the caller's details and go through assertWithLead to
 * assertThat, the one place where the count rises. Since they answer a bool instead of throwing, a
 * caller can skip the checks that depend on a failed one.
 */
#include "devtools/findings.hpp"

#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/lists.hpp"

namespace zq {

std::string wordsOf(const JsonReader& value) {
  return value.isText() ? value.text() : value.dump();
}

JsonReader Findings::loadJson(const std::string& path) {
  const auto [entry, isNew] = cache_.try_emplace(path);
  // A path that fails leaves its absent reader in the cache, so it is not tried again.
  if (const auto file = pathInside(root_, path); isNew && file) {
    entry->second = JsonReader::parse(readFile(*file).value_or(""), path).value_or(JsonReader());
  }
  return entry->second;
}

JsonReader Findings::loadAnimation(const JsonReader& character) {
  return loadJson(fmt::format("spine_data/characters/{}.json", wordsOf(character["skeleton"])));
}

void Findings::start(const std::string& name, const std::function<void()>& check) {
  out_ << fmt::format("--- {} のテスト開始 ---\n", name);
  check();
  out_ << fmt::format("--- {} のテスト終了 ---\n", name);
}

bool Findings::assertThat(bool condition, const Details& details) {
  if (condition) {
    return true;
  }
  // One failed check counts once, however many details it prints.
  ++count_;
  for (const auto& [words, value] : details) {
    if (value && (value->isRecord() || value->isList())) {
      out_ << value->raw().dump(2) << '\n';
    } else {
      out_ << (value ? wordsOf(*value) : words) << '\n';
    }
  }
  return false;
}

bool Findings::assertWithLead(bool condition, Details lead, const Details& details) {
  lead.insert(lead.end(), details.begin(), details.end());
  return assertThat(condition, lead);
}

bool Findings::assertStr(const JsonReader& value, const Details& details) {
  return assertWithLead(value.isText(), {"文字列ではありません:"}, details);
}

bool Findings::assertNum(const JsonReader& value, const Details& details) {
  return assertWithLead(value.isNumber(), {"数値ではありません:"}, details);
}

bool Findings::assertNil(const JsonReader& value, const Details& details) {
  return assertWithLead(!value.exists(), {"指定された値が nil ではありません"}, details);
}

bool Findings::assertExist(const std::string& path, const Details& details) {
  const auto file = pathInside(root_, path);
  return assertWithLead(file && isFile(*file), {"ファイルが存在しません", path}, details);
}

bool Findings::assertInclude(const JsonReader& value, const Json& list, const Details& details) {
  return assertWithLead(
      contains(list, value.raw()),
      {fmt::format("{} は {} に含まれていません", wordsOf(value), encodeJson(list))}, details);
}

bool Findings::assertAnimation(const JsonReader& character, const std::string& animation,
                               const Details& details) {
  // A skeleton file that cannot be loaded shows up here as a missing animation.
  return assertWithLead(loadAnimation(character)["animations"][animation].exists(),
                        {fmt::format("{} にアニメーション {} がありません",
                                     wordsOf(character["charaId"]), animation)},
                        details);
}

std::vector<JsonReader> Findings::itemsOf(const JsonReader& list) {
  try {
    return list.items();
  } catch (const JsonError& error) {
    // The empty list lets the caller's loop go on with nothing to do. A caller that also demands
    // elements then reports a second finding.
    assertThat(false, {"リストではありません:", error.what()});
    return {};
  }
}

}  // namespace zq
