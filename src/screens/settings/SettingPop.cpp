/*
 * Connects the settings window's controls to the audio, the save and the statistics, and shows one
 * of its two tabs at a time. A slider's move goes to the AudioManager first, then ShowVolumes
 * writes both labels from the sliders. The statistics are built as one text each time their tab is
 * shown and again after a successful import. Export and Import share one input field, which holds
 * the exported text and is read for the import.
 */
#include "screens/settings/SettingPop.h"

#include "framework/AudioManager.h"
#include "features/StatsReport.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "framework/TipsManager.h"
#include "framework/kit/GeneralConfirmPopCpt.h"
#include "framework/kit/TabStrip.h"
#include "host/ui/InputField.h"
#include "rules/MainManager.h"
#include "host/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "screens/ScreenParts.h"

#include <cmath>
#include <stdexcept>
#include <string>

#ifndef MG_VERSION
// Has to be a string literal, since Version returns it as a plain character pointer. A build that
// names no version shows "版本 0.0.0".
#define MG_VERSION "0.0.0"
#endif

namespace mg {

namespace {
// Rounds before the conversion to int, which would cut the fraction off: 0.678 gives 67.8 and
// shows as "68%", not "67%".
std::string Percent(float volume) { return std::to_string(int(std::lround(volume * 100.0f))) + "%"; }
}  // namespace

const char* SettingPop::Version() { return MG_VERSION; }

void SettingPop::Init() {
    Page::Init();
    host::Node& root = GetNode();
    general_ = root.Find("Window/General");
    stats_ = root.Find("Window/Stats");
    // Checked once here, because ShowTab uses both pointers without a test at every switch.
    if (!general_ || !stats_) throw std::runtime_error("screen " + root.Path() + ": no \"Window/General\" and \"Window/Stats\"");
    bgmSlider = &PartAt<host::Slider>(root, "Window/General/bgmSlider", "slider");
    effectSlider = &PartAt<host::Slider>(root, "Window/General/effectSlider", "slider");
    bgmValue = &PartAt<host::Text>(root, "Window/General/bgmValue", "text");
    effectValue = &PartAt<host::Text>(root, "Window/General/effectValue", "text");
    versionText = &PartAt<host::Text>(root, "Window/General/versionText", "text");
    statsText = &PartAt<host::Text>(root, "Window/Stats/statsText", "text");
    transferInput = &PartAt<host::InputField>(root, "Window/Stats/transferInput", "input field");
    versionText->text = std::string("版本 ") + Version();

    AudioManager& audio = Context().audio;
    // Putting the stored volumes on the sliders raises no change event, so the labels need the
    // ShowVolumes call that follows.
    bgmSlider->SetValueWithoutNotify(audio.BgmVolume);
    effectSlider->SetValueWithoutNotify(audio.EffectVolume);
    ShowVolumes();
    // A volume takes effect as the slider moves and is kept for the next start.
    subscriptions_.push_back(bgmSlider->onValueChanged.Subscribe([this](float v) {
        Context().audio.SetBgmVolume(v, true);
        ShowVolumes();
    }));
    subscriptions_.push_back(effectSlider->onValueChanged.Subscribe([this](float v) {
        Context().audio.SetEffectVolume(v, true);
        ShowVolumes();
    }));
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/General/giftBtn", "button").onClick.Subscribe([this] {
        Context().OpenIfBuilt(PageName::GiftPop);
    }));
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/General/privacyBtn", "button").onClick.Subscribe([this] {
        const ScreenContext& context = Context();
        // Both the function and the address may be unset; the button then only writes a log line.
        if (context.openUrl && !context.privacyPolicyUrl.empty()) {
            context.openUrl(context.privacyPolicyUrl);
        } else {
            context.log.Info("没有设置隐私政策的网址");
        }
    }));
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/closeBtn", "button").onClick.Subscribe([this] { CloseSelf(); }));
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/Stats/exportBtn", "button").onClick.Subscribe([this] { Export(); }));
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/Stats/importBtn", "button").onClick.Subscribe([this] { Import(); }));

    TabStrip& tabs = PartAt<TabStrip>(root, "Window/tabs", "tab strip");
    tabs.SetTabs({"设置", "统计"});
    subscriptions_.push_back(tabs.onChanged.Subscribe([this](int index) { ShowTab(index); }));
    // The strip reports later changes, so the tab that is current now is shown by hand.
    ShowTab(tabs.Current());
}

void SettingPop::ShowTab(int index) {
    // Index 1 is the statistics tab and any other index falls back to the general one, so exactly
    // one of the two is active.
    general_->SetActive(index != 1);
    stats_->SetActive(index == 1);
    if (index == 1) ShowStats();
}

void SettingPop::ShowStats() {
    std::string lines;
    for (const StatsRow& row : StatsReport::Rows(Context().main.Stats())) {
        // The line break goes before each row but the first, so the text neither starts nor ends
        // with an empty line.
        if (!lines.empty()) lines += "\n";
        lines += row.label + "：" + row.value;
    }
    statsText->text = lines;
}

void SettingPop::Export() {
    const std::string text = Context().main.ExportSave();
    // The field is filled before the clipboard is tried, so the text is at hand even when copying
    // fails or is not offered.
    transferInput->SetText(text);
    // On a phone or desktop the text goes to the clipboard too, ready to paste elsewhere.
    const bool copied = Context().copyText && Context().copyText(text);
    if (TipsManager* tips = Context().Tips()) tips->ShowTip(copied ? "存档已复制到剪贴板" : "存档文字已写在下面的框里");
}

void SettingPop::Import() {
    const std::string text = transferInput->GetText();
    if (text.empty()) {
        if (TipsManager* tips = Context().Tips()) tips->ShowTip("请先粘贴导出的存档文字");
        return;
    }
    auto* ask = Context().pages.OpenPage<GeneralConfirmPopCpt>(PageName::GeneralConfirmPop);
    // The text is captured by value: what gets imported is what the field held when the button was
    // pressed, even if the field changes while the question is open.
    ask->ApplyInfo({"导入会替换当前的进度（当前存档会另存一份），确定导入吗？", [this, text] {
                        const auto result = Context().main.ImportSave(text);
                        if (result.ok) {
                            if (TipsManager* tips = Context().Tips()) tips->ShowTip("导入成功");
                            // The statistics on screen still belong to the replaced save, so they
                            // are built again.
                            ShowStats();
                        }
                    },
                    {}, ""});
}

void SettingPop::ShowVolumes() {
    bgmValue->text = Percent(bgmSlider->Value());
    effectValue->text = Percent(effectSlider->Value());
}

}  // namespace mg
