"""The game's own ads in the club room's two slideshows.

The server runs a masquerade bond event each month, whose group id is the month ("2024-06"). Each
month has an ad of its own that leads to that month's group and shows only while the month runs on
the server's clock.
"""

import calendar

from kit.output import write_json

FIRST_YEAR, LAST_YEAR = 2024, 2035


def ad(name, image, kind, action, **period):
    return {"id": name, "image": image, "type": kind, "action": action, "condition": 1, "symbol": "above",
            "isPr": False, **period}


def masquerade(year, month):
    group = f"{year}-{month:02}"
    last_day = calendar.monthrange(year, month)[1]
    return ad(f"masquerade_{group}", "masquerade_slide.png", "main",
              f"scene=club_room.event_group&eventGroupId={group}",
              startAt=f"{group}-01 00:00:00", endAt=f"{group}-{last_day} 23:59:59")


write_json("json/ads/club_room_self_ads.json", {"data": [
    *(masquerade(year, month) for year in range(FIRST_YEAR, LAST_YEAR + 1) for month in range(1, 13)),
    ad("halloween", "halloween_slide.png", "main", "scene=club_room.mall"),
    ad("main_story", "main_story_slide.png", "main", "scene=chapter_select&episodeId=main"),
    ad("point_campaign", "point_campaign_slide.png", "sub", "showPointCampaign"),
    ad("present_campaign", "present_campaign_slide.png", "sub", "showCampaign"),
]})
