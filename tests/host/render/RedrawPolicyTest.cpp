// The window's redraw decision: no draw while nothing visible changes, a draw when a text, a
// colour, the layout or the output size changes, for every frame a tween moves something, and
// after the window lost its picture. Changes nobody can see (a hidden node) draw nothing.
#include "host/render/RedrawPolicy.h"

#include "host/anim/Tweens.h"
#include "host/ui/Image.h"
#include "host/ui/Scene.h"
#include "host/ui/Text.h"
#include "host/ui/TransparencyGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct Screen {
    Screen() {
        panel = &scene.Root().AddChild(std::make_unique<host::Node>("Panel"));
        panel->AddComponent<host::Image>();
        label = &panel->AddChild(std::make_unique<host::Node>("Label")).AddComponent<host::Text>();
        label->text = "金币 100";
        hidden = &scene.Root().AddChild(std::make_unique<host::Node>("Hidden"));
        hiddenText = &hidden->AddComponent<host::Text>();
        hidden->SetActive(false);
    }
    // Runs a frame and asks whether to draw it.
    bool Frame() {
        scene.Update(1.0f / 60.0f);
        return policy.ShouldDraw(scene, width, height);
    }
    host::Scene scene;
    host::RedrawPolicy policy;
    host::Node* panel = nullptr;
    host::Text* label = nullptr;
    host::Node* hidden = nullptr;
    host::Text* hiddenText = nullptr;
    int width = 540;
    int height = 960;
};

TEST(RedrawPolicy, DrawsOnlyWhenThePictureCanHaveChanged) {
    struct Case {
        const char* what;
        std::function<void(Screen&)> change;
        bool draws;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Screen&) {}, false},
        {"a text", [](Screen& s) { s.label->text = "金币 110"; }, true},
        {"the same text again", [](Screen& s) { s.label->text = "金币 100"; }, false},
        {"a colour", [](Screen& s) { s.panel->GetComponent<host::Image>()->color.a = 0.5f; }, true},
        {"a position", [](Screen& s) { s.panel->rect.localPosition.y += 1.0f; }, true},
        {"a node shown", [](Screen& s) { s.hidden->SetActive(true); }, true},
        {"a hidden text", [](Screen& s) { s.hiddenText->text = "看不见"; }, false},
        {"a faded-out subtree's text",
         [](Screen& s) {
             s.panel->AddComponent<host::TransparencyGroup>().alpha = 0.0f;
             s.policy.ShouldDraw(s.scene, s.width, s.height);
             s.label->text = "看不见";
         },
         false},
        {"the window's size", [](Screen& s) { s.width = 720; }, true},
        {"the picture lost", [](Screen& s) { s.policy.Invalidate(); }, true},
    };
    for (const Case& c : cases) {
        Screen s;
        EXPECT_TRUE(s.Frame()) << "the first frame always draws";
        EXPECT_FALSE(s.Frame()) << "an idle frame";
        c.change(s);
        EXPECT_EQ(s.Frame(), c.draws) << c.what;
        EXPECT_FALSE(s.Frame()) << "idle again after " << c.what;
    }
}

TEST(RedrawPolicy, DrawsEveryFrameATweenRunsThenStops) {
    Screen s;
    s.Frame();
    s.scene.Tweens().Play(host::Tweens::MoveBy(*s.panel, {0.0f, 60.0f}, 0.1f));
    int drawn = 0;
    for (int frame = 0; frame < 30; ++frame) drawn += s.Frame() ? 1 : 0;
    // Six frames of movement (0.1 s at 60 per second), then nothing.
    EXPECT_GE(drawn, 6);
    EXPECT_LE(drawn, 7);
    EXPECT_FALSE(s.Frame());
}

}  // namespace
