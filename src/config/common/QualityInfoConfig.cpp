/*
 * Loads the name and colour of one quality grade. The grade doubles as the table key, and Color
 * stays the string given in the document.
 */
#include "config/common/QualityInfoConfig.h"

namespace cfg::common {

std::unique_ptr<QualityInfoConfig> QualityInfoConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<QualityInfoConfig>();
    row->Quality = json.Enum<cfg::Quality>("Quality");
    json.Text("Name", row->Name, row->Name_l10n_key);
    row->Color = json.String("Color");
    return row;
}

void QualityInfoConfig::TranslateText(const Translator& translator) { Translate(Name, Name_l10n_key, translator); }

}  // namespace cfg::common
