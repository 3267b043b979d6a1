// The small pieces the player bot's behaviours are made of: a tap, a wait, the way out of a
// screen, the next tab, a button by name that may be tapped now. Shared by the behaviour files.
#pragma once

#include "app/BotPolicy.h"

#include <optional>
#include <string>
#include <string_view>

namespace mg::app::bot {

inline constexpr const char* kPopups = "UGUI/Popups/";
inline constexpr const char* kPanels = "UGUI/Panels/";
// How long a screen's optional errand (a video, a detail pop-up) is left alone once done.
inline constexpr double kErrandAgain = 600.0;

BotAct Tap(const std::string& path);
BotAct Wait(double seconds, bool fine = false);
// A swipe over the list at `list` by `steps` wheel steps (negative: further down the list).
BotAct Swipe(const std::string& list, double steps);
// Once per visit of the screen at `top`, a few swipes down the list at `list`, so that rows below
// its window are seen too; nothing once they were made or when the list is not shown.
std::optional<BotAct> ScanDown(const BotView& view, BotMemory& memory, const std::string& top, const std::string& list);
// A tap that only looks around: a main-panel button, a tab.
BotAct Visit(const std::string& path);
// A tap on a close or back button: the way out, never put aside by the loop guard.
BotAct Exit(const std::string& path);
std::string Parent(const std::string& path);
std::string Lower(std::string_view s);
// The first tappable node called `name` below `under` that the bot may tap now and, with
// `payable`, whose cost is not shown red.
std::optional<BotAct> TapNamed(const BotView& view, const BotMemory& memory, std::string_view name,
                               const std::string& under, bool payable = false);
// A button that leaves the screen at `top`: a close or back button by its name.
std::optional<BotAct> Leave(const BotView& view, const std::string& top);
// The next tab of a tab strip on `top` not yet looked at in this visit.
std::optional<BotAct> NextTab(const BotView& view, BotMemory& memory, const std::string& top);
// Leaves `top` after looking at every tab; waits when nothing leads out.
std::optional<BotAct> Finish(const BotView& view, BotMemory& memory, const std::string& top);
// "UGUI/Popups/<name>" when that pop-up is on top, else empty.
std::string TopPopup(const BotView& view, std::string_view name);
// "UGUI/Panels/<name>" when that full screen is on top (no pop-up over it), else empty.
std::string TopPanel(const BotView& view, std::string_view name);

// The behaviours of the feature screens (BotScreenBehaviours.cpp).
std::optional<BotAct> WatchVideo(const BotView& view, BotMemory& memory);
std::optional<BotAct> LevelIndustry(const BotView& view, BotMemory& memory);
std::optional<BotAct> RevealDraws(const BotView& view, BotMemory& memory);
std::optional<BotAct> LevelMouse(const BotView& view, BotMemory& memory);
std::optional<BotAct> LookAndClose(const BotView& view, BotMemory& memory);
std::optional<BotAct> Draw(const BotView& view, BotMemory& memory);
std::optional<BotAct> RaiseMice(const BotView& view, BotMemory& memory);
std::optional<BotAct> LevelSouvenirs(const BotView& view, BotMemory& memory);
// The goods market tab of the business screen at `top`.
std::optional<BotAct> TradeGoods(const BotView& view, BotMemory& memory, const std::string& top);
// The bounty tab of the campaign screen at `top`.
std::optional<BotAct> FightBounty(const BotView& view, BotMemory& memory, const std::string& top);

}  // namespace mg::app::bot
