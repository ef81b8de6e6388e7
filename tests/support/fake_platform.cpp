/*
 * Implements the test fakes that stand in for the platform services: each records what it was
 * asked and answers from queues or flags the test set, taking queued answers front first. Timers
 * made by FakeTimers share a State record with the factory, so Advance can fire them in due order
 * on the FakeClock while the timer objects themselves belong to the code under test. FakePlatform
 * points every service entry at its own members on construction and clears the whole record on
 * destruction, so it must outlive any code that calls the services.
 */
#include "tests/support/fake_platform.h"

#include <algorithm>

namespace zx::test {

int FakeMessageBox::Show(const platform::MessageBoxRequest& request)
{
    shown.push_back(request);
    if (answers.empty())
        return request.cancelButton;
    // Answers are taken from the front, so the first queued answer goes to the first box shown.
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

void FakeEventPump::ProcessPendingEvents()
{
    // The pass is counted before the action runs, so an action that stops a loop still sees its
    // own pass counted.
    ++passes;
    if (onPass)
        onPass();
}

bool FakeUrlOpener::Open(const std::string& url)
{
    opened.push_back(url);
    return succeeds;
}

bool FakeUrlOpener::OpenFile(const std::string& path)
{
    opened.push_back(path);
    return succeeds;
}

void FakeClock::SleepMs(int milliseconds)
{
    ++sleeps;
    // A negative pause still counts as a sleep but does not move the clock.
    now += std::max(0, milliseconds);
}

namespace {

class FakeTimer : public platform::Timer {
public:
    FakeTimer(std::shared_ptr<FakeTimers::State> state, FakeClock& clock) : state_(std::move(state)), clock_(clock) {}
    // Destroying a timer only deactivates its shared State, which the factory keeps, so Advance
    // never fires the handler of a timer that is gone.
    ~FakeTimer() override { state_->active = false; }
    void Start(int intervalMs, bool singleShot, std::function<void()> onTimeout) override
    {
        state_->active = true;
        state_->singleShot = singleShot;
        state_->interval = std::max(0, intervalMs);
        // The due time counts from the fake clock at Start: now 1000 and interval 250 give due
        // 1250; starting again replaces the earlier schedule.
        state_->due = clock_.now + state_->interval;
        state_->onTimeout = std::move(onTimeout);
    }
    void Stop() override { state_->active = false; }
    bool IsActive() const override { return state_->active; }

private:
    std::shared_ptr<FakeTimers::State> state_;
    FakeClock& clock_;
};

} // namespace

std::unique_ptr<platform::Timer> FakeTimers::CreateTimer()
{
    auto state = std::make_shared<State>();
    timers_.push_back(state);
    return std::make_unique<FakeTimer>(state, clock_);
}

void FakeTimers::Advance(int milliseconds)
{
    const std::int64_t end = clock_.now + std::max(0, milliseconds);
    // Each pass fires the earliest due timer; a repeating timer of interval 0
    // could fire forever, so the passes are capped.
    for (int pass = 0; pass < 100000; ++pass) {
        std::shared_ptr<State> next;
        for (const auto& timer : timers_)
            if (timer->active && timer->due <= end && (!next || timer->due < next->due))
                next = timer;
        if (!next)
            break;
        // The max keeps the clock from going backwards when a timer was already overdue before
        // Advance.
        clock_.now = std::max(clock_.now, next->due);
        if (next->singleShot)
            next->active = false;
        else
            next->due += std::max(1, next->interval);
        // The handler may restart or stop its own timer.
        const std::function<void()> handler = next->onTimeout;
        if (handler)
            handler();
    }
    // The clock ends exactly at the requested time whether anything fired or the pass cap stopped
    // the loop.
    clock_.now = end;
}

bool FakeFileDialog::Choose(const platform::FileDialogRequest& request, std::filesystem::path& chosen)
{
    shown.push_back(request);
    if (answers.empty())
        return false;
    chosen = answers.front();
    answers.erase(answers.begin());
    // chosenFilterIndex is written through the const request: the offered filter unless a filter
    // answer is queued; with no path queued it is left untouched.
    request.chosenFilterIndex = request.filterIndex;
    if (!filterAnswers.empty()) {
        request.chosenFilterIndex = filterAnswers.front();
        filterAnswers.erase(filterAnswers.begin());
    }
    // A queued empty path is still consumed, together with its filter answer, but reports a
    // cancel.
    return !chosen.empty();
}

bool FakeColourDialog::Choose(std::uint32_t& colour)
{
    // The colour is recorded before a queued answer overwrites it.
    shown.push_back(colour);
    if (answers.empty())
        return false;
    colour = answers.front();
    answers.erase(answers.begin());
    return true;
}

bool FakeFontDialog::Choose(platform::FontChoice& font)
{
    shown.push_back(font);
    if (answers.empty())
        return false;
    font = answers.front();
    answers.erase(answers.begin());
    return true;
}

FakePlatform::FakePlatform()
{
    platform::services.messageBox = &messageBox;
    platform::services.eventPump = &eventPump;
    platform::services.urlOpener = &urlOpener;
    platform::services.clipboard = &clipboard;
    platform::services.clock = &clock;
    platform::services.timers = &timers;
    platform::services.fileDialog = &fileDialog;
    platform::services.printDialog = &printDialog;
    platform::services.colourDialog = &colourDialog;
    platform::services.fontDialog = &fontDialog;
    platform::services.cursorConfinement = &cursorConfinement;
}

FakePlatform::~FakePlatform()
{
    // Assigning a default Services clears every entry, also ones this object did not set, such as
    // an environment probe installed elsewhere.
    platform::services = platform::Services{};
}

} // namespace zx::test
