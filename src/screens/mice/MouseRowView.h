// How every mice screen draws one mouse: the portrait of its grade, its name and sex, its
// level and its four attributes, in the row parts "Icon", "Name", "Level" and "Attrs".
#pragma once

#include "rules/MouseRosterModel.h"

#include <array>
#include <memory>
#include <string>

namespace host {
class Node;
class SpriteSheet;
}  // namespace host

namespace mg {

class AddressManager;

class MouseRowView {
public:
    explicit MouseRowView(AddressManager& addresses);

    // Fills the parts of `row` that it has (a row without "Attrs" shows no attributes).
    void Show(host::Node& row, const MouseRosterModel::MouseRow& mouse) const;
    // "伊丽莎白鼠（母）"
    static std::string NameText(const MouseRosterModel::MouseRow& mouse);
    // "搏斗 35  咬合 30  利爪 28  体魄 40" in one or two lines.
    std::string AttrsText(const MouseRosterModel::MouseRow& mouse, bool twoLines) const;
    void SetNames(std::array<std::string, MouseRosterModel::kAttributes> names) { names_ = std::move(names); }
    const host::SpriteSheet* Sheet() const { return sheet_.get(); }

private:
    std::shared_ptr<const host::SpriteSheet> sheet_;
    std::array<std::string, MouseRosterModel::kAttributes> names_;
};

}  // namespace mg
