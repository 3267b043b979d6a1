// Uncollected offline pay-outs on disk.
#include "state/HangupOfferFile.h"

#include "host/Files.h"
#include "host/Log.h"
#include "state/SaveFile.h"
#include "state/SaveReader.h"
#include "state/SaveWriter.h"

#include <simdjson.h>

#include <system_error>

namespace fs = std::filesystem;

namespace mg {

// Keeps uncollected offers in one JSON file: Read loads them, Change turns a list into a pending
// file edit, and Write carries out that same edit at once. An empty list is stored as no file,
// which Read takes as no offers.
HangupOfferFile::HangupOfferFile(const fs::path& folder, const host::Clock& clock, host::Log& log)
    : path_(folder / "HangupOffer.json"), clock_(clock), log_(log) {}

std::vector<HangupOffer> HangupOfferFile::Read() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return {};
    const std::optional<std::string> text = host::ReadTextFile(path_);
    // Stands if no text comes back; a parse or record error replaces it.
    std::string error = "the file cannot be read";
    if (text) {
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (const auto e = parser.parse(text->data(), text->size()).get(root); e != simdjson::SUCCESS) {
            error = simdjson::error_message(e);
        } else {
            HangupOfferList list;
            try {
                SaveReader().ReadRecord(root, list);
                return list.offers;
            } catch (const SaveReadError& e) {
                error = e.what();
            }
        }
    }
    // Failed reading, bad JSON and mismatched records all end here, since a good file has already
    // returned.
    log_.Error("未领取的离线收益文件损坏：" + error);
    SaveFile::SetAside(path_, clock_, log_);
    return {};
}

SideFile HangupOfferFile::Change(const std::vector<HangupOffer>& offers) const {
    // A change without text means deletion, and Write branches on that.
    if (offers.empty()) return SideFile{path_, std::nullopt};
    SaveWriter writer;
    writer.WriteRecord(HangupOfferList{offers});
    return SideFile{path_, writer.Take()};
}

void HangupOfferFile::Write(const std::vector<HangupOffer>& offers) {
    const SideFile change = Change(offers);
    std::string error;
    if (change.text) {
        if (!host::WriteFileAtomic(path_, *change.text, &error)) log_.Error("未领取的离线收益无法保存：" + error);
    } else {
        std::error_code ec;
        // With the error code, remove does not throw on a filesystem error, and an absent file is
        // no error.
        fs::remove(path_, ec);
    }
}

}  // namespace mg
