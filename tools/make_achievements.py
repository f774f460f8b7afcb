#!/usr/bin/env python3
"""Writes the game's achievement and leaderboard rows and the local game
service's console definitions from one list, so their ids always agree.

    tools/make_achievements.py            (writes into assets/)
"""
import json
import pathlib

HEROES = ["Drinker", "Fat_Zombie", "Gunner", "Mask", "Medic", "Monster", "Rat", "Soldier", "Thak", "Chicken", "Boy"]
# Bots wear the first ten heroes (enemy0 to enemy9); nobody meets a bot Boy.
BOT_TYPES = HEROES[:10]
MAPS = ["City", "SciFi", "Pirate", "Town"]
KILL_TARGETS = [5, 50]  # a match eats one or two bots of each type
HERO_TARGETS = [1, 25]
MAP_TARGETS = [1, 25]
IOS_PREFIX = "com.halvorn.gobblearena."


def shown(name):
    return name.replace("_", " ")


def slug(name):
    return name.lower()


def plural(name):
    return shown(name) + "s"


def rows():
    achievements = []
    for hero in BOT_TYPES:
        for n in KILL_TARGETS:
            key = f"eat_{n}_{slug(hero)}"
            achievements.append(dict(comment=f"Eat {n} {plural(hero)}", achievementType="KillEnemiesOfType",
                                     enemyType=hero, targetCount=n, key=key,
                                     description=f"Eat {n} bots wearing the {shown(hero)}, with any hero."))
    for hero in HEROES:
        for n in HERO_TARGETS:
            key = f"play_{n}_as_{slug(hero)}"
            title = f"First match as {shown(hero)}" if n == 1 else f"{n} matches as {shown(hero)}"
            achievements.append(dict(comment=title, achievementType="TotalGamesPlayedWithHero", heroType=hero,
                                     targetCount=n, key=key,
                                     description=f"Finish {n} match{'es' if n > 1 else ''} as {shown(hero)}."))
    for m in MAPS:
        for n in MAP_TARGETS:
            key = f"play_{n}_on_{slug(m)}"
            title = f"First match on {m}" if n == 1 else f"{n} matches on {m}"
            achievements.append(dict(comment=title, achievementType="MapPlayedWithAnyHero", map=m, targetCount=n,
                                     key=key, description=f"Finish {n} match{'es' if n > 1 else ''} on {m}, any mode."))
    leaderboards = [dict(heroType=h, key=f"matches_as_{slug(h)}", title=f"Matches as {shown(h)}") for h in HEROES]
    return achievements, leaderboards


def main():
    assets = pathlib.Path(__file__).resolve().parent.parent / "assets"
    achievements, leaderboards = rows()
    table = {
        "achievements": [
            {k: v for k, v in dict(comment=a["comment"], achievementType=a["achievementType"],
                                   enemyType=a.get("enemyType", "None"), heroType=a.get("heroType", "None"),
                                   map=a.get("map", "None"), gameMode="None", targetCount=a["targetCount"],
                                   googleID="achievement_" + a["key"], iosID=IOS_PREFIX + a["key"]).items()}
            for a in achievements
        ],
        "leaderboards": [
            dict(heroType=b["heroType"], googleID="leaderboard_" + b["key"], iosID=IOS_PREFIX + b["key"])
            for b in leaderboards
        ],
    }
    console = {
        "achievements": [dict(id="achievement_" + a["key"], title=a["comment"], description=a["description"])
                         for a in achievements],
        "leaderboards": [dict(id="leaderboard_" + b["key"], title=b["title"]) for b in leaderboards],
    }
    (assets / "achievements").mkdir(exist_ok=True)
    (assets / "gameservices").mkdir(exist_ok=True)
    (assets / "achievements" / "GamePlayAchievements.json").write_text(json.dumps(table, indent=2) + "\n")
    (assets / "gameservices" / "console.json").write_text(json.dumps(console, indent=2) + "\n")


if __name__ == "__main__":
    main()
