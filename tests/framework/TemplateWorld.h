// What the framework tests build screens with: a throw-away assets folder, a log, and the
// component registry, sprite sheets, template library and address manager over that folder.
#pragma once

#include "framework/AddressManager.h"
#include "host/Log.h"
#include "host/ui/ComponentRegistry.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TemplateLibrary.h"
#include "host/ui/TempAssets.h"

namespace mg::test {

struct TemplateWorld {
    testing_assets::TempAssets files;
    host::Assets assets = files.Assets();
    host::Log log;
    host::ComponentRegistry registry;
    host::SpriteSheetLibrary sheets{assets};
    host::TemplateLibrary templates{assets, registry, sheets};
    AddressManager addresses{assets, templates, sheets};
};

}  // namespace mg::test
