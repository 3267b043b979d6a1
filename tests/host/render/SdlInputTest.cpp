/*
 * Covers how window events reach the scene and how the application's state changes are announced.
 * A view transform fits the design screen into the window, and the dispatcher uses it to turn
 * window positions into design positions, where the button is hit or missed. Mouse events arrive
 * in pixels and finger events as fractions of the window, so the window size is passed along as
 * well. The lifecycle test stands apart: it calls the state changes directly and compares the
 * order of the signals.
 */
#include "host/render/SdlInput.h"
#include "host/render/ViewTransform.h"
#include "host/ui/AppLifecycle.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace host {
namespace {

TEST(ViewTransformTest, FitsThePortraitScreenCentredAndMapsBothWays) {
    struct Case {
        int w;
        int h;
        float scale;
        Vec2 offset;
    };
    // The expected scale is the smaller of w / 720 and h / 1280, and the offset is half of the
    // space left over. For 1920×1080 the height decides: 1080 / 1280 = 0.84375, the picture is
    // 607.5 wide, and (1920 - 607.5) / 2 = 656.25.
    const Case cases[] = {
        {720, 1280, 1.0f, {0, 0}},
        {540, 960, 0.75f, {0, 0}},
        {1920, 1080, 0.84375f, {656.25f, 0}},  // a landscape monitor: bars left and right
        {1080, 2400, 1.5f, {0, 240}},          // a tall phone: bars above and below
    };
    for (const Case& c : cases) {
        ViewTransform v = ViewTransform::Fit({720, 1280}, c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(v.offset.y, c.offset.y);
        // Design y grows upwards and pixel y downwards, so the top left of the design screen is
        // (0, 1280) and must land exactly on the offset.
        Vec2 topLeft = v.ToPixels({0, 1280});
        EXPECT_FLOAT_EQ(topLeft.x, c.offset.x);
        EXPECT_FLOAT_EQ(topLeft.y, c.offset.y);
        Vec2 back = v.ToDesign(v.ToPixels({100, 200}));
        EXPECT_NEAR(back.x, 100, 1e-3);
        EXPECT_NEAR(back.y, 200, 1e-3);
    }
}

class SdlInputTest : public ::testing::Test {
protected:
    // The subscription is declared after the scene and therefore destroyed before it, while the
    // button it belongs to still exists.
    Scene scene;
    int clicks = 0;
    Subscription sub;
    // A window of 540×960: the design screen at three quarters.
    ViewTransform view = ViewTransform::Fit({720, 1280}, 540, 960);

    void SetUp() override {
        Node& n = scene.Root().AddChild(std::make_unique<Node>("Btn"));
        n.rect.anchorMin = n.rect.anchorMax = {0, 1};
        n.rect.pivot = {0, 1};
        n.rect.sizeDelta = {200, 100};  // design x 0..200, y 1180..1280: window 0..150, 0..75
        n.AddComponent<Image>();
        sub = n.AddComponent<Button>().onClick.Subscribe([this] { ++clicks; });
    }
    bool Send(const SDL_Event& e) { return DispatchSdlInput(e, scene, view, 540, 960); }
    // SDL_Event is a union, so the fields set must be those of the type passed in. These fit
    // button presses and releases; the default source 0 is an ordinary mouse.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        // Press and release carry the same id, so they count as one finger. The value itself has
        // no meaning.
        e.tfinger.fingerId = 7;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

TEST_F(SdlInputTest, MouseAndTouchInWindowPixelsReachTheButton) {
    // Divided by the scale 0.75, pixel (100, 50) is about (133, 67) from the top left in design
    // units, inside the 200×100 button. Pixel 300 becomes 400 and misses it.
    EXPECT_TRUE(Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50)));
    Send(Mouse(SDL_MOUSEBUTTONUP, 100, 50));
    EXPECT_EQ(clicks, 1);
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 300, 50));
    Send(Mouse(SDL_MOUSEBUTTONUP, 300, 50));
    EXPECT_EQ(clicks, 1) << "outside the button";

    // The fractions times 540×960 give pixel (54, 48), the same place the repeated mouse events
    // below report.
    Send(Finger(SDL_FINGERDOWN, 0.1f, 0.05f));
    // The platform repeats the touch as a mouse press; it must not count twice.
    EXPECT_FALSE(Send(Mouse(SDL_MOUSEBUTTONDOWN, 54, 48, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(Send(Mouse(SDL_MOUSEBUTTONUP, 54, 48, SDL_TOUCH_MOUSEID)));
    Send(Finger(SDL_FINGERUP, 0.1f, 0.05f));
    EXPECT_EQ(clicks, 2);
}

TEST(AppLifecycleTest, EachChangeIsReportedOnceAndQuitOnlyOnce) {
    AppLifecycle life;
    // Declared before the subscriptions, whose handlers write to it by reference.
    std::vector<std::string> heard;
    auto a = life.onPause.Subscribe([&] { heard.push_back("pause"); });
    auto b = life.onResume.Subscribe([&] { heard.push_back("resume"); });
    auto c = life.onFocusLost.Subscribe([&] { heard.push_back("focus lost"); });
    auto d = life.onFocusGained.Subscribe([&] { heard.push_back("focus gained"); });
    auto e = life.onQuit.Subscribe([&] { heard.push_back("quit"); });
    life.Resume();  // not paused: nothing to resume
    life.Pause();
    life.Pause();
    // Focus is tracked apart from pausing: both focus changes are reported although the
    // application is paused at this point.
    life.LoseFocus();
    life.GainFocus();
    life.Resume();
    life.RequestQuit();
    EXPECT_TRUE(life.QuitRequested());
    // The request and the two calls to Quit together may add just one "quit" to the list.
    life.Quit();
    life.Quit();
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "focus lost", "focus gained", "resume", "quit"}));
}

}  // namespace
}  // namespace host
