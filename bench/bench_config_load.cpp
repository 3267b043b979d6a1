// How long loading the tables takes next to parsing the same bytes: the 28 bundled documents,
// and a synthetic set 100 times larger (every map table's rows repeated with new keys). Each
// set is measured as parse alone, full load (parse, build rows, resolve) and both back to back,
// whose "load/parse" counter is the ratio. The documents are read into memory first, so no file
// I/O is measured.
#include "config/Tables.h"
#include "host/Files.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#ifndef MG_DEFAULT_ASSETS
#define MG_DEFAULT_ASSETS "assets"
#endif

namespace {

using DocumentSet = std::map<std::string, std::string>;

DocumentSet ReadBundled() {
    const host::Assets assets(MG_DEFAULT_ASSETS);
    DocumentSet docs;
    for (const std::string_view name : cfg::Tables::DocumentNames()) {
        const std::string address = "Config/" + std::string(name) + ".json";
        auto text = assets.ReadText(address);
        if (!text) throw std::runtime_error("cannot read " + assets.PathOf(address).string());
        docs[std::string(name)] = std::move(*text);
    }
    return docs;
}

// The column that keys a document's rows, or null for a one-row table.
const char* KeyColumn(const std::string& name) {
    if (name == "common_tbcommonconst" || name == "mouse_tbmouseconst" || name == "draw_tbdrawcollectionconst") {
        return nullptr;
    }
    if (name == "common_tbqualityinfoconfig") return "Quality";
    if (name == "item_tbitemtypeinfoconfig") return "ItemType";
    if (name == "mouse_tbmousepropertyconfig") return "MouseProperty";
    if (name == "property_tbpropertyconfig") return "Property";
    return "Id";
}

// Every map table's rows `times` times over; copy k adds k * 1,000,000 to the key, so keys
// stay unique and the original rows (which the references name) stay as they were.
DocumentSet Scaled(const DocumentSet& docs, int times) {
    DocumentSet out;
    simdjson::dom::parser parser;
    for (const auto& [name, text] : docs) {
        const char* key = KeyColumn(name);
        if (!key) {
            out[name] = text;
            continue;
        }
        const simdjson::dom::array rows = parser.parse(text).get_array().value();
        std::string doc = "[";
        for (int k = 0; k < times; ++k) {
            for (const simdjson::dom::object row : rows) {
                doc += doc.size() > 1 ? ",{" : "{";
                bool first = true;
                for (const auto field : row) {
                    if (!first) doc += ',';
                    first = false;
                    doc += '"' + std::string(field.key) + "\":";
                    if (field.key == key) {
                        doc += std::to_string(int64_t(field.value) + int64_t{k} * 1000000);
                    } else {
                        doc += simdjson::to_string(field.value);
                    }
                }
                doc += '}';
            }
        }
        out[name] = doc + "]";
    }
    return out;
}

size_t Bytes(const DocumentSet& docs) {
    size_t n = 0;
    for (const auto& [name, text] : docs) n += text.size();
    return n;
}

const DocumentSet& Bundled() {
    static const DocumentSet docs = ReadBundled();
    return docs;
}
const DocumentSet& Synthetic() {
    static const DocumentSet docs = Scaled(Bundled(), 100);
    return docs;
}

// Parses every document once; what the parse alone costs.
void ParseAll(simdjson::dom::parser& parser, const DocumentSet& docs, benchmark::State& state) {
    for (const auto& [name, text] : docs) {
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(root);
    }
}

void ParseOnly(benchmark::State& state, const DocumentSet& docs) {
    simdjson::dom::parser parser;
    for (auto _ : state) ParseAll(parser, docs, state);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes(docs)));
}

// As the game loads: one reused parser for all documents. Freeing the tables is not part of
// loading, so it happens outside the timed part.
void FullLoad(benchmark::State& state, const DocumentSet& docs) {
    cfg::DocumentParser parser;
    const cfg::Loader loader = [&](const std::string& name) { return parser.Parse(name, docs.at(name)); };
    for (auto _ : state) {
        auto tables = std::make_unique<cfg::Tables>(loader);
        benchmark::DoNotOptimize(tables.get());
        state.PauseTiming();
        tables.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes(docs)));
}

// The ratio itself: each iteration times a parse alone and a full load back to back, so both
// see the same machine (a busy machine slows both alike) and the ratio stays steady. Which one
// goes first alternates, so neither always finds the caches warmed by the other.
void Ratio(benchmark::State& state, const DocumentSet& docs) {
    using Clock = std::chrono::steady_clock;
    simdjson::dom::parser parseParser;
    cfg::DocumentParser loadParser;
    const cfg::Loader loader = [&](const std::string& name) { return loadParser.Parse(name, docs.at(name)); };
    Clock::duration parseTime{}, loadTime{};
    bool parseFirst = true;
    for (auto _ : state) {
        std::unique_ptr<cfg::Tables> tables;
        const auto timeParse = [&] {
            const auto t0 = Clock::now();
            ParseAll(parseParser, docs, state);
            parseTime += Clock::now() - t0;
        };
        const auto timeLoad = [&] {
            const auto t0 = Clock::now();
            tables = std::make_unique<cfg::Tables>(loader);
            loadTime += Clock::now() - t0;
        };
        const auto start = Clock::now();
        if (parseFirst) {
            timeParse();
            timeLoad();
        } else {
            timeLoad();
            timeParse();
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        benchmark::DoNotOptimize(tables.get());
        parseFirst = !parseFirst;
    }
    const auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["parse_us"] = us(parseTime);
    state.counters["load_us"] = us(loadTime);
    state.counters["load/parse"] = us(loadTime) / us(parseTime);
}

void BM_Bundled_ParseOnly(benchmark::State& state) { ParseOnly(state, Bundled()); }
void BM_Bundled_FullLoad(benchmark::State& state) { FullLoad(state, Bundled()); }
void BM_Bundled_Ratio(benchmark::State& state) { Ratio(state, Bundled()); }
void BM_Synthetic100x_ParseOnly(benchmark::State& state) { ParseOnly(state, Synthetic()); }
void BM_Synthetic100x_FullLoad(benchmark::State& state) { FullLoad(state, Synthetic()); }
void BM_Synthetic100x_Ratio(benchmark::State& state) { Ratio(state, Synthetic()); }

BENCHMARK(BM_Bundled_ParseOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bundled_FullLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bundled_Ratio)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_Synthetic100x_ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Synthetic100x_FullLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Synthetic100x_Ratio)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        // Builds both sets before timing, and checks that they load at all.
        std::printf("bundled: %zu bytes, synthetic: %zu bytes\n", Bytes(Bundled()), Bytes(Synthetic()));
        cfg::Tables check([](const std::string& name) { return cfg::Document::Parse(name, Synthetic().at(name)); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_config_load: the documents do not load: %s\n", e.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
