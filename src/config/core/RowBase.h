// The base of every table row and nested record, with the two passes that run after loading:
// Resolve fills the _Ref links into other tables, TranslateText replaces displayed texts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace cfg {

class Registry;

// translator(key, currentText) -> new text.
using Translator = std::function<std::string(const std::string& key, const std::string& text)>;

class RowBase {
public:
    virtual ~RowBase() = default;
    virtual void Resolve(const Registry& registry) { (void)registry; }
    virtual void TranslateText(const Translator& translator) { (void)translator; }
};

// Helpers for the passes over nested records (null elements are skipped).
template <typename T>
void ResolveAll(const std::vector<std::unique_ptr<T>>& list, const Registry& registry) {
    for (const auto& e : list) {
        if (e) e->Resolve(registry);
    }
}
template <typename T>
void TranslateAll(const std::vector<std::unique_ptr<T>>& list, const Translator& translator) {
    for (const auto& e : list) {
        if (e) e->TranslateText(translator);
    }
}
inline void Translate(std::string& text, const std::string& key, const Translator& translator) {
    text = translator(key, text);
}

class Json;

// What the aggregate and the registry know of a table: building it from its document, the two
// passes, and finding a row by an integer id (the registry's only lookup).
class TableBase {
public:
    virtual ~TableBase() = default;
    // The name of the document the table is read from ("item_tbitemconfig").
    virtual const std::string& Name() const = 0;
    virtual void Build(const Json& root) = 0;
    virtual void Resolve(const Registry& registry) = 0;
    virtual void TranslateText(const Translator& translator) = 0;
    virtual const RowBase* FindById(int64_t id) const = 0;
    // The exact class of the rows FindById returns.
    virtual const std::type_info& RowType() const = 0;
};

// Registry key ("item.TbItemConfig") -> table; only alive during the Resolve pass.
class Registry {
public:
    void Add(std::string key, const TableBase* table) {
        tables_[std::move(key)] = table;
        lastTable_ = nullptr;
    }

    // The table registered under `tableKey`, or null.
    const TableBase* Table(std::string_view tableKey) const;

    // The row with `id` in the table registered under `tableKey`, or null when the table or
    // the row is missing (a missing row is not an error: the reference stays empty).
    template <typename Row>
    const Row* Find(std::string_view tableKey, int64_t id) const {
        const TableBase* table = Table(tableKey);
        if (!table) return nullptr;
        // Asking a table for another row class than it holds is a fault of the code, not of
        // the data (checked by class identity, cheaper than a cast per row).
        if (table->RowType() != typeid(Row)) WrongRowClass(tableKey, typeid(Row));
        return static_cast<const Row*>(table->FindById(id));
    }
    template <typename Row>
    const Row* Find(std::string_view tableKey, const std::optional<int32_t>& id) const {
        return id ? Find<Row>(tableKey, *id) : nullptr;
    }
    template <typename Row>
    std::vector<const Row*> FindList(std::string_view tableKey, const std::vector<int32_t>& ids) const {
        std::vector<const Row*> out;
        out.reserve(ids.size());
        for (const int32_t id : ids) out.push_back(Find<Row>(tableKey, id));
        return out;
    }

private:
    [[noreturn]] static void WrongRowClass(std::string_view tableKey, const std::type_info& asked);

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, const TableBase*, KeyHash, std::equal_to<>> tables_;
    // Links come in runs against one table (every item pair names the item table), so the
    // last answer is kept to spare hashing the key again.
    mutable std::string_view lastKey_;
    mutable const TableBase* lastTable_ = nullptr;
};

inline const TableBase* Registry::Table(std::string_view tableKey) const {
    if (lastTable_ && tableKey == lastKey_) return lastTable_;
    const auto it = tables_.find(tableKey);
    if (it == tables_.end()) return nullptr;
    lastKey_ = it->first;
    lastTable_ = it->second;
    return lastTable_;
}

}  // namespace cfg
