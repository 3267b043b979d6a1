/*
 * Parses a settings text and keeps one of its object members open for readers.
 */
#include "host/SettingsSection.h"

#include <stdexcept>

namespace host {

SettingsSection::SettingsSection(std::string_view json, std::string_view where, const char* member) {
    simdjson::dom::element root;
    if (parser_.parse(simdjson::padded_string(json)).get(root) != simdjson::SUCCESS) {
        throw std::runtime_error(std::string(where) + ": not a JSON document");
    }
    // section_ points into memory owned by parser_, so both are members and share one lifetime.
    // Errors pass along the chain to this one check.
    if (root[member].get_object().get(section_) != simdjson::SUCCESS) {
        throw std::runtime_error(std::string(where) + ": " + member + " is missing or not an object");
    }
}

}  // namespace host
