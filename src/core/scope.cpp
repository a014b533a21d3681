/*
 * Ties every timer to a token that `cancel` drops, so one reset silences all that was started
 * before it. The next `lifetime` call makes a new token, unless the scope is closed. Closing and
 * cancelling both pass down to the children.
 */
#include "core/scope.hpp"

namespace zq {

Scope::Scope(Scheduler& scheduler, Scope* parent)
    : scheduler_(scheduler), parent_(parent), isClosed_(parent->isClosed_) {
  parent->children_.push_back(this);
}

Scope::~Scope() {
  close();
  for (Scope* child : children_) {
    child->parent_ = nullptr;
  }
  if (parent_) {
    std::erase(parent_->children_, this);
  }
}

Timer Scope::after(Duration delay, Callback<> callback) {
  return every(delay, std::move(callback), 1);
}

Timer Scope::every(Duration interval, Callback<> callback, int times) {
  return scheduler_.startTimer(lifetime(), interval, times, std::move(callback));
}

Timer Scope::eachFrame(Callback<Duration> callback) {
  return scheduler_.startFrames(lifetime(), std::move(callback));
}

void Scope::onCancel(Callback<> cleanup) {
  if (isClosed_) {
    cleanup();
  } else {
    cleanups_.push_back(std::move(cleanup));
  }
}

void Scope::cancel() {
  token_.reset();
  // By index: a child's cleanup may destroy one of its siblings.
  for (size_t i = children_.size(); i-- > 0;) {
    if (i < children_.size()) {
      children_[i]->isClosed_ |= isClosed_;
      children_[i]->cancel();
    }
  }
  // The list is taken out first, so a cleanup registered meanwhile waits for the next cancel.
  for (auto cleanups = std::exchange(cleanups_, {}); !cleanups.empty(); cleanups.pop_back()) {
    scheduler_.protect(cleanups.back());
  }
}

void Scope::close() {
  isClosed_ = true;
  cancel();
}

Lifetime Scope::lifetime() {
  if (!token_ && !isClosed_) {
    token_ = std::make_shared<char>();
  }
  return Lifetime(token_);
}

}  // namespace zq
