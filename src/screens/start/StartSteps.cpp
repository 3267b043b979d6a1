/*
 * Calls the start callbacks one after another, skipping any left empty, and keeps the opened page
 * so that it is filled before afterStart runs.
 */
#include "screens/start/StartSteps.h"

#include "framework/InfoPage.h"
#include "framework/Page.h"

namespace mg {

void RunStartSteps(const StartSteps& steps) {
    Page* mainPanel = steps.openMainPanel ? steps.openMainPanel() : nullptr;
    if (steps.initTables) steps.initTables();
    if (steps.online) steps.online();
    if (steps.dailyCheck) steps.dailyCheck();
    if (auto* info = dynamic_cast<InfoPage*>(mainPanel)) info->ApplyInfo();
    if (steps.afterStart) steps.afterStart();
}

}  // namespace mg
