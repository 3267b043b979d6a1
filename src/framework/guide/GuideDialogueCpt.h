// The tutorial's speech overlay: one line at a time with the speaker's portrait on the left or
// the right and the name box of that side; a tap anywhere goes on to the next line, and the
// end of the chain closes the overlay and tells the guide manager.
#pragma once

#include "host/Event.h"
#include "host/ui/Component.h"
#include "host/ui/SpriteSheet.h"

#include <functional>
#include <optional>
#include <string_view>

namespace cfg::guide {
class GuideDialogueConfig;
class TbGuideDialogueConfig;
}  // namespace cfg::guide

namespace host {
class Button;
class Image;
class Node;
class Text;
}  // namespace host

namespace mg {

class GuideDialogueCpt final : public host::Component {
public:
    static constexpr std::string_view kTypeName = "GuideDialogueCpt";
    std::string_view TypeName() const override { return kTypeName; }
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<GuideDialogueCpt>(); }

    // The lines and where the portraits come from; the overlay finds its nodes here.
    void Setup(const cfg::guide::TbGuideDialogueConfig& lines,
               std::function<std::optional<host::Sprite>(std::string_view role)> portrait);
    // Opens the overlay on line `dialogueId` (a line that is not in the table ends at once).
    void StartDialogue(int32_t dialogueId);
    // The tap anywhere: the next line, or the end of the chain.
    void Next();
    void Close();
    const cfg::guide::GuideDialogueConfig* Current() const { return curDialogue; }

    host::Event EventOnGuideEnd;

    host::Button* maskBtn = nullptr;
    host::Image* leftPos = nullptr;
    host::Image* rightPos = nullptr;
    host::Node* leftNameRoot = nullptr;
    host::Node* rightNameRoot = nullptr;
    host::Text* leftNameText = nullptr;
    host::Text* rightNameText = nullptr;
    host::Node* contentBorder = nullptr;
    host::Text* contentText = nullptr;

private:
    void Show();
    void End();

    const cfg::guide::TbGuideDialogueConfig* lines_ = nullptr;
    std::function<std::optional<host::Sprite>(std::string_view)> portrait_;
    const cfg::guide::GuideDialogueConfig* curDialogue = nullptr;
    host::Subscription tap_;
};

}  // namespace mg
