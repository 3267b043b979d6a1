/*
 * Drives one bot run from opening the game to writing the results. Run opens a session, lets Play
 * loop until the minutes are used up or a problem arises, closes the session and then writes out
 * the BotRecord, even after an exception in play. Each turn of Play reads the scene, books new
 * tips and progress, samples the state when due, asks Decide for an act and carries it out by
 * running frames. Simulated time moves in two places: Frames adds to play_ and Away adds to away_.
 */
#include "app/BotRun.h"

#include "app/BotChart.h"
#include "app/BotPolicy.h"
#include "app/BotProgress.h"
#include "app/BotRecord.h"
#include "app/BotView.h"
#include "app/SceneActions.h"
#include "app/SessionScreens.h"
#include "config/Tables.h"
#include "host/Files.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/render/FontLibrary.h"
#include "host/render/SdlLibraries.h"
#include "host/ui/AppLifecycle.h"
#include "host/ui/Node.h"
#include "host/ui/PointerInput.h"
#include "host/ui/Scene.h"

#include <exception>
#include <memory>
#include <set>
#include <string>

namespace mg::app {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// After a tap, the screen is given this many frames to answer (pop-ups fly in in 0.3 s).
constexpr int kFramesAfterTap = 20;
// While waiting, frames of this long (the game splits its tick finer itself).
constexpr float kWaitFrame = 1.0f;
constexpr double kSampleEvery = 60.0;
// The same 30 game minutes are named in the dead-end heading of BotRecord::SummaryText; the two
// must change together.
constexpr double kDeadEnd = 1800.0;
// A tap met with a refusal tip is not tried again for this long; any other for a moment.
constexpr double kRefusedRest = 120.0;
constexpr double kTappedRest = 2.0;
// This many decisions in a row with no screen open: the screen cannot be read.
constexpr int kUnreadable = 600;

class Bot {
public:
    explicit Bot(const BotOptions& options) : options_(options), assets_(options.game.assetsDir) {}

    int Run() {
        host::SdlLibraries sdl(false);
        // The output points at a member of this object, so it is set back to null below before the
        // Bot goes away.
        host::AudioSource::SetOutput(&silence_);
        int code = 0;
        try {
            Open(options_.game);
            const auto& levels = game_->Main().Tables().TbLevelConfig().DataList();
            for (const auto* row : levels) levelOrder_.push_back(row->Id);
            record_ = std::make_unique<BotRecord>(levelOrder_.empty() ? 0 : levelOrder_.back());
            Play();
        } catch (const std::exception& e) {
            Problem(std::string("crash: ") + e.what());
        }
        // Closing has its own try so that a crash during play still goes through the quit path and
        // its save.
        try {
            Close();
        } catch (const std::exception& e) {
            Problem(std::string("crash on closing: ") + e.what());
        }
        host::AudioSource::SetOutput(nullptr);
        // When Open threw at the start there is no record yet; an empty one lets the problems
        // still reach the files.
        if (!record_) record_ = std::make_unique<BotRecord>(0);
        for (const std::string& p : problems_) record_->Problem(p);
        record_->SetTaps(taps_);
        if (options_.progress) std::fputc('\n', options_.progress);
        try {
            // Written before the font is looked up, so that a missing font costs the chart but not
            // these three files.
            record_->WriteFiles(options_.out);
            const std::filesystem::path font = host::FontLibrary::FindDefault(assets_);
            if (font.empty()) throw std::runtime_error("no Chinese font for the chart");
            DrawBotChart(record_->Timeline(), levelOrder_, font, options_.out / "chart.png");
        } catch (const std::exception& e) {
            std::fprintf(stderr, "mousegang bot: %s\n", e.what());
            code = 1;
        }
        if (failed_ || !record_->DeadEnds().empty()) code = 1;
        for (const DeadEnd& d : record_->DeadEnds()) {
            std::fprintf(stderr, "mousegang bot: dead end from game second %.0f: %s\n", d.start, d.saw.c_str());
        }
        return code;
    }

private:
    void Open(const GameOptions& options) {
        game_ = OpenSession(options, "mousegang bot");
        if (!game_) throw std::runtime_error("the tables cannot be used (see above)");
        screens_ = std::make_unique<SessionScreens>(*game_, assets_, silence_);
        screens_->Start(GameScreens::Begin::AtStartScreen);
        sessionStart_ = play_;
    }
    // Closes the game as a player does: the quit path saves.
    void Close() {
        if (!screens_) return;
        screens_->Lifecycle().Quit();
        const bool saved = game_->QuitSaved();
        // The screens were built on *game_, so they go first; QuitSaved had to be asked before
        // either reset.
        screens_.reset();
        game_.reset();
        if (!saved) Problem("the save could not be written on quitting (the log says why)");
    }
    // Closes the game, lets `hours` pass and opens it again on its save.
    void Away(double hours) {
        // EndSession takes the newest row, so a sample now makes it show the state at closing
        // instead of an older one.
        if (game_->Online()) record_->Sample(game_->Main(), Now(), play_);
        record_->EndSession();
        GameOptions next = options_.game;
        // The clock has to be read before Close destroys the game; 8 hours away start the next
        // session 28800 s later.
        next.fixedNow = game_->Clock().Now().AddSeconds(hours * 3600.0);
        Close();
        away_ += hours * 3600.0;
        Open(next);
    }
    // Game time with the absences counted: one hour played and 8 hours away make 3600 + 28800 =
    // 32400.
    double Now() const { return play_ + away_; }

    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            game_->Frame(dt);
            screens_->Screens().Update(dt);
            play_ += dt;
        }
    }

    // The order within a turn matters: lastTap still names the previous turn's tap while the tips
    // are read, and is cleared once the new act is decided. memory and progress live here, so they
    // carry over when Away closes and reopens the game.
    void Play() {
        const double end = options_.minutes * 60.0;
        BotMemory memory;
        BotProgress progress;
        double lastForward = 0.0;
        double nextSample = 0.0;
        int unreadable = 0;
        std::string lastTap;
        std::set<std::string> tipsShown;
        std::set<std::string> stretchTips;  // met since the player last moved forward
        Frames(2, kFrame);
        while (play_ < end && !failed_) {
            if (options_.offlineEveryMinutes > 0 && play_ - sessionStart_ >= options_.offlineEveryMinutes * 60.0) {
                Away(options_.offlineHours);
                lastForward = Now();  // the time away is no stall of the player's
                Frames(2, kFrame);
            }
            if (screens_->Lifecycle().QuitRequested()) {
                Problem("the game asked to quit (seen: " + screenName_ + ")");
                break;
            }
            memory.now = Now();
            const BotView view = BotView::Read(screens_->Scene());
            screenName_ = view.Top();
            unreadable = screenName_.empty() ? unreadable + 1 : 0;
            if (unreadable >= kUnreadable) {
                Problem("no screen is open: the screen cannot be read");
                break;
            }
            std::set<std::string> tipsNow;
            for (const std::string& tip : view.Tips()) {
                tipsNow.insert(tip);
                // A tip that stays up over several turns counts once. After a turn without it, it
                // counts as new when it shows again.
                if (tipsShown.count(tip)) continue;
                record_->Tip(tip);
                stretchTips.insert(tip);
                // A new tip is blamed on the tap just before it; after a wait or a scroll lastTap
                // is empty and nothing is rested.
                if (!lastTap.empty()) memory.Rest(lastTap, kRefusedRest);
            }
            tipsShown = std::move(tipsNow);
            if (progress.Observe(view, Now())) {
                lastForward = Now();
                if (progress.ByPlay()) memory.Forward();
                stretchTips.clear();
            }
            if (Now() - lastForward >= kDeadEnd) {
                std::string saw = "screen " + screenName_ + "; best signs: " + progress.Signs();
                if (!stretchTips.empty()) saw += "; tips meanwhile:";
                for (const std::string& tip : stretchTips) saw += " \"" + tip + "\"";
                record_->Dead({lastForward, saw});
                // The stretch starts over here, so a stall of 70 minutes gives two dead ends
                // rather than one for every turn after the first 30 minutes.
                lastForward = Now();
                stretchTips.clear();
            }
            if (game_->Online() && Now() >= nextSample) {
                record_->Sample(game_->Main(), Now(), play_);
                // Counted from now and not from the last due time: hours away give one row and no
                // burst of late ones.
                nextSample = Now() + kSampleEvery;
                ShowProgress(end);
            }

            const BotAct act = Decide(view, memory);
            if (options_.trace) {
                std::fprintf(options_.trace, "%.1f\t%s\t%s\t%s\n", Now(), act.behaviour.c_str(), screenName_.c_str(),
                             act.kind == BotAct::Kind::Tap      ? act.path.c_str()
                             : act.kind == BotAct::Kind::Scroll ? ("scroll " + act.path).c_str()
                                                                : ("wait " + std::to_string(act.seconds)).c_str());
            }
            lastTap.clear();
            if (act.kind == BotAct::Kind::Tap) {
                ++taps_;
                // A pop-up's buttons come again with the next pop-up: only a full screen's rest.
                if (act.path.starts_with("UGUI/Panels/")) memory.Rest(act.path, kTappedRest);
                if (act.Guarded() && act.behaviour != "tutorial") memory.Tapped(act.path);
                // Without a hit lastTap stays empty, so a tip that follows is not blamed on this
                // path, and no first use is recorded.
                if (ClickNode(screens_->Scene(), act.path)) {
                    lastTap = act.path;
                    // A tap that does something, not one that only moves between screens.
                    if (!act.visits && !act.leaves) record_->Used(act.behaviour, Now());
                }
                Frames(kFramesAfterTap, kFrame);
            } else if (act.kind == BotAct::Kind::Scroll) {
                if (act.Guarded()) memory.Tapped(act.path);
                if (host::Node* list = screens_->Scene().Find(act.path)) {
                    // For a scroll, seconds carries the amount passed to Scroll, not a time.
                    screens_->Scene().Input().Scroll(list->WorldRect().Center(), {0.0f, float(act.seconds)});
                }
                Frames(kFramesAfterTap, kFrame);
            } else if (act.fineFrames) {
                Frames(std::max(1, int(act.seconds / kFrame)), kFrame);
            } else {
                // At least one frame runs, so time moves on even for a wait of 0; that frame is a
                // full second, so 0.5 lasts 1 s and 2.5 lasts 2 s.
                Frames(std::max(1, int(act.seconds / kWaitFrame)), kWaitFrame);
            }
        }
        // The loop can also end early through break, and the last session is booked here either
        // way; an exception skips it.
        if (game_ && game_->Online()) {
            record_->Sample(game_->Main(), Now(), play_);
            record_->EndSession();
        }
    }

    void ShowProgress(double end) {
        if (!options_.progress) return;
        const int width = 30;
        // 3 of 10 minutes give 180 / 600 × 30 = 9 marks. A wait can carry play_ past end, which is
        // why the bar is clamped below.
        const int done = end > 0 ? int(play_ / end * width) : width;
        std::string bar(size_t(std::min(done, width)), '#');
        bar.resize(width, '-');
        const auto& rows = record_->Timeline();
        std::fprintf(options_.progress, "\r[%s] %3.0f%%  %.0f/%.0f min  level %d  ", bar.c_str(), play_ / end * 100.0,
                     play_ / 60.0, end / 60.0, rows.empty() ? 0 : rows.back().levelId);
        std::fflush(options_.progress);
    }

    // Setting failed_ ends the loop of Play at its next check and makes the exit code 1. The text
    // is kept here because record_ may not exist yet.
    void Problem(const std::string& text) {
        failed_ = true;
        problems_.push_back(text);
        std::fprintf(stderr, "mousegang bot: %s\n", text.c_str());
    }

    // A reference, so the caller's options must outlive the Bot.
    const BotOptions& options_;
    host::Assets assets_;
    host::SilentAudioDevice silence_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<SessionScreens> screens_;
    std::unique_ptr<BotRecord> record_;
    std::vector<int32_t> levelOrder_;
    std::vector<std::string> problems_;
    std::string screenName_;
    double play_ = 0.0;  // game seconds played (the clock moved by frames)
    double away_ = 0.0;  // game seconds the game was closed
    double sessionStart_ = 0.0;
    int64_t taps_ = 0;
    bool failed_ = false;
};

}  // namespace

int PlayBot(const BotOptions& options) { return Bot(options).Run(); }

}  // namespace mg::app
