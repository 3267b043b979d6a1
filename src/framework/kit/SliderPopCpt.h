// The amount chooser (page SliderPop): how many to buy, sell or use, between a minimum and a
// maximum in steps, with a slider, −/+ steppers and a max button. Confirm closes the pop-up and
// hands the amount to the caller; close leaves without choosing. Like every question it is not
// closed by its backdrop. What it holds is an AmountChooser.
#pragma once

#include "framework/PageClass.h"
#include "framework/kit/AmountChooser.h"
#include "host/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace host {
class Button;
class Slider;
class Text;
}  // namespace host

namespace mg {

class SliderPopCpt final : public PageClass<SliderPopCpt> {
public:
    static constexpr std::string_view kTypeName = "SliderPopCpt";
    struct Info {
        int64_t min = 1;
        int64_t max = 1;
        int64_t step = 1;
        int64_t value = 1;
        std::function<void(int64_t)> onConfirm;
        std::string title;  // empty: the template's title
    };

    void Init() override;
    void ApplyInfo(Info info);
    const AmountChooser& Chooser() const { return chooser_; }
    // As a tap on confirm: closes and hands the value over (nothing when there is none to give).
    void Confirm();

    host::Text* titleText = nullptr;
    host::Text* valueText = nullptr;
    host::Slider* slider = nullptr;
    host::Button* minusBtn = nullptr;
    host::Button* plusBtn = nullptr;
    host::Button* maxBtn = nullptr;
    host::Button* confirmBtn = nullptr;
    host::Button* closeBtn = nullptr;

private:
    void Show();
    AmountChooser chooser_;
    std::function<void(int64_t)> onConfirm_;
    bool answered_ = false;
    host::Subscription slid_;
    host::Subscription minus_, plus_, max_, confirm_, close_;
};

}  // namespace mg
