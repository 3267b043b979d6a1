// The boilerplate every page class shares, written once: its type name (the name templates
// and the registry use, taken from the class's kTypeName) and how a copy is made. A page
// declares `static constexpr std::string_view kTypeName = "ShopPop";` and derives from
// PageClass<ShopPop> (or PageClass<ShopPop, SomePageBase>).
#pragma once

#include "framework/Page.h"

#include <memory>
#include <string_view>

namespace mg {

template <class Derived, class Base = Page>
class PageClass : public Base {
public:
    std::string_view TypeName() const override { return Derived::kTypeName; }
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<Derived>(); }
};

}  // namespace mg
