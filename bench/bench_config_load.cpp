// How long loading the tables takes next to parsing the same bytes: the 28 bundled documents,
// and a synthetic set 100 times larger (every map table's rows repeated with new keys). Each
// set is measured twice, parse alone and the full load (parse, build rows, resolve); the ratio
// of the two is printed at the end. The documents are read into memory first, so no file I/O
// is measured.
#include "config/Tables.h"
#include "host/Files.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdio>
#include <map>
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

void ParseOnly(benchmark::State& state, const DocumentSet& docs) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        for (const auto& [name, text] : docs) {
            simdjson::dom::element root;
            if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("parse failed");
            benchmark::DoNotOptimize(root);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes(docs)));
}

void FullLoad(benchmark::State& state, const DocumentSet& docs) {
    const cfg::Loader loader = [&docs](const std::string& name) { return cfg::Document::Parse(name, docs.at(name)); };
    for (auto _ : state) {
        cfg::Tables tables(loader);
        benchmark::DoNotOptimize(&tables);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes(docs)));
}

void BM_Bundled_ParseOnly(benchmark::State& state) { ParseOnly(state, Bundled()); }
void BM_Bundled_FullLoad(benchmark::State& state) { FullLoad(state, Bundled()); }
void BM_Synthetic100x_ParseOnly(benchmark::State& state) { ParseOnly(state, Synthetic()); }
void BM_Synthetic100x_FullLoad(benchmark::State& state) { FullLoad(state, Synthetic()); }

BENCHMARK(BM_Bundled_ParseOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bundled_FullLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Synthetic100x_ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Synthetic100x_FullLoad)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                perIteration_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        for (const char* set : {"Bundled", "Synthetic100x"}) {
            const auto parse = perIteration_.find(std::string("BM_") + set + "_ParseOnly");
            const auto full = perIteration_.find(std::string("BM_") + set + "_FullLoad");
            if (parse == perIteration_.end() || full == perIteration_.end() || parse->second <= 0) continue;
            std::printf("%-14s full load / parse alone = %.2f (%zu bytes)\n", set, full->second / parse->second,
                        Bytes(std::string(set) == "Bundled" ? Bundled() : Synthetic()));
        }
    }

private:
    std::map<std::string, double> perIteration_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        // Build both sets before timing, and check that they load at all.
        cfg::Tables check([](const std::string& name) { return cfg::Document::Parse(name, Synthetic().at(name)); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_config_load: the documents do not load: %s\n", e.what());
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
