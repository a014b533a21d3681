// Brings the save of an earlier release up to date.
#pragma once

namespace zq {

class Database;

/// Runs each step that has not run on this database, before any model reads its document. A step
/// and its log entry are one transaction; after a failure the rest waits for the next start.
void migrate(Database& db);

}  // namespace zq
