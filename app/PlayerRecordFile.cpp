/*
 * Keeps the player's record in a JSON file. The constructor loads once: load rejects an unreadable
 * file, a bad or later version, or any field that fails count() or parse(), and each rejection
 * goes through ignore, which reports it and turns saving off so the file is left untouched.
 * addSpin and reset change the record in memory, save it through QSaveFile and then call the
 * listeners in the order they were added. A failed save is reported only the first time.
 */
#include "app/PlayerRecordFile.h"

#include "app/ErrorReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

namespace app {

namespace {

QString recordText(const char* text) {
    return QCoreApplication::translate("app::PlayerRecordFile", text);
}


// A count as JSON keeps it: a whole number from 0 up to where doubles stay exact.
std::optional<std::uint64_t> count(const QJsonValue& value) {
    // Above 2^53 not every whole number is representable as a double, so a larger value may
    // already have been rounded.
    constexpr double kLargestExact = 9007199254740992.0; // 2^53
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // !(number >= 0.0) rejects NaN as well as negatives; 3.0 gives 3, while 2.5 or -1 give
    // nothing.
    if (!(number >= 0.0) || number > kLargestExact || std::floor(number) != number) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(number);
}

// A missing key reads as an undefined value, which count() rejects, so every field is required,
// and the line array must have exactly kLineOutcomes.size() entries. The record is returned only
// when it also passes its own consistency check.
std::optional<game::PlayerRecord> parse(const QJsonObject& json) {
    game::PlayerRecord record;
    const QJsonArray byLines = json.value(QLatin1String("spinsByLines")).toArray();
    if (byLines.size() != static_cast<qsizetype>(game::kLineOutcomes.size())) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < game::kLineOutcomes.size(); ++i) {
        const auto spins = count(byLines[static_cast<qsizetype>(i)]);
        if (!spins) {
            return std::nullopt;
        }
        record.spinsByLines[i] = *spins;
    }
    const auto spins = count(json.value(QLatin1String("spins")));
    const auto turns = count(json.value(QLatin1String("bonusTurnsWon")));
    const auto longest = count(json.value(QLatin1String("longestRunWithoutLine")));
    const auto current = count(json.value(QLatin1String("currentRunWithoutLine")));
    const auto best = count(json.value(QLatin1String("bestSpin")));
    // A best spin above 8 is refused, which also keeps the cast to std::uint8_t from truncating.
    if (!spins || !turns || !longest || !current || !best || *best > 8) {
        return std::nullopt;
    }
    record.spins = *spins;
    record.bonusTurnsWon = *turns;
    record.longestRunWithoutLine = *longest;
    record.currentRunWithoutLine = *current;
    record.bestSpin = static_cast<std::uint8_t>(*best);
    if (!record.isConsistent()) {
        return std::nullopt;
    }
    return record;
}

QJsonObject toJson(const game::PlayerRecord& record) {
    QJsonArray byLines;
    for (const std::uint64_t spins : record.spinsByLines) {
        byLines.append(static_cast<double>(spins));
    }
    QJsonObject json;
    // The version is written so that load can refuse files from a later layout.
    json.insert(QLatin1String("version"), PlayerRecordFile::kVersion);
    json.insert(QLatin1String("spins"), static_cast<double>(record.spins));
    json.insert(QLatin1String("spinsByLines"), byLines);
    json.insert(QLatin1String("bonusTurnsWon"), static_cast<double>(record.bonusTurnsWon));
    json.insert(QLatin1String("longestRunWithoutLine"),
                static_cast<double>(record.longestRunWithoutLine));
    json.insert(QLatin1String("currentRunWithoutLine"),
                static_cast<double>(record.currentRunWithoutLine));
    json.insert(QLatin1String("bestSpin"), record.bestSpin);
    return json;
}

} // namespace

PlayerRecordFile::PlayerRecordFile(QString path, Report report)
    : m_path(std::move(path)), m_report(report ? std::move(report) : Report(tellTerminal)) {
    load();
}

QString PlayerRecordFile::defaultPath() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("orvistane/quorvels/record.json"));
}

void PlayerRecordFile::addSpin(std::uint8_t lines) {
    m_record.addSpin(lines);
    // Saved before the listeners run, so they are told after the file is already written, where it
    // may be.
    save();
    changed();
}

void PlayerRecordFile::reset() {
    // A value-initialised record, saved like any other change.
    m_record = {};
    save();
    changed();
}

void PlayerRecordFile::changed() {
    for (const auto& listener : m_listeners) {
        listener();
    }
}

void PlayerRecordFile::load() {
    const QFileInfo found(m_path);
    if (!found.exists()) {
        return; // the first run: an empty record, written at the first spin
    }
    QFile file(m_path);
    // A directory at the path counts as unreadable.
    if (!found.isFile() || !file.open(QIODevice::ReadOnly)) {
        ignore(recordText(QT_TRANSLATE_NOOP("app::PlayerRecordFile", "it cannot be read")));
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // object() of a document that is not an object is empty, so the lookup is harmless before
    // isObject is checked; the version goes through count(), so 1.5 or 0 is refused as damaged.
    const QJsonValue version = document.object().value(QLatin1String("version"));
    const auto number = count(version);
    if (error.error != QJsonParseError::NoError || !document.isObject() || !number || *number < 1) {
        ignore(recordText(QT_TRANSLATE_NOOP("app::PlayerRecordFile", "it is damaged")));
        return;
    }
    if (*number > kVersion) {
        ignore(recordText(QT_TRANSLATE_NOOP(
                       "app::PlayerRecordFile",
                       "it was written by a later version of the game (record version %1)"))
                   .arg(*number));
        return;
    }
    const std::optional<game::PlayerRecord> record = parse(document.object());
    if (!record) {
        ignore(recordText(QT_TRANSLATE_NOOP("app::PlayerRecordFile", "it is damaged")));
        return;
    }
    m_record = *record;
}

void PlayerRecordFile::ignore(const QString& why) {
    // Turned off before reporting; from then on save does nothing, which keeps the ignored file as
    // it was.
    m_mayWrite = false;
    m_report(recordText(QT_TRANSLATE_NOOP("app::PlayerRecordFile",
                                   "ignored the record file %1: %2; the game keeps a new record "
                                   "until it ends and leaves the file as it is"))
                 .arg(QDir::toNativeSeparators(m_path), why));
}

void PlayerRecordFile::save() {
    if (!m_mayWrite) {
        return;
    }
    QSaveFile file(m_path);
    // The chain stops at the first failure; mkpath creates missing folders, and a QSaveFile
    // destroyed without commit discards its new file, leaving the old one in place.
    const bool saved = QDir().mkpath(QFileInfo(m_path).path()) && file.open(QIODevice::WriteOnly) &&
                       file.write(QJsonDocument(toJson(m_record)).toJson()) >= 0 && file.commit();
    // std::exchange sets the flag and returns its old value, so only the first failed save is
    // reported.
    if (!saved && !std::exchange(m_toldUnsaved, true)) {
        m_report(
            recordText(QT_TRANSLATE_NOOP("app::PlayerRecordFile",
                                  "could not save the record to %1; it lasts until the game ends"))
                .arg(QDir::toNativeSeparators(m_path)));
    }
}

} // namespace app
