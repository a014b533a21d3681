#include "server/api.hpp"

#include "core/digest.hpp"
#include "core/file_fault.hpp"
#include "core/lists.hpp"
#include "core/log.hpp"
#include "core/shown_characters.hpp"
#include "core/sqlite_repair.hpp"
#include "core/text.hpp"
#include "server/features.hpp"
#include "server/features/accounts.hpp"
#include "server/features/handover.hpp"

namespace zq::server {

namespace {

JsonReader decode(const std::optional<std::string>& text, std::string_view name) {
  const auto json = JsonReader::parse(text.value_or(""), std::string(name));
  require(json.has_value(), fmt::format("{} is missing or is not JSON", name));
  return *json;
}

std::optional<std::string> readInside(const Path& folder, std::string_view name) {
  const auto file = pathInside(folder, name);
  return file ? readFile(*file) : std::nullopt;
}

/// Keys whose values are written in lines, where tabs and line breaks belong: reports, letters,
/// cards and saves.
constexpr std::array<std::string_view, 6> LINED_KEYS{"message", "stackTrace", "body",
                                                     "desc",    "name",       "gameData"};

bool isText(std::string_view text, bool mayHaveLines) {
  const auto characters = readUtf8(text);
  return characters && std::ranges::none_of(*characters, [&](char32_t c) {
           const bool isControl = c < 0x20 || (c >= 0x7F && c <= 0x9F);
           return isControl && !(mayHaveLines && (c == '\t' || c == '\n' || c == '\r'));
         });
}

/// Characters that a name would not show for what they are: they turn a ranking's row around,
/// break it, or show nothing at all.
bool isHiddenInAName(char32_t c) {
  const bool isBidiControl = c == 0x061C || c == 0x200E || c == 0x200F ||
                             (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
  const bool isSeparator = c == 0x2028 || c == 0x2029;
  const bool isNoncharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
  const bool isPrivateUse = (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
  return isBidiControl || isSeparator || isNoncharacter || isPrivateUse || c == 0xFEFF;
}

/// More would stack above and below a ranking's row and cover its neighbours; a kana's voiced mark,
/// an accent or two, or a keycap's two fit.
constexpr int MAX_MARKS_ON_A_CHARACTER = 4;

/// Whether some character carries more combining marks than fit its row. Marks count from the
/// last character that shows; what shows nothing between them does not end their stack.
bool isOverdrawn(std::u32string_view characters) {
  int marks = 0;
  for (const char32_t c : characters) {
    if (isCombiningMark(c)) {
      ++marks;
    } else if (!showsNothing(c)) {
      marks = 0;
    }
    if (marks > MAX_MARKS_ON_A_CHARACTER) {
      return true;
    }
  }
  return false;
}

/// A player's name is shown to the others, in the ranking: it shows what it is, and something.
void checkName(std::string_view name) {
  const std::u32string characters = readUtf8(name).value_or(U"");
  refuseUnless(std::ranges::none_of(characters, isHiddenInAName) && !isOverdrawn(characters), 400,
               "invalid-text");
  refuseUnless(!std::ranges::all_of(characters, showsNothing), 400, "invalid-user-name");
}

/// The door of everything that a caller sends: each key and value is text, and bounded.
void checkKeys(const Query& keys) {
  for (const auto& [key, value] : keys) {
    refuseUnless(value.size() <= Request::MAX_TEXT_BYTES || key == "gameData", 413, "bad-request");
    refuseUnless(isText(key, false) && isText(value, contains(LINED_KEYS, key)), 400,
                 "invalid-text");
    if (key == "userName") {
      checkName(value);
    }
  }
}

}  // namespace

void checkText(std::string_view text, bool mayHaveLines) {
  refuseUnless(text.size() <= Request::MAX_TEXT_BYTES, 413, "bad-request");
  refuseUnless(isText(text, mayHaveLines), 400, "invalid-text");
}

long Call::userId() const {
  const std::optional<long> given = parseInteger(text("userId", ""));
  const long id = given.value_or(0);
  const std::string digest = sha256(text("userToken", ""));
  const auto user = db.row("SELECT id, token_digest FROM users WHERE id = ?", id);
  if (user && equalSecrets(user->text(1), digest)) {
    endRegistration(*this, id);
    endRestore(*this, id);
    return id;
  }
  const auto movedAway =
      db.row("SELECT 1 FROM handed_over_tokens WHERE user_id = ? AND token_digest = ?", id, digest);
  if (movedAway) {
    throw Refusal{403, "old-device-id"};
  }
  // Only this tells a game to give its account up and register anew.
  throw given && !user ? Refusal{404, "unknown-user"} : Refusal{401, "invalid-token"};
}

JsonReader Call::seed(std::string_view name) const {
  return decode(seedText(name), name);
}

std::optional<std::string> Call::seedText(std::string_view name) const {
  const auto replacement = readInside(options.dataDir / "seed", name);
  return replacement ? replacement : readInside(options.resourceDir / "server", name);
}

JsonReader Call::masterData(std::string_view path) const {
  return decode(readInside(options.resourceDir, path), path);
}

void requireSecret(std::string_view given, const std::string& secret) {
  refuseUnless(!secret.empty() && equalSecrets(given, secret), 403, "forbidden");
}

bool isSecretKey(std::string_view name) {
  const std::string lower = toLower(name);
  return std::ranges::any_of(std::array{"token", "secret", "password", "key", "code", "signature",
                                        "pass", "pwd", "pin", "auth", "session"},
                             [&](const char* word) { return lower.ends_with(word); });
}

void forgetOldest(const Call& call, std::string_view table, int kept) {
  call.db.run(fmt::format("DELETE FROM {0} WHERE rowid <= (SELECT max(rowid) FROM {0}) - ?", table),
              long{kept});
}

namespace {

/// The highest account id that SQLite's count of the ids given out still holds in a damaged
/// file's bytes: each record ("users", n) of its counters, old copies of the page included.
long countedAccounts(const std::string& bytes) {
  static constexpr std::string_view NAME = "users";
  static constexpr std::array<size_t, 7> SIZES{0, 1, 2, 3, 4, 6, 8};
  long highest = 0;
  for (size_t at = bytes.find(NAME); at != std::string::npos; at = bytes.find(NAME, at + 1)) {
    // The record's header before it: its own size, the name's type, then the count's type.
    if (at < 3 || bytes[at - 3] != 3 || bytes[at - 2] != 0x17) {
      continue;
    }
    const auto type = static_cast<unsigned char>(bytes[at - 1]);
    const size_t start = at + NAME.size();
    if (type == 9) {
      highest = std::max(highest, 1L);
    }
    if (type < 1 || type > 6 || start + SIZES.at(type) > bytes.size()) {
      continue;
    }
    long count = 0;
    for (size_t byte = 0; byte < SIZES.at(type); ++byte) {
      count = count << 8 | static_cast<unsigned char>(bytes[start + byte]);
    }
    highest = std::max(highest, count);
  }
  return highest;
}

/// After a repair, the next account takes an id above every one that the server's data still
/// names, so that a renewed account never comes into a lost one's coins, purchases or points.
void countAccountsFrom(Sqlite& db, long counted) {
  long highest = counted;
  for (const SqlRow& table :
       db.rows("SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) c "
               "WHERE m.type = 'table' AND (c.name = 'user_id' OR (m.name = 'users' AND c.name = "
               "'id'))")) {
    const std::string name = table.text(0);
    const std::string column = name == "users" ? "id" : "user_id";
    const std::optional<SqlRow> found = db.row(
        fmt::format(R"(SELECT coalesce(max(CAST("{}" AS INTEGER)), 0) FROM "{}")", column, name));
    highest = std::max(highest, found ? found->longInteger(0) : 0);
  }
  if (db.run("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = 'users'", highest) == 0) {
    db.run("INSERT INTO sqlite_sequence (name, seq) VALUES ('users', ?)", highest);
  }
}

/// The server's file, rebuilt first from what still reads when SQLite cannot use it, as the save
/// is: the damaged file is kept beside it. An account that is lost with it is then unknown, and
/// the game registers anew. After a repair, `counted` holds the highest id found in its bytes.
Path repaired(const Path& file, std::optional<long>& counted) {
  // A file that cannot be opened at all is left as it is, for its owner to mend.
  if (auto fault = faultOfDatabase(file)) {
    throw UnopenedFile(std::move(*fault));
  }
  long found = 0;
  const std::optional<FileRepair> repair = rebuildIfDamaged(
      file,
      [&](Sqlite&, const std::string& bytes, FileRepair&) { found = countedAccounts(bytes); });
  if (repair && repair->isPutOff) {
    log::warn("the server's data is damaged and read as it is until there is room to rebuild it");
  } else if (repair) {
    counted = found;
  }
  return file;
}

}  // namespace

Api::Api(const Clock& clock, ServerOptions options)
    : clock_(clock),
      options_(std::move(options)),
      db_(repaired(options_.dataDir / "server.db", accountsCounted_)) {
  addFeatures(*this);
  if (accountsCounted_) {
    setUpSteps_.push_back([this](Sqlite& db) { countAccountsFrom(db, *accountsCounted_); });
  }
  isStarted_ = true;
  try {
    setUp();
  } catch (const SqlError& error) {
    if (!error.isTransient()) {
      throw;
    }
    // As on a full disk: the server starts all the same, and each call tries again.
    log::warn("the server's data cannot be set up yet:", error.what());
  }
}

void Api::setUp() {
  db_.transaction([this] {
    for (const auto& step : setUpSteps_) {
      step(db_);
    }
  });
  setUpSteps_.clear();
}

void Api::route(const std::string& method, const std::string& path, Handler handler) {
  const bool isNew = routes_.emplace(method + " " + path, std::move(handler)).second;
  require(isNew, "two handlers for " + path);
}

Response Api::respond(const Request& request) {
  const std::string key = request.method + " " + request.path;
  const size_t lastPart = key.rfind('/') + 1;
  auto route = routes_.find(key);
  if (route == routes_.end()) {
    route = routes_.find(key.substr(0, lastPart) + "*");
  }
  refuseUnless(route != routes_.end(), 404, "not-found");
  checkText(request.path);
  checkKeys(request.keys);

  Response response = Response::ok();
  withDatabase([&](Sqlite& db) {
    const Call call{request, key.substr(lastPart), db, clock_, options_};
    if (call.has("userToken")) {
      call.userId();
    }
    response = route->second(call);
  });
  return response;
}

void Api::checkpoint() {
  const std::scoped_lock lock(mutex_);
  db_.checkpoint();
}

void Api::withDatabase(const std::function<void(Sqlite&)>& work) {
  if (!isStarted_) {
    setUpSteps_.push_back(work);
    return;
  }
  const std::scoped_lock lock(mutex_);
  if (!setUpSteps_.empty()) {
    setUp();
  }
  db_.transaction([&] { work(db_); });
}

}  // namespace zq::server
