/*
 * Turns callback data and errors into JSON text. Both methods write their members unconditionally
 * and in a fixed order, so an empty scenario still appears as a member.
 */
#include "host/ads/RewardedVideoService.h"

#include "host/JsonWriter.h"

namespace host {

std::string AdCallbackInfo::ToJson() const {
    JsonWriter w;
    w.BeginObject();
    w.Key("placementId").String(placementId);
    w.Key("scenario").String(scenario);
    w.Key("networkName").String(networkName);
    w.Key("revenue").Double(revenue);
    w.EndObject();
    return w.Take();
}

std::string AdError::ToJson() const {
    JsonWriter w;
    w.BeginObject();
    w.Key("code").String(code);
    w.Key("message").String(message);
    w.EndObject();
    return w.Take();
}

}  // namespace host
