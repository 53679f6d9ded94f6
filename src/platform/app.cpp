/*
 * Builds the services, publishes this app through `running`, and then carries each frame through a
 * fixed order of steps. Host answers and new scenes come first, then as many physics steps as game
 * time has paid for, then the frame's own updates, drawing, sweeping and saving. Answers and
 * changes of focus or pause arrive between frames, and Quit ends the objects once, whoever calls
 * it first.
 */
#include "platform/app.h"

#include "platform/scene/camera.h"
#include "platform/services.h"
#include "platform/store/files.h"

namespace playhouse {
namespace {

/// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float kLongestFrame = 0.25f;

App* running = nullptr;

}  // namespace

App::App(AppSettings settings, HostActivity& host) : settings_(std::move(settings)) {
    // Checked before the data folder is touched, so a refused second app leaves the first one's
    // drafts alone.
    if (running) throw std::logic_error("Another app is still running");
    RemoveStaleDrafts(settings_.dataFolder);
    services_ = std::make_unique<Services>(settings_, host);
    // Set last: if the services throw, no half-built app is left as the current one.
    running = this;
}

App::~App() {
    // Objects end while `running` and the shared instances still stand, since their last calls may
    // reach for both.
    Quit();
    shared_.clear();
    running = nullptr;
}

App& App::Current() {
    if (!running) throw std::logic_error("No app is running");
    return *running;
}

void App::Frame(float realSeconds, Drawing drawing) {
    Services& s = *services_;
    Scheduler& scheduler = s.world.scheduler();

    // The cap also bounds the loop below, to 12 or 13 physics steps a frame at a scale of 1.
    s.clock.BeginFrame(std::min(realSeconds, kLongestFrame));
    s.host.BeginFrame();
    s.input.BeginFrame();
    DeliverAnswers();
    s.scenes.BeginFrame();
    s.world.StartPending();
    while (s.clock.NextPhysicsStep()) {
        s.world.PhysicsStep();
        s.physics.Step();
        scheduler.AfterPhysicsStep();
    }
    s.physics.Smooth(s.clock.stepFraction());
    s.pointers.Dispatch();
    s.world.Frame();
    scheduler.AfterTimePassed();
    s.world.Animate();
    s.world.LateFrame();
    if (drawing == Drawing::Draw) s.renderer.DrawScreen();
    scheduler.AtFrameEnd();
    s.world.Sweep();
    s.mixer.Update();
    s.store.Commit();
}

void App::Answer(std::string method, std::string text, std::string objectName) {
    answers_.push_back({std::move(method), std::move(text), std::move(objectName)});
}

void App::DeliverAnswers() {
    // The queue is emptied before delivery, so an answer that arrives during it waits for the next
    // frame. One whose named object is not found is dropped.
    for (const HostAnswer& answer : std::exchange(answers_, {})) {
        if (answer.objectName.empty()) {
            SceneMessage(answer.method, answer.text);
        } else if (const Ref<Object> receiver = Find(answer.objectName)) {
            receiver->Send(answer.method, answer.text);
        }
    }
}

void App::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    if (!focused) Input().ReleaseAll();
    Objects().AnnounceFocus(focused);
}

void App::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    Audio().SetPaused(paused);
    Objects().AnnouncePause(paused);
    Prefs().Commit();  // No frame may follow.
}

void App::Quit() {
    if (std::exchange(quit_, true)) return;
    Objects().AnnounceQuit();
    Objects().DestroyEverything();
    Prefs().Commit();
}

}  // namespace playhouse
