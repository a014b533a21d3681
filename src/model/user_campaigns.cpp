// Giveaways, and the social-network account on which their conditions are checked.
#include "config/settings.hpp"
#include "model/episode.hpp"
#include "model/game_progress.hpp"
#include "model/player_state.hpp"
#include "model/user.hpp"
#include "util/social_network.hpp"

namespace zq {

// The model is built from the network, settings and system services of PlayerState, and the login
// and all checks below go through it.
SocialNetwork& PlayerState::socialNetwork() {
  return model<SocialNetwork>(services.network, services.settings, services.system);
}

bool User::isPresentCampaignEnabled() {
  return admit("isPresentCampaignEnabled") && isInServedCountry() &&
         services_.settings.isPresentCampaignEnabled;
}

// The first argument of campaignsLoaded is the failure flag: false comes with the loaded list,
// true with an empty one.
void User::getPresentCampaigns() {
  PresentCampaigns::load(
      scope_, network_,
      {.onSuccess = [this](const PresentCampaigns& loaded) { campaignsLoaded.emit(false, loaded); },
       .onFailure = [this] { campaignsLoaded.emit(true, {}); }});
}

void User::twitterLogin(Scope& scope, const Outcome<>& outcome) {
  if (!admit("twitterLogin", outcome.onFailure)) {
    return;
  }
  player_.socialNetwork().login(scope_, [this, outcome = outcome.within(scope)](bool isAccepted) {
    // An accepted login is kept through a later refusal, while isTwitterAccountConnected_ follows
    // the latest answer. Accept and then refuse leaves true and false.
    isTwitterLoggedIn_ |= isAccepted;
    isTwitterAccountConnected_ = isAccepted;
    save();
    if (isAccepted) {
      const std::string& twitterId = player_.socialNetwork().userId();
      // Nobody listens to this post, so onSuccess tells of the login alone and not of whether the
      // server stored the id.
      network_.tryPost(scope_, "/twitterConnections", authorize({{"twitterId", twitterId}}), {});
      outcome.onSuccess();
    } else {
      outcome.onFailure("");
    }
    twitterLoginAnswered.emit();
  });
}

void User::isRetweeted(Scope& scope, const std::string& tweetId, Callback<bool> onComplete) {
  if (!admit("isRetweeted") || !isTwitterLoggedIn_) {
    onComplete(false);
    return;
  }
  // One page of at most 200 posts is searched, so a retweet that lies further back counts as
  // missing. A retweet is a newer post than its original, so since_id does not drop it.
  const Query filter{{"include_rts", "true"},
                     {"exclude_replies", "true"},
                     {"trim_user", "true"},
                     {"count", "200"},
                     {"since_id", tweetId}};
  player_.socialNetwork().get(
      scope, "statuses/user_timeline", filter, [=](const JsonReader& posts) {
        // An error reply is no list and counts as not retweeted. A post that is no retweet has no
        // id_str to compare and never matches.
        onComplete(posts.isList() &&
                   std::ranges::any_of(posts.items(), [&](const JsonReader& post) {
                     return post["retweeted_status"]["id_str"].maybeText() == tweetId;
                   }));
      });
}

void User::isFollowingOfficialAccount(Scope& scope, Callback<bool> onComplete) {
  if (!admit("isFollowingOfficialAccount") || !isTwitterLoggedIn_) {
    onComplete(false);
    return;
  }
  player_.socialNetwork().get(
      scope, "users/show", {{"screen_name", services_.settings.officialScreenName}},
      [onComplete](const JsonReader& account) { onComplete(account["following"].flag()); });
}

// The campaign and its conditions are held by reference until the last answer, so the caller must
// neither free the campaign nor resize its conditions while checks are out.
void User::syncCampaignStatus(Scope& scope, PresentCampaign& campaign, Callback<> onComplete) {
  if (!admit("syncCampaignStatus") || campaign.conditions.empty()) {
    onComplete();
    return;
  }
  // The copies of this lambda share one counter, and each condition must count exactly once. With
  // three conditions, a CLEAR one takes it to 2 at once, an unknown one to 1, and the reply about
  // a retweet to 0, which calls onComplete.
  const auto count = [left = std::make_shared<size_t>(campaign.conditions.size()), onComplete] {
    if (--*left == 0) {
      onComplete();
    }
  };
  for (CampaignCondition& condition : campaign.conditions) {
    const auto answer = [this, &campaign, &condition, count](bool isMet) {
      condition.isMet = isMet;
      count();
      campaignStatusSynced.emit(campaign);
    };
    if (!condition.isKnown()) {
      // An unknown type keeps its isMet, but it must count, or onComplete would never come.
      count();
    } else if (condition.type == CampaignCondition::CLEAR) {
      // Local progress is read anew even for a condition already met. The episode is looked up
      // first, so no progress is asked for an id that is not in the list.
      answer(Episodes::load(services_.files).findById(condition.episodeId) &&
             player_.gameProgress(condition.episodeId).isClearedPartById(condition.partId));
    } else if (condition.isMet) {
      answer(true);
    } else if (condition.type == CampaignCondition::RETWEET) {
      isRetweeted(scope, condition.tweetId, answer);
    } else {
      isFollowingOfficialAccount(scope, answer);
    }
  }
}

}  // namespace zq
