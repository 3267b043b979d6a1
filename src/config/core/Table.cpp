#include "config/core/Table.h"

namespace cfg {

std::string KeyText(int64_t key) { return std::to_string(key); }

}  // namespace cfg
