#!/usr/bin/env python3
"""Tunes the bundled tables with the player bot: the long-run sinks and the campaign.

    python3 tools/balance/tune.py --sinks                      # trainings and industries
    python3 tools/balance/tune.py --calibrate build/bench/mousegang [--work DIR]
    python3 tools/balance/tune.py --report OUT/timeline.csv    # a run against the schedule

--sinks lengthens the headquarters trainings and the industries after the levels written by hand
(force and endurance grow by a share of themselves each level, as their cost does), so that the
money of every session has something to go to.

--calibrate places the campaign chapter by chapter on runs of the bot (`mousegang bot
--offline-every 10:8`: ten minutes of play, eight hours away, three sessions a day). Each chapter
lasts the sessions CHAPTERS gives it (and at least one more than the chapter before took); its
enemies are made from its mix of kinds, from half the team's strength (attack times hit points)
at its unlock to the strength of the session its last level should fall in; its rewards pay a
share of that session's income. Chapter 1 stays as written by hand: the tutorial is played on it.
The bot, its seed and the tables decide every run, so the same command gives the same tables.
"""
import argparse
import csv
import json
import math
import os

SESSION = 8 * 3600 + 600  # ten minutes of play and eight hours away

# Sessions each chapter lasts (from its unlock to the next chapter's), and its levels.
CHAPTERS = [
    # (id, name, sessions, levels, enemy kinds with their share of the count)
    (1, "第一章 鼠街风云", 2, 10, None),
    (2, "第二章 码头争霸", 3, 10, {1002: 0.45, 1003: 0.2, 1001: 0.35}),
    (3, "第三章 城南暗战", 4, 10, {1004: 0.35, 1003: 0.35, 1002: 0.3}),
    (4, "第四章 地下王国", 5, 10, {1004: 0.3, 1005: 0.4, 1003: 0.3}),
    (5, "第五章 鼠王之路", 6, 10, {1004: 0.3, 1006: 0.35, 1005: 0.35}),
    (6, "第六章 霓虹迷城", 7, 8, {1006: 0.4, 1005: 0.4, 1004: 0.2}),
    (7, "第七章 钱庄风暴", 8, 8, {1006: 0.45, 1005: 0.3, 1007: 0.25}),
    (8, "第八章 商会夺权", 9, 8, {1007: 0.4, 1006: 0.4, 1005: 0.2}),
    (9, "第九章 百鼠围城", 10, 8, {1007: 0.5, 1006: 0.35, 1004: 0.15}),
]

# New level names for the chapters that had none.
NEW_LEVEL_NAMES = {
    6: ["霓虹初现", "舞厅暗哨", "夜总会后门", "灯牌之下", "地下酒窖", "霓虹女王", "不夜长街", "迷城之主"],
    7: ["钱庄探路", "柜台交锋", "金库外围", "账房夜袭", "押运车队", "钱庄大掌柜", "金库铁门", "钱庄风暴眼"],
    8: ["商会请柬", "议事厅外", "长老护卫", "商会密库", "夺印之夜", "商会会长", "百货大楼", "商会易主"],
    9: ["城外烽烟", "百鼠先锋", "护城河畔", "城门血战", "城墙之上", "百鼠统领", "内城巷战", "围城终战"],
}

# Which recruitment order a level pays (the kind it opens), and other fixed drops.
# The stronger kinds open at the end of a chapter, so that the next chapter is played with them.
KIND_ORDERS = {1002: 10302, 1007: 10303, 2010: 10304, 3010: 10305, 5010: 10306, 7008: 10307}

# Money a level pays, in hours of the income of its session.
MONEY_HOURS = 0.4
# The first level of a chapter against the strength of its unlock session, and the last against
# the strength between the session before its own and its own.
FIRST_LEVEL_SHARE = 0.5
LAST_LEVEL_SHARE = 1.0
# What a chapter costs, in hours of the income of its unlock session.
CHAPTER_COST_HOURS = 1.0
# When no strength of a chapter's last level lands it in its session, the chapter's first levels
# are made weaker or stronger by these in turn: the way there changes when the end falls.
FIRST_SHARES = [1.0, 0.8, 1.25]
# Fame a level pays: chapter 1 as written, then growing by chapter.
FAME_BASE = 160
FAME_GROWTH = 1.45


def dump_rows(rows):
    """The house style of the tables: one member a line, values on one line."""
    out = ["["]
    for i, row in enumerate(rows):
        out.append("  {")
        keys = list(row.keys())
        for j, k in enumerate(keys):
            comma = "," if j < len(keys) - 1 else ""
            out.append("    " + json.dumps(k, ensure_ascii=False) + ": " +
                       json.dumps(row[k], ensure_ascii=False, separators=(", ", ": ")) + comma)
        out.append("  }" + ("," if i < len(rows) - 1 else ""))
    out.append("]")
    return "\n".join(out) + "\n"


def round2(x):
    """Two significant digits, as a designer writes costs."""
    if x <= 0:
        return 0
    e = int(math.floor(math.log10(x))) - 1
    return int(round(x / 10 ** e) * 10 ** e) if e > 0 else int(round(x))


def load(assets, name):
    with open(os.path.join(assets, "Config", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def save(assets, name, rows):
    with open(os.path.join(assets, "Config", name + ".json"), "w", encoding="utf-8") as f:
        f.write(dump_rows(rows))


def read_curve(path):
    """Per session: the best team strength seen and the income of an hour."""
    strength, income = {}, {}
    with open(path, encoding="utf-8") as f:
        for r in csv.DictReader(f):
            s = int(float(r["game_seconds"]) // SESSION)
            strength[s] = max(strength.get(s, 0.0), float(r["team_atk"]) * float(r["team_hp"]))
            income[s] = max(income.get(s, 0.0), float(r.get("income_per_hour") or 0))
    last = max(strength)
    best = 0.0
    out_s, out_i = [], []
    for s in range(last + 1):
        best = max(best, strength.get(s, 0.0))
        out_s.append(best)
        out_i.append(income.get(s, out_i[-1] if out_i else 0.0))
    return out_s, out_i


def at(curve, s):
    if s < len(curve):
        return curve[s]
    # Past the run's end: grow on as over the last ten sessions.
    n = len(curve) - 1
    k = max(1, min(10, n))
    rate = (curve[n] / max(curve[n - k], 1.0)) ** (1.0 / k)
    return curve[n] * rate ** (s - n)


def enemy(mix, target, soldiers):
    atk = sum(w * soldiers[k]["BaseAtk"] for k, w in mix.items())
    hp = sum(w * soldiers[k]["BaseHp"] for k, w in mix.items())
    n = math.sqrt(target / (atk * hp))
    return [{"Id": k, "Num": max(1, int(round(w * n)))} for k, w in mix.items()]


def extras(cid, j, levels):
    """The items a level pays besides money and fame, after the pattern of chapters 1 to 5."""
    last = j == levels
    mid = j == levels // 2
    if cid <= 5:
        return None  # kept from the table
    big = cid - 5
    if last:
        return [{"Id": 10004, "Num": 1}, {"Id": 10007, "Num": 2 + big}, {"Id": 10002, "Num": 100 + 40 * big}]
    if mid:
        return [{"Id": 10007, "Num": 1 + big // 2}, {"Id": 10102, "Num": 4 + 2 * big}]
    cycle = [[{"Id": 10102, "Num": 3 + big}], [{"Id": 10006, "Num": 2 + big}], [{"Id": 10002, "Num": 50 + 10 * big}],
             [{"Id": 10008, "Num": 30 + 10 * big}]]
    return cycle[(j - 1) % len(cycle)]


# How much force and endurance each level of their trainings multiplies.
GLOBAL_GROWTH = 1.025

# The tables hold costs in 32-bit integers.
MOST_COST = 2_000_000_000

# The industries' levels as first written by hand; the tuning adds more after them.
FIRST_INDUSTRY_LEVELS = {1: 10, 2: 10, 3: 12, 4: 12, 5: 15, 6: 15, 7: 20, 8: 20}
INDUSTRY_MORE_LEVELS = 20



def tune_sinks(assets):
    """Longer trainings and industries, so that money always has somewhere to go."""
    trains = load(assets, "soldier_tbsoldiertrainconfig")
    for r in trains:
        costs = [c["Num"] for c in r["CostItems"]]
        step = r["Property"]["Values"][0]
        if r["Id"] <= 14:
            top, ratio = 60, 1.2
        elif r["Id"] in (15, 16):
            top, ratio = 150, 1.08
        elif r["Id"] == 17:
            top, ratio = 60, 1.12
        elif r["Id"] == 18:
            top, ratio = 80, 1.12
        else:
            continue
        base = r["CostItems"][0]["Num"]
        keep = costs[:20]
        more = [min(MOST_COST, round2(keep[-1] * ratio ** i)) for i in range(1, top - 20 + 1)]
        r["MaxLevel"] = top
        if r["Id"] in (15, 16):
            # Force and endurance (per mille) grow by a share of themselves each level, as their
            # cost does: the team's strength then keeps pace with the income all game long.
            r["Property"]["Values"] = [float(round(1000 * (GLOBAL_GROWTH ** (i + 1) - 1))) for i in range(top)]
            what = "攻击力" if r["Id"] == 15 else "生命值"
            r["Desc"]["text"] = "每级让全队%s再提升%g%%（逐级累乘）。" % (what, round((GLOBAL_GROWTH - 1) * 100, 2))
        else:
            r["Property"]["Values"] = [round(step * (i + 1), 2) for i in range(top)]
            if r["Id"] <= 14:
                r["Desc"]["text"] = r["Desc"]["text"].replace("（满级翻倍）", "（满级为基础的四倍）")
        r["CostItems"] = [{"Id": 10001, "Num": c} for c in keep + more]
    save(assets, "soldier_tbsoldiertrainconfig", trains)

    industries = load(assets, "business_tbindustryconfig")
    for r in industries:
        first = FIRST_INDUSTRY_LEVELS[r["Id"]]
        incomes = [c["Num"] for c in r["Income"]][: first + 1]
        costs = [c["Num"] for c in r["CostItem"]][:first]
        for i in range(INDUSTRY_MORE_LEVELS):
            incomes.append(round2(incomes[-1] * 1.15))
            costs.append(min(MOST_COST, round2(costs[-1] * 1.25)))
        r["MaxLevel"] = len(costs)
        r["Income"] = [{"Id": 10001, "Num": v} for v in incomes]
        r["CostItem"] = [{"Id": 10001, "Num": v} for v in costs]
    save(assets, "business_tbindustryconfig", industries)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--assets", default=os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
    ap.add_argument("--sinks", action="store_true", help="lengthen the trainings and industries")
    ap.add_argument("--report", help="timeline.csv of a bot run to set against the schedule")
    ap.add_argument("--calibrate", metavar="MOUSEGANG", help="place the chapters one by one on runs of this bot")
    ap.add_argument("--work", default="/tmp/mousegang-tune", help="where the calibration runs write")
    ap.add_argument("--resume", type=int, default=0, metavar="K",
                    help="keep the chapters before K as the last calibration in --work placed them")
    args = ap.parse_args()
    if args.report:
        report(args.report)
        return
    if args.sinks:
        tune_sinks(args.assets)
    if args.calibrate:
        calibrate(args.assets, args.calibrate, args.work, resume=args.resume)



def first_sessions(path):
    """The session in which each chapter was unlocked."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for r in csv.DictReader(f):
            out.setdefault(int(r["chapter"]), int(float(r["game_seconds"]) // SESSION))
    return out


def calibrate(assets, mousegang, work, seed=1, tries=10, resume=0):
    """Places the chapters one after another on runs of the bot.

    Chapter k is placed on a run in which the chapters before it are as placed and it and the
    later ones are out of reach: the session it was unlocked in and the strength the team
    reached in each session after that give its levels, its last level aimed at the session its
    length asks for. Runs with chapter k in reach then show when its last level really falls;
    the last level's strength is searched (halving the step) until it falls in that session, or
    as near as the runs allow, never earlier when a later one was seen. The run kept is the
    first run of chapter k + 1.
    """
    import shutil
    import subprocess

    def run(name, sessions):
        out = os.path.join(work, name)
        shutil.rmtree(out, ignore_errors=True)
        subprocess.run([mousegang, "bot", "--assets", assets, "--minutes", str(10 * sessions), "--seed", str(seed),
                        "--offline-every", "10:8", "--out", out], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return os.path.join(out, "timeline.csv")

    def ends(timeline, cid, count, last_chapter):
        if last_chapter:
            for r in csv.DictReader(open(timeline, encoding="utf-8")):
                if int(r["level_id"]) >= cid * 1000 + count:
                    return int(float(r["game_seconds"]) // SESSION)
            return None
        return first_sessions(timeline).get(cid + 1)

    def search(placed, cid, count, unlocked, strength, income, sessions, previous_length, last_chapter):
        """The runs for one chapter: the best (miss, scale, first share, timeline) found."""
        want = unlocked + sessions
        best = None
        runs = 0
        for first_share in FIRST_SHARES:
            low, high = None, None  # scales known to end too early / too late
            scale = 1.0
            for _ in range(tries):
                placed[cid] = (unlocked, strength, income, scale, sessions, first_share)
                write_campaign(assets, placed)
                timeline = run("chapter%d-%d" % (cid, runs), want + 12)
                runs += 1
                got = ends(timeline, cid, count, last_chapter)
                print("chapter %d: unlocked in session %d, first %.2f scale %.3f ends in %s (wanted %d)" % (
                    cid, unlocked, first_share, scale, got, want), flush=True)
                miss = abs((got if got is not None else want + 12) - want) + (0.5 if got is not None and got < want else 0)
                if got is not None and got - unlocked <= previous_length:
                    miss += 100  # not longer than the chapter before: only if nothing else is found
                if best is None or miss < best[0]:
                    best = (miss, scale, first_share, timeline)
                if got == want:
                    return best
                if got is not None and got < want:
                    low = scale
                else:
                    high = scale
                scale = math.sqrt(low * high) if low and high else (scale * 1.6 if high is None else scale / 1.6)
        return best

    # chapter -> [unlock session, strength curve, income curve, last level's scale, sessions,
    # first levels' share, the run kept, the chapter's length in it]
    state = os.path.join(work, "placed.json")
    kept = {}
    if resume and os.path.exists(state):
        with open(state, encoding="utf-8") as f:
            kept = {int(k): v for k, v in json.load(f)["placed"].items() if int(k) < resume}
    placed = {cid: tuple(v[:6]) for cid, v in kept.items()}
    timeline, previous_length = None, None
    if 2 not in kept:
        write_campaign(assets, placed)
        timeline = run("chapter2", CHAPTERS[0][2] + CHAPTERS[1][2] + 12)
        previous_length = first_sessions(timeline).get(2, CHAPTERS[0][2])
    for index, (cid, _, sessions, count, _) in enumerate(CHAPTERS):
        if cid == 1:
            continue
        if cid in kept:
            # Placed by an earlier calibration: keep it, and take its kept run for the next chapter.
            timeline, previous_length = kept[cid][6], kept[cid][7]
            continue
        unlocked = first_sessions(timeline).get(cid)
        if unlocked is None:
            raise SystemExit("chapter %d was never unlocked in %s" % (cid, timeline))
        strength, income = read_curve(timeline)
        # Each chapter longer than the one before, even when that one came out longer than planned.
        sessions = max(sessions, previous_length + 1)
        last_chapter = index == len(CHAPTERS) - 1
        _, scale, first_share, timeline = search(placed, cid, count, unlocked, strength, income, sessions,
                                                 previous_length, last_chapter)
        placed[cid] = (unlocked, strength, income, scale, sessions, first_share)
        got = ends(timeline, cid, count, last_chapter)
        previous_length = (got - unlocked) if got is not None else sessions
        kept[cid] = list(placed[cid]) + [timeline, previous_length]
        with open(state, "w", encoding="utf-8") as f:
            json.dump({"placed": {str(k): v for k, v in kept.items()}}, f)
    write_campaign(assets, placed)


def write_campaign(assets, placed):
    """The campaign from the placed chapters; the chapters not placed yet are out of reach."""
    soldiers = {r["Id"]: r for r in load(assets, "soldier_tbsoldierconfig")}
    old_levels = {r["Id"]: r for r in load(assets, "level_tblevelconfig")}
    old_chapters = {r["Id"]: r for r in load(assets, "level_tbchapterconfig")}
    levels, chapters = [], []
    fame_total = 0
    previous = None
    last_income = 0.0
    for cid, name, sessions, count, mix in CHAPTERS:
        ids = []
        fame_before = fame_total
        chapter_cost = 0
        if cid in placed:
            unlocked, strength, income, scale, sessions, first_share = placed[cid]
            end = unlocked + sessions
            # The last level between the strength of the session before its own and of its own.
            last = math.sqrt(at(strength, end - 1) * at(strength, end)) * LAST_LEVEL_SHARE * scale
            first = at(strength, unlocked) * FIRST_LEVEL_SHARE * first_share
            last = max(last, first * 1.5)
            chapter_cost = round2(CHAPTER_COST_HOURS * at(income, unlocked))
            last_income = at(income, end)
        for j in range(1, count + 1):
            lid = cid * 1000 + j
            ids.append(lid)
            old = old_levels.get(lid)
            row = {
                "Id": lid,
                "Name": old["Name"] if old and old["Name"]["key"] == "level_%d_name" % lid else
                        {"key": "level_%d_name" % lid, "text": (NEW_LEVEL_NAMES.get(cid) or [""] * 10)[j - 1] or old["Name"]["text"]},
                "PreviousId": previous,
                "BelongChapter": cid,
                "Title": "%d-%d" % (cid, j),
            }
            if cid == 1:
                row["SoldierList"] = old["SoldierList"]
                row["Reward"] = old["Reward"]
            else:
                if cid in placed:
                    target = first * (last / first) ** ((j - 1) / (count - 1))
                    session = unlocked + math.ceil(j * sessions / count)
                    money_hour = at(income, session)
                else:
                    target = 1e15
                    money_hour = last_income
                row["SoldierList"] = enemy(mix, target, soldiers)
                boss = 2 if j in (count // 2, count) else 1
                fame = int(round2(FAME_BASE * FAME_GROWTH ** (cid - 2) * boss))
                money = round2(MONEY_HOURS * money_hour * boss)
                rest = extras(cid, j, count)
                if rest is None:
                    rest = [p for p in old["Reward"] if p["Id"] not in (10001, 10003)]
                rest = [p for p in rest if p["Id"] not in KIND_ORDERS.values()]
                if lid in KIND_ORDERS:
                    rest = [{"Id": KIND_ORDERS[lid], "Num": 1}] + rest
                if not rest:
                    rest = [{"Id": 10101, "Num": 15}]
                row["Reward"] = [{"Id": 10001, "Num": money}, {"Id": 10003, "Num": fame}] + rest
            for p in row["Reward"]:
                if p["Id"] == 10003:
                    fame_total += p["Num"]
            levels.append(row)
            previous = lid
        old = old_chapters.get(cid)
        chapters.append({
            "Id": cid,
            "Name": old["Name"] if old else {"key": "chapter_%d_name" % cid, "text": name},
            "FameLimit": 0 if cid == 1 else int(round2(fame_before * 0.9)),
            "LevelList": ids,
            "ItemCost": {"Id": 10001, "Num": chapter_cost if cid > 1 else 0},
        })
    save(assets, "level_tblevelconfig", levels)
    save(assets, "level_tbchapterconfig", chapters)


def report(path):
    """How a bot run went against the schedule: each chapter's start and length, in sessions."""
    rows = list(csv.DictReader(open(path, encoding="utf-8")))
    first = {}
    for r in rows:
        c = int(r["chapter"])
        first.setdefault(c, float(r["game_seconds"]))
    won = {}
    for r in rows:
        won.setdefault(int(r["level_id"]), float(r["game_seconds"]))
    start = 0
    for cid, name, sessions, levels, _ in CHAPTERS:
        got = first.get(cid)
        nxt = first.get(cid + 1)
        length = (nxt - got) / 86400 if got is not None and nxt is not None else None
        print("chapter %2d  planned start %5.1f d  got %s  length %s (planned %.1f d)" % (
            cid, start * SESSION / 86400, "%5.1f d" % (got / 86400) if got is not None else "  -  ",
            "%4.2f d" % length if length is not None else " -  ", sessions * SESSION / 86400))
        start += sessions
    last = CHAPTERS[-1][0] * 1000 + CHAPTERS[-1][3]
    if last in won:
        print("last level at %.1f d" % (won[last] / 86400))


if __name__ == "__main__":
    main()
