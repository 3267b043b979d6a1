// A saved record is any type whose Visit(visitor) lists its members for that visitor.
#pragma once

namespace mg {

template <typename T, typename Visitor>
concept VisitableBy = requires(T& record, Visitor& visitor) { record.Visit(visitor); };

}  // namespace mg
