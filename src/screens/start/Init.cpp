/*
 * Builds the start-up node and chooses, by the stored "PrivacyPolicy" value, between signing in at
 * once and asking for consent first. Make has to come before Run, which places its pages into the
 * two containers that Make creates. Each page is bound to the services before its Init.
 */
#include "screens/start/Init.h"

#include "framework/LoginManager.h"
#include "framework/PageManager.h"
#include "host/ui/Node.h"
#include "host/ui/TemplateLibrary.h"
#include "screens/start/LoginPanel.h"
#include "screens/start/PrivacyPolicyPopCpt.h"
#include "screens/start/StartServices.h"
#include "state/PlayerPrefsManager.h"

#include <stdexcept>

namespace mg {

namespace {

// The template at `address` with the page class T on its top node, placed to fill `parent`.
template <class T>
T& Place(host::TemplateLibrary& templates, const char* address, const char* name, host::Node& parent) {
    std::unique_ptr<host::Node> made = templates.Instantiate(address);
    made->SetName(name);
    T* page = made->GetComponent<T>();
    if (!page) throw std::runtime_error(std::string(address) + ": no " + std::string(T::kTypeName) + " on its top node");
    // The node's ownership passes on here, but the node itself stays, so `page` still points to
    // its component.
    PageManager::SetParent(std::move(made), parent);
    return *page;
}

}  // namespace

std::unique_ptr<host::Node> Init::Make(StartServices& services) {
    auto node = std::make_unique<host::Node>("Init");
    node->rect.Stretch();
    auto& init = node->AddComponent<Init>(services);
    init.root = &node->AddChild(std::make_unique<host::Node>("root"));
    init.root->rect.Stretch();
    init.POP = &node->AddChild(std::make_unique<host::Node>("POP"));
    init.POP->rect.Stretch();
    return node;
}

void Init::Run() {
    LoginPanel& panel = Place<LoginPanel>(services_.templates, "UI/LoginPanel", "LoginPanel", *root);
    // Bound first, because the panel's Init starts the login music only when it has its services.
    panel.Bind(services_);
    panel.Init();
    // A value never stored reads as 0, so a first start asks.
    if (services_.prefs.CommonGetInt("PrivacyPolicy", 0) != 0) {
        services_.login.TryLogin();
        return;
    }
    // Sign-in waits until the player accepts; declining quits.
    PrivacyPolicyPopCpt& pop =
        Place<PrivacyPolicyPopCpt>(services_.templates, "UI/PrivacyPolicyPop", "PrivacyPolicyPop", *POP);
    pop.Bind(services_);
    pop.Init();
}

}  // namespace mg
