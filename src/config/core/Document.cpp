/*
 * Parses JSON text into a Document that shares ownership of its parser, which holds the tree.
 */
#include "config/core/Document.h"

#include <stdexcept>

namespace cfg {

Document Document::Parse(std::string name, std::string_view text, std::string_view source) {
    // The temporary DocumentParser dies here, leaving the Document as the parser's sole owner.
    return DocumentParser().Parse(std::move(name), text, source);
}

Document DocumentParser::Parse(std::string name, std::string_view text, std::string_view source) {
    if (parser_.use_count() > 1) {
        throw std::logic_error("DocumentParser: parsing " + name + " while the previous document is still in use");
    }
    Document doc;
    // Raises the use count to 2 until doc is destroyed, which the check above relies on.
    doc.parser_ = parser_;
    doc.name_ = std::make_unique<std::string>(std::move(name));
    const simdjson::error_code error = parser_->parse(text.data(), text.size()).get(doc.root_);
    if (error != simdjson::SUCCESS) {
        const std::string where = source.empty() ? *doc.name_ : std::string(source);
        throw ConfigError(ConfigError::Kind::Load, "", where,
                          std::string("not well-formed JSON: ") + simdjson::error_message(error));
    }
    return doc;
}

}  // namespace cfg
