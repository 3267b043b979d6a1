// The rewarded-video service's identifiers of this build: application id, application key and
// the one placement every showing uses. They come from "settings.json" of the bundled data,
// member "RewardedVideo", so a build for another account changes data, not code.
#pragma once

#include <string>
#include <string_view>

namespace host {

class Assets;

struct RewardedVideoSettings {
    std::string AppId;        // 14 characters
    std::string AppKey;       // 32 hexadecimal characters
    std::string PlacementId;  // 14 characters

    // Reads "settings.json" from the bundled data. A missing file, member or malformed value is
    // a fault of the build and throws std::runtime_error saying which.
    static RewardedVideoSettings Read(const Assets& assets);
    // The same from the document's text; `where` names it in errors.
    static RewardedVideoSettings Parse(std::string_view json, std::string_view where);
};

}  // namespace host
