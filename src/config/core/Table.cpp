#include "config/core/Table.h"

#include <stdexcept>

namespace cfg {

std::string KeyText(int64_t key) { return std::to_string(key); }

void Registry::WrongRowClass(std::string_view tableKey, const std::type_info& asked) {
    throw std::logic_error("the table " + std::string(tableKey) + " was asked for rows of class " + asked.name() +
                           ", which it does not hold");
}

}  // namespace cfg
