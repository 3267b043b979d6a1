/*
 * Walks a linked chain of dialogue rows and draws the current one. Setup must come first, since it
 * finds the nodes and subscribes to the mask button; StartDialogue then picks the first row and
 * each click follows Next_Ref. A null link leads to End, which hides the overlay and raises
 * EventOnGuideEnd, while a plain Close hides it without the event.
 */
#include "framework/guide/GuideDialogueCpt.h"

#include "config/guide/GuideDialogueConfig.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"

#include <stdexcept>
#include <string>

namespace mg {

namespace {

template <class T>
T& PartOf(host::Node& root, std::string_view path) {
    host::Node* node = root.Find(path);
    T* part = node ? node->GetComponent<T>() : nullptr;
    if (!part) throw std::runtime_error("guide overlay " + root.Path() + ": no " + std::string(path) + " of the expected kind");
    return *part;
}

host::Node& NodeOf(host::Node& root, std::string_view path) {
    host::Node* node = root.Find(path);
    if (!node) throw std::runtime_error("guide overlay " + root.Path() + ": no " + std::string(path));
    return *node;
}

}  // namespace

// Keeps the address of `lines`, not a copy, so the table must outlive the overlay. A missing or
// wrongly typed part throws here, which lets Show use the pointers unchecked.
void GuideDialogueCpt::Setup(const cfg::guide::TbGuideDialogueConfig& lines,
                             std::function<std::optional<host::Sprite>(std::string_view role)> portrait) {
    lines_ = &lines;
    portrait_ = std::move(portrait);
    host::Node& root = GetNode();
    maskBtn = &PartOf<host::Button>(root, "maskBtn");
    leftPos = &PartOf<host::Image>(root, "leftPos");
    rightPos = &PartOf<host::Image>(root, "rightPos");
    leftNameRoot = &NodeOf(root, "contentBorder/leftNameRoot");
    rightNameRoot = &NodeOf(root, "contentBorder/rightNameRoot");
    leftNameText = &PartOf<host::Text>(*leftNameRoot, "leftNameText");
    rightNameText = &PartOf<host::Text>(*rightNameRoot, "rightNameText");
    contentBorder = &NodeOf(root, "contentBorder");
    contentText = &PartOf<host::Text>(*contentBorder, "contentText");
    tap_ = maskBtn->onClick.Subscribe([this] { Next(); });
}

void GuideDialogueCpt::StartDialogue(int32_t dialogueId) {
    // Without Setup or without such a row the event is raised inside this call, so a listener may
    // already start the next step before it returns.
    curDialogue = lines_ ? lines_->GetOrDefault(dialogueId) : nullptr;
    if (!curDialogue) {
        End();
        return;
    }
    GetNode().SetActive(true);
    Show();
}

void GuideDialogueCpt::Next() {
    // A click with no current line is ignored, so the end is not reported a second time.
    if (!curDialogue) return;
    curDialogue = curDialogue->Next_Ref;
    if (curDialogue) {
        Show();
    } else {
        End();
    }
}

void GuideDialogueCpt::Close() {
    curDialogue = nullptr;
    GetNode().SetActive(false);
}

void GuideDialogueCpt::Show() {
    const auto& line = *curDialogue;
    host::Image& speaker = line.IsRight ? *rightPos : *leftPos;
    host::Image& other = line.IsRight ? *leftPos : *rightPos;
    // Both sides are written for each line, as the previous one may have used the other side. With
    // IsRight true the left portrait and name box are hidden and the right ones filled.
    other.GetNode().SetActive(false);
    std::optional<host::Sprite> face;
    if (!line.Role.empty() && portrait_) face = portrait_(line.Role);
    speaker.sprite = face;
    speaker.GetNode().SetActive(face.has_value());

    // A line with neither name nor content shows just the portrait, without the text border.
    const bool silent = line.Name.empty() && line.Content.empty();
    contentBorder->SetActive(!silent);
    (line.IsRight ? leftNameText : rightNameText)->text.clear();
    (line.IsRight ? leftNameRoot : rightNameRoot)->SetActive(false);
    (line.IsRight ? rightNameText : leftNameText)->text = line.Name;
    (line.IsRight ? rightNameRoot : leftNameRoot)->SetActive(!line.Name.empty());
    contentText->text = line.Content;
}

void GuideDialogueCpt::End() {
    // The texts are still null when StartDialogue runs before Setup, hence the checks.
    if (leftNameText) leftNameText->text.clear();
    if (rightNameText) rightNameText->text.clear();
    if (contentText) contentText->text.clear();
    // Closed before the event: a listener may start a new dialogue on this same overlay, and a
    // later Close would wipe it out.
    Close();
    EventOnGuideEnd.Invoke();
}

}  // namespace mg
