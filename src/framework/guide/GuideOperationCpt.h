// The tutorial's pointing overlay: darkens the screen except a hole over the element the
// step names, lays a tap area over that hole and shows a hint box; taps beside the hole do
// nothing, a tap on it does what a tap on the element does and goes on to the next target.
// It follows the element every frame, after the screens' own updates.
#pragma once

#include "host/Event.h"
#include "host/ui/Component.h"

#include <functional>
#include <memory>
#include <string_view>

namespace cfg::guide {
class GuideOperationConfig;
class TbGuideOperationConfig;
}  // namespace cfg::guide

namespace host {
class Button;
class Image;
class Log;
class Node;
class Text;
}  // namespace host

namespace mg {

class GuideOperationCpt final : public host::Component {
public:
    static constexpr std::string_view kTypeName = "GuideOperationCpt";
    // How many frames a step looks for its element before it gives up: a page that has just
    // opened fills its lists and plays its way in first.
    static constexpr int kLookFrames = 30;

    struct Services {
        const cfg::guide::TbGuideOperationConfig* operations = nullptr;
        host::Log* log = nullptr;
        std::function<host::Node*(const cfg::guide::GuideOperationConfig&)> findTarget;
        std::function<bool()> onMainPanel;
    };

    std::string_view TypeName() const override { return kTypeName; }
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<GuideOperationCpt>(); }
    void LateUpdate(const host::FrameTime&) override;

    void Setup(Services services);
    // Opens the overlay on operation `operationId` and looks for its element.
    void StartOperation(int32_t operationId);
    // The tap on the hole: the element's own action, then the next operation.
    void TapTarget();
    void Close();
    const cfg::guide::GuideOperationConfig* Current() const { return curOperation; }
    host::Node* Target() const { return nodeTransform; }

    host::Event EventOnGuideEnd;

    host::Button* maskBtn = nullptr;
    host::Button* tapBtn = nullptr;
    host::Image* maskImage = nullptr;
    host::Node* dialogue = nullptr;
    host::Text* dialogueText = nullptr;

private:
    void Begin(const cfg::guide::GuideOperationConfig* op);
    void Look();
    void Follow();
    void End();

    Services services_;
    const cfg::guide::GuideOperationConfig* curOperation = nullptr;
    host::Node* nodeTransform = nullptr;
    std::weak_ptr<void> targetLife_;  // expires when the element's node is destroyed
    host::Node* shades_[4] = {};
    host::Node* frame_ = nullptr;
    int blocked = 0;  // frames left to look for the element
    host::Subscription tap_;
};

}  // namespace mg
