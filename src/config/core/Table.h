// The two shapes of table: a map table keyed by a column (25 tables) and a one-row table (3).
// Rows are owned here; DataMap and DataList share them, and every other reference to a row
// (a _Ref link, a rule's pointer) is a non-owning pointer that lives as long as the tables.
#pragma once

#include "config/core/ConfigError.h"
#include "config/core/Json.h"
#include "config/core/RowBase.h"

#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace cfg {

std::string KeyText(int64_t key);

// Row must provide: static std::unique_ptr<Row> Deserialize(const Json&); and KeyOf(row).
template <typename Row, typename Key = int32_t>
class MapTable : public TableBase {
public:
    using KeyFn = Key (*)(const Row&);

    MapTable(std::string name, KeyFn keyOf) : name_(std::move(name)), keyOf_(keyOf) {}

    // Builds the rows from a document: the array's elements (or an object root's member
    // values) in order. Throws ConfigError on a bad row or a duplicate key.
    void Build(const Json& root) override {
        size_t index = 0;
        auto add = [&](simdjson::dom::element e) {
            const Json row = root.At(e, index++);
            row.RequireObject();
            std::unique_ptr<Row> built = Row::Deserialize(row);
            const Key key = keyOf_(*built);
            if (!map_.emplace(key, built.get()).second) {
                throw ConfigError(ConfigError::Kind::DuplicateKey, "An item with the same key has already been added.",
                                  row.Path(), "duplicate key " + KeyText(static_cast<int64_t>(key)));
            }
            list_.push_back(built.get());
            owned_.push_back(std::move(built));
        };
        if (root.IsArray()) {
            const simdjson::dom::array rows(root.Element());
            Reserve(rows.size());
            for (simdjson::dom::element e : rows) add(e);
        } else if (root.IsObject()) {
            for (auto field : simdjson::dom::object(root.Element())) add(field.value);
        } else {
            root.Fail("expected an array of rows");
        }
    }

    // The row for `key`; a key with no row is an error of the calling rule.
    const Row& Get(Key key) const {
        const auto it = map_.find(key);
        if (it == map_.end()) {
            throw ConfigError(ConfigError::Kind::Lookup, "The given key was not present in the dictionary.", name_,
                              "no row with key " + KeyText(static_cast<int64_t>(key)));
        }
        return *it->second;
    }
    const Row& operator[](Key key) const { return Get(key); }
    const Row* GetOrDefault(Key key) const {
        const auto it = map_.find(key);
        return it == map_.end() ? nullptr : it->second;
    }
    const std::unordered_map<Key, const Row*>& DataMap() const { return map_; }
    const std::vector<const Row*>& DataList() const { return list_; }
    const std::string& Name() const override { return name_; }

    void Resolve(const Registry& registry) override {
        for (const auto& row : owned_) row->Resolve(registry);
    }
    void TranslateText(const Translator& translator) override {
        for (const auto& row : owned_) row->TranslateText(translator);
    }
    const RowBase* FindById(int64_t id) const override {
        return GetOrDefault(static_cast<Key>(id));
    }
    const std::type_info& RowType() const override { return typeid(Row); }

private:
    void Reserve(size_t rows) {
        owned_.reserve(rows);
        list_.reserve(rows);
        map_.reserve(rows);
    }

    std::string name_;
    KeyFn keyOf_;
    std::vector<std::unique_ptr<Row>> owned_;
    std::vector<const Row*> list_;
    std::unordered_map<Key, const Row*> map_;
};

// A table of exactly one row; the concrete table adds one accessor per column.
template <typename Row>
class OneTable : public TableBase {
public:
    explicit OneTable(std::string name) : name_(std::move(name)) {}

    void Build(const Json& root) override {
        if (!root.IsArray()) root.Fail("expected an array holding one row");
        const simdjson::dom::array rows(root.Element());
        if (rows.size() != 1) {
            throw ConfigError(ConfigError::Kind::TableModeOne, "table mode=one, but size != 1", root.Path(),
                              "holds " + std::to_string(rows.size()) + " rows, expected exactly 1");
        }
        const Json row = root.At(rows.at(0).value_unsafe(), 0);
        row.RequireObject();
        row_ = Row::Deserialize(row);
    }
    // The row; only valid once built (the aggregate never hands out an unbuilt table).
    const Row& Data() const { return *row_; }
    const std::string& Name() const override { return name_; }
    void Resolve(const Registry& registry) override { row_->Resolve(registry); }
    void TranslateText(const Translator& translator) override { row_->TranslateText(translator); }
    const RowBase* FindById(int64_t) const override { return nullptr; }
    const std::type_info& RowType() const override { return typeid(Row); }

private:
    std::string name_;
    std::unique_ptr<Row> row_;
};

}  // namespace cfg
