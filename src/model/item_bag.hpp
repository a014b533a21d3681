// The goods that the player owns in numbers: presents, costumes and room backgrounds.
#pragma once

#include <map>

#include "core/lists.hpp"
#include "model/saved_document.hpp"

namespace zq {

struct PresentPackage {
  std::string presentId;
  int number = 0;
};

struct CostumePackage {
  void addPoint(int points) { point += points; }

  std::string costumeId;
  int number = 0;
  /// Costume points, which decide the costume's level.
  int point = 0;
};

struct BgPackage {
  std::string bgId;
  int number = 0;
};

struct [[nodiscard]] TakeOutResult {
  explicit operator bool() const { return shortage.empty(); }

  /// The message when there were too few; empty when the goods were taken.
  std::string shortage;
};

/// One package for each id, in order of arrival. A bag does not save: whoever changes one directly
/// calls `ItemBag::save`.
template <class Package, std::string Package::*ID>
class Bag {
public:
  void putIn(const std::string& id, int count) {
    if (Package* package = findBy(packages, ID, id)) {
      package->number += count;
    } else {
      packages.push_back({id, count});
    }
  }

  /// The last copy takes its package with it.
  TakeOutResult takeOut(std::string_view id, int count) {
    const auto package = std::ranges::find(packages, id, ID);
    if (package == packages.end() || package->number < count) {
      return {shortage_};
    }
    package->number -= count;
    if (package->number == 0) {
      packages.erase(package);
    }
    return {};
  }

  int howManyNumber(std::string_view id) const {
    const Package* package = findBy(packages, ID, id);
    return package ? package->number : 0;
  }

  bool isOwn(std::string_view id) const { return findBy(packages, ID, id) != nullptr; }

  std::vector<Package> packages;

protected:
  explicit Bag(const char* shortage) : shortage_(shortage) {}

private:
  const char* shortage_;
};

class PresentBag : public Bag<PresentPackage, &PresentPackage::presentId> {
public:
  PresentBag() : Bag("プレゼントが足りません") {}
};

class CostumeBag : public Bag<CostumePackage, &CostumePackage::costumeId> {
public:
  CostumeBag() : Bag("衣装が足りません") {}

  /// Whether every one of them is owned.
  bool checkIsOwn(const std::vector<std::string>& costumeIds) const;
  CostumePackage* findByCostumeId(std::string_view id);
  const CostumePackage* findByCostumeId(std::string_view id) const;
};

class BgBag : public Bag<BgPackage, &BgPackage::bgId> {
public:
  BgBag() : Bag("背景が足りません") {}

  bool checkIsOwn(std::string_view bgId) const { return isOwn(bgId); }
};

/// Announces nothing: screens read it again when they redraw.
class ItemBag {
public:
  enum class Kind { present, costume, bg };

  /// Goods that an earlier run put aside enter the bags now.
  explicit ItemBag(Database& db);

  void putInPresent(const std::string& presentId, int count);
  void putInCostume(const std::string& costumeId, int count);
  void putInBg(const std::string& bgId, int count);
  TakeOutResult takeOutPresents(std::string_view presentId, int count);

  /// Puts goods aside. They are in no count until `addProductBag` or the next run.
  void addTemporaryBag(Kind kind, const std::string& id, int count);
  /// Moves what was put aside into the bags.
  void addProductBag();
  /// Does not save.
  void clearTemporaryBag() { temporaryBag_.clear(); }

  void save();

  PresentBag presentBag;
  CostumeBag costumeBag;
  BgBag bgBag;

private:
  using Counts = std::map<std::string, int>;

  SavedDocument document_;
  std::map<Kind, Counts> temporaryBag_;
};

}  // namespace zq
