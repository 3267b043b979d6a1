/*
 * Loads one interface text with its numeric id, and keeps the localization key so that
 * TranslateText can look it up later.
 */
#include "config/common/L10nConfig.h"

namespace cfg::common {

std::unique_ptr<L10nConfig> L10nConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<L10nConfig>();
    row->Id = json.Int("Id");
    json.Text("Text", row->Text, row->Text_l10n_key);
    return row;
}

void L10nConfig::TranslateText(const Translator& translator) { Translate(Text, Text_l10n_key, translator); }

}  // namespace cfg::common
