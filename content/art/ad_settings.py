"""The ad settings of the two stores. They differ only in their ids."""

from kit.output import write_json

REWARDED = "ヒント ストーリー中CM アルバイト短縮 アルバイト報酬アップ プレゼント倍 ふくびき引き直し ログインボーナス増量"


def settings(store):
    def unit(name, network, **args):
        return {"id": name, "adNetworkName": network, **args}

    def own(name, **show):
        return unit(name, "admob_vantor", baseArgs=[{"unitId": f"{store}/{name}"}], showArgs=[show])

    def page(name, **show):
        return unit(f"web_{name}", "webview_ad", loadArgs=[{"url": f"/ads/{name}.html"}], showArgs=[show])

    def weighted(**rates):
        return {"distribution": [{"id": name, "rate": rate} for name, rate in rates.items()]}

    def ordered(*names):
        return {"order": "desc", **weighted(**dict.fromkeys(names, 1))}

    rectangles = ordered("rectangle", "web_rectangle")
    return {
        "adNetworks": [
            {"name": name, "initArgs": [{"appId": store}]}
            for name in ("admob_vantor", "admob_nimbo", "applovin", "chartboost", "adfully", "webview_ad")
        ],
        "resources": {
            "banner": [own("banner"), own("rectangle", size="rectangle")],
            "interstitial": [unit("interstitial", "chartboost")],
            "rewardedVideo": [unit("video_a", "admob_nimbo"), unit("video_b", "applovin"), unit("video_c", "adfully")],
            "webview": [page("banner"), page("rectangle", isAutoLoad=True)],
        },
        "placements": {
            "footer_center": ordered("banner", "web_banner"),
            "idle": weighted(rectangle=3, web_rectangle=1),
            "resume": ordered("rectangle", "interstitial"),
            "item_list": rectangles,
            "progress_popup": rectangles,
            **dict.fromkeys(REWARDED.split(), weighted(video_a=5, video_b=3, video_c=2)),
        },
    }


for store in "google_play", "google_play_test", "app_store", "app_store_test":
    write_json(f"json/ads/ja_{store}.json", settings(store))
