/*
 * Builds the services and hooks their methods into the session steps, the income seam and the
 * daily reset. The hooks capture `this`, so the object has to outlive every use `main` and `daily`
 * make of them.
 */
#include "features/FeatureServices.h"

#include "rules/DailyManager.h"
#include "rules/MainManager.h"

namespace mg {

FeatureServices::FeatureServices(MainManager& main, RewardedVideo& video, DrawPresentation& pages, DailyManager* daily,
                                 host::net::HttpClient& http, host::GiftCodeSettings giftSettings)
    : drawPages(pages), draws(main, pages), shop(main, video), tasks(main), gifts(main, http, std::move(giftSettings)) {
    SessionSteps& steps = main.Steps();
    steps.Bind(NewPlayerStep::DayTasks, [this] { tasks.ResetDayTask(); });
    steps.Bind(NewPlayerStep::Shop, [this] { shop.ResetShop(); });
    steps.Bind(OnlineStep::DrawPools, [this] { draws.InitPool(); });
    steps.Bind(OnlineStep::Shop, [this] { shop.Init(); });
    steps.Bind(OnlineStep::Tasks, [this] { tasks.Init(); });
    main.SetIndustryIncomeTask([this](int64_t amount) { return tasks.CountIndustryIncome(amount); });
    if (daily != nullptr) {
        // These are the same two resets a new game runs as its steps, so later days deal tasks and
        // slots as the first one did.
        daily->SetResetDayTask([this] { tasks.ResetDayTask(); });
        daily->SetResetShop([this] { shop.ResetShop(); });
    }
}

}  // namespace mg
