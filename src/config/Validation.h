// Checks of what the game rules rely on but the table loader does not test: list lengths that
// must cover every reachable level or star, ids that must name a row, and the fixed text ids
// the code shows. Each check appends located problems; none throws or changes a table.
#pragma once

#include "config/Tables.h"
#include "config/TextIds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cfg {

struct ValidationIssue {
    std::string where;   // document, row and column: "level_tbchapterconfig[2].LevelList"
    std::string detail;  // what is wrong there
    std::string Text() const { return where + ": " + detail; }
};
using ValidationIssues = std::vector<ValidationIssue>;

// A campaign chapter shows five levels: every chapter must list at least that many.
inline constexpr size_t kMinLevelsPerChapter = 5;
// The starter mouse of a new game has this star grade.
inline constexpr int32_t kStarterMouseStar = 3;

// Every chapter lists at least kMinLevelsPerChapter levels.
void CheckChapterLevels(const Tables& tables, ValidationIssues& out);
// Industries: Income has MaxLevel + 1 entries and CostItem MaxLevel; soldier trainings:
// values and costs for every level up to MaxLevel.
void CheckLevelLists(const Tables& tables, ValidationIssues& out);
// The mouse constant lists indexed by star cover every star a training pool can yield (and
// the starter mouse's); each roll range has its lower bound at most its upper bound.
void CheckMouseStars(const Tables& tables, ValidationIssues& out);
// LevelUpCostItems covers every mouse level below MaxLevel.
void CheckMouseLevelCosts(const Tables& tables, ValidationIssues& out);
// Souvenirs: every upgrade step names its cost and every perk has a value for each level the
// souvenir can reach.
void CheckSouvenirLevels(const Tables& tables, ValidationIssues& out);
// Daily tasks have a reward for every stage.
void CheckTaskStages(const Tables& tables, ValidationIssues& out);
// Every id given in a reference column (items, levels, chapters, soldiers, souvenirs,
// industries, trainings, competitions, guide steps, badges) names a row.
void CheckReferences(const Tables& tables, ValidationIssues& out);
// Every text id in UsedTextIds has a row in the localization table.
void CheckTextIds(const Tables& tables, ValidationIssues& out);
// Values the rules divide by, count down with or loop over: industry cycles, refresh periods
// and the video-training charge time above 0, recruit times and level caps not negative, an
// army in every level; and amounts whose products must fit the 32-bit counts the rules keep
// (an industry's income with the most business bonus the tables can give, a mouse attribute
// at its top level).
void CheckValueRanges(const Tables& tables, ValidationIssues& out);

// The rows the code names by id: the currencies and the ad-skip card, soldier kinds 1001-1007,
// a row for every attribute, souvenir 1003, pool 1 first, levels 1001-1010 in chapter 1,
// competitions 1-4, training slots 1 and 2, daily task 2 counting income, guide 1.
void CheckFixedIds(const Tables& tables, ValidationIssues& out);

// Every check above but CheckFixedIds, in the order they are declared, then the progress
// checks (ProgressChecks.h): the rules the tables must keep among themselves.
void CheckTableRules(const Tables& tables, ValidationIssues& out);
// CheckTableRules, then CheckFixedIds.
ValidationIssues Validate(const Tables& tables);

}  // namespace cfg
