// A parsed table document: the simdjson parser that holds the tree, its root and the document
// name used in error texts. Rows copy what they read, so a Document only needs to live while
// its table is being built; the aggregate drops each one before asking for the next, which
// lets a loader parse every document into one reused DocumentParser.
#pragma once

#include "config/core/Json.h"

#include <simdjson.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace cfg {

class Document {
public:
    // Parses `text` as the document `name` with a parser of its own; `source` names where the
    // text came from (the asset address) for the error. Text that is not well-formed JSON is a
    // Kind::Load error.
    static Document Parse(std::string name, std::string_view text, std::string_view source = {});

    Document(Document&&) noexcept = default;
    Document& operator=(Document&&) noexcept = default;

    const std::string& Name() const { return *name_; }
    // The located root; valid while this Document lives.
    Json Root() const { return Json(root_, *name_); }

private:
    friend class DocumentParser;
    Document() = default;

    // Both on the heap so that moving a Document keeps the tree and the name where the
    // elements and Json paths point.
    std::shared_ptr<simdjson::dom::parser> parser_;
    std::unique_ptr<std::string> name_;
    simdjson::dom::element root_;
};

// Parses documents one after another into the same buffers, so loading many documents does not
// allocate a parser for each. Only one of its Documents may be alive at a time: parsing while
// the previous one is still held is refused (it would overwrite that document's tree).
class DocumentParser {
public:
    DocumentParser() : parser_(std::make_shared<simdjson::dom::parser>()) {}
    Document Parse(std::string name, std::string_view text, std::string_view source = {});

private:
    std::shared_ptr<simdjson::dom::parser> parser_;
};

// A function from document name to its parsed document: how the aggregate gets its tables.
using Loader = std::function<Document(const std::string& name)>;

}  // namespace cfg
