// The one-time privacy consent: accepting stores "PrivacyPolicy" = 1 in the preferences,
// closes the pop-up and starts the sign-in; declining quits; both links open the policy page
// in the system browser.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"

namespace mg {

struct StartServices;

class PrivacyPolicyPopCpt final : public PageClass<PrivacyPolicyPopCpt> {
public:
    static constexpr std::string_view kTypeName = "PrivacyPolicyPopCpt";

    void Bind(StartServices& services) { services_ = &services; }
    // Takes "Window/Confirm", "Window/Cancel", "Window/Link1" and "Window/Link2".
    void Init() override;

    void Confirm();
    void Cancel();
    void OpenPolicy();

private:
    StartServices* services_ = nullptr;
    host::Subscription confirmBtn_;
    host::Subscription cancelBtn_;
    host::Subscription btn1_;
    host::Subscription btn2_;
};

}  // namespace mg
