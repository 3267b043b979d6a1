// The yes/no question every screen asks before something it cannot undo (page
// GeneralConfirmPop): a title, the question, confirm and cancel. Each answer closes the pop-up
// and then runs its callback, once, however often it is tapped. The backdrop does not close it:
// a question needs an answer.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"

#include <functional>
#include <string>

namespace host {
class Button;
class Text;
}  // namespace host

namespace mg {

class GeneralConfirmPopCpt final : public PageClass<GeneralConfirmPopCpt> {
public:
    static constexpr std::string_view kTypeName = "GeneralConfirmPopCpt";
    struct Info {
        std::string content;
        std::function<void()> onConfirm;
        std::function<void()> onCancel;
        std::string title;  // empty: the template's title
    };

    void Init() override;
    void ApplyInfo(Info info);
    // As a tap on confirm (true) or cancel (false).
    void Answer(bool confirmed);
    bool Answered() const { return answered_; }

    host::Text* titleText = nullptr;
    host::Text* contentText = nullptr;
    host::Button* confirmBtn = nullptr;
    host::Button* cancelBtn = nullptr;

private:
    Info info_;
    bool answered_ = false;
    host::Subscription confirm_;
    host::Subscription cancel_;
};

}  // namespace mg
