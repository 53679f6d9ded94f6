#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/store/scratch_folder.h"

namespace playhouse {

/// A running app with no game in it, for tests of single components. Any fault fails the test, unless the
/// test took it with `Logs().TakeFaults()`.
class EngineTest : public testing::Test {
protected:
    struct SilentHost : HostActivity {
        void Call(std::string_view method, const std::vector<Argument>&) override {
            calls.emplace_back(method);
        }
        void OpenAddress(std::string_view) override {}

        std::vector<std::string> calls;
    };

    ~EngineTest() override {
        app.Quit();
        EXPECT_THAT(Logs().TakeFaults(), testing::IsEmpty());
    }

    /// Loads a scene with a main camera and a canvas, on which `build` lays things out, and runs one frame.
    void Show(const std::function<void(Node canvas)>& build, const std::string& name = "Test") {
        Scenes().Add(name, [build](Node scene) {
            scene.MainCamera();
            build(scene.Canvas("Canvas"));
        });
        Scenes().Load(name);
        Frames(1);
    }

    void Frames(int count) {
        while (count-- > 0) app.Frame(kFrameSeconds);
    }
    void Pass(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

    // One finger, at canvas places (from the screen's centre). Each takes a frame.
    void Down(Vec2 place) { Input().FingerDown(0, place + kScreenSize / 2.f), Frames(1); }
    void Move(Vec2 place) { Input().FingerMove(0, place + kScreenSize / 2.f), Frames(1); }
    void Up() { Input().FingerUp(0), Frames(1); }
    void Tap(Vec2 place) { Down(place), Up(); }

    ScratchFolder folder;
    SilentHost host;
    std::vector<std::string> logLines;
    App app{
        {.dataFolder = folder.path(), .log = [this](std::string_view line) { logLines.emplace_back(line); }},
        host};
};

}  // namespace playhouse
