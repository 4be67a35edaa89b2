// The player's record kept between runs: spins, spins by winning lines,
// bonus turns won, the longest run without a line and the best spin.
//
// The file is JSON in the desktop's place for a game's data,
// $XDG_DATA_HOME/orvistane/quorvels/record.json (~/.local/share when the
// variable is unset), read once at start and written as soon as each spin's
// outcome is decided, into a new file renamed over the old (QSaveFile): a
// game killed at any moment leaves the record of every spin before the one
// in progress, and never half a file. A "version" key says which layout the
// file has.
//
// As with the settings, a file the game cannot use (unreadable, damaged, or
// written by a later version) is left as it is and said in one line on
// standard error; the game keeps a fresh record in memory until it ends. A
// file that cannot be written is said once.
#pragma once

#include "game/PlayerRecord.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace app {

class PlayerRecordFile {
public:
    static constexpr int kVersion = 1;

    using Report = std::function<void(const QString& line)>;

    explicit PlayerRecordFile(QString path = defaultPath(), Report report = {});

    // The desktop's place for this game's record.
    static QString defaultPath();

    const QString& path() const { return m_path; }
    const game::PlayerRecord& record() const { return m_record; }

    // Counts a decided spin and saves the record.
    void addSpin(std::uint8_t lines);
    // Starts the record again from nothing, and saves it.
    void reset();

    // Called after every change of the record.
    void onChanged(std::function<void()> listener) { m_listeners.push_back(std::move(listener)); }

private:
    void load();
    void ignore(const QString& why);
    void save();
    void changed();

    QString m_path;
    Report m_report;
    game::PlayerRecord m_record;
    std::vector<std::function<void()>> m_listeners;
    bool m_mayWrite = true;     // false once the file found was ignored
    bool m_toldUnsaved = false; // a failed save is said once
};

} // namespace app
