/*
 * Builds the addresses of the support and handover forms and the prefilled mail, and gives them to
 * the system to open.
 */
#include "util/contact.hpp"

#include "config/settings.hpp"
#include "core/url.hpp"
#include "platform/native/system.hpp"
#include "util/translator.hpp"

namespace zq {

void Contact::open(const std::string& userId, const std::string& appVersion,
                   const std::optional<std::string>& body) const {
  // Stays empty on a platform that is neither of the two.
  const char* platform = settings_.isAndroid() ? "Android" : settings_.isIOS() ? "iOS" : "";
  // Free text is encoded so that characters such as & or a space cannot break the address; the
  // platform is a plain word and needs none. A body that is given but empty stays empty: only an
  // absent one brings the example.
  system_.openUrl(fill(settings_.contactFormUrl, urlEncode(APP_TITLE), urlEncode("不具合報告"),
                       urlEncode(body ? *body : translator_("問い合わせ例")), platform,
                       urlEncode(userId), urlEncode(appVersion)));
}

void Contact::openMail(const std::string& userId, const std::string& appVersion,
                       std::string_view type) const {
  Mail mail{.to = settings_.supportMailAddress};
  if (type == "purchase") {
    mail.subject = "課金失敗に関するお問い合わせ";
    mail.body = fmt::format(
        "＊このメールに必ず、購入された購入確認のメールのスクリーンショット"
        "（注文番号が写っているようにお願いします）を添付してください\n"
        "\n"
        "アプリ: \"{}\"\n"
        "課金に失敗しました。\n"
        "ユーザーID: {}\n"
        "アプリバージョン: {}\n"
        "OS: {}\n"
        "    ",
        APP_TITLE, userId, appVersion, settings_.platform);
  }
  system_.openMail(mail);
}

void Contact::openHandover(const std::string& userId) const {
  system_.openUrl(fill(settings_.handoverFormUrl, urlEncode(userId)));
}

}  // namespace zq
