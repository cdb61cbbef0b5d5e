/*
 * Keeps timed callbacks in a list and advances them once per update, in list order. Cancelling
 * only marks an entry, and `update` removes the marked ones after the last callback has run. This
 * lets callbacks change the schedule while the list is being walked, and keeps a callback that
 * cancels itself intact until it returns.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

void Scheduler::everyFrame(const void* target, std::string_view name, Callback callback)
{
    every(target, name, 0, std::move(callback));
}

void Scheduler::every(const void* target, std::string_view name, float interval, Callback callback)
{
    add({target, std::string(name), std::move(callback), interval, true});
}

void Scheduler::once(const void* target, std::string_view name, float delay, std::function<void()> callback)
{
    add({target, std::string(name), [callback = std::move(callback)](float) { callback(); }, delay, false});
}

// Cancelled entries stay in the list until the end of an update, so they must be skipped here.
bool Scheduler::has(const void* target, std::string_view name) const
{
    return std::ranges::any_of(entries_, [&](const auto& entry) {
        return entry->target == target && entry->name == name && !entry->cancelled;
    });
}

void Scheduler::cancel(const void* target, std::string_view name)
{
    for (const auto& entry : entries_)
        if (entry->target == target && entry->name == name)
            entry->cancelled = true;
}

void Scheduler::cancelAll(const void* target)
{
    for (const auto& entry : entries_)
        if (entry->target == target)
            entry->cancelled = true;
}

void Scheduler::setPaused(const void* target, bool paused)
{
    for (const auto& entry : entries_)
        if (entry->target == target)
            entry->paused = paused;
}

void Scheduler::update(float dt)
{
    // The count is taken beforehand, so entries added by callbacks wait for the next update.
    // Entries are held by pointer, so the one being run stays put when the list grows.
    for (std::size_t index = 0, count = entries_.size(); index < count; ++index)
        advance(*entries_[index], dt);

    // Destroying a callback may cancel others, so the list is whole again before any is destroyed.
    std::vector<std::unique_ptr<Entry>> finished;
    for (auto& entry : entries_)
        if (entry->cancelled)
            finished.push_back(std::move(entry));
    std::erase(entries_, nullptr);
}

void Scheduler::add(Entry entry)
{
    // Must come before the insertion, or the new entry would be cancelled too.
    cancel(entry.target, entry.name);
    entries_.push_back(std::make_unique<Entry>(std::move(entry)));
}

void Scheduler::advance(Entry& entry, float dt)
{
    // Thirty sixtieths of a second must make half a second, whichever way they round.
    constexpr double kSlack = 1e-5;
    if (entry.cancelled || entry.paused)
        return;
    entry.sinceLastRun += dt;
    entry.due -= dt;
    if (entry.due > kSlack)
        return;
    // The overshoot carries over to keep the average rate: with interval 0.5 and steps of 0.2, the
    // third step leaves -0.1 and the next run is due in 0.4. After a long frame the debt is cut to
    // zero, so an entry runs at most once per update.
    entry.due = std::max(entry.due + entry.interval, 0.0);
    // Set before the call, so that a one-time callback can schedule its own key again without the
    // new entry being affected.
    entry.cancelled = !entry.repeats;
    entry.callback(static_cast<float>(std::exchange(entry.sinceLastRun, 0)));
}

Scheduler& scheduler()
{
    // Never destroyed: singletons cancel their entries while the process ends.
    static auto* instance = new Scheduler;
    return *instance;
}

} // namespace engine
