// The tutorial's conductor on the guide layer (above every page and the resource bar): starts
// a guide when it is triggered, or queues it while another runs, walks its steps through the
// dialogue and operation overlays, and runs the caller's action when the guide ends.
#pragma once

#include "host/ui/Component.h"
#include "host/Event.h"
#include "host/ui/SpriteSheet.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cfg {
class Tables;
namespace guide {
class GuideConfig;
class GuideOperationConfig;
}  // namespace guide
}  // namespace cfg

namespace host {
class Log;
class Node;
class TemplateLibrary;
}  // namespace host

namespace mg {

class GuideDialogueCpt;
class GuideOperationCpt;
class MainManager;

// A trigger that waits while another guide runs.
struct GuideTriggerArg {
    int32_t GuideId = 0;
    std::function<void()> CallBack;
};

class GuideManager final : public host::Component {
public:
    struct Services {
        const cfg::Tables* tables = nullptr;
        MainManager* main = nullptr;  // what the player has seen (IsGuideDone / HandleGuideDone)
        host::Log* log = nullptr;
        // Whether the current full screen is the main panel (the hint boxes stand lower there).
        std::function<bool()> onMainPanel;
        // Whether the main panel is the current full screen with no pop-up above it.
        std::function<bool()> mainOnTop;
        // The portrait of a speaker, from the character sheet; none when it has no such one.
        std::function<std::optional<host::Sprite>(std::string_view role)> portrait;
    };

    explicit GuideManager(Services services);
    std::string_view TypeName() const override { return "GuideManager"; }
    std::unique_ptr<host::Component> Clone() const override;

    // Puts the two overlays ("UI/GuideDialogue", "UI/GuideOperation") and the manager on
    // `layer`, which stays hidden until a guide runs. `markers` is where the screens are
    // searched for the targets of the operations.
    static GuideManager& Install(host::Node& layer, host::Node& markers, host::TemplateLibrary& templates,
                                 Services services);

    // Starts guide `guideId`, or queues it while another runs; `callBack` runs when it ends,
    // or at once when the guide was seen already or has no table row.
    void Trigger(int32_t guideId, std::function<void()> callBack = nullptr);
    bool IsInGuide() const { return curGuideConfig != nullptr; }
    // Stamps every marker under `root` (hidden ones included) with a list row's identity.
    static void SetGuideNodeInfo(host::Node& root, const std::string& subIdentity, int32_t indexInList);
    // The element operation `op` points at among the screens' active markers; none when no
    // marker matches.
    host::Node* FindTarget(const cfg::guide::GuideOperationConfig& op) const;

    // The first guide (table order) that runs before the fight of level `levelId`.
    std::optional<int32_t> LevelBeginGuide(int32_t levelId) const;
    // A level-end guide points at the main panel: it waits until the player is back there
    // with nothing above it, then starts. MainShown() is the main panel telling it is on top.
    void TriggerOnMainPanel(int32_t guideId);
    void MainShown();
    const std::vector<int32_t>& WaitingForMainPanel() const { return forMainPanel_; }

    // Tools that test what comes after the tutorial switch it off: every trigger then only
    // runs its action, and nothing is recorded.
    void SetSuspended(bool suspended) { suspended_ = suspended; }
    bool Suspended() const { return suspended_; }

    const cfg::guide::GuideConfig* CurrentGuide() const { return curGuideConfig; }
    size_t StepIndex() const { return static_cast<size_t>(guideIndex); }
    size_t Waiting() const { return waitingQueue.size(); }
    GuideDialogueCpt* dialogueCpt = nullptr;
    GuideOperationCpt* operationCpt = nullptr;

private:
    void ShowStep();
    void GoToNext();
    void CloseOverlays();

    Services services_;
    host::Node* markers_ = nullptr;
    const cfg::guide::GuideConfig* curGuideConfig = nullptr;
    int32_t guideIndex = 0;
    std::function<void()> callBack;
    std::deque<GuideTriggerArg> waitingQueue;
    std::vector<int32_t> forMainPanel_;
    bool suspended_ = false;
    host::Subscription dialogueEnd_;
    host::Subscription operationEnd_;
};

}  // namespace mg
