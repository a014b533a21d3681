// What every list of master data has in common.
#pragma once

#include "core/json.hpp"
#include "core/lists.hpp"

namespace zq {

class FileLoader;

/// The decoded file; absent, with a warning, when it is missing or is not JSON.
JsonReader loadMasterFile(FileLoader& files, const std::string& path);

/// "json/<episodeId>/<name>.json". Throws when the id is no plain identifier.
std::string episodeFile(std::string_view episodeId, std::string_view name);

/// The records of a master-data file's `data` list, in file order, each made by `Record::read`.
/// `Self` is the catalogue that derives from this and adds the lookups.
template <class Self, class Record>
struct Catalogue {
  Catalogue() = default;
  explicit Catalogue(const JsonReader& file) : data(file["data"].list(Record::read)) {}

  static Self load(FileLoader& files, const std::string& path) {
    return Self(loadMasterFile(files, path));
  }

  /// For a catalogue that has one file, which it names `FILE_PATH`.
  static Self load(FileLoader& files) { return load(files, Self::FILE_PATH); }

  std::vector<Record> data;
};

}  // namespace zq
