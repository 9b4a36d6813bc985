/*
 * Replaces the engine, the background runner and the delays with versions that finish on command,
 * so a test picks the order in which results arrive. An engine call records its arguments and
 * blocks its job's thread until answer or answerAll releases it. The job's callback then runs
 * inside ManualRunner::deliver, on the caller's thread. Delayed actions enter themselves in a list
 * shared with ManualDelays, which finds them by duration. A held call must be answered before its
 * job is delivered or destroyed, since both wait for the work to end.
 */
#include "HeldPreviewCalls.h"
#include "ManualDelays.h"
#include "ManualRunner.h"
#include "TestImages.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <thread>

namespace ostrel::test {

namespace {
// Generous: only a hung model ever reaches it.
constexpr auto waitLimit = std::chrono::seconds(20);
} // namespace

// ---- HeldPreviewCalls

PreviewBackend::GeneratePreview HeldPreviewCalls::function()
{
    return [this](const std::filesystem::path& sourceURL, const CompressionOptions& options, std::stop_token stop) {
        return wait(sourceURL, options, stop);
    };
}

// The stop token is recorded but not obeyed: a stopped call stays held until it is answered, which
// lets a test produce a late result.
PreviewOutcome HeldPreviewCalls::wait(const std::filesystem::path& sourceURL, const CompressionOptions& options,
                                      std::stop_token stop)
{
    std::unique_lock lock(mutex_);
    // The reference is used after waiting, when other calls may have been added, so entries_ must
    // be a container whose elements stay in place as it grows.
    Entry& entry = entries_.emplace_back(Entry{{sourceURL, options, stop}, std::nullopt});
    changed_.notify_all();
    changed_.wait(lock, [&] { return entry.answer || answerForAll_; });
    // A call's own answer wins over the one given for all.
    return entry.answer ? *entry.answer : *answerForAll_;
}

bool HeldPreviewCalls::waitForCalls(std::size_t count)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, waitLimit, [&] { return entries_.size() >= count; });
}

std::size_t HeldPreviewCalls::callCount() const
{
    std::lock_guard lock(mutex_);
    return entries_.size();
}

HeldPreviewCalls::Call HeldPreviewCalls::call(std::size_t index) const
{
    std::lock_guard lock(mutex_);
    // The index is not checked and must be below callCount(). The result is a copy, so it can be
    // read without the lock.
    return std::next(entries_.begin(), static_cast<std::ptrdiff_t>(index))->call;
}

void HeldPreviewCalls::answer(std::size_t index, PreviewOutcome outcome)
{
    std::lock_guard lock(mutex_);
    std::next(entries_.begin(), static_cast<std::ptrdiff_t>(index))->answer = std::move(outcome);
    changed_.notify_all();
}

void HeldPreviewCalls::answerAll(const PreviewOutcome& outcome)
{
    std::lock_guard lock(mutex_);
    answerForAll_ = outcome;
    changed_.notify_all();
}

// ---- ManualRunner

PreviewBackend::RunInBackground ManualRunner::function()
{
    return [this](std::function<void()> work, std::function<void()> deliver) {
        auto job = std::make_unique<Job>();
        job->deliver = std::move(deliver);
        // The flag lives in the job on the heap, so its address stays valid when jobs_ grows. It
        // is set after the work, which tells deliver that the results are complete.
        job->thread = std::jthread([work = std::move(work), done = &job->workDone] {
            work();
            done->store(true);
        });
        jobs_.push_back(std::move(job));
    };
}

bool ManualRunner::deliver(std::size_t index)
{
    if (index >= jobs_.size())
        return false;
    Job& job = *jobs_[index];
    const auto limit = std::chrono::steady_clock::now() + waitLimit;
    while (!job.workDone.load()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    job.deliver();
    return true;
}

// ---- ManualDelays

class ManualDelays::Action : public DelayedAction {
public:
    // Shared ownership keeps the list alive for an action that outlives the ManualDelays it came
    // from.
    explicit Action(std::shared_ptr<std::vector<Action*>> registry) : registry_(std::move(registry))
    {
        registry_->push_back(this);
    }
    ~Action() override { std::erase(*registry_, this); }

    // Starting again replaces the waiting action and its duration, so one object never has two
    // waits pending.
    void start(std::chrono::milliseconds delay, std::function<void()> action) override
    {
        delay_ = delay;
        action_ = std::move(action);
    }
    void cancel() override { action_ = nullptr; }

    bool isPending(std::chrono::milliseconds delay) const { return action_ && delay_ == delay; }
    void fire()
    {
        // Taken out before it is called, so the action may start this same object again without
        // being overwritten or cleared afterwards.
        const std::function<void()> action = std::move(action_);
        action_ = nullptr;
        action();
    }

private:
    std::shared_ptr<std::vector<Action*>> registry_;
    std::chrono::milliseconds delay_{};
    std::function<void()> action_;
};

PreviewBackend::MakeDelayedAction ManualDelays::function()
{
    return [registry = actions_] { return std::make_unique<Action>(registry); };
}

std::size_t ManualDelays::pendingCount(std::chrono::milliseconds delay) const
{
    return static_cast<std::size_t>(
        std::count_if(actions_->begin(), actions_->end(), [&](const Action* a) { return a->isPending(delay); }));
}

bool ManualDelays::fire(std::chrono::milliseconds delay)
{
    auto found = std::find_if(actions_->begin(), actions_->end(), [&](const Action* a) { return a->isPending(delay); });
    if (found == actions_->end())
        return false;
    (*found)->fire();
    return true;
}

// ---- Images

RgbaImage solidImage(int width, int height)
{
    // Four bytes for each pixel: 8 by 6 gives 192. The cast comes first, so the product is not
    // computed as an int.
    return RgbaImage{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 200)};
}

PreviewOutcome successOutcome(std::int64_t originalSize, std::int64_t compressedSize, ImageFormat format,
                              double savingsPercent)
{
    // A negative value asks for the computed saving, so a negative saving cannot be passed in. The
    // qualified name is needed because the parameter hides the function.
    if (savingsPercent < 0)
        savingsPercent = ostrel::savingsPercent(originalSize, compressedSize);
    return PreviewOutcome::success({solidImage(8, 6), originalSize, compressedSize, savingsPercent, format});
}

} // namespace ostrel::test
