#pragma once

#include "ui/GameDlg.h"

#include <optional>

/// The choice between the three difficulties of a rift, a daily chapter or the tower.
class DifficultyDlg : public GameDlg {
public:
    explicit DifficultyDlg(int id) : id_(id) {}

protected:
    /// Loads the layout of that name and shows today's tries.
    bool open(const std::string& name, int triesLeft, int triesPerDay);

    /// The stamina that a difficulty, from 1 to 3, costs; nothing when it does not exist.
    virtual std::optional<int> costOf(int difficulty) const = 0;
    virtual void choose(int difficulty) = 0;

    int id_;
};

// Each `show` makes the dialog for the caller to add; null when the player has no counters for that id.

/// A rift's dialog. It sells single tries.
class RiftDlg : public DifficultyDlg {
public:
    static RiftDlg* show(int rift) { return engine::create<RiftDlg>(rift); }
    using DifficultyDlg::DifficultyDlg;
    bool init() override;

private:
    std::optional<int> costOf(int difficulty) const override;
    void choose(int difficulty) override;
    void buyTry();
};

/// A daily chapter's dialog. The start of the fight checks its tries.
class RiftDayDlg : public DifficultyDlg {
public:
    static RiftDayDlg* show(int chapter) { return engine::create<RiftDayDlg>(chapter); }
    using DifficultyDlg::DifficultyDlg;
    bool init() override;

private:
    std::optional<int> costOf(int difficulty) const override;
    void choose(int difficulty) override;
};

/// The tower's dialog. It sells a whole day's tries at once.
class RiftPagodaDlg : public DifficultyDlg {
public:
    static RiftPagodaDlg* show(int tower) { return engine::create<RiftPagodaDlg>(tower); }
    using DifficultyDlg::DifficultyDlg;
    bool init() override;

    /// Whether the player's level allows that difficulty; when not, a prompt names the level.
    static bool requireLevelFor(int difficulty);

private:
    std::optional<int> costOf(int difficulty) const override;
    void choose(int difficulty) override;
    void buyTries();
};
