/*
 * Reads an attribute and its display name, keeping the localisation key for TranslateText.
 */
#include "config/mouse/MousePropertyConfig.h"

namespace cfg::mouse {

std::unique_ptr<MousePropertyConfig> MousePropertyConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<MousePropertyConfig>();
    // The enum is named in full because the member MouseProperty hides it inside this class.
    row->MouseProperty = json.Enum<cfg::mouse::MouseProperty>("MouseProperty");
    json.Text("Name", row->Name, row->Name_l10n_key);
    return row;
}

void MousePropertyConfig::TranslateText(const Translator& translator) { Translate(Name, Name_l10n_key, translator); }

}  // namespace cfg::mouse
