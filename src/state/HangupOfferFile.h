// The file of offline pay-outs offered but not collected, beside the save. Written when an
// offer is made; changed once a collection is in the save (see SaveJob's side files).
#pragma once

#include "state/HangupOffer.h"
#include "state/SaveJob.h"

#include <filesystem>
#include <vector>

namespace host {
class Clock;
class Log;
}  // namespace host

namespace mg {

class HangupOfferFile {
public:
    HangupOfferFile(const std::filesystem::path& folder, const host::Clock& clock, host::Log& log);

    const std::filesystem::path& Path() const { return path_; }
    // The offers on disk; none when there is no file or it does not read (it is set aside).
    std::vector<HangupOffer> Read();
    // Writes `offers` now (the file goes when there are none).
    void Write(const std::vector<HangupOffer>& offers);
    // The same change, to be made by the save writer after the save.
    SideFile Change(const std::vector<HangupOffer>& offers) const;

private:
    std::filesystem::path path_;
    const host::Clock& clock_;
    host::Log& log_;
};

}  // namespace mg
