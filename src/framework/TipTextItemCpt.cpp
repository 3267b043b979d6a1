/*
 * Plays the movement of one tip row. Awake finds the parts, ApplyInfo starts a showing and MoveUp
 * adds a push; the tweens they start advance only through Update. The row merely stores deadTime,
 * and its owner compares it with the clock and closes the row.
 */
#include "framework/TipTextItemCpt.h"

#include "host/anim/Tweens.h"
#include "host/ui/FrameTime.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "host/ui/TransparencyGroup.h"

#include <stdexcept>

namespace mg {

// Copies the paths but not the found pointers, which would lead to the parts of the source row;
// Awake finds the copy's own.
std::unique_ptr<host::Component> TipTextItemCpt::Clone() const {
    auto copy = std::make_unique<TipTextItemCpt>();
    copy->textRootPath = textRootPath;
    copy->textPath = textPath;
    return copy;
}

void TipTextItemCpt::Awake() {
    panel = GetNode().GetComponent<host::TransparencyGroup>();
    if (!panel) panel = &GetNode().AddComponent<host::TransparencyGroup>();
    textRoot = GetNode().Find(textRootPath);
    host::Node* textNode = GetNode().Find(textPath);
    text = textNode ? textNode->GetComponent<host::Text>() : nullptr;
    if (!textRoot || !text) {
        throw std::runtime_error("tip row " + GetNode().Path() + ": no \"" + textRootPath + "\" with a text at \"" +
                                 textPath + "\"");
    }
}

void TipTextItemCpt::Update(const host::FrameTime& time) {
    tweens_.Step(time.deltaTime);
}

void TipTextItemCpt::ApplyInfo(const std::string& obj, host::Vec2 worldPos, double dead) {
    // A reused row drops whatever it was still doing.
    tweens_.KillAll();
    Open();
    deadTime = dead;
    textRoot->SetActive(true);
    text->text = obj;
    host::Node& row = GetNode();
    row.SetWorldPosition(worldPos);
    // Starts 100 below the target and rises by the same 100: a local y of 300 becomes 200 and ends
    // at 300 again. The two numbers must stay equal.
    row.rect.localPosition.y -= 100.0f;
    panel->alpha = 0.0f;
    auto rise = host::Tweens::MakeSequence();
    rise->Append(host::Tweens::FadeTo(row, 1.0f, 0.2f));
    rise->Join(host::Tweens::MoveBy(row, {0.0f, 100.0f}, 0.2f));
    tweens_.Play(rise);
}

void TipTextItemCpt::MoveUp() {
    tweens_.Play(host::Tweens::MoveBy(GetNode(), {0.0f, 60.0f}, 0.2f));
}

}  // namespace mg
