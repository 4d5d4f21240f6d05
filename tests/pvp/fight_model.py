#!/usr/bin/env python3
"""A second model of the PvP fight, sharing no code or data with the game. It writes fights.json, against which
FightTest.cpp checks every round. Run it only when the rules are meant to change: servers must agree with them."""
import json
import pathlib
import random
import re
from math import floor

ELEMENTS = ["Fire", "Water", "Wood", "Light", "Dark"]
K = dict(PVP_HP_PERCENT=370, PVP_EXTRA_HP=1200, PVP_DM_ROUND=8, PVP_DM_INCR=15, PVP_MAX_ROUND=14,
         LADDER_PRAY_DMG_INC=2, SAME_FATE_BONUS1=5, SAME_FATE_BONUS2=10, SAME_FATE_BONUS3=15, SAME_FATE_BONUS4=25,
         ATK_BO_INCR=5, HP_BO_INCR=10, REG_BO_INCR=3)
RANKS = {n: dict(lvl=n, name=f"R{n}", hp=hp, attack=attack) for n, hp, attack in [(1, 0, 0), (2, 15, 5), (3, 7.5, 12.3456)]}


def skill(kind, cd, **fields):
    return dict(skillType=kind, CD=cd, scalar=0, percentage=0, multi=0, absolute=0, duration=0, targetElement="0",
                petType="0") | fields


def fate(kind, attributes, percentage, **fields):
    return dict(skillType=kind, attributes=attributes, percentage=percentage, petType="0", targetElement="0",
                scalar=0) | fields


SKILLS = dict(enumerate([
    skill("attack", 4, scalar=900), skill("attack", 5, percentage=315, multi=1), skill("attack", 6, scalar=777, absolute=1),
    skill("random", 3, scalar="200|1900"), skill("random", 4, percentage="80|520", multi=1), skill("random", 2, scalar=5),
    skill("hpScaleAtk", 4, scalar="430|2100"), skill("hpPercentAtk", 6, percentage=17), skill("leech", 4, scalar=3.3, percentage=70),
    skill("heal", 3, scalar=1500), skill("heal", 4, percentage=730), skill("delay", 3, duration=2),
    skill("debuffDef", 2, percentage=70, duration=4), skill("buffDef", 2, percentage=35, duration=3),
    skill("buffAtk", 3, percentage=170, duration=3), skill("buffAtk", 2, percentage=230, duration=4, targetElement="Water"),
    skill("buffAtk", 3, percentage=190, duration=2, petType="Blood"), skill("retaliate", 3, percentage=110, duration=3),
    skill("poison", 3, percentage=130, duration=0), skill("poison", 2, percentage=210, duration=3), skill("transform", 1)], 1))
FATES = dict(enumerate([
    fate("buff", "Atk|HP", 135, petType="Human|Blood", targetElement="Fire|Water|Dark"), fate("buff", "Reg", 170),
    fate("buff", "Def", 23), fate("buff", "Def", 40, targetElement="Fire"), fate("buff", "Def", 100),
    fate("buffOnHP", "Atk", 180, scalar="<57", petType="Hero"), fate("buffOnHP", "Atk|Def", 70, scalar=">80"),
    fate("buffOnHP", "Def", 45, scalar="50"), fate("buffOnEleHit", "Atk", 155, scalar=3), fate("revive", "0", 5),
    fate("revive", "0", 0), fate("healOnClear", "0", 210, targetElement="Fire|Water"), fate("move", "0", 0)], 1))
PETS = {n: dict(PetID=f"P{n:04}", Type=["Human", "Hero", "Blood"][n % 3], Attribute=ELEMENTS[n % 5], Max_LV=50,
                Skill=n if n in SKILLS else 0, Min_ATK=90 + n, Max_ATK=520 + 7 * n, ATK_factor=[1, 0.7, 1.5][n % 3],
                Min_HP=200, Max_HP=900 + 11 * n, HP_factor=1, Min_REG=20, Max_REG=110 + 3 * n, REG_factor=1)
        for n in range(1, 24)}


class Stream:
    def __init__(self, seed):
        self.words, self.at = [seed % 2**31], 0
        for i in range(1, 624):
            s = self.words[-1]
            self.words.append(int(1812433253.0 * float(s ^ s >> 30) + i) % 2**31)

    def draw(self, low, high):
        w = self.words
        if self.at == 0:
            for i in range(624):
                y = w[(i + 1) % 624]
                w[i] = w[(i + 397) % 624] ^ y >> 1 ^ (0x1908B0DF if y % 2 else 0)
        y = w[self.at]
        y ^= y // 2048
        y ^= y * 128 % 2**31 & 0x9D2C5680
        y ^= y * 32768 % 2**31 & 0xEFC60000
        y ^= y // 262144
        self.at = (self.at + 1) % 624
        return low + y % (high - low + 1)


class Side:
    def __init__(self, team, setting):
        pets, rank = team["pets"], RANKS[team["pvp_rank"]]
        self.fate = FATES.get(pets[0]["fateid"])
        same = sum(p["fateid"] == pets[0]["fateid"] for p in pets[1:]) if self.fate else 0
        boost = (1 + rank["attack"] / 100) * (1 + team["atk_up_times"] * K["LADDER_PRAY_DMG_INC"] / 100)
        boost = floor(boost * (1 + K.get(f"SAME_FATE_BONUS{same}", 0) / 100) * 1000) / 1000
        self.heroes, self.effects, total = [], {}, 0
        for p in pets:
            row = PETS[p["petid"]]
            stat = {s: floor((p["petlevel"] / 50) ** row[s + "_factor"] * (row["Max_" + s] - row["Min_" + s]) + row["Min_" + s] +
                             p[s.lower() + "_bo"] * K[s + "_BO_INCR"]) for s in ("ATK", "HP", "REG")}
            own = SKILLS.get(row["Skill"])
            cd = max(0, own["CD"] - p["skilllevel"] + 1) if own else 99999
            hero = dict(row, skill=own, cd=cd, full=cd, damage=floor(stat["ATK"] * boost), regen=stat["REG"])
            total += floor(stat["HP"] * (1 + rank["hp"] / 100)) * self.factor("buff", "HP", hero)
            self.heroes.append(hero)
        total = floor(total * setting["hpModifier"] if setting["hpModifier"] != 1 else total * K["PVP_HP_PERCENT"] / 100)
        self.hp = self.max = floor(total + (setting["extraHP"] if setting["extraHP"] > 0 else K["PVP_EXTRA_HP"]))

    def has(self, kind, attribute):
        return self.fate and self.fate["skillType"] == kind and attribute in self.fate["attributes"].split("|")

    def factor(self, kind, attribute, hero=None, hits=0):
        if not self.has(kind, attribute):
            return 1
        if kind == "buff":
            holds = fits(self.fate, hero)
        elif kind == "buffOnEleHit":
            holds = self.fate["scalar"] <= hits
        else:
            holds = (self.hp / self.max * 100 < int(re.search(r"\d+", self.fate["scalar"])[0])) == ("<" in self.fate["scalar"])
        return self.fate["percentage"] / 100 if holds else 1

    def effect(self, kind):
        return self.effects[kind]["value"] if kind in self.effects else 0

    def defence(self):
        m = 1
        for f in self.factor("buff", "Def"), self.factor("buffOnHP", "Def"):
            m *= 1 - f if 0 < f < 1 else 1
        return m * (1 - (self.effect("buffDef") - self.effect("debuffDef")))

    def revive(self, before):
        if self.hp <= 0 and self.has("revive", "0") and self.fate["percentage"] / 100 <= before:
            self.hp = 1


def fits(row, hero):
    return all({"0", hero and hero[theirs]} & set(row[ours].split("|"))
               for ours, theirs in [("petType", "Type"), ("targetElement", "Attribute")])


def cast(hero, me, foe, defence, setting, stream):
    row = hero["skill"]
    kind, scalar, percent = row["skillType"], row["scalar"], row["percentage"]
    if kind in ("debuffDef", "buffDef", "buffAtk", "retaliate", "poison"):
        carrier = foe if kind in ("debuffDef", "poison") else me
        if kind in carrier.effects:
            return False
        value = (floor(percent / row["duration"]) / 100 if kind == "debuffDef" else
                 floor(hero["damage"] * percent / 100 * setting["skillModifier"]) if kind == "poison" else
                 percent / 100 * setting["retaliateModifier"] if kind == "retaliate" else percent / 100)
        carrier.effects[kind] = dict(row, value=value, left=row["duration"] or 999)
    elif kind == "delay":
        targets = [h for h in foe.heroes if h["skill"] and h["skill"]["skillType"] != "transform" and h["cd"] < 999]
        if not targets:
            return False
        min(targets, key=lambda h: h["cd"])["cd"] += row["duration"]
    elif kind == "heal":
        me.hp += floor(scalar * setting["healModifier"] if scalar else hero["regen"] * (percent / 100))
    elif kind == "transform":
        return False
    else:
        pair = lambda text: [int(n) for n in text.split("|")]
        if kind == "attack":
            base = hero["damage"] * (percent / 100) if percent else scalar
        elif kind == "random":
            base = (stream.draw(*pair(scalar)) if "|" in str(scalar) else
                    hero["damage"] * (stream.draw(*pair(percent)) / 100) if "|" in str(percent) else 0)
        elif kind == "hpScaleAtk":
            base = min(pair(scalar)[1], 1 / (me.hp / me.max) * pair(scalar)[0])
        else:
            base = hero["damage"] * scalar if kind == "leech" else foe.hp * (percent / 100)
        modifier = setting["skillModifier" if row["multi"] == 1 else "singleSkillModifier"]
        taken = floor(base) if row["absolute"] else floor(floor(base * modifier) * defence)
        foe.hp -= taken
        me.hp += floor(taken * percent / 100) if kind == "leech" else 0
    return True


def turn(me, foe, number, setting, stream):
    """Answers the balls rolled."""
    sudden = max(0, number - K["PVP_DM_ROUND"]) * K["PVP_DM_INCR"] / 100
    for hero in me.heroes:
        hero["cd"] -= number > 1
    me.effects = {kind: dict(e, left=e["left"] - 1) for kind, e in me.effects.items() if e["left"] > 1}
    me.hp -= me.effect("poison")
    if me.has("healOnClear", "0"):
        parts = [me.heroes[0]["regen"] * (me.fate["percentage"] / 100)] * len(me.fate["targetElement"].split("|"))
        me.hp = min(me.max, me.hp + floor(sum(parts) * setting["healModifier"]))
    if me.hp <= 0:
        return ""
    defence, before = foe.defence() + sudden, foe.hp / foe.max
    for hero in me.heroes:
        if hero["cd"] <= 0 and cast(hero, me, foe, defence, setting, stream):
            hero["cd"] = hero["full"]
            foe.revive(before)
            break
    if foe.hp <= 0:
        return ""
    balls = [stream.draw(1, 6) for _ in range(6)]
    hits = len(set(balls) & {ELEMENTS.index(h["Attribute"]) + 1 for h in me.heroes})
    buff, shown = me.effects.get("buffAtk"), []
    for h in me.heroes:
        by_fate = me.factor("buff", "Atk", h) * me.factor("buffOnHP", "Atk") * me.factor("buffOnEleHit", "Atk", hits=hits)
        shown.append(floor(h["damage"] * balls.count(ELEMENTS.index(h["Attribute"]) + 1) * setting["damageModifier"] * by_fate *
                           (buff["value"] if buff and fits(buff, h) else 1)))
    heal = sum(floor(h["regen"] * me.factor("buff", "Reg", h) * setting["healModifier"]) for h in me.heroes)
    defence, before = foe.defence() + sudden, foe.hp / foe.max
    foe.hp -= sum(floor(d * defence) for d in shown)
    me.hp = min(me.max, me.hp + heal * balls.count(6))
    if foe.hp > 0:
        mine = me.hp / me.max
        me.hp -= floor(sum(shown) * foe.effect("retaliate"))
        me.revive(mine)
    foe.revive(before)
    return "".join(map(str, balls))


def fight(team1, team2, setting):
    """Each round reads: side 1's balls, side 2's balls, then both sides' HP after it."""
    stream, one, two, rounds = Stream(setting["seed"]), Side(team1, setting), Side(team2, setting), []
    while one.hp > 0 and two.hp > 0 and len(rounds) < K["PVP_MAX_ROUND"]:
        first = turn(one, two, len(rounds) + 1, setting, stream)
        second = turn(two, one, len(rounds) + 1, setting, stream) if one.hp > 0 and two.hp > 0 else ""
        rounds.append(f"{first}/{second} {one.hp}:{two.hp}")
    return dict(team1=team1, team2=team2, setting=setting, rounds=rounds, winner=1 if one.hp > 0 >= two.hp else 2)


def main():
    dice = random.Random(7)

    def team(lead):
        pets = [dict(petid=n, petlevel=dice.randint(25, 50), fateid=lead if i == 0 else dice.choice([lead, lead, -1, 2]),
                     skilllevel=dice.randint(1, 3), atk_bo=dice.randint(0, 9), hp_bo=dice.randint(0, 9), reg_bo=dice.randint(0, 9))
                for i, n in enumerate(dice.sample(sorted(PETS), dice.choice([3, 4, 5, 5])))]
        return dict(nickname="N", pvp_rank=dice.randint(1, 3), atk_up_times=dice.randint(0, 3), pets=pets)

    def setting():
        names = "damageModifier skillModifier singleSkillModifier retaliateModifier healModifier".split()
        return dict({name: dice.choice([1, 0.7, 1.15, 1.3]) for name in names}, seed=dice.randrange(2**31),
                    hpModifier=dice.choice([1, 2.3]), extraHP=dice.choice([0, 333]))

    leads = [-1] + sorted(FATES)
    fights = [fight(team(leads[n % 14]), team(leads[(n * 5 + 3 + n // 14) % 14]), setting()) for n in range(42)]
    as_text = lambda rows: {n: {name: str(value) for name, value in row.items()} for n, row in rows.items()}
    repos = {"setting/game_constants": {name: str(value) for name, value in K.items()}, "setting/pvp_rank": as_text(RANKS),
             "pets/pets_repo": as_text(PETS), "pets/petskills_repo": as_text(SKILLS), "pets/fateskills_repo": as_text(FATES)}
    line = lambda value: json.dumps(value, separators=(",", ":"))
    pathlib.Path(__file__).with_name("fights.json").write_text(
        "{\n" + "".join(f'"repository/{name}":{line(rows)},\n' for name, rows in repos.items()) +
        '"fights":[\n' + ",\n".join(map(line, fights)) + "\n]}\n")


if __name__ == "__main__":
    main()
