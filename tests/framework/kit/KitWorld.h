// What the kit tests build pieces with: a throw-away assets folder holding copies of the
// shipped kit templates, pop-ups, clips, interface sprites and click sound (so the templates
// under test are the real ones, and a test may add its own files next to them), the
// framework's component types, a scene with the page containers, and a record of the item
// details that taps asked for.
#pragma once

#include "framework/AddressManager.h"
#include "framework/FrameworkComponents.h"
#include "host/Files.h"
#include "host/Log.h"
#include "host/ui/ComponentRegistry.h"
#include "host/ui/Node.h"
#include "host/ui/Scene.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TemplateLibrary.h"
#include "host/ui/TempAssets.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mg::test {

struct KitFiles {
    testing_assets::TempAssets files;
    KitFiles() {
        namespace fs = std::filesystem;
        const fs::path shipped(MG_DEFAULT_ASSETS);
        for (const char* part : {"UI/Kit", "UI/GeneralConfirmPop.json", "UI/SliderPop.json", "Ani", "SpriteAtlas/CommonAtlas.spriteatlas", "Art/CommonAtlas",
                                 "Audio/Effect/ui_click.wav"}) {
            fs::path to = files.Root() / part;
            fs::create_directories(to.parent_path());
            fs::copy(shipped / part, to, fs::copy_options::recursive);
        }
    }
};

struct KitWorld : KitFiles {
    host::Assets assets = files.Assets();
    host::Log log;
    host::ComponentRegistry registry;
    host::SpriteSheetLibrary sheets{assets};
    host::TemplateLibrary templates{assets, registry, sheets};
    AddressManager addresses{assets, templates, sheets};
    host::Scene scene;
    std::vector<int32_t> detailsOpened;

    KitWorld() {
        RegisterFrameworkComponents(registry, FrameworkServices{
            scene.Input(), log, addresses, [](int id) { return "文本" + std::to_string(id); },
            [this](int32_t itemId) { detailsOpened.push_back(itemId); }});
    }

    // A new instance of the template at `address`, placed in the middle of the screen.
    host::Node& Place(const std::string& address) { return scene.Root().AddChild(templates.Instantiate(address)); }
    template <class T>
    T& PlaceFor(const std::string& address) {
        return *Place(address).GetComponent<T>();
    }
    // A tap (press and release) on screen.
    void TapAt(host::Vec2 at) {
        scene.Input().PointerDown(0, at);
        scene.Input().PointerUp(0, at);
    }
    void Tap(host::Node& node) { TapAt(node.WorldRect().Center()); }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) scene.Update(dt);
    }
};

}  // namespace mg::test
