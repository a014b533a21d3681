#include "util/patcher/zip_archive.hpp"

#include <sys/stat.h>
#include <zip.h>

#include "core/error.hpp"

namespace zq {

namespace {

constexpr zip_uint64_t MAX_UNPACKED_BYTES = 256 << 20;

bool isLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

std::string unpack(zip_t* archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen_index(archive, entry.index, 0), zip_fclose);
  std::string contents(entry.size, '\0');
  // The checksum is tested by the read that finds the end.
  char beyond = 0;
  if (!file || zip_fread(file.get(), contents.data(), entry.size) != std::ssize(contents) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    throw Error(std::string("cannot unpack ") + entry.name);
  }
  return contents;
}

}  // namespace

std::vector<ZipEntry> readZip(const Path& file) {
  const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
      zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
  if (!archive) {
    throw Error("not a zip: " + file.filename().string());
  }
  std::vector<ZipEntry> entries;
  zip_uint64_t allowance = MAX_UNPACKED_BYTES;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    zip_stat_t entry;
    if (zip_stat_index(archive.get(), i, 0, &entry) != 0 || isLink(archive.get(), i) ||
        entry.size > allowance) {
      throw Error("refused an entry of " + file.filename().string());
    }
    allowance -= entry.size;
    if (!std::string_view(entry.name).ends_with('/')) {
      entries.push_back({entry.name, unpack(archive.get(), entry)});
    }
  }
  return entries;
}

}  // namespace zq
