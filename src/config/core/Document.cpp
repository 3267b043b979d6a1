#include "config/core/Document.h"

namespace cfg {

Document Document::Parse(std::string name, std::string_view text, std::string_view source) {
    Document doc;
    doc.parser_ = std::make_unique<simdjson::dom::parser>();
    doc.name_ = std::make_unique<std::string>(std::move(name));
    const simdjson::error_code error = doc.parser_->parse(text.data(), text.size()).get(doc.root_);
    if (error != simdjson::SUCCESS) {
        const std::string where = source.empty() ? *doc.name_ : std::string(source);
        throw ConfigError(ConfigError::Kind::Load, "", where,
                          std::string("not well-formed JSON: ") + simdjson::error_message(error));
    }
    return doc;
}

}  // namespace cfg
