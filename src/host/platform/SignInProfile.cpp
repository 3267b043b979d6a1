#include "host/JsonWriter.h"
#include "host/platform/SignInService.h"

namespace host::platform {

std::string SignInProfile::ToJson() const {
    JsonWriter w;
    w.BeginObject().Key("openId").String(openId).Key("displayName").String(displayName).EndObject();
    return w.Take();
}

}  // namespace host::platform
