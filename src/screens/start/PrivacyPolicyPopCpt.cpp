/*
 * Connects the consent window's four buttons to three actions on the bound services. Without Bind
 * the buttons do nothing, and once the pop-up is leaving, neither Confirm nor Cancel acts again.
 */
#include "screens/start/PrivacyPolicyPopCpt.h"

#include "framework/LoginManager.h"
#include "host/platform/UrlOpener.h"
#include "host/ui/Button.h"
#include "screens/ScreenParts.h"
#include "screens/start/StartServices.h"
#include "state/PlayerPrefsManager.h"

namespace mg {

void PrivacyPolicyPopCpt::Init() {
    Page::Init();
    host::Node& node = GetNode();
    confirmBtn_ = PartAt<host::Button>(node, "Window/Confirm", "button").onClick.Subscribe([this] { Confirm(); });
    cancelBtn_ = PartAt<host::Button>(node, "Window/Cancel", "button").onClick.Subscribe([this] { Cancel(); });
    btn1_ = PartAt<host::Button>(node, "Window/Link1", "button").onClick.Subscribe([this] { OpenPolicy(); });
    btn2_ = PartAt<host::Button>(node, "Window/Link2", "button").onClick.Subscribe([this] { OpenPolicy(); });
}

void PrivacyPolicyPopCpt::Confirm() {
    // A second tap while the pop-up plays its way out does not sign in twice.
    if (!services_ || IsLeaving()) return;
    // Init::Run reads this value at the next start and then skips the pop-up.
    services_->prefs.CommonSetInt("PrivacyPolicy", 1);
    // Copied to a local because Destroy gives up this pop-up: no member is used after it.
    StartServices* services = services_;
    Destroy();
    services->login.TryLogin();
}

void PrivacyPolicyPopCpt::Cancel() {
    if (!services_ || IsLeaving()) return;
    services_->quit();
}

void PrivacyPolicyPopCpt::OpenPolicy() {
    if (services_) services_->urls.OpenUrl(services_->privacyPolicyUrl);
}

}  // namespace mg
