// The lottery boxes, their prizes, and which of them are open now.
#pragma once

#include "core/scope.hpp"
#include "model/club_room/bg.hpp"
#include "model/club_room/conversation.hpp"
#include "model/club_room/present.hpp"
#include "model/costume.hpp"

namespace zq {

struct Services;

/// A prize, with the one item that it stands for.
struct Product {
  std::string fukubikiProductId;
  /// "costume", "bg" or "conversation".
  std::string productType;
  /// The id of its item.
  std::string productId;

  int rarity = 1;
  std::optional<Costume> costume;
  std::optional<Bg> bg;
  std::optional<Conversation> conversation;
  /// What a costume that is already owned turns into.
  std::optional<Present> present;
  int presentNum = 0;
};

struct FukubikiBox {
  static FukubikiBox read(const JsonReader& json);

  std::vector<const Product*> getProducts(std::optional<std::string_view> productType = {}) const;

  std::string boxId;
  std::string title;
  std::string description;
  /// A frame of the lottery's atlas.
  std::string thumbnail;
  std::string group;
  std::optional<std::string> startAt;
  std::optional<std::string> expireAt;
  /// All of them must have joined the club room.
  std::vector<std::string> unlockConditionByCharaId;
  std::vector<Product> products;
};

/// Every list is in file order.
class FukubikiBoxes {
public:
  static constexpr char FILE_PATH[] = "json/fukubiki_boxes.json";

  struct GROUP {
    static constexpr char NORMAL[] = "ノーマル";
    static constexpr char EVENT[] = "イベント";
    static constexpr char BIRTHDAY[] = "誕生日";
  };

  using List = std::vector<const FukubikiBox*>;

  struct UsableQuery {
    std::vector<std::string> charaIds;
    std::optional<std::string> group;
    Callback<const List&> onSuccess;
    /// After five seconds without the server's time. Success may still follow.
    Callback<> onFailure;
  };

  /// Reads the file, links each prize with its item, and asks once for the server's time. A prize
  /// without an item is dropped with a warning.
  explicit FukubikiBoxes(const Services& services);

  void getUsable(Scope& scope, const UsableQuery& query) { look(scope, query, 1); }
  const FukubikiBox* findById(std::string_view boxId) const;
  const Product* findByProducts(std::string_view fukubikiProductId) const;

  std::vector<FukubikiBox> data;

private:
  void set(const Costumes& costumes, const Bgs& bgs, const Presents& presents,
           const Conversations& conversations);
  void look(Scope& scope, const UsableQuery& query, int lookCount);
  bool isUsable(const FukubikiBox& box, const UsableQuery& query) const;

  const Services& services_;
  /// The device's time less the server's, once that is known.
  std::optional<Seconds> diffTimeFromServer_;
  Scope scope_;
};

}  // namespace zq
