// The errors table loading raises. Each keeps the loader's own message (empty for the plain
// serialization error) and adds where the fault is, so a designer can find it from the text:
// "item_tbitemconfig[3].CustomArgs[2]: expected a number".
#pragma once

#include <stdexcept>
#include <string>

namespace cfg {

class ConfigError : public std::runtime_error {
public:
    enum class Kind {
        Serialization,  // a failed presence or type check, an unknown "$type"
        TableModeOne,   // a one-row table whose array does not hold exactly one row
        DuplicateKey,   // two rows with one key in a map table
        Load,           // a document that cannot be read or is not well-formed JSON
        Lookup,         // Get with a key that has no row
        Rule,           // a value that loads but that the rules cannot use (see Validation.h)
    };

    ConfigError(Kind kind, std::string message, std::string where, std::string detail);

    Kind GetKind() const { return kind_; }
    // The loader's own message: "" for the serialization error, "table mode=one, but size != 1", ...
    const std::string& Message() const { return message_; }
    // Document, row index and column path, e.g. "item_tbitemconfig[3].CustomArgs[2]".
    const std::string& Where() const { return where_; }
    // What was wrong there, e.g. "expected a number".
    const std::string& Detail() const { return detail_; }

private:
    Kind kind_;
    std::string message_;
    std::string where_;
    std::string detail_;
};

}  // namespace cfg
