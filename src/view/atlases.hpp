// The packed atlases that screens draw from.
#pragma once

namespace zq::atlas {

// These paths are passed to calls such as addFrame, addPositioned and addPositionedButton,
// together with the name of a frame inside the atlas. Frame names stand at the call sites, so
// moving a frame to another atlas means changing the constant used there too.
inline constexpr const char* COMMON = "image/ui/common/common.png";
inline constexpr const char* NUMBER = "image/ui/number/number.png";
inline constexpr const char* START = "image/ui/start/start.png";
inline constexpr const char* CHAPTER_SELECT = "image/ui/chapter_select/chapter_select.png";
inline constexpr const char* CLUB_ROOM = "image/ui/club_room/club_room.png";
inline constexpr const char* DRAW_CARD = "image/ui/draw_card/draw_card.png";
inline constexpr const char* FANBOOK = "image/ui/fanbook/fanbook.png";
inline constexpr const char* FRIEND_POINT = "image/ui/friend_point/friend_point.png";
inline constexpr const char* FUKUBIKI = "image/ui/fukubiki/fukubiki.png";
inline constexpr const char* JUDGE = "image/ui/judge/judge.png";
inline constexpr const char* QUESTION = "image/ui/question/question.png";
inline constexpr const char* SURVEY = "image/ui/survey/survey.png";
inline constexpr const char* CHARA_ICON = "image/chara_icon/chara_icon.png";
inline constexpr const char* COSTUME_ICON = "image/costume_icon/costume_icon.png";
inline constexpr const char* PRESENT_ICON = "image/present_icon/present_icon.png";
// The one atlas here kept as JPEG, a format without an alpha channel, so its frames cannot have
// transparent edges of their own.
inline constexpr const char* SKILL_CARD = "image/skill_card/skill_card.jpg";

}  // namespace zq::atlas
