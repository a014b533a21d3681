// The ways to the support team, prefilled with what it needs to know.
#pragma once

#include <optional>
#include <string>

namespace zq {

class System;
class Translator;
struct Settings;

/// A user id is empty while there is none.
class Contact {
public:
  Contact(const Settings& settings, const Translator& translator, System& system)
      : settings_(settings), translator_(translator), system_(system) {}

  /// Opens the support form. Without a body it holds an example.
  void open(const std::string& userId, const std::string& appVersion,
            const std::optional<std::string>& body = {}) const;
  /// The type "purchase" writes the report of a failed payment; any other, an empty mail.
  void openMail(const std::string& userId, const std::string& appVersion,
                std::string_view type) const;
  void openHandover(const std::string& userId) const;

private:
  const Settings& settings_;
  const Translator& translator_;
  System& system_;
};

}  // namespace zq
