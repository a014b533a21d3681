#include "util/database_pages.hpp"

#include <array>
#include <set>

namespace zq {

namespace {

constexpr std::string_view MAGIC{"SQLite format 3\0", 16};
constexpr size_t HEADER_BYTES = 100;
constexpr unsigned char TABLE_LEAF = 0x0d;
constexpr size_t LEAF_HEADER_BYTES = 8;

/// Bytes of a file read with their bounds checked: a read past the end gives nothing.
class Reader {
public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<uint64_t> bigEndian(size_t at, size_t width) const {
    if (at + width > bytes_.size() || at + width < at) {
      return std::nullopt;
    }
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) {
      value = value << 8 | static_cast<unsigned char>(bytes_[at + i]);
    }
    return value;
  }

  /// SQLite's variable-length integer: seven bits a byte, the ninth byte whole.
  std::optional<uint64_t> varint(size_t& at) const {
    uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
      if (at >= bytes_.size()) {
        return std::nullopt;
      }
      const auto byte = static_cast<unsigned char>(bytes_[at++]);
      if (i == 8) {
        return value << 8 | byte;
      }
      value = value << 7 | (byte & 0x7f);
      if (!(byte & 0x80)) {
        return value;
      }
    }
    return value;
  }

  std::string_view slice(size_t at, size_t size) const {
    return at >= bytes_.size() ? std::string_view() : bytes_.substr(at, size);
  }

private:
  std::string_view bytes_;
};

struct Layout {
  std::string_view bytes;
  size_t pageSize;
  /// What of a page its cells may use: the page less the bytes reserved at its end.
  size_t usable;
  uint32_t pages;

  size_t start(uint32_t page) const { return (page - 1) * pageSize; }
  bool has(uint64_t page) const { return page >= 1 && page <= pages; }
};

bool hasMagic(std::string_view bytes) {
  return bytes.starts_with(MAGIC) && bytes.size() >= HEADER_BYTES;
}

/// The pages that the freelist names, trunks and leaves; nothing when it cannot be read.
std::optional<std::set<uint32_t>> freePages(const Layout& file) {
  if (!hasMagic(file.bytes)) {
    return std::nullopt;
  }
  const Reader reader(file.bytes);
  std::set<uint32_t> found;
  const uint64_t total = reader.bigEndian(36, 4).value_or(0);
  for (uint64_t trunk = reader.bigEndian(32, 4).value_or(0); trunk != 0;) {
    if (!file.has(trunk) || !found.insert(static_cast<uint32_t>(trunk)).second) {
      return std::nullopt;
    }
    const size_t at = file.start(static_cast<uint32_t>(trunk));
    const uint64_t leaves = reader.bigEndian(at + 4, 4).value_or(UINT64_MAX);
    if (leaves > file.usable / 4 - 2) {
      return std::nullopt;
    }
    for (uint64_t i = 0; i < leaves; ++i) {
      const uint64_t leaf = reader.bigEndian(at + 8 + 4 * i, 4).value_or(0);
      if (!file.has(leaf)) {
        return std::nullopt;
      }
      found.insert(static_cast<uint32_t>(leaf));
    }
    trunk = reader.bigEndian(at, 4).value_or(0);
  }
  return found.size() == total ? std::optional(found) : std::nullopt;
}

/// The payload of a cell: the part on its page and then its overflow pages, in their order.
std::optional<std::string> payload(const Layout& file, size_t at, uint64_t size) {
  const Reader reader(file.bytes);
  const size_t most = file.usable - 35;
  size_t local = size;
  if (size > most) {
    const size_t least = (file.usable - 12) * 32 / 255 - 23;
    const size_t spread = least + (size - least) % (file.usable - 4);
    local = spread <= most ? spread : least;
  }
  std::string found(reader.slice(at, local));
  if (found.size() != local) {
    return std::nullopt;
  }
  std::set<uint64_t> seen;
  for (auto next = reader.bigEndian(at + local, 4); found.size() < size;) {
    if (!next || !file.has(*next) || !seen.insert(*next).second) {
      return std::nullopt;
    }
    const size_t page = file.start(static_cast<uint32_t>(*next));
    const std::string_view part =
        reader.slice(page + 4, std::min(size - found.size(), file.usable - 4));
    if (part.empty()) {
      return std::nullopt;
    }
    found += part;
    next = reader.bigEndian(page, 4);
  }
  return found;
}

/// The values of a record: its header of serial types, then the values in their order.
std::optional<std::vector<std::optional<std::string>>> columnsOf(std::string_view record) {
  const Reader reader(record);
  size_t at = 0;
  const auto headerSize = reader.varint(at);
  if (!headerSize || *headerSize > record.size()) {
    return std::nullopt;
  }
  std::vector<std::optional<std::string>> columns;
  size_t body = *headerSize;
  while (at < *headerSize) {
    const auto type = reader.varint(at);
    if (!type || *type == 10 || *type == 11) {
      return std::nullopt;
    }
    constexpr std::array<size_t, 8> NUMBER_WIDTHS{0, 1, 2, 3, 4, 6, 8, 8};
    const size_t width = *type >= 12 ? (*type - 12) / 2 : *type < 8 ? NUMBER_WIDTHS[*type] : 0;
    if (body + width > record.size()) {
      return std::nullopt;
    }
    if (*type == 0) {
      columns.emplace_back();
    } else if (*type >= 12) {
      columns.emplace_back(record.substr(body, width));
    } else if (*type == 8 || *type == 9) {
      columns.emplace_back(std::to_string(*type - 8));
    } else {
      // A whole number, as many bytes as its type says, in two's complement.
      const uint64_t bits = reader.bigEndian(body, width).value_or(0);
      const int shift = 64 - 8 * static_cast<int>(width);
      columns.emplace_back(
          *type == 7 ? std::nullopt
                     : std::optional(std::to_string(static_cast<int64_t>(bits << shift) >> shift)));
    }
    body += width;
  }
  return columns;
}

void readLeaf(const Layout& file, uint32_t page, std::vector<PageRecord>& found) {
  const Reader reader(file.bytes);
  const size_t start = file.start(page);
  const size_t header = start + (page == 1 ? HEADER_BYTES : 0);
  if (reader.bigEndian(header, 1) != TABLE_LEAF) {
    return;
  }
  const uint64_t cells = reader.bigEndian(header + 3, 2).value_or(0);
  for (uint64_t i = 0; i < cells; ++i) {
    const auto pointer = reader.bigEndian(header + LEAF_HEADER_BYTES + 2 * i, 2);
    if (!pointer || *pointer < header - start + LEAF_HEADER_BYTES || *pointer >= file.usable) {
      continue;
    }
    size_t at = start + *pointer;
    const auto size = reader.varint(at);
    const auto rowid = reader.varint(at);
    if (!size || !rowid || *size > file.bytes.size()) {
      continue;
    }
    const auto record = payload(file, at, *size);
    if (const auto columns = record ? columnsOf(*record) : std::nullopt) {
      found.push_back({.page = page, .rowid = static_cast<int64_t>(*rowid), .columns = *columns});
    }
  }
}

}  // namespace

std::optional<int> headerPageSize(std::string_view bytes) {
  if (!hasMagic(bytes)) {
    return std::nullopt;
  }
  const auto size = static_cast<int>(Reader(bytes).bigEndian(16, 2).value_or(0));
  if (size == 1) {
    return 65536;
  }
  const bool isPowerOfTwo = size >= 512 && size <= 32768 && (size & (size - 1)) == 0;
  return isPowerOfTwo ? std::optional(size) : std::nullopt;
}

std::vector<PageRecord> readPageRecords(std::string_view bytes, int pageSize) {
  const size_t reserved = hasMagic(bytes) ? static_cast<unsigned char>(bytes[20]) : 0;
  const auto size = static_cast<size_t>(pageSize);
  if (size < 512 || reserved + 480 > size) {
    return {};
  }
  const Layout file{bytes, size, size - reserved, static_cast<uint32_t>(bytes.size() / size)};
  std::vector<PageRecord> found;
  for (uint32_t page = 1; page <= file.pages; ++page) {
    readLeaf(file, page, found);
  }
  if (const auto freed = freePages(file)) {
    for (PageRecord& record : found) {
      record.isFreed = freed->contains(record.page);
    }
  }
  return found;
}

}  // namespace zq
