// The records of an SQLite file read from its pages as SQLite lays them out, for a file that SQLite
// itself can no longer read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

/// One row of a table, as found on a leaf page of the table's tree.
struct PageRecord {
  /// The page that holds the row's cell, counted from 1.
  uint32_t page = 0;
  int64_t rowid = 0;
  /// Texts and blobs as their bytes, whole numbers as decimal text, NULL and real numbers as
  /// nothing.
  std::vector<std::optional<std::string>> columns;
  /// The page is on the file's list of free pages, so the row may be an old one that was deleted.
  bool isFreed = false;
};

/// The page size that the file's header gives, when the header still says what the file is.
std::optional<int> headerPageSize(std::string_view bytes);

/// Every row of every table leaf page of the file, with the part of a long row that lies in its
/// overflow pages, read as pages of `pageSize` bytes. A cell that does not read is passed over, so
/// that a damaged page keeps what of it still reads.
std::vector<PageRecord> readPageRecords(std::string_view bytes, int pageSize);

}  // namespace zq
