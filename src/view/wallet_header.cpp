/*
 * Fills the bar from a wallet and a user that show() keeps by pointer, so both must live as long
 * as set() may be called.
 */
#include "view/wallet_header.hpp"

#include "model/user.hpp"
#include "model/wallet.hpp"

namespace zq {

void WalletHeader::show(const Wallet& wallet, const User& user) {
  wallet_ = &wallet;
  user_ = &user;
  set();
}

void WalletHeader::set() {
  // Before the first show() the initial texts with their zeros stay.
  if (wallet_) {
    lives_.setText(
        fill("チケット（有料: %d枚  無料: %d枚）", user_->paidLife(), user_->freeLife()));
    money_.setText(fill("マネー：%d 枚", wallet_->money()));
    fukubikiken_.setText(fill("福引券：%d 枚", wallet_->fukubikiken()));
  }
}

}  // namespace zq
