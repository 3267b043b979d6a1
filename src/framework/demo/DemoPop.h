// The stand-in pop-up of the demonstration screen: "Close" closes it.
#pragma once

#include "framework/Page.h"
#include "host/Event.h"

namespace mg {

class DemoPop final : public Page {
public:
    std::string_view TypeName() const override { return "DemoPop"; }
    void Init() override;

private:
    host::Subscription close_;
};

}  // namespace mg
