#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Runs callbacks every frame, at intervals or once, in the order in which they were scheduled.
///
/// An entry is keyed by a target and a name; scheduling a key again replaces its entry. A callback may schedule and
/// cancel freely: what it cancels no longer runs, and what it adds first runs in the next frame.
class Scheduler {
public:
    /// Receives the seconds since it last ran.
    using Callback = std::function<void(float elapsed)>;

    void everyFrame(const void* target, std::string_view name, Callback callback);
    void every(const void* target, std::string_view name, float interval, Callback callback);
    void once(const void* target, std::string_view name, float delay, std::function<void()> callback);

    bool has(const void* target, std::string_view name) const;
    void cancel(const void* target, std::string_view name);
    void cancelAll(const void* target);

    /// Time stands still for the entries that a paused target has now.
    void setPaused(const void* target, bool paused);

    void update(float dt);

private:
    struct Entry {
        const void* target;
        std::string name;
        Callback callback;
        float interval;
        bool repeats;
        double due = interval;
        double sinceLastRun = 0;
        bool paused = false;
        bool cancelled = false;
    };

    void add(Entry entry);
    static void advance(Entry& entry, float dt);

    std::vector<std::unique_ptr<Entry>> entries_;
};

/// The scheduler that the engine updates in every frame.
Scheduler& scheduler();

} // namespace engine
