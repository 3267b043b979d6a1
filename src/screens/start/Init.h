// The start scene's start-up object "Init", with its two containers: `root` for the start
// screen and `POP` for the privacy pop-up. When the start scene starts it shows the start
// screen and either signs in at once (the privacy policy was accepted before) or shows the
// privacy pop-up, whose accept starts the sign-in.
#pragma once

#include "host/ui/Component.h"

namespace host {
class Node;
}

namespace mg {

struct StartServices;

class Init final : public host::Component {
public:
    // A node "Init" with the containers "root" and "POP" and this component on it.
    static std::unique_ptr<host::Node> Make(StartServices& services);

    explicit Init(StartServices& services) : services_(services) {}
    std::string_view TypeName() const override { return "Init"; }

    // The start: "UI/LoginPanel" into `root`; then the sign-in, or "UI/PrivacyPolicyPop" into `POP`.
    void Run();

    host::Node* root = nullptr;
    host::Node* POP = nullptr;

private:
    StartServices& services_;
};

}  // namespace mg
