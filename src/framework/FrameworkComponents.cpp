/*
 * Tells the component registry how to build each framework component from the fields of a screen
 * template. Plain types are registered by name alone. The others get a function that reads the
 * JSON fields, reports bad values through Fail, and returns a maker for the components. Services
 * that the makers need are captured when registration runs, so those objects must outlive the
 * registry's use of them.
 */
#include "framework/FrameworkComponents.h"

#include "config/LocalizationManager.h"
#include "framework/AddressManager.h"
#include "framework/AudioSourceCatcher.h"
#include "framework/LocalizationText.h"
#include "framework/MatAni.h"
#include "framework/Page.h"
#include "framework/PlayAudioEffect.h"
#include "framework/RedDotInfo.h"
#include "framework/ScreenTapFX.h"
#include "framework/TabbedScreen.h"
#include "framework/TipTextItemCpt.h"
#include "framework/TipsManager.h"
#include "framework/guide/GuideDialogueCpt.h"
#include "framework/guide/GuideOperationCpt.h"
#include "framework/kit/KitComponents.h"
#include "host/ui/ComponentRegistry.h"

#include <stdexcept>

namespace mg {

void RegisterFrameworkComponents(host::ComponentRegistry& registry, const FrameworkServices& services) {
    registry.RegisterSimple<Page>("Page");
    registry.RegisterSimple<TabPage>("TabPage");
    registry.RegisterSimple<AudioSourceCatcher>("AudioSourceCatcher");
    registry.RegisterSimple<GuideDialogueCpt>(std::string(GuideDialogueCpt::kTypeName));
    registry.RegisterSimple<GuideOperationCpt>(std::string(GuideOperationCpt::kTypeName));
    RegisterKitComponents(registry, KitServices{services.addresses, services.log, services.openItemDetail});

    // Copied into a local so that the lambdas below own their lookup and don't depend on the
    // services struct, which is only a reference parameter.
    auto localize = services.localize;
    registry.Register(std::string(RedDotInfo::kTypeName), [](host::JsonFields& f, host::TemplateContext&) {
        const int32_t id = f.Int("id", 0);
        // The id is read once, outside the maker. The maker captures just that number and builds a
        // fresh RedDotInfo on every call.
        return host::ComponentMaker([id] {
            auto info = std::make_unique<RedDotInfo>();
            info->Id = id;
            return info;
        });
    });
    registry.Register("LocalizationText", [localize](host::JsonFields& f, host::TemplateContext&) {
        auto label = std::make_shared<LocalizationText>(localize);
        // KeyText accepts both spellings, so "key": "69" and "key": 69 give the same key.
        if (auto key = f.Element("key")) label->key = LocalizationText::KeyText(*key);
        try {
            // The parsed id is thrown away; the call only checks the key here, so a bad one is
            // reported against its template field and not first in the component's Awake.
            cfg::LocalizationManager::ParseTextId(label->key);
        } catch (const std::invalid_argument&) {
            f.Fail("key", "must be a decimal text id");
        }
        return host::CopiesOf(label);
    });
    registry.Register("TipsManager", [localize](host::JsonFields& f, host::TemplateContext&) {
        auto tips = std::make_shared<TipsManager>(localize);
        // The member's own initial value is passed as the fallback, so a field left out of the
        // template keeps the component's default path.
        tips->tipsItemPath = f.String("tipsItem", tips->tipsItemPath);
        tips->moneyItemPath = f.String("moneyItem", tips->moneyItemPath);
        tips->startPosPath = f.String("startPos", tips->startPosPath);
        tips->moneyPosPath = f.String("moneyPos", tips->moneyPosPath);
        return host::CopiesOf(tips);
    });
    registry.Register("TipTextItemCpt", [](host::JsonFields& f, host::TemplateContext&) {
        auto row = std::make_shared<TipTextItemCpt>();
        row->textRootPath = f.String("textRoot", row->textRootPath);
        row->textPath = f.String("text", row->textPath);
        return host::CopiesOf(row);
    });
    registry.Register("MatAni", [](host::JsonFields& f, host::TemplateContext&) {
        auto m = std::make_shared<MatAni>();
        // The name fields have no fallback of their own, unlike the colour and the texture
        // vectors, which fall back to the values MatAni starts with.
        m->colorName = f.String("colorName");
        m->colorValue = f.Colour("colorValue", m->colorValue);
        m->paraName = f.String("paraName");
        m->paraName1 = f.String("paraName1");
        m->paraName2 = f.String("paraName2");
        m->paraName3 = f.String("paraName3");
        m->paraName4 = f.String("paraName4");
        m->value = f.Float("value", 0.0f);
        m->value1 = f.Float("value1", 0.0f);
        m->value2 = f.Float("value2", 0.0f);
        m->value3 = f.Float("value3", 0.0f);
        m->value4 = f.Float("value4", 0.0f);
        m->texName = f.String("texName");
        m->texOffsetValue = f.Vector("texOffsetValue", m->texOffsetValue);
        m->texTilingValue = f.Vector("texTilingValue", m->texTilingValue);
        m->texName1 = f.String("texName1");
        m->texOffsetValue1 = f.Vector("texOffsetValue1", m->texOffsetValue1);
        m->texTilingValue1 = f.Vector("texTilingValue1", m->texTilingValue1);
        return host::CopiesOf(m);
    });
    // Points at the manager itself and not at the services struct, so the pointer stays good after
    // this function returns.
    AddressManager* addresses = &services.addresses;
    registry.Register("PlayAudioEffect", [addresses](host::JsonFields& f, host::TemplateContext&) {
        auto effect = std::make_shared<PlayAudioEffect>();
        std::string clip = f.String("clip");
        // The clip is requested while the template's fields are read, not at the first click.
        // Without a clip name nothing is loaded and clipOnClick keeps its initial value.
        if (!clip.empty()) effect->clipOnClick = addresses->LoadAudioClipAsync(clip);
        return host::CopiesOf(effect);
    });
    host::PointerInput* input = &services.input;
    host::Log* log = &services.log;
    registry.Register("ScreenTapFX", [input, log](host::JsonFields& f, host::TemplateContext&) {
        auto fx = std::make_shared<ScreenTapFX>(*input, *log);
        fx->fxSamplePath = f.String("fxSample", fx->fxSamplePath);
        fx->fxContainerPath = f.String("fxContainer");
        fx->fxLifeTime = f.Float("fxLifeTime", fx->fxLifeTime);
        // Zero is refused as well as negative values. The check comes after the fallback is
        // applied, so it covers the default too.
        if (fx->fxLifeTime <= 0.0f) f.Fail("fxLifeTime", "must be positive");
        return host::CopiesOf(fx);
    });
}

}  // namespace mg
