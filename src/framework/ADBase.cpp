#include "framework/ADBase.h"

#include "host/Log.h"
#include "rules/MainManager.h"

namespace mg {

void ADBase::Complete(bool result) {
    if (!Tasks || Tasks->result) return;
    Tasks->result = result;
}

void ADBase::OnAdLoad(const std::string& placementId) {
    main_.Log().Info("Developer callback onAdLoad :" + placementId);
}

void ADBase::OnAdLoadFail(const std::string& placementId, const host::AdError& error) {
    main_.Log().Info("Developer callback onAdLoadFail :" + placementId + "--erg.code:" + error.code +
                     "--msg:" + error.message);
}

void ADBase::OnAdVideoStart(const host::AdCallbackInfo& info) {
    main_.Log().Info("Developer onAdVideoStartEvent------->" + info.ToJson());
}

void ADBase::OnAdVideoEnd(const host::AdCallbackInfo& info) {
    main_.Log().Info("Developer onAdVideoEndEvent------->" + info.ToJson());
}

void ADBase::OnAdVideoPlayFail(const host::AdCallbackInfo&, const host::AdError& error) {
    main_.Log().Info("Developer onAdVideoClosedEvent------->" + error.ToJson());
    Complete(false);
}

void ADBase::OnAdClick(const host::AdCallbackInfo& info) {
    main_.Log().Info("Developer callback onAdClick :" + info.placementId);
}

void ADBase::OnReward(const host::AdCallbackInfo& info) {
    main_.Log().Info("Developer onReward------->" + info.ToJson());
    Complete(true);
    main_.Player().CurrentADValue += 1;
}

void ADBase::OnAdVideoClosed(const host::AdCallbackInfo& info) {
    main_.Log().Info("Developer onAdVideoClosedEvent------->" + info.ToJson());
    // A video closed before its reward sends nothing else: without this the showing would
    // stay in progress and every later request be refused. After a reward it is skipped.
    Complete(false);
}

}  // namespace mg
